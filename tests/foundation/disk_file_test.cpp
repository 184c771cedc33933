#include "foundation/disk_file.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "thrown.h"

namespace {

constexpr std::u16string_view kPath = u"\\Temp\\file.bin";
constexpr DWORD kNew = CDiskFile::kCreate | CDiskFile::kReadWrite;

TEST(DiskFile, OpensAsItsFlagsSay) {
    CDiskFile file;
    CError error;
    EXPECT_FALSE(file.Open(kPath, CDiskFile::kRead, &error));
    EXPECT_EQ(error.GetErrorId(), IDS_ERR_FILE_SYSTEM);
    EXPECT_EQ(file.GetFileName(), u"file.bin");

    ASSERT_TRUE(file.Open(kPath, kNew));
    file.Write(BytesOfText("abcdef"));
    ASSERT_TRUE(file.Open(kPath, kNew | CDiskFile::kNoTruncate));
    file.Seek(4, FILE_BEGIN);
    EXPECT_EQ(file.GetLength(), 6);
    BYTE rest[8];
    EXPECT_EQ(file.Read(rest), 2);
    EXPECT_EQ(rest[0], 'e');

    ASSERT_TRUE(file.Open(kPath, kNew));
    EXPECT_EQ(file.GetLength(), 0);
}

TEST(DiskFile, AFailedWriteEndsTheOperation) {
    const auto save = [] {
        CDiskFile file;
        file.Open(kPath, kNew);
        file.Write(BytesOfText("abcdef"));
        ADD_FAILURE() << "went on";
    };
    platform::SetHardware("free-space", "5");
    EXPECT_EQ(ThrownId(save), IDS_ERR_DISK_FULL);
    platform::SetHardware("fault", "write");
    EXPECT_EQ(ThrownId(save), IDS_ERR_FILE_SYSTEM);
}

TEST(DiskFile, CloseReportsAFailureAndTheDestructorDoesNot) {
    // Handles are given out in order, which lets the test close the file's behind its back.
    const auto openAndSpoil = [](CDiskFile& file) {
        const UniqueHandle before = CreateFile(u"\\other", GENERIC_READ, 0, OPEN_ALWAYS);
        file.Open(kPath, kNew);
        const UniqueHandle after = CreateFile(u"\\another", GENERIC_READ, 0, OPEN_ALWAYS);
        ASSERT_TRUE(CloseHandle(HANDLE((before.Get().Value() + after.Get().Value()) / 2)));
    };
    for (const bool closes : {true, false}) {
        const UINT thrown = ThrownId([&] {
            CDiskFile file;
            openAndSpoil(file);
            if (closes) {
                file.Close();
            }
            ThrowError(IDS_ERR_DISK_FULL);
        });
        EXPECT_EQ(thrown, closes ? IDS_ERR_FILE_SYSTEM : IDS_ERR_DISK_FULL);
    }
}

TEST(DiskFile, StatusIsRestoredAlsoOnAReadOnlyFile) {
    ASSERT_TRUE(platform::WriteWholeFile(kPath, BytesOfText("abc")) &&
                SetFileAttributes(kPath, FILE_ATTRIBUTE_READONLY));
    const CDiskFileStatus wanted{.modificationTime = 1'236'434'700,
                                 .attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE};
    CDiskFile::SetStatus(kPath, wanted);

    CDiskFile file;
    CDiskFileStatus status;
    ASSERT_TRUE(file.Open(kPath, CDiskFile::kRead) && file.GetStatus(status));
    EXPECT_EQ(status.modificationTime, wanted.modificationTime);
    EXPECT_EQ(status.attributes, wanted.attributes);
    EXPECT_EQ(status.size, 3);
    EXPECT_EQ(ThrownId([&] { CDiskFile::SetStatus(u"\\missing", wanted); }), IDS_ERR_FILE_SYSTEM);
}

}  // namespace
