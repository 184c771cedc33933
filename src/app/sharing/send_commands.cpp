// Sending the last capture on: by MMS or e-mail, to a registered target, or into a call.

#include <algorithm>

#include "app/camera_app.h"
#include "app/settings/maker_values.h"
#include "foundation/path_helpers.h"
#include "foundation/utility_library.h"
#include "platform/core/process.h"
#include "platform/core/text.h"
#include "platform/core/units.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/mail.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "services/email.h"

namespace {

constexpr DWORD kEmailReturnCheckMs = 1000;

std::u16string CannotStartText(std::u16string_view programName) {
    // The spaces belong to the inserted text, so the sentence around it reads properly with a
    // name, as in " <Name> ", and closes up to one space without it.
    return Format(LoadText(IDS_ERR_PROGRAM), programName.empty() ? u" " : Format(u" <%s> ", programName));
}

bool IsLargerThan(std::u16string_view path, DWORD kilobytes) {
    const auto file = FindFirstFile(path);
    // A missing file counts as not larger. The product is taken in 64 bits, since a limit of 4 GB
    // or more would wrap around in 32.
    return file && file->nFileSize > ULONGLONG{kilobytes} * kKilobyte;
}

HRESULT ComposeMms(const std::u16string& path) {
    const WaitCursor cursor;
    return MailComposeMessage(
        {.dwFlags = MCF_ACCOUNT_IS_NAME, .pszAttachments = {path}, .pszAccount = std::u16string(kSmsStoreName)});
}

bool ComposeEmail(const std::u16string& path) {
    const WaitCursor cursor;
    AppLog(u"(%lu)Send via Email", GetTickCount());
    // The composer below is a fallback for when this call does not report S_OK.
    if (EnumEmailAddByUser(path) == S_OK) {
        return true;
    }
    // A recipient that looks like an address makes the composer offer the e-mail accounts.
    const TickLogScope scope(u"+MailComposeMessage time %d", u"-MailComposeMessage time %d");
    return MailComposeMessage({.pszTo = u"@", .pszAttachments = {path}}) == S_OK;
}

}  // namespace

std::optional<std::vector<MsgBoxChoice>> CVqCameraApp::PrepareSendMenu(SendMenuKind menu) {
    const bool clips = menu == SendMenuKind::Clip;
    // A reference to the member itself, so the list loaded below is kept. The registry is read
    // again only once that member has been emptied.
    auto& targets = clips ? m_ClipTargets : m_PictureTargets;
    if (!targets) {
        targets = LoadSendCommands(clips, m_Maker.ClientUI);
    }
    // SendToTarget needs this to look an id up in the same list, because both menus number their
    // targets from SEND_TARGET_FIRST.
    m_LastSendMenu = menu;
    // Building the menu also writes the command ids into the stored targets, so it must precede
    // any lookup by id.
    return BuildSendMenu(*targets, {.kind = menu,
                                    .upload = m_Preferences.bUpload != 0,
                                    .liteUpload = m_Preferences.bUploadOperatorLite != 0,
                                    .mmsText = m_strMmsMenuText});
}

bool CVqCameraApp::HandleSendCommand(UINT id) {
    m_bUploadTaskAdded = false;
    // The file may have been removed since it was taken, so this is checked once for all the ways
    // of sending.
    if (!PathExists(m_strLastCapture)) {
        CloseMessageBox();
        ShowOsdMessageBox(IDS_CAPTION_WARNING, IDS_ERR_FILE_MISSING, ButtonSet::Ok);
        return true;
    }
    // These ids were handed out by BuildSendMenu, and both ends of the range belong to it. The
    // uploads and the fixed commands have ids of their own.
    if (id >= SEND_TARGET_FIRST && id <= SEND_TARGET_LAST) {
        return SendToTarget(id);
    }
    if (id >= UPLOAD_TO_OPERATOR && id <= UPLOAD_CLIP_TASK) {
        return UploadLastCapture(id);
    }
    switch (id) {
        case SEND_MMS:
            return SendByMms();
        case SEND_EMAIL:
            return SendByEmail();
        case SEND_VIDEO_SHARE:
            return StartVideoShare(Format(u"%s \"%s\"", u"VSE_SHARE_RECORED", m_strLastCapture));
        default:
            return true;
    }
}

// Marks that another program is about to take the screen. A caller whose launch then fails has to
// clear m_bLaunchedOther again, as the MMS and e-mail paths do.
void CVqCameraApp::YieldScreen() {
    m_bLaunchedOther = true;
    HideOverlay();
}

bool CVqCameraApp::SendByMms() {
    if (!m_hMmsLimitLibrary) {
        ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_MMS_UNAVAILABLE, ButtonSet::Done);
        return false;
    }
    // The flag makes the question appear once per attempt. With a limit of 300 KB and a file of
    // 500 KB, the first call sets it and asks. The next call finds it set, clears it and goes on
    // to send whatever size the file has by then.
    m_bMmsWarningPending = !m_bMmsWarningPending && MakerSwitch(u"Image\\EnableResizePic") &&
                           IsLargerThan(m_strLastCapture, m_dwMmsLimitKB);
    if (m_bMmsWarningPending) {
        ShowOsdMessageBox(IDS_CAPTION_QUESTION, IDS_ASK_SMALLER_COPY, ButtonSet::YesNo, MsgBoxKind::MmsOversize);
        // Nothing has been sent yet; the answer to the box decides what follows.
        return false;
    }

    // Precedes the composer, so that the overlay is gone when the composer's window appears.
    YieldScreen();
    const HRESULT result = ComposeMms(m_strLastCapture);
    if (result == S_OK) {
        return true;
    }
    m_bLaunchedOther = false;
    // Only E_FAIL is announced as an error. Other results just bring the open box back to the
    // screen.
    if (result == E_FAIL) {
        ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_MMS, ButtonSet::Done);
    } else {
        RepaintMessageBox();
    }
    return false;
}

bool CVqCameraApp::SendByEmail() {
    // Armed before the composer starts and disarmed on failure, so that the timer does not go off
    // behind the error message.
    ArmTimer(SENDEMAIL_BACKTOPREVIEW_EVENT, kEmailReturnCheckMs);
    YieldScreen();
    if (ComposeEmail(m_strLastCapture)) {
        return true;
    }
    DisarmTimer(SENDEMAIL_BACKTOPREVIEW_EVENT);
    m_bLaunchedOther = false;
    ShowOsdMessageBox(IDS_APP_TITLE, IDS_ERR_EMAIL, ButtonSet::Done);
    return false;
}

bool CVqCameraApp::SendToTarget(UINT id) {
    const auto& targets = m_LastSendMenu == SendMenuKind::Clip ? m_ClipTargets : m_PictureTargets;
    if (!targets) {
        return false;
    }
    // Targets without a numbered row have the id 0, so a lookup in the target range does not find
    // them.
    const auto target = std::ranges::find(*targets, id, &SendCommandEntry::commandId);
    if (target == targets->end()) {
        return false;
    }
    const std::u16string& agent = target->AgentName;
    // A program is started with a command line, while a library is loaded and called in this
    // process. If either fails, control reaches the common message at the end.
    if (target->IsProgram()) {
        if (CreateProcess(agent, BuildSendCommandLine(agent, m_strLastCapture, CurrentType()))) {
            return true;
        }
    } else if (HandToLibrary(agent, m_strLastCapture, CurrentType())) {
        // No program comes to the front, so no activation will bring the preview back.
        PostCommand(IDC_CMD_BACKTOPREVIEW);
        return true;
    }
    ShowOsdMessageBox(IDS_APP_TITLE, CannotStartText(target->ModuleName), ButtonSet::Done);
    return false;
}

bool CVqCameraApp::StartVideoShare(std::u16string_view commandLine) {
    // Without the service there is just a beep and no message.
    if (!m_VideoShare.IsEnabled()) {
        MessageBeep(MB_OKCANCEL);
        return false;
    }
    if (CreateProcess(kContactPicker, commandLine)) {
        return true;
    }
    Invalidate();
    ShowOsdMessageBox(IDS_MODE_VIDEO_SHARE, CannotStartText(LoadText(IDS_MODE_VIDEO_SHARE)), ButtonSet::Done);
    return false;
}

void CVqCameraApp::StartLiveVideoShare() {
    // The result can be dropped because StartVideoShare has already told the user about a failure.
    StartVideoShare(u"VSE_SHARE_LIVE");
}
