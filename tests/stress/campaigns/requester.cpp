/*
 * Stands in for a second program that asks the camera for captures through WM_COPYDATA and is
 * answered the same way. The constructor makes a window whose procedure turns a reply into
 * m_reply. Send clears m_reply, then passes on the part of the record that the form has room for,
 * so a caller sends first and then handles messages until LastReply has a value.
 */
#include "stress/campaigns/requester.h"

#include <cstring>

#include "app/camera_app.h"
#include "platform/core/bytes.h"
#include "platform/core/text.h"

namespace stress {
namespace {

constexpr std::u16string_view kWindowClass = u"StressRequester";

Reply ReplyIn(const COPYDATASTRUCT& data) {
    const bool isFirstForm = data.dwData == kReplyForm1;
    const std::span bytes(static_cast<const BYTE*>(data.lpData), data.cbData);
    // The path is whatever follows the fixed part, so its length comes from cbData alone.
    const std::span text = bytes.subspan(isFirstForm ? sizeof(CaptureReply1) : sizeof(CaptureReply2));

    Reply reply{.path = std::u16string(text.size() / sizeof(char16_t), u'\0')};
    std::memcpy(&reply.status, &bytes[isFirstForm ? 0 : sizeof(DWORD)], sizeof reply.status);
    std::memcpy(reply.path.data(), text.data(), text.size());
    reply.path.resize(TextIn(reply.path).size());
    return reply;
}

}  // namespace

Requester::Requester() {
    const auto procedure = [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA) {
            m_reply = ReplyIn(*RecordFromLParam<COPYDATASTRUCT>(lParam));
        }
        return DefWindowProc(window, message, wParam, lParam);
    };
    RegisterClass({procedure, std::u16string(kWindowClass)});
    m_window = UniqueWindow(CreateWindow(kWindowClass, u"Requester", WS_POPUP));
}

bool Requester::Send(CAPTUREREQUIRE record, RequestForm form) {
    record.cbSize = form == RequestForm::Long ? sizeof record : kShortForm2Bytes;
    record.hWndToNotify = m_window.Get();
    const bool isFirstForm = form == RequestForm::First;
    const std::span bytes =
        isFirstForm ? BytesOf(record).subspan(sizeof record.cbSize, kForm1Bytes) : BytesOf(record).first(record.cbSize);
    // Cleared before the sending, because a reply can come in while SendCopyData still waits;
    // clearing afterwards would lose it.
    m_reply.reset();
    return SendCopyData(FindWindow(kAgentWindowClass), m_window.Get(), isFirstForm ? kRequestForm1 : kRequestForm2,
                        bytes) != 0;
}

}  // namespace stress
