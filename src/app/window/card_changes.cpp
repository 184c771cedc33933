// Storage cards that come and go, and the question where to save.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/settings/maker_values.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"

namespace {

/// When the user is asked whether to save on a card.
constexpr std::u16string_view kAskSetting = u"General\\EnableStorageCardPlugInMsg";
enum AskWhen : DWORD { ASK_ALWAYS = 0x1, ASK_ONCE = 0x2, ASK_NO_MORE = 0x4 };

constexpr int kMountLooks = 8;
constexpr DWORD kMountPauseMs = 100;

bool IsCardPort(const DEV_BROADCAST_PORT* port) {
    return port != nullptr && port->dbcp_devicetype == DBT_DEVTYP_PORT &&
           TextIn(port->dbcp_name).find(u"DSK") != std::u16string_view::npos;
}

bool AsksAboutCards() {
    return (MakerValue(kAskSetting).value_or(0) & (ASK_ALWAYS | ASK_ONCE)) != 0;
}

}  // namespace

void CVqCameraApp::OnDeviceChange(WPARAM event, const DEV_BROADCAST_PORT* port) {
    if (!IsCardPort(port)) {
        return;
    }
    const bool removed = event == DBT_DEVICEREMOVECOMPLETE;
    if (removed && !m_bActivate && m_bStorageChecked && !InMode(MODE_REVIEW | MODE_MENU) &&
        StorageIndex() == kMainMemoryStorage) {
        m_bStorageChecked = false;
        OnCardRemoved();
    } else if (!InMode(MODE_PREVIEW) || InMode(MODE_MENU)) {
        return;
    } else if (removed) {
        OnCardRemoved();
    } else if (event == DBT_DEVICEARRIVAL && !InMode(MODE_IPC)) {
        OnCardArrived();
    }
}

void CVqCameraApp::OnCardArrived() {
    AppLog(u"   DBT_DEVICEARRIVAL");
    m_Preferences.Put(pref::kCardPresent, true);
    if (!AsksAboutCards()) {
        return;
    }
    AwaitStorageListChange();
    ChooseStorage(m_StorageList.IndexOf(m_strStorageName));
    for (int look = 0; look < kMountLooks; ++look) {
        if (IsCardMounted()) {
            AskForStorage();
            return;
        }
        Sleep(kMountPauseMs);
    }
}

void CVqCameraApp::OnCardRemoved() {
    WaitStorageAndSuggest();
    SelectStorage(-1);
    UpdateRemainingCapacity();
    if (InMode(MODE_IPC)) {
        m_strRequireFolder = m_strSaveFolder;
    }
    m_Preferences.Put(pref::kCardPresent, false);
}

bool CVqCameraApp::IsCardMounted() {
    m_StorageList.Enumerate();
    const int count = m_StorageList.GetCount();
    return count > 1 && PathExists(u"\\" + m_StorageList.GetName(count - 1));
}

void CVqCameraApp::RememberWhetherCardIsPresent() {
    m_Preferences.Put(pref::kCardPresent, IsCardMounted());
}

void CVqCameraApp::CheckStorage() {
    if (InMode(MODE_REVIEW | MODE_MENU | MODE_SELFTIMER | MODE_REC_VIDEO | MODE_REC_IMAGE | MODE_SUSPEND) ||
        m_dwAutoFocusState.Has(AF_PRESSED | AF_RUNNING | AF_RESULT_SHOWN | AF_CAPTURE_WHEN_FOCUSED)) {
        return;
    }
    m_bNoStorageDialog = true;
    DisarmTimer(STORAGE_CHECK_EVENT);
    if (!InMode(MODE_IPC)) {
        RememberWhetherCardIsPresent();
        if (m_Preferences.Get(pref::kCardPresent) && AsksAboutCards() && m_bActivate && !InMode(MODE_MSGBOX)) {
            AskForStorage();
            m_bNoStorageDialog = false;
        }
    }
    m_bStorageChecked = true;
}

void CVqCameraApp::AskForStorage() {
    const bool once = (MakerValue(kAskSetting).value_or(0) & ASK_ONCE) != 0;
    if (once) {
        StopAskingForStorage();
    }
    // The answer is taken only once the storages count as checked.
    m_bStorageChecked = true;
    ShowOsdDialog(
        {.captionId = IDS_CAPTION_QUESTION,
         .textId = MakerSwitch(u"General\\EnableNewPromptStr4InnerStorage") ? IDS_ASK_INNER_STORAGE : IDS_ASK_STORAGE,
         .buttons = ButtonSet::OkCancel,
         .kind = MsgBoxKind::StorageChoice,
         .noSecondText = once,
         .comboForm = true});
}

void CVqCameraApp::StopAskingForStorage() {
    WriteRegDword(MakerPath(kAskSetting), ASK_NO_MORE);
}

void CVqCameraApp::ChooseWritableStorage() {
    int index = StorageIndex();
    while (index < m_StorageList.GetCount() && TryWritingTo(m_StorageList.GetName(index)) != ERROR_SUCCESS) {
        ++index;
    }
    ChooseStorage(index);
}
