#include "osd/controls/bar.h"

#include "imaging/dib_buffer.h"
#include "platform/graphics/drawing.h"

bool COsdBar::Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) {
    InitFromDesc(common);
    if (index >= set.bars.size()) {
        return false;
    }
    const OsdBarDesc& desc = set.bars[index];
    m_nValue = desc.value;
    m_firstColor = desc.color;
    m_secondColor = desc.color;
    m_alpha = desc.alpha;
    return true;
}

bool COsdBar::Draw(OsdDrawContext& context) {
    return IsHidden() || (m_nValue == 0 && !m_bDrawEmpty) || Render(context, {});
}

bool COsdBar::DrawContent(HDC dc) {
    const RECT area = HasStyle(OSDS_DIRECT) ? GetPlacement() : Bounds();
    if (HasStyle(OSDS_BAR_SOLID)) {
        return HasAlphaChannel(dc) ? CamGFunc::GradientFillAlpha(dc, area, m_firstColor, m_alpha)
                                   : FillRect(dc, area, m_firstColor);
    }
    if (HasStyle(OSDS_BAR_GRADIENT) && (m_firstColor != m_transparentColor || m_secondColor != m_transparentColor)) {
        return GradientFill(dc, TRIVERTEX::At(area.TopLeft(), m_firstColor, kOpaqueAlpha),
                            TRIVERTEX::At({area.right, area.bottom}, m_secondColor, kOpaqueAlpha));
    }
    return true;
}

int COsdBar::Command(OsdCommand op, LPARAM a, LPARAM b) {
    if (const std::optional<int> answer = SizeCommand(op, a, b)) {
        return *answer;
    }
    switch (op) {
        case OSDCMD_SET_BAR_COLORS:
            m_firstColor = static_cast<COLORREF>(a);
            m_secondColor = static_cast<COLORREF>(b);
            Redraw(Paint::Later);
            return 1;
        case OSDCMD_SET_VALUE:
            m_nValue = std::min(static_cast<int>(b), Bounds().Width());
            Redraw(Paint::Now);
            return 1;
        case OSDCMD_GET_VALUE:
            return m_nValue;
        case OSDCMD_SET_BAR_DRAW_EMPTY:
            m_bDrawEmpty = a != 0;
            return 1;
        default:
            return COsdControl::Command(op, a, b);
    }
}
