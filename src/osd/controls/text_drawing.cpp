#include "osd/controls/text.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr SIZE kRaisedFrameMargin{7, 2};
/// Keeps the check box small enough for a check mark icon to cover it.
constexpr int kCheckBoxMargin = 4;
constexpr int kGradientStep = 2;

bool IsColor(COLORREF color) {
    return color <= kWhite;
}

COLORREF Lighten(COLORREF color, int amount) {
    const auto raise = [amount](BYTE channel) { return std::min(channel + amount, 0xFF); };
    return RGB(raise(GetRValue(color)), raise(GetGValue(color)), raise(GetBValue(color)));
}

}  // namespace

bool COsdText::Draw(OsdDrawContext& context) {
    return IsHidden() || m_text.empty() || Render(context, {});
}

bool COsdText::DrawContent(HDC dc) {
    if (m_bitmapFont) {
        DrawBitmapText(dc);
        return true;
    }
    return DrawTextContent(dc);
}

void COsdText::DrawBitmapText(HDC dc) const {
    const BitmapFont& font = *m_bitmapFont;
    if (font.imageKind != OsdImageKind::Strip) {
        return;
    }
    const LONG spare = Bounds().Width() - static_cast<LONG>(m_text.size()) * font.cell.cx;
    const LONG left = HasStyle(OSDS_TEXT_CENTER) ? spare / 2 : HasStyle(OSDS_TEXT_RIGHT) ? spare : 0;
    RECT cell = RECT::At({left, (Bounds().Height() - font.cell.cy) / 2}, font.cell);
    for (const char16_t character : m_text) {
        if (const std::size_t frame = font.characterMap.find(character); frame != std::u16string::npos) {
            DrawGifStripFrame(dc, cell, *font.strip, static_cast<int>(font.characterMap.size()),
                              static_cast<int>(frame), {font.colorToReplace, m_textColor});
        }
        cell = cell.Offset(font.cell.cx, 0);
    }
}

bool COsdText::DrawTextContent(HDC dc) {
    const ScopedDCState state(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, m_font.Get());

    const std::u16string text = PaddedText();
    const bool scrolls = m_marquee.running && HasStyle(OSDS_TEXT_MARQUEE);
    UINT format = TextFormat();
    RECT box = Bounds();
    RECT measured = box;
    DrawText(dc, text, measured, format | DT_CALCRECT);
    if (HasStyle(OSDS_TEXT_VCENTER) && HasStyle(OSDS_TEXT_MULTILINE)) {
        box.top += std::max(box.Height() - measured.bottom, 0) / 2;
    }
    if (measured.Width() > box.Width() && HasStyle(OSDS_TEXT_ELLIPSIS) && !scrolls) {
        format |= DT_WORD_ELLIPSIS;
    }
    if (m_nMaxWidth > 0 && m_nMaxWidth < box.Width()) {
        box.right = box.left + m_nMaxWidth;
    }
    box = DrawDecorations(dc, box);

    if (HasStyle(OSDS_TEXT_SHADOW)) {
        RECT shadow = box.Offset(1, 1);
        SetTextColor(dc, kBlack);
        DrawText(dc, text, shadow, format);
    }
    if (HasStyle(OSDS_TEXT_GRADIENT)) {
        DrawGradient(dc, box);
    }
    SetTextColor(dc, m_textColor);
    return scrolls ? DrawMarquee(dc, box, text) : DrawText(dc, text, box, format) != 0;
}

std::u16string COsdText::PaddedText() const {
    if (const int lead = BlankCount(OSDS_TEXT_LEAD_1); lead > 0) {
        return std::u16string(lead, u' ') + m_text;
    }
    return m_text + std::u16string(BlankCount(OSDS_TEXT_TRAIL_1), u' ');
}

UINT COsdText::TextFormat() const {
    const UINT lines = HasStyle(OSDS_TEXT_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    return lines | (HasStyle(OSDS_TEXT_CENTER) ? DT_CENTER : HasStyle(OSDS_TEXT_RIGHT) ? DT_RIGHT : DT_LEFT);
}

RECT COsdText::DrawDecorations(HDC dc, RECT box) const {
    if (m_backgroundColor != kNoColor) {
        FillRect(dc, box, m_backgroundColor);
    }
    if (HasStyle(OSDS_TEXT_RAISED)) {
        // The dimming colour stays unseen on the black of a released camera, so the shade takes a frame colour.
        FrameRect(dc, box, kWhite, IsColor(m_frameColor) ? m_frameColor : kOsdBlendColor);
        box = box.Inflated(-kRaisedFrameMargin.cx, -kRaisedFrameMargin.cy);
    }
    if (HasStyle(OSDS_TEXT_BORDER) && IsColor(m_frameColor)) {
        for (int frame = 0; frame < m_nBorderCount; ++frame) {
            FrameRect(dc, box, m_frameColor);
            box = box.Inflated(-1, -1);
        }
    }
    if (HasStyle(OSDS_TEXT_FRAME)) {
        box = box.Inflated(-1, -1);
        if (IsColor(m_frameColor)) {
            FrameRect(dc, box, m_frameColor);
        }
        box = box.Inflated(-1, -1);
    }
    if (HasStyle(OSDS_TEXT_CHECK_BOX)) {
        const LONG side = std::min(box.Width(), box.Height()) - 1;
        if (!HasStyle(OSDS_TEXT_NO_BOX)) {
            const RECT square = RECT::At({box.left + 1, box.top + 1}, {side, side});
            DrawFrameControl(dc, square.Inflated(-kCheckBoxMargin, -kCheckBoxMargin),
                             m_bChecked ? DFCS_CHECKED : DFCS_BUTTONCHECK);
        }
        box.left += side + 1;
    }
    return box;
}

void COsdText::DrawGradient(HDC dc, const RECT& box) const {
    for (int line = 0; line < box.Height(); ++line) {
        const LONG bottom = box.bottom - line;
        FillRect(dc, {box.left, bottom - 1, box.right, bottom}, Lighten(m_controlColor, kGradientStep * line));
    }
}

bool COsdText::DrawMarquee(HDC dc, const RECT& box, const std::u16string& text) {
    const SIZE size = m_marquee.textSize;
    if (m_marquee.forward && m_marquee.offset >= size.cx) {
        m_marquee.offset = -box.right;
    } else if (!m_marquee.forward && -m_marquee.offset >= size.cx) {
        m_marquee.offset = size.cx;
    }
    return ExtTextOut(dc, {-m_marquee.offset, (box.Height() - size.cy) / 2}, ETO_CLIPPED, box, text);
}
