#include "services/email.h"

#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/mail.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace {

constexpr std::u16string_view kSecuredStoreName = u"SecuredMSGStore";
constexpr std::u16string_view kActiveSyncStoreName = u"ActiveSync";
constexpr std::u16string_view kPartnersKey = u"Software\\Microsoft\\ActiveSync\\Partners";
constexpr std::u16string_view kMailSyncKeyFormat =
    u"Software\\Microsoft\\ActiveSync\\Partners\\%s\\{C6D47067-6E92-480E-B0FC-4BA82182FAC7}";

constexpr ULONG kStoreColumns[] = {PR_ENTRYID, PR_DISPLAY_NAME};
constexpr std::size_t kDisplayNameColumn = 1;

constexpr int kComposeAttempts = 3;
constexpr int kInboxCloseAttempts = 50;
constexpr DWORD kInboxClosePauseMs = 100;

bool AnyPartnerSynchronisesMail() {
    const RegKey partners = CreateRegKey(kPartnersKey, HKEY_CURRENT_USER);
    std::u16string partner;
    for (DWORD index = 0; RegEnumKeyEx(partners, index, partner) == ERROR_SUCCESS; ++index) {
        RegValue name;
        if (RegQueryValueEx(partners.Below(partner), u"Name", name) == ERROR_SUCCESS &&
            IsActiveSyncMailEnabled(partner)) {
            return true;
        }
    }
    return false;
}

bool IsMailAccount(std::u16string_view store) {
    if (EqualsNoCase(store, kSecuredStoreName) || EqualsNoCase(store, kSmsStoreName)) {
        return false;
    }
    return !EqualsNoCase(store, kActiveSyncStoreName) || AnyPartnerSynchronisesMail();
}

std::vector<std::u16string> ListMailAccounts(IMAPISession& session) {
    std::vector<std::u16string> accounts;
    ComPtr<IMAPITable> stores;
    if (FAILED(session.GetMsgStoresTable(stores)) || FAILED(stores->SetColumns(kStoreColumns))) {
        return accounts;
    }
    for (std::vector<SRow> rows; SUCCEEDED(stores->QueryRows(1, rows)) && !rows.empty();) {
        const std::u16string& store = rows.front()[kDisplayNameColumn];
        if (!IsMailAccount(store)) {
            continue;
        }
        if (accounts.empty()) {
            AppLog(u" : (%lu)Get one email address(%s)", GetTickCount(), store);
        }
        accounts.push_back(store);
    }
    return accounts;
}

void CloseInbox() {
    for (int attempt = 0; attempt < kInboxCloseAttempts; ++attempt) {
        const HWND inbox = FindWindow(kInboxClass);
        if (!inbox) {
            return;
        }
        AppLog(u" : (%lu)Try to close inbox on the background (%x)", GetTickCount(), inbox);
        PostMessage(inbox, WM_CLOSE);
        Sleep(kInboxClosePauseMs);
    }
}

HRESULT ComposeOnAccount(const std::u16string& account, std::u16string_view filePath) {
    const TickLogScope scope(u" : (%lu)Get only one email account ++", u" : (%lu)Get only one email account --");
    const MAILCOMPOSEFIELDS fields{
        .dwFlags = MCF_ACCOUNT_IS_NAME, .pszAttachments = {std::u16string(filePath)}, .pszAccount = account};
    for (int attempt = 1;; ++attempt) {
        const HRESULT result = MailComposeMessage(fields);
        if (SUCCEEDED(result)) {
            return result;
        }
        AppLog(u" : (%lu)Can not create MailComposeMessage successfully (%x)", GetTickCount(), result);
        if (attempt == kComposeAttempts) {
            return result;
        }
        CloseInbox();
    }
}

HRESULT ComposeOnOnlyAccount(std::u16string_view filePath) {
    if (FAILED(MAPIInitialize())) {
        return S_FALSE;
    }
    const ScopeExit uninitialize([] { MAPIUninitialize(); });
    ComPtr<IMAPISession> session;
    if (FAILED(MAPILogonEx(session))) {
        return S_FALSE;
    }
    const ScopeExit logOff([&session] { session->Logoff(); });
    const std::vector<std::u16string> accounts = ListMailAccounts(*session);
    return accounts.size() == 1 ? ComposeOnAccount(accounts.front(), filePath) : S_FALSE;
}

}  // namespace

HRESULT EnumEmailAddByUser(std::u16string_view filePath) {
    AppLog(u" : (%lu)EnumEmailAddByUser ++", GetTickCount());
    const HRESULT result = ComposeOnOnlyAccount(filePath);
    AppLog(u" : (%lu)EnumEmailAddByUser --(%x)", GetTickCount(), result);
    return result;
}

bool IsActiveSyncMailEnabled(std::u16string_view partner) {
    return RegistryGetDWORD(HKEY_CURRENT_USER, Format(kMailSyncKeyFormat, partner), u"Enabled") == 1U;
}
