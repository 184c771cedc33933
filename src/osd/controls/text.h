#pragma once

#include <optional>
#include <string>

#include "osd/controls/control.h"
#include "osd/controls/strip.h"

/// A text in a system font or a bitmap font, with frames, a check box or a marquee as its style asks.
class COsdText final : public COsdControl {
public:
    explicit COsdText(COsdMgr& manager) : COsdControl(manager) {}

    bool Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) override;
    bool Draw(OsdDrawContext& context) override;
    int Command(OsdCommand op, LPARAM a, LPARAM b) override;

    bool OnMouseDown(POINT point) override;
    bool OnMouseUp(POINT point) override;

    /// Does not repaint.
    void SetText(std::u16string text) { m_text = std::move(text); }

private:
    struct BitmapFont {
        const CDibImage* strip = nullptr;
        OsdImageKind imageKind = OsdImageKind::Strip;
        std::u16string characterMap;
        SIZE cell;
        COLORREF colorToReplace = kNoReplacement;
    };

    struct Marquee {
        bool running = false;
        bool forward = true;
        int offset = 0;
        SIZE textSize;  ///< With the padding.
    };

    int Click();
    std::optional<int> AppearanceCommand(OsdCommand op, LPARAM a);

    /// The number of blanks, 0 to 4, that the four style bits from `firstBit` on ask for.
    int BlankCount(DWORD firstBit) const;
    bool MeasureText();
    bool NeedsMarquee() const;
    bool StartMarquee(UINT timerId, UINT periodMs);
    bool StepMarquee(int speed, bool forward);
    bool WrapText(std::u16string& text, int width) const;

    bool DrawContent(HDC dc) override;
    void DrawBitmapText(HDC dc) const;
    bool DrawTextContent(HDC dc);
    std::u16string PaddedText() const;
    UINT TextFormat() const;
    /// Gives what is left of `box` for the text.
    RECT DrawDecorations(HDC dc, RECT box) const;
    void DrawGradient(HDC dc, const RECT& box) const;
    bool DrawMarquee(HDC dc, const RECT& box, const std::u16string& text);

    std::u16string m_text;
    UniqueFont m_font;
    std::optional<BitmapFont> m_bitmapFont;
    COLORREF m_textColor = kWhite;
    COLORREF m_backgroundColor = kNoColor;
    COLORREF m_frameColor = kNoColor;
    int m_nBorderCount = 1;
    int m_nMaxWidth = 0;
    bool m_bChecked = false;
    Marquee m_marquee;
};
