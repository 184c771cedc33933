/*
 * Stores what the application has set and turns it into what the streams need. Setters check a
 * value first, then journal it, then store it under the mutex, so a refused value leaves the old
 * one in force. CurrentLook gives the settings for an exposure, and TakeShotSettings those for a
 * still. Numbered properties live in an array, levels in a map that the constructor fills from the
 * table of kinds.
 */
#include "platform/media/driver/driver_settings.h"

#include <algorithm>

#include "platform/core/journal.h"

namespace platform {
namespace {

// Steps count from 0, which is no zoom: step 10 gives 1 + 10 * 0.1 = 2.0, and the last one 6.1.
constexpr LONG kLastZoomStep = 51;
constexpr float kZoomPerStep = 0.1F;
constexpr LONG kDegreesPerQuarterTurn = DegreesOf(Rotation::Clockwise90);
constexpr LONG kAutoOrManual = VideoProcAmp_Flags_Auto | VideoProcAmp_Flags_Manual;

struct LevelKind {
    std::u16string_view name;
    LONG property;
    PropertyRange range;
};

// Each range lists minimum, maximum, step, default and flags. The two kinds that can be automatic
// have 0 as default, which CurrentLook takes as no manual value.
constexpr LevelKind kLevelKinds[] = {
    {u"brightness", VideoProcAmp_Brightness, {0, 8, 1, 4, VideoProcAmp_Flags_Manual}},
    {u"contrast", VideoProcAmp_Contrast, {0, 4, 1, 2, VideoProcAmp_Flags_Manual}},
    {u"saturation", VideoProcAmp_Saturation, {0, 4, 1, 2, VideoProcAmp_Flags_Manual}},
    {u"sharpness", VideoProcAmp_Sharpness, {0, 4, 1, 2, VideoProcAmp_Flags_Manual}},
    {u"white-balance", VideoProcAmp_WhiteBalance, {0, 10000, 1, 0, kAutoOrManual}},
    {u"gain", VideoProcAmp_Gain, {0, 12800, 1, 0, kAutoOrManual}},
};

const LevelKind* FindLevelKind(LONG property) {
    const auto* const kind = std::ranges::find(kLevelKinds, property, &LevelKind::property);
    return kind != std::end(kLevelKinds) ? kind : nullptr;
}

bool IsValid(DriverProperty property, LONG value) {
    switch (property) {
        case DriverProperty::Zoom:
            return value >= 0 && value <= kLastZoomStep;
        case DriverProperty::JpegRotation:
            // Only 0, 90, 180 and 270 pass: 45 leaves a remainder, and 360 / 90 = 4 lies beyond
            // the last rotation. TakeShotSettings relies on this when it casts the quotient.
            return value >= 0 && value % kDegreesPerQuarterTurn == 0 &&
                   value / kDegreesPerQuarterTurn <= static_cast<LONG>(Rotation::Clockwise270);
        case DriverProperty::JpegQuality:
            return IsJpegQuality(value);
        // Other properties take any number, so their readers have to cope with values outside the
        // enumerations.
        default:
            return true;
    }
}

}  // namespace

DriverSettings::DriverSettings() {
    // Numbers not named here start at 0 from the array's initialiser.
    for (const auto& [property, value] : {std::pair{DriverProperty::Effect, static_cast<LONG>(DriverEffect::None)},
                                          {DriverProperty::Flash, static_cast<LONG>(DriverFlashMode::Off)},
                                          {DriverProperty::JpegQuality, PhotoSettings().quality}}) {
        m_numbers[static_cast<DWORD>(property)] = value;
    }
    // Every kind gets an entry, and SetLevel admits no other property. So the map's keys stay
    // fixed, and CurrentLook can use at() without a missing key.
    for (const LevelKind& kind : kLevelKinds) {
        const bool automatic = kind.range.flags == kAutoOrManual;
        m_levels[kind.property] = {kind.range.defaultValue,
                                   automatic ? VideoProcAmp_Flags_Auto : VideoProcAmp_Flags_Manual};
    }
}

HRESULT DriverSettings::SetNumber(DriverProperty property, LONG value) {
    if (!IsValid(property, value)) {
        return E_INVALIDARG;
    }
    Journal(u"driver property %d %d", property, value);
    const std::lock_guard lock(m_mutex);
    m_numbers[static_cast<DWORD>(property)] = value;
    return S_OK;
}

LONG DriverSettings::Number(DriverProperty property) const {
    const std::lock_guard lock(m_mutex);
    // Stored takes no lock itself. Methods that already hold the mutex use it in place of Number,
    // which would lock a second time.
    return Stored(property);
}

HRESULT DriverSettings::SetDateStamp(const DateStampRecord& record) {
    if (record.format != ColorFormat::Yuv420SemiPlanar) {
        return S_OK;  // It is meant for a frame that has been taken already.
    }
    // This has to precede the copy below, which reads as many pixels as the record's size claims.
    if (!DateStamp::IsValid(record)) {
        return E_INVALIDARG;
    }
    Journal(u"driver property %d %dx%d at %d,%d", DriverProperty::DateStamp, record.stampSize.cx, record.stampSize.cy,
            record.position.x, record.position.y);
    const std::lock_guard lock(m_mutex);
    // A new stamp replaces one that no trigger has used yet.
    m_stamp = DateStamp(record);
    return S_OK;
}

DateStampRecord DriverSettings::PendingDateStamp() const {
    const std::lock_guard lock(m_mutex);
    return m_stamp.Record();
}

HRESULT DriverSettings::SetExif(const ExifSettingParams& params) {
    // The notes are built before the lock is taken, and if that fails, the earlier ones stay.
    const auto notes = ExifNotes::From(params);
    if (!notes) {
        return E_INVALIDARG;
    }
    Journal(u"driver property %d flash %d gps %d", DriverProperty::ExifInfo, notes->flash, notes->position.has_value());
    const std::lock_guard lock(m_mutex);
    m_exif = *notes;
    return S_OK;
}

HRESULT DriverSettings::GetRange(LONG property, PropertyRange& range) {
    const LevelKind* const kind = FindLevelKind(property);
    if (kind == nullptr) {
        return E_PROP_ID_UNSUPPORTED;
    }
    range = kind->range;
    return S_OK;
}

HRESULT DriverSettings::SetLevel(LONG property, LONG value, LONG flags) {
    const LevelKind* const kind = FindLevelKind(property);
    if (kind == nullptr) {
        return E_PROP_ID_UNSUPPORTED;
    }
    // The value has to lie in the range even when the flags say automatic and it goes unused.
    if (value < kind->range.min || value > kind->range.max) {
        return E_INVALIDARG;
    }
    Journal(flags == VideoProcAmp_Flags_Auto ? u"driver %s auto" : u"driver %s %d", kind->name, value);
    const std::lock_guard lock(m_mutex);
    m_levels[property] = {value, flags};
    return S_OK;
}

HRESULT DriverSettings::GetLevel(LONG property, LONG& value, LONG& flags) const {
    const std::lock_guard lock(m_mutex);
    const auto level = m_levels.find(property);
    if (level == m_levels.end()) {
        return E_PROP_ID_UNSUPPORTED;
    }
    value = level->second.value;
    flags = level->second.flags;
    return S_OK;
}

Look DriverSettings::CurrentLook(bool lowLight) const {
    const std::lock_guard lock(m_mutex);
    // The look wants distances from the default: brightness 6 with default 4 gives 2, and 0 gives
    // -4.
    const auto fromDefault = [this](LONG property) {
        return m_levels.at(property).value - FindLevelKind(property)->range.defaultValue;
    };
    // Automatic mode and a value of 0 both leave the choice open, as an empty optional.
    const auto manual = [this](LONG property) {
        const Level& level = m_levels.at(property);
        return level.flags != VideoProcAmp_Flags_Auto && level.value != 0 ? std::optional(level.value) : std::nullopt;
    };
    // On and Auto both ask for the flash here; any other stored number means none.
    const auto flash = static_cast<DriverFlashMode>(Stored(DriverProperty::Flash));
    return {
        .brightness = fromDefault(VideoProcAmp_Brightness),
        .contrast = fromDefault(VideoProcAmp_Contrast),
        .saturation = fromDefault(VideoProcAmp_Saturation),
        .sharpness = fromDefault(VideoProcAmp_Sharpness),
        .whiteBalanceKelvin = manual(VideoProcAmp_WhiteBalance),
        .iso = manual(VideoProcAmp_Gain),
        .effect = static_cast<DriverEffect>(Stored(DriverProperty::Effect)),
        .zoom = 1 + static_cast<float>(Stored(DriverProperty::Zoom)) * kZoomPerStep,
        .lowLight = lowLight,
        .flash = flash == DriverFlashMode::On || flash == DriverFlashMode::Auto,
    };
}

ShotSettings DriverSettings::TakeShotSettings() {
    // One lock covers all the values, so a shot cannot mix settings from before and after a
    // change.
    const std::lock_guard lock(m_mutex);
    // Exchanging the stamp leaves an empty one behind, so it marks one shot only. Rotation,
    // quality, notes and the series switch stay for the next.
    return {
        .photo = {static_cast<Rotation>(Stored(DriverProperty::JpegRotation) / kDegreesPerQuarterTurn),
                  Stored(DriverProperty::JpegQuality), m_exif},
        .stamp = std::exchange(m_stamp, {}),
        .series = Stored(DriverProperty::FrameStream) != 0,
    };
}

}  // namespace platform
