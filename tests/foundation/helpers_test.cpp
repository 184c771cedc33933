#include <gtest/gtest.h>

#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"
#include "platform/core/bytes.h"

namespace {

TEST(RegistryHelpers, OnlyTheRightTypeAndSizeIsRead) {
    ASSERT_TRUE(WriteRegDword(u"A\\B:Number", 5) && WriteRegBinary(u"A\\B\\Bytes", BytesOf(DWORD{6})));
    EXPECT_EQ(ReadRegDwordOr(u"a\\b\\number", 9), 5);
    EXPECT_EQ(ReadRegDwordOr(u"A\\B\\Number", 9, HKEY_CURRENT_USER), 9);
    EXPECT_EQ(ReadRegDwordOr(u"A\\B\\Bytes", 9), 9);

    WORD tooSmall = 0;
    DWORD exact = 0;
    EXPECT_FALSE(ReadRegBinary(u"A\\B\\Bytes", WritableBytesOf(tooSmall)));
    EXPECT_TRUE(ReadRegBinary(u"A\\B\\Bytes", WritableBytesOf(exact)));
    EXPECT_EQ(exact, 6);

    const std::u16string longText(600, u'x');
    std::u16string text;
    ASSERT_TRUE(WriteRegString(u"A\\Text", longText));
    EXPECT_TRUE(ReadRegString(u"A\\Text", text) && text == longText);
    EXPECT_FALSE(ReadRegString(u"A\\Text", text, 600, u"default"));
    EXPECT_EQ(text, u"default");
}

TEST(RegistryHelpers, TheLenientReadersOnlyAskForTheKey) {
    DWORD number = 9;
    std::u16string text = u"kept";
    EXPECT_FALSE(CamGFunc::ReadRegistryDword(u"Nowhere", u"V", number));
    EXPECT_TRUE(CamGFunc::ReadRegistryString(u"Nowhere", u"V", text, MAX_PATH) && text == u"kept");
    EXPECT_TRUE(CamGFunc::ReadRegistryDword(u"System", u"V", number) && number == 0);
    EXPECT_TRUE(CamGFunc::ReadRegistryString(u"System", u"V", text, MAX_PATH) && text.empty());
}

TEST(PathHelpers, SplitAPath) {
    const struct {
        std::u16string_view path, name, title, folder, extension, withBackslash;
    } cases[] = {
        {u"\\a\\b.c.jpg", u"b.c.jpg", u"b.c", u"\\a", u"jpg", u"\\a\\b.c.jpg\\"},
        {u"\\a.d\\b", u"b", u"b", u"\\a.d", u"d\\b", u"\\a.d\\b\\"},
        {u"a:b\\", u"", u"", u"a:b", u"a:b\\", u"a:b\\"},
        {u"x", u"x", u"x", u"x", u"x", u"x"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GetFileNameStr(each.path), each.name);
        EXPECT_EQ(GetFileTitleStr(each.path), each.title);
        EXPECT_EQ(GetFolderStr(each.path, true), each.folder);
        EXPECT_EQ(GetExtensionStr(each.path), each.extension);
        EXPECT_EQ(AppendBackslashStr(each.path), each.withBackslash);
    }
    EXPECT_EQ(GetFolderStr(u"\\a\\b", false), u"\\a\\");
    EXPECT_TRUE(PathExists(u"\\") && PathExists(u"\\windows") && PathExists(u"\\Windows\\*.exe"));
    EXPECT_FALSE(PathExists(u"") || PathExists(u"\\Nothing"));
}

TEST(PathHelpers, ValidateAName) {
    const struct {
        std::u16string name, folder;
        UINT error;
    } cases[] = {
        {u"  .x", u"", IDS_ERR_NAME_EMPTY},
        {u"  " + std::u16string(259, u'x'), u"", IDS_ERR_NAME_TOO_LONG},
        {std::u16string(200, u'x'), std::u16string(60, u'f'), IDS_ERR_NAME_TOO_LONG},
        {std::u16string(199, u'x'), std::u16string(60, u'f'), 0},
        {u"a?", u"", IDS_ERR_NAME_FORBIDDEN_CHARACTER},
        {u"a#", u"", IDS_ERR_NAME_FORBIDDEN_CHARACTER},
    };
    for (const auto& each : cases) {
        CError error;
        EXPECT_EQ(ValidateFileName(each.name, each.folder, u"#", &error), each.error == 0);
        EXPECT_EQ(error.GetErrorId(), each.error);
    }
}

TEST(Utilities, FitASizeToABox) {
    EXPECT_EQ(FitSizeToBox({320, 240}, {640, 480}, false), (SIZE{320, 240}));
    EXPECT_EQ(FitSizeToBox({320, 240}, {100, 100}, false), (SIZE{100, 100}));
    EXPECT_EQ(FitSizeToBox({320, 240}, {100, 100}, true), (SIZE{240, 240}));
    EXPECT_EQ(FitSizeToBox({100, 100}, {1000, 1}, false), (SIZE{100, 1}));
    EXPECT_EQ(FitSizeToBox({100, 100}, {200, 300}, false), (SIZE{66, 100}));
}

TEST(Utilities, ExtractAField) {
    std::u16string field;
    EXPECT_TRUE(ExtractField(u"a||c", 2, field, u'|') && field == u"c");
    EXPECT_TRUE(ExtractField(u"a||c", 1, field, u'|') && field.empty());
    EXPECT_FALSE(ExtractField(u"a||c", 3, field, u'|') || ExtractField(u"", 0, field, u'|'));
}

}  // namespace
