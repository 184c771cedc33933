#include "app/shooting/shot_series.h"

#include <gmock/gmock.h>

#include <future>
#include <numeric>

#include "app/shooting/raw_picture.h"
#include "foundation/disk_file.h"
#include "foundation/path_helpers.h"
#include "imaging/display/key_color.h"
#include "imaging/jpeg/jpeg_decoder.h"
#include "platform/core/sync.h"
#include "platform/core/thread.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SIZE kFrameSize{320, 240};
constexpr std::size_t kFrameBytes = RawFrameSize(kFrameSize, ColorFormat::Yuv420SemiPlanar);
constexpr BYTE kGrey = 128;
constexpr int kLength = 3;

/// The parameter is whether it is a sport series.
class ShotSeriesTest : public testing::TestWithParam<bool> {
protected:
    ShotSeriesTest() {
        m_pool.Reserve(1 << 20);
        for (std::vector<BYTE>& frame : m_frames) {
            frame.resize(kFrameBytes);
            m_plan.sportFrames.emplace_back(frame);
        }
    }

    ShotSeries& Series() { return m_series ? *m_series : m_series.emplace(m_plan, m_state); }

    /// One flat frame for each brightness, each in a later millisecond.
    void Deliver(std::initializer_list<BYTE> brightnesses) {
        for (const BYTE brightness : brightnesses) {
            std::vector<BYTE> frame(kFrameBytes, kGrey);
            std::fill_n(frame.begin(), kFrameSize.cx * kFrameSize.cy, brightness);
            Series().OnFrame(frame);
            Sleep(2);
        }
    }

    /// Ends and saves the series; gives the brightness of each file, to the nearest ten.
    std::vector<int> SavedShots() {
        EXPECT_EQ(Series().AwaitEnd(), SeriesEnd::Complete);
        m_error = Series().Save();
        std::vector<int> brightnesses;
        for (int index = 0; const auto shot = Series().ShotAt(index); ++index) {
            CDiskFile file;
            EXPECT_TRUE(file.Open(shot->path, CDiskFile::kRead));
            std::vector<BYTE> jpeg(file.GetLength());
            file.Read(jpeg);
            std::vector<BYTE> pixels;
            m_savedSize = DecodeJpegResizing(jpeg, pixels).value().size;
            brightnesses.push_back((pixels.front() + 5) / 10 * 10);
        }
        return brightnesses;
    }

    std::array<std::vector<BYTE>, kLength> m_frames;
    std::vector<BYTE> m_work = std::vector<BYTE>(kFrameBytes);
    std::vector<BYTE> m_thumbnail = std::vector<BYTE>(RawFrameSize(kFrameSize, ColorFormat::Rgb565));
    COmbrixMemManagement m_pool;
    UniqueHandle m_endEvent = CreateEvent();
    SeriesPlan m_plan{.sport = GetParam(),
                      .length = kLength,
                      .frameSize = kFrameSize,
                      .pictureSize = kFrameSize,
                      .encoding = {.thumbnail = m_thumbnail},
                      .endEvent = m_endEvent,
                      .burstWork = m_work,
                      .burstPool = &m_pool,
                      .isForeground = [] { return true; },
                      .onShot = [] {}};
    SeriesState m_state;
    std::optional<ShotSeries> m_series;
    UINT m_error = 0;
    SIZE m_savedSize;
};

TEST_P(ShotSeriesTest, SavesItsLengthInOrderTurnedAndScaled) {
    m_plan.encoding.rotation = Rotation::Clockwise90;
    m_plan.pictureSize = {160, 120};
    Deliver({50, 100, 150, 200});
    EXPECT_THAT(SavedShots(), ElementsAre(50, 100, 150));
    EXPECT_EQ(m_error, 0U);
    EXPECT_EQ(m_savedSize, (SIZE{120, 160}));
    EXPECT_EQ(m_state.shotsTaken, kLength);
}

TEST_P(ShotSeriesTest, DropsFramesWithinTheIntervalAndAfterAStop) {
    m_plan.intervalMs = 1000000;
    Deliver({50, 100});
    Series().Stop();
    Deliver({150});
    EXPECT_THAT(SavedShots(), ElementsAre(50));
}

TEST_P(ShotSeriesTest, OnlyABurstEndsWithItsKeyAndNotBeforeOneShot) {
    m_state.keyReleased = true;
    Deliver({50, 100, 150});
    EXPECT_EQ(SavedShots().size(), GetParam() ? 3U : 1U);
}

TEST_P(ShotSeriesTest, AStopFromOutsideEndsTheWaitWithoutAFrame) {
    auto end = std::async([&series = Series()] { return series.AwaitEnd(); });
    m_state.poweredOff = true;
    EXPECT_EQ(end.get(), SeriesEnd::PoweredOff);

    m_state.poweredOff = false;
    m_state.cancelled = true;
    m_series.reset();
    EXPECT_THAT(SavedShots(), IsEmpty());
    EXPECT_EQ(Series().LastFile(), u"");
}

TEST_P(ShotSeriesTest, KeepsTheGoodShotsWhenMemoryRunsOut) {
    m_plan.sportFrames.resize(1);
    Deliver({50});
    while (m_pool.VirtualAlloc(1) != nullptr) {
    }
    Deliver({100, 150});
    EXPECT_THAT(SavedShots(), ElementsAre(50));
    EXPECT_EQ(m_error, IDS_ERR_OUT_OF_MEMORY);
}

TEST_P(ShotSeriesTest, OnlyTheFirstShotTakesARequestedName) {
    m_plan.namer = {.requestedFolder = u"\\Temp", .requestedName = u"asked.jpg"};
    Deliver({50, 100, 150});
    EXPECT_THAT(SavedShots(), ElementsAre(50, 100, 150));
    EXPECT_EQ(Series().ShotAt(0)->path, u"\\Temp\\asked.jpg");
    EXPECT_TRUE(Series().LastFile().starts_with(u"\\Temp\\IMAG"));
}

INSTANTIATE_TEST_SUITE_P(, ShotSeriesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Sport" : "Burst"; });

TEST(PanoramaGuide, LaysTheShotsEdgeOverTheOppositeOneWhereThatIsTransparent) {
    constexpr SIZE kSize{20, 10};
    constexpr WORD kFirstShotPixel = 1000;
    constexpr WORD kControl = 7;
    std::vector<WORD> shot(kSize.cx * kSize.cy);
    std::iota(shot.begin(), shot.end(), kFirstShotPixel);
    const struct {
        PanDirection direction;
        POINT stripOrigin;
        POINT sourceOrigin;
    } cases[] = {
        {PanDirection::Right, {0, 0}, {0, 6}},
        {PanDirection::Left, {0, 6}, {0, 0}},
        {PanDirection::Down, {12, 0}, {0, 0}},
        {PanDirection::Up, {0, 0}, {12, 0}},
    };
    for (const auto& [direction, strip, source] : cases) {
        SCOPED_TRACE(static_cast<int>(direction));
        const int first = strip.y * kSize.cx + strip.x;
        std::vector<WORD> screen(shot.size(), kKeyPixel);
        screen[first + 3] = kControl;
        PaintGuideStrip(screen, shot, kSize, direction, 40);
        EXPECT_THAT(std::span(screen).subspan(first, 4),
                    ElementsAre(kKeyPixel, kKeyPixel, shot[source.y * kSize.cx + source.x + 2], kControl));
        EXPECT_EQ(std::ranges::count(screen, kKeyPixel), 160) << "half of 40 per cent is covered";
    }
}

}  // namespace
