// The date and time in a corner of the picture: drawn here, blended in by the camera driver.
#pragma once

#include <functional>
#include <mutex>
#include <span>

#include "imaging/stamp/stamp_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/media/date_stamp_record.h"

/// By capture size code.
SIZE GetDateStampSize(DWORD sizeCode);

/// What the application knows about the shot that is to be stamped.
struct DateStampShot {
    HWND mainWindow;     ///< Lends its font.
    DWORD sizeCode = 0;  ///< The current capture size code.
    StampCorner cornerSetting = StampCorner::BottomRight;
    Rotation pictureRotation = Rotation::None;  ///< The G-sensor's rotation index: the turn that the frame will get.
    SIZE pictureSize;
    ColorFormat format = ColorFormat::None;
};

/// Owns the stamp bitmap. The application holds one, and its own ApplyDateStamp only fills a DateStampShot and passes
/// a function that sets the date-stamp property. Any thread may call.
class DateStamp {
public:
    /// The record's pixels are valid during the call only, and the call must not come back to this object.
    using Sender = std::function<void(const DateStampRecord&)>;

    /// Makes the cleared bitmap for a capture size, in place of the one before. False when memory is short.
    bool Create(DWORD sizeCode);
    void Free();
    bool Exists() const;

    /// Draws the current time, turns it through `scratch` so that it ends up upright, and sends it. Sends nothing, and
    /// returns false, without a scratch buffer or a bitmap of the size that the shot needs.
    bool ApplyDateStamp(std::span<BYTE> scratch, const DateStampShot& shot, const Sender& send);

private:
    mutable std::mutex m_mutex;
    DibSection m_bitmap;
    SIZE m_size;
};
