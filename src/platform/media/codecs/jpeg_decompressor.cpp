/*
 * Decodes a JPEG stream into planar YUV without passing through RGB. The header is read first and
 * decides the way: 4:2:0 and 4:2:2 files are copied as raw strips in their own sampling, while the
 * rest is decoded line by line at full chroma size. Both stages run inside the error trap, and a
 * failure in either drops the picture.
 */
#include <algorithm>

#include "platform/media/codecs/jpeg_codec.h"
#include "platform/media/codecs/jpeg_error_trap.h"

namespace platform {
namespace {

constexpr int kComponents = 3;

/// Far above any picture of this camera. It bounds what a forged header can make us allocate.
constexpr std::uint64_t kMaxPixels = 64 << 20;

class Decompressor {
public:
    Decompressor() { m_codec.err = &m_trap; }
    ~Decompressor() { jpeg_destroy_decompress(&m_codec); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    OwnedFrame Decode(std::span<const BYTE> jpeg) {
        // IsAcceptable reads fields that only a finished header has filled in, so it comes second.
        if (!m_trap.Run([&] { ReadHeader(jpeg); }) || !IsAcceptable()) {
            return {};
        }
        const SIZE size{static_cast<LONG>(m_codec.image_width), static_cast<LONG>(m_codec.image_height)};
        OwnedFrame picture(size, SubsampledFormat());
        // Empty for another sampling, but also for a size the format cannot hold, such as 4:2:0
        // one pixel wide. Both fall back to 4:4:4, where libjpeg enlarges the chroma if it has to.
        const bool subsampled = static_cast<bool>(picture);
        if (!subsampled) {
            picture = OwnedFrame(size, ColorFormat::Yuv444Planar);
        }
        const Frame frame = picture.View();
        if (!m_trap.Run([&] { subsampled ? ReadSubsampled(frame) : ReadFullPlanes(frame); })) {
            return {};
        }
        return picture;
    }

private:
    void ReadHeader(std::span<const BYTE> jpeg) {
        jpeg_create_decompress(&m_codec);
        jpeg_mem_src(&m_codec, jpeg.data(), jpeg.size());
        jpeg_read_header(&m_codec, /*require_image=*/true);
        // Reading the header makes RGB the default output for a colour file; this keeps the file's
        // own YUV or grey.
        m_codec.out_color_space = m_codec.jpeg_color_space;
    }

    bool IsAcceptable() const {
        return (m_codec.jpeg_color_space == JCS_YCbCr || m_codec.jpeg_color_space == JCS_GRAYSCALE) &&
               std::uint64_t{m_codec.image_width} * m_codec.image_height <= kMaxPixels;
    }

    SIZE SamplingOf(int component) const {
        return {m_codec.comp_info[component].h_samp_factor, m_codec.comp_info[component].v_samp_factor};
    }

    /// None unless the file is 4:2:0 or 4:2:2.
    ColorFormat SubsampledFormat() const {
        // The count is tested first, because a grey file has no components 1 and 2.
        if (m_codec.num_components != kComponents || SamplingOf(1) != SIZE{1, 1} || SamplingOf(2) != SIZE{1, 1}) {
            return ColorFormat::None;
        }
        if (SamplingOf(0) == SIZE{2, 2}) {
            return ColorFormat::Yuv420Planar;
        }
        return SamplingOf(0) == SIZE{2, 1} ? ColorFormat::Yuv422Planar : ColorFormat::None;
    }

    /// The rows belong to libjpeg, so a failure does not leak them.
    JSAMPARRAY AllocateRows(JDIMENSION width, JDIMENSION count) {
        return m_codec.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&m_codec), JPOOL_IMAGE, width, count);
    }

    /// libjpeg delivers strips of whole blocks, which reach past the picture's edges.
    void ReadSubsampled(const Frame& frame) {
        m_codec.raw_data_out = true;
        jpeg_start_decompress(&m_codec);
        JSAMPARRAY strips[kComponents];
        for (int i = 0; i < kComponents; ++i) {
            strips[i] = AllocateRows(m_codec.comp_info[i].width_in_blocks * DCTSIZE, SamplingOf(i).cy * DCTSIZE);
        }
        for (int strip = 0; m_codec.output_scanline < m_codec.output_height; ++strip) {
            // Advances output_scanline by a whole strip, which is what ends the loop.
            jpeg_read_raw_data(&m_codec, strips, SamplingOf(0).cy * DCTSIZE);
            for (int i = 0; i < kComponents; ++i) {
                const Plane& plane = frame.planes[i];
                const int rows = SamplingOf(i).cy * DCTSIZE;
                // The last strip may hold more than the picture needs. At 4:2:0 and height 100,
                // strip 6 starts at luma row 96 and gives 4 rows of 16, and 2 of 8 for chroma.
                for (int row = 0; row < std::min(rows, plane.size.cy - strip * rows); ++row) {
                    std::copy_n(strips[i][row], plane.size.cx, plane.Row(strip * rows + row));
                }
            }
        }
    }

    void ReadFullPlanes(const Frame& frame) {
        constexpr BYTE kNoColor = 128;
        jpeg_start_decompress(&m_codec);
        // Known only after the start: 3 for colour, 1 for grey.
        const int components = m_codec.output_components;
        JSAMPARRAY line = AllocateRows(m_codec.output_width * components, 1);
        for (int y = 0; y < frame.size.cy; ++y) {
            jpeg_read_scanlines(&m_codec, line, 1);
            for (int i = 0; i < kComponents; ++i) {
                BYTE* const row = frame.planes[i].Row(y);
                for (int x = 0; x < frame.size.cx; ++x) {
                    // A grey file has no chroma, so both of those planes get the neutral value.
                    row[x] = i < components ? line[0][x * components + i] : kNoColor;
                }
            }
        }
    }

    JpegErrorTrap m_trap;
    jpeg_decompress_struct m_codec{};
};

}  // namespace

OwnedFrame DecodeJpeg(std::span<const BYTE> jpeg) {
    return Decompressor().Decode(jpeg);
}

}  // namespace platform
