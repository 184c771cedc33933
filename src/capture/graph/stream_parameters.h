#pragma once

#include "capture/begin_params.h"
#include "platform/core/geometry.h"

enum class CaptureState : int { Idle = 0, Preview = 1, Still = 2, Video = 3 };

/// The graph manager keeps two of these: what the last begin blocks asked for, and what the filters are set up for.
/// It reconnects a path only when a difference between them calls for that.
struct DShowCamParameter {
    SIZE previewSize;
    SIZE stillSize;
    SIZE videoSize;
    JpegEncodeParams jpeg;
    VideoRecordParams video;
    AudioRecordParams audio;
};

/// Whether the two describe the same samples.
constexpr bool IsSameAudioFormat(const AudioRecordParams& a, const AudioRecordParams& b) {
    return a.dwChannels == b.dwChannels && a.dwSamplesPerSec == b.dwSamplesPerSec &&
           a.dwBitsPerSample == b.dwBitsPerSample && a.dwAvgBytesPerSec == b.dwAvgBytesPerSec;
}
