#include "imaging/stamp/date_stamp.h"

#include <gtest/gtest.h>

#include "foundation/capture_codes.h"
#include "foundation/registry_helpers.h"
#include "imaging/test_frames.h"

namespace {

using test::Bytes;

TEST(StampText, AcceptsOnlyUpToThreeIntegerFields) {
    constexpr SYSTEMTIME kTime{.wYear = 2009, .wMonth = 3, .wDay = 7, .wHour = 14, .wMinute = 5};
    EXPECT_EQ(FormatStampText(u"%02d.%d.%d", kTime), u"2009.3.7 14:05");
    EXPECT_EQ(FormatStampText(u"100%% %u", kTime), u"100% 2009 14:05");
    for (const auto* unusable : {u"", u"%s", u"%d%n", u"%d %d %d %d", u"%*d", u"%d%", u"%f"}) {
        EXPECT_EQ(FormatStampText(unusable, kTime), u"2009/03/07 14:05");
    }
    EXPECT_LT(FormatStampText(u"%999999d", kTime).size(), 100u);
}

/// What the driver would have copied.
struct SentStamp {
    DateStampRecord record;
    Bytes pixels;

    /// Around all that is not black, once the frame has been turned.
    RECT Ink(Rotation turn = Rotation::None) const {
        const Bytes turned = test::Turned(pixels, record.stampSize, 3, static_cast<int>(turn));
        const int width = TurnedSize(record.stampSize, turn).cx;
        RECT ink;
        for (int i = 0; i < std::ssize(turned); ++i) {
            ink = turned[i] != 0 ? ink.Union(RECT::At({i / 3 % width, i / 3 / width}, {1, 1})) : ink;
        }
        return ink;
    }
};

class DateStampTest : public testing::Test {
protected:
    std::optional<SentStamp> Apply() {
        std::optional<SentStamp> sent;
        const bool applied = m_stamp.ApplyDateStamp(m_scratch, m_shot, [&sent](const DateStampRecord& record) {
            sent = {record, {record.pixels, record.pixels + RawFrameSize(record.stampSize, ColorFormat::Rgb888)}};
        });
        EXPECT_EQ(applied, sent.has_value());
        return sent;
    }

    DateStamp m_stamp;
    Bytes m_scratch = Bytes(400 * 50 * 3);
    DateStampShot m_shot{.sizeCode = SIZE_640x480, .pictureSize = {640, 480}, .format = ColorFormat::Yuv420SemiPlanar};
};

TEST_F(DateStampTest, EndsUpBottomRightHoweverTheFrameIsTurned) {
    ASSERT_TRUE(m_stamp.Create(m_shot.sizeCode));
    const POINT positions[] = {{440, 430}, {590, 0}, {0, 0}, {0, 280}};
    for (const int quarters : {0, 1, 2, 3}) {
        m_shot.pictureRotation = Rotation{quarters};
        const SentStamp sent = Apply().value();
        EXPECT_EQ(sent.record.position, positions[quarters]);
        EXPECT_EQ(TurnedSize(sent.record.stampSize, m_shot.pictureRotation), (SIZE{200, 50}));
        const RECT ink = sent.Ink(m_shot.pictureRotation);
        EXPECT_NEAR(ink.right, 182, 5) << "whatever digit the time ends with";
        EXPECT_GT(ink.Width(), 100);
        EXPECT_GE(ink.top, 21);
    }
}

TEST_F(DateStampTest, FollowsTheSettingsInOtherFormats) {
    ASSERT_TRUE(m_stamp.Create(m_shot.sizeCode));
    ASSERT_TRUE(WriteRegDword(u"SOFTWARE\\Ombrix\\Camera\\Image\\StampTxtColor", 0xAB0000FF));
    m_shot.format = ColorFormat::Yuv420Planar;
    m_shot.pictureRotation = Rotation::Clockwise90;
    m_shot.cornerSetting = StampCorner::TopLeft;
    const SentStamp sent = Apply().value();
    EXPECT_EQ(sent.record.position, (POINT{0, 0}));
    EXPECT_NEAR(sent.Ink().left, 15, 4);
    EXPECT_LE(sent.Ink().bottom, 29);
    for (std::size_t i = 0; i < sent.pixels.size(); i += 3) {
        ASSERT_EQ(sent.pixels[i] | sent.pixels[i + 1], 0) << "only red";
    }
}

TEST_F(DateStampTest, CountsFiveMegapixelsInWholeBlocks) {
    m_shot.sizeCode = SIZE_2592x1944;
    m_shot.pictureSize = {2592, 1944};
    ASSERT_TRUE(m_stamp.Create(m_shot.sizeCode));
    const SentStamp sent = Apply().value();
    EXPECT_EQ(sent.record.pictureSize, (SIZE{2592, 1952}));
    EXPECT_EQ(sent.record.position, (POINT{2192, 1902}));
    EXPECT_GT(sent.Ink().left, 0);
}

TEST_F(DateStampTest, SendsNothingWithoutItsBuffers) {
    EXPECT_FALSE(Apply());
    ASSERT_TRUE(m_stamp.Create(SIZE_160x120));
    EXPECT_FALSE(Apply());
    ASSERT_TRUE(m_stamp.Create(m_shot.sizeCode));
    m_scratch.clear();
    EXPECT_FALSE(Apply());
}

}  // namespace
