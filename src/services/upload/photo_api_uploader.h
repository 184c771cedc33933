#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/upload/uploader_base.h"

/// The client of the PhotoAPI library, which reports by WM_UPLOAD_PROGRESS and WM_UPLOAD_ERROR to the main window.
class CPhotoAPIUploader final : public CUploaderBase {
public:
    CPhotoAPIUploader();
    ~CPhotoAPIUploader() override;

    /// A library that lacks any of its functions is not used.
    bool Init(UploaderHost* host) override;
    void Release() override;
    /// The library keeps no queue that the camera could show; see IsUploading.
    bool IsFileInQueue() const override { return false; }
    bool WillPromptForMetaData(UploadTaskType type) const override;

    bool IsUploading() const { return m_bUploading; }

    /// True once the library has been asked; what becomes of the upload arrives as messages.
    /// An empty id means the default destination.
    bool UploadFile(std::u16string_view destinationId, std::u16string_view path);
    bool UploadFileDefault(std::u16string_view path);
    bool UploadFileToOperator(std::u16string_view path);
    bool CancelAllUploads();

    /// Empty when the operator is not among the destinations.
    std::u16string GetOperatorDestinationId() const;

    void OnUploadProgress();
    void OnUploadError(WPARAM code);

private:
    struct Library;

    void SetUploading(bool uploading);

    UploaderHost* m_pHost = nullptr;
    std::unique_ptr<Library> m_pLibrary;
    bool m_bUploading = false;
};
