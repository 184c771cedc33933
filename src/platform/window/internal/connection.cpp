/*
 * Carries envelopes between programs over Unix stream sockets, and results back over the same
 * connection. Open connects to the receiver's socket and writes the packed envelope's length, then
 * its bytes. The receiver takes the connection with Letterbox::Accept, reads it with ReadEnvelope
 * and may answer through WriteResult, while the sender reads with ReadResult. A transfer that is
 * cut short counts as failed, so a connection closed unanswered gives the result 0.
 */
#include "platform/window/internal/connection.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/debug_output.h"
#include "platform/core/shared_file.h"
#include "platform/window/internal/packing.h"

namespace platform {
namespace {

// In bytes, 64 MiB. ReadEnvelope tests the announced length against it before allocating, so a
// garbled length cannot claim a huge buffer.
constexpr std::size_t kLargestEnvelope = 64 << 20;
/// How long a peer that is stopped, as in a debugger, may hold up a transfer.
constexpr timeval kPatience{.tv_sec = 10};

class Address {
public:
    explicit Address(ProgramId program) {
        // The copy adds no terminator; the last byte, zero from the initialiser, is left to serve
        // as one.
        RunFolderPath("program-" + std::to_string(static_cast<DWORD>(program)))
            .copy(m_address.sun_path, sizeof m_address.sun_path - 1);
    }

    const char* Path() const { return m_address.sun_path; }
    bool Bind(const UniqueFd& socket) const { return bind(socket.Get(), Generic(), sizeof m_address) == 0; }
    bool Connect(const UniqueFd& socket) const {
        return TEMP_FAILURE_RETRY(connect(socket.Get(), Generic(), sizeof m_address)) == 0;
    }

private:
    const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(&m_address); }

    sockaddr_un m_address{.sun_family = AF_UNIX};
};

UniqueFd WithPatience(int socket) {
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    return UniqueFd(socket);
}

int NewSocket(int flags = 0) {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

/// Repeats a send or a recv until all bytes are through.
template <typename Bytes, typename Call>
bool TransferAll(Bytes bytes, const Call& transfer) {
    while (!bytes.empty()) {
        // A stream may pass fewer bytes than asked: if 4 of 10 go through, the next round handles
        // the other 6. A count of 0 from recv means that the peer has closed.
        const ssize_t count = TEMP_FAILURE_RETRY(transfer(bytes));
        if (count <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

Connection Connection::Open(ProgramId receiver, const Envelope& envelope) {
    const std::vector<BYTE> bytes = Pack(envelope);
    Connection connection(WithPatience(NewSocket()));
    const bool written = Address(receiver).Connect(connection.m_socket) && connection.Write(BytesOf(bytes.size())) &&
                         connection.Write(bytes);
    return written ? std::move(connection) : Connection();
}

std::pair<Connection, Connection> Connection::Pair() {
    int ends[] = {-1, -1};
    // On failure both ends stay -1, which is why DeliverAndWait tests the connection before using
    // it.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    return {Connection(UniqueFd(ends[0])), Connection(UniqueFd(ends[1]))};
}

std::optional<Envelope> Connection::ReadEnvelope() {
    std::size_t size = 0;
    if (!Read(WritableBytesOf(size)) || size > kLargestEnvelope) {
        return std::nullopt;
    }
    std::vector<BYTE> bytes(size);
    return Read(bytes) ? Unpack<Envelope>(bytes) : std::nullopt;
}

void Connection::WriteResult(LRESULT result) {
    if (m_socket) {
        Write(BytesOf(result));
    }
}

LRESULT Connection::ReadResult() {
    LRESULT result = 0;
    return Read(WritableBytesOf(result)) ? result : 0;
}

bool Connection::Write(std::span<const BYTE> bytes) {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and by default end
    // this program.
    return TransferAll(bytes, [this](auto rest) { return send(Descriptor(), rest.data(), rest.size(), MSG_NOSIGNAL); });
}

bool Connection::Read(std::span<BYTE> bytes) {
    return TransferAll(bytes, [this](auto rest) { return recv(Descriptor(), rest.data(), rest.size(), 0); });
}

Letterbox::Letterbox(ProgramId program) : m_socket(NewSocket(SOCK_NONBLOCK)) {
    // A socket file left under this name by an earlier program would make bind fail.
    Remove(program);
    if (!Address(program).Bind(m_socket) || listen(m_socket.Get(), SOMAXCONN) != 0) {
        GiveUp("cannot make a socket in the phone's folder: " + std::generic_category().message(errno));
    }
}

bool Letterbox::IsAbandoned(ProgramId program) {
    const UniqueFd probe(NewSocket(SOCK_NONBLOCK));
    // Refused means that the file is there but nobody listens, and ENOENT that there is no file.
    // Other errors, such as a full queue of connections, may come from a living program.
    return !Address(program).Connect(probe) && (errno == ECONNREFUSED || errno == ENOENT);
}

void Letterbox::Remove(ProgramId program) {
    unlink(Address(program).Path());
}

Connection Letterbox::Accept() {
    // On Linux the accepted socket does not inherit the listener's non-blocking mode, so its
    // transfers wait, within kPatience.
    return Connection(WithPatience(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC)));
}

}  // namespace platform
