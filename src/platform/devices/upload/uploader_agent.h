// The uploader agent library. It is loaded by its file name and may be absent; uploads land in "\Uploads".
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/hresult.h"
#include "platform/core/module.h"

inline constexpr std::u16string_view kUploaderAgentLibrary = u"OmbrixUploaderAgent.dll";

enum UploadStatus : DWORD {
    UPLOAD_STATUS_PENDING = 1,  ///< Not under way: the upload has failed and is left to the user.
    UPLOAD_STATUS_UPLOADING = 2,
    UPLOAD_STATUS_UPLOADED = 4,
};

/// Called on the agent's own thread, and never once ReleaseUploaderAgent has returned.
class IUploaderCallback {
public:
    virtual void OnStatus(DWORD taskId, UploadStatus status) = 0;
    virtual void OnUploadProcessed(DWORD taskId, int percent) = 0;

protected:
    ~IUploaderCallback() = default;
};

class IUploaderAgent {
public:
    /// Each takes a copy of the file. With `showUi` the uploader comes to the front for a while.
    virtual HRESULT AddPhotoTask(std::u16string_view path, bool showUi) = 0;
    virtual HRESULT AddVideoTask(std::u16string_view path, bool showUi) = 0;

    /// The earlier callback is not running when this returns.
    virtual HRESULT SetCallback(IUploaderCallback* callback) = 0;

protected:
    ~IUploaderAgent() = default;
};

/// "CreateUploaderAgent".
using CreateUploaderAgentFunction = HRESULT(IUploaderAgent*& agent);
/// "ReleaseUploaderAgent": the uploads that are under way finish at once.
using ReleaseUploaderAgentFunction = void(IUploaderAgent* agent);

namespace platform {

std::vector<Export> UploaderAgentExports();
inline const LibraryRegistration kUploaderAgent{kUploaderAgentLibrary, UploaderAgentExports};

}  // namespace platform
