/*
 * Checks the size, place and clipping of drawn text on a small black bitmap. The tests compare
 * measured extents or the rectangle around all pixels that are not black, so they depend on
 * relations between sizes and not on exact glyph shapes.
 */
#include "platform/graphics/text.h"

#include <gmock/gmock.h>

#include "sheet.h"

namespace {

class Text : public testing::Test {
protected:
    Text() {
        SetBkMode(m_sheet, TRANSPARENT);
        SetTextColor(m_sheet, kWhite);
    }

    // Blackens the sheet first, because everything that is not black counts as ink, also what an
    // earlier call left.
    RECT InkOf(std::u16string_view text, RECT area, UINT format) {
        FillRect(m_sheet, m_sheet.bounds, kBlack);
        DrawText(m_sheet, text, area, format);
        return m_sheet.Ink();
    }

    // DT_CALCRECT makes DrawText change the rectangle instead of drawing, so the height can start
    // at 0.
    SIZE Measure(std::u16string_view text, LONG width, UINT format) {
        RECT area{0, 0, width, 0};
        DrawText(m_sheet, text, area, format | DT_CALCRECT);
        return area.Size();
    }

    // The selection is declared after the font, so it ends first and the font is no longer
    // selected when it is destroyed.
    SIZE ExtentIn(const LOGFONT& description, std::u16string_view text) {
        const UniqueFont font = CreateFontIndirect(description);
        const ScopedSelection selection(m_sheet, font.Get());
        return GetTextExtentPoint(m_sheet, text).value();
    }

    Sheet m_sheet{{200, 100}, 16};
};

TEST_F(Text, ADateFitsItsStampAtEverySize) {
    // A positive height is that of the whole character cell, so it has to come back as the
    // extent's height. At height 12 the stamp must be 43 to 85 wide.
    for (const auto& [height, room] : {std::pair{12, 85}, {24, 185}, {50, 385}}) {
        const SIZE extent = ExtentIn({.lfHeight = height}, u"2009/03/07 14:05");
        EXPECT_EQ(extent.cy, height);
        EXPECT_THAT(extent.cx, testing::AllOf(testing::Gt(room / 2), testing::Le(room)));
    }
}

TEST_F(Text, WeightWidthAndFaceShowInTheExtent) {
    const LONG plain = ExtentIn({.lfHeight = -95}, u"Resolution").cx;
    EXPECT_GT(ExtentIn({.lfHeight = -95, .lfWeight = FW_BOLD}, u"Resolution").cx, plain);
    EXPECT_GT(ExtentIn({.lfHeight = -95, .lfFaceName = u"Roboto"}, u"Resolution").cx, plain);
    EXPECT_LT(ExtentIn({.lfHeight = -95, .lfWidth = 20}, u"Resolution").cx, plain);
    // INT32_MIN has no positive counterpart in 32 bits, so no height can be derived from it.
    EXPECT_FALSE(CreateFontIndirect({.lfHeight = INT32_MIN}));
}

TEST_F(Text, IsAlignedInItsRectangle) {
    const RECT centred = InkOf(u"HH", m_sheet.bounds, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Equal margins on a sheet 200 wide make left and right add up to 200, for example 90 and 110.
    EXPECT_NEAR(centred.left + centred.right, 200, 3);
    EXPECT_NEAR(centred.top + centred.bottom, 100, 3);
    EXPECT_NEAR(InkOf(u"HH", m_sheet.bounds, DT_RIGHT).right, 200, 3);
}

TEST_F(Text, BreaksAtBlanksAndLineEndsButNotInsideWords) {
    const SIZE twoWords = Measure(u"one two", 0, DT_SINGLELINE);
    // The two blanks at the break add nothing to the width of either line.
    EXPECT_EQ(Measure(u"one two  one two", twoWords.cx, DT_WORDBREAK), (SIZE{twoWords.cx, 2 * twoWords.cy}));
    // The pair \r\n ends one line and the lone \n another, which gives "a", an empty line and "b".
    EXPECT_EQ(Measure(u"a\r\n\nb", 100, DT_WORDBREAK).cy, 3 * twoWords.cy);
    EXPECT_EQ(Measure(u" unbreakable", 5, DT_WORDBREAK), Measure(u" unbreakable", 0, DT_SINGLELINE));
    EXPECT_TRUE(m_sheet.Ink().IsEmpty());
}

TEST_F(Text, WhatDoesNotFitIsClippedOrEndsInAnEllipsis) {
    const RECT area{10, 0, 70, 30};
    const auto heightAtTheEnd = [&](UINT format) {
        EXPECT_LE(InkOf(u"HHHHHHHHHHHH", area, format).right, area.right);
        // Leaves only columns 56 to 69, so the height is that of the text's end: a whole letter if
        // it was cut, low dots if it ends in an ellipsis.
        FillRect(m_sheet, {0, 0, area.right - 14, area.bottom}, kBlack);
        return m_sheet.Ink().Height();
    };
    EXPECT_GT(heightAtTheEnd(DT_SINGLELINE), 10);
    EXPECT_THAT(heightAtTheEnd(DT_SINGLELINE | DT_WORD_ELLIPSIS), testing::AllOf(testing::Gt(0), testing::Lt(6)));
}

TEST_F(Text, ExtTextOutClipsAndFills) {
    const RECT area{20, 8, 40, 14};
    ExtTextOut(m_sheet, {-3, 0}, ETO_CLIPPED, area, u"HHHHHHHH");
    EXPECT_FALSE(m_sheet.Ink().IsEmpty());
    // The union equals the area only if no ink lies outside it.
    EXPECT_EQ(m_sheet.Ink().Union(area), area);

    SetBkColor(m_sheet, kRed);
    ExtTextOut(m_sheet, {}, ETO_OPAQUE, area, {});
    EXPECT_EQ(GetPixel(m_sheet, {39, 13}), kRed);
    EXPECT_EQ(m_sheet.Ink(), area);
}

}  // namespace
