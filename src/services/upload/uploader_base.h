#pragma once

#include "platform/core/types.h"

/// What the upload clients need of the application. They call it on the user-interface thread only; from another
/// thread they post WM_REFRESH_UPLOAD_ICONS to the main window.
class UploaderHost {
public:
    virtual HWND GetMainWindow() const = 0;
    virtual void RefreshUploadIcons() = 0;

protected:
    ~UploaderHost() = default;
};

enum class UploadTaskType { PhotoApi = 0, AgentPicture = 3, AgentClip = 4 };

/// The client of one upload service. For the user-interface thread.
class CUploaderBase {
public:
    CUploaderBase() = default;
    CUploaderBase(const CUploaderBase&) = delete;
    CUploaderBase& operator=(const CUploaderBase&) = delete;
    virtual ~CUploaderBase() = default;

    virtual bool Init(UploaderHost* host) = 0;
    virtual void Release() = 0;
    virtual bool IsFileInQueue() const = 0;
    /// Whether the service will ask the user about such a task.
    virtual bool WillPromptForMetaData(UploadTaskType type) const = 0;

protected:
    /// Leaves the flag as it is when the setting is missing.
    void ReadSilentMessageSetting();

    bool m_bShowSilentMessage = false;
};
