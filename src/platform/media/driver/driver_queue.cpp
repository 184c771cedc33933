/*
 * Sends the driver's events through a message queue, and frames as tokens, since a message has
 * room for numbers only. SendFrame puts the frame on a shelf shared by the process and sends its
 * token and length; the receiver passes the token to ResolveFrameToken.
 */
#include "platform/media/driver/driver_queue.h"

#include <array>
#include <mutex>

#include "platform/core/bytes.h"
#include "platform/core/msg_queue.h"

namespace platform {
namespace {

/// The latest frames of the program's drivers. No frame's memory is used twice, so none changes under its reader.
class FrameShelf {
public:
    DWORD Put(std::shared_ptr<OwnedFrame> frame) {
        const std::lock_guard lock(m_mutex);
        // With four slots, token 5 displaces token 1, for which Find then returns an empty span.
        const DWORD token = ++m_lastToken;
        m_slots[token % m_slots.size()] = {token, std::move(frame)};
        return token;
    }

    // The span owns nothing: it holds only while the shelf or another owner keeps the frame.
    std::span<BYTE> Find(DWORD token) {
        const std::lock_guard lock(m_mutex);
        const Slot& slot = m_slots[token % m_slots.size()];
        return slot.frame && slot.token == token ? slot.frame->Bytes() : std::span<BYTE>();
    }

private:
    struct Slot {
        DWORD token = 0;
        std::shared_ptr<OwnedFrame> frame;
    };
    static constexpr std::size_t kKeptFrames = 4;

    std::mutex m_mutex;
    DWORD m_lastToken = 0;
    std::array<Slot, kKeptFrames> m_slots;
};

/// Initialised before, and so destroyed after, any static object that may own a driver.
constinit FrameShelf g_frames;

}  // namespace

DriverQueue::DriverQueue()
    : m_queue(CreateMsgQueue(kCamDriverQueueName, {.dwFlags = MSGQUEUE_NOPRECOMMIT,
                                                   .dwMaxMessages = kCamDriverQueueLength,
                                                   .cbMaxMessage = sizeof(CamDriverMsg),
                                                   .bReadAccess = false})) {}

void DriverQueue::Send(CamDriverMsgId id, DWORD status) const {
    Write({.dwMsgID = id, .dwSize = sizeof(CamDriverMsg), .dwStatus = status});
}

void DriverQueue::SendFrame(CamDriverMsgId id, std::shared_ptr<OwnedFrame> frame) const {
    // Read first, because the move below empties the pointer before param2 is set.
    const auto length = static_cast<DWORD>(frame->Bytes().size());
    Write({.dwMsgID = id, .dwSize = sizeof(CamDriverMsg), .param1 = g_frames.Put(std::move(frame)), .param2 = length});
}

bool DriverQueue::IsEmpty() const {
    const auto info = GetMsgQueueInfo(m_queue);
    // A failed query counts as not empty, so StreamSeries then sends nothing.
    return info && info->dwCurrentMessages == 0;
}

void DriverQueue::Write(const CamDriverMsg& message) const {
    // The timeout of 0 makes a full queue fail at once.
    WriteMsgQueue(m_queue, BytesOf(message), 0);
}

}  // namespace platform

std::span<BYTE> ResolveFrameToken(DWORD token) {
    return platform::g_frames.Find(token);
}
