#pragma once

#include <vector>

#include "platform/media/codecs/frame.h"
#include "platform/media/date_stamp_record.h"

namespace platform {

/// The driver's own copy of a date stamp.
class DateStamp {
public:
    /// One that changes no picture.
    DateStamp() = default;
    /// The record has to be valid.
    explicit DateStamp(const DateStampRecord& record);

    static bool IsValid(const DateStampRecord& record);

    /// Without the pixels.
    const DateStampRecord& Record() const { return m_record; }

    /// Into a Yuv420Planar frame, as far as the stamp lies inside it.
    void BlendInto(const Frame& frame) const;

private:
    DateStampRecord m_record;
    std::vector<BYTE> m_pixels;
};

}  // namespace platform
