// The user's settings. The record is stored whole, as it lies in memory.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "app/flag_word.h"
#include "capture/storage/media_names.h"
#include "foundation/capture_codes.h"
#include "platform/media/still_filters.h"

/// The picture adjustments, in the order of the level arrays.
enum Adjustment : std::size_t {
    ADJUST_BRIGHTNESS,
    ADJUST_CONTRAST,
    ADJUST_SATURATION,
    ADJUST_HUE,
    ADJUST_GAMMA,
    ADJUST_SHARPNESS,
    ADJUSTMENT_COUNT,
};

/// Levels count from 1; the camera counts from 0.
inline constexpr LONG kLevelUnread = -1;
inline constexpr LONG kMinBrightness = 1;
inline constexpr LONG kDefaultBrightness = 5;
inline constexpr LONG kMaxBrightness = 9;
inline constexpr LONG kIsoUnset = -1;

enum Flicker : BYTE { FLICKER_AUTO = 1, FLICKER_50_HZ = 2, FLICKER_60_HZ = 4 };

/// Which of the two colour settings is in force, as the id of its camera property.
enum ColorSelector : BYTE { SELECT_WHITE_BALANCE = 2, SELECT_EFFECT = 10 };

inline constexpr BYTE kNoEffect = 1;

/// How long a shot stays on the screen.
enum class ReviewTimer : DWORD { Off, Short, Long, Unlimited };

/// The order of the masks of recordable sizes.
enum EncodeMaskIndex : std::size_t { MASK_3G2, MASK_MP4, MASK_3GP, MASK_MESSAGING, MASK_COUNT };

/// Nothing for a FileFormatCode without such a mask.
constexpr std::optional<EncodeMaskIndex> MaskIndexOf(DWORD format) {
    switch (format) {
        case FORMAT_3G2:
            return MASK_3G2;
        case FORMAT_MP4:
            return MASK_MP4;
        case FORMAT_3GP:
            return MASK_3GP;
        case FORMAT_MESSAGING:
            return MASK_MESSAGING;
        default:
            return std::nullopt;
    }
}

struct PreferenceValues;

/// A bit field of one of the record's words.
template <typename T>
struct Preference {
    DWORD PreferenceValues::*word;
    BitField<T> bits;
};

struct PreferenceValues {
    LONG nVideoFrameRate;
    LONG nEvMain;
    LONG nEvSecond;
    std::array<LONG, ADJUSTMENT_COUNT> nDefLevel;  ///< what the driver reported the first time
    std::array<LONG, ADJUSTMENT_COUNT> nLevel;
    LONG nReserved1;
    std::array<LONG, ADJUSTMENT_COUNT - 1> nSavedLevel;  ///< see SavedLevel
    DWORD nSportInterval;                                ///< milliseconds
    DWORD nBurstInterval;                                ///< milliseconds
    LONG nAudioSampleRate;
    VideoFormat nVideoFormat;
    BYTE nAudioBits;
    BYTE nZoomIndex;
    BYTE chJpegQuality;
    BYTE nContactsQuality;
    BYTE byFlicker;
    BYTE byColorSelector;
    BYTE byWhiteBalance;  ///< a WhiteBalanceCode
    BYTE byEffect;
    std::array<BYTE, 3> padding;
    LONG nNextPhotoNumber;
    LONG nNextGpsNumber;
    LONG nNextVideoNumber;
    LONG nDatedFolderCount;
    LONG nDatedFolderCount2;
    LONG dwDatedFolderDate;  ///< year x 10000 + month x 100 + day
    LONG nIso;
    LONG nReserved2;
    std::int16_t nPhotoSize;
    WORD nVideoSize;
    DWORD dwSettings;
    DWORD dwCaptureOptions;
    DWORD nOverlapRatio;  ///< per cent
    DWORD dwDisplayOptions;
    BOOL bKeepBacklight;
    DWORD dwMetering;
    LONG nPositionMaxAge;  ///< milliseconds
    BOOL bQuickSendContact;
    LONG nShootOption;
    BOOL bQuickSendVideoShare;
    BOOL bUpload;
    BOOL bUploadReminder;
    BOOL bUploadOperator;
    LONG nAlwaysZero;
    BOOL bUploadOperatorLite;
    BOOL bUploadOperatorLiteReminder;
    BOOL bNaviShootOption;
    BOOL bWideScreen;
    BOOL bWideScreenTheme;
    BOOL bSelectiveFocus;
    BOOL bPanelExtras;
    BOOL bAFSound;
    BOOL bDisableCapAnimation;
    std::array<DWORD, MASK_COUNT> nEncodeFormat;
    std::array<DWORD, MASK_COUNT> nEncodeFormat2nd;
    LONG nLaunchAniAmount;

    template <typename T>
    constexpr T Get(Preference<T> field) const {
        return field.bits.Read(this->*field.word);
    }

    template <typename T>
    constexpr void Put(Preference<T> field, std::type_identity_t<T> value) {
        field.bits.Write(this->*field.word, value);
    }

    /// The level as it was when the adjustment bars opened. Brightness has none.
    constexpr LONG& SavedLevel(Adjustment adjustment) { return nSavedLevel[adjustment - ADJUST_CONTRAST]; }
};

static_assert(sizeof(PreferenceValues) == 272);
static_assert(offsetof(PreferenceValues, nVideoFormat) == 96);
static_assert(offsetof(PreferenceValues, nNextPhotoNumber) == 108);
static_assert(offsetof(PreferenceValues, dwSettings) == 144);
static_assert(offsetof(PreferenceValues, nEncodeFormat) == 236);

/// The bit fields, for PreferenceValues::Get and Put.
namespace pref {

inline constexpr Preference<int> kStorageIndex{&PreferenceValues::dwSettings, {0, 3}};
inline constexpr Preference<DWORD> kAudioChannels{&PreferenceValues::dwSettings, {3, 2}};
inline constexpr Preference<bool> kShutterSound{&PreferenceValues::dwSettings, {6}};
inline constexpr Preference<bool> kDateStamp{&PreferenceValues::dwSettings, {7}};
inline constexpr Preference<bool> kReviewAfterCapture{&PreferenceValues::dwSettings, {8}};
inline constexpr Preference<bool> kRecordAudio{&PreferenceValues::dwSettings, {12}};
inline constexpr Preference<int> kProfileIndex{&PreferenceValues::dwSettings, {13, 8}};
inline constexpr Preference<bool> kLoaded{&PreferenceValues::dwSettings, {21}};
inline constexpr Preference<DWORD> kTemplateGroup{&PreferenceValues::dwSettings, {22, 3}};
inline constexpr Preference<bool> kTemplatesOnCards{&PreferenceValues::dwSettings, {22}};

inline constexpr Preference<int> kSportCount{&PreferenceValues::dwCaptureOptions, {0, 6}};
inline constexpr Preference<bool> kAutoFlickerAllowed{&PreferenceValues::dwCaptureOptions, {6}};
inline constexpr Preference<PanDirection> kPanDirection{&PreferenceValues::dwCaptureOptions, {7, 2}};
inline constexpr Preference<int> kPanoramaShots{&PreferenceValues::dwCaptureOptions, {9, 5}};
inline constexpr Preference<bool> kAutoStitch{&PreferenceValues::dwCaptureOptions, {14}};

inline constexpr Preference<bool> kCardPresent{&PreferenceValues::dwDisplayOptions, {0}};
inline constexpr Preference<ReviewTimer> kReviewTimer{&PreferenceValues::dwDisplayOptions, {1, 2}};
inline constexpr Preference<FileNameDateType> kFilenameType{&PreferenceValues::dwDisplayOptions, {3, 2}};
inline constexpr Preference<bool> kGrid{&PreferenceValues::dwDisplayOptions, {13}};

inline constexpr Preference<DWORD> kMetering{&PreferenceValues::dwMetering, {0, 2}};

}  // namespace pref
