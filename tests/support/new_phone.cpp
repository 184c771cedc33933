// Linked into each test program that runs on the platform itself. The process stays on one phone for its life, since
// the platform binds its windows, names and registry to the phone at first use; so before each test the phone is put
// back as it came from the factory, and the environment as the program found it. A test then passes alone, with the
// others and in any order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/hardware.h"
#include "platform/core/phone_folder.h"
#include "platform/core/registry.h"
#include "platform/core/storage/registry_text.h"

namespace test {
namespace {

namespace fs = std::filesystem;

using Variables = std::map<std::string, std::string>;

/// The journal and the one that it was begun anew from, which the platform opens for each line.
constexpr const char* kJournalFiles[] = {"journal", "journal.old"};

fs::path FactoryFolder() {
    return platform::ShareFolder() / "factory";
}

void RestoreFactoryFiles() {
    std::error_code error;
    fs::remove_all(platform::FilesFolder(), error);
    fs::copy(FactoryFolder() / "files", platform::FilesFolder(), fs::copy_options::recursive, error);
    EXPECT_FALSE(error) << "the phone's files: " << error.message();
}

/// Through the platform, which holds the registry's file open.
void RestoreFactoryRegistry() {
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        for (std::u16string name; RegEnumKeyEx(root, 0, name) == ERROR_SUCCESS;) {
            ASSERT_EQ(RegDeleteKey(root, name), ERROR_SUCCESS);
        }
    }
    for (const platform::RegistrySection& section : platform::ReadRegistryText(FactoryFolder() / "registry.txt")) {
        RegKey key;
        ASSERT_EQ(RegCreateKeyEx(section.key, {}, key), ERROR_SUCCESS);
        for (const auto& [name, value] : section.values) {
            ASSERT_EQ(RegSetValueEx(key, name, value), ERROR_SUCCESS);
        }
    }
}

void RestoreNewHardware() {
    EXPECT_TRUE(platform::ChangeHardware([](platform::HardwareState& state) { state = {}; }));
}

void EmptyJournal() {
    for (const char* name : kJournalFiles) {
        std::error_code missing;
        fs::remove(platform::PhoneFolder() / name, missing);
    }
}

Variables Environment() {
    Variables variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        variables.emplace(text.substr(0, equals), equals == std::string::npos ? "" : text.substr(equals + 1));
    }
    return variables;
}

void RestoreEnvironment(const Variables& kept) {
    for (const auto& [name, value] : Environment()) {
        if (!kept.contains(name)) {
            unsetenv(name.c_str());
        }
    }
    for (const auto& [name, value] : kept) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

class NewPhoneForEachTest : public testing::EmptyTestEventListener {
    /// After the static objects, some of which set variables for all tests.
    void OnTestProgramStart(const testing::UnitTest& /*program*/) override { m_environment = Environment(); }

    void OnTestStart(const testing::TestInfo& /*test*/) override {
        RestoreEnvironment(m_environment);
        RestoreFactoryFiles();
        RestoreFactoryRegistry();
        RestoreNewHardware();
        EmptyJournal();
    }

    Variables m_environment;
};

const bool g_appended = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new NewPhoneForEachTest);
    return true;
}();

}  // namespace
}  // namespace test
