/*
 * Carries out blit requests and hands out memory for them to write to, through a table of exported
 * functions. Each of a request's two images is cut down to a frame over the caller's memory, and
 * ConvertFrame does the work on the pixels. An image that fails the checks becomes an empty frame,
 * which the converter refuses, so one return value covers both failures. Camera buffers live in
 * one map under one mutex.
 */
#include "platform/media/codecs/display_blitter.h"

#include <map>
#include <mutex>

#include "platform/media/codecs/frame_converter.h"

namespace platform {
namespace {

/// One screen of 24-bit pixels.
constexpr DWORD kCameraBufferBytes = 480 * 800 * 3;

struct CameraBuffers {
    std::mutex mutex;
    DWORD lastHandle = 0;
    std::map<HCAMERABUFFER, std::vector<BYTE>> memory;
};

CameraBuffers& Buffers() {
    static CameraBuffers buffers;
    return buffers;
}

bool GetCameraBuffer(HCAMERABUFFER& buffer, CameraBufferInfo& info) {
    CameraBuffers& buffers = Buffers();
    const std::lock_guard lock(buffers.mutex);
    // Counting up before use makes 1 the first handle.
    buffer = HCAMERABUFFER(++buffers.lastHandle);
    // Map nodes stay put when others are added or erased, so the address given out below holds
    // until this entry is erased.
    auto& memory = buffers.memory[buffer] = std::vector<BYTE>(kCameraBufferBytes);
    info = {memory.data(), kCameraBufferBytes};
    return true;
}

bool FreeCameraBuffer(HCAMERABUFFER buffer) {
    CameraBuffers& buffers = Buffers();
    const std::lock_guard lock(buffers.mutex);
    return buffers.memory.erase(buffer) != 0;
}

ColorFormat ColorFormatOf(BlitFormat format) {
    switch (format) {
        case BlitFormat::Rgb565:
            return ColorFormat::Rgb565;
        case BlitFormat::Rgb888:
            return ColorFormat::Rgb888;
        case BlitFormat::Yuv420SemiPlanar:
            return ColorFormat::Yuv420SemiPlanar;
        case BlitFormat::Yuv420Planar:
            return ColorFormat::Yuv420Planar;
    }
    return ColorFormat::None;
}

/// The image's region as a frame. Empty when the region does not lie inside the image.
template <typename Byte>
BasicFrame<Byte> RegionOf(const BlitImage<Byte>& image) {
    const ColorFormat format = ColorFormatOf(image.format);
    const auto whole = FrameLayout::Of(image.size, format);
    const auto part = FrameLayout::Of(image.regionSize, format);
    const RECT region = RECT::At(image.regionOrigin, image.regionSize);
    const bool hasChroma = IsOfFamily(format, ColorFamily::Yuv420);
    if (!whole || !part || region.Intersection(RECT::At({}, image.size)) != region || !image.address ||
        (hasChroma && !image.chromaAddress)) {
        return {};
    }
    BasicFrame<Byte> frame{format, image.regionSize, {}};
    for (std::size_t i = 0; i < frame.planes.size() && whole->planes[i].stride != 0; ++i) {
        const auto& layout = whole->planes[i];
        // The V plane has no address of its own: it follows U at the distance it has in a whole
        // frame. In an 8x4 planar image the offsets are 32 and 40, so V starts 8 bytes after the
        // chroma address.
        Byte* const start = i == 0 ? image.address : image.chromaAddress + (layout.offset - whole->planes[1].offset);
        // Chroma has half the resolution both ways, so an origin of (5, 3) becomes (2, 1).
        const POINT origin = i == 0 ? region.TopLeft() : POINT{region.left / 2, region.top / 2};
        const BasicPlane<Byte> plane{start, layout.stride, layout.size, layout.sampleBytes};
        frame.planes[i] = plane.Cropped(RECT::At(origin, part->planes[i].size));
    }
    return frame;
}

bool RequestBlit(BlitRequest request) {
    return ConvertFrame(RegionOf(request.source), RegionOf(request.destination), request.rotation);
}

}  // namespace

std::vector<Export> BlitterExports() {
    return {{"Display_REQUEST_BLT", &RequestBlit},
            {"Display_GetCameraBuffer2", &GetCameraBuffer},
            {"Display_FreeCameraBuffer2", &FreeCameraBuffer}};
}

}  // namespace platform
