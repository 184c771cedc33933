#include "services/upload/uploader_agent_client.h"

#include "foundation/log.h"
#include "foundation/messages.h"
#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/core/registry.h"
#include "platform/devices/upload/uploader_agent.h"
#include "platform/window/messages.h"

/// Runs on the agent's thread, so it leaves the icon to the main window.
class CUploaderCallback final : public IUploaderCallback {
public:
    CUploaderCallback(std::atomic<bool>& uploading, HWND mainWindow) : m_uploading(uploading), m_hWnd(mainWindow) {}

    void OnStatus(DWORD, UploadStatus status) override {
        switch (status) {
            case UPLOAD_STATUS_UPLOADING:
                AppLog(u"[Upload] Receive Uploader UPLOADING callback ");
                m_uploading = true;
                break;
            case UPLOAD_STATUS_UPLOADED:
                AppLog(u"[Upload] Receive Uploader UPLOADED callback ");
                m_uploading = false;
                break;
            case UPLOAD_STATUS_PENDING:
                AppLog(u"[Upload] Receive Uploader PENDING callback ");
                m_uploading = false;
                break;
        }
        PostMessage(m_hWnd, WM_REFRESH_UPLOAD_ICONS);
    }

    void OnUploadProcessed(DWORD taskId, int percent) override {
        AppLog(u"[Upload] OnUploadProcessed %d, %d", taskId, percent);
    }

private:
    std::atomic<bool>& m_uploading;
    const HWND m_hWnd;
};

namespace {

constexpr bool kShowUploaderUi = true;
constexpr std::u16string_view kAgentSettingsKey = u"Software\\Ombrix\\Uploader\\";

}  // namespace

CUploaderAgentClient::CUploaderAgentClient() = default;

CUploaderAgentClient::~CUploaderAgentClient() {
    if (m_library) {
        Release();
    }
}

bool CUploaderAgentClient::Init(UploaderHost* host) {
    const LogScope scope(u"[Upload] ++ Create uploader ", u"[Upload] -- Create uploader ");
    const bool created = !m_library && host != nullptr && CreateAgent(*host);
    if (!created) {
        AppLog(u"[Upload] Uploader Create Fail");
    }
    return created;
}

bool CUploaderAgentClient::CreateAgent(UploaderHost& host) {
    UniqueModule library(LoadLibrary(kUploaderAgentLibrary));
    const auto create =
        library ? GetProcAddress<CreateUploaderAgentFunction>(library.Get(), "CreateUploaderAgent") : nullptr;
    if (create == nullptr) {
        AppLog(u"[Upload] GetProcAddress Fail error code:%d", GetLastError());
        return false;
    }
    m_library = std::move(library);
    m_pCallback.reset(new (std::nothrow) CUploaderCallback(m_bUploading, host.GetMainWindow()));
    if (!m_pCallback) {
        AppLog(u"[Upload] Can't new uploader callback");
        return false;
    }

    m_bUploading = false;
    create(m_pAgent);
    if (m_pAgent != nullptr) {
        AppLog(u"[Upload] Create Uploader success! Address:%x ", m_pAgent);
        m_pAgent->SetCallback(m_pCallback.get());
    }
    ReadSilentMessageSetting();
    host.RefreshUploadIcons();
    return m_pAgent != nullptr;
}

void CUploaderAgentClient::Release() {
    AppLog(u"[Upload] ++ Close Uploader %x", m_pAgent);
    // The agent goes first, because its thread calls the callback until then.
    if (IUploaderAgent* agent = std::exchange(m_pAgent, nullptr)) {
        if (const auto release =
                GetProcAddress<ReleaseUploaderAgentFunction>(m_library.Get(), "ReleaseUploaderAgent")) {
            release(agent);
        } else {
            agent->SetCallback(nullptr);
        }
    }
    m_pCallback.reset();
    m_library.Reset();
    m_bUploading = false;
    AppLog(u"[Upload] -- Close Uploader");
}

bool CUploaderAgentClient::WillPromptForMetaData(UploadTaskType type) const {
    // The agent's own setting has no say here, but it explains a prompt that does not come.
    NKDbgPrintfW(u"[Upload] ShowUI: %d",
                 RegistryGetDWORD(HKEY_LOCAL_MACHINE, kAgentSettingsKey, u"ShowUI").value_or(0));
    return type == UploadTaskType::AgentPicture;
}

bool CUploaderAgentClient::AddUploadPhotoTasks(std::u16string_view path) {
    if (m_pAgent == nullptr) {
        return false;
    }
    const LogScope scope(Format(u"[Upload] ++AddUploadPhotoTasks %x", m_pAgent), u"[Upload] --AddUploadPhotoTasks");
    return m_pAgent->AddPhotoTask(path, kShowUploaderUi) == S_OK;
}

bool CUploaderAgentClient::AddUploadVideoTasks(std::u16string_view path) {
    if (m_pAgent == nullptr) {
        return false;
    }
    const LogScope scope(Format(u"[Upload] ++AddUploadVideoTasks %x", m_pAgent), u"[Upload] --AddUploadVideoTasks");
    return m_pAgent->AddVideoTask(path, kShowUploaderUi) == S_OK;
}
