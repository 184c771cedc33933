#include "app/settings/capture_profile.h"

#include <bit>

#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "platform/core/format.h"
#include "platform/window/system_info.h"

namespace {

struct TypeInfo {
    UINT nameId;
    DWORD modeBit;
};

// By ProfileType.
constexpr TypeInfo kTypes[] = {
    {IDS_MODE_PHOTO, 0x1},       {IDS_MODE_VIDEO, 0x2},         {IDS_MODE_THEME, 0x10}, {IDS_MODE_CONTACT, 0x8},
    {IDS_MODE_MMS_VIDEO, 0x4},   {IDS_MODE_PANORAMA, 0x20},     {IDS_MODE_BURST, 0x80}, {IDS_MODE_SPORT, 0x40},
    {IDS_MODE_GPS_PHOTO, 0x100}, {IDS_MODE_VIDEO_SHARE, 0x200},
};

constexpr DWORD kTypeBits = 0xF;
constexpr DWORD kStillSizes = SIZE_160x120 | SIZE_320x240 | SIZE_640x480 | SIZE_1280x960 | SIZE_1600x1200 |
                              SIZE_2048x1536 | SIZE_2592x1944 | SIZE_3264x2448;
constexpr DWORD kSecondCameraClipSizes = SIZE_128x96 | SIZE_176x144 | SIZE_320x240 | SIZE_352x288;
constexpr DWORD kMainCameraClipSizes = kSecondCameraClipSizes | SIZE_VIDEO_640x480;

/// A key cannot allow 3G2.
constexpr DWORD kClipFormats = FORMAT_AVI | FORMAT_MP4 | FORMAT_3GP | FORMAT_MESSAGING;

constexpr std::size_t kMaxSaveFolderLength = 20;

/// Types without a name of their own count as photo.
const TypeInfo& InfoOf(ProfileType type) {
    return kTypes[type <= ProfileType::Last ? static_cast<std::size_t>(type) : 0];
}

std::u16string KeyPath(int keyIndex) {
    return MakerPath(Format(u"P%d", keyIndex + 1));
}

DWORD ValueOf(const RegKey& key, std::u16string_view name) {
    DWORD value = 0;
    QueryRegDword(key, name, value);
    return value;
}

DWORD ValidSize(const CaptureProfile& profile, DWORD size, DWORD clipSizes) {
    const auto isOneOf = [size](DWORD sizes) { return std::has_single_bit(size) && (size & sizes) != 0; };
    if (profile.Has(PROPERTY_STILL)) {
        return isOneOf(kStillSizes) ? size : SIZE_640x480;
    }
    return !profile.Has(PROPERTY_VIDEO) || isOneOf(clipSizes) ? size : SIZE_176x144;
}

DWORD NormalFormat(const CaptureProfile& profile) {
    if (profile.Has(PROPERTY_STILL)) {
        return profile.CaptureFormat == FORMAT_BMP ? FORMAT_BMP : FORMAT_JPEG;
    }
    return FormatCodeOf(VideoFormatOf(profile.CaptureFormat, VideoFormat::Mp4));
}

void ValidateStillFormats(CaptureProfile& profile) {
    profile.EncodeFormat = FORMAT_JPEG;
    const bool asksForBitmap = (profile.CaptureFormat & FORMAT_JPEG) != 0 && (profile.CaptureFormat & FORMAT_BMP) != 0;
    profile.CaptureFormat = asksForBitmap ? FORMAT_BMP : FORMAT_JPEG;
}

void ValidateClipFormats(CaptureProfile& profile) {
    profile.EncodeFormat &= kClipFormats;
    if (profile.EncodeFormat == 0) {
        profile.EncodeFormat = kClipFormats;
    }
    if ((profile.CaptureFormat & profile.EncodeFormat) == 0) {
        const DWORD preferred = profile.EncodeFormat & ~FORMAT_AVI;
        profile.CaptureFormat = preferred != 0 ? DWORD{1} << std::countr_zero(preferred) : FORMAT_AVI;
    }
    profile.CaptureFormat = NormalFormat(profile);
}

std::u16string ReadSaveFolder(const CaptureProfile& profile) {
    std::u16string_view name = u"Video\\SaveFolder";
    if (profile.Has(PROPERTY_STILL)) {
        name = profile.CaptureType == ProfileType::GpsPhoto ? u"Image\\GpsSaveFolder" : u"Image\\SaveFolder";
    }
    std::u16string folder;
    ReadRegString(MakerPath(Format(u"%s_%04x", name, GetUserDefaultUILanguage())), folder, kMaxSaveFolderLength);
    return folder;
}

}  // namespace

DWORD CaptureProfile::OfferedSizeFor(CameraModule module, DWORD size) const {
    const DWORD offered = SupportCaptSize[module];
    if ((offered & size) != 0) {
        return size;
    }
    return DWORD{1} << std::countr_zero(offered | SIZE_3264x2448);
}

DWORD CaptureProfile::ModeBit() const {
    return InfoOf(CaptureType).modeBit;
}

std::optional<CaptureProfile> ReadCaptureProfile(int keyIndex) {
    const RegKey key = OpenRegKey(KeyPath(keyIndex));
    if (!key) {
        return std::nullopt;
    }
    const DWORD type = ValueOf(key, u"CaptureType");
    if (ProfileType{type} == ProfileType::MmsVideo) {
        SetRegDword(key, u"Enable", ReadRegDwordOr(MakerPath(u"Video\\EnableMMS"), 0) == 1);
    }
    if (ValueOf(key, u"Enable") == 0) {
        return std::nullopt;
    }

    CaptureProfile profile{
        .nKeyIndex = keyIndex,
        .CaptureType = ProfileType{type & kTypeBits},
        .Property = ValueOf(key, u"Property"),
        .CaptureFormat = ValueOf(key, u"CaptureFormat"),
        .dwRecLimit = {(ValueOf(key, u"EnableRecLimit") & 1) != 0, (ValueOf(key, u"RecLimitedType") & 1) != 0},
        .RecLimitSize = ValueOf(key, u"RecLimitSize"),
        .EncodeFormat = ValueOf(key, u"EncodeFormat"),
    };
    using enum CameraModule;
    profile.CaptSize[Main] = ValidSize(profile, ValueOf(key, u"MainCamCaptSize"), kMainCameraClipSizes);
    profile.CaptSize[Second] = ValidSize(profile, ValueOf(key, u"2ndCamCaptSize"), kSecondCameraClipSizes);
    profile.SupportCaptSize[Main] = ValueOf(key, u"MainCamSupportCaptSize");
    profile.SupportCaptSize[Second] = ValueOf(key, u"2ndCamSupportCaptSize");
    profile.szName = LoadText(InfoOf(profile.CaptureType).nameId);
    profile.Has(PROPERTY_STILL) ? ValidateStillFormats(profile) : ValidateClipFormats(profile);
    profile.szSaveFolder = ReadSaveFolder(profile);
    return profile;
}

bool WriteCaptureProfile(const CaptureProfile& profile) {
    const RegKey key = profile.nKeyIndex != CaptureProfile::kNoKey ? OpenRegKey(KeyPath(profile.nKeyIndex)) : RegKey();
    return key && SetRegDword(key, u"CaptureType", static_cast<DWORD>(profile.CaptureType)) &&
           SetRegDword(key, u"CaptureFormat", NormalFormat(profile)) &&
           SetRegDword(key, u"EnableRecLimit", profile.dwRecLimit.enabled) &&
           SetRegDword(key, u"RecLimitSize", profile.RecLimitSize) &&
           SetRegDword(key, u"RecLimitedType", profile.dwRecLimit.isTime) &&
           SetRegDword(key, u"MainCamCaptSize", profile.CaptSize[CameraModule::Main]) &&
           SetRegDword(key, u"2ndCamCaptSize", profile.CaptSize[CameraModule::Second]);
}

CaptureProfile FallbackProfile() {
    CaptureProfile profile{
        .szName = u"1", .Property = PROPERTY_STILL, .CaptureFormat = FORMAT_JPEG, .EncodeFormat = FORMAT_JPEG};
    for (const CameraModule module : {CameraModule::Main, CameraModule::Second}) {
        profile.CaptSize[module] = SIZE_320x240;
        profile.SupportCaptSize[module] = SIZE_320x240;
    }
    return profile;
}

DWORD NextOfferedSize(DWORD size, DWORD offered) {
    const DWORD larger = offered & ~(size * 2 - 1);
    const DWORD candidates = larger != 0 ? larger : offered;
    return candidates != 0 ? DWORD{1} << std::countr_zero(candidates) : size;
}
