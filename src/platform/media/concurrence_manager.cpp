/*
 * Arbitrates the camera through two registry values, one for the claim and one for the holder. A
 * granted request keeps a watch on the claim in state shared by the whole process and records the
 * holder's id. A later claim makes the watch post the notify message to the holder's window, and
 * FinishRelease ends both the watch and the record.
 */
#include "platform/media/concurrence_manager.h"

#include <mutex>

#include "platform/core/immortal.h"
#include "platform/core/registry.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int kRequestCamera = 1;

/// The watch for a claim, while this program holds the camera.
struct Holding {
    std::mutex mutex;
    Subscription claims;
};

RegKey ManagerKey() {
    return RegKey(HKEY_LOCAL_MACHINE).Below(kConcurrenceKey);
}

bool IsClaimed() {
    return !RegistryGetString(HKEY_LOCAL_MACHINE, kConcurrenceKey, kConcurrenceClaimValue).value_or(u"").empty();
}

UINT GetNotifyMessage() {
    return RegisterWindowMessage(u"ConcurrenceMgr.ReleaseCamera");
}

int IsHigherPriorityAPExist(std::u16string_view applicationId, std::u16string_view title, int request) {
    // Watching starts before the first look, so that no claim falls between the two.
    Subscription claims = WatchRegistryValue(
        ManagerKey(), kConcurrenceClaimValue,
        [windowClass = std::u16string(applicationId), text = std::u16string(title)](const std::optional<RegValue>&) {
            // The claim is read again because a change may also be its withdrawal, which must not
            // ask the holder to close.
            if (const HWND window = IsClaimed() ? FindWindow(windowClass, text) : nullptr) {
                PostMessage(window, GetNotifyMessage());
            }
        });
    if (IsClaimed()) {
        return 1;
    }
    // Other requests only ask: their subscription is destroyed on return, and a watch from an
    // earlier grant stays.
    if (request == kRequestCamera) {
        const std::lock_guard lock(Immortal<Holding>().mutex);
        Immortal<Holding>().claims = std::move(claims);
        RegistrySetValue(HKEY_LOCAL_MACHINE, kConcurrenceKey, kConcurrenceHolderValue, RegValue::Text(applicationId));
    }
    return 0;
}

void FinishRelease() {
    const std::lock_guard lock(Immortal<Holding>().mutex);
    // Without a grant in this process there is nothing to undo, and the value may name another
    // program.
    if (Immortal<Holding>().claims) {
        Immortal<Holding>().claims.Reset();
        RegDeleteValue(ManagerKey(), kConcurrenceHolderValue);
    }
}

}  // namespace

std::vector<Export> ConcurrenceManagerExports() {
    return {
        {"gCMGetNotifyMessage", &GetNotifyMessage},
        {"gCMIsHigherPriorityAPExist", &IsHigherPriorityAPExist},
        {"gCMFinishRelease", &FinishRelease},
    };
}

}  // namespace platform
