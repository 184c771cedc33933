#include "imaging/jpeg/exif_builder.h"

#include <array>

#include "foundation/registry_helpers.h"
#include "imaging/jpeg/exif_writer.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/window/system_info.h"

namespace {

constexpr std::u16string_view kOwnerPath = u"ControlPanel\\Owner\\Owner";

constexpr std::size_t kMaxOemInfoLength = 256;
constexpr std::size_t kComponentCount = 4;
/// A user comment begins with the code of its character set, which for an undefined one is all zero.
constexpr std::size_t kCharacterCodeLength = 8;

/// The values with which the phone's maker describes its pictures.
class ExifInfoSettings {
public:
    std::int32_t Number(std::u16string_view name, std::int32_t missing = kExifAbsent) const {
        DWORD value = missing;
        QueryRegDword(m_key, name, value);
        return static_cast<std::int32_t>(value);
    }

    std::u16string Text(std::u16string_view name, std::u16string_view missing = {}) const {
        std::u16string text;
        QueryRegString(m_key, name, text, MAX_PATH, missing);
        return text;
    }

private:
    RegKey m_key = OpenRegKey(exif::kSettingsKey);
};

std::u16string ReadOwnerName() {
    constexpr std::size_t kOwnerValueBytes = 640;
    std::array<WCHAR, kOwnerValueBytes / sizeof(WCHAR)> value{};
    return ReadRegBinary(kOwnerPath, WritableBytesOf(value), HKEY_CURRENT_USER) ? std::u16string(TextIn(value)) : u"";
}

/// The digits' values, up to the first "0".
std::u16string ComponentsOf(std::u16string_view digits) {
    std::u16string components(digits.substr(0, std::min(digits.find(u'0'), kComponentCount)));
    for (char16_t& component : components) {
        component -= u'0';
    }
    return components;
}

void ReadSettings(ExifTagValues& values) {
    const ExifInfoSettings settings;
    const std::u16string fileName = settings.Text(u"NEXTFILENAME", exif::kDefaultFileName);
    values.imageDescription = fileName + u".JPG";
    values.userComment = std::u16string(kCharacterCodeLength, u'\0') + fileName;
    values.shutterSpeed = settings.Number(u"ShutterSpeedValue");
    QueryRegString(OpenRegKey(exif::kSoftwareKey), exif::kSoftwareValue, values.software, MAX_PATH);
    values.yCbCrPositioning = static_cast<std::int16_t>(settings.Number(u"YCbCrPositioning"));
    values.componentsConfiguration = ComponentsOf(settings.Text(u"ComponentsConfiguration"));
    values.flashpixVersion = settings.Text(u"FlashpixVersion");
    values.fileSource = settings.Number(u"FileSource");
    values.sceneType = settings.Number(u"SceneType");
    values.make = settings.Text(u"Make", exif::kDefaultMake);
    values.model = settings.Text(u"Model");
    if (values.model.empty()) {
        values.model = SystemParametersInfo(SPI_GETOEMINFO).substr(0, kMaxOemInfoLength);
    }
    values.artist = ReadOwnerName();
    values.colorSpace = settings.Number(u"ColorSpace", exif::kColorSpaceUncalibrated);
    values.isoSpeed = static_cast<std::int16_t>(settings.Number(u"ISOSPEEDRATIO"));
}

}  // namespace

std::size_t BuildExifApp1(std::span<BYTE> destination, SIZE pictureSize, const ExifShotInfo& shot,
                          const ExifThumbnail& thumbnail) {
    const SYSTEMTIME now = GetLocalTime();
    ExifTagValues values{
        .hasThumbnail = !thumbnail.jpeg.empty(),
        .orientation = static_cast<std::int16_t>(shot.orientation),
        .xResolution = exif::kDotsPerInch,
        .yResolution = exif::kDotsPerInch,
        .resolutionUnit = exif::kUnitInch,
        .dateTime = now,
        .thumbnail = thumbnail,
        .thumbnailCompression = exif::kCompressionJpeg,
        .dateTimeOriginal = now,
        .exifVersion = u"0220",
        .flash = shot.flash ? exif::kFlashFired : exif::kNoFlashFunction,
        .pixelXDimension = pictureSize.cx,
        .pixelYDimension = pictureSize.cy,
        .gpsPosition = shot.gpsPosition,
        .interop = shot.interop,
    };
    ReadSettings(values);

    ExifWriter writer;
    writer.WriteExifApp1(std::move(values), destination);
    return writer.SegmentSize();
}

void FillExifSettingParams(ExifSettingParams& record, bool flash, bool largePicture, DWORD constant,
                           const GPS_POSITION* gpsPosition) {
    record = {.cbSize = sizeof record,
              .bFlash = flash,
              .pGpsPosition = gpsPosition,
              .bLargePicture = largePicture,
              .dwConstant = constant};
    CopyText(record.szOwner, ReadOwnerName());
}
