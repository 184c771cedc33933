#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/core/module.h"
#include "services/upload/uploader_base.h"

class CUploaderCallback;
class IUploaderAgent;

/// The client of the uploader agent.
class CUploaderAgentClient final : public CUploaderBase {
public:
    CUploaderAgentClient();
    ~CUploaderAgentClient() override;

    /// False also when it is initialised already.
    bool Init(UploaderHost* host) override;
    void Release() override;
    bool IsFileInQueue() const override { return m_bUploading; }
    bool WillPromptForMetaData(UploadTaskType type) const override;

    bool AddUploadPhotoTasks(std::u16string_view path);
    bool AddUploadVideoTasks(std::u16string_view path);

private:
    bool CreateAgent(UploaderHost& host);

    UniqueModule m_library;
    IUploaderAgent* m_pAgent = nullptr;  ///< The library's, until Release hands it back.
    std::unique_ptr<CUploaderCallback> m_pCallback;
    std::atomic<bool> m_bUploading = false;  ///< Written by the agent's thread.
};
