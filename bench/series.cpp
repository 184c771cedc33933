// Burst and sport shots of 640 x 480, taken by the camera's own series and encoded and saved as it does, against
// libjpeg-turbo and the write alone. The files go to this process's phone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/shooting/shot_series.h"
#include "bench/frames.h"
#include "bench/jpeg_peer.h"
#include "bench/programs.h"
#include "bench/rows.h"
#include "platform/core/file_system.h"
#include "platform/core/phone_folder.h"
#include "platform/core/sync.h"

namespace bench {
namespace {

constexpr int kSeriesQuality = 80;  // the encoder's for the factory's "fine"
constexpr DWORD kPoolBytes = 64 << 20;
/// A series takes no two frames within the same millisecond.
constexpr auto kFrameGap = std::chrono::milliseconds(2);

int ShotsPerSeries() {
    constexpr int kShots = 20;
    constexpr int kQuickShots = 3;
    return Quick() ? kQuickShots : kShots;
}

void OursSeries(benchmark::State& state, bool sport) {
    const int length = ShotsPerSeries();
    const OwnedFrame& frame = PhotographAs(kVga, ColorFormat::Yuv420SemiPlanar);
    const std::size_t frameBytes = frame.Bytes().size();
    std::vector<std::vector<BYTE>> sportFrames(length, std::vector<BYTE>(frameBytes));
    std::vector<BYTE> delivered(frameBytes);
    std::vector<BYTE> work(frameBytes);
    std::vector<BYTE> thumbnail(RawFrameSize(kVga, ColorFormat::Rgb565));
    COmbrixMemManagement pool;
    pool.Reserve(kPoolBytes);
    const UniqueHandle endEvent = CreateEvent();

    for (auto _ : state) {
        SeriesPlan plan{.sport = sport,
                        .length = length,
                        .frameSize = kVga,
                        .pictureSize = kVga,
                        .encoding = {.thumbnail = thumbnail},
                        .endEvent = endEvent.Get(),
                        .burstWork = work,
                        .burstPool = &pool,
                        .isForeground = [] { return true; },
                        .onShot = [] {}};
        for (std::vector<BYTE>& buffer : sportFrames) {
            plan.sportFrames.emplace_back(buffer);
        }
        SeriesState seriesState;
        ShotSeries series(std::move(plan), seriesState);
        Clock::duration taken{};
        for (int shot = 0; shot < length; ++shot) {
            std::ranges::copy(frame.Bytes(), delivered.begin());  // a burst changes the frame that it is given
            const auto start = Clock::now();
            series.OnFrame(delivered);
            taken += Clock::now() - start;
            std::this_thread::sleep_for(kFrameGap);
        }
        const auto start = Clock::now();
        const SeriesEnd end = series.AwaitEnd();
        const UINT error = series.Save();
        const bool saved = end == SeriesEnd::Complete && error == 0;
        taken += Clock::now() - start;
        if (!saved || series.Count() != length) {
            state.SkipWithError("the series was not saved");
            break;
        }
        state.SetIterationTime(Seconds(taken) / length);
        for (int shot = 0; shot < length; ++shot) {
            DeleteFile(series.ShotAt(shot)->path);
        }
        pool.VirtualFree(false);
    }
}

/// Each shot is a new file, written beside its name, flushed and renamed, as each of the camera's is: a picture is
/// named only when it is whole. The files go when their series has been timed; the file system takes longer to make
/// a file where many have just gone, for the camera as for the peer.
void PeerSeries(benchmark::State& state) {
    const int length = ShotsPerSeries();
    const ConstFrame frame = PhotographAs(kVga, ColorFormat::Yuv420Planar).View();
    const std::filesystem::path folder = platform::PhoneFolder() / "peer";
    std::filesystem::create_directories(folder);
    for (int series = 0; state.KeepRunning(); ++series) {
        const auto start = Clock::now();
        for (int shot = 0; shot < length; ++shot) {
            const std::string name = std::to_string(series) + "-" + std::to_string(shot) + ".jpg";
            if (!EncodeAndWrite(frame, kSeriesQuality, folder / name, Flush::Yes)) {
                state.SkipWithError("the peer could not write");
            }
        }
        state.SetIterationTime(Seconds(Clock::now() - start) / length);
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove(file.path());
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

void RegisterSeriesBenchmarks() {
    constexpr int kSeries = 30;
    constexpr int kQuickSeries = 2;
    const int series = Quick() ? kQuickSeries : kSeries;
    benchmark::RegisterBenchmark("burst/ours", OursSeries, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(series);
    benchmark::RegisterBenchmark("sport/ours", OursSeries, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(series);
    benchmark::RegisterBenchmark("series/peer", PeerSeries)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(series);
}

}  // namespace bench
