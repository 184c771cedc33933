/*
 * Offers the upload functions that programs look up by name, on top of one Service object for the
 * whole program. PAPIUpload picks a destination from the registry and hands each file to an
 * UploadQueue, whose thread reports back through OnReport. From there progress records are stored
 * for PAPIGetUploadProgress, and messages are posted to up to three registered windows: progress,
 * errors and status. One mutex guards the queue pointer and another the progress records, and each
 * Recipient has its own.
 */
#include "platform/devices/upload/photo_api.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/format.h"
#include "platform/core/immortal.h"
#include "platform/core/process.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/upload/upload_queue.h"
#include "platform/window/messages.h"

namespace photo_api {
namespace {

using platform::UploadQueue;
using platform::UploadReport;

/// Under HKEY_CURRENT_USER: one subkey for each destination, named by its id, with the text "Name". The numbers
/// "IsDefault" and "PromptsForMetaData" are optional.
constexpr std::u16string_view kDestinationsKey = u"Software\\Newbay\\Destinations";

// Failed and cancelled uploads are both reported with 0 percent, so a failure needs a value of its
// own to be told apart.
constexpr LONG kProgressFailed = -1;

struct Destination {
    std::u16string id;
    std::u16string name;
    bool isDefault;
    bool promptsForMetaData;
};

std::vector<Destination> ListDestinations() {
    const RegKey list = RegKey(HKEY_CURRENT_USER).Below(kDestinationsKey);
    std::vector<Destination> destinations;
    // The number of entries found so far is also the next index to ask for, so each pass must add
    // exactly one. The first call that does not succeed ends the list.
    for (std::u16string id; RegEnumKeyEx(list, static_cast<DWORD>(destinations.size()), id) == ERROR_SUCCESS;) {
        const std::u16string key = Format(u"%s\\%s", kDestinationsKey, id);
        // A destination without a "Name" is shown by its id, and a missing number counts as false.
        destinations.push_back({id, RegistryGetString(HKEY_CURRENT_USER, key, u"Name").value_or(id),
                                RegistryGetDWORD(HKEY_CURRENT_USER, key, u"IsDefault").value_or(0) != 0,
                                RegistryGetDWORD(HKEY_CURRENT_USER, key, u"PromptsForMetaData").value_or(0) != 0});
    }
    return destinations;
}

/// An empty id finds the default one.
std::optional<Destination> FindDestination(std::u16string_view id) {
    for (const Destination& destination : ListDestinations()) {
        // The first match in registry order wins, and ids are compared exactly, including case.
        if (id.empty() ? destination.isDefault : destination.id == id) {
            return destination;
        }
    }
    return std::nullopt;
}

/// The window that takes one kind of notification.
class Recipient {
public:
    // Replaces the window set before. A null window is stored too, which turns the notification
    // off and returns false.
    bool Set(HWND window, UINT message, LPARAM lParam) {
        const std::lock_guard lock(m_mutex);
        m_message = {window, message, 0, lParam};
        return static_cast<bool>(window);
    }

    bool Remove() {
        const std::lock_guard lock(m_mutex);
        // Swapping in an empty message clears the recipient and tells in the same step whether a
        // window had been set.
        return static_cast<bool>(std::exchange(m_message, {}).hwnd);
    }

    bool Post(WPARAM wParam) const {
        const std::lock_guard lock(m_mutex);
        // False when no window is set or the message could not be posted. PublishProgress relies
        // on this to decide whether to keep a record.
        return m_message.hwnd && PostMessage(m_message.hwnd, m_message.message, wParam, m_message.lParam);
    }

private:
    mutable std::mutex m_mutex;
    MSG m_message;
};

/// The library's state in this program.
class Service {
public:
    static Service& Instance() { return platform::Immortal<Service>(); }

    Recipient progressRecipient;
    Recipient errorRecipient;
    Recipient statusRecipient;
    std::atomic<PapiError> lastResult = PAPI_NO_ERROR;

    bool Upload(std::u16string_view path, std::u16string_view destination) {
        const std::lock_guard lock(m_queueMutex);
        // The queue, and with it its thread, is made by the first upload, and again by the first
        // one after FinishAll.
        if (!m_queue) {
            m_queue = std::make_unique<UploadQueue>([this](const UploadReport& report) { OnReport(report); });
        }
        // Add fails when the file cannot be copied. Conclude then posts the error and, as the
        // result is not PAPI_NO_ERROR, returns false.
        return m_queue->Add(path, destination) || Conclude(PAPI_CORRUPT_FILE);
    }

    /// Tells how an upload ended. True for a good end.
    bool Conclude(PapiError result) {
        // Stored before the message is posted, so a window that reacts by asking for the status
        // does not find an older result.
        lastResult = result;
        (result == PAPI_NO_ERROR ? statusRecipient : errorRecipient).Post(result);
        return result == PAPI_NO_ERROR;
    }

    bool IsBusy() const {
        // Waits while CancelAll or FinishAll holds this mutex, which lasts until the queue's
        // thread is through.
        const std::lock_guard lock(m_queueMutex);
        return m_queue && m_queue->IsBusy();
    }

    void CancelAll() {
        if (const std::lock_guard lock(m_queueMutex); m_queue) {
            // Returns only when the queue is empty, so the messages about the single uploads are
            // posted before the one for PAPI_CANCEL_COMPLETE. That one is posted even if there was
            // nothing to cancel, and it leaves `lastResult` alone.
            m_queue->CancelAll();
        }
        statusRecipient.Post(PAPI_CANCEL_COMPLETE);
    }

    void FinishAll() {
        const std::lock_guard queueLock(m_queueMutex);
        // Destroying the queue joins its thread, which may be in the middle of PublishProgress.
        // The progress mutex must therefore be taken only afterwards, or the two would wait for
        // each other.
        m_queue.reset();
        const std::lock_guard progressLock(m_progressMutex);
        m_unread.clear();
    }

    std::optional<PapiProgress> TakeProgress() {
        const std::lock_guard lock(m_progressMutex);
        if (m_unread.empty()) {
            // With no unread record the latest is given again, and none if there was never any
            // progress.
            return m_latest;
        }
        const PapiProgress oldest = m_unread.front();
        m_unread.pop_front();
        return oldest;
    }

private:
    void OnReport(const UploadReport& report) {
        // Progress goes out before Conclude, so the last record of an upload is in place when its
        // result is posted.
        PublishProgress(report.path, report.stage == UploadReport::Stage::Failed ? kProgressFailed : report.percent);
        switch (report.stage) {
            case UploadReport::Stage::UnderWay:
                break;
            case UploadReport::Stage::Arrived:
                Conclude(PAPI_NO_ERROR);
                break;
            case UploadReport::Stage::Failed:
                Conclude(PAPI_CONNECTION_ERROR);
                break;
            case UploadReport::Stage::Cancelled:
                Conclude(PAPI_CANCELLED);
                break;
        }
    }

    void PublishProgress(std::u16string_view path, LONG percent) {
        PapiProgress progress{percent};
        CopyText(progress.path, path);
        // Held across both the post and the push. A window that gets the message at once and calls
        // TakeProgress waits here until its record is stored.
        const std::lock_guard lock(m_progressMutex);
        m_latest = progress;
        // Only a posted message leaves an unread record, which keeps the two in step. If 25 and 50
        // are posted before the window asks, it reads 25 first and then 50.
        if (progressRecipient.Post(0)) {
            m_unread.push_back(progress);
        }
    }

    mutable std::mutex m_queueMutex;  ///< Held while waiting for the queue's thread, which never takes it.
    std::unique_ptr<UploadQueue> m_queue;

    std::mutex m_progressMutex;
    std::deque<PapiProgress> m_unread;
    std::optional<PapiProgress> m_latest;
};

}  // namespace

bool PAPINotifyOnUploadProgress(HWND window, UINT message, LPARAM lParam) {
    return Service::Instance().progressRecipient.Set(window, message, lParam);
}

bool PAPIRemoveNotifyOnUploadProgress() {
    // Waits for the queue's thread to end. The files still queued are moved without further steps
    // or reports, and the unread records are dropped.
    Service::Instance().FinishAll();
    return Service::Instance().progressRecipient.Remove();
}

bool PAPINotifyOnError(HWND window, UINT message, LPARAM lParam) {
    return Service::Instance().errorRecipient.Set(window, message, lParam);
}

bool PAPIRemoveErrorNotification() {
    return Service::Instance().errorRecipient.Remove();
}

bool PAPINotify(HWND window, UINT message, LPARAM lParam) {
    return Service::Instance().statusRecipient.Set(window, message, lParam);
}

bool PAPIRemoveNotification() {
    return Service::Instance().statusRecipient.Remove();
}

bool PAPIGetUploadProgress(PapiProgress& progress) {
    const std::optional<PapiProgress> taken = Service::Instance().TakeProgress();
    // Without any progress the caller's record is reset to zero percent and an empty path.
    progress = taken.value_or(PapiProgress());
    return taken.has_value();
}

PapiError PAPIGetUploadStatus() {
    return Service::Instance().lastResult;
}

bool PAPIAreFilesUploading() {
    return Service::Instance().IsBusy();
}

bool PAPIEnumDestinationInfo(int& cursor, PapiDestinationInfo& info) {
    // The registry is read afresh on each call, so the cursor is a position in the list as it
    // stands now.
    const std::vector<Destination> destinations = ListDestinations();
    if (cursor < 0 || cursor >= std::ssize(destinations)) {
        return false;
    }
    CopyText(info.id, destinations[cursor].id);
    CopyText(info.name, destinations[cursor].name);
    // With two destinations the cursor goes from 0 to 1 and then to -1, and the check above
    // refuses a further call.
    cursor = cursor + 1 < std::ssize(destinations) ? cursor + 1 : -1;
    return true;
}

bool PAPIWillPromptForMetaData(std::u16string_view destinationId) {
    const std::optional<Destination> destination = FindDestination(destinationId);
    return destination && destination->promptsForMetaData;
}

int PAPIAddFile(PapiFileData& files, int maxPathUnits, std::u16string_view path) {
    const std::optional<DWORD> attributes = GetFileAttributes(path);
    // The length must stay below the limit, which leaves room for a terminating null: a limit of
    // 260 takes at most 259 units. Folders are refused as well.
    if (std::ssize(path) >= maxPathUnits || !attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return 0;
    }
    files.paths.emplace_back(path);
    return PAPICountFiles(files);
}

int PAPICountFiles(const PapiFileData& files) {
    return static_cast<int>(files.paths.size());
}

std::u16string PAPIGetNextFile(const PapiFileData& files, int& cursor) {
    // The cursor moves only when a file is given, so asking again past the end changes nothing.
    return cursor >= 0 && cursor < PAPICountFiles(files) ? files.paths[cursor++] : std::u16string();
}

void PAPIFreeFileData(PapiFileData& files) {
    files = {};
}

bool PAPIUpload(bool toDefaultDestination, const PapiUploadRequest& request) {
    Service& service = Service::Instance();
    const auto destination = FindDestination(toDefaultDestination ? u"" : TextIn(request.destinationId));
    if (!destination) {
        return service.Conclude(PAPI_NOT_REGISTERED);
    }
    if (request.files == nullptr || request.files->paths.empty()) {
        return service.Conclude(PAPI_CORRUPT_FILE);
    }
    const auto& paths = request.files->paths;
    // Stops at the first file that cannot be copied, whose error Upload has already posted. Files
    // before it stay queued and go on uploading.
    if (!std::ranges::all_of(paths, [&](const auto& path) { return service.Upload(path, destination->id); })) {
        return false;
    }
    // The upload does not depend on its tool.
    CreateProcess(toDefaultDestination ? kGeneralUploader : kOperatorUploader, Format(u"\"%s\"", paths.front()))
        .Reset();
    // Means that all files were copied and queued, not that they arrived. Whether the tool started
    // has no influence on it.
    return true;
}

void PAPICancelAllUploads() {
    Service::Instance().CancelAll();
}

}  // namespace photo_api

std::vector<platform::Export> platform::PhotoApiExports() {
    using namespace photo_api;
    // Programs reach these by exported name, so a new function must be listed here as well.
    return {
        {"PAPINotifyOnUploadProgress", &PAPINotifyOnUploadProgress},
        {"PAPIRemoveNotifyOnUploadProgress", &PAPIRemoveNotifyOnUploadProgress},
        {"PAPIGetUploadStatus", &PAPIGetUploadStatus},
        {"PAPIEnumDestinationInfo", &PAPIEnumDestinationInfo},
        {"PAPIGetUploadProgress", &PAPIGetUploadProgress},
        {"PAPIUpload", &PAPIUpload},
        {"PAPIFreeFileData", &PAPIFreeFileData},
        {"PAPIAddFile", &PAPIAddFile},
        {"PAPICancelAllUploads", &PAPICancelAllUploads},
        {"PAPICountFiles", &PAPICountFiles},
        {"PAPIGetNextFile", &PAPIGetNextFile},
        {"PAPIRemoveErrorNotification", &PAPIRemoveErrorNotification},
        {"PAPINotifyOnError", &PAPINotifyOnError},
        {"PAPIAreFilesUploading", &PAPIAreFilesUploading},
        {"PAPIWillPromptForMetaData", &PAPIWillPromptForMetaData},
        {"PAPINotify", &PAPINotify},
        {"PAPIRemoveNotification", &PAPIRemoveNotification},
    };
}
