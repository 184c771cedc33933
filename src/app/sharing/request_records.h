// Reading and checking capture requests, and writing their replies. What another program sends is never trusted.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/settings/capture_profile.h"
#include "app/sharing/request_protocol.h"

struct ReceivedRequest {
    RequestKind kind;
    CAPTUREREQUIRE block;  ///< Completed to the long form. Its texts are terminated.
};

/// Nothing for an unknown dwData or a wrong size.
std::optional<ReceivedRequest> ParseRequest(DWORD dwData, std::span<const BYTE> bytes);

/// Gives an MMS clip that has no limit, or one beyond the operator's, the operator's size limit.
void LimitMmsRequest(CAPTUREREQUIRE& request, DWORD mmsLimitKB);

/// Whether the request can be served. A size that no such capture has is replaced.
bool CheckRequireParameter(CAPTUREREQUIRE& request);

/// Whether the name in the folder makes a path of at most MAX_PATH - 1 characters.
bool FitsInPath(std::u16string_view folder, std::u16string_view name);

/// The container that was asked for when the mask of formats allows it, otherwise the best that it does allow.
VideoFormat ChooseRequestedContainer(DWORD fileType, DWORD allowedFormats);

/// What a reply tells about a capture.
struct CaptureResult {
    CaptureProfile profile;
    CameraModule camera = CameraModule::Main;
    VideoFormat container = VideoFormat::Mp4;
    SIZE size;
    std::u16string folder;
    std::u16string path;
};

struct Reply {
    DWORD dwData = 0;
    std::vector<BYTE> bytes;
};

Reply MakeFailureReply(RequestKind kind, RequestStatus status);
/// A failure reply when the request wants anything but a path.
Reply MakeSuccessReply(const ReceivedRequest& request, const CaptureResult& result);
