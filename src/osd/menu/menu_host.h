#pragma once

#include <optional>

#include "foundation/capture_codes.h"
#include "osd/menu/menu_items.h"

/// A mask of CaptureSizeCodes for each camera.
struct OfferedSizes {
    DWORD main = 0;
    DWORD second = 0;

    constexpr DWORD Of(CameraModule camera) const { return camera == CameraModule::Main ? main : second; }
};

/// What the settings menu needs of the application.
class IMenuHost {
public:
    virtual bool IsUploadModeAllowed() const = 0;
    virtual bool AreThemesWide() const = 0;
    virtual bool HasColorEffect() const = 0;
    /// Nothing for a FileFormatCode whose encoder sets no limits.
    virtual std::optional<OfferedSizes> GetRecordableSizes(DWORD format) const = 0;
    /// Reads that storage's next file numbers into the settings and into the menu's three counters.
    virtual void LoadFileNumbers(int storage) = 0;
    virtual void StartNewFolder(int storage, MenuItem counter) = 0;

protected:
    ~IMenuHost() = default;
};
