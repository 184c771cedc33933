#include "app/sharing/contact_picture.h"

#include <new>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/disk_file.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"
#include "platform/core/process.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/contact_chooser.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kChooserDetectPeriodMs = 100;

DWORD ReadPicture(std::u16string_view path, std::vector<BYTE>& picture) {
    try {
        CDiskFile file;
        if (!file.Open(path, CDiskFile::kRead | CDiskFile::kOthersMayRead)) {
            return ERROR_OPEN_FAILED;
        }
        picture.resize(file.GetLength());
        picture.resize(file.Read(picture));
        return ERROR_SUCCESS;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (const CError&) {
        return ERROR_OPEN_FAILED;
    }
}

HRESULT WritePicture(IItem& item, IStream& stream, std::u16string_view path) {
    std::vector<BYTE> picture;
    if (const DWORD error = ReadPicture(path, picture); error != ERROR_SUCCESS) {
        return static_cast<HRESULT>(error);
    }
    if (const HRESULT written = stream.Write(picture); FAILED(written)) {
        return GetLastError() != ERROR_SUCCESS ? static_cast<HRESULT>(GetLastError()) : written;
    }
    const HRESULT committed = stream.Commit();
    return FAILED(committed) ? committed : item.Save();
}

HRESULT SetPictureWhileLoggedOn(IPOutlookApp& application, CEOID contact, std::u16string_view path, bool checkOnly) {
    ComPtr<IUnknown> object;
    ComPtr<IItem> item;
    ComPtr<IStream> stream;
    HRESULT result = application.GetItemFromOid(contact, object);
    if (SUCCEEDED(result)) {
        result = object.As(item);
    }
    if (SUCCEEDED(result)) {
        result = item->OpenProperty(PIMPR_PICTURE, GENERIC_READ | GENERIC_WRITE, stream);
    }
    if (FAILED(result)) {
        return result;
    }
    return checkOnly ? kOnlyChecked : WritePicture(*item.Get(), *stream.Get(), path);
}

HRESULT AskForContact(HWND owner, CHOOSECONTACT& choice) {
    const UniqueModule library(LoadLibrary(kContactChooserLibrary));
    const LogScope scope(u" : Contact chooser start", u" : Contact chooser end");
    const auto choose = library ? GetProcAddress<ChooseContactFunction>(library.Get(), "ChooseContact") : nullptr;
    if (choose == nullptr) {
        return E_ABORT;
    }
    WriteRegDword(MakerPath(u"Common\\CallerHandle"), owner.Value());
    choice.hwndOwner = IsWindow(owner) ? owner : nullptr;
    return choose(choice);
}

}  // namespace

bool LaunchContactAgent(std::u16string_view path) {
    const std::u16string command = Format(u"%s %s", u"-Photo", path);
    if (!CreateProcess(kContactAgent, command)) {
        AppLog(u" ContactAgent create fail , Getlasterror = %d, Process is %s, Command is %s", GetLastError(),
               kContactAgent, command);
        return false;
    }
    AppLog(u" ContactAgent create successfully, process is %s, command is %s", kContactAgent, command);
    return true;
}

HRESULT CamGFunc::SetContactPicture(CEOID contact, std::u16string_view path, bool checkOnly) {
    if (const HRESULT result = CoInitializeEx(COINIT_MULTITHREADED); FAILED(result)) {
        return result;
    }
    const ScopeExit uninitialize([] { CoUninitialize(); });
    ComPtr<IPOutlookApp> application;
    if (const HRESULT result = CoCreateInstance(CLSID_Application, application); FAILED(result)) {
        return result;
    }
    if (const HRESULT result = application->Logon(); FAILED(result)) {
        return result;
    }
    const ScopeExit logOff([&application] { application->Logoff(); });
    return SetPictureWhileLoggedOn(*application.Get(), contact, path, checkOnly);
}

HRESULT CamGFunc::ChooseContactAndSetPicture(HWND owner, std::u16string_view path, bool checkOnly,
                                             std::u16string_view title) {
    if (path.empty()) {
        return static_cast<HRESULT>(ERROR_INVALID_PARAMETER);
    }
    if (LaunchContactAgent(path)) {
        return S_OK;
    }
    CHOOSECONTACT choice{.dwFlags = CCF_CHOOSECONTACTONLY, .lpstrTitle = std::u16string(title)};
    const HRESULT result = AskForContact(owner, choice);
    return result == S_OK ? SetContactPicture(choice.oidContactID, path, checkOnly) : result;
}

void CVqCameraApp::AssignToContact() {
    m_dwCurrentMode.Clear(MODE_REVIEW);
    if (!PathExists(m_strLastCapture)) {
        ShowOsdMessageBox(IDS_CAPTION_WARNING, IDS_ERR_FILE_MISSING, ButtonSet::Ok);
        return;
    }
    ArmTimer(CONTACT_CHOOSER_DETECT_EVENT, kChooserDetectPeriodMs);
    m_bChooserRunning = true;
    RunContactChooser();
    m_bChooserRunning = false;
    DisarmTimer(CONTACT_CHOOSER_DETECT_EVENT);

    // Where no window came up, no activation brings the preview back.
    if (m_bActivate && !InMode(MODE_PREVIEW)) {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
    Invalidate();
}

void CVqCameraApp::RunContactChooser() {
    // A copy, since messages are handled while the chooser is open.
    const std::u16string path = m_strLastCapture;
    const HRESULT result = CamGFunc::ChooseContactAndSetPicture(m_hWnd, path, false);
    WriteRegDword(kContactChooserPath, 0);
    // The picture's own results (a file that did not open, too little memory) are positive system error codes.
    if (result != S_OK && result != E_ABORT) {
        PostMessage(m_hWnd, WM_CONTACT_CHOOSER_FAIL);
    }
}
