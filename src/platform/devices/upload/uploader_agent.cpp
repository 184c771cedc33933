/*
 * Gives an upload queue the interface of the uploader agent. Adding a task puts the file in the
 * queue, and the queue's own thread reports back through Tell to the one registered callback. That
 * thread and SetCallback share the callback pointer, so a mutex guards it. Callers create and
 * release the agent through the two exported functions.
 */
#include "platform/devices/upload/uploader_agent.h"

#include <mutex>

#include "platform/core/format.h"
#include "platform/core/process.h"
#include "platform/devices/companion_programs.h"
#include "platform/devices/upload/upload_queue.h"

namespace platform {
namespace {

// Failed and cancelled uploads both come out as pending, since the callback has no status of their
// own for them.
UploadStatus StatusOf(UploadReport::Stage stage) {
    switch (stage) {
        case UploadReport::Stage::UnderWay:
            return UPLOAD_STATUS_UPLOADING;
        case UploadReport::Stage::Arrived:
            return UPLOAD_STATUS_UPLOADED;
        default:
            return UPLOAD_STATUS_PENDING;
    }
}

class UploaderAgent final : public IUploaderAgent {
public:
    HRESULT AddPhotoTask(std::u16string_view path, bool showUi) override {
        return AddTask(path, u"photos", kSocialUploader, showUi);
    }

    HRESULT AddVideoTask(std::u16string_view path, bool showUi) override {
        return AddTask(path, u"videos", kVideoUploader, showUi);
    }

    HRESULT SetCallback(IUploaderCallback* callback) override {
        // Tell holds this mutex while it calls the callback, so this waits for a running call to
        // return. A callback must therefore not call SetCallback itself.
        const std::lock_guard lock(m_callbackMutex);
        m_callback = callback;
        return S_OK;
    }

private:
    HRESULT AddTask(std::u16string_view path, std::u16string_view destination, std::u16string_view tool, bool showUi) {
        if (!m_queue.Add(path, destination)) {
            return E_FAIL;
        }
        if (showUi) {
            // The upload does not depend on its tool.
            CreateProcess(tool, Format(u"\"%s\"", path)).Reset();
        }
        return S_OK;
    }

    void Tell(const UploadReport& report) {
        const std::lock_guard lock(m_callbackMutex);
        if (m_callback != nullptr) {
            m_callback->OnStatus(report.taskId, StatusOf(report.stage));
            m_callback->OnUploadProcessed(report.taskId, report.percent);
        }
    }

    std::mutex m_callbackMutex;
    IUploaderCallback* m_callback = nullptr;
    // Declared last, so that it is built after the mutex and the pointer that Tell uses, and
    // destroyed before them.
    UploadQueue m_queue{[this](const UploadReport& report) { Tell(report); }};
};

HRESULT CreateUploaderAgent(IUploaderAgent*& agent) {
    agent = new UploaderAgent;
    return S_OK;
}

void ReleaseUploaderAgent(IUploaderAgent* agent) {
    // The interface has a protected, non-virtual destructor, so the deletion must go through the
    // concrete type.
    delete static_cast<UploaderAgent*>(agent);
}

}  // namespace

std::vector<Export> UploaderAgentExports() {
    return {{"CreateUploaderAgent", &CreateUploaderAgent}, {"ReleaseUploaderAgent", &ReleaseUploaderAgent}};
}

}  // namespace platform
