// The camera's sounds, which are WAVE resources of the resource library.
#pragma once

#include "platform/core/types.h"

enum SoundId : UINT {
    IDW_NONE = 0,
    IDW_RECORD_START = 1020,
    IDW_RECORD_END = 1021,
    IDW_SHUTTER = 1022,
    IDW_SERIES_FRAME = 1023,
    IDW_SELFTIMER_TICK = 1024,
    IDW_SELFTIMER_FINAL = 1025,  ///< A quarter of a second, to be looped.
    IDW_FOCUS_START = 1026,
    IDW_FOCUS_LOCK = 1027,
};
