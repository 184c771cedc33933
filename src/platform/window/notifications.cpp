/*
 * Turns changes of registry values and files into posted messages. A registry change fits into
 * wParam. A file change does not, so FileNotifications stores it under a number and posts that as
 * lParam; the receiver fetches the record with SHChangeNotifyRecord and hands it back with
 * SHChangeNotifyFree, until when it stays in the table. A window has one file watch at a time, and
 * deregistering also frees the window's remaining records.
 */
#include "platform/window/notifications.h"

#include <map>
#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/immortal.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

DWORD EventIdOf(FileChange::Kind kind) {
    switch (kind) {
        case FileChange::Kind::Created:
            return SHCNE_CREATE;
        case FileChange::Kind::Updated:
            return SHCNE_UPDATEITEM;
        case FileChange::Kind::Deleted:
            return SHCNE_DELETE;
        case FileChange::Kind::Renamed:
            return SHCNE_RENAMEITEM;
    }
    // No event mask admits 0, so a kind without a case is not posted.
    return 0;
}

/// A message names its record by a number, so that one which somebody else has posted cannot point anywhere.
class FileNotifications {
public:
    /// Gives the window's earlier watch, which the caller ends outside the lock, since its callback takes it.
    Subscription ExchangeWatch(HWND window, Subscription watch) {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_watches[window], std::move(watch));
    }

    void Post(HWND window, FILECHANGEINFO change) {
        // Held until the record is in the table: the receiver may get the message at once, and its
        // Find then waits here. Numbers start at 1, and one whose post fails is skipped.
        const std::lock_guard lock(m_mutex);
        if (PostMessage(window, WM_FILECHANGEINFO, 0, ++m_lastNumber)) {
            m_pending[m_lastNumber] = {window, {std::move(change)}};
        }
    }

    const FILECHANGENOTIFY* Find(LPARAM number) {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_pending.find(number);
        // The pointer outlives the lock because a map's entries stay put while others come and go;
        // it is good until the record is freed.
        return entry != m_pending.end() ? &entry->second.record : nullptr;
    }

    struct Pending {
        HWND window;
        FILECHANGENOTIFY record;
    };

    void Free(const std::function<bool(const Pending&)>& which) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_pending, [&](const auto& entry) { return which(entry.second); });
    }

private:
    std::mutex m_mutex;
    std::map<HWND, Subscription> m_watches;
    std::map<LPARAM, Pending> m_pending;
    LPARAM m_lastNumber = 0;
};

}  // namespace

HREGNOTIFY RegistryNotifyWindow(const RegKey& key, std::u16string_view valueName, HWND window, UINT message,
                                LPARAM userData) {
    if (!IsWindow(window)) {
        return Fail<HREGNOTIFY>(ERROR_INVALID_WINDOW_HANDLE);
    }
    return RegistryNotifyCallback(key, {}, valueName, [=](const std::optional<RegValue>& value) {
        // A value that is gone or has no DWORD form arrives as 0, just like a real 0.
        PostMessage(window, message, value ? value->AsDword().value_or(0) : 0, userData);
    });
}

HREGNOTIFY RegistryNotifyCallback(const RegKey& parent, std::u16string_view subKey, std::u16string_view valueName,
                                  std::function<void(const std::optional<RegValue>&)> onChange) {
    return parent ? WatchRegistryValue(parent.Below(subKey), valueName, std::move(onChange))
                  : Fail<HREGNOTIFY>(ERROR_INVALID_HANDLE);
}

bool SHChangeNotifyRegister(HWND window, DWORD eventMask) {
    if (!IsWindow(window)) {
        return Fail(ERROR_INVALID_WINDOW_HANDLE);
    }
    Subscription watch = WatchFiles([=](const FileChange& change) {
        if (const DWORD event = EventIdOf(change.kind); (event & eventMask) != 0) {
            Immortal<FileNotifications>().Post(window, {event, change.path, change.newPath});
        }
    });
    // Asked before the watch is moved away.
    const bool watching = static_cast<bool>(watch);
    Immortal<FileNotifications>().ExchangeWatch(window, std::move(watch)).Reset();
    return watching;
}

bool SHChangeNotifyDeregister(HWND window) {
    FileNotifications& notifications = Immortal<FileNotifications>();
    // The watch goes first and the records after it; the other way round, a change in between
    // would leave a record behind.
    const bool wasRegistered = static_cast<bool>(notifications.ExchangeWatch(window, {}));
    // A message still in the queue then finds no record, so receivers must be ready for null.
    notifications.Free([=](const auto& pending) { return pending.window == window; });
    return wasRegistered;
}

const FILECHANGENOTIFY* SHChangeNotifyRecord(LPARAM lParam) {
    return Immortal<FileNotifications>().Find(lParam);
}

void SHChangeNotifyFree(const FILECHANGENOTIFY* record) {
    // The record is compared by address and not read, so null frees nothing.
    Immortal<FileNotifications>().Free([=](const auto& pending) { return &pending.record == record; });
}
