// Our GIF decoder against giflib, on the photograph as a GIF of 640 x 480 in 256 colours.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>
#include <stdexcept>

#include "bench/frames.h"
#include "bench/rows.h"
#include "foundation/image/image_decoder.h"
#include "foundation/image/image_stream.h"

namespace bench {
namespace {

constexpr int kColours = 256;
// Bits per palette index: 2 to the power of 8 gives the 256 colours above.
constexpr int kColourBits = 8;

// The write callback of giflib: UserData is the vector whose address MakeGif passes to EGifOpen.
// Returning the full count tells giflib that nothing was lost.
int Append(GifFileType* file, const GifByteType* bytes, int count) {
    auto& out = *static_cast<std::vector<BYTE>*>(file->UserData);
    out.insert(out.end(), bytes, bytes + count);
    return count;
}

/// Quantised by giflib's median cut, and written by giflib.
std::vector<BYTE> MakeGif() {
    const ConstFrame bgr = PhotographAs(kVga, ColorFormat::Rgb888).View();
    const std::size_t pixels = PixelCount(kVga);
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
    for (int y = 0; y < kVga.cy; ++y) {
        for (int x = 0; x < kVga.cx; ++x) {
            // Pixels lie blue first, three bytes each. The row is looked up through the plane,
            // while the separate channel arrays that giflib wants are packed without gaps between
            // rows.
            const BYTE* const pixel = bgr.planes[0].Row(y) + 3 * x;
            const std::size_t at = static_cast<std::size_t>(y) * kVga.cx + x;
            blue[at] = pixel[0];
            green[at] = pixel[1];
            red[at] = pixel[2];
        }
    }
    // The quantiser takes the wanted number of colours here and may lower it. The palette still
    // goes out with all 256 entries, because GifMakeMapObject accepts only powers of two.
    int colours = kColours;
    std::vector<GifColorType> palette(kColours);
    if (GifQuantizeBuffer(kVga.cx, kVga.cy, &colours, red.data(), green.data(), blue.data(), indices.data(),
                          palette.data()) != GIF_OK) {
        throw std::runtime_error("cannot quantise the photograph");
    }
    std::vector<BYTE> bytes;
    int error = 0;
    GifFileType* const file = EGifOpen(&bytes, Append, &error);
    ColorMapObject* const map = GifMakeMapObject(kColours, palette.data());
    // The GIF format fixes this order: screen, image, then lines. The image gets no colour map of
    // its own, so its indices refer to the screen's map.
    bool written = file != nullptr && EGifPutScreenDesc(file, kVga.cx, kVga.cy, kColourBits, 0, map) == GIF_OK &&
                   EGifPutImageDesc(file, 0, 0, kVga.cx, kVga.cy, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < kVga.cy; ++y) {
        written = EGifPutLine(file, indices.data() + static_cast<std::size_t>(y) * kVga.cx, kVga.cx) == GIF_OK;
    }
    // The screen descriptor took its own copy of the map, so this one is freed whether or not the
    // writing succeeded.
    GifFreeMapObject(map);
    // Closing writes the trailer and releases the handle, so it comes first in the condition and
    // runs even after a failed line. The bytes are complete only after it.
    if (EGifCloseFile(file, &error) != GIF_OK || !written) {
        throw std::runtime_error("cannot write the GIF");
    }
    return bytes;
}

const std::vector<BYTE>& Gif() {
    static const std::vector<BYTE> gif = MakeGif();
    return gif;
}

void OursGif(benchmark::State& state) {
    CImageDecoder decoder;
    CMemoryStream stream;
    // Building the GIF and attaching the stream happen before the loop and stay out of the
    // measured time.
    stream.Attach(Gif());
    for (auto _ : state) {
        CImageInfo info;
        ImageFrames frames;
        decoder.DecodeFrames(stream, info, frames);
        if (frames.size() != 1) {
            state.SkipWithError("the GIF did not decode");
        }
        benchmark::DoNotOptimize(frames.front().dib.Pixels().data());
    }
}

// The part of the GIF not yet read. It only views the cached bytes, and each iteration starts a
// new one at the beginning of the file.
struct Reader {
    std::span<const BYTE> rest;
};

int Read(GifFileType* file, GifByteType* bytes, int count) {
    auto& reader = *static_cast<Reader*>(file->UserData);
    // A request for 255 bytes with 100 left yields 100, and the next one yields 0, which giflib
    // sees as the end of the data.
    const auto taken = std::min<std::size_t>(count, reader.rest.size());
    std::memcpy(bytes, reader.rest.data(), taken);
    reader.rest = reader.rest.subspan(taken);
    return static_cast<int>(taken);
}

void PeerGif(benchmark::State& state) {
    for (auto _ : state) {
        Reader reader{Gif()};
        int error = 0;
        GifFileType* const file = DGifOpen(&reader, Read, &error);
        if (file == nullptr || DGifSlurp(file) != GIF_OK || file->ImageCount != 1) {
            state.SkipWithError("giflib did not decode");
        }
        benchmark::DoNotOptimize(file->SavedImages[0].RasterBits);
        // Frees the decoded raster too, so it has to follow the last use of SavedImages.
        DGifCloseFile(file, &error);
    }
}

}  // namespace

void RegisterGifBenchmarks() {
    benchmark::RegisterBenchmark("gif/ours", OursGif);
    benchmark::RegisterBenchmark("gif/peer", PeerGif);
}

}  // namespace bench
