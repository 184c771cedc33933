/*
 * Keeps a private copy of a stamp's RGB pixels and paints them onto a planar 4:2:0 frame. IsValid
 * has to approve a record before the constructor reads through its pointer. BlendInto clips the
 * stamp, converts it to YUV and copies the pixels that are not black.
 */
#include "platform/media/driver/date_stamp.h"

#include <algorithm>

#include "platform/media/codecs/frame_converter.h"

namespace platform {

DateStamp::DateStamp(const DateStampRecord& record)
    : m_record(record), m_pixels(record.pixels, record.pixels + RawFrameSize(record.stampSize, ColorFormat::Rgb888)) {
    m_record.pixels = nullptr;
}

bool DateStamp::IsValid(const DateStampRecord& record) {
    // At 16384 a side, three bytes a pixel make 805306368, which still fits a signed 32-bit
    // number.
    constexpr LONG kFarthest = 1 << 14;
    const auto within = [](LONG value, LONG lowest) { return value >= lowest && value <= kFarthest; };
    return record.pixels != nullptr && within(record.stampSize.cx, 1) && within(record.stampSize.cy, 1) &&
           within(record.position.x, -kFarthest) && within(record.position.y, -kFarthest);
}

void DateStamp::BlendInto(const Frame& frame) const {
    const RECT area = RECT::At(m_record.position, m_record.stampSize).Intersection(RECT::At({}, frame.size));
    if (area.IsEmpty()) {
        return;
    }
    const ConstFrame stamp = ConstFrame::Over(m_pixels, m_record.stampSize, ColorFormat::Rgb888);
    OwnedFrame yuv(stamp.size, ColorFormat::Yuv444Planar);
    ConvertFrame(stamp, yuv.View());
    const auto ink = yuv.View().planes;
    const ConstPlane& rgb = stamp.planes[0];

    for (LONG y = area.top; y < area.bottom; ++y) {
        // A stamp at y = -10 starts with its row 10 at the frame's top.
        const LONG row = y - m_record.position.y;
        for (LONG x = area.left; x < area.right; ++x) {
            const LONG column = x - m_record.position.x;
            const std::span pixel(rgb.Row(row) + column * rgb.sampleBytes, rgb.sampleBytes);
            if (std::ranges::max(pixel) != 0) {
                frame.planes[0].Row(y)[x] = ink[0].Row(row)[column];
                // Four pixels share one chroma sample, and the last one painted decides it.
                frame.planes[1].Row(y / 2)[x / 2] = ink[1].Row(row)[column];
                frame.planes[2].Row(y / 2)[x / 2] = ink[2].Row(row)[column];
            }
        }
    }
}

}  // namespace platform
