// The capture modes that the user can choose, one registry key each.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/capture_codes.h"

/// One value for each camera module.
class PerCamera {
public:
    constexpr DWORD& operator[](CameraModule module) { return m_values[module == CameraModule::Second]; }
    constexpr DWORD operator[](CameraModule module) const { return m_values[module == CameraModule::Second]; }

private:
    std::array<DWORD, 2> m_values{};
};

struct RecordLimit {
    bool enabled = false;
    bool isTime = false;
};

struct CaptureProfile {
    /// The key index of the profile that stands in when no key is enabled.
    static constexpr int kNoKey = -1;

    int nKeyIndex = kNoKey;  ///< 0 for the key P1
    std::u16string szName;
    ProfileType CaptureType = ProfileType::Photo;
    DWORD Property = 0;       ///< ProfileProperty bits
    DWORD CaptureFormat = 0;  ///< the chosen FileFormatCode
    RecordLimit dwRecLimit;
    DWORD RecLimitSize = 0;  ///< seconds or kilobytes
    DWORD EncodeFormat = 0;  ///< the allowed FileFormatCodes
    std::u16string szSaveFolder;
    PerCamera CaptSize;         ///< the chosen CaptureSizeCode
    PerCamera SupportCaptSize;  ///< the offered CaptureSizeCodes

    /// Whether any of the ProfileProperty bits is set.
    bool Has(DWORD properties) const { return (Property & properties) != 0; }

    /// The size itself when the camera offers it, otherwise the smallest that it does offer.
    DWORD OfferedSizeFor(CameraModule module, DWORD size) const;

    /// The profile's bit in the masks of available modes.
    DWORD ModeBit() const;
};

inline constexpr int kMaxProfiles = 10;
using ProfileTable = std::array<CaptureProfile, kMaxProfiles>;

/// What FindCaptureModeIndex gives for a type without a profile.
inline constexpr int kNoProfile = 87;

/// Reads the key and replaces what is out of range. Nothing for a key that is missing or disabled.
std::optional<CaptureProfile> ReadCaptureProfile(int keyIndex);

/// Writes back what the user can change. False for a profile without a key.
bool WriteCaptureProfile(const CaptureProfile& profile);

/// A photo profile, for a phone on which no key is enabled.
CaptureProfile FallbackProfile();

/// The next larger size of the mask, after the largest the smallest. An empty mask keeps the size.
DWORD NextOfferedSize(DWORD size, DWORD offered);
