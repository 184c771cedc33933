// FFmpeg's headers, owners for its objects, and what reading and writing share.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "platform/host/video_module.h"

namespace platform::host {

/// The layout of the frames that cross the module's border.
inline constexpr AVPixelFormat kPhonePixelFormat = AV_PIX_FMT_YUVJ420P;

/// For the objects that are freed through the address of their pointer.
template <auto Free>
struct FreedBy {
    template <typename Object>
    void operator()(Object* object) const {
        Free(&object);
    }
};

using UniqueCodec = std::unique_ptr<AVCodecContext, FreedBy<avcodec_free_context>>;
using UniqueFrame = std::unique_ptr<AVFrame, FreedBy<av_frame_free>>;
using UniquePacket = std::unique_ptr<AVPacket, FreedBy<av_packet_free>>;

/// Settings for a call that opens something, which takes those out that it knows.
class Options {
public:
    Options(std::initializer_list<std::pair<const char*, const char*>> options) {
        for (const auto& [name, value] : options) {
            av_dict_set(&m_dictionary, name, value, 0);
        }
    }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { av_dict_free(&m_dictionary); }

    AVDictionary** Get() { return &m_dictionary; }

private:
    AVDictionary* m_dictionary = nullptr;
};

/// Converts frames from one layout and size to another.
class PixelConverter {
public:
    PixelConverter() = default;
    PixelConverter(const PixelConverter&) = delete;
    PixelConverter& operator=(const PixelConverter&) = delete;
    ~PixelConverter() { sws_freeContext(m_context); }

    bool Convert(const AVFrame& from, AVFrame& to) {
        m_context = sws_getCachedContext(m_context, from.width, from.height, static_cast<AVPixelFormat>(from.format),
                                         to.width, to.height, static_cast<AVPixelFormat>(to.format), SWS_BILINEAR,
                                         nullptr, nullptr, nullptr);
        return m_context != nullptr &&
               sws_scale(m_context, from.data, from.linesize, 0, from.height, to.data, to.linesize) > 0;
    }

private:
    SwsContext* m_context = nullptr;
};

/// A frame with padded rows of its own, as the libraries want them; null on failure.
inline UniqueFrame NewPicture(SIZE size, AVPixelFormat format) {
    UniqueFrame frame(av_frame_alloc());
    if (!frame) {
        return nullptr;
    }
    frame->width = size.cx;
    frame->height = size.cy;
    frame->format = format;
    return av_frame_get_buffer(frame.get(), 0) == 0 ? std::move(frame) : nullptr;
}

std::unique_ptr<VideoReader> OpenVideoReader(const std::string& path);
std::unique_ptr<ClipWriter> OpenClipWriter(const ClipFormat& format, ClipOutput& output);

}  // namespace platform::host
