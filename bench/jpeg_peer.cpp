/*
 * Encodes a planar 4:2:0 frame with libjpeg's raw-data interface, which skips colour conversion
 * and chroma downsampling, and stores the result with plain file calls. The JPEG is built whole in
 * memory before a file is opened, so an encoding failure leaves the disk untouched.
 */
#include "bench/jpeg_peer.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace bench {
namespace {

constexpr int kComponents = 3;
// With luma sampled 2 x 2, one row of coding units covers 16 luma rows and 8 rows of each chroma
// plane.
constexpr int kStripRows = 2 * DCTSIZE;

struct Encoded {
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    // jpeg_mem_dest allocates the buffer with malloc when it is given a null pointer, hence free
    // and not delete.
    ~Encoded() { std::free(bytes); }
};

/// The rows of a strip, the last row of the plane repeated below its end.
void PointAt(const ConstPlane& plane, int top, int count, JSAMPROW* rows) {
    for (int i = 0; i < count; ++i) {
        // At 1944 rows the last strip starts at 1936, and its rows 1944 to 1951 all point to row
        // 1943. libjpeg only reads them, so casting away const is harmless.
        rows[i] = const_cast<JSAMPROW>(plane.Row(std::min(top + i, plane.size.cy - 1)));
    }
}

bool Encode(const ConstFrame& frame, int quality, Encoded& encoded) {
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { std::abort(); };  // the frames here are always sound
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &encoded.bytes, &encoded.length);
    codec.image_width = frame.size.cx;
    codec.image_height = frame.size.cy;
    codec.input_components = kComponents;
    codec.in_color_space = JCS_YCbCr;
    // The defaults depend on the input colour space set above and overwrite the raw-data flag and
    // sampling factors, so those are set afterwards.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, true);
    codec.raw_data_in = true;
    codec.comp_info[0].h_samp_factor = 2;
    codec.comp_info[0].v_samp_factor = 2;
    jpeg_start_compress(&codec, true);
    JSAMPROW y[kStripRows];
    JSAMPROW u[DCTSIZE];
    JSAMPROW v[DCTSIZE];
    for (int top = 0; top < frame.size.cy; top += kStripRows) {
        PointAt(frame.planes[0], top, kStripRows, y);
        PointAt(frame.planes[1], top / 2, DCTSIZE, u);
        PointAt(frame.planes[2], top / 2, DCTSIZE, v);
        JSAMPARRAY strip[] = {y, u, v};
        jpeg_write_raw_data(&codec, strip, kStripRows);
    }
    // Flushes the remaining output and stores the final buffer address and length in `encoded`.
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return encoded.length > 0;
}

bool Write(const std::filesystem::path& path, const Encoded& encoded, Flush flush) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    // A short write counts as a failure and is not continued.
    const bool written = write(file, encoded.bytes, encoded.length) == static_cast<ssize_t>(encoded.length) &&
                         (flush == Flush::No || fdatasync(file) == 0);
    // The file is closed first, whatever happened before, so the descriptor does not leak.
    return close(file) == 0 && written;
}

}  // namespace

bool EncodeAndWrite(const ConstFrame& frame, int quality, const std::filesystem::path& path, Flush flush) {
    Encoded encoded;
    if (!Encode(frame, quality, encoded)) {
        return false;
    }
    if (flush == Flush::No) {
        return Write(path, encoded, flush);
    }
    const std::filesystem::path beside = path.string() + ".new";
    // The rename happens only once the data is flushed, so `path` names either the old file or the
    // whole new one.
    return Write(beside, encoded, flush) && std::rename(beside.c_str(), path.c_str()) == 0;
}

}  // namespace bench
