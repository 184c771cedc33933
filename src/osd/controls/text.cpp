// A text's commands, input and measuring. Its drawing is in text_drawing.cpp.
#include "osd/controls/text.h"

#include <bit>

#include "foundation/command_ids.h"
#include "osd/osd_manager.h"
#include "osd/resource_manager.h"
#include "platform/window/messages.h"

namespace {

constexpr char16_t kPathSeparator = u'\\';

int MarqueePixels(int speed) {
    constexpr int kSlow = 1;
    constexpr int kMedium = 3;
    constexpr int kFast = 5;
    return speed == 1 ? kSlow : speed == 3 ? kFast : kMedium;
}

}  // namespace

bool COsdText::Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) {
    InitFromDesc(common);
    if (index >= set.texts.size()) {
        return false;
    }
    const OsdTextDesc& desc = set.texts[index];
    m_textColor = desc.textColor;
    m_bAlphaFirst = desc.alphaFirst;
    m_text = desc.initialText;
    if (desc.bitmapFontId != 0) {
        m_bitmapFont = {m_manager.GetResources()->GetGifResource(desc.bitmapFontId, m_manager.GetModule()),
                        desc.imageKind, desc.characterMap, desc.characterSize, desc.colorToReplace};
        return m_bitmapFont->strip != nullptr;
    }
    m_font = CreateFontIndirect({.lfHeight = -desc.fontHeight,
                                 .lfWidth = desc.fontWidth,
                                 .lfWeight = desc.weight,
                                 .lfCharSet = desc.characterSet,
                                 .lfQuality = m_manager.GetFontQuality(),
                                 .lfFaceName = desc.faceName.empty() ? u"System" : desc.faceName});
    return static_cast<bool>(m_font);
}

int COsdText::Command(OsdCommand op, LPARAM a, LPARAM b) {
    if (const std::optional<int> answer = EnableCommand(op, a)) {
        return *answer;
    }
    if (const std::optional<int> answer = SizeCommand(op, a, b)) {
        return *answer;
    }
    if (const std::optional<int> answer = AppearanceCommand(op, a)) {
        return *answer;
    }
    switch (op) {
        case OSDCMD_CLICK:
            return Click();
        case OSDCMD_FIRE:
            return HasStyle(OSDS_CLICKABLE);
        case OSDCMD_SET_TEXT:
            m_text = b != 0 ? reinterpret_cast<const char16_t*>(b) : u"";
            Redraw(Paint::Now);
            return 1;
        case OSDCMD_GET_TEXT_LENGTH:
            return static_cast<int>(m_text.size());
        case OSDCMD_WRAP_TEXT:
            return b != 0 && WrapText(*reinterpret_cast<std::u16string*>(b), static_cast<int>(a));
        case OSDCMD_SET_CHECK:
            if (!HasStyle(OSDS_TEXT_CHECK_BOX)) {
                return 0;
            }
            m_bChecked = a != 0;
            Redraw(Paint::Now);
            return 1;
        case OSDCMD_GET_CHECK:
            return m_bChecked;
        case OSDCMD_MARQUEE_START:
            return StartMarquee(static_cast<UINT>(a), static_cast<UINT>(b));
        case OSDCMD_MARQUEE_STOP:
            if (std::exchange(m_marquee.running, false)) {
                KillTimer(Owner(), static_cast<UINT>(a));
            }
            return 1;
        case OSDCMD_MARQUEE_STEP:
            return StepMarquee(static_cast<int>(a), b == 1);
        default:
            return COsdControl::Command(op, a, b);
    }
}

std::optional<int> COsdText::AppearanceCommand(OsdCommand op, LPARAM a) {
    const auto color = static_cast<COLORREF>(a);
    switch (op) {
        case OSDCMD_SET_TEXT_COLOR:
            m_textColor = color;
            return 1;
        case OSDCMD_SET_BK_COLOR:
            m_backgroundColor = color;
            Redraw(Paint::Later);
            return 1;
        case OSDCMD_SET_FRAME_COLOR:
            m_frameColor = color;
            Redraw(Paint::Later);
            return 1;
        case OSDCMD_SET_KEY_COLOR:
            m_transparentColor = color;
            return 0;
        case OSDCMD_RESTORE_KEY_COLOR:
            m_transparentColor = m_initialTransparentColor;
            return 0;
        case OSDCMD_SET_MAX_WIDTH:
            m_nMaxWidth = static_cast<int>(a);
            return 1;
        case OSDCMD_SET_BORDER:
            if (a >= 0) {
                m_nBorderCount = static_cast<int>(a);
            }
            return 0;
        default:
            return std::nullopt;
    }
}

bool COsdText::OnMouseDown(POINT point) {
    if (IsHidden() || !GetPlacement().Contains(point)) {
        return false;
    }
    if (!m_bDisabled) {
        Click();
    }
    return true;
}

bool COsdText::OnMouseUp(POINT point) {
    return !IsHidden() && HasStyle(OSDS_CLICKABLE) && GetPlacement().Contains(point);
}

int COsdText::Click() {
    if (RefusesClick()) {
        return 0;
    }
    if (!HasStyle(OSDS_CLICKABLE)) {
        return 0;
    }
    Notify(kCommandCodePress);
    return 1;
}

bool COsdText::MeasureText() {
    constexpr int kExtraBlanks = 2;

    const int lead = BlankCount(OSDS_TEXT_LEAD_1);
    const WindowDC dc(Owner());
    const ScopedSelection font(dc.Get(), m_font.Get());
    const std::optional<SIZE> text = GetTextExtentPoint(dc.Get(), m_text);
    const std::optional<SIZE> padding =
        GetTextExtentPoint(dc.Get(), std::u16string(lead > 0 ? lead + kExtraBlanks : 0, u' '));
    if (!text) {
        return false;
    }
    m_marquee.textSize = {text->cx + padding.value_or(SIZE{}).cx, text->cy};
    return true;
}

int COsdText::BlankCount(DWORD firstBit) const {
    constexpr DWORD kFourBits = 0xF;
    return static_cast<int>(std::bit_width(GetStyle() / firstBit & kFourBits));
}

bool COsdText::NeedsMarquee() const {
    constexpr int kFrameInset = 2;

    const RECT box = HasStyle(OSDS_TEXT_FRAME) ? Bounds().Inflated(-kFrameInset, -kFrameInset) : Bounds();
    return !IsHidden() && !m_text.empty() && HasStyle(OSDS_TEXT_MARQUEE) && m_marquee.textSize.cx > box.Width();
}

bool COsdText::StartMarquee(UINT timerId, UINT periodMs) {
    if (m_marquee.running || !MeasureText() || !NeedsMarquee()) {
        return false;
    }
    m_marquee.offset = 0;
    m_marquee.running = true;
    SetTimer(Owner(), timerId, periodMs);
    return true;
}

bool COsdText::StepMarquee(int speed, bool forward) {
    if (!m_marquee.running || !Owner()) {
        return false;
    }
    m_marquee.forward = forward;
    m_marquee.offset = speed == 0 ? 0 : m_marquee.offset + (forward ? 1 : -1) * MarqueePixels(speed);
    Redraw(Paint::Now);
    return true;
}

bool COsdText::WrapText(std::u16string& text, int width) const {
    const WindowDC dc(Owner());
    const ScopedSelection font(dc.Get(), m_font.Get());
    bool measured = true;
    std::size_t lineStart = 0;
    const auto widthUpTo = [&](std::size_t end) {
        const auto size = GetTextExtentPoint(dc.Get(), std::u16string_view(text).substr(lineStart, end - lineStart));
        measured = measured && size;
        return size.value_or(SIZE{}).cx;
    };
    const auto isBreak = [&](std::size_t at) { return text[at] == u' ' || text[at] == kPathSeparator; };

    for (std::size_t next = 1; measured && next < text.size();) {
        const std::size_t end = std::min(text.find(kPathSeparator, next), text.size());
        next = end + 1;
        if (const std::size_t newline = text.rfind(u'\n', end); newline != text.npos && newline >= lineStart) {
            lineStart = newline + 1;
        }
        if (widthUpTo(end) <= width) {
            continue;
        }
        std::size_t at = end - 1;
        while (at > lineStart && !(isBreak(at) && widthUpTo(at) < width)) {
            --at;
        }
        if (at == lineStart) {
            at = end;  // One long name: it stays whole, and the line ends after it.
        }
        if (at < text.size() && text[at] == kPathSeparator) {
            text.insert(++at, 1, u' ');
        }
        lineStart = at + 1;
        next = lineStart + 1;
    }
    return measured;
}
