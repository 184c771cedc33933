#include "platform/core/module.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"

namespace {

int Twice(int number) {
    return 2 * number;
}

const platform::LibraryRegistration kLibrary(u"Sums.dll", [] {
    return std::vector<platform::Export>{{"Twice", &Twice}};
});

TEST(Modules, ALibraryIsThereWhileItsFileIs) {
    EXPECT_FALSE(LoadLibrary(u"Sums.dll"));
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

    ASSERT_TRUE(platform::WriteWholeFile(u"\\Windows\\Sums.dll", {}));
    UniqueModule first(LoadLibrary(u"SUMS"));
    UniqueModule second(LoadLibrary(u"\\windows\\sums.dll"));
    const HMODULE module = first.Get();
    first.Reset();
    EXPECT_EQ(GetProcAddress<int(int)>(module, "Twice"), &Twice);
    EXPECT_EQ(GetProcAddress<int(double)>(module, "Twice"), nullptr);
    EXPECT_EQ(GetProcAddress<int(int)>(module, "Thrice"), nullptr);
    second.Reset();
    EXPECT_EQ(GetProcAddress<int(int)>(module, "Twice"), nullptr);
}

TEST(Modules, TheProgramHasItsFileAndTexts) {
    EXPECT_EQ(VerQueryValue(GetFileVersionInfo(GetModuleFileName()).value()), (FileVersion{6, 26, 1922, 1732}));
    EXPECT_EQ(LoadString(GetModuleHandle(), 2001), u"Nothing");
    EXPECT_EQ(LoadString(GetModuleHandle(), 1), u"");
}

TEST(Modules, ResourcesAreFoundByTypeAndId) {
    constexpr UINT kSound = 1020;
    const UniqueModule library(LoadLibrary(u"camerares.dll"));
    const std::span<const BYTE> sound = FindResource(library.Get(), kSound, u"WAVE");
    EXPECT_TRUE(std::string(sound.begin(), sound.end()).starts_with("RIFF"));
    EXPECT_TRUE(FindResource(library.Get(), kSound, u"OSDGIFSRC").empty());
    EXPECT_TRUE(FindResource(GetModuleHandle(), kSound, u"WAVE").empty());
}

}  // namespace
