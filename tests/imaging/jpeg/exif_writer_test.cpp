/*
 * Checks the EXIF segment that ExifWriter builds, once byte by byte and otherwise through a small
 * reader. Written runs the writer on a buffer of a given capacity and cuts the result to the
 * reported size. ExifReader then walks the directories from the main one, gathering tags, value
 * bytes and offsets, and throws when an offset leads outside the segment. This lets the same
 * checks run on a full segment and on ones that had to leave values out for lack of room.
 */
#include "imaging/jpeg/exif_writer.h"

#include <gmock/gmock.h>

#include <map>

#include "imaging/test_frames.h"

namespace {

using test::Bytes;
using testing::Each;
using testing::ElementsAre;
using testing::ResultOf;

// The marker, the length and "Exif" with its two zeros take 2 + 2 + 6 bytes. Offsets inside the
// segment count from here, not from its first byte.
constexpr std::size_t kTiffStart = 10;
constexpr GPS_POSITION kPosition{.stUTCTime = {.wYear = 2009, .wMonth = 3, .wDay = 7}, .dblLatitude = -33.8688};
// Eight bytes from the start marker to the end marker, then two of padding. The length expected in
// tag 514 is 8, so the padding must be cut off.
const Bytes kThumbnail{0xFF, 0xD8, 1, 2, 3, 4, 0xFF, 0xD9, 0, 0};

bool IsEven(DWORD offset) {
    return offset % 2 == 0;
}

Bytes Written(const ExifTagValues& values, std::size_t capacity = 0x10000) {
    Bytes segment(capacity, 0xAA);
    ExifWriter writer;
    writer.WriteExifApp1(values, segment);
    EXPECT_LE(writer.SegmentSize(), capacity);
    segment.resize(writer.SegmentSize());
    return segment;
}

/// Follows every offset in a segment; one that leads outside it throws.
class ExifReader {
public:
    explicit ExifReader(Bytes segment) : m_segment(std::move(segment)) { ReadDirectory("main", 8); }

    std::map<std::string, std::vector<int>> tags;
    std::map<std::pair<std::string, int>, Bytes> values;
    /// Of every directory and every value that stands apart from its entry.
    std::vector<DWORD> offsets;

private:
    DWORD Number(std::size_t offset, int bytes) const {
        // Reads the lowest byte first: 0x0F followed by 1 gives 0x0F | 1 << 8 = 271. The use of
        // at() is what turns a bad offset into an exception.
        return bytes == 0 ? 0 : m_segment.at(kTiffStart + offset) | Number(offset + 1, bytes - 1) << 8;
    }

    void ReadDirectory(const std::string& name, std::size_t offset) {
        const std::map<int, std::string> pointers{{34665, "exif"}, {34853, "gps"}, {40965, "interop"}};
        // The header fills the first 8 bytes, so a smaller offset, such as a pointer left at zero,
        // cannot be a directory.
        ASSERT_GE(offset, 8u);
        offsets.push_back(offset);
        std::size_t entry = offset + 2;
        for (DWORD i = 0; i < Number(offset, 2); ++i, entry += 12) {
            const int tag = Number(entry, 2);
            // An entry has 12 bytes: tag (2), type (2), count (4) and a last field (4). That field
            // holds the value itself if it fits into 4 bytes, and otherwise the offset of the
            // value.
            const std::size_t size = Number(entry + 4, 4) * ExifWriter::GetTypeSize(ExifType(Number(entry + 2, 2)));
            tags[name].push_back(tag);
            if (size > 4) {
                offsets.push_back(Number(entry + 8, 4));
            }
            for (std::size_t byte = 0; byte < size; ++byte) {
                values[{name, tag}].push_back(Number((size > 4 ? Number(entry + 8, 4) : entry + 8) + byte, 1));
            }
            if (pointers.contains(tag)) {
                ReadDirectory(pointers.at(tag), Number(entry + 8, 4));
            }
        }
        // After the loop, entry stands just behind the last entry, on the link to the next
        // directory. Zero ends the chain.
        if (const DWORD next = Number(entry, 4)) {
            ReadDirectory("thumbnail", next);
        }
    }

    Bytes m_segment;
};

ExifTagValues AllValues() {
    constexpr SYSTEMTIME kTime{.wYear = 2009, .wMonth = 3, .wDay = 7};
    return {.hasThumbnail = true,
            .imageDescription = u"IMAG0001.JPG",
            .make = u"Ombrix",
            .model = u"Caf\u00E9",
            .orientation = 6,
            .xResolution = 72,
            .yResolution = 72,
            .resolutionUnit = 2,
            .software = u"1.0",
            .dateTime = kTime,
            .artist = std::u16string(700, u'a'),
            .yCbCrPositioning = 1,
            .copyright = u"Nobody",
            .thumbnail = {kThumbnail, {32, 24}},
            .thumbnailCompression = 6,
            .componentsConfiguration = u"\1\2\3",
            .shutterSpeed = -2,
            .dateTimeOriginal = kTime,
            .exifVersion = u"0220",
            .flash = 32,
            .userComment = u"00000000IMAG0001",
            .pixelXDimension = 640,
            .pixelYDimension = 480,
            .exposureTime = 1,
            .fNumber = 3,
            .flashpixVersion = u"0100",
            .colorSpace = 1,
            .fileSource = 3,
            .sceneType = 1,
            .isoSpeed = 100,
            .gpsPosition = &kPosition,
            .interop = {u"R98", u""}};
}

TEST(ExifWriter, LaysOutTheSegmentToTheByte) {
    // The length 104 counts itself but not the marker, so the whole is 106 bytes. The main
    // directory at 8 takes 2 + 2 x 12 + 4 bytes, which puts "Ombrix" at 38; its 7 bytes are padded
    // to 8, so the Exif directory follows at 46.
    const Bytes expected{
        0xFF, 0xE1, 0, 104, 'E', 'x', 'i', 'f', 0,    0,    'I',  'I',  42, 0, 8, 0, 0, 0,  // The header.
        2,    0,                                                                            // The main directory.
        0x0F, 1,    2, 0,   7,   0,   0,   0,   38,   0,    0,    0,                        //
        0x69, 0x87, 4, 0,   1,   0,   0,   0,   46,   0,    0,    0,                        //
        0,    0,    0, 0,   'O', 'm', 'b', 'r', 'i',  'x',  0,    0,     // The value padded to a word.
        3,    0,                                                         // Exif, with its tags ascending.
        0,    0x90, 7, 0,   4,   0,   0,   0,   '0',  '2',  '2',  '0',   //
        0x86, 0x92, 7, 0,   6,   0,   0,   0,   90,   0,    0,    0,     //
        0,    0xA3, 7, 0,   1,   0,   0,   0,   0x83, 0xFF, 0xFF, 0xFF,  //
        0,    0,    0, 0,   0,   0,   'h', 'e', 'l',  'l',  'o',  0,     // Padding before the data.
    };
    EXPECT_EQ(
        Written(
            {.make = u"Ombrix", .exifVersion = u"0220", .userComment = u"hello", .colorSpace = 2, .fileSource = 0x83}),
        expected);
}

TEST(ExifWriter, WritesFiveDirectoriesWithTheirTagsAscendingAndEveryValueOnAWord) {
    ExifReader exif(Written(AllValues()));
    EXPECT_THAT(exif.tags["main"],
                ElementsAre(270, 271, 272, 274, 282, 283, 296, 305, 306, 315, 531, 33432, 34665, 34853));
    EXPECT_THAT(exif.tags["exif"], ElementsAre(33434, 33437, 34855, 36864, 36867, 36868, 37121, 37377, 37385, 37510,
                                               40960, 40961, 40962, 40963, 40965, 41728, 41729));
    EXPECT_THAT(exif.tags["interop"], ElementsAre(1, 2, 4097, 4098));
    EXPECT_THAT(exif.tags["gps"], ElementsAre(0, 1, 2, 3, 4, 7, 29));
    EXPECT_THAT(exif.tags["thumbnail"], ElementsAre(256, 257, 259, 513, 514));
    EXPECT_THAT(exif.offsets, Each(ResultOf(IsEven, true)));

    const decltype(exif.values) expected{
        {{"main", 272}, {'C', 'a', 'f', '?', 0}},
        {{"exif", 37121}, {1, 2, 3, 0}},
        {{"interop", 2}, {'0', '1', '0', '0'}},
        {{"gps", 0}, {2, 2, 0, 0}},
        {{"gps", 1}, {'S', 0}},
        {{"gps", 2}, {33, 0, 0, 0, 1, 0, 0, 0, 52, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0}},
        {{"gps", 3}, {'E', 0}},
        {{"gps", 29}, {'2', '0', '0', '9', ':', '3', ':', '7', '.', 0, 0}},
        {{"thumbnail", 514}, {8, 0, 0, 0}},
    };
    EXPECT_THAT(exif.values, testing::IsSupersetOf(expected));
    // The 700 characters of the artist are cut to 640 bytes.
    EXPECT_EQ((exif.values[{"main", 315}].size()), 640u);
}

TEST(ExifWriter, LeavesOutAThumbnailThatIsNoneOrTooLarge) {
    Bytes large(32768);
    std::copy_n(kThumbnail.begin(), 2, large.begin());
    std::copy_n(kThumbnail.begin() + 6, 2, large.end() - 2);
    // The large one has both markers, so its size alone rules it out. The others have nothing
    // between the markers, no start marker, or just 6 bytes up to the end marker, where the 8 of
    // kThumbnail are enough.
    for (const Bytes& thumbnail : {large, Bytes{0xFF, 0xD8, 0xFF, 0xD9}, Bytes{1, 2, 3, 4, 0xFF, 0xD9},
                                   Bytes{0xFF, 0xD8, 1, 2, 0xFF, 0xD9, 0, 0}}) {
        ExifTagValues values = AllValues();
        values.thumbnail.jpeg = thumbnail;
        EXPECT_FALSE(ExifReader(Written(values)).tags.contains("thumbnail"));
    }
}

TEST(ExifWriter, StaysWellFormedAtEveryCapacity) {
    const Bytes whole = Written(AllValues());
    EXPECT_EQ(Written(AllValues(), whole.size()), whole);
    // The header needs 10 + 8 = 18 bytes, so with 17 nothing is written at all.
    EXPECT_THAT(Written(AllValues(), 17), testing::IsEmpty());
    // 24 bytes hold the header and an empty directory, which is a count of 2 bytes and a link of
    // 4.
    for (std::size_t capacity = 24; capacity < whole.size(); ++capacity) {
        const Bytes segment = Written(AllValues(), capacity);
        ASSERT_EQ(segment.at(2) * 256u + segment.at(3), segment.size() - 2);
        std::vector<DWORD> offsets;
        ASSERT_NO_THROW(offsets = ExifReader{segment}.offsets) << capacity;
        ASSERT_THAT(offsets, Each(ResultOf(IsEven, true))) << capacity;
    }
}

}  // namespace
