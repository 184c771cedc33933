#include "app/settings/maker_values.h"

#include <algorithm>

#include "app/registry_paths.h"
#include "capture/camera_properties.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"
#include "platform/window/system_info.h"

namespace {

constexpr DWORD kMinHideDelayMs = 1000;
constexpr LANGID kArabic = 1025;
constexpr DWORD kDefaultIntervalMs = 400;
constexpr int kMinPanoramaShots = 3;
constexpr int kMaxPanoramaShots = 6;
constexpr DWORD kDefaultOverlapPercent = 40;
constexpr DWORD kMaxOverlapPercent = 99;
constexpr DWORD kMaxQualityPercent = 100;
constexpr DWORD kDefaultLaunchFrames = 5;
constexpr int kSportCounts[] = {3, 5, 7, 10};

constexpr DWORD k3gpSizes = SIZE_128x96 | SIZE_176x144 | SIZE_352x288;
constexpr DWORD kSecondCameraSizes = k3gpSizes | SIZE_320x240;
constexpr DWORD kMainCameraSizes = kSecondCameraSizes | SIZE_VIDEO_640x480;

/// Leaves the setting at its default when the value is missing.
template <typename Setting>
void Read(std::u16string_view groupAndName, Setting& setting) {
    if (const auto value = MakerValue(groupAndName)) {
        setting = static_cast<Setting>(*value);
    }
}

DWORD ValueWithin(std::u16string_view groupAndName, DWORD least, DWORD most, DWORD otherwise) {
    const DWORD value = MakerValue(groupAndName).value_or(otherwise);
    return value >= least && value <= most ? value : otherwise;
}

/// For a value that is an index into a list of choices.
template <typename Choice, std::size_t Count>
Choice Chosen(std::u16string_view groupAndName, const Choice (&choices)[Count],
              std::type_identity_t<Choice> otherwise) {
    const DWORD index = MakerValue(groupAndName).value_or(Count);
    return index < Count ? choices[index] : otherwise;
}

void ReadScreenSettings(MakerSettings& maker) {
    maker.Timer4OsdShowMode = ValueWithin(u"General\\Timer4OsdShowMode", kMinHideDelayMs, ~0U, maker.Timer4OsdShowMode);
    maker.Timer4ShowCamMode = ValueWithin(u"General\\Timer4ShowCamMode", kMinHideDelayMs, ~0U, maker.Timer4ShowCamMode);
    maker.LeftToRight = GetUserDefaultUILanguage() != kArabic;
    Read(u"General\\TextAnimationSpeed", maker.TextAnimationSpeed);
    Read(u"Common\\ShowOSDZoomIcon", maker.ShowOSDZoomIcon);
    Read(u"Common\\ShowPromptWord", maker.ShowPromptWord);
    Read(u"General\\ShowUIAfterLaunchCamera", maker.ShowUIAfterLaunchCamera);
    Read(u"General\\EnableShowRecbar", maker.EnableShowRecbar);
    Read(u"General\\SelectNoForDefault", maker.SelectNoForDefault);
    Read(u"General\\ChangeOsdOrientation", maker.ChangeOsdOrientation);
    Read(u"General\\DynamicOsdOrientation", maker.DynamicOsdOrientation);
    Read(u"OSDMenu\\AlphaBlindingLevel", maker.AlphaBlindingLevel);
    Read(u"OSDMenu\\AlphaBlinding4AS", maker.AlphaBlinding4AS);
    Read(u"OSDMenu\\AlphaBlinding4PV", maker.AlphaBlinding4PV);
    Read(u"OSDMenu\\MSGAlphaBlindingLevel", maker.MSGAlphaBlindingLevel);
    Read(u"OSDMenu\\AlphaBlinding4MSG", maker.AlphaBlinding4MSG);
}

void ReadCaptureSettings(MakerSettings& maker) {
    Read(u"Captparam\\CaptureTimer", maker.CaptureTimer);
    Read(u"Captparam\\DefBurstCount", maker.DefBurstCount);
    Read(u"Common\\RrviewDurationShortTerm", maker.RrviewDurationShortTerm);
    Read(u"Common\\RrviewDurationLongTerm", maker.RrviewDurationLongTerm);
    Read(u"Image\\SharpnessDegree", maker.SharpnessDegree);
    Read(u"Image\\StampLocation", maker.StampLocation);
    Read(u"Common\\Enable2ndCameraWithMirror", maker.Enable2ndCameraWithMirror);
    Read(u"Common\\EnableAudioAAC", maker.EnableAudioAAC);
    Read(u"Image\\EnableEncodePortrait", maker.EnableEncodePortrait);
    if (const auto seconds = MakerValue(u"General\\MaximalGPSInitialTime")) {
        maker.MaximalGPSInitialTime = *seconds * 1000;
    }
    // Where the shutter must be heard, it cannot be replaced either.
    if (!PathExists(u"\\Windows\\FES.ini")) {
        maker.SourceOfSnapSound = ReadRegStringOr(MakerPath(u"Common\\SourceOfSnapSound"));
    }
}

void ReadFileSettings(MakerSettings& maker) {
    maker.ImagePrefix = ReadRegStringOr(MakerPath(u"Image\\PrefixString"), u"IMAGE");
    maker.GpsPrefix = ReadRegStringOr(MakerPath(u"Image\\GpsPrefixString"), u"GPS");
    maker.VideoPrefix = ReadRegStringOr(MakerPath(u"Video\\PrefixString"), u"VIDEO");
    Read(u"Common\\RetryDeleteFileNum", maker.RetryDeleteFileNum);
    Read(u"General\\EnableDCIM", maker.EnableDCIM);
    Read(u"General\\EnableChangeMp4Suffix", maker.EnableChangeMp4Suffix);
    Read(u"General\\EnableChangeH264Suffix", maker.EnableChangeH264Suffix);
}

BYTE DefaultFlicker(bool automaticAllowed) {
    const auto selection = MakerValue(u"General\\FlickerSelection");
    if (automaticAllowed && selection.value_or(0) == 0) {
        return FLICKER_AUTO;
    }
    return selection.value_or(1) == 1 ? FLICKER_50_HZ : FLICKER_60_HZ;
}

void SetPictureDefaults(PreferenceValues& values) {
    values.nDefLevel.fill(kLevelUnread);
    values.nLevel.fill(kLevelUnread);
    values.nIso = kIsoUnset;
    values.nEvMain = kDefaultBrightness;
    values.nEvSecond = kDefaultBrightness;
    values.byWhiteBalance = WHITE_BALANCE_AUTO;
    values.byEffect = kNoEffect;
    values.nPhotoSize = SIZE_1280x960;
    values.nVideoSize = 1;

    const auto quality = MakerValue(u"Image\\JPEGQuality");
    values.chJpegQuality = quality ? QualityLetterOf(*quality) : QUALITY_FINE;
    values.Put(pref::kDateStamp, MakerSwitch(u"Image\\EnableStamp"));
    values.Put(pref::kMetering, MakerValue(u"General\\MeteringMode").value_or(0));
    values.Put(pref::kAutoFlickerAllowed, MakerValue(u"General\\EnableAutoFlicker") == 1);
    values.byFlicker = DefaultFlicker(values.Get(pref::kAutoFlickerAllowed));
    Read(u"General\\EnableWideScreenCapture", values.bWideScreen);
    Read(u"General\\EnableSelectiveFocus", values.bSelectiveFocus);
}

void SetHandlingDefaults(PreferenceValues& values) {
    values.Put(pref::kShutterSound, !MakerSwitch(u"General\\DisableShutterSound"));
    values.Put(pref::kReviewTimer, ReviewTimer::Long);
    if (const auto timer = MakerValue(u"General\\EnableActionScreen")) {
        values.Put(pref::kReviewTimer, ReviewTimer{*timer});
    }
    values.Put(pref::kGrid, MakerSwitch(u"General\\EnableGrid"));
    values.Put(pref::kFilenameType, static_cast<FileNameDateType>(MakerValue(u"General\\FilenameType").value_or(0)));
    values.bKeepBacklight = static_cast<BOOL>(MakerValue(u"General\\KeepBacklight").value_or(TRUE));
    Read(u"General\\EnableNaviShootOption", values.bNaviShootOption);
    Read(u"General\\ShootOption", values.nShootOption);
    Read(u"Common\\EnableAFSound", values.bAFSound);
    Read(u"Common\\DisableCapAnimation", values.bDisableCapAnimation);

    if (MakerValue(u"General\\PositionMaximalAge")) {
        constexpr LONG kMinute = 60000;
        constexpr LONG kAges[] = {0, 5 * kMinute, 10 * kMinute, 30 * kMinute};
        values.nPositionMaxAge = Chosen(u"General\\PositionMaximalAge", kAges, 10 * kMinute);
    }
}

void SetSeriesDefaults(PreferenceValues& values) {
    const SeriesIntervals intervals = ReadSeriesIntervals();
    const DWORD speeds[] = {intervals.slow, intervals.medium, intervals.fast};
    values.nSportInterval = Chosen(u"Captparam\\DefSportInterval", speeds, kDefaultIntervalMs);
    values.nBurstInterval = Chosen(u"Captparam\\DefBurstInterval", speeds, kDefaultIntervalMs);
    values.Put(pref::kSportCount, Chosen(u"Captparam\\SportCount", kSportCounts, kSportCounts[0]));

    using enum PanDirection;
    values.Put(pref::kPanDirection, Chosen(u"Captparam\\SnapDirection", {Right, Left, Down, Up}, Right));
    values.Put(pref::kPanoramaShots, static_cast<int>(ValueWithin(u"Captparam\\PanoramaShoots", kMinPanoramaShots,
                                                                  kMaxPanoramaShots, kMinPanoramaShots)));
    values.Put(pref::kAutoStitch, (MakerValue(u"Captparam\\AutoStitch").value_or(1) & 1) != 0);
    values.nOverlapRatio = ValueWithin(u"Captparam\\OverlayRatio", 1, kMaxOverlapPercent, kDefaultOverlapPercent);
}

void SetClipDefaults(PreferenceValues& values) {
    const auto sizes = [](std::u16string_view name, DWORD otherwise) {
        return MakerValue(std::u16string(u"Recparam\\").append(name)).value_or(otherwise);
    };
    values.nVideoFormat = VideoFormat::Mp4;
    values.Put(pref::kRecordAudio, MakerSwitch(u"Video\\RecordWithAudio", true));
    values.nEncodeFormat = {sizes(u"EncodeFormat3GPP2", kMainCameraSizes), sizes(u"EncodeFormatMP4", kMainCameraSizes),
                            sizes(u"EncodeFormatH263", k3gpSizes), sizes(u"EncodeFormatH264", kMainCameraSizes)};
    values.nEncodeFormat2nd = {
        sizes(u"2ndEncodeFormat3GPP2", kSecondCameraSizes), sizes(u"2ndEncodeFormatMP4", kSecondCameraSizes),
        sizes(u"2ndEncodeFormatH263_", k3gpSizes), sizes(u"2ndEncodeFormatH264", kSecondCameraSizes)};
}

void SetSharingDefaults(PreferenceValues& values) {
    values.bQuickSendContact = MakerSwitch(u"Image\\EnableQuickSendContact", true);
    values.bQuickSendVideoShare = MakerSwitch(u"Video\\EnableQuickSendVideoShare", true);
    values.bUploadReminder = MakerSwitch(u"Image\\EnableUploadReminder", true);
    values.bUploadOperator = MakerSwitch(u"Image\\EnableUpload2Zentel");
    values.bUploadOperatorLiteReminder = MakerSwitch(u"Image\\EnableUpload2ZentelLiteReminder", true);
}

void MendPictureSettings(PreferenceValues& values) {
    if (std::ranges::count(std::array{QUALITY_BASIC, QUALITY_NORMAL, QUALITY_FINE, QUALITY_SUPER_FINE},
                           values.chJpegQuality) == 0) {
        values.chJpegQuality = QUALITY_FINE;
    }
    if ((values.byFlicker & (FLICKER_AUTO | FLICKER_50_HZ | FLICKER_60_HZ)) == 0) {
        const bool automatic = MakerSwitch(u"General\\EnableAutoFlicker");
        values.Put(pref::kAutoFlickerAllowed, automatic);
        values.byFlicker = automatic ? FLICKER_AUTO : FLICKER_50_HZ;
    }
    if ((values.byWhiteBalance & (2 * WHITE_BALANCE_7500K - 1)) == 0) {
        values.byWhiteBalance = WHITE_BALANCE_AUTO;
    }
    values.byEffect = std::max(values.byEffect, kNoEffect);
    values.byColorSelector = values.byEffect == kNoEffect ? SELECT_WHITE_BALANCE : SELECT_EFFECT;
    if (values.nPhotoSize < static_cast<int>(SIZE_160x120) || values.nPhotoSize > static_cast<int>(SIZE_3264x2448)) {
        values.nPhotoSize = SIZE_640x480;
    }
    if (values.nVideoFormat > VideoFormat::Messaging) {
        values.nVideoFormat = VideoFormat::Mp4;
    }
}

/// Buffers are planned from these, so a damaged record must not bring any value.
void MendSeriesSettings(PreferenceValues& values) {
    values.Put(pref::kSportCount, std::clamp(values.Get(pref::kSportCount), 1, std::ranges::max(kSportCounts)));
    values.Put(pref::kPanoramaShots,
               std::clamp(values.Get(pref::kPanoramaShots), kMinPanoramaShots, kMaxPanoramaShots));
    if (values.nOverlapRatio == 0 || values.nOverlapRatio > kMaxOverlapPercent) {
        values.nOverlapRatio = kDefaultOverlapPercent;
    }
}

void SetUploadOffer(PreferenceValues& values) {
    values.bUpload = MakerSwitch(u"Image\\EnableUpload");
    if (values.bUpload) {
        values.bUploadOperatorLite = MakerSwitch(u"Image\\EnableUpload2ZentelLite");
    }
    if (values.bUpload && values.bUploadOperatorLite) {
        values.bUploadOperator = FALSE;
        values.bUploadReminder = FALSE;
    }
}

}  // namespace

std::optional<DWORD> MakerValue(std::u16string_view groupAndName) {
    DWORD value = 0;
    return ReadRegDword(MakerPath(groupAndName), value) ? std::optional(value) : std::nullopt;
}

bool MakerSwitch(std::u16string_view groupAndName, bool whenMissing) {
    return MakerValue(groupAndName).value_or(whenMissing) != 0;
}

SeriesIntervals ReadSeriesIntervals() {
    SeriesIntervals intervals;
    Read(u"Captparam\\SportSpeedSlow", intervals.slow);
    Read(u"Captparam\\SportSpeedMedium", intervals.medium);
    Read(u"Captparam\\SportSpeedFast", intervals.fast);
    return intervals;
}

MakerSettings ReadMakerSettings() {
    MakerSettings maker;
    Read(u"Common\\ContinueKeyInterval", maker.ContinueKeyInterval);
    Read(u"Common\\ContinueKeyInterval2", maker.ContinueKeyInterval2);
    ReadScreenSettings(maker);
    ReadCaptureSettings(maker);
    ReadFileSettings(maker);
    maker.ClientUI = ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Customization\\Tarnvex\\ClientUI", 0) == 1;
    maker.AutoTestEnable = ReadRegDwordOr(u"SOFTWARE\\Ombrix\\UnitTester\\Camera\\AutoTestEnable", 0);
    return maker;
}

PreferenceValues DefaultPreferences() {
    PreferenceValues values{};
    values.nDatedFolderCount = 1;
    values.nDatedFolderCount2 = 1;
    SetPictureDefaults(values);
    SetHandlingDefaults(values);
    SetSeriesDefaults(values);
    SetClipDefaults(values);
    SetSharingDefaults(values);
    return values;
}

void CompletePreferences(PreferenceValues& preferences) {
    constexpr LONG kSampleRate = 8000;
    constexpr BYTE kSampleBits = 16;
    SetUploadOffer(preferences);
    MendPictureSettings(preferences);
    MendSeriesSettings(preferences);
    for (LONG* number : {&preferences.nNextPhotoNumber, &preferences.nNextGpsNumber, &preferences.nNextVideoNumber}) {
        *number = *number != 0 ? *number : 1;
    }
    preferences.nAudioSampleRate = kSampleRate;
    preferences.nAudioBits = kSampleBits;
    preferences.Put(pref::kAudioChannels, 1);
    preferences.Put(pref::kLoaded, true);
    preferences.nZoomIndex = 0;
    preferences.nLaunchAniAmount =
        static_cast<LONG>(MakerValue(u"Common\\LaunchAniAmount").value_or(kDefaultLaunchFrames));
    preferences.nContactsQuality = static_cast<BYTE>(ValueWithin(u"Image\\ContactsQuality", 1, kMaxQualityPercent, 0));
}

void CompleteExifModel() {
    constexpr std::u16string_view kCodeName = u"quoddy";
    constexpr std::size_t kFamilyLetters = 3;
    const std::u16string path = MakerPath(u"Captparam\\ExifInfo\\Model");
    const std::u16string model = ReadRegStringOr(path);
    const std::u16string phone = SystemParametersInfo(SPI_GETOEMINFO);
    if (model.empty() ||
        (ContainsNoCase(model, kCodeName) && !ContainsNoCase(phone, kCodeName.substr(0, kFamilyLetters)))) {
        WriteRegString(path, phone);
    }
}
