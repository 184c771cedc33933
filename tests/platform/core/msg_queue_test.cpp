#include "platform/core/msg_queue.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"
#include "platform/core/thread.h"

namespace {

UniqueHandle OpenEnd(bool reads, DWORD flags = 0) {
    return CreateMsgQueue(u"Queue", {.dwFlags = flags, .dwMaxMessages = 2, .cbMaxMessage = 8, .bReadAccess = reads});
}

/// ERROR_SUCCESS, or why the call failed.
DWORD Outcome(bool succeeded) {
    return succeeded ? ERROR_SUCCESS : GetLastError();
}

DWORD Write(HANDLE queue, std::string_view text) {
    return Outcome(WriteMsgQueue(queue, BytesOfText(text), 0));
}

std::string Read(HANDLE queue) {
    BYTE buffer[8];
    return {buffer, buffer + ReadMsgQueue(queue, buffer, 0).value_or(0)};
}

TEST(MsgQueueTest, KeepsOrderSizesAndLimitsAndSignalsEachEnd) {
    const UniqueHandle reader = OpenEnd(true);
    const UniqueHandle writer = OpenEnd(false);
    EXPECT_EQ(WaitForMultipleObjects({reader, writer}, 0), 1U);

    EXPECT_EQ(Write(writer, "much too long"), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(Write(reader, "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Write(writer, "first"), ERROR_SUCCESS);
    EXPECT_EQ(Write(writer, "2nd"), ERROR_SUCCESS);
    EXPECT_EQ(Write(writer, "full"), ERROR_TIMEOUT);
    EXPECT_EQ(WaitForMultipleObjects({writer, reader}, 0), 1U);
    EXPECT_EQ(GetMsgQueueInfo(writer)->dwCurrentMessages, 2U);

    BYTE tooSmall[1];
    EXPECT_EQ(Outcome(ReadMsgQueue(reader, tooSmall, 0).has_value()), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(Read(reader), "first");
    EXPECT_EQ(Read(reader), "2nd");
    EXPECT_EQ(Outcome(ReadMsgQueue(reader, tooSmall, 1).has_value()), ERROR_TIMEOUT);
}

TEST(MsgQueueTest, WritingWithoutAReaderNeedsLeave) {
    UniqueHandle writer = OpenEnd(false);
    EXPECT_EQ(Write(writer, "lost"), ERROR_PIPE_NOT_CONNECTED);
    writer.Reset();

    writer = OpenEnd(false, MSGQUEUE_ALLOW_BROKEN);
    EXPECT_EQ(Write(writer, "kept"), ERROR_SUCCESS);
    const UniqueHandle reader = OpenMsgQueue(writer, true);
    EXPECT_EQ(Read(reader), "kept");
}

TEST(MsgQueueTest, BlockedEndsWakeEachOtherAndLoseNothing) {
    constexpr DWORD kCount = 2000;
    const UniqueHandle reader = OpenEnd(true);
    const UniqueHandle writer = OpenEnd(false);
    const UniqueHandle thread = CreateThread([&] {
        for (DWORD number = 0; number < kCount; ++number) {
            WriteMsgQueue(writer, BytesOf(number), INFINITE);
        }
        return 0;
    });
    for (DWORD expected = 0, number = 0; expected < kCount; ++expected) {
        EXPECT_TRUE(ReadMsgQueue(reader, WritableBytesOf(number), INFINITE));
        EXPECT_EQ(number, expected);
    }
    WaitForSingleObject(thread, INFINITE);
}

}  // namespace
