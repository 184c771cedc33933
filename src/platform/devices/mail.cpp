/*
 * Provides the message stores, the logon session and the composing of messages, all on the local
 * machine. A logon needs an earlier initialize and yields a session, whose table lists the stores
 * found in the registry. Composing goes its own way without a session: it checks the hardware and
 * the account, fills a numbered outbox folder and starts a composer program on it. The folder
 * survives only if that program starts.
 */
#include "platform/devices/mail.h"

#include <algorithm>
#include <atomic>

#include "platform/core/bytes.h"
#include "platform/core/com_object.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/process.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"

namespace {

constexpr std::u16string_view kOutbox = u"\\Outbox";

// A count and not a flag, since initializing may be nested; logon needs it above 0.
std::atomic<int> g_initializations = 0;

std::vector<std::u16string> ListStores() {
    const RegKey key = RegKey(HKEY_CURRENT_USER).Below(kMessageStoresKey);
    std::vector<std::u16string> stores;
    // The number of names found so far is also the next index to ask for. The first result other
    // than success ends the list, so a missing key gives an empty one.
    for (std::u16string name; RegEnumKeyEx(key, static_cast<DWORD>(stores.size()), name) == ERROR_SUCCESS;) {
        stores.push_back(name);
    }
    return stores;
}

bool HasStore(std::u16string_view name) {
    return std::ranges::any_of(ListStores(), [name](const auto& store) { return EqualsNoCase(store, name); });
}

class StoresTable final : public ComObject<IMAPITable> {
public:
    HRESULT SetColumns(std::span<const ULONG> propertyTags) override {
        // One unsupported tag refuses the whole set and leaves the earlier columns in place.
        if (!std::ranges::all_of(propertyTags, [](ULONG tag) { return tag == PR_ENTRYID || tag == PR_DISPLAY_NAME; })) {
            return MAPI_E_NOT_FOUND;
        }
        m_columns.assign(propertyTags.begin(), propertyTags.end());
        return S_OK;
    }

    HRESULT QueryRows(ULONG count, std::vector<SRow>& rows) override {
        rows.clear();
        // m_next lives on between calls. With three stores and a count of 2, the calls give two
        // rows, then one, then none, each time with S_OK.
        for (; rows.size() < count && m_next < m_stores.size(); ++m_next) {
            SRow& row = rows.emplace_back();
            for (const ULONG tag : m_columns) {
                // The entry id is the store's index in hex, so the third store has "00000002".
                row.push_back(tag == PR_DISPLAY_NAME ? m_stores[m_next] : Format(u"%08X", m_next));
            }
        }
        return S_OK;
    }

private:
    // Read once when the table is made, so indices and entry ids stay stable while rows are
    // fetched, even if the registry changes.
    const std::vector<std::u16string> m_stores = ListStores();
    std::vector<ULONG> m_columns;
    std::size_t m_next = 0;
};

class Session final : public ComObject<IMAPISession> {
public:
    HRESULT GetMsgStoresTable(ComPtr<IMAPITable>& table) override {
        if (!m_isLoggedOn) {
            return MAPI_E_NOT_INITIALIZED;
        }
        table = MakeComObject<StoresTable>();
        return S_OK;
    }

    HRESULT Logoff() override {
        m_isLoggedOn = false;
        platform::Journal(u"mapi logoff");
        return S_OK;
    }

private:
    bool m_isLoggedOn = true;
};

/// A numbered folder of the outbox, which goes again unless its message is kept.
class Draft {
public:
    Draft() {
        platform::EnsureFolder(kOutbox);
        // Takes the first free number: with 0001 and 0002 present, the draft gets \Outbox\0003.
        // Creating the folder is itself the test, so two drafts cannot end up with the same one.
        for (int number = 1; m_folder.empty(); ++number) {
            const std::u16string folder = Format(u"%s\\%04d", kOutbox, number);
            if (CreateDirectory(folder)) {
                m_folder = folder;
            } else if (GetLastError() != ERROR_ALREADY_EXISTS) {
                // Any other error would repeat for every number. The folder name stays empty,
                // which Write reports as a failure.
                return;
            }
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    ~Draft() {
        if (!m_folder.empty()) {
            // The files go first, because a folder must be empty to be removed.
            for (const WIN32_FIND_DATA& file : FindFiles(PathOf(u"*"))) {
                DeleteFile(PathOf(file.cFileName));
            }
            RemoveDirectory(m_folder);
        }
    }

    bool Write(const MAILCOMPOSEFIELDS& fields) const {
        if (m_folder.empty()) {
            return false;
        }
        std::u16string header = Format(u"Account: %s\nTo: %s\n", fields.pszAccount, fields.pszTo);
        for (const std::u16string& attachment : fields.pszAttachments) {
            header += Format(u"Attachment: %s\n", platform::FileNameOf(attachment));
            // PathOf keeps only the file name, so the copy lands directly in the draft's folder
            // wherever the original lies.
            if (!CopyFile(attachment, PathOf(attachment))) {
                return false;
            }
        }
        return platform::WriteWholeFile(PathOf(u"message.txt"), BytesOfText(ToUtf8(header)));
    }

    /// Where the message keeps a file of that name.
    std::u16string PathOf(std::u16string_view file) const {
        return Format(u"%s\\%s", m_folder, platform::FileNameOf(file));
    }

    // Without a folder name the destructor has nothing to delete.
    void Keep() { m_folder.clear(); }

private:
    std::u16string m_folder;
};

HRESULT Compose(const MAILCOMPOSEFIELDS& fields) {
    const platform::HardwareState hardware = platform::ReadHardware();
    if (hardware.mailFails || !hardware.Has(platform::Part::Mail)) {
        return E_FAIL;
    }
    // Without the flag the account is not checked against the stores.
    if ((fields.dwFlags & MCF_ACCOUNT_IS_NAME) != 0 && !HasStore(fields.pszAccount)) {
        return MAPI_E_NOT_FOUND;
    }
    // Made only after the checks, so a refused message never creates a folder. Every failing
    // return from here on removes the folder through the destructor.
    Draft draft;
    if (!draft.Write(fields)) {
        return E_FAIL;
    }
    const auto composer = EqualsNoCase(fields.pszAccount, kSmsStoreName) ? kMmsComposer : kEmailComposer;
    const auto& attachments = fields.pszAttachments;
    // The composer gets the draft's copy and not the original, in quotes so that a space does not
    // split the path. Only the first attachment is passed; the others just lie in the folder.
    if (!CreateProcess(composer, attachments.empty() ? u"" : Format(u"\"%s\"", draft.PathOf(attachments.front())))) {
        return E_FAIL;
    }
    // Only now does the folder belong to the started composer.
    draft.Keep();
    return S_OK;
}

}  // namespace

HRESULT MAPIInitialize() {
    ++g_initializations;
    platform::Journal(u"mapi initialize");
    return S_OK;
}

void MAPIUninitialize() {
    --g_initializations;
    platform::Journal(u"mapi uninitialize");
}

HRESULT MAPILogonEx(ComPtr<IMAPISession>& session) {
    // Cleared first, so a caller never keeps an old session after a failed logon.
    session.Reset();
    if (g_initializations <= 0) {
        return MAPI_E_NOT_INITIALIZED;
    }
    if (!platform::ReadHardware().Has(platform::Part::Mail)) {
        return MAPI_E_LOGON_FAILED;
    }
    platform::Journal(u"mapi logon");
    session = MakeComObject<Session>();
    return S_OK;
}

HRESULT MailComposeMessage(const MAILCOMPOSEFIELDS& fields) {
    // Composing is wrapped so that every outcome, early refusals included, reaches the journal.
    const HRESULT result = Compose(fields);
    platform::Journal(u"mail %s account \"%s\" attachment \"%s\"", SUCCEEDED(result) ? u"composed" : u"failed",
                      fields.pszAccount, fields.pszAttachments.empty() ? u"" : fields.pszAttachments.front());
    return result;
}
