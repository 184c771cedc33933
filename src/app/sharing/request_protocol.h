// How another program asks for a picture or a clip, by WM_COPYDATA to the agent window. The bytes are fixed.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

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
