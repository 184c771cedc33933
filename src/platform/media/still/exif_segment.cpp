/*
 * Gathers EXIF tags from the caller's notes, the registry and the clock, and packs them into a
 * JPEG APP1 segment. BuildExifSegment fills one ExifTags object through the Add functions, each
 * responsible for a group of tags, and then asks it for the finished bytes. libexif owns the
 * entries and their data, so whatever is handed to it is first copied into malloc memory. Optional
 * values that are absent simply leave their tag out. If the result is too long, the work is
 * repeated without the thumbnail.
 */
#include "platform/media/still/exif_segment.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/media/exif_values.h"
#include "platform/window/system_info.h"

namespace platform {
namespace {

// Numbers are encoded with this order before libexif sees them, so it must match the order set on
// the data in the constructor.
constexpr ExifByteOrder kByteOrder = EXIF_BYTE_ORDER_INTEL;
constexpr DWORD kChromaCentred = 1;

/// The tags of a segment, in libexif's memory, which is the C library's.
class ExifTags {
public:
    ExifTags() {
        // With this option off, libexif is not asked to rework the tags to suit the specification.
        exif_data_unset_option(m_data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
        // Set while there are no entries yet, so there is nothing to convert.
        exif_data_set_byte_order(m_data.get(), kByteOrder);
    }

    void AddBytes(ExifIfd ifd, int tag, std::span<const BYTE> bytes, ExifFormat format = EXIF_FORMAT_UNDEFINED) {
        // The content takes a reference of its own below, so releasing this one leaves the entry
        // alive for as long as m_data.
        const std::unique_ptr<ExifEntry, decltype(&exif_entry_unref)> entry(exif_entry_new(), exif_entry_unref);
        entry->tag = static_cast<ExifTag>(tag);
        entry->format = format;
        // Counts values, not bytes: three rationals are 24 bytes of 8 each, which gives 3.
        entry->components = bytes.size() / exif_format_get_size(format);
        entry->size = static_cast<unsigned>(bytes.size());
        entry->data = CopyForLibrary(bytes);
        exif_content_add_entry(m_data->ifd[ifd], entry.get());
    }

    /// An empty text is left out.
    void AddText(ExifIfd ifd, int tag, std::u16string_view text) {
        if (!text.empty()) {
            // The closing zero is part of an ASCII value, so "N" is stored as two bytes. The text
            // is cut before the conversion, so the limit counts UTF-16 units and the UTF-8 form
            // may be longer.
            AddBytes(ifd, tag, BytesOfText(ToUtf8(text.substr(0, exif::kLongestText)) + '\0'), EXIF_FORMAT_ASCII);
        }
    }

    /// As a byte, a short or a long.
    void AddNumber(ExifIfd ifd, int tag, std::optional<DWORD> number, ExifFormat format = EXIF_FORMAT_SHORT) {
        if (number) {
            // With the low byte first, the leading bytes hold the value at any width: 1 becomes 1,
            // 0, 0, 0, of which a short takes 1, 0. Higher bytes that do not fit the format are
            // dropped.
            std::array<BYTE, sizeof(ExifLong)> lowByteFirst{};
            exif_set_long(lowByteFirst.data(), kByteOrder, *number);
            AddBytes(ifd, tag, std::span(lowByteFirst).first(exif_format_get_size(format)), format);
        }
    }

    void AddRationals(ExifIfd ifd, int tag, std::initializer_list<ExifRational> values,
                      ExifFormat format = EXIF_FORMAT_RATIONAL) {
        std::vector<BYTE> bytes;
        for (const ExifRational value : values) {
            // The slot's address is taken after the resize, which may move the buffer. A value
            // fills 8 bytes, numerator first.
            bytes.resize(bytes.size() + sizeof(value));
            exif_set_rational(&bytes[bytes.size() - sizeof(value)], kByteOrder, value);
        }
        AddBytes(ifd, tag, bytes, format);
    }

    // Call at most once per object, since an earlier thumbnail would not be freed. m_data frees
    // the copy.
    void SetThumbnail(std::span<const BYTE> jpeg) {
        m_data->data = CopyForLibrary(jpeg);
        m_data->size = static_cast<unsigned>(jpeg.size());
    }

    /// Empty when the tags do not fit into a segment.
    std::vector<BYTE> Segment() const {
        constexpr std::size_t kLongestSegment = 0xFFFF;
        constexpr BYTE kMarker = 0xFF;
        constexpr BYTE kApp1 = 0xE1;
        BYTE* saved = nullptr;
        unsigned size = 0;
        exif_data_save_data(m_data.get(), &saved, &size);
        // Frees libexif's buffer on every way out; freeing null does nothing.
        const std::unique_ptr<BYTE, decltype(&std::free)> owner(saved, std::free);
        // The length field counts itself but not the marker. For 1000 bytes of data it is 1002,
        // and the whole segment takes 1004.
        const std::size_t length = sizeof(WORD) + size;
        if (size == 0 || length > kLongestSegment) {
            return {};
        }
        std::vector<BYTE> segment(sizeof(WORD) + length);
        segment[0] = kMarker;
        segment[1] = kApp1;
        // JPEG wants its lengths high byte first, whatever order the EXIF data inside uses.
        exif_set_short(&segment[sizeof(WORD)], EXIF_BYTE_ORDER_MOTOROLA, static_cast<ExifShort>(length));
        std::copy_n(saved, size, segment.end() - size);
        return segment;
    }

private:
    // libexif releases this memory with free, so it must come from malloc and not from new.
    static BYTE* CopyForLibrary(std::span<const BYTE> bytes) {
        auto* const copy = static_cast<BYTE*>(std::malloc(bytes.size()));
        if (copy == nullptr) {
            throw std::bad_alloc();
        }
        std::ranges::copy(bytes, copy);
        return copy;
    }

    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> m_data{exif_data_new(), exif_data_unref};
};

std::optional<DWORD> NumberSetting(std::u16string_view name) {
    return RegistryGetDWORD(HKEY_LOCAL_MACHINE, exif::kSettingsKey, name);
}

// An empty setting counts as a missing one.
std::u16string TextSetting(std::u16string_view name, std::u16string_view fallback = {}) {
    const auto text = RegistryGetString(HKEY_LOCAL_MACHINE, exif::kSettingsKey, name);
    return text && !text->empty() ? *text : std::u16string(fallback);
}

/// A setting of exactly four characters.
std::string VersionSetting(std::u16string_view name, std::u16string_view fallback) {
    std::string version = ToUtf8(TextSetting(name, fallback));
    // Pads with zeros or cuts, so a setting of "22" becomes "2200". The tags built from this have
    // a fixed length and no closing zero.
    version.resize(exif::kVersionLength, '0');
    return version;
}

// Used for the picture's directory and again for the thumbnail's.
void AddResolution(ExifTags& tags, ExifIfd ifd) {
    tags.AddRationals(ifd, EXIF_TAG_X_RESOLUTION, {{exif::kDotsPerInch, 1}});
    tags.AddRationals(ifd, EXIF_TAG_Y_RESOLUTION, {{exif::kDotsPerInch, 1}});
    tags.AddNumber(ifd, EXIF_TAG_RESOLUTION_UNIT, exif::kUnitInch);
}

void AddOrigin(ExifTags& tags, const ExifNotes& notes) {
    const std::u16string fileName = TextSetting(u"NEXTFILENAME", exif::kDefaultFileName);
    tags.AddText(EXIF_IFD_0, EXIF_TAG_IMAGE_DESCRIPTION, fileName + u".JPG");
    using namespace std::string_literals;
    // The comment starts with an eight-byte character code, "ASCII" and three zeros. The s suffix
    // keeps those zeros, where a plain literal would end at the first.
    tags.AddBytes(EXIF_IFD_EXIF, EXIF_TAG_USER_COMMENT, BytesOfText("ASCII\0\0\0"s + ToUtf8(fileName)));
    tags.AddText(EXIF_IFD_0, EXIF_TAG_MAKE, TextSetting(u"Make", exif::kDefaultMake));
    tags.AddText(EXIF_IFD_0, EXIF_TAG_MODEL, TextSetting(u"Model", SystemParametersInfo(SPI_GETOEMINFO)));
    tags.AddText(EXIF_IFD_0, EXIF_TAG_SOFTWARE,
                 RegistryGetString(HKEY_LOCAL_MACHINE, exif::kSoftwareKey, exif::kSoftwareValue).value_or(u""));
    tags.AddText(EXIF_IFD_0, EXIF_TAG_ARTIST, notes.owner);

    // The clock is read once so that the three time tags agree.
    const std::u16string time = exif::FormatDateTime(GetLocalTime());
    tags.AddText(EXIF_IFD_0, EXIF_TAG_DATE_TIME, time);
    tags.AddText(EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, time);
    tags.AddText(EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_DIGITIZED, time);
}

/// The standard demands all of these, so each has a default.
void AddLayout(ExifTags& tags, SIZE size) {
    AddResolution(tags, EXIF_IFD_0);
    // EncodePhoto has already turned the pixels, so this holds for any rotation setting.
    tags.AddNumber(EXIF_IFD_0, EXIF_TAG_ORIENTATION, exif::kUpright);
    tags.AddNumber(EXIF_IFD_0, EXIF_TAG_YCBCR_POSITIONING, NumberSetting(u"YCbCrPositioning").value_or(kChromaCentred));
    tags.AddBytes(EXIF_IFD_EXIF, EXIF_TAG_EXIF_VERSION, BytesOfText("0220"));
    tags.AddBytes(EXIF_IFD_EXIF, EXIF_TAG_FLASH_PIX_VERSION, BytesOfText(VersionSetting(u"FlashpixVersion", u"0100")));
    std::string components = VersionSetting(u"ComponentsConfiguration", u"1230");
    // The tag holds small numbers, not digits: "1230" becomes the bytes 1, 2, 3, 0, meaning Y, Cb,
    // Cr and none.
    std::ranges::for_each(components, [](char& digit) { digit -= '0'; });
    tags.AddBytes(EXIF_IFD_EXIF, EXIF_TAG_COMPONENTS_CONFIGURATION, BytesOfText(components));
    // A missing setting does not equal sRGB, so it gives uncalibrated, as does any other value.
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_COLOR_SPACE,
                   NumberSetting(u"ColorSpace") == DWORD{exif::kColorSpaceSrgb} ? exif::kColorSpaceSrgb
                                                                                : exif::kColorSpaceUncalibrated);
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, size.cx, EXIF_FORMAT_LONG);
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, size.cy, EXIF_FORMAT_LONG);
}

void AddConditions(ExifTags& tags, const ExifNotes& notes) {
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_FLASH, notes.flash ? exif::kFlashFired : exif::kNoFlashFunction);
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_ISO_SPEED_RATINGS, NumberSetting(u"ISOSPEEDRATIO"));
    // The undefined format is one byte wide, so AddNumber stores only the low byte of this setting
    // and the next.
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_FILE_SOURCE, NumberSetting(u"FileSource"), EXIF_FORMAT_UNDEFINED);
    tags.AddNumber(EXIF_IFD_EXIF, EXIF_TAG_SCENE_TYPE, NumberSetting(u"SceneType"), EXIF_FORMAT_UNDEFINED);
    if (const auto speed = NumberSetting(u"ShutterSpeedValue")) {
        tags.AddRationals(EXIF_IFD_EXIF, EXIF_TAG_SHUTTER_SPEED_VALUE, {{*speed, 1}}, EXIF_FORMAT_SRATIONAL);
    }
}

void AddAngle(ExifTags& tags, int tag, double degrees) {
    constexpr ExifLong kSixty = 60;
    constexpr ExifLong kSecond = 1000;
    constexpr ExifLong kMinute = kSixty * kSecond;
    constexpr ExifLong kDegree = kSixty * kMinute;
    // Rounded once, to thousandths of a second of arc, before it is split, so the seconds can
    // never come out as 60. 52.5125 degrees become 189045000, which splits into 52, 30 and
    // 45000/1000. Even 180 degrees, 648000000, fit 32 bits. The sign is lost here and is told by
    // the reference tag.
    const auto angle = static_cast<ExifLong>(std::llround(std::abs(degrees) * kDegree));
    tags.AddRationals(EXIF_IFD_GPS, tag,
                      {{angle / kDegree, 1}, {angle % kDegree / kMinute, 1}, {angle % kMinute, kSecond}});
}

/// A record without a fix would put the picture at 0, 0.
void AddPosition(ExifTags& tags, const GPS_POSITION& position) {
    constexpr DWORD kFix = GPS_VALID_LATITUDE | GPS_VALID_LONGITUDE;
    constexpr BYTE kGpsVersion[] = {2, 2, 0, 0};
    // Both coordinates must be valid; one alone writes no GPS tags at all.
    if ((position.dwValidFields & kFix) != kFix) {
        return;
    }
    tags.AddBytes(EXIF_IFD_GPS, EXIF_TAG_GPS_VERSION_ID, kGpsVersion, EXIF_FORMAT_BYTE);
    tags.AddText(EXIF_IFD_GPS, EXIF_TAG_GPS_LATITUDE_REF, position.dblLatitude < 0 ? u"S" : u"N");
    AddAngle(tags, EXIF_TAG_GPS_LATITUDE, position.dblLatitude);
    tags.AddText(EXIF_IFD_GPS, EXIF_TAG_GPS_LONGITUDE_REF, position.dblLongitude < 0 ? u"W" : u"E");
    AddAngle(tags, EXIF_TAG_GPS_LONGITUDE, position.dblLongitude);
    // The time is optional. It is in UTC, unlike the local time that AddOrigin writes.
    if ((position.dwValidFields & GPS_VALID_UTC_TIME) != 0) {
        const SYSTEMTIME& utc = position.stUTCTime;
        tags.AddRationals(EXIF_IFD_GPS, EXIF_TAG_GPS_TIME_STAMP, {{utc.wHour, 1}, {utc.wMinute, 1}, {utc.wSecond, 1}});
        tags.AddText(EXIF_IFD_GPS, EXIF_TAG_GPS_DATE_STAMP, Format(u"%04d:%02d:%02d", utc.wYear, utc.wMonth, utc.wDay));
    }
}

}  // namespace

std::optional<ExifNotes> ExifNotes::From(const ExifSettingParams& params) {
    // The size is checked before other fields are read, because a record of another size may be
    // laid out differently.
    if (params.cbSize != sizeof(params)) {
        return std::nullopt;
    }
    // Owner and position are copied, so the caller's record need not outlive the call.
    return ExifNotes{
        .flash = params.bFlash != FALSE,
        .largePicture = params.bLargePicture != FALSE,
        .owner = std::u16string(TextIn(params.szOwner)),
        .position = params.pGpsPosition != nullptr ? std::optional(*params.pGpsPosition) : std::nullopt,
    };
}

std::vector<BYTE> BuildExifSegment(const ExifNotes& notes, SIZE pictureSize, std::span<const BYTE> thumbnail) {
    ExifTags tags;
    AddOrigin(tags, notes);
    AddLayout(tags, pictureSize);
    AddConditions(tags, notes);
    if (notes.position) {
        AddPosition(tags, *notes.position);
    }
    if (thumbnail.empty()) {
        return tags.Segment();
    }
    // The second directory describes the thumbnail and not the picture.
    AddResolution(tags, EXIF_IFD_1);
    tags.AddNumber(EXIF_IFD_1, EXIF_TAG_COMPRESSION, exif::kCompressionJpeg);
    tags.SetThumbnail(thumbnail);
    auto segment = tags.Segment();
    // The retry passes no thumbnail and so returns above, which ends the recursion after one step.
    return segment.empty() ? BuildExifSegment(notes, pictureSize, {}) : segment;
}

}  // namespace platform
