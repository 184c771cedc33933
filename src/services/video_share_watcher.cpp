#include "services/video_share_watcher.h"

#include "foundation/log.h"
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "platform/window/notifications.h"
#include "platform/window/window.h"

namespace {

struct WatchedValue {
    std::u16string_view key;
    std::u16string_view name;
    std::u16string_view registerFailure;
};

constexpr std::u16string_view kServiceKey = u"SoftWare\\Ombrix\\Phone\\VSData";

constexpr WatchedValue kServiceReady{kServiceKey, u"VS_ServiceReady", u" : Register video share status key failed"};
constexpr WatchedValue kServiceOn{kServiceKey, u"VS_ServiceONOFF",
                                  u" : Register video share service on/off key failed"};
constexpr WatchedValue kCallCount{u"software\\Ombrix\\phoneinfo", u"TotalCallCount",
                                  u" : Register call count status key failed"};
constexpr WatchedValue kIs3G{u"software\\Ombrix\\VideoShare", u"Is3G", u" : Register 3G Service key failed"};

DWORD Read(const WatchedValue& watched) {
    DWORD value = 0;
    QueryRegDword(CreateRegKey(watched.key), watched.name, value);
    return value;
}

bool ReadFlag(const WatchedValue& watched, std::u16string_view logFormat) {
    const bool isSet = Read(watched) != 0;
    AppLog(logFormat, isSet);
    return isSet;
}

}  // namespace

bool CVideoShareWatcher::Register(VideoShareHost* host) {
    if (host == nullptr) {
        return false;
    }
    m_pHost = host;
    m_notifications.clear();
    for (const WatchedValue& watched : {kServiceReady, kServiceOn, kCallCount, kIs3G}) {
        HREGNOTIFY notification =
            RegistryNotifyWindow(OpenRegKey(watched.key), watched.name, host->GetMainWindow(), WM_VIDEOSHARE_STATUS);
        if (!notification) {
            AppLog(watched.registerFailure);
            m_notifications.clear();
            return false;
        }
        m_notifications.push_back(std::move(notification));
    }
    return true;
}

void CVideoShareWatcher::Unregister() {
    m_notifications.clear();
    m_bEnabled = false;
    m_pHost = nullptr;
}

bool CVideoShareWatcher::UpdateStatus() {
    m_bEnabled = !m_notifications.empty() && IsServiceOn() && IsServiceReady() && GetCallCount() == 0 && Is3GService();
    AppLog(u" : Video share enable status : %d", m_bEnabled);
    return m_bEnabled;
}

void CVideoShareWatcher::UpdateIcon() const {
    if (m_pHost == nullptr) {
        return;
    }
    const bool isOnScreen = m_pHost->IsVideoShareProfile() && GetForegroundWindow() == m_pHost->GetMainWindow();
    if (isOnScreen) {
        m_pHost->SetVideoShareIcon(m_bEnabled);
    }
    m_pHost->ShowVideoShareButton(isOnScreen && m_bEnabled && m_bButtonVisible);
}

bool CVideoShareWatcher::IsServiceOn() {
    return ReadFlag(kServiceOn, u" : Video Share - Service ON/Off : %d");
}

bool CVideoShareWatcher::IsServiceReady() {
    return ReadFlag(kServiceReady, u" : Video Share - Service Ready : %d");
}

DWORD CVideoShareWatcher::GetCallCount() {
    const DWORD count = Read(kCallCount);
    AppLog(u" : Video Share - Call Count : %d", count);
    return count;
}

bool CVideoShareWatcher::Is3GService() {
    return ReadFlag(kIs3G, u" : Video Share - 3GService ON/Off : %d");
}
