/*
 * Checks the JPEG encoder and decoder against pictures of four coloured quadrants, with djpeg and
 * cjpeg on the other side. For the encoder, Prepare begins and sets up a picture and stores the
 * size its output may need; EncodeWhole then allocates that much and encodes in one go. Chunked
 * output has to give the same bytes. The decoder tests feed it files made by cjpeg, then shortened
 * or altered ones.
 */
#include <gtest/gtest.h>

#include "imaging/color/vo_color_conv.h"
#include "imaging/jpeg/jpeg_decoder.h"
#include "imaging/jpeg/jpeg_tools.h"
#include "imaging/jpeg/vo_jpeg_encoder.h"

namespace {

using test::Bytes;

/// No whole number of blocks either way.
constexpr SIZE kSize{100, 70};

class JpegEncoderTest : public testing::Test {
protected:
    // Can be called repeatedly on the same encoder: beginning again is expected to succeed, and a
    // new set-up replaces the previous one. m_requiredSize is valid for EncodeWhole only after
    // this has returned Ok.
    JpegStatus Prepare(DWORD sourceType, DWORD quality, SIZE size = kSize) {
        EXPECT_EQ(m_encoder.fnEncodeBegin(), JpegStatus::Ok);
        return m_encoder.SetupEncodeParameters(
            {.nWidth = size.cx, .nHeight = size.cy, .dwSourceType = sourceType, .dwQuality = quality}, m_requiredSize);
    }

    Bytes EncodeWhole(const Bytes& frame) {
        Bytes jpeg(m_requiredSize);
        EXPECT_EQ(m_encoder.Encode(frame, jpeg, m_written), JpegStatus::Ok);
        jpeg.resize(m_written);
        return jpeg;
    }

    CVisualOnJpegEncoder m_encoder;
    std::size_t m_requiredSize = 0;
    std::size_t m_written = 0;
};

TEST_F(JpegEncoderTest, EncodesEverySourceType) {
    const std::pair<DWORD, ColorFormat> sources[] = {
        {1, ColorFormat::Yuv420Planar}, {9, ColorFormat::Yuv420Planar},   {2, ColorFormat::Yuv422Planar},
        {4, ColorFormat::Yuv444Planar}, {16, ColorFormat::Yuv444Planar},  {32, ColorFormat::Rgb888},
        {64, ColorFormat::Rgb565},      {128, ColorFormat::PackedY0UY1V},
    };
    for (const auto& [type, format] : sources) {
        SCOPED_TRACE(type);
        ASSERT_EQ(Prepare(type, JPEG_QUALITY_90), JpegStatus::Ok);
        const Bytes frame = test::QuadrantsFrame(kSize, format);
        // One byte short is refused, and the refusal must leave the set-up usable for the encoding
        // that follows.
        EXPECT_EQ(m_encoder.fnSetSourceBuf(std::span(frame).subspan(1)), JpegStatus::SourceTooSmall);
        const Bytes jpeg = EncodeWhole(frame);
        ASSERT_GT(jpeg.size(), 4u);
        // The quantization table (0xFF, 0xDB) comes straight after the start marker.
        EXPECT_EQ(Bytes(jpeg.begin(), jpeg.begin() + 4), (Bytes{0xFF, 0xD8, 0xFF, 0xDB})) << "no JFIF or EXIF segment";
        test::JpegFile(jpeg).ExpectQuadrants(kSize);
    }
}

TEST_F(JpegEncoderTest, TranslatesQualityCodes) {
    // The first step of the standard luminance table is 16 at 50 %.
    constexpr int kFirstStepOffset = 7;
    // The usual scaling multiplies a step by 50 / q below 50 % and by (200 - 2q) / 100 above. So
    // code 1 with 16 x 2.5 = 40 means 20 %, and code 64 with 16 x 0.2, rounded to 3, means 90 %.
    const std::pair<DWORD, int> firstSteps[] = {{1, 40},    {2, 27},  {4, 20}, {8, 16},
                                                {0x88, 16}, {16, 11}, {32, 6}, {64, 3}};
    for (const auto& [code, step] : firstSteps) {
        ASSERT_EQ(Prepare(JPEG_SOURCE_RGB888, code), JpegStatus::Ok);
        EXPECT_EQ(EncodeWhole(test::QuadrantsRgb888(kSize)).at(kFirstStepOffset), step) << code;
    }
}

TEST_F(JpegEncoderTest, ResumesAPictureUntilTheNextSetUp) {
    const Bytes frame = test::QuadrantsRgb888(kSize);
    Bytes chunk(100);
    ASSERT_EQ(Prepare(JPEG_SOURCE_RGB888, JPEG_QUALITY_20), JpegStatus::Ok);
    ASSERT_EQ(m_encoder.fnSetSourceBuf(frame), JpegStatus::Ok);
    ASSERT_EQ(m_encoder.EncodeFrameByChunk(chunk, m_written), JpegStatus::MoreOutput);

    // The picture above is left half done; its remaining output must not leak into the next one.
    ASSERT_EQ(Prepare(JPEG_SOURCE_RGB888, JPEG_QUALITY_80), JpegStatus::Ok);
    const Bytes whole = EncodeWhole(frame);
    Bytes joined;
    // No source is set here: the frame given to Encode still serves, and the first chunk starts
    // the picture over. m_written counts the bytes of one chunk, and the last may be shorter.
    for (JpegStatus status = JpegStatus::MoreOutput; status == JpegStatus::MoreOutput;) {
        status = m_encoder.EncodeFrameByChunk(chunk, m_written);
        joined.insert(joined.end(), chunk.begin(), chunk.begin() + m_written);
    }
    EXPECT_EQ(joined, whole);
}

TEST_F(JpegEncoderTest, NamesEachMisuse) {
    Bytes buffer(kSize.cx * kSize.cy * 3);
    // Has to come first, because Prepare begins an instance.
    EXPECT_EQ(m_encoder.SetupEncodeParameters({}, m_requiredSize), JpegStatus::NoInstance);
    EXPECT_EQ(Prepare(1, 8, {0, 8}), JpegStatus::ZeroSize);
    EXPECT_EQ(Prepare(1, 8, {-8, 8}), JpegStatus::ParameterRefused);
    EXPECT_EQ(Prepare(8, 8), JpegStatus::UnsupportedSourceType);
    // The codes are not flags to be combined: 3 is refused although 1 and 2 are valid.
    for (const DWORD quality : {0, 3, 128}) {
        EXPECT_EQ(Prepare(1, quality), JpegStatus::UnsupportedQuality);
    }
    EXPECT_EQ(m_encoder.SetupEncodeParameters({.cbSize = 40}, m_requiredSize), JpegStatus::WrongParameter);
    // None of the refused set-ups above may count as one.
    EXPECT_EQ(m_encoder.fnSetSourceBuf(buffer), JpegStatus::NotSetUp);
    EXPECT_EQ(m_encoder.EncodeFrameByChunk(buffer, m_written), JpegStatus::NotSetUp);

    ASSERT_EQ(Prepare(1, 8), JpegStatus::Ok);
    EXPECT_EQ(m_encoder.fnSetSourceBuf({}), JpegStatus::MissingBuffer);
    // A missing output buffer is noticed before the missing source, which the next call reports as
    // WrongParameter.
    EXPECT_EQ(m_encoder.EncodeFrameByChunk({}, m_written), JpegStatus::MissingBuffer);
    EXPECT_EQ(m_encoder.EncodeFrameByChunk(buffer, m_written), JpegStatus::WrongParameter);
    EXPECT_EQ(m_encoder.Encode(buffer, std::span(buffer).first(m_requiredSize - 1), m_written),
              JpegStatus::OutputTooSmall);
}

TEST(JpegDecoder, KeepsTheSamplingOfTheFile) {
    constexpr SIZE kOddSize{101, 71};
    // Halving the height alone (1x2) has no format of its own here, so such a file comes out with
    // full-size colour planes.
    const std::pair<const char*, ColorFormat> samplings[] = {{"2x2", ColorFormat::Yuv420Planar},
                                                             {"2x1", ColorFormat::Yuv422Planar},
                                                             {"1x1", ColorFormat::Yuv444Planar},
                                                             {"1x2", ColorFormat::Yuv444Planar}};
    for (const auto& [sampling, format] : samplings) {
        SCOPED_TRACE(sampling);
        Bytes planes;
        const auto decoded = DecodeJpegResizing(test::QuadrantsByCjpeg(kOddSize, {"-sample", sampling}), planes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->format, format);
        EXPECT_EQ(decoded->size, kOddSize);
        Bytes rgb(RawFrameSize(kOddSize, ColorFormat::Rgb888));
        ASSERT_TRUE(COmbrixVoColorConv().fnConvertFrame(planes, rgb, format, ColorFormat::Rgb888, kOddSize, 0));
        test::ExpectQuadrants(rgb, kOddSize);
    }
}

TEST(JpegDecoder, RefusesDamagedPicturesAndSmallBuffers) {
    Bytes jpeg = test::QuadrantsByCjpeg(kSize, {});
    Bytes planes(RawFrameSize(kSize, ColorFormat::Yuv420Planar));
    ASSERT_TRUE(DecodeJpeg(jpeg, planes));
    EXPECT_FALSE(DecodeJpeg(jpeg, std::span(planes).subspan(1)));
    // Cuts that remove just the last few bytes are left out: the loop ends 16 bytes before the end
    // of the file.
    for (std::size_t length = 0; length < jpeg.size() - 16; length += 7) {
        EXPECT_FALSE(DecodeJpeg(std::span(jpeg).first(length), planes)) << length;
    }

    constexpr int kFrameHeaderSizeOffset = 5;
    const auto frameHeader = std::ranges::search(jpeg, Bytes{0xFF, 0xC0});
    // Behind the marker, the length and the precision stand height and width, 2 bytes each. Both
    // become 0xF0F0 = 61680, for which 4:2:0 planes would take about 5.7 billion bytes.
    std::fill_n(frameHeader.begin() + kFrameHeaderSizeOffset, 4, 0xF0);
    EXPECT_FALSE(DecodeJpegResizing(jpeg, planes));
}

}  // namespace
