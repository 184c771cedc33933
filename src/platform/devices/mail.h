// The messaging service. Nothing leaves the machine.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/com.h"

inline constexpr HRESULT MAPI_E_NOT_FOUND = MakeHresult(0x8004010F);
inline constexpr HRESULT MAPI_E_LOGON_FAILED = MakeHresult(0x80040111);
inline constexpr HRESULT MAPI_E_NOT_INITIALIZED = MakeHresult(0x80040605);

inline constexpr ULONG PR_ENTRYID = 0x0FFF0102;
inline constexpr ULONG PR_DISPLAY_NAME = 0x3001001F;

/// Under HKEY_CURRENT_USER: one subkey for each message store, by its display name.
inline constexpr std::u16string_view kMessageStoresKey = u"Software\\Ombrix\\Messaging\\Stores";
/// The store of text and multimedia messages.
inline constexpr std::u16string_view kSmsStoreName = u"SMS";

/// One value for each column that was set, in their order.
using SRow = std::vector<std::u16string>;

struct IMAPITable : IUnknown {
    static constexpr IID kIid{0x5A1E0B01, 0x71C4, 0x4E0A, {0x9B, 0x52, 0x0C, 0x6F, 0x3D, 0x88, 0x21, 0x01}};

    virtual HRESULT SetColumns(std::span<const ULONG> propertyTags) = 0;
    /// The next rows, `count` at most; none past the last.
    virtual HRESULT QueryRows(ULONG count, std::vector<SRow>& rows) = 0;
};

struct IMAPISession : IUnknown {
    static constexpr IID kIid{0x5A1E0B02, 0x71C4, 0x4E0A, {0x9B, 0x52, 0x0C, 0x6F, 0x3D, 0x88, 0x21, 0x02}};

    virtual HRESULT GetMsgStoresTable(ComPtr<IMAPITable>& table) = 0;
    virtual HRESULT Logoff() = 0;
};

/// Each success is paired with a MAPIUninitialize.
HRESULT MAPIInitialize();
void MAPIUninitialize();
HRESULT MAPILogonEx(ComPtr<IMAPISession>& session);

/// Compose on the given account, and do not let the user choose one.
inline constexpr DWORD MCF_ACCOUNT_IS_NAME = 0x1;

struct MAILCOMPOSEFIELDS {
    DWORD dwFlags = 0;
    std::u16string pszTo = {};
    std::vector<std::u16string> pszAttachments = {};
    std::u16string pszAccount = {};
};

/// Puts the message with copies of its attachments into a new folder of "\Outbox" and starts the composer, which
/// comes to the front for a while. Needs no session. E_FAIL under `phone set mail fail`.
HRESULT MailComposeMessage(const MAILCOMPOSEFIELDS& fields);
