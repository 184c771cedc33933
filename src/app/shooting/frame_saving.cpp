// The pictures that the program encodes and writes itself, one at a time.

#include "app/camera_app.h"
#include "foundation/disk_file.h"
#include "imaging/jpeg/jpeg_decoder.h"
#include "platform/window/input.h"

namespace {

enum ReencodeResult : int { REENCODE_OK = 0, REENCODE_NO_MEMORY = 8, REENCODE_FAILED = 12 };

// Throws when the file cannot be opened; ReencodeJpegFile calls it inside CatchError for that
// reason.
std::vector<BYTE> ReadWholeFile(std::u16string_view path) {
    CDiskFile file;
    if (CError error; !file.Open(path, CDiskFile::kRead | CDiskFile::kOthersMayRead, &error)) {
        ThrowError(error);
    }
    std::vector<BYTE> bytes(file.GetLength());
    // Cut to the bytes actually read, so a short read leaves no tail of zeros.
    bytes.resize(file.Read(bytes));
    return bytes;
}

}  // namespace

// An empty function means that no stamp is wanted, so callers test the result before calling it.
Stamper CVqCameraApp::CurrentStamper() {
    if (!WantsDateStamp() || !CurrentProfile().Has(PROPERTY_DATE_STAMP)) {
        return {};
    }
    const DateStampShot settings{.mainWindow = m_hWnd,
                                 .sizeCode = CurrentSizeCode(),
                                 .cornerSetting = static_cast<StampCorner>(m_Maker.StampLocation),
                                 .pictureRotation = PictureRotation(),
                                 .pictureSize = {}};
    // The settings are copied now, so a later change of size or rotation does not alter a stamp
    // already under way. Only the picture's size and format are filled in at the call. The
    // function keeps `this` and must not outlive the application object.
    return [this, settings](std::span<BYTE> scratch, SIZE pictureSize, ColorFormat format) {
        DateStampShot shot = settings;
        shot.pictureSize = pictureSize;
        shot.format = format;
        m_DateStamp.ApplyDateStamp(
            scratch, shot, [this](const DateStampRecord& record) { SetCameraProperty(CAMERA_DATE_STAMP, &record); });
    };
}

void CVqCameraApp::ApplyDateStamp(std::span<BYTE> scratch, SIZE pictureSize, ColorFormat format) {
    if (const Stamper stamp = CurrentStamper()) {
        stamp(scratch, pictureSize, format);
    }
}

bool CVqCameraApp::IsPictureUpsideDown() const {
    // With the maker's setting on, every rotation other than Clockwise90 counts as upside down;
    // with it off, none does.
    return m_Maker.ChangeOsdOrientation && m_Orientation.OsdComponentRotation != Rotation::Clockwise90;
}

EncodeSettings CVqCameraApp::CurrentEncodeSettings() {
    const ProfileType type = CurrentType();
    // A contact quality of 0 means that none was chosen, and the general quality letter applies.
    const bool contactQuality = type == ProfileType::Contact && m_Preferences.nContactsQuality != 0;
    EncodeSettings settings{
        .qualityLetter = contactQuality ? m_Preferences.nContactsQuality : m_Preferences.chJpegQuality,
        .encodePortrait = m_Maker.EnableEncodePortrait && type != ProfileType::Contact,
        .flash = CurrentProfile().Has(PROPERTY_FLASH) && m_nStillFlash != 0,
        .scalesThumbnail = CurrentSizeCode() >= SIZE_1280x960,
        .thumbnail = m_pReviewFrameBuf};
    // Assigned rather than initialised in place, where clang's analyser loses track of who owns the function.
    settings.stamp = CurrentStamper();
    if (type == ProfileType::Panorama) {
        // Its shots stay as the sensor saw them, so that they can be joined later.
        settings.exifOrientation = m_GSensor.GetExifOrientation(m_CaptureOrientation.sensor);
    } else {
        // Here the turn is handed over as a rotation of the picture, while a panorama gets only an
        // orientation value. A type sets one or the other, not both.
        settings.upsideDown = IsPictureUpsideDown();
        settings.rotation = PictureRotation();
    }
    if (type == ProfileType::GpsPhoto) {
        settings.position = m_CameraGPS.CopyPosition();
    }
    return settings;
}

// Returns 0 on success, else the error's identifier; exceptions from the steps inside do not get
// out. Encoding comes before naming, so a picture that fails to encode asks for no file name. The
// last capture changes only after the file is written, and a failure keeps the earlier one.
UINT CVqCameraApp::SaveSnapImage(const CaptureFrameInfo& shot, const EncodeSettings& settings,
                                 bool mayUseRequestedName) {
    AppLog(u"  +SaveSnapImage()");
    const auto error = CatchError([&] {
        SaveNextExifFileName();
        const std::span<const BYTE> jpeg = EncodeImage(shot, settings);
        const std::u16string path = NameNextFile(FORMAT_JPEG, mayUseRequestedName);
        WriteJpegFile(path, jpeg);
        m_strLastCapture = path;
    });
    return error ? error->GetErrorId() : 0;
}

// Reads `path` and saves the result through SaveSnapImage, under the name that it picks. The two
// vectors own the pixels that the later spans borrow, so they must live to the end of the method.
int CVqCameraApp::ReencodeJpegFile(std::u16string_view path, SIZE newSize) {
    const WaitCursor waiting;
    FinishSeriesSaving();
    std::vector<BYTE> picture;
    std::vector<BYTE> work;
    std::optional<DecodedJpeg> decoded;
    const auto error = CatchError([&] {
        decoded = DecodeJpegResizing(ReadWholeFile(path), picture);
        work.resize(picture.size());
    });
    // Only a lack of memory has a result of its own. Other errors in decoding leave `decoded`
    // empty and end in the next test.
    if (error && error->GetErrorId() == IDS_ERR_OUT_OF_MEMORY) {
        return REENCODE_NO_MEMORY;
    }
    if (!decoded || decoded->format != ColorFormat::Yuv420Planar) {
        return REENCODE_FAILED;
    }
    // Returns at once unless the camera stitches a panorama itself, so other pictures cost no
    // scaling here.
    ShowGoodAction({picture, decoded->size, decoded->format});

    // The file has been turned and stamped already.
    const EncodeSettings current = CurrentEncodeSettings();
    const EncodeSettings settings{
        .qualityLetter = current.qualityLetter,
        .exifOrientation = ProgramWritesFiles() ? current.exifOrientation : kExifOrientationUpright,
        .flash = current.flash,
        .position = current.position,
        .thumbnail = current.thumbnail};
    // The work buffer was sized like the decoded picture, which is the source size given here.
    const CaptureFrameInfo shot{picture, work, decoded->size, SizeOfCopy(decoded->size, newSize)};
    return SaveSnapImage(shot, settings, false) == 0 ? REENCODE_OK : REENCODE_FAILED;
}
