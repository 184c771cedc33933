// Our pixel routines against libyuv's C code, on the photograph at five megapixels.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include "bench/frames.h"
#include "bench/rows.h"
#include "imaging/pixels/frame_copy.h"
#include "imaging/pixels/packed422.h"
#include "imaging/pixels/rotate.h"

namespace bench {
namespace {

// As a mask it lets through every feature that libyuv detects, which undoes kNoSimd.
constexpr std::uint32_t kAllCpuFlags = 0xFFFFFFFF;
constexpr int kNoSimd = 1;  // libyuv's "initialised", with every feature left out

/// libyuv as its portable C code, for the peer's time only; the rest of the process keeps its vector units.
class PlainLibyuv {
public:
    // The mask is global to the process, so the object has to live exactly as long as the peer's
    // measurement. Each peer function declares it first and so destroys it last.
    PlainLibyuv() { libyuv::MaskCpuFlags(kNoSimd); }
    ~PlainLibyuv() { libyuv::MaskCpuFlags(static_cast<int>(kAllCpuFlags)); }
    // A copy's destructor would lift the mask while the original is still in scope.
    PlainLibyuv(const PlainLibyuv&) = delete;
    PlainLibyuv& operator=(const PlainLibyuv&) = delete;
};

// The pointers and strides of a three-plane frame, gathered once so that the loops pass plain
// values to libyuv. It owns nothing: the frame has to outlive it, and a format with fewer than
// three planes does not fit.
struct Planes {
    explicit Planes(const Frame& frame)
        : y(frame.planes[0].data),
          u(frame.planes[1].data),
          v(frame.planes[2].data),
          strideY(frame.planes[0].stride),
          strideU(frame.planes[1].stride),
          strideV(frame.planes[2].stride) {}
    BYTE* y;
    BYTE* u;
    BYTE* v;
    int strideY;
    int strideU;
    int strideV;
};

/// A target of the format, and of the size turned when the rotation is a quarter.
OwnedFrame TargetFor(ColorFormat format, Rotation rotation) {
    // A quarter turn makes 2592 x 1944 into 1944 x 2592; a half turn or none keeps the size.
    return OwnedFrame(TurnedSize(kFiveMegapixels, rotation), format);
}

// Sets the throughput from the bytes read, not written. It is called after the loop, when the
// iteration count is final. An unpadded 4:2:0 frame counts 2592 * 1944 * 3 / 2 = 7,558,272 bytes
// per iteration.
void Count(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void OursTurn(benchmark::State& state, Rotation rotation) {
    // Fetched before the loop, so that decoding and scaling the photograph are not timed. The
    // target is also allocated once and overwritten by each iteration.
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420Planar);
    OwnedFrame target = TargetFor(ColorFormat::Yuv420Planar, rotation);
    for (auto _ : state) {
        if (!RotateYUV420Planar(source.Bytes(), target.Bytes(), kFiveMegapixels, rotation)) {
            state.SkipWithError("the turn failed");
        }
        // Makes the result count as used, so the compiler cannot drop the work that produced it.
        benchmark::DoNotOptimize(target.Bytes().data());
    }
    Count(state, source.Bytes().size());
}

// The turn is given twice: `mode` tells libyuv what to do and `rotation` sizes the target. They
// have to agree, or libyuv would write rows of the wrong shape into the target.
void PeerTurn(benchmark::State& state, libyuv::RotationMode mode, Rotation rotation) {
    const PlainLibyuv plain;
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420Planar);
    OwnedFrame target = TargetFor(ColorFormat::Yuv420Planar, rotation);
    const ConstFrame from = source.View();
    const Planes to(target.View());
    for (auto _ : state) {
        // The width and height are those of the source, before the turn; the target's strides
        // carry the turned shape.
        libyuv::I420Rotate(from.planes[0].data, from.planes[0].stride, from.planes[1].data, from.planes[1].stride,
                           from.planes[2].data, from.planes[2].stride, to.y, to.strideY, to.u, to.strideU, to.v,
                           to.strideV, kFiveMegapixels.cx, kFiveMegapixels.cy, mode);
        benchmark::DoNotOptimize(to.y);
    }
    Count(state, source.Bytes().size());
}

void OursDeinterleave(benchmark::State& state) {
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420SemiPlanar);
    OwnedFrame target = TargetFor(ColorFormat::Yuv420Planar, Rotation::None);
    for (auto _ : state) {
        // Splits the interleaved chroma plane into two separate ones and copies the luma, with no
        // turn, so source and target have the same size.
        if (!CopyFrameDeinterleaveChroma(source.Bytes(), target.Bytes(), kFiveMegapixels)) {
            state.SkipWithError("the copy failed");
        }
        benchmark::DoNotOptimize(target.Bytes().data());
    }
    Count(state, source.Bytes().size());
}

void PeerDeinterleave(benchmark::State& state) {
    const PlainLibyuv plain;
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420SemiPlanar);
    OwnedFrame target = TargetFor(ColorFormat::Yuv420Planar, Rotation::None);
    const ConstFrame from = source.View();
    const Planes to(target.View());
    for (auto _ : state) {
        // The semi-planar source has two planes, and this call reads the second as pairs with V
        // before U.
        libyuv::NV21ToI420(from.planes[0].data, from.planes[0].stride, from.planes[1].data, from.planes[1].stride, to.y,
                           to.strideY, to.u, to.strideU, to.v, to.strideV, kFiveMegapixels.cx, kFiveMegapixels.cy);
        benchmark::DoNotOptimize(to.y);
    }
    Count(state, source.Bytes().size());
}

void OursUnpack(benchmark::State& state, ColorFormat targetFormat, Rotation rotation) {
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::PackedUY0VY1);
    OwnedFrame target = TargetFor(targetFormat, rotation);
    const ColorFormat camera =
        targetFormat == ColorFormat::Yuv420Planar ? ColorFormat::PackedUY1VY0 : ColorFormat::PackedY0UY1V;
    for (auto _ : state) {
        // The two converters take their arguments in different orders: the 4:2:0 one has the
        // source first, the other the target first. The branch on the format sits inside the loop,
        // but its cost is nothing beside a five-megapixel frame.
        const bool done =
            targetFormat == ColorFormat::Yuv420Planar
                ? ConvertPacked422ToYUV420(source.Bytes(), kFiveMegapixels, target.Bytes(), camera, rotation)
                : ConvertPacked422ToPlanar(target.Bytes(), targetFormat, rotation, source.Bytes(), kFiveMegapixels,
                                           camera);
        if (!done) {
            state.SkipWithError("the conversion failed");
        }
        benchmark::DoNotOptimize(target.Bytes().data());
    }
    Count(state, source.Bytes().size());
}

/// libyuv's way to a turned planar frame: unpacked first and then turned, as its ConvertToI420 does.
void PeerUnpack(benchmark::State& state, ColorFormat targetFormat, Rotation rotation) {
    const PlainLibyuv plain;
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::PackedUY0VY1);
    OwnedFrame target = TargetFor(targetFormat, rotation);
    // Both planar targets, 4:2:0 and 4:2:2, have three planes, so one set of pointers serves each
    // branch below.
    const Planes to(target.View());
    const BYTE* const packed = source.Bytes().data();
    // Packed 4:2:2 takes two bytes a pixel, so a row is 2592 * 2 = 5184 bytes, with no padding
    // assumed between rows.
    const int stride = kFiveMegapixels.cx * 2;
    const auto [width, height] = kFiveMegapixels;
    for (auto _ : state) {
        // This branch ignores `rotation`: the 4:2:2 case is registered only without a turn.
        if (targetFormat == ColorFormat::Yuv422Planar) {
            libyuv::UYVYToI422(packed, stride, to.y, to.strideY, to.u, to.strideU, to.v, to.strideV, width, height);
        } else if (rotation == Rotation::None) {
            libyuv::UYVYToI420(packed, stride, to.y, to.strideY, to.u, to.strideU, to.v, to.strideV, width, height);
        } else {
            // The turn is fixed at 90 degrees, so a case with another rotation needs its own mode
            // here. The zeros and the repeated size ask for the whole picture, uncropped, and the
            // dimensions are those before the turn.
            libyuv::ConvertToI420(packed, source.Bytes().size(), to.y, to.strideY, to.u, to.strideU, to.v, to.strideV,
                                  0, 0, width, height, width, height, libyuv::kRotate90, libyuv::FOURCC_UYVY);
        }
        benchmark::DoNotOptimize(to.y);
    }
    Count(state, source.Bytes().size());
}

}  // namespace

void RegisterPixelBenchmarks() {
    // Each entry pairs our rotation with libyuv's name for the same turn, which keeps the two
    // arguments of PeerTurn in agreement.
    const struct {
        const char* name;
        Rotation rotation;
        libyuv::RotationMode mode;
    } turns[] = {{"turn-90", Rotation::Clockwise90, libyuv::kRotate90},
                 {"turn-180", Rotation::Half, libyuv::kRotate180},
                 {"turn-270", Rotation::Clockwise270, libyuv::kRotate270}};
    for (const auto& turn : turns) {
        // The temporary string may end with the statement, because the library keeps its own copy
        // of the name. The result is a name such as "turn-90/ours", and the table finds a figure
        // only under exactly that name.
        benchmark::RegisterBenchmark((std::string(turn.name) + "/ours").c_str(), OursTurn, turn.rotation);
        benchmark::RegisterBenchmark((std::string(turn.name) + "/peer").c_str(), PeerTurn, turn.mode, turn.rotation);
    }
    benchmark::RegisterBenchmark("deinterleave/ours", OursDeinterleave);
    benchmark::RegisterBenchmark("deinterleave/peer", PeerDeinterleave);

    // The cases that both unpacking functions handle. PeerUnpack supports a 90-degree turn for
    // 4:2:0 and none for 4:2:2, so a new entry may need a new branch there.
    const struct {
        const char* name;
        ColorFormat format;
        Rotation rotation;
    } unpackings[] = {{"packed-420", ColorFormat::Yuv420Planar, Rotation::None},
                      {"packed-420-turned", ColorFormat::Yuv420Planar, Rotation::Clockwise90},
                      {"packed-422", ColorFormat::Yuv422Planar, Rotation::None}};
    for (const auto& unpacking : unpackings) {
        // Ours and the peer get the same format and rotation, so their times are for the same
        // conversion.
        benchmark::RegisterBenchmark((std::string(unpacking.name) + "/ours").c_str(), OursUnpack, unpacking.format,
                                     unpacking.rotation);
        benchmark::RegisterBenchmark((std::string(unpacking.name) + "/peer").c_str(), PeerUnpack, unpacking.format,
                                     unpacking.rotation);
    }
}

}  // namespace bench
