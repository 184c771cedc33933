/*
 * Drives a message box and its drop-down list through a window with the main control set, and
 * checks what they answer, show and paint. A tap comes back as a WM_COMMAND, which is offered to
 * the list first; what the list refuses moves the box's focus and then counts as Enter. Keys and
 * taps thus end in the same GetResult call, and a test can mix them. AskForStorage fills the box
 * and the list together, because they have to agree on the items and the selection.
 */
#include "osd/message_box/message_box.h"

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd/message_box/combo_box.h"
#include "osd/picture_ids.h"
#include "osd_screen.h"

namespace {

using enum COsdMessageBox::Direction;

// A lone button has a control of its own and leaves the left one hidden; a pair takes the left and
// right ones.
constexpr UINT kSingleButton = IDC_MSGBOX_BUTTON + 2;
constexpr UINT kLeftButton = IDC_MSGBOX_BUTTON + 3;
constexpr UINT kRightButton = IDC_MSGBOX_BUTTON + 4;

/// Passes taps and Enter on as the main window does.
class MessageBoxes : public testing::Test, protected test::OsdScreen, public IMessageBoxHost {
protected:
    MessageBoxes() : OsdScreen(MakeMainDescriptors()) {
        box.SetOsdMgr(&osd);
        osd.Hide(IDC_CMD_SHUTTER);
        onCommand = [this](UINT id) {
            // Ids below IDC_MSGBOX_TEXT that the list refuses are dropped. The focus has to move
            // before Enter, which acts on the focused control.
            if (!list.HandleCommand(id, 0, m_duringUpdate) && id >= IDC_MSGBOX_TEXT) {
                box.MoveFocusTo(id);
                m_answer = Enter();
            }
        };
    }

    bool RemindsOfLiteUpload() const override { return true; }
    DWORD GetBoxPainting() const override { return BOX_BLEND_MIDDLE_BAR; }
    void AutoTestLog() override {}

    // The result names the list's state before the press: the Enter that opens the list returns
    // MSGBOX_LIST_CLOSED. The box just reports it, and the drop command sent here does the opening
    // or closing.
    int Enter() {
        const int result = box.GetResult();
        if (result == MSGBOX_LIST_OPEN || result == MSGBOX_LIST_CLOSED) {
            list.HandleCommand(IDC_COMBO_DROP, 0, m_duringUpdate);
        }
        return result;
    }

    // Clearing the answer makes a tap that reaches no control of the box give 0 instead of the
    // previous answer. The command has to arrive while Tap runs, since the answer is read right
    // after it.
    int AnswerTo(UINT tappedId) {
        m_answer = 0;
        Tap(tappedId);
        return m_answer;
    }

    // `selected` is an index from 0 while the ids count from 1, so index 1 stands for id 2. The
    // text ends in `id` copies of I, as in "Storage CardIII" for id 3.
    void AskForStorage(int count, int selected) {
        MsgBoxContent content{.titleId = IDS_CAPTION_QUESTION,
                              .textId = IDS_ASK_STORAGE,
                              .chosen = selected,
                              .buttons = {IDS_OK, IDS_CANCEL},
                              .checkTextId = IDS_DONT_ASK_AGAIN};
        for (UINT id = 1; id <= static_cast<UINT>(count); ++id) {
            content.choices.push_back({u"Storage Card" + std::u16string(id, u'I'), id});
            list.InsertItem(content.choices.back().text, id);
        }
        box.ShowCombo(content);
        list.Show(osd, selected);
    }

    // Declared before the box, whose constructor takes it, so it is built first and destroyed
    // last.
    CMsgComboBox list;
    COsdMessageBox box{*this, list};

private:
    int m_duringUpdate = 0;
    int m_answer = 0;
};

TEST_F(MessageBoxes, AMessageIsAnsweredByItsButtonsAndLeavesNothingBehind) {
    const auto empty = Paint();
    // firstFocus counts the buttons from 0, so 1 starts on No. The steps then go from No to the
    // check box and on to Yes.
    box.ShowMessage({.titleId = IDS_CAPTION_QUESTION,
                     .textId = IDS_ASK_DELETE,
                     .extraText = u"\\My Documents\\My Pictures\\IMAG0001.jpg",
                     .buttons = {IDS_YES, IDS_NO},
                     .checkTextId = IDS_DONT_ASK_AGAIN,
                     .firstFocus = 1});
    Screenshot("message");
    EXPECT_EQ(Enter(), IDS_NO);
    box.MoveFocus(Next);
    EXPECT_EQ(Enter(), MSGBOX_CHECKED);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(AnswerTo(IDC_MSGBOX_DONT_SHOW), MSGBOX_UNCHECKED);
    box.MoveFocus(Next);
    EXPECT_EQ(Enter(), IDS_YES);
    EXPECT_EQ(AnswerTo(kRightButton), IDS_NO);

    box.ShowMessage({IDS_APP_TITLE, IDS_ERR_CAPTURE, IDS_ERR_NUMBERING_FULL, {}, {}, 0, {IDS_DONE}});
    Screenshot("notice");
    EXPECT_FALSE(osd.IsVisible(kLeftButton));
    EXPECT_EQ(AnswerTo(kSingleButton), IDS_DONE);
    box.Close();
    EXPECT_TRUE(Paint() == empty);
}

TEST_F(MessageBoxes, ABoxWithoutButtonsIgnoresTheKeys) {
    box.ShowMessage({.titleId = IDS_APP_TITLE, .textId = IDS_GPS_SEARCHING});
    box.MoveFocus(Next);
    box.MoveFocus(Previous);
    // Even a direct move to a button that is not shown must leave the result at 0.
    box.MoveFocusTo(kSingleButton);
    EXPECT_EQ(Enter(), 0);
}

TEST_F(MessageBoxes, AListMarksAChoiceFirstAndThenAnswersWithIt) {
    // The choice with an empty text gets no row, so one step from E-mail reaches MMS. Enter marks
    // an unmarked row; on the marked row it answers with the id, here 4000.
    box.ShowList({.titleId = IDS_CAPTION_SEND,
                  .choices = {{u"E-mail", 4002}, {u"", 4155}, {u"MMS", 4000}, {u"Upload to my album", 4156}},
                  .buttons = {IDS_SEND, IDS_CANCEL}});
    box.MoveFocus(Next);
    EXPECT_EQ(Enter(), MSGBOX_MARKED);
    Screenshot("list");
    EXPECT_FALSE(osd.IsVisible(IDC_MSGBOX_OPTION_MARK));
    EXPECT_TRUE(osd.IsVisible(IDC_MSGBOX_OPTION_MARK + 1));
    EXPECT_EQ(Enter(), 4000);

    EXPECT_EQ(AnswerTo(IDC_MSGBOX_OPTION + 2), MSGBOX_MARKED);
    EXPECT_EQ(AnswerTo(kLeftButton), 4156);
    EXPECT_EQ(AnswerTo(kRightButton), IDS_CANCEL);
}

TEST_F(MessageBoxes, OnlyTheShareListRemindsAndLetsThePictureThrough) {
    constexpr POINT kInBody{790, 200};
    // The host's answers are the same for both lists, so the reminder and the body's colour depend
    // on the content. Paint has to precede Pixel, which reads the last frame.
    box.ShowList({.titleId = IDS_CAPTION_SHARE, .choices = {{u"E-mail", 4002}}, .buttons = {IDS_SEND, IDS_CANCEL}});
    Paint();
    EXPECT_EQ(Pixel(kInBody), ToRgb565(kOsdBlendColor));
    EXPECT_EQ(AnswerTo(IDC_MSGBOX_DONT_SHOW), MSGBOX_CHECKED);
    box.Close();

    box.ShowList({.titleId = IDS_CAPTION_SEND, .choices = {{u"E-mail", 4002}}});
    Paint();
    EXPECT_NE(Pixel(kInBody), ToRgb565(kOsdBlendColor));
    EXPECT_FALSE(osd.IsVisible(IDC_MSGBOX_DONT_SHOW));
}

TEST_F(MessageBoxes, OptionsOfferFourChoicesOrJustTheQuestion) {
    MsgBoxContent content{.titleId = IDS_CAPTION_QUESTION,
                          .textId = IDS_ASK_STORAGE,
                          .choices = {{u"Phone", 1}, {u"Card", 2}, {u"SIM", 3}, {u"Disk", 4}, {u"Fifth", 5}},
                          .chosen = 3,
                          .buttons = {IDS_YES, IDS_NO},
                          .checkTextId = IDS_DONT_ASK_AGAIN};
    box.ShowOptions(content);
    Screenshot("options");
    EXPECT_TRUE(osd.IsVisible(IDC_MSGBOX_ENTRY_MARK + 3));
    EXPECT_EQ(AnswerTo(IDC_MSGBOX_ENTRY + 1), MSGBOX_MARKED);
    // The tap left the focus on entry 1, so the steps reach entries 2 and 3 and then the left
    // button. If the fifth choice had an entry, the third step would stop there and Enter would
    // mark it.
    for (int step = 0; step < 3; ++step) {
        box.MoveFocus(Next);
    }
    EXPECT_EQ(Enter(), 2) << "the left button follows the fourth choice";

    content.questionForm = true;
    box.ShowOptions(content);
    EXPECT_FALSE(osd.IsVisible(IDC_MSGBOX_ENTRY));
    EXPECT_EQ(Enter(), IDS_YES);
}

TEST_F(MessageBoxes, TheFirstCheckBoxDisablesTheSecond) {
    const RECT textPlace = PlaceOf(IDC_MSGBOX_TEXT);
    box.ShowCheckBoxes({.titleId = IDS_CAPTION_QUESTION,
                        .textId = IDS_ASK_UPLOAD,
                        .choices = {{LoadText(IDS_ALWAYS_UPLOAD), 1}, {LoadText(IDS_DONT_REMIND_AGAIN), 2, true}},
                        .buttons = {IDS_YES, IDS_NO}});
    // The second choice starts checked through its third value, so the first tap unchecks it.
    EXPECT_EQ(AnswerTo(IDC_MSGBOX_CHECK + 1), MSGBOX_UNCHECKED);
    box.MoveFocus(Previous);
    EXPECT_EQ(Enter(), MSGBOX_CHECKED);
    Screenshot("check_boxes");
    EXPECT_EQ(AnswerTo(IDC_MSGBOX_CHECK + 1), MSGBOX_CHECKED);
    EXPECT_EQ(osd.GetState(IDC_MSGBOX_CHECK_MARK + 1), static_cast<int>(CheckFrame::UncheckedDisabled));
    EXPECT_EQ(AnswerTo(kLeftButton), IDS_YES);

    box.Close();
    // The states can still be read after Close, and the text has to be back in its old place.
    EXPECT_TRUE(osd.IsChecked(IDC_MSGBOX_CHECK));
    EXPECT_FALSE(osd.IsChecked(IDC_MSGBOX_CHECK + 1));
    EXPECT_EQ(PlaceOf(IDC_MSGBOX_TEXT), textPlace);
}

TEST_F(MessageBoxes, ALongDropDownListIsOpenedScrolledAndPickedByTaps) {
    const auto empty = Paint();
    const RECT buttonPlace = PlaceOf(IDC_COMBO_DROP);
    AskForStorage(5, 0);
    Screenshot("combo_closed");

    // Aims near the right edge because the button's centre, where Tap would press, also lies under
    // the value.
    const POINT arrow{buttonPlace.right - 30, CentreOf(IDC_COMBO_DROP).y};
    Press(arrow);
    Release(arrow);
    ASSERT_TRUE(list.IsOpen());
    EXPECT_TRUE(osd.IsVisible(IDC_COMBO_SCROLL_UP_OFF));
    Screenshot("combo_scrolled");
    // One tap scrolls by one item, so row 1 then holds index 2.
    Tap(IDC_COMBO_SCROLL_DOWN);
    EXPECT_TRUE(osd.IsVisible(IDC_COMBO_SCROLL_UP));
    Tap(IDC_COMBO_ROW + 1);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(osd.Command(IDC_COMBO_VALUE, OSDCMD_GET_TEXT_LENGTH), std::ssize(std::u16string(u"Storage CardIII")));

    Tap(IDC_COMBO_VALUE);
    Tap(IDC_COMBO_SCROLL_DOWN);
    EXPECT_TRUE(osd.IsVisible(IDC_COMBO_SCROLL_DOWN_OFF));
    box.Close();
    EXPECT_TRUE(Paint() == empty);
    EXPECT_EQ(PlaceOf(IDC_COMBO_DROP), buttonPlace);
}

TEST_F(MessageBoxes, TheDropButtonTakesATapOnItsMiddleWhereTheValueLies) {
    AskForStorage(3, 0);
    const POINT middle = CentreOf(IDC_COMBO_DROP);
    ASSERT_TRUE(PlaceOf(IDC_COMBO_VALUE).Contains(middle));
    const int released = osd.GetState(IDC_COMBO_DROP);
    Press(middle);
    EXPECT_NE(osd.GetState(IDC_COMBO_DROP), released) << "the button looks pressed";
    Release(middle);
    // The whole wParam is compared, and a second command from the same tap would fail too.
    EXPECT_THAT(TakeCommands(), testing::ElementsAre(IDC_COMBO_DROP));
    EXPECT_TRUE(list.IsOpen());
}

TEST_F(MessageBoxes, TheKeysReachADropDownListsRowsOnlyWhileItIsOpen) {
    AskForStorage(3, 1);
    EXPECT_EQ(Enter(), MSGBOX_LIST_CLOSED);
    EXPECT_FALSE(osd.IsVisible(IDC_COMBO_SCROLL_DOWN));
    for (int step = 0; step < 4; ++step) {
        box.MoveFocus(Next);
    }
    Screenshot("combo_open");
    EXPECT_EQ(Enter(), MSGBOX_LIST_OPEN);

    box.MoveFocus(Next);
    EXPECT_EQ(Enter(), MSGBOX_CHECKED);
    box.MoveFocus(Next);
    // Id 2 belongs to index 1, the selection the list started with.
    EXPECT_EQ(Enter(), 2);
}

TEST_F(MessageBoxes, ADropDownListHoldsTenItemsAndIsInactiveWithoutAny) {
    int duringUpdate = 0;
    EXPECT_FALSE(list.HandleCommand(IDC_COMBO_DROP, 0, duringUpdate));
    // Index 10 is one past the last of ten items, so the selection falls back to 0.
    AskForStorage(10, 10);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.InsertItem(u"More", 11), CMsgComboBox::InsertResult::Full);
}

}  // namespace
