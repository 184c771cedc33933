/*
 * Keeps each message queue in a shared file: a header, then the messages one behind the other. A
 * handle owns a QueueEnd that either reads or writes. Each operation runs as a step under Locked,
 * which reads the header afresh, lets the step change the file, and then sets the two flags that
 * waiters watch. Steps that find the queue full or empty give ERROR_TIMEOUT, on which Retry waits
 * for this end's flag and tries again until the deadline.
 */
#include "platform/core/msg_queue.h"

#include <unistd.h>

#include "platform/core/bytes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/shared_name.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr SharedName::Kind kQueueKind{"queue-", 2};
enum QueueFlag : std::size_t { kHasRoom, kHasMessage };
// The change lock is held for one step at a time. The reader and writer locks are shared, and show
// the other side that an end of that kind is open.
enum QueueLock : SharedFile::LockId { kChangeLock = SharedName::kFirstFreeLock, kReaderLock, kWriterLock };

/// Starts the queue's file; the messages follow, each behind its size. Writing the header is what makes a change
/// count, so a program that is killed half-way leaves the queue as it was.
struct Header {
    DWORD flags = 0;
    MSGQUEUEINFO info;
    // Offset of the oldest message's size field.
    std::size_t head = sizeof(Header);
    // Offset where the next message will go; equal to head when no message waits.
    std::size_t tail = sizeof(Header);

    bool HasMessage() const { return info.dwCurrentMessages != 0; }
    bool HasRoom() const { return info.dwMaxMessages == 0 || info.dwCurrentMessages < info.dwMaxMessages; }
};

class QueueEnd final : public KernelObject {
public:
    QueueEnd(std::u16string_view name, std::unique_ptr<SharedName> shared, bool reads)
        : m_name(name), m_shared(std::move(shared)), m_file(m_shared->File()), m_reads(reads) {
        // Taken at construction, so that IsBroken at the other end can see this one.
        m_file.Share(reads ? kReaderLock : kWriterLock);
    }

    const std::u16string& Name() const { return m_name; }

    int WaitDescriptor() const override { return m_shared->Flag(m_reads ? kHasMessage : kHasRoom).Descriptor(); }

    bool Write(std::span<const BYTE> message, DWORD timeoutMs) {
        return !m_reads ? Retry(timeoutMs, [&](Header& header) { return Append(header, message); })
                        : Fail(ERROR_ACCESS_DENIED);
    }

    bool Read(std::span<BYTE> buffer, DWORD& size, DWORD timeoutMs) {
        return m_reads ? Retry(timeoutMs, [&](Header& header) { return Take(header, buffer, size); })
                       : Fail(ERROR_ACCESS_DENIED);
    }

    /// Runs a step on the queue while no other thread or program can, and gives its error code.
    template <typename Step>
    DWORD Locked(const Step& step) {
        // The mutex keeps out threads that use this same end, the file lock those that use other
        // ends. The mutex comes first in every case.
        const std::lock_guard lock(m_mutex);
        const SharedFile::Exclusive exclusive(m_file, kChangeLock);
        // Read anew each time, since other ends may have changed the file since the last step.
        Header header;
        if (!m_file.Read(0, WritableBytesOf(header))) {
            return GetLastError();
        }
        const DWORD error = step(header);
        // Both flags follow the header as last committed, and are set before the locks are let go,
        // even when the step failed. Otherwise a waiter could sleep although there is something
        // for it to do.
        Show(kHasRoom, header.HasRoom());
        Show(kHasMessage, header.HasMessage());
        return error;
    }

private:
    /// Repeats a step that gives ERROR_TIMEOUT whenever this end is signalled.
    template <typename Step>
    bool Retry(DWORD timeoutMs, const Step& step) {
        // Fixed once, so that repeated wakings do not lengthen the wait.
        const Deadline deadline = DeadlineAfter(timeoutMs);
        const int descriptors[] = {WaitDescriptor()};
        // The step is tried before any waiting, so a timeout of 0 still gets one attempt. After a
        // wake-up another end may have been faster; the step then gives ERROR_TIMEOUT again and
        // the loop goes on.
        do {
            if (const DWORD error = Locked(step); error != ERROR_TIMEOUT) {
                return error == ERROR_SUCCESS || Fail(error);
            }
        } while (WaitForReadable(descriptors, deadline));
        return false;
    }

    // The order of the checks decides the error: a message that is too long fails at once, and a
    // full queue without a reader reports the missing reader instead of waiting for room.
    DWORD Append(Header& header, std::span<const BYTE> message) {
        if (message.size() > header.info.cbMaxMessage) {
            return ERROR_INSUFFICIENT_BUFFER;
        }
        if (IsBroken(header)) {
            return ERROR_PIPE_NOT_CONNECTED;
        }
        if (!header.HasRoom()) {
            return ERROR_TIMEOUT;
        }
        const auto size = static_cast<DWORD>(message.size());
        // These bytes land behind the tail, where no header counts them yet, so a failure here
        // leaves the queue unchanged.
        if (!m_file.Write(header.tail, BytesOf(size)) || !m_file.Write(header.tail + sizeof size, message)) {
            return GetLastError();
        }
        Header next = header;
        // A message of 10 bytes moves the tail by 14, as its size field takes 4.
        next.tail += sizeof size + size;
        ++next.info.dwCurrentMessages;
        return Commit(header, next);
    }

    DWORD Take(Header& header, std::span<BYTE> buffer, DWORD& size) {
        // Emptiness is checked before the connection, so messages left by a writer that has gone
        // can still be read.
        if (!header.HasMessage()) {
            return IsBroken(header) ? ERROR_PIPE_NOT_CONNECTED : ERROR_TIMEOUT;
        }
        if (!m_file.Read(header.head, WritableBytesOf(size))) {
            return GetLastError();
        }
        // Leaving before the commit keeps the message as the oldest one, for a later call with a
        // larger buffer.
        if (size > buffer.size()) {
            return ERROR_INSUFFICIENT_BUFFER;
        }
        if (!m_file.Read(header.head + sizeof size, buffer.first(size))) {
            return GetLastError();
        }
        Header next = header;
        next.head += sizeof size + size;
        --next.info.dwCurrentMessages;
        // The result is settled here; whether the space can then be reused does not change it.
        const DWORD error = Commit(header, next);
        ReuseSpace(header);
        return error;
    }

    /// Moves the waiting messages to the front, once they fit there without touching their old place.
    void ReuseSpace(Header& header) {
        const std::size_t waitingSize = header.tail - header.head;
        // The copy must not overlap its source, because the old header stays in force until the
        // commit. With 28 bytes already read and 14 waiting, the 14 move to the front; with 14
        // read and 20 waiting, they stay until more has been read.
        if (waitingSize > header.head - sizeof(Header)) {
            return;
        }
        std::vector<BYTE> waiting(waitingSize);
        if (m_file.Read(header.head, waiting) && m_file.Write(sizeof(Header), waiting)) {
            // Only the offsets change; flags, limits and the message count are carried over.
            Commit(header, {header.flags, header.info, sizeof(Header), sizeof(Header) + waitingSize});
        }
    }

    DWORD Commit(Header& header, const Header& next) {
        if (!m_file.Write(0, BytesOf(next))) {
            return GetLastError();
        }
        // The copy in memory follows only after the file has taken the header, so the flags shown
        // by Locked match what other ends will read.
        header = next;
        return ERROR_SUCCESS;
    }

    // A reader looks for writers and a writer for readers. With MSGQUEUE_ALLOW_BROKEN the question
    // is not asked at all.
    bool IsBroken(const Header& header) const {
        return (header.flags & MSGQUEUE_ALLOW_BROKEN) == 0 &&
               !m_file.IsHeldByOthers(m_reads ? kWriterLock : kReaderLock);
    }

    void Show(QueueFlag flag, bool set) {
        if (set) {
            m_shared->Flag(flag).Set();
        } else {
            m_shared->Flag(flag).Clear();
        }
    }

    const std::u16string m_name;
    const std::unique_ptr<SharedName> m_shared;
    SharedFile& m_file;
    const bool m_reads;
    std::mutex m_mutex;
};

/// A queue without a name gets one that nobody else uses, so that OpenMsgQueue can find it.
std::u16string PrivateName() {
    static std::atomic<unsigned> count = 0;
    // The process id separates programs and the counter separates queues within one, as in " 1234
    // 1".
    return ToUtf16(" " + std::to_string(getpid()) + " " + std::to_string(++count));
}

UniqueHandle HandleForEnd(std::u16string_view name, std::unique_ptr<SharedName> shared, bool reads) {
    return shared ? AddHandle(std::make_shared<QueueEnd>(name, std::move(shared), reads)) : UniqueHandle();
}

}  // namespace
}  // namespace platform

using namespace platform;

UniqueHandle CreateMsgQueue(std::u16string_view name, const MSGQUEUEOPTIONS& options) {
    const std::u16string fullName = name.empty() ? PrivateName() : std::u16string(name);
    // The message count and both offsets keep their defaults, so the queue starts empty.
    const Header header{options.dwFlags, {options.dwMaxMessages, options.cbMaxMessage}};
    static_assert(kHasRoom == 0, "a new queue has room, and its first flag is the one that can start set");
    return HandleForEnd(fullName, SharedName::Create(kQueueKind, fullName, {BytesOf(header), true}),
                        options.bReadAccess);
}

UniqueHandle OpenMsgQueue(HANDLE queue, bool readAccess) {
    const auto end = ObjectFromHandle<QueueEnd>(queue);
    // A new end is made under the same name, with its own direction; the given handle stays as it
    // is.
    return end ? HandleForEnd(end->Name(), SharedName::Open(kQueueKind, end->Name()), readAccess) : UniqueHandle();
}

bool WriteMsgQueue(HANDLE queue, std::span<const BYTE> message, DWORD timeoutMs) {
    const auto end = ObjectFromHandle<QueueEnd>(queue);
    return end && end->Write(message, timeoutMs);
}

std::optional<DWORD> ReadMsgQueue(HANDLE queue, std::span<BYTE> buffer, DWORD timeoutMs) {
    const auto end = ObjectFromHandle<QueueEnd>(queue);
    DWORD size = 0;
    // A message of zero length gives 0, which differs from the empty result of a failure.
    return end && end->Read(buffer, size, timeoutMs) ? std::optional(size) : std::nullopt;
}

std::optional<MSGQUEUEINFO> GetMsgQueueInfo(HANDLE queue) {
    std::optional<MSGQUEUEINFO> info;
    if (const auto end = ObjectFromHandle<QueueEnd>(queue)) {
        // Either kind of end will do. If the header cannot be read, the step does not run and the
        // result stays empty.
        end->Locked([&](const Header& header) {
            info = header.info;
            return ERROR_SUCCESS;
        });
    }
    return info;
}
