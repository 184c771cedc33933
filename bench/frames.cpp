/*
 * Decodes the benchmark photograph once and derives from it the frames and JPEG files that callers
 * ask for. Results stay in function-local statics and are returned by reference, so the first
 * request for a size and format pays for the work. A JPEG is encoded from the cached 4:2:0 frame
 * of its size.
 */
#include "bench/frames.h"

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "bench/rows.h"
#include "platform/media/codecs/frame_converter.h"
#include "platform/media/codecs/jpeg_codec.h"

namespace bench {
namespace {

constexpr int kJpegQuality = 85;

const OwnedFrame& Decoded() {
    static const OwnedFrame decoded = [] {
        std::ifstream file(Photograph(), std::ios::binary);
        const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        OwnedFrame frame = platform::DecodeJpeg(bytes);
        if (!frame) {
            throw std::runtime_error("cannot decode " + Photograph().string());
        }
        return frame;
    }();
    return decoded;
}

/// The largest region of the source that has the target's shape, about its centre, in even numbers.
RECT CentreOfShape(SIZE source, SIZE target) {
    const bool wider = static_cast<long long>(source.cx) * target.cy > static_cast<long long>(source.cy) * target.cx;
    // A 4000 x 2000 source for a 640 x 480 target is the wider one, so it keeps its height and
    // 2000 * 640 / 480 = 2666 columns, starting at column 666.
    const SIZE seen =
        wider ? SIZE{source.cy * target.cx / target.cy, source.cy} : SIZE{source.cx, source.cx * target.cy / target.cx};
    const SIZE even{seen.cx & ~1, seen.cy & ~1};
    // Dividing by 4 and doubling keeps the offset even, so the crop starts on a whole chroma
    // sample in subsampled formats.
    return RECT::At({(source.cx - even.cx) / 4 * 2, (source.cy - even.cy) / 4 * 2}, even);
}

}  // namespace

const OwnedFrame& PhotographAs(SIZE size, ColorFormat format) {
    static std::map<std::tuple<LONG, LONG, ColorFormat>, OwnedFrame> frames;
    // Map nodes do not move, so references returned earlier survive later insertions.
    OwnedFrame& frame = frames[{size.cx, size.cy, format}];
    if (!frame) {
        const ConstFrame source = Decoded().View();
        frame = OwnedFrame(size, format);
        if (!frame || !platform::ConvertFrame(source, CentreOfShape(source.size, size), frame.View())) {
            throw std::runtime_error("cannot convert the photograph");
        }
    }
    return frame;
}

const std::vector<BYTE>& PhotographJpeg(SIZE size) {
    static std::map<std::pair<LONG, LONG>, std::vector<BYTE>> files;
    std::vector<BYTE>& file = files[{size.cx, size.cy}];
    if (file.empty()) {
        file = platform::EncodeJpeg(PhotographAs(size, ColorFormat::Yuv420Planar).View(), kJpegQuality);
    }
    return file;
}

}  // namespace bench
