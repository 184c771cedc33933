// How another program asks for a picture or a clip, by WM_COPYDATA to the agent window. The bytes are fixed.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

// The dwData of the two forms of a request, and of their replies.
inline constexpr DWORD kRequestForm1 = 47000;
inline constexpr DWORD kRequestForm2 = 47003;
inline constexpr DWORD kReplyForm1 = 48000;
inline constexpr DWORD kReplyForm2 = 48002;

/// What the reply says.
enum class RequestStatus : DWORD {
    Captured = 0,
    Cancelled = 1,
    NotRecognised = 2,
    NoCameraView = 3,
    Invalid = 4,
    Failed = 6,  ///< out of memory, or the foreground was lost outside a review
    ForegroundLostInReview = 7,
};

/// Bits of dwAllowChangeParams: what the user may change while the request is served.
enum RequestPermission : DWORD {
    ALLOW_CHANGE_MODE = 0x1,
    ALLOW_CHANGE_SIZE = 0x2,
    ALLOW_CHANGE_STORAGE = 0x20,
};

/// Bits of dwCaptureFlag.
enum RequestCaptureFlag : DWORD {
    CAPTURE_RECORD_AUDIO = 0x1,
    CAPTURE_LIMIT_IS_SIZE = 0x8,  ///< dwVideoLimitSize counts bytes, not seconds
    CAPTURE_SECOND_CAMERA = 0x20,
    CAPTURE_WIDE_SCREEN = 0x40,
};

/// The only nDataType that is served: the reply carries the file's path.
inline constexpr DWORD kDataTypePath = 0;

/// The long form of a request, and what the application keeps of every form.
struct CAPTUREREQUIRE {
    DWORD cbSize;
    HWND hWndToNotify;
    DWORD nDestinationMode;
    DWORD nFileType;
    DWORD nOrientation;
    DWORD nResolution;
    DWORD dwVideoLimitSize;
    DWORD nDataType;
    WCHAR szSaveFolder[MAX_PATH];
    DWORD dwAllowChangeParams;
    DWORD dwCaptureFlag;
    BYTE bJpegQuality;
    WCHAR szCameraTitle[MAX_PATH];
    WCHAR szFilename[MAX_PATH];
};
static_assert(sizeof(CAPTUREREQUIRE) == 1604);
static_assert(offsetof(CAPTUREREQUIRE, szCameraTitle) == 562);

/// Form 1 is the fields from hWndToNotify to szSaveFolder, and the short form 2 those up to dwAllowChangeParams.
inline constexpr DWORD kForm1Bytes = offsetof(CAPTUREREQUIRE, dwAllowChangeParams) - sizeof(DWORD);
inline constexpr DWORD kShortForm2Bytes = offsetof(CAPTUREREQUIRE, dwCaptureFlag);
static_assert(kForm1Bytes == 548 && kShortForm2Bytes == 556);

/// The heads of the replies. The path follows, with its terminator. A failure has the status and nothing else.
struct CaptureReply1 {
    RequestStatus nStatus;
    DWORD cbData;
    DWORD nFileType;
    LONG nWidth;
    LONG nHeight;
};
static_assert(sizeof(CaptureReply1) == 20);

struct CaptureReply2 {
    DWORD cbSize;
    RequestStatus nStatus;
    DWORD cbData;
    DWORD nCaptureMode;
    DWORD nFileType;
    DWORD nOrientation;
    DWORD nResolution;
    DWORD dwVideoLimitSize;
    WCHAR szSaveFolder[MAX_PATH];
};
static_assert(sizeof(CaptureReply2) == 552);
