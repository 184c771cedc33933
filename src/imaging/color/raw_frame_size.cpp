/*
 * Tests the format on a 2 by 2 frame, so an empty `size` alone never logs a refusal.
 */
#include "imaging/color/raw_frame_size.h"

#include "foundation/log.h"

std::size_t CamGFunc::GetImageRawBufSize(SIZE size, ColorFormat format) {
    constexpr SIZE kSmallestFrame{2, 2};
    if (RawFrameSize(kSmallestFrame, format) == 0) {
        AppLog(u"%sCamGFunc::GetImageRawBufSize, Not support format", kTagFail);
    }
    return RawFrameSize(size, format);
}
