#include "foundation/deb_log/log_settings.h"

#include "foundation/deb_log/exe_info.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"

namespace {

constexpr std::u16string_view DEB_OMBRIX_PATH = u"SOFTWARE\\Ombrix\\";
constexpr std::u16string_view kLoggerKeyName = u"DebLogger";
constexpr std::u16string_view kZoneKeyName = u"Zone";
constexpr std::u16string_view kZonesPath = u"SOFTWARE\\Ombrix\\DebLogger\\Zone";
constexpr std::u16string_view kOutputEnable = u"OutputEnable";
constexpr std::u16string_view kSeverity = u"Severity";

struct Setting {
    std::u16string_view name;
    WORD LogSettings::*field;
    WORD usedBits = 0xFFFF;
};
constexpr Setting kSettings[] = {
    {u"OutputType", &LogSettings::outputType},
    {kSeverity, &LogSettings::severity},
    {u"FileMode", &LogSettings::fileMode},
    {u"TimeFormat", &LogSettings::timeFormat, 0xFF},
};

bool WriteDefaults(const RegKey& logger) {
    bool allWritten = true;
    for (const Setting& setting : kSettings) {
        if (const DWORD error = RegSetValueEx(logger, setting.name, RegValue::Dword(LogSettings{}.*setting.field))) {
            ReportEarly(Format(u"Set value of %s in registry key %s unsuccessfully, Last Error = 0x%08X", setting.name,
                               kLoggerKeyName, error));
            allWritten = false;
        } else {
            ReportEarly(Format(u"Succeed to set value of %s in registry key %s\r\n", setting.name, kLoggerKeyName));
        }
    }
    return allWritten;
}

bool CreateZonesKey(const RegKey& logger) {
    RegKey zones;
    if (const DWORD error = RegCreateKeyEx(logger, kZoneKeyName, zones)) {
        ReportEarly(
            Format(u"Failed to create subkey %s of %s, Last Error = 0x%08X\r\n", kZoneKeyName, kLoggerKeyName, error));
        return false;
    }
    ReportEarly(Format(u"Succeed to create subkey %s of %s\r\n", kZoneKeyName, kLoggerKeyName));
    return true;
}

void Override(LogSettings& settings, const RegKey& key) {
    for (const Setting& setting : kSettings) {
        if (DWORD value = 0; QueryRegDword(key, setting.name, value)) {
            settings.*setting.field = value & setting.usedBits;
        }
    }
}

RegKey ZoneKey(std::u16string_view zoneName) {
    return RegKey(HKEY_LOCAL_MACHINE).Below(kZonesPath).Below(zoneName);
}

}  // namespace

bool DebLog_CreateSettings() {
    ReportEarly(Format(u"DEB_OMBRIX_PATH = %s", DEB_OMBRIX_PATH));
    RegKey maker;
    if (const DWORD error = RegOpenKeyEx(HKEY_LOCAL_MACHINE, DEB_OMBRIX_PATH, maker)) {
        ReportEarly(Format(u"Open registry key %s unsuccessfully, Last Error = 0x%08X", DEB_OMBRIX_PATH, error));
        return false;
    }
    RegKey logger;
    bool isNew = false;
    if (const DWORD error = RegCreateKeyEx(maker, kLoggerKeyName, logger, &isNew)) {
        ReportEarly(Format(u"Create registry key %s unsuccessfully, Last Error = 0x%08X", kLoggerKeyName, error));
        return false;
    }
    return !isNew || (WriteDefaults(logger) && CreateZonesKey(logger));
}

LogSettings ReadLogSettings(std::u16string_view programTitle) {
    const RegKey logger = RegKey(HKEY_LOCAL_MACHINE).Below(DEB_OMBRIX_PATH).Below(kLoggerKeyName);
    LogSettings settings;
    Override(settings, logger);
    Override(settings, logger.Below(programTitle));
    return settings;
}

bool CreateZoneSettings(std::u16string_view zoneName) {
    // Writing the value makes the key in the same step. A key left without it, by a kill or for a program that starts
    // at the same time, would fail the zone.
    RegKey existing;
    const RegKey zone = ZoneKey(zoneName);
    return RegOpenKeyEx(zone, {}, existing) == ERROR_SUCCESS || SetRegDword(zone, kOutputEnable, ZoneSettings::kOn);
}

std::optional<ZoneSettings> ReadZoneSettings(std::u16string_view zoneName, WORD defaultThreshold) {
    const RegKey key = ZoneKey(zoneName);
    DWORD outputEnable = 0;
    if (!QueryRegDword(key, kOutputEnable, outputEnable)) {
        ReportEarly(Format(u"Read value from registry key %s\\%s with zone name %s unsuccessfully", kZonesPath,
                           zoneName, zoneName));
        return std::nullopt;
    }
    DWORD threshold = defaultThreshold;
    QueryRegDword(key, kSeverity, threshold);
    return ZoneSettings{outputEnable, static_cast<WORD>(threshold)};
}
