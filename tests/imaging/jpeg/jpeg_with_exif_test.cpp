/*
 * Checks EncodeJpegWithExif from the request to the finished file, which djpeg and exiftool then
 * read. The fixture holds a frame, a scratch buffer with the thumbnail's frame, and an output
 * buffer; a test changes the request or the registry and then calls Encode or EncodedFile. Much of
 * the EXIF data comes from the registry, so these values are shared state that outlasts a test.
 * The last test fills the settings record directly, without encoding.
 */
#include "imaging/jpeg/jpeg_with_exif.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "foundation/registry_helpers.h"
#include "imaging/jpeg/jpeg_tools.h"
#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "platform/window/system_info.h"

namespace {

using test::Bytes;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using Tags = std::map<std::string, std::string>;

constexpr SIZE kSize{640, 480};
constexpr SIZE kThumbnailSize{160, 120};
/// In front of a user comment: the character code, all zero for an undefined one.
constexpr std::size_t kCharacterCodeBytes = 8;
constexpr std::u16string_view kExifInfo = u"SOFTWARE\\Ombrix\\CAMERA\\Captparam\\ExifInfo";

void SetOwner(std::u16string_view name) {
    // The array starts as zeros, so a shorter name is terminated, while one of 320 characters
    // fills it and has no terminator. Longer names do not fit.
    std::array<WCHAR, 320> value{};
    std::ranges::copy(name, value.begin());
    ASSERT_TRUE(WriteRegBinary(u"ControlPanel\\Owner\\Owner", BytesOf(value), HKEY_CURRENT_USER));
}

class JpegWithExifTest : public testing::Test {
protected:
    void SetUp() override {
        // Removes what an earlier test has set. The owner and the camera's software name are not
        // reset, so a test that checks them has to write them first.
        RegDeleteKey(HKEY_LOCAL_MACHINE, kExifInfo);
        UseFormat(ColorFormat::Yuv420Planar);
    }

    // Replaces the whole request, so a test must make its own changes to m_request after this
    // call.
    void UseFormat(ColorFormat format) {
        m_frame = test::QuadrantsFrame(kSize, format);
        m_scratch = test::QuadrantsFrame(kThumbnailSize, format);
        m_request = {m_frame, kSize, format, JPEG_QUALITY_90, m_scratch, kThumbnailSize};
    }

    JpegFileResult Encode() {
        // The length goes in as the capacity and comes out as the bytes written, so it has to be
        // set again before every call.
        m_length = m_output.size();
        return EncodeJpegWithExif(m_request, m_output, m_length);
    }

    test::JpegFile EncodedFile() {
        EXPECT_EQ(Encode(), JpegFileResult::Ok);
        return test::JpegFile(std::span(m_output).first(m_length));
    }

    Bytes m_frame;
    Bytes m_scratch;
    JpegFileRequest m_request;
    Bytes m_output = Bytes(RawFrameSize(kSize, ColorFormat::Rgb565));
    std::size_t m_length = 0;
};

TEST_F(JpegWithExifTest, MakesAFileOfSeveralChunksThatOtherProgramsRead) {
    // Noise compresses badly and makes the file grow. The last band ends at row 460 of 480, so the
    // brightness plane alone is overwritten.
    for (const int top : {20, 150, 270, 390}) {
        std::ranges::copy(test::Noise(kSize.cx * 70), m_frame.begin() + top * kSize.cx);
    }
    // The third number is the day of the week, so 25 is the day and 14, 5, 9 are the time.
    const GPS_POSITION position{.stUTCTime = {2009, 12, 5, 25, 14, 5, 9}, .dblLatitude = 0.5, .dblLongitude = -70.25};
    m_request.withThumbnail = true;
    m_request.exif = {.flash = true, .orientation = 6, .gpsPosition = &position, .interop = {u"R98", u""}};
    const RegKey settings = CreateRegKey(kExifInfo);
    SetRegString(settings, u"NEXTFILENAME", u"IMAG0042");
    SetRegString(settings, u"Make", u"Maker");
    // The digits become numbers, and what follows the first 0 is lost: 1203 is read back as 1 2 0
    // 0.
    SetRegString(settings, u"ComponentsConfiguration", u"1203");
    // The low 16 bits alone are used: 0x100C8 gives 0xC8 = 200.
    SetRegDword(settings, u"ISOSPEEDRATIO", 0x100C8);
    SetRegDword(settings, u"ColorSpace", 1);
    WriteRegString(u"SOFTWARE\\OEM\\QOVR\\CAMERA", u"Camera 6");
    SetOwner(std::u16string(320, u'o'));

    const test::JpegFile file = EncodedFile();
    // The scratch buffer has 160 x 120 x 1.5 = 28800 bytes, so the file must exceed 86400.
    EXPECT_GT(m_length, 3 * m_scratch.size());
    file.ExpectQuadrants(kSize);
    test::JpegFile(file.Thumbnail()).ExpectQuadrants(kThumbnailSize);

    Tags tags = file.Tags();
    EXPECT_THAT(tags, IsSupersetOf(Tags{{"IFD0:Make", "Maker"},
                                        {"IFD0:ImageDescription", "IMAG0042.JPG"},
                                        {"IFD0:Orientation", "6"},
                                        {"IFD0:Software", "Camera 6"},
                                        {"IFD0:Artist", std::string(320, 'o')},
                                        {"ExifIFD:Flash", "1"},
                                        {"ExifIFD:ISO", "200"},
                                        {"ExifIFD:ColorSpace", "1"},
                                        {"ExifIFD:ComponentsConfiguration", "1 2 0 0"},
                                        {"ExifIFD:UserComment", "IMAG0042"},
                                        {"ExifIFD:ExifImageWidth", "640"},
                                        {"InteropIFD:InteropIndex", "R98"},
                                        {"Composite:GPSPosition", "0.5 -70.25"},
                                        {"GPS:GPSTimeStamp", "14:05:09"},
                                        {"IFD1:ImageWidth", "160"}}));
    // exiftool shows the comment without its character code, so the code is looked for in the raw
    // bytes.
    const std::string undefinedComment = std::string(kCharacterCodeBytes, '\0') + "IMAG0042";
    EXPECT_FALSE(std::ranges::search(std::span(m_output).first(m_length), undefinedComment).empty());
    EXPECT_THAT(tags["IFD0:ModifyDate"], testing::MatchesRegex("20..:..:.. ..:..:.."));
    EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"], tags["IFD0:ModifyDate"]);
}

TEST_F(JpegWithExifTest, FallsBackOnDefaults) {
    const RegKey settings = CreateRegKey(kExifInfo);
    // A value of the wrong registry type counts as absent: the number for Make gives way to the
    // default, and the text for FileSource leaves no tag.
    SetRegDword(settings, u"Make", 1);
    SetRegString(settings, u"Model", u"");
    SetRegString(settings, u"FileSource", u"3");
    const Tags tags = EncodedFile().Tags();
    EXPECT_THAT(tags, IsSupersetOf(Tags{{"IFD0:Make", "Ombrix"},
                                        {"IFD0:Model", ToUtf8(SystemParametersInfo(SPI_GETOEMINFO))},
                                        {"IFD0:ImageDescription", "IMAGE_001.JPG"},
                                        {"ExifIFD:Flash", "32"},
                                        {"ExifIFD:ColorSpace", "65535"}}));
    for (const char* absent :
         {"ExifIFD:FileSource", "ExifIFD:FlashpixVersion", "GPS:GPSVersionID", "IFD1:Compression"}) {
        EXPECT_THAT(tags, Not(Contains(Key(absent))));
    }
}

TEST_F(JpegWithExifTest, TakesFourFormats) {
    // The fourth format is the planar one that SetUp chooses and the other tests use.
    for (const ColorFormat format : {ColorFormat::Rgb565, ColorFormat::Rgb888, ColorFormat::PackedY0UY1V}) {
        UseFormat(format);
        EncodedFile().ExpectQuadrants(kSize);
    }
    UseFormat(ColorFormat::Yuv420SemiPlanar);
    EXPECT_EQ(Encode(), JpegFileResult::BadArguments);
}

TEST_F(JpegWithExifTest, DropsAThumbnailThatNeedsTwoChunks) {
    m_request.withThumbnail = true;
    // A 4:2:0 frame of this size has 16 x 16 x 1.5 = 384 bytes, less than the tables of a JPEG
    // file take. The thumbnail is dropped without failing the picture.
    m_request.thumbnailSize = {16, 16};
    const test::JpegFile file = EncodedFile();
    file.ExpectQuadrants(kSize);
    EXPECT_THAT(file.Thumbnail(), testing::IsEmpty());
}

TEST_F(JpegWithExifTest, WritesNothingBeyondTheCapacity) {
    ASSERT_EQ(Encode(), JpegFileResult::Ok);
    // Later runs must need exactly as many bytes, so nothing in the file may vary in length, the
    // time included.
    const std::size_t needed = m_length;
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{100}, needed - 1, needed}) {
        std::ranges::fill(m_output, 0xAA);
        std::size_t length = capacity;
        const bool fits = capacity == needed;
        // The whole buffer is passed, so the capacity in length is the limit to be kept. Bytes
        // behind it must still be 0xAA, and a failure sets the length to 0.
        EXPECT_EQ(EncodeJpegWithExif(m_request, m_output, length),
                  fits ? JpegFileResult::Ok : JpegFileResult::EncodeFailed);
        EXPECT_EQ(length, fits ? needed : 0);
        EXPECT_EQ(std::ranges::count(std::span(m_output).subspan(capacity), 0xAA),
                  std::ssize(m_output) - static_cast<int>(capacity));
    }
}

TEST_F(JpegWithExifTest, RefusesAnOddHeightAndAMissingScratchBuffer) {
    m_request.size.cy -= 1;
    EXPECT_EQ(Encode(), JpegFileResult::SetupFailed);
    // The height is still odd here, so the buffer is checked before the encoder is set up.
    m_request.scratch = {};
    EXPECT_EQ(Encode(), JpegFileResult::BadArguments);
}

TEST(ExifSettings, CarryTheOwnerCutToTheRecord) {
    // 259 is the longest name that is kept whole. The 320 characters come without a terminator and
    // are cut to 259.
    for (const std::size_t length : {0, 259, 320}) {
        SetOwner(std::u16string(length, u'o'));
        ExifSettingParams record;
        FillExifSettingParams(record, true, false, 1, nullptr);
        EXPECT_EQ(TextIn(record.szOwner), std::u16string(std::min<std::size_t>(length, 259), u'o'));
        EXPECT_EQ(record.cbSize, sizeof record);
    }
}

}  // namespace
