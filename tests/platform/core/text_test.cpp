#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "platform/core/format.h"

namespace {

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
    EXPECT_EQ(ToUtf16("aß€😀"), u"aß€😀");
    EXPECT_EQ(ToUtf8(u"aß€😀"), "aß€😀");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), "\uFFFDx\uFFFD");
    // An over-long slash, a stray continuation and a cut sequence.
    EXPECT_EQ(ToUtf16("\xC0\xAF|\x80|\xE2\x82"), u"\uFFFD|\uFFFD|\uFFFD");
}

TEST(Text, ComparesWithoutCase) {
    EXPECT_TRUE(EqualsNoCase(u"ÄRGER Łódź ΦΩΤΟ Фото", u"ärger łÓDŹ φωτο фОТО"));
    EXPECT_FALSE(EqualsNoCase(u"[", u"{"));
    EXPECT_LT(CompareNoCase(u"apple", u"Banana"), 0);
    EXPECT_GT(CompareNoCase(u"apples", u"APPLE"), 0);
    EXPECT_TRUE(EndsWithNoCase(u"a.JPG", u".jpg"));
    EXPECT_FALSE(EndsWithNoCase(u"g", u".jpg"));
}

TEST(Text, ParsesALeadingNumber) {
    EXPECT_EQ(ParseLeadingInt(u" -12x"), -12);
    EXPECT_EQ(ParseLeadingInt(u"0042MEDIA"), 42);
    EXPECT_EQ(ParseLeadingInt(u"x1"), std::nullopt);
    EXPECT_EQ(ParseLeadingInt(u"2147483648"), std::nullopt);
}

TEST(Text, StaysWithinARecordsBuffer) {
    char16_t buffer[] = {u'w', u'x', u'y', u'z'};
    EXPECT_EQ(TextIn(buffer), u"wxyz");
    CopyText(buffer, u"abcdef");
    EXPECT_EQ(TextIn(buffer), u"abc");
    CopyText(buffer, u"a");
    EXPECT_EQ(buffer[2], 0);
}

TEST(Format, HasThePhonesMeanings) {
    EXPECT_EQ(Format(u"%s %s %c%%", u"wide", std::u16string(u"owned"), u'c'), u"wide owned c%");
    EXPECT_EQ(Format(u"%lu %d %x", -1, DWORD{0xFFFFFFFF}, LONG{-2}), u"4294967295 -1 fffffffe");
    EXPECT_EQ(Format(u"%I64u %u", 0x100000001ULL, 0x100000001ULL), u"4294967297 1");
    EXPECT_EQ(Format(u"%03d|%.2d|%4d|%-3s|%08X|%1.1f X", 7, 5, 12, u"a", 0xAB, 1.5), u"007|05|  12|a  |000000AB|1.5 X");
    enum class Colour { Red = 3 };
    EXPECT_EQ(Format(u"%d %x %d %d", Colour::Red, HWND(0x20), std::atomic<int>(9), true), u"3 20 9 1");
}

TEST(Format, IsSafeWithAnyFormat) {
    EXPECT_EQ(Format(u"%d %s %n %", 1), u"1 %s %n %");
    EXPECT_EQ(Format(u"%n%s %d", 5, u"text"), u"%n5 text");
    EXPECT_EQ(Format(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
    EXPECT_LE(Format(u"%99999999999.99999f", 1e308).size(), 2000);
}

}  // namespace
