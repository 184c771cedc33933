#include "platform/window/internal/desktop_file.h"

#include "platform/core/debug_output.h"
#include "platform/window/internal/packing.h"

namespace platform {
namespace {

constexpr SharedFile::LockId kStateLock = 0;
/// Room for thousands of windows. What is not used takes no space on the disk.
constexpr std::size_t kLargestState = 1 << 20;

std::size_t Checksum(std::span<const BYTE> bytes) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

std::size_t DesktopFile::Header::Offset() const {
    return sizeof(Header) + generation % 2 * kLargestState;
}

DesktopSnapshot DesktopFile::Read() {
    const std::lock_guard lock(m_mutex);
    if (ReadHeader() != m_header) {
        const SharedFile::Exclusive exclusive(m_file, kStateLock);
        Load();
    }
    return m_state;
}

DesktopFile::Transition DesktopFile::Change(const std::function<void(DesktopState&)>& edit) {
    const std::lock_guard lock(m_mutex);
    const SharedFile::Exclusive exclusive(m_file, kStateLock);
    Load();
    const DesktopSnapshot before = m_state;
    auto edited = std::make_shared<DesktopState>(*before);
    edit(*edited);
    if (*edited != *before) {
        Store(std::move(edited));
    }
    return {before, m_state};
}

DesktopFile::Header DesktopFile::ReadHeader() const {
    Header header;
    return m_file.Read(0, WritableBytesOf(header)) ? header : Header();
}

void DesktopFile::Load() {
    const Header header = ReadHeader();
    if (header == m_header) {
        return;
    }
    m_header = header;
    // A file that a crash of the host has damaged is passed over; the next change replaces it.
    std::vector<BYTE> bytes(std::min(header.size, kLargestState));
    if (m_file.Read(header.Offset(), bytes) && Checksum(bytes) == header.checksum) {
        if (auto state = Unpack<DesktopState>(bytes)) {
            m_state = std::make_shared<DesktopState>(std::move(*state));
        }
    }
}

void DesktopFile::Store(DesktopSnapshot state) {
    const std::vector<BYTE> bytes = Pack(*state);
    const Header header{m_header.generation + 1, bytes.size(), Checksum(bytes)};
    if (bytes.size() <= kLargestState && m_file.Write(header.Offset(), bytes) && m_file.Write(0, BytesOf(header))) {
        m_header = header;
    } else {
        TellUser("cannot tell the phone's other programs of a change to the windows; is the disk full?");
    }
    m_state = std::move(state);
}

}  // namespace platform
