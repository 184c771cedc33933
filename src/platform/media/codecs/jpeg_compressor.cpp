/*
 * Encodes a frame as a baseline JPEG stream in memory. Rgb888 goes to libjpeg row by row and is
 * converted there, 16-bit RGB is widened to Rgb888 first, and YUV is brought to planar form and
 * handed over as raw strips, so that libjpeg neither converts nor resamples it. Either way the
 * picture passes through Compressor::Run, which sets the codec up, writes and finishes inside the
 * error trap, and then takes the stream from the growing destination.
 */
#include <algorithm>

#include "platform/media/codecs/frame_converter.h"
#include "platform/media/codecs/jpeg_codec.h"
#include "platform/media/codecs/jpeg_error_trap.h"
#include "platform/media/codecs/yuv_packing.h"

namespace platform {
namespace {

constexpr int kComponents = 3;
constexpr int kMaxStripRows = 2 * DCTSIZE;

/// Lets libjpeg write into a vector that grows.
class VectorDestination : public jpeg_destination_mgr {
public:
    explicit VectorDestination(std::size_t expectedBytes) : jpeg_destination_mgr{}, m_bytes(expectedBytes) {
        init_destination = [](j_compress_ptr codec) { Of(codec).OfferFrom(0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            auto& self = Of(codec);
            // libjpeg calls this when the buffer is full, so all of it counts as used. Growth may
            // move the bytes, hence the new pointer: 1024 bytes become 2048, offered from 1024 on.
            const std::size_t used = self.m_bytes.size();
            self.m_bytes.resize(2 * used);
            self.OfferFrom(used);
            return true;
        };
        term_destination = [](j_compress_ptr) {};
    }

    std::vector<BYTE> Take() {
        // Cuts off the end that libjpeg left free: 4096 bytes with 1000 free are a stream of 3096.
        m_bytes.resize(m_bytes.size() - free_in_buffer);
        return std::move(m_bytes);
    }

private:
    static VectorDestination& Of(j_compress_ptr codec) { return *static_cast<VectorDestination*>(codec->dest); }

    void OfferFrom(std::size_t offset) {
        next_output_byte = m_bytes.data() + offset;
        free_in_buffer = m_bytes.size() - offset;
    }

    std::vector<BYTE> m_bytes;
};

/// Presents a plane as libjpeg reads it: in strips of whole blocks, the last column and row repeated to fill them.
class StripReader {
public:
    // The padded width comes from the picture's width, not the plane's, because chroma is rounded
    // down. A picture 17 wide has 8 chroma columns at 4:2:0, but 16 / 16 + 1 = 2 blocks, so 16
    // columns are needed.
    StripReader(const ConstPlane& plane, int pictureWidth, int subsampling)
        : m_plane(plane), m_paddedWidth(((pictureWidth - 1) / (subsampling * DCTSIZE) + 1) * DCTSIZE) {
        if (m_paddedWidth > plane.size.cx) {
            m_padded.resize(static_cast<std::size_t>(m_paddedWidth) * kMaxStripRows);
        }
    }

    JSAMPARRAY Rows(int top, int count) {
        for (int i = 0; i < count; ++i) {
            // At height 17 the second 4:2:0 strip asks for chroma from row 8 on, past a plane of 8
            // rows, and gets row 7 each time.
            const BYTE* const row = m_plane.Row(std::min(top + i, m_plane.size.cy - 1));
            // libjpeg only reads the rows.
            m_rows[i] = m_padded.empty() ? const_cast<BYTE*>(row) : Pad(row, &m_padded[i * m_paddedWidth]);
        }
        // The next call reuses these pointers and the padding, so a strip must be written before
        // another is asked for.
        return m_rows;
    }

private:
    BYTE* Pad(const BYTE* row, BYTE* padded) const {
        const int width = m_plane.size.cx;
        std::fill(std::copy_n(row, width, padded), padded + m_paddedWidth, row[width - 1]);
        return padded;
    }

    ConstPlane m_plane;
    int m_paddedWidth;
    std::vector<BYTE> m_padded;
    JSAMPROW m_rows[kMaxStripRows] = {};
};

class Compressor {
public:
    Compressor(SIZE size, int quality) : m_size(size), m_quality(quality), m_destination(ExpectedBytes(size)) {
        m_codec.err = &m_trap;
    }
    // Also runs when no picture was started; the zeroed struct then has nothing to release.
    ~Compressor() { jpeg_destroy_compress(&m_codec); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    std::vector<BYTE> EncodeRgb888(const ConstPlane& pixels) {
        return Run(JCS_EXT_BGR, [&] {
            jpeg_start_compress(&m_codec, true);
            for (int y = 0; y < m_size.cy; ++y) {
                JSAMPROW row = const_cast<BYTE*>(pixels.Row(y));
                jpeg_write_scanlines(&m_codec, &row, 1);
            }
        });
    }

    std::vector<BYTE> EncodePlanar(const ConstFrame& frame) {
        const int stepX = frame.format == ColorFormat::Yuv444Planar ? 1 : 2;
        const int stepY = frame.format == ColorFormat::Yuv420Planar ? 2 : 1;
        StripReader y(frame.planes[0], m_size.cx, 1);
        StripReader u(frame.planes[1], m_size.cx, stepX);
        StripReader v(frame.planes[2], m_size.cx, stepX);
        return Run(JCS_YCbCr, [&] {
            // Set after Configure, whose defaults would reset these fields, and before the start,
            // which reads them. The defaults leave chroma at 1x1, so luma alone carries the ratio.
            m_codec.raw_data_in = true;
            m_codec.comp_info[0].h_samp_factor = stepX;
            m_codec.comp_info[0].v_samp_factor = stepY;
            jpeg_start_compress(&m_codec, true);
            const int stripRows = stepY * DCTSIZE;
            for (int top = 0; top < m_size.cy; top += stripRows) {
                JSAMPARRAY strip[] = {y.Rows(top, stripRows), u.Rows(top / stepY, DCTSIZE),
                                      v.Rows(top / stepY, DCTSIZE)};
                jpeg_write_raw_data(&m_codec, strip, stripRows);
            }
        });
    }

private:
    /// Two bits a pixel and the tables.
    static std::size_t ExpectedBytes(SIZE size) {
        constexpr std::size_t kTableBytes = 1024;
        // Only a first guess, which the destination doubles when it falls short. The constant
        // keeps it above zero, without which doubling would not grow it.
        return static_cast<std::size_t>(size.cx) * size.cy / 4 + kTableBytes;
    }

    template <typename WritePicture>
    std::vector<BYTE> Run(J_COLOR_SPACE input, const WritePicture& writePicture) {
        const bool done = m_trap.Run([&] {
            Configure(input);
            writePicture();
            jpeg_finish_compress(&m_codec);
        });
        return done ? m_destination.Take() : std::vector<BYTE>();
    }

    void Configure(J_COLOR_SPACE input) {
        jpeg_create_compress(&m_codec);
        // Creating the codec clears the struct but keeps the error handler, so the destination can
        // be set only now.
        m_codec.dest = &m_destination;
        m_codec.image_width = m_size.cx;
        m_codec.image_height = m_size.cy;
        m_codec.input_components = kComponents;
        m_codec.in_color_space = input;
        jpeg_set_defaults(&m_codec);
        // The defaults come first, as they choose tables and header flags of their own, which the
        // lines from here on replace.
        jpeg_set_quality(&m_codec, m_quality, /*force_baseline=*/true);
        m_codec.write_JFIF_header = false;
    }

    SIZE m_size;
    int m_quality;
    JpegErrorTrap m_trap;
    VectorDestination m_destination;
    jpeg_compress_struct m_codec{};
};

}  // namespace

std::vector<BYTE> EncodeJpeg(const ConstFrame& frame, int quality) {
    if (!frame) {
        return {};
    }
    Compressor compressor(frame.size, quality);
    if (frame.format == ColorFormat::Rgb888) {
        return compressor.EncodeRgb888(frame.planes[0]);
    }
    if (IsOfFamily(frame.format, ColorFamily::Rgb16)) {
        OwnedFrame rgb(frame.size, ColorFormat::Rgb888);
        return ConvertFrame(frame, rgb.View()) ? compressor.EncodeRgb888(rgb.View().planes[0]) : std::vector<BYTE>();
    }
    OwnedFrame unpacked;
    return compressor.EncodePlanar(AsPlanar(frame, unpacked));
}

}  // namespace platform
