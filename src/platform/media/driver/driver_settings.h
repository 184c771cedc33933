// The camera driver's properties. Any thread may call.
#pragma once

#include <array>
#include <map>
#include <mutex>

#include "platform/media/driver/date_stamp.h"
#include "platform/media/sensor/exposure.h"
#include "platform/media/still/photo_encoder.h"

namespace platform {

/// The properties that hold for one trigger.
struct ShotSettings {
    PhotoSettings photo;
    DateStamp stamp;
    bool series = false;
};

/// Every value that is accepted also goes into the journal.
class DriverSettings {
public:
    DriverSettings();

    HRESULT SetNumber(DriverProperty property, LONG value);
    LONG Number(DriverProperty property) const;

    HRESULT SetDateStamp(const DateStampRecord& record);
    DateStampRecord PendingDateStamp() const;
    HRESULT SetExif(const ExifSettingParams& params);

    /// These three take a VideoProcAmpProperty.
    static HRESULT GetRange(LONG property, PropertyRange& range);
    HRESULT SetLevel(LONG property, LONG value, LONG flags);
    HRESULT GetLevel(LONG property, LONG& value, LONG& flags) const;

    Look CurrentLook(bool lowLight) const;
    /// Uses up the date stamp.
    ShotSettings TakeShotSettings();

private:
    struct Level {
        LONG value = 0;
        LONG flags = 0;
    };

    LONG Stored(DriverProperty property) const { return m_numbers[static_cast<DWORD>(property)]; }

    mutable std::mutex m_mutex;
    std::array<LONG, static_cast<DWORD>(DriverProperty::kLast) + 1> m_numbers{};
    std::map<LONG, Level> m_levels;
    DateStamp m_stamp;
    ExifNotes m_exif;
};

}  // namespace platform
