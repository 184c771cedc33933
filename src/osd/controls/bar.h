#pragma once

#include "osd/controls/control.h"

/// A rectangle of one colour, or with a gradient from left to right.
class COsdBar final : public COsdControl {
public:
    explicit COsdBar(COsdMgr& manager) : COsdControl(manager) {}

    bool Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) override;
    bool Draw(OsdDrawContext& context) override;
    int Command(OsdCommand op, LPARAM a, LPARAM b) override;

private:
    bool DrawContent(HDC dc) override;

    int m_nValue = 0;  ///< 0 hides the bar; any other value draws all of it.
    COLORREF m_firstColor = kBlack;
    COLORREF m_secondColor = kBlack;
    BYTE m_alpha = 0;
    bool m_bDrawEmpty = false;
};
