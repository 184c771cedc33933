#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/shared_file.h"
#include "platform/window/internal/desktop_state.h"

namespace platform {

using DesktopSnapshot = std::shared_ptr<const DesktopState>;

/// Keeps the desktop's state in a file that all programs of the phone share. Any thread may call.
///
/// The file has two places for the state and a header that names the valid one. A change goes to the other place and
/// counts once the header is written, so a program that is killed half-way spoils nothing.
class DesktopFile {
public:
    struct Transition {
        DesktopSnapshot before;
        DesktopSnapshot after;
    };

    /// One small read while nothing has changed.
    DesktopSnapshot Read();

    /// No other thread or program comes between the reading and the writing. The edit must not use the desktop.
    Transition Change(const std::function<void(DesktopState&)>& edit);

private:
    struct Header {
        ULONGLONG generation = 0;
        std::size_t size = 0;
        std::size_t checksum = 0;

        std::size_t Offset() const;
        friend bool operator==(const Header&, const Header&) = default;
    };

    Header ReadHeader() const;
    void Load();
    void Store(DesktopSnapshot state);

    std::mutex m_mutex;
    SharedFile m_file{"desktop"};
    Header m_header;  ///< That of m_state.
    DesktopSnapshot m_state = std::make_shared<DesktopState>(DesktopState::Initial());
};

}  // namespace platform
