// The begin block: what the application hands to CCamMiddleLayer::BeginCam to start a stream.
//
// Every record starts out zero. Whoever fills one sets its dwSize to the record's sizeof.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "platform/core/types.h"

/// The stream to start, with or without the camera's light.
enum class StreamKind : BYTE {
    None = 0,
    PreviewWithLight = 1,
    Preview = 2,
    StillWithLight = 3,
    Still = 4,
    VideoWithLight = 5,
    Video = 6,
};

enum class StreamClass : BYTE {
    Preview = 0,
    Still = 2,
    Video = 3,
};

/// Receives a still's frame on the graph manager's event thread, which handles nothing else meanwhile.
/// The frame is writable and stays intact after the call.
using FrameCallback = std::function<void(std::span<BYTE> frame)>;

/// Notice of a recording's progress.
using RecordingCallback = std::function<void(DWORD type, DWORD value)>;

/// The right and bottom edges of all three rectangles are inclusive.
struct CameraParameter {
    StreamKind streamKind = StreamKind::None;
    int nSourceWidth = 0;  ///< With 0 for either side the preview takes the screen rectangle's size.
    int nSourceHeight = 0;
    int nCropLeft = 0;
    int nCropTop = 0;
    int nCropRight = 0;
    int nCropBottom = 0;
    bool bFrameStream = false;  ///< In a still: a series, whose frames keep coming and for which no file is written.
    int nScreenLeft = 0;
    int nScreenTop = 0;
    int nScreenRight = 0;
    int nScreenBottom = 0;
    std::array<BYTE, 3> abyReserved{};  ///< kCameraParameterReserved in a filled record.
    FrameCallback frameCallback;
    StreamClass streamClass = StreamClass::Preview;
    int nEncodeLeft = 0;
    int nEncodeTop = 0;
    int nEncodeRight = 0;
    int nEncodeBottom = 0;
};

inline constexpr std::array<BYTE, 3> kCameraParameterReserved{0, 8, 0};

/// How far the encoded picture is turned clockwise.
enum JpegRotationCode : DWORD {
    JPEG_ROTATE_0 = 0x1000,
    JPEG_ROTATE_90 = 0x2000,
    JPEG_ROTATE_270 = 0x4000,
    JPEG_ROTATE_180 = 0x8000,
};

struct JpegEncodeParams {
    DWORD dwSize = 0;
    DWORD dwRotation = 0;  ///< A JpegRotationCode.
    DWORD dwQuality = 0;   ///< The quality letter, whose code is the quality in per cent.
};

enum RecordFlag : DWORD {
    RECORD_VIDEO_MPEG4 = 0x1,
    RECORD_VIDEO_H263 = 0x2,
    RECORD_VIDEO_AVI = 0x4,
    RECORD_AUDIO_AMR = 0x10,
    RECORD_AUDIO_3G2 = 0x20,
    RECORD_NO_AUDIO = 0x80,
    RECORD_LIMIT_TIME = 0x100,
    RECORD_LIMIT_SIZE = 0x200,
    RECORD_TO_FILE = 0x800,  ///< Set in every filled record.
    RECORD_AUDIO_AAC = 0x8000,
    RECORD_VIDEO_H264 = 0x10000,
};

struct VideoRecordParams {
    DWORD dwSize = 0;
    DWORD dwFlags = 0;  ///< RecordFlag bits.
    int nWidth = 0;
    int nHeight = 0;
    int nBitRate = 0;
    DWORD dwFrameRate = 0;
    DWORD dwLimitKind = 0;   ///< RECORD_LIMIT_SIZE or RECORD_LIMIT_TIME.
    DWORD dwLimitValue = 0;  ///< Bytes or milliseconds.
    std::u16string strFolder;
    RecordingCallback recordingCallback;
    DWORD dwPreviewFrameBytes = 0;

    bool HasAudio() const { return (dwFlags & RECORD_NO_AUDIO) == 0; }
    bool HasTimeLimit() const { return (dwFlags & RECORD_LIMIT_TIME) != 0 || dwLimitKind == RECORD_LIMIT_TIME; }
};

struct AudioRecordParams {
    DWORD dwSize = 0;
    DWORD dwChannels = 0;
    DWORD dwSamplesPerSec = 0;
    DWORD dwBitsPerSample = 0;
    DWORD dwAvgBytesPerSec = 0;  ///< 0: follows from the other three.
};

/// The orientation that the application asks for: the preview is turned a quarter clockwise.
inline constexpr int kBeginOrientationQuarterTurn = 1;

/// A still takes only its size, rotation, path and callback from its own block, and a recording only its path.
/// The mode, the JPEG quality and the video and audio settings are those of the preview begun before.
struct CamMiddleLayerParams {
    DWORD dwSize = 0;
    std::u16string strFilePath;  ///< Overwritten if it exists. Empty in a still: no file is written.
    int nOrientation = 0;        ///< Quarter turns of the preview.
    DWORD dwProfileFlags = 0;    ///< The capture profile's ProfileProperty bits.
    CameraParameter camera;
    JpegEncodeParams jpeg;    ///< Filled unless the profile is a video profile.
    VideoRecordParams video;  ///< Filled, like `audio`, for a video profile.
    AudioRecordParams audio;
};
