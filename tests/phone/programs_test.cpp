// Several programs on one phone: this test, the peer and the `phone` tool.
#include "peer.h"
#include "platform/core/process.h"
#include "platform/core/sync.h"
#include "platform/window/notifications.h"
#include "platform/window/test_window.h"
#include "support/phone.h"

namespace test {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

void Tool(Command arguments) {
    arguments.insert(arguments.begin(), BuiltProgram("phone"));
    OutputOf(arguments);
}

class ProgramsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_peer.WaitForOutput("ready\n"));
        m_peerWindow = FindWindow(u"VqCSP20_Main", u"/v /q 1");
        ASSERT_TRUE(m_peerWindow);
    }

    TestWindow m_window;
    Process m_peer{{BuiltProgram("test_peer"), "/v", "/q 1"}};
    HWND m_peerWindow;
};

TEST_F(ProgramsTest, CopyDataGoesBothWaysNested) {
    std::vector<BYTE> picture(768'000, 0x5A);
    picture.back() = 1;
    m_window.Handle([&](HWND window, UINT message, WPARAM sender, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA) {
            return 0;
        }
        const COPYDATASTRUCT& data = *RecordFromLParam<COPYDATASTRUCT>(lParam);
        const std::span bytes(static_cast<const BYTE*>(data.lpData), data.cbData);
        EXPECT_TRUE(std::ranges::equal(bytes, picture));
        return data.dwData == 0 ? 5 : SendCopyData(HWND(static_cast<DWORD>(sender)), window, data.dwData - 1, bytes);
    });
    EXPECT_EQ(SendCopyData(m_peerWindow, m_window, 2, picture), 3 * 768'000 + 5);
}

TEST_F(ProgramsTest, ANamedEventCarriesItsDataBothWays) {
    const UniqueHandle event = CreateEvent(u"Question");
    SetEventData(event, 41);
    PostMessage(m_peerWindow, WM_COMMAND, kAnswerEvent);
    ASSERT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(GetEventData(event), 42U);
}

TEST_F(ProgramsTest, ARegistryWriteNotifiesAnotherProgramsWindow) {
    const HREGNOTIFY notification =
        RegistryNotifyWindow(RegKey(HKEY_LOCAL_MACHINE).Below(u"A"), u"B", m_window, WM_USER);
    Tool({"reg", "set", R"(HKLM\a\b)", "dword", "9"});
    ASSERT_TRUE(PumpUntil([&] { return !m_window.WParams(WM_USER).empty(); }));
    EXPECT_EQ(m_window.WParams(WM_USER).back(), 9U);
}

TEST_F(ProgramsTest, AKilledProgramLeavesNothingInAnyonesWay) {
    EXPECT_EQ(RunProcess({BuiltProgram("test_peer")}).status, 1) << "the mutex is taken";
    EXPECT_EQ(CreateToolhelp32Snapshot().size(), 1U);
    const std::jthread killer([&] {
        EXPECT_TRUE(m_peer.WaitForOutput("111 1 0\n"));
        kill(m_peer.Id(), SIGKILL);
    });
    EXPECT_EQ(SendMessage(m_peerWindow, WM_COMMAND, kHang), 0);
    EXPECT_EQ(m_peer.Wait(), KilledBy(SIGKILL));

    EXPECT_TRUE(PumpUntil([&] { return m_window.WParams(WM_ACTIVATE) == std::vector<WPARAM>{1, 0, 1}; }));
    EXPECT_FALSE(IsWindow(m_peerWindow));
    EXPECT_THAT(CreateToolhelp32Snapshot(), IsEmpty());
    EXPECT_TRUE(CreateMutex(u"Single"));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

TEST_F(ProgramsTest, SignalsCloseTheMainWindow) {
    m_peer.Signal(SIGINT);
    EXPECT_EQ(m_peer.Wait(), 0);
    EXPECT_THAT(m_peer.Output(), EndsWith("ready\n10 0 0\n6 0 0\n2 0 0\n"));
}

TEST_F(ProgramsTest, ADeviceChangeReachesOtherProgramsWithItsRecord) {
    platform::BroadcastDeviceChange(DBT_DEVICEARRIVAL, u"DSK1:");
    EXPECT_TRUE(m_peer.WaitForOutput("device DSK1:\n"));
}

TEST_F(ProgramsTest, TheToolsKeysTouchesAndMessagesArriveInOrder) {
    const UniqueHandle pressed = CreateEvent(u"EVT_AF_PRESSED_VqCSP20_Main");
    const UniqueHandle released = CreateEvent(u"EVT_AF_RELEASE_VqCSP20_Main");
    Tool({"key", "capture"});
    EXPECT_EQ(WaitForMultipleObjects({pressed, released}, 0), WAIT_TIMEOUT);
    Tool({"key", "focus", "down"});
    EXPECT_EQ(WaitForMultipleObjects({released, pressed}, 0), 1U);
    Tool({"key", "power", "up"});
    Tool({"touch", "0x10", "478"});
    Tool({"command", "0x77"});
    Tool({"post", "0x103FF", "1", "-1"});
    ASSERT_TRUE(m_peer.WaitForOutput("103ff"));
    Tool({"set", "foreground", "other"});
    Tool({"set", "foreground", "camera"});

    const std::string expected =
        "ready\n100 d 1\n101 d 1\n101 81 1\n201 1 100001\n202 0 100001\n111 77 0\n103ff 1 ffffffff\n6 0 0\n6 1 0\n";
    EXPECT_TRUE(m_peer.WaitForOutput(expected)) << m_peer.Output();
}

TEST_F(ProgramsTest, AnotherPhoneSeesNothingOfThisOneHoweverLongItsPathIs) {
    const TempFolder folder;
    const Environment other{{"CAMERA_DEVICE", folder.Path() / std::string(200, 'x')}};
    EXPECT_EQ(RunProcess({BuiltProgram("phone"), "command", "1"}, other).status, 1);
    const Process otherPeer({BuiltProgram("test_peer")}, other);
    EXPECT_TRUE(otherPeer.WaitForOutput("ready\n"));
    EXPECT_EQ(GetForegroundWindow(), m_peerWindow);
}

TEST(WatchTest, PrintsWhatAnotherProgramReportsAndSaysWhenReportsAreOff) {
    const Phone phone;
    const auto early = phone.StartTool({"watch"});
    EXPECT_TRUE(Eventually([&] { return early->Errors().find("AutoTestEnable") != std::string::npos; }));
    early->Signal(SIGKILL);
    early->Wait();

    phone.SetRegistry(R"(HKLM\Software\Ombrix\UnitTester\Camera\AutoTestEnable)", 1);
    const Process peer({BuiltProgram("test_peer")}, phone.Variables());
    ASSERT_TRUE(peer.WaitForOutput("ready\n"));
    phone.PostCommand(kReportState);
    StateWatcher state(phone.Variables());
    phone.PostCommand(kReportState);
    EXPECT_TRUE(state.WaitFor("CurrentMode", 0x80000002));
    EXPECT_TRUE(state.WaitFor("CurrentMode", 0x80000002));
    EXPECT_EQ(phone.Tool({"copydata", "VqCSP20_Main", "204", "/dev/null"}), "result 0");
}

}  // namespace
}  // namespace test
