// Another program that asks the camera for pictures and clips.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/sharing/request_protocol.h"
#include "platform/window/window.h"

namespace stress {

enum class RequestForm { First, Short, Long };

struct Reply {
    RequestStatus status;
    std::u16string path;
};

/// Its window gets the replies while the thread looks for messages.
class Requester {
public:
    Requester();

    /// Sends as much of the record as the form has room for. True when the camera accepts it.
    bool Send(CAPTUREREQUIRE record, RequestForm form);

    /// The latest one since the last Send.
    const std::optional<Reply>& LastReply() const { return m_reply; }

private:
    std::optional<Reply> m_reply;
    UniqueWindow m_window;
};

}  // namespace stress
