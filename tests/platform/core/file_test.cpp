#include <gmock/gmock.h>

#include <fstream>
#include <mutex>

#include "platform/core/bytes.h"
#include "platform/core/device.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/format.h"
#include "platform/core/hardware.h"
#include "platform/core/phone_folder.h"
#include "platform/core/text.h"
#include "support/eventually.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

bool Put(std::u16string_view path, std::string_view contents = "x") {
    return WriteWholeFile(path, BytesOfText(contents));
}

std::string ContentsOf(std::u16string_view path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(unreadable)";
}

std::vector<std::string> Names(std::u16string_view pattern) {
    std::vector<std::string> names;
    for (const WIN32_FIND_DATA& found : FindFiles(pattern)) {
        names.push_back(ToUtf8(found.cFileName));
    }
    return names;
}

TEST(Files, PathsIgnoreCaseAndKeepIt) {
    ASSERT_TRUE(Put(u"\\my documents\\Über.TXT", "first"));
    ASSERT_TRUE(Put(u"/MY DOCUMENTS/über.txt", "second"));
    EXPECT_EQ(HostPathOf(u"\\My documents\\ÜBER.txt"), FilesFolder() / "My Documents/Über.TXT");
    EXPECT_EQ(ContentsOf(u"\\My Documents\\Über.TXT"), "second");
    EXPECT_FALSE(CreateDirectory(u"\\WINDOWS"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(Put(u"\\Nowhere\\x"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(Files, NoPathLeavesThePhone) {
    ASSERT_TRUE(Put(u"\\..\\..\\x"));
    ASSERT_TRUE(Put(u"\\Windows/../../y"));
    EXPECT_TRUE(fs::exists(FilesFolder() / "x") && fs::exists(FilesFolder() / "y"));

    const test::TempFolder outside;
    std::ofstream(outside.Path() / "secret") << "secret";
    fs::create_directory_symlink(outside.Path(), FilesFolder() / "folder");
    fs::create_symlink(outside.Path() / "secret", FilesFolder() / "file");
    fs::create_symlink(outside.Path() / "new", FilesFolder() / "dangling");
    fs::create_directory_symlink(outside.Path(), FilesFolder() / "Temp/deeper");
    fs::create_directory_symlink("../My Documents", FilesFolder() / "Temp/inside");
    for (const std::u16string_view path :
         {u"\\folder\\secret", u"\\folder\\new", u"\\FILE", u"\\dangling", u"\\Temp\\deeper\\secret",
          u"\\temp\\DEEPER\\new", u"\\Temp\\inside\\My Pictures\\new"}) {
        EXPECT_FALSE(CreateFile(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS)) << ToUtf8(path);
    }
    EXPECT_THAT(Names(u"\\f*"), IsEmpty());
    EXPECT_THAT(Names(u"\\folder\\*"), IsEmpty());
    EXPECT_FALSE(Put(std::u16string_view(u"\\..\0x\\z", 7)));
    EXPECT_FALSE(fs::exists(outside.Path() / "new"));
}

TEST(Files, WildcardsMatchInOrder) {
    for (const std::u16string_view name :
         {u"101media", u"100MEDIA", u"10MEDIA", u"IMAG0001.jpg", u"VIDEO0002.mp4", u"short.jpg"}) {
        ASSERT_TRUE(Put(Format(u"\\Temp\\%s", name)));
    }
    EXPECT_THAT(Names(u"\\Temp\\???MEDIA"), ElementsAre("100MEDIA", "101media"));
    EXPECT_THAT(Names(u"\\Temp\\*????????.???"), ElementsAre("IMAG0001.jpg", "VIDEO0002.mp4"));
    EXPECT_EQ(Names(u"\\Temp\\*.*").size(), 6);
    EXPECT_THAT(Names(u"\\Temp\\SHORT.JPG"), ElementsAre("short.jpg"));
}

TEST(Files, AttributesPersistAndProtect) {
    constexpr DWORD kBoth = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY;
    ASSERT_TRUE(Put(u"\\a") && SetFileAttributes(u"\\a", kBoth) && MoveFile(u"\\a", u"\\b"));
    EXPECT_EQ(GetFileAttributes(u"\\b"), kBoth | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(CreateFile(u"\\b", GENERIC_WRITE, 0, OPEN_EXISTING));
    EXPECT_FALSE(DeleteFile(u"\\b"));
    EXPECT_FALSE(Put(u"\\b", "replaced"));
    EXPECT_TRUE(SetFileAttributes(u"\\b", FILE_ATTRIBUTE_NORMAL) && DeleteFile(u"\\b"));
}

TEST(Files, ARefusedOpeningDoesNotTruncate) {
    ASSERT_TRUE(Put(u"\\a", "kept"));
    UniqueHandle reader = CreateFile(u"\\a", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_FALSE(CreateFile(u"\\a", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(CreateFile(u"\\a", GENERIC_WRITE, 0, CREATE_NEW));
    EXPECT_EQ(ContentsOf(u"\\a"), "kept");
    reader.Reset();
    EXPECT_TRUE(CreateFile(u"\\a", GENERIC_WRITE, 0, CREATE_ALWAYS));
    EXPECT_EQ(ContentsOf(u"\\a"), "");
}

TEST(Files, AFullStorageGivesAShortWrite) {
    ASSERT_TRUE(Put(u"\\old", "old") && SetHardware("free-space", "6"));
    EXPECT_FALSE(Put(u"\\old", "too long"));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(ContentsOf(u"\\old"), "old");
    EXPECT_THAT(Names(u"\\~*"), IsEmpty());

    const UniqueHandle file = CreateFile(u"\\a", GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, BytesOfText("0123456789"), written));
    EXPECT_EQ(written, 6);
    // Writing over what is there needs no room.
    SetFilePointer(file, 4, FILE_BEGIN);
    EXPECT_TRUE(WriteFile(file, BytesOfText("abc"), written));
    EXPECT_EQ(ContentsOf(u"\\a"), "0123ab");
    EXPECT_TRUE(DeleteFile(u"\\old"));
    EXPECT_EQ(GetDiskFreeSpaceEx(u"\\Temp").value().freeBytes, 3);
}

TEST(Files, TheCardComesAndGoesWithItsFiles) {
    EXPECT_FALSE(CreateDirectory(u"\\Storage Card"));
    SetHardware("card", "in");
    EXPECT_EQ(FindFlashCards().at(0).dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY);
    ASSERT_TRUE(Put(u"\\storage card\\a", "on the card"));
    const UniqueHandle open = CreateFile(u"\\Storage Card\\b", GENERIC_WRITE, 0, CREATE_NEW);

    SetHardware("card", "out");
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(open, BytesOfText("late"), written));
    EXPECT_THAT(FindFlashCards(), IsEmpty());
    EXPECT_THAT(Names(u"\\S*"), IsEmpty());
    EXPECT_FALSE(GetDiskFreeSpaceEx(u"\\Storage Card"));

    SetHardware("card", "protected");
    EXPECT_FALSE(Put(u"\\Storage Card\\c") || DeleteFile(u"\\Storage Card\\a") ||
                 CreateDirectory(u"\\Storage Card\\d"));
    EXPECT_EQ(GetLastError(), ERROR_WRITE_PROTECT);
    EXPECT_EQ(ContentsOf(u"\\Storage Card\\a"), "on the card");
    EXPECT_TRUE(Put(u"\\Temp\\a"));
}

TEST(Files, ChangesAreReportedAlsoInNewFolders) {
    std::mutex mutex;
    std::vector<std::u16string> seen;
    const auto watch = WatchFiles([&](const FileChange& change) {
        const std::lock_guard lock(mutex);
        seen.push_back(Format(u"%c %s%s", u"CUDR"[static_cast<int>(change.kind)], change.path, change.newPath));
    });
    const auto reported = [&](std::u16string_view change) {
        return test::Eventually([&] {
            const std::lock_guard lock(mutex);
            return std::ranges::count(seen, change) > 0;
        });
    };
    CreateDirectory(u"\\New");
    std::ofstream(FilesFolder() / "New/a") << "from the host";
    ASSERT_TRUE(reported(u"C \\New\\a"));
    MoveFile(u"\\New\\a", u"\\New\\b");
    EXPECT_TRUE(reported(u"R \\New\\a\\New\\b"));
    DeleteFile(u"\\New\\b");
    EXPECT_TRUE(reported(u"D \\New\\b"));
}

TEST(Devices, AreOpenedByName) {
    struct Echo final : Device {
        DWORD Control(DWORD code, std::span<const BYTE> input, std::span<BYTE> output, DWORD& returned) override {
            returned = std::ranges::copy(input, output.begin()).out - output.begin();
            return code;
        }
    };
    const DeviceRegistration echo(u"ECH1:", []() -> std::unique_ptr<Device> { return std::make_unique<Echo>(); });
    EXPECT_FALSE(CreateFile(u"ECH2:", 0, 0, OPEN_EXISTING));
    const UniqueHandle device = CreateFile(u"ech1:", 0, 0, OPEN_EXISTING);
    int answer = 0;
    EXPECT_TRUE(DeviceIoControl(device, ERROR_SUCCESS, BytesOf(7), WritableBytesOf(answer)));
    EXPECT_EQ(answer, 7);
    EXPECT_FALSE(DeviceIoControl(device, ERROR_NOT_READY));
    EXPECT_EQ(GetLastError(), ERROR_NOT_READY);
}

}  // namespace
