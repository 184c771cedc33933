// Asking the camera for a capture, as another program would.
#include <optional>

#include "phone/commands.h"
#include "platform/core/bytes.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace phone {
namespace {

constexpr std::u16string_view kAgentClass = u"VqCW_AGENT";
constexpr std::u16string_view kRequesterClass = u"PhoneRequester";

/// This form begins with the requester's window. The other has its size first.
constexpr DWORD kRequestForm1 = 47000;

constexpr UINT kWatchTimer = 1;
constexpr UINT kWatchPeriodMs = 200;

/// A record that is too short for it goes as it is, for the camera to refuse.
void PutWindowInto(std::span<BYTE> record, DWORD dwData, HWND window) {
    const std::size_t offset = dwData == kRequestForm1 ? 0 : sizeof(DWORD);
    if (record.size() >= offset + sizeof window) {
        std::ranges::copy(BytesOf(window), record.subspan(offset).begin());
    }
}

class Requester {
public:
    Requester() {
        RegisterClass({std::bind_front(&Requester::OnMessage, this), std::u16string(kRequesterClass)});
        m_window = UniqueWindow(CreateWindow(kRequesterClass, u"Requester", WS_POPUP));
        if (!m_window) {
            throw CouldNot("no window could be made for the reply");
        }
    }

    HWND Window() const { return m_window.Get(); }

    /// The line that reports it.
    std::string AwaitReply(HWND agent) const {
        SetTimer(Window(), kWatchTimer, kWatchPeriodMs);
        for (MSG message; !m_reply && IsWindow(agent) && GetMessage(message) > 0;) {
            DispatchMessage(message);
        }
        if (!m_reply) {
            throw CouldNot("the camera has ended without a reply");
        }
        return *m_reply;
    }

private:
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) {
            return DefWindowProc(window, message, wParam, lParam);
        }
        const auto& reply = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        m_reply = "reply " + std::to_string(reply.dwData) + " " +
                  HexDigits({static_cast<const BYTE*>(reply.lpData), reply.cbData});
        PostQuitMessage(0);
        return 1;
    }

    std::optional<std::string> m_reply;
    UniqueWindow m_window;
};

}  // namespace

void Request(Arguments arguments) {
    const DWORD dwData = NumberFrom(arguments[0]);
    std::vector<BYTE> record = BytesOfFile(arguments[1]);
    const HWND agent = RequireWindow(kAgentClass);
    Requester requester;
    PutWindowInto(record, dwData, requester.Window());

    const LRESULT result = SendCopyData(agent, requester.Window(), dwData, record);
    PrintLine("result " + std::to_string(result));
    if (result != 0) {
        PrintLine(requester.AwaitReply(agent));
    }
}

}  // namespace phone
