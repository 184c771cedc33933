#pragma once

#include <vector>

#include "platform/core/subscription.h"
#include "platform/core/types.h"

/// What the video-share watcher needs of the application.
class VideoShareHost {
public:
    virtual HWND GetMainWindow() const = 0;
    virtual bool IsVideoShareProfile() const = 0;
    /// Gives the video-share icon its picture for a service that is available, or for one that is not.
    virtual void SetVideoShareIcon(bool available) = 0;
    virtual void ShowVideoShareButton(bool show) = 0;

protected:
    ~VideoShareHost() = default;
};

/// Knows whether the phone can share video at the moment. For the user-interface thread.
class CVideoShareWatcher {
public:
    /// Has WM_VIDEOSHARE_STATUS posted to the main window whenever one of the service's four values changes.
    bool Register(VideoShareHost* host);
    void Unregister();

    /// Reads the values anew and gives IsEnabled.
    bool UpdateStatus();
    bool IsEnabled() const { return m_bEnabled; }

    void UpdateIcon() const;
    /// Whether the screen has room for the button; it takes effect with the next UpdateIcon.
    void SetButtonVisible(bool visible) { m_bButtonVisible = visible; }

    static bool IsServiceOn();
    static bool IsServiceReady();
    static DWORD GetCallCount();
    static bool Is3GService();

private:
    VideoShareHost* m_pHost = nullptr;
    std::vector<platform::Subscription> m_notifications;  ///< All four, or none.
    bool m_bEnabled = false;
    bool m_bButtonVisible = false;
};
