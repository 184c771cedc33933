// Sending and deleting the capture under review.

#include "app/camera_app.h"
#include "app/settings/maker_values.h"
#include "foundation/path_helpers.h"
#include "foundation/utility_library.h"
#include "platform/core/text.h"

namespace {

/// With each folder under the name that the shell shows for it.
std::u16string DisplayPath(std::u16string_view path) {
    const std::vector<std::u16string_view> parts = Split(path, u"\\");
    // One string collects the true path, which the shell needs for its lookup, and the other the
    // names to show. Mixing them would break the lookup of every folder below a renamed one.
    std::u16string real;
    std::u16string shown;
    // Has to be a reference, because the last part is recognised by its address. That part is the
    // file itself and keeps its own name.
    for (const std::u16string_view& part : parts) {
        real.append(u"\\").append(part);
        const std::u16string name = &part != &parts.back() ? SHGetDisplayName(real) : u"";
        // A folder for which the shell has no name appears under its real one.
        shown.append(u"\\").append(name.empty() ? part : name);
    }
    return shown;
}

MsgBoxContent AskWhetherToDelete(std::u16string_view path) {
    constexpr int kNoButton = 1;
    MsgBoxContent content;
    content.buttons = ButtonsOf(ButtonSet::YesNo);
    // The focus starts on No, so confirming without moving it keeps the file.
    content.firstFocus = kNoButton;
    // The newer wording puts the file's title into the question itself. The older one has a fixed
    // question and shows the path below it.
    if (MakerSwitch(u"General\\UseNewDeleteString")) {
        content.titleId = IDS_CAPTION_DELETE;
        content.extraText = Format(LoadText(IDS_ASK_DELETE_NAMED), GetFileTitleStr(path));
    } else {
        content.titleId = IDS_CAPTION_QUESTION;
        content.textId = IDS_ASK_DELETE;
        content.extraText = DisplayPath(path);
    }
    return content;
}

MsgBoxContent ListOf(UINT titleId, std::vector<MsgBoxChoice> choices, ButtonSet buttons) {
    MsgBoxContent content;
    content.titleId = titleId;
    content.choices = std::move(choices);
    content.buttons = ButtonsOf(buttons);
    return content;
}

MsgBoxContent AskWhichShotsToDelete() {
    return ListOf(IDS_CAPTION_QUESTION,
                  {{.text = LoadText(IDS_DELETE_THIS_SHOT), .id = DELETE_THIS_SHOT},
                   {.text = LoadText(IDS_DELETE_ALL_SHOTS), .id = DELETE_ALL_SHOTS}},
                  ButtonSet::YesNo);
}

}  // namespace

void CVqCameraApp::SendFile() {
    // A box is already open, and a second request must not replace it.
    if (InMode(MODE_MSGBOX)) {
        return;
    }
    AppLog(u"AS_SEND_FILE");
    // The picture may still be on its way to the file, and everything below works with that file.
    WaitDShowSaveImageWithCursor(false);
    if (IsReviewingSeries()) {
        // The send steps all read m_strLastCapture, so it is pointed at the shot on the screen and
        // not left at the last one taken.
        m_strLastCapture = ReviewedShotPath();
    }

    const CaptureProfile& profile = CurrentProfile();
    // Contact pictures are tested before the general still property, so that they go to a contact
    // and not to the send menu.
    if (profile.CaptureType == ProfileType::Contact) {
        AssignToContact();
    } else if (profile.Has(PROPERTY_STILL)) {
        OfferSendTargets(SendMenuKind::Picture);
    } else if (profile.CaptureType == ProfileType::Video && !profile.Has(PROPERTY_MMS_LIMIT)) {
        OfferSendTargets(SendMenuKind::Clip);
    } else if (profile.CaptureType == ProfileType::MmsVideo) {
        SendAndLeaveReview(SEND_MMS);
    } else if (profile.CaptureType == ProfileType::VideoShare) {
        SendAndLeaveReview(SEND_VIDEO_SHARE);
    } else {
        // A type with nowhere to send to simply leaves the review.
        m_dwCurrentMode.Clear(MODE_REVIEW);
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::OfferSendTargets(SendMenuKind menu) {
    // No menu and a menu without rows are treated alike: the screen is redrawn and the review goes
    // on.
    const std::vector<MsgBoxChoice> rows = PrepareSendMenu(menu).value_or(std::vector<MsgBoxChoice>());
    if (rows.empty()) {
        RedrawForMessageBox();
    } else if (rows.size() > 1) {
        ShowReviewBox(&COsdMessageBox::ShowList, ListOf(IDS_CAPTION_SEND, rows, ButtonSet::SelectCancel));
    } else {
        // A single target is used without asking. ShowReviewBox is not involved then, so the
        // review timer has to be stopped here.
        DisarmTimer(REVIEW_DURATION_EVENT);
        AppLog(menu == SendMenuKind::Clip ? u" AS_SEND_FILE(Video) : %s " : u"AS_SEND_FILE(Photo) : %s ",
               rows.front().text);
        SendAndLeaveReview(rows.front().id);
    }
}

// The member pointer selects the kind of box, so lists and plain questions share the same
// preparation.
void CVqCameraApp::ShowReviewBox(void (COsdMessageBox::*show)(const MsgBoxContent&), const MsgBoxContent& content) {
    // This mode is what SendFile and DeleteReviewedFile test to ignore further requests while the
    // box is up.
    m_dwCurrentMode.Set(MODE_MSGBOX);
    // Otherwise the review could run out underneath the open box.
    DisarmTimer(REVIEW_DURATION_EVENT);
    {
        // The inner block ends the batch before the redraw that follows.
        const OsdUpdateBatch batch(*this);
        m_pOsdMsgBox->SetOsdMgr(m_pOsdMgr);
        (*m_pOsdMsgBox.*show)(content);
    }
    RedrawForMessageBox();
    AutoTestLog();
}

void CVqCameraApp::DeleteReviewedFile() {
    if (InMode(MODE_MSGBOX)) {
        return;
    }
    AppLog(u"AS_DELETE_FILE");
    WaitDShowSaveImageWithCursor(false);
    // A series of one shot leaves nothing to choose between, so it gets the plain question.
    if (IsSeriesType(m_dwViewState.Get(kShownType)) && m_Series.shotsTaken > 1) {
        ShowReviewBox(&COsdMessageBox::ShowList, AskWhichShotsToDelete());
    } else {
        ShowReviewBox(&COsdMessageBox::ShowMessage, AskWhetherToDelete(m_strLastCapture));
    }
}

void CVqCameraApp::DeleteReviewedPicture() {
    if (IsSeriesType(m_dwViewState.Get(kShownType))) {
        RemoveReviewedShot();
    } else {
        RemoveCaptureFile(m_strLastCapture);
        // Needed here because only the series branch refreshes the numbers by itself, within
        // RemoveReviewedShot.
        RefreshFileNumbers();
    }
}

void CVqCameraApp::DeleteReviewedShot() {
    RemoveReviewedShot();
    // Counts what is left after the removal. While shots remain the review continues with one of
    // them, and m_strLastCapture must follow it.
    if (m_Series.shotsTaken > 0) {
        m_strLastCapture = ReviewedShotPath();
        ShowReviewedShot();
    } else {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::DeleteAllShots() {
    // A shot not yet written would be passed over by RemoveCaptureFile and could appear on the
    // storage afterwards.
    FinishSeriesSaving();
    // From the last to the first, so that each gives its number back.
    for (int shot = m_Series.shotsTaken - 1; shot >= 0; --shot) {
        // Selects the shot that RemoveReviewedShot takes. With three shots the index runs 2, 1, 0,
        // so each removal is at the end and shifts no other shot.
        m_Series.reviewIndex = shot;
        RemoveReviewedShot();
    }
    OnCommand(IDC_CMD_BACKTOPREVIEW);
}

void CVqCameraApp::RemoveReviewedShot() {
    // The shot leaves the series first and yields its path, then the file goes. The numbers are
    // refreshed last, when the file no longer occupies one.
    RemoveCaptureFile(DropReviewedShot());
    RefreshFileNumbers();
}

void CVqCameraApp::RemoveCaptureFile(const std::u16string& path) const {
    // A file that is already gone is passed over without a message.
    if (PathExists(path)) {
        CDCFManager().RemoveFile(path, m_Maker.RetryDeleteFileNum);
    }
}
