#include "services/upload/photo_api_uploader.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"
#include "platform/devices/upload/photo_api.h"

namespace {

constexpr int kMaxPathUnits = 256;
constexpr std::u16string_view kOperatorName = u"Zentel";
constexpr std::u16string_view kFallbackDestinationId = u"PB";

struct ErrorText {
    WPARAM code;
    std::u16string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {PAPI_NO_ERROR, u"No error"},
    {PAPI_OUT_OF_MEMORY, u"Out of memory"},
    {PAPI_CANCELLED, u"Upload cancelled"},
    {PAPI_CORRUPT_FILE, u"The XML upload file is corrupt"},
    {PAPI_CONNECTION_ERROR, u"There has been a connection error"},
    {PAPI_TIMED_OUT, u"The connection has timed out"},
    {PAPI_NOT_REGISTERED, u"Not registered, cannot upload"},
    {PAPI_AUTHENTICATION_ERROR, u"Authentication error"},
    {PAPI_CANCEL_COMPLETE, u"Receive upload cancel complete notify!"},
};

std::u16string_view TextOfError(WPARAM code) {
    const auto found = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    return found != std::end(kErrorTexts) ? found->text : u"Unknown!";
}

}  // namespace

/// One loading of the library, with its functions.
struct CPhotoAPIUploader::Library {
    explicit Library(UniqueModule loaded) : module(std::move(loaded)) {}

    /// The export with the type of `Declared`.
    template <auto Declared>
    class Entry {
    public:
        Entry(Library& library, std::string_view name)
            : m_function(GetProcAddress<decltype(Declared)>(library.module.Get(), name)) {
            library.isComplete &= m_function != nullptr;
        }

        template <typename... Arguments>
        auto operator()(Arguments&&... arguments) const {
            return m_function(std::forward<Arguments>(arguments)...);
        }

    private:
        decltype(Declared) m_function;
    };

    const UniqueModule module;
    bool isComplete = true;

    Entry<photo_api::PAPINotifyOnUploadProgress> PAPINotifyOnUploadProgress{*this, "PAPINotifyOnUploadProgress"};
    Entry<photo_api::PAPIRemoveNotifyOnUploadProgress> PAPIRemoveNotifyOnUploadProgress{
        *this, "PAPIRemoveNotifyOnUploadProgress"};
    Entry<photo_api::PAPIGetUploadStatus> PAPIGetUploadStatus{*this, "PAPIGetUploadStatus"};
    Entry<photo_api::PAPIEnumDestinationInfo> PAPIEnumDestinationInfo{*this, "PAPIEnumDestinationInfo"};
    Entry<photo_api::PAPIGetUploadProgress> PAPIGetUploadProgress{*this, "PAPIGetUploadProgress"};
    Entry<photo_api::PAPIUpload> PAPIUpload{*this, "PAPIUpload"};
    Entry<photo_api::PAPIFreeFileData> PAPIFreeFileData{*this, "PAPIFreeFileData"};
    Entry<photo_api::PAPIAddFile> PAPIAddFile{*this, "PAPIAddFile"};
    Entry<photo_api::PAPICancelAllUploads> PAPICancelAllUploads{*this, "PAPICancelAllUploads"};
    Entry<photo_api::PAPICountFiles> PAPICountFiles{*this, "PAPICountFiles"};
    Entry<photo_api::PAPIGetNextFile> PAPIGetNextFile{*this, "PAPIGetNextFile"};
    Entry<photo_api::PAPIRemoveErrorNotification> PAPIRemoveErrorNotification{*this, "PAPIRemoveErrorNotification"};
    Entry<photo_api::PAPINotifyOnError> PAPINotifyOnError{*this, "PAPINotifyOnError"};
    Entry<photo_api::PAPIAreFilesUploading> PAPIAreFilesUploading{*this, "PAPIAreFilesUploading"};
    Entry<photo_api::PAPIWillPromptForMetaData> PAPIWillPromptForMetaData{*this, "PAPIWillPromptForMetaData"};
    Entry<photo_api::PAPINotify> PAPINotify{*this, "PAPINotify"};
    Entry<photo_api::PAPIRemoveNotification> PAPIRemoveNotification{*this, "PAPIRemoveNotification"};
};

CPhotoAPIUploader::CPhotoAPIUploader() = default;

CPhotoAPIUploader::~CPhotoAPIUploader() {
    Release();
}

bool CPhotoAPIUploader::Init(UploaderHost* host) {
    std::u16string path;
    if (host == nullptr ||
        !QueryRegString(OpenRegKey(kPhotoApiKey, HKEY_CURRENT_USER), kPhotoApiPathValue, path, kMaxPathUnits)) {
        return false;
    }
    m_pHost = host;
    if (m_pLibrary) {
        return true;
    }

    UniqueModule module(LoadLibrary(path));
    if (!module) {
        AppLog(u"[Upload] Upload DLL file (%s) is not exist", path);
        return false;
    }
    auto library = std::make_unique<Library>(std::move(module));
    if (!library->isComplete) {
        AppLog(u"[Upload] Upload API function mapping fail");
        return false;
    }
    m_pLibrary = std::move(library);

    const HWND window = host->GetMainWindow();
    m_pLibrary->PAPINotifyOnUploadProgress(window, WM_UPLOAD_PROGRESS, 0);
    m_pLibrary->PAPINotifyOnError(window, WM_UPLOAD_ERROR, 0);
    m_pLibrary->PAPINotify(window, WM_UPLOAD_ERROR, 0);
    AppLog(u"[Upload] Upload initial success!");
    host->RefreshUploadIcons();
    ReadSilentMessageSetting();
    return true;
}

void CPhotoAPIUploader::Release() {
    m_pHost = nullptr;
    if (const auto library = std::move(m_pLibrary)) {
        library->PAPIRemoveNotifyOnUploadProgress();
        library->PAPIRemoveErrorNotification();
        library->PAPIRemoveNotification();
    }
}

bool CPhotoAPIUploader::WillPromptForMetaData(UploadTaskType type) const {
    return m_pLibrary && type == UploadTaskType::PhotoApi &&
           m_pLibrary->PAPIWillPromptForMetaData(GetOperatorDestinationId()) && m_bShowSilentMessage;
}

bool CPhotoAPIUploader::UploadFile(std::u16string_view destinationId, std::u16string_view path) {
    if (!m_pLibrary) {
        return false;
    }
    const LogScope scope(u"[Upload] Upload file +++++++", u"[Upload] Upload file -------");
    PapiFileData files;
    const ScopeExit freeFileData([&] { m_pLibrary->PAPIFreeFileData(files); });
    if (m_pLibrary->PAPIAddFile(files, kMaxPathUnits, path) <= 0 ||
        std::ssize(destinationId) >= kPapiDestinationIdUnits) {
        return false;
    }
    PapiUploadRequest request{.files = &files};
    CopyText(request.destinationId, destinationId);
    m_pLibrary->PAPIUpload(destinationId.empty(), request);
    return true;
}

bool CPhotoAPIUploader::UploadFileDefault(std::u16string_view path) {
    return UploadFile({}, path);
}

bool CPhotoAPIUploader::UploadFileToOperator(std::u16string_view path) {
    return UploadFile(GetOperatorDestinationId(), path);
}

bool CPhotoAPIUploader::CancelAllUploads() {
    if (!m_pLibrary) {
        return false;
    }
    AppLog(u"[Upload] Cancel all upload task");
    m_pLibrary->PAPICancelAllUploads();
    return true;
}

std::u16string CPhotoAPIUploader::GetOperatorDestinationId() const {
    for (int cursor = 0; cursor >= 0;) {
        PapiDestinationInfo destination;
        if (!m_pLibrary || !m_pLibrary->PAPIEnumDestinationInfo(cursor, destination)) {
            AppLog(u"[Upload] Can't get Zentel destination ID!");
            return std::u16string(kFallbackDestinationId);
        }
        if (TextIn(destination.name).find(kOperatorName) != std::u16string_view::npos) {
            return std::u16string(TextIn(destination.id));
        }
    }
    return {};
}

void CPhotoAPIUploader::OnUploadProgress() {
    AppLog(u"[Upload] Handle upload progress msg");
    PapiProgress progress;
    if (!m_pLibrary || !m_pLibrary->PAPIGetUploadProgress(progress)) {
        return;
    }
    const std::u16string_view path = TextIn(progress.path);
    if (progress.percent == PAPI_PROGRESS_CANCELLED) {
        AppLog(u"[Upload] Upload file %s, cancel!", path);
        SetUploading(false);
    } else if (progress.percent < 0) {
        AppLog(u"[Upload] Error!! Change status, Upload file %s, progress %d%%", path, progress.percent);
        SetUploading(false);
    } else if (progress.percent >= PAPI_PROGRESS_COMPLETE) {
        AppLog(u"[Upload] Upload file %s, complete!", path);
        if (m_bUploading) {
            SetUploading(false);
        }
    } else {
        AppLog(u"[Upload] Upload file progress %s, progress %d%%", path, progress.percent);
        if (!m_bUploading) {
            AppLog(u"[Upload] Change status, Upload file %s, progress %d%%", path, progress.percent);
            SetUploading(true);
        }
    }
}

void CPhotoAPIUploader::OnUploadError(WPARAM code) {
    AppLog(u"[Upload] Upload error msg : %s", TextOfError(code));
    if (code == PAPI_CANCEL_COMPLETE) {
        SetUploading(false);
    }
}

void CPhotoAPIUploader::SetUploading(bool uploading) {
    m_bUploading = uploading;
    if (m_pHost != nullptr) {
        m_pHost->RefreshUploadIcons();
    }
}
