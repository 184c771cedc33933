// The two-pass scaler against libswscale's C code, both bilinear, from the photograph at five megapixels to VGA.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include "bench/frames.h"
#include "bench/rows.h"
#include "imaging/pixels/scaler.h"

namespace bench {
namespace {

constexpr int kNoSimd = 0;
constexpr int kDetectedSimd = -1;

void OursScale(benchmark::State& state) {
    // The source and the target are made before the loop, so that only the scaling is timed.
    const OwnedFrame& source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420Planar);
    std::vector<BYTE> target(RawFrameSize(kVga, ColorFormat::Rgb888));
    // As the review's caller does: without a buffer between the passes.
    const ScaleSource from{source.Bytes(), kFiveMegapixels, ScaleSourceKind::Yuv420, ColorFormat::Yuv420Planar};
    for (auto _ : state) {
        if (!ScaleImage(from, {}, {target, kVga})) {
            state.SkipWithError("the scaler failed");
        }
        // Makes the compiler treat the pixels as used, so that it cannot drop the work that writes
        // them.
        benchmark::DoNotOptimize(target.data());
    }
}

void PeerScale(benchmark::State& state) {
    // This has to come before sws_getContext, which picks its routines by the processor flags in
    // force when the context is made.
    av_force_cpu_flags(kNoSimd);
    SwsContext* const context = sws_getContext(kFiveMegapixels.cx, kFiveMegapixels.cy, AV_PIX_FMT_YUV420P, kVga.cx,
                                               kVga.cy, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const ConstFrame source = PhotographAs(kFiveMegapixels, ColorFormat::Yuv420Planar).View();
    std::vector<BYTE> target(RawFrameSize(kVga, ColorFormat::Rgb888));
    const uint8_t* const from[] = {source.planes[0].data, source.planes[1].data, source.planes[2].data};
    const int fromStrides[] = {source.planes[0].stride, source.planes[1].stride, source.planes[2].stride};
    uint8_t* const to[] = {target.data()};
    // Three bytes a pixel and no padding between rows: 640 pixels make a stride of 1920 bytes.
    const int toStrides[] = {kVga.cx * 3};
    for (auto _ : state) {
        sws_scale(context, from, fromStrides, 0, kFiveMegapixels.cy, to, toStrides);
        benchmark::DoNotOptimize(target.data());
    }
    sws_freeContext(context);
    // The flags hold for the whole process, so detection is turned on again for whatever uses
    // these libraries next.
    av_force_cpu_flags(kDetectedSimd);
}

}  // namespace

// The table in Rows looks for exactly these two names; its check allows ours 1.5 times the peer's
// time.
void RegisterScalerBenchmarks() {
    benchmark::RegisterBenchmark("scaler/ours", OursScale);
    benchmark::RegisterBenchmark("scaler/peer", PeerScale);
}

}  // namespace bench
