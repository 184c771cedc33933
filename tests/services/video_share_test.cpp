/*
 * Checks when video sharing is offered. CVideoShareWatcher watches registry values, tells the
 * window when one changes, and works out its status again when UpdateStatus is called. The fixture
 * is its host and remembers what the icon and the button were last told. Register has to succeed
 * first: if a key is missing at that time, sharing stays off.
 */
#include "foundation/messages.h"
#include "foundation/registry_helpers.h"
#include "services/video_share_watcher.h"
#include "support/device_bench.h"

namespace {

class VideoShare : public testing::Test, public VideoShareHost {
protected:
    HWND GetMainWindow() const override { return m_window.Get(); }
    bool IsVideoShareProfile() const override { return true; }
    void SetVideoShareIcon(bool available) override { m_icon = available; }
    void ShowVideoShareButton(bool show) override { m_buttonShown = show; }

    test::RecordingWindow m_window;
    CVideoShareWatcher m_watcher;
    // Empty until the icon is set, which tells "not called" apart from "called with false".
    std::optional<bool> m_icon;
    bool m_buttonShown = false;
};

TEST_F(VideoShare, FollowsEachOfItsFourValues) {
    ASSERT_TRUE(m_watcher.Register(this));
    EXPECT_TRUE(m_watcher.UpdateStatus());
    m_window.onMessage = [this](MSG message) {
        if (message.message == WM_VIDEOSHARE_STATUS) {
            m_watcher.UpdateStatus();
        }
    };
    // Each value is the one that blocks sharing. Because 1 - value lifts it again, the obstacles
    // are tried one at a time: a call count of 1 blocks and 0 frees, while the other three work
    // the other way round.
    const std::pair<std::u16string, DWORD> obstacles[] = {{u"Phone\\VSData\\VS_ServiceReady", 0},
                                                          {u"Phone\\VSData\\VS_ServiceONOFF", 0},
                                                          {u"phoneinfo\\TotalCallCount", 1},
                                                          {u"VideoShare\\Is3G", 0}};
    for (const auto& [path, value] : obstacles) {
        WriteRegDword(u"Software\\Ombrix\\" + path, value);
        EXPECT_TRUE(m_window.PumpUntil([this] { return !m_watcher.IsEnabled(); }));
        WriteRegDword(u"Software\\Ombrix\\" + path, 1 - value);
        EXPECT_TRUE(m_window.PumpUntil([this] { return m_watcher.IsEnabled(); }));
    }
}

TEST_F(VideoShare, StaysOffWhenOneKeyWasMissingAtTheStart) {
    RegDeleteKey(HKEY_LOCAL_MACHINE, u"Software\\Ombrix\\VideoShare");
    EXPECT_FALSE(m_watcher.Register(this));
    // The value comes too late, since the registration has already failed.
    WriteRegDword(u"Software\\Ombrix\\VideoShare\\Is3G", 1);
    EXPECT_FALSE(m_watcher.UpdateStatus());
}

TEST_F(VideoShare, ShowsItsButtonOnlyInFrontAndWhereThereIsRoom) {
    ASSERT_TRUE(m_watcher.Register(this) && m_watcher.UpdateStatus());
    m_watcher.UpdateIcon();
    EXPECT_EQ(m_icon, true);
    EXPECT_FALSE(m_buttonShown);
    m_watcher.SetButtonVisible(true);
    m_watcher.UpdateIcon();
    EXPECT_TRUE(m_buttonShown);

    // The new window takes the front. The icon must then be left alone, so m_icon stays empty,
    // while the button is hidden.
    const test::RecordingWindow other;
    m_icon.reset();
    m_watcher.UpdateIcon();
    EXPECT_FALSE(m_icon || m_buttonShown);
}

}  // namespace
