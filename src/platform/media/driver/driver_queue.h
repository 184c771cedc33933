// The driver's end of its message queue. Any thread may call, and no call blocks.
#pragma once

#include <memory>

#include "platform/core/handle.h"
#include "platform/media/camera_driver.h"
#include "platform/media/codecs/frame.h"

namespace platform {

/// A message is lost when the queue is full or nobody reads it.
class DriverQueue {
public:
    DriverQueue();

    void Send(CamDriverMsgId id, DWORD status = 0) const;
    /// Puts the frame where ResolveFrameToken finds it.
    void SendFrame(CamDriverMsgId id, std::shared_ptr<OwnedFrame> frame) const;
    bool IsEmpty() const;

private:
    void Write(const CamDriverMsg& message) const;

    const UniqueHandle m_queue;
};

}  // namespace platform
