// The way between programs: each listens on a socket in the phone's run folder, and each envelope has a connection of
// its own. Connections are accepted in the order in which they were made, and one that ends unanswered tells the sender
// that the receiver has gone.
#pragma once

#include <optional>

#include "platform/core/unique_fd.h"
#include "platform/window/internal/desktop_state.h"
#include "platform/window/internal/envelope.h"

namespace platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(UniqueFd socket) : m_socket(std::move(socket)) {}

    /// Connects and writes the envelope. None when that fails.
    static Connection Open(ProgramId receiver, const Envelope& envelope);
    /// The two ends of a connection within the program.
    static std::pair<Connection, Connection> Pair();

    explicit operator bool() const { return static_cast<bool>(m_socket); }
    int Descriptor() const { return m_socket.Get(); }

    std::optional<Envelope> ReadEnvelope();
    /// Nobody need be listening.
    void WriteResult(LRESULT result);
    /// 0 when the other end was closed without one.
    LRESULT ReadResult();

private:
    bool Write(std::span<const BYTE> bytes);
    bool Read(std::span<BYTE> bytes);

    UniqueFd m_socket;
};

/// A program's own socket.
class Letterbox {
public:
    Letterbox() = default;
    /// Ends the program when the socket cannot be made.
    explicit Letterbox(ProgramId program);

    /// True only when it is certain that the program has ended.
    static bool IsAbandoned(ProgramId program);
    static void Remove(ProgramId program);

    int Descriptor() const { return m_socket.Get(); }
    Connection Accept();

private:
    UniqueFd m_socket;
};

}  // namespace platform
