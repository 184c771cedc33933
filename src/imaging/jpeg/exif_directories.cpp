// Which entries each directory of the segment holds, in the ascending order of their tags that TIFF demands.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "imaging/jpeg/exif_writer.h"
#include "imaging/jpeg/jpeg_markers.h"
#include "platform/core/format.h"

namespace {

/// Counts of text entries.
constexpr std::size_t kWholeText = 0;
constexpr std::size_t kRefCount = 2;
constexpr std::size_t kVersionCount = exif::kVersionLength;
constexpr std::size_t kGpsTextCount = 11;
constexpr std::size_t kDateTimeCount = 20;

/// Empty for a date that is absent.
std::u16string DateTimeText(const SYSTEMTIME& time) {
    if (time.wYear == 0 || time.wMonth == 0 || time.wDay == 0) {
        return {};
    }
    return exif::FormatDateTime(time);
}

/// Whole degrees, minutes and seconds, without the sign.
std::array<std::int32_t, 3> SplitAngle(double angle) {
    constexpr double kFullCircle = 360;
    constexpr double kSubdivisions = 60;
    const double degrees = std::fmin(std::fabs(angle), kFullCircle);
    const double minutes = (degrees - std::trunc(degrees)) * kSubdivisions;
    const double seconds = (minutes - std::trunc(minutes)) * kSubdivisions;
    return {static_cast<std::int32_t>(degrees), static_cast<std::int32_t>(minutes), static_cast<std::int32_t>(seconds)};
}

ExifGpsStrings GpsStringsOf(const GPS_POSITION& position) {
    const SYSTEMTIME& time = position.stUTCTime;
    return {.latitudeRef = position.dblLatitude < 0 ? u"S" : u"N",
            .longitudeRef = position.dblLongitude < 0 ? u"W" : u"E",
            .dateStamp = Format(u"%d:%d:%d.", time.wYear, time.wMonth, time.wDay)};
}

/// The JPEG stream without what trails its end marker; empty when the bytes are not one.
std::span<const BYTE> TrimThumbnail(std::span<const BYTE> jpeg) {
    if (jpeg.size() > std::numeric_limits<std::int16_t>::max()) {
        return {};
    }
    const std::size_t markerBytes = kStartOfImage.size() + kEndOfImage.size();
    for (std::size_t cut = 0; cut + markerBytes < jpeg.size(); ++cut, jpeg = jpeg.first(jpeg.size() - 1)) {
        if (std::ranges::equal(jpeg.last<2>(), kEndOfImage)) {
            return std::ranges::equal(jpeg.first<2>(), kStartOfImage) ? jpeg : std::span<const BYTE>();
        }
    }
    return {};
}

}  // namespace

void ExifWriter::WriteNumberIfPresent(ExifTag tag, ExifType type, std::int32_t value) {
    if (value == kExifAbsent) {
        return;
    }
    if (type == ExifType::Rational || type == ExifType::SRational) {
        WriteRationalEntry(tag, type, std::array{value});
    } else {
        WriteNumericEntry(tag, type, value);
    }
}

void ExifWriter::WriteTextIfPresent(ExifTag tag, ExifType type, std::size_t count, std::u16string_view text) {
    if (!text.empty()) {
        WriteAsciiEntry(tag, type, count, text);
    }
}

void ExifWriter::WriteIFD0() {
    m_thumbnailLink = WriteDirectory(std::nullopt, /*padding=*/0, &ExifWriter::WriteMainEntries);
}

void ExifWriter::WriteMainEntries() {
    WriteTextIfPresent(ExifTag::ImageDescription, ExifType::Ascii, kWholeText, m_values.imageDescription);
    WriteTextIfPresent(ExifTag::Make, ExifType::Ascii, kWholeText, m_values.make);
    WriteTextIfPresent(ExifTag::Model, ExifType::Ascii, kWholeText, m_values.model);
    WriteNumberIfPresent(ExifTag::Orientation, ExifType::Short, m_values.orientation);
    WriteNumberIfPresent(ExifTag::XResolution, ExifType::Rational, m_values.xResolution);
    WriteNumberIfPresent(ExifTag::YResolution, ExifType::Rational, m_values.yResolution);
    WriteNumberIfPresent(ExifTag::ResolutionUnit, ExifType::Short, m_values.resolutionUnit);
    WriteTextIfPresent(ExifTag::Software, ExifType::Ascii, kWholeText, m_values.software);
    WriteTextIfPresent(ExifTag::DateTime, ExifType::Ascii, kDateTimeCount, DateTimeText(m_values.dateTime));
    WriteTextIfPresent(ExifTag::Artist, ExifType::Ascii, kWholeText, m_values.artist);
    WriteNumberIfPresent(ExifTag::YCbCrPositioning, ExifType::Short, m_values.yCbCrPositioning);
    WriteTextIfPresent(ExifTag::Copyright, ExifType::Ascii, kWholeText, m_values.copyright);
    m_exifLink = WritePointerEntry(ExifTag::ExifIfdPointer);
    if (m_values.gpsPosition) {
        m_gpsLink = WritePointerEntry(ExifTag::GpsInfoIfdPointer);
    }
}

void ExifWriter::WriteExifIFD() {
    if (m_values.colorSpace != exif::kColorSpaceSrgb && m_values.colorSpace != exif::kColorSpaceUncalibrated) {
        m_values.colorSpace = kExifAbsent;
    }
    WritePointedDirectory(m_exifLink, &ExifWriter::WriteExifEntries);
}

void ExifWriter::WriteExifEntries() {
    const std::u16string taken = DateTimeText(m_values.dateTimeOriginal);
    WriteNumberIfPresent(ExifTag::ExposureTime, ExifType::Rational, m_values.exposureTime);
    WriteNumberIfPresent(ExifTag::FNumber, ExifType::Rational, m_values.fNumber);
    WriteNumberIfPresent(ExifTag::IsoSpeedRatings, ExifType::Short, m_values.isoSpeed);
    WriteTextIfPresent(ExifTag::ExifVersion, ExifType::Undefined, kVersionCount, m_values.exifVersion);
    WriteTextIfPresent(ExifTag::DateTimeOriginal, ExifType::Ascii, kDateTimeCount, taken);
    WriteTextIfPresent(ExifTag::DateTimeDigitized, ExifType::Ascii, kDateTimeCount, taken);
    WriteTextIfPresent(ExifTag::ComponentsConfiguration, ExifType::Undefined, kVersionCount,
                       m_values.componentsConfiguration);
    WriteNumberIfPresent(ExifTag::ShutterSpeedValue, ExifType::SRational, m_values.shutterSpeed);
    WriteNumberIfPresent(ExifTag::Flash, ExifType::Short, m_values.flash);
    WriteTextIfPresent(ExifTag::UserComment, ExifType::Undefined, kWholeText, m_values.userComment);
    WriteTextIfPresent(ExifTag::FlashpixVersion, ExifType::Undefined, kVersionCount, m_values.flashpixVersion);
    WriteNumberIfPresent(ExifTag::ColorSpace, ExifType::Short, m_values.colorSpace);
    WriteNumberIfPresent(ExifTag::PixelXDimension, ExifType::Long, m_values.pixelXDimension);
    WriteNumberIfPresent(ExifTag::PixelYDimension, ExifType::Long, m_values.pixelYDimension);
    if (!m_values.interop.index.empty()) {
        m_interopLink = WritePointerEntry(ExifTag::InteroperabilityIfdPointer);
    }
    WriteNumberIfPresent(ExifTag::FileSource, ExifType::Undefined, m_values.fileSource);
    WriteNumberIfPresent(ExifTag::SceneType, ExifType::Undefined, m_values.sceneType);
}

void ExifWriter::WriteInteropIFD() {
    if (m_values.interop.version.empty()) {
        m_values.interop.version = u"0100";
    }
    WritePointedDirectory(m_interopLink, &ExifWriter::WriteInteropEntries);
}

void ExifWriter::WriteInteropEntries() {
    WriteAsciiEntry(ExifTag::InteroperabilityIndex, ExifType::Ascii, kVersionCount, m_values.interop.index);
    WriteAsciiEntry(ExifTag::InteroperabilityVersion, ExifType::Undefined, kVersionCount, m_values.interop.version);
    WriteNumericEntry(ExifTag::RelatedImageWidth, ExifType::Long, m_values.pixelXDimension);
    WriteNumericEntry(ExifTag::RelatedImageLength, ExifType::Long, m_values.pixelYDimension);
}

void ExifWriter::WriteGpsIFD() {
    WritePointedDirectory(m_gpsLink, &ExifWriter::WriteGpsEntries);
}

void ExifWriter::WriteGpsEntries() {
    const GPS_POSITION& position = *m_values.gpsPosition;
    const ExifGpsStrings texts = GpsStringsOf(position);
    const std::array<std::int32_t, 3> time{position.stUTCTime.wHour, position.stUTCTime.wMinute,
                                           position.stUTCTime.wSecond};
    WriteAsciiEntry(ExifTag::GpsVersionId, ExifType::Byte, kVersionCount, u"2200");
    WriteTextIfPresent(ExifTag::GpsLatitudeRef, ExifType::Ascii, kRefCount, texts.latitudeRef);
    WriteRationalEntry(ExifTag::GpsLatitude, ExifType::Rational, SplitAngle(position.dblLatitude));
    WriteTextIfPresent(ExifTag::GpsLongitudeRef, ExifType::Ascii, kRefCount, texts.longitudeRef);
    WriteRationalEntry(ExifTag::GpsLongitude, ExifType::Rational, SplitAngle(position.dblLongitude));
    WriteRationalEntry(ExifTag::GpsTimeStamp, ExifType::Rational, time);
    WriteTextIfPresent(ExifTag::GpsMapDatum, ExifType::Ascii, kGpsTextCount, texts.mapDatum);
    WriteTextIfPresent(ExifTag::GpsDateStamp, ExifType::Ascii, kGpsTextCount, texts.dateStamp);
}

void ExifWriter::WriteIFD1() {
    m_values.thumbnail.jpeg = TrimThumbnail(m_values.thumbnail.jpeg);
    if (m_thumbnailLink && m_values.hasThumbnail && !m_values.thumbnail.jpeg.empty() &&
        m_values.thumbnailCompression == exif::kCompressionJpeg) {
        WriteDirectory(m_thumbnailLink, kDirectoryPadding, &ExifWriter::WriteThumbnailEntries);
    }
}

void ExifWriter::WriteThumbnailEntries() {
    const auto& [jpeg, size] = m_values.thumbnail;
    if (size.cx != 0) {
        WriteNumericEntry(ExifTag::ImageWidth, ExifType::Short, size.cx);
    }
    if (size.cy != 0) {
        WriteNumericEntry(ExifTag::ImageLength, ExifType::Short, size.cy);
    }
    WriteNumericEntry(ExifTag::Compression, ExifType::Short, exif::kCompressionJpeg);
    WriteUndefinedEntry(ExifTag::JpegInterchangeFormat, jpeg);
    WriteNumericEntry(ExifTag::JpegInterchangeFormatLength, ExifType::Long, static_cast<std::int32_t>(jpeg.size()));
}
