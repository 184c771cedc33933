/*
 * Checks how EnumEmailAddByUser hands a picture to the mail composer. The fixture puts the picture
 * in place, registry values and simulated devices decide which accounts exist and what goes wrong,
 * and the outcome is read from the return value, the \Outbox folder and the device journal. S_OK
 * stands for a composed mail. S_FALSE comes back when there are two accounts or the logon fails,
 * and E_FAIL when composing fails or the attachment is missing.
 */
#include "services/email.h"

#include "foundation/registry_helpers.h"
#include "platform/core/file_system.h"
#include "platform/devices/mail.h"
#include "support/device_bench.h"

namespace {

using test::JournalStartingWith;
using test::SetDevice;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::u16string_view kPicture = u"\\My Documents\\IMAG0001.jpg";

class Email : public testing::Test {
protected:
    Email() { test::PutFile(kPicture, "picture"); }

    static void AddSyncPartner(DWORD mailEnabled) {
        const std::u16string key = u"Software\\Microsoft\\ActiveSync\\Partners\\{1}\\";
        WriteRegString(key + u"Name", u"Office", HKEY_CURRENT_USER);
        WriteRegDword(key + u"{C6D47067-6E92-480E-B0FC-4BA82182FAC7}\\Enabled", mailEnabled, HKEY_CURRENT_USER);
    }

    test::RecordingWindow m_window;
};

TEST_F(Email, IsComposedOnTheOnlyAccountWithThePictureAttached) {
    AddSyncPartner(0);
    EXPECT_EQ(EnumEmailAddByUser(kPicture), S_OK);
    EXPECT_EQ(test::ContentsOf(u"\\Outbox\\0001\\message.txt"), "Account: Personal\nTo: \nAttachment: IMAG0001.jpg\n");
    EXPECT_EQ(test::ContentsOf(u"\\Outbox\\0001\\IMAG0001.jpg"), "picture");
    EXPECT_THAT(JournalStartingWith("mapi"),
                ElementsAre("mapi initialize", "mapi logon", "mapi logoff", "mapi uninitialize"));
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Email, CountsActiveSyncAsAnAccountWhenAPartnerSynchronisesMail) {
    AddSyncPartner(1);
    EXPECT_EQ(EnumEmailAddByUser(kPicture), S_FALSE);
    EXPECT_THAT(JournalStartingWith("mail"), IsEmpty());

    // With Personal gone, ActiveSync is the only account left, so the same call composes instead
    // of returning S_FALSE.
    RegDeleteKey(OpenRegKey(kMessageStoresKey, HKEY_CURRENT_USER), u"Personal");
    EXPECT_EQ(EnumEmailAddByUser(kPicture), S_OK);
    EXPECT_THAT(JournalStartingWith("mail composed account \"ActiveSync\""), SizeIs(1));
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Email, TriesAFailingComposerThreeTimesAndClosesTheInboxInBetween) {
    // The inbox must still be open when the second call runs, so it stays for 600000 ms, ten
    // minutes, and the test waits for its window before it makes the device fail.
    WriteRegDword(u"SOFTWARE\\Ombrix\\Companions\\StayMs", 600000);
    ASSERT_EQ(EnumEmailAddByUser(kPicture), S_OK);
    ASSERT_TRUE(m_window.PumpUntil([] { return static_cast<bool>(FindWindow(u"Inbox.MainWnd")); }));

    SetDevice("mail", "fail");
    EXPECT_EQ(EnumEmailAddByUser(kPicture), E_FAIL);
    EXPECT_THAT(JournalStartingWith("mail failed"), SizeIs(3));
    EXPECT_TRUE(m_window.AwaitCompanions(1));
}

TEST_F(Email, CleansUpAfterAFailedLogonOrAMissingAttachment) {
    SetDevice("absent", "mail");
    EXPECT_EQ(EnumEmailAddByUser(kPicture), S_FALSE);
    // The prefix "ma" matches both "mapi" and "mail" lines, so this also proves that nothing was
    // logged off or composed.
    EXPECT_THAT(JournalStartingWith("ma"), ElementsAre("mapi initialize", "mapi uninitialize"));

    SetDevice("absent", "none");
    EXPECT_EQ(EnumEmailAddByUser(u"\\missing.jpg"), E_FAIL);
    EXPECT_THAT(FindFiles(u"\\Outbox\\*"), IsEmpty());
}

}  // namespace
