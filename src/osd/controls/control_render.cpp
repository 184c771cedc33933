// How a control reaches the screen: it is composed upright in the work bitmap, turned into the scratch bitmap, and
// copied onto the target without its transparent colour.
#include "imaging/dib_buffer.h"
#include "imaging/pixels/rotate.h"
#include "osd/controls/control.h"
#include "osd/controls/text_buffer.h"
#include "platform/graphics/drawing.h"

namespace {

// Between a pop-up's icon and its first entry, in the composed picture and on the screen; and between its entries.
constexpr int kPopUpSourceGap = 5;
constexpr int kPopUpTargetGap = 3;
constexpr int kPopUpEntryGap = 1;

bool Meet(const RECT& first, const RECT& second) {
    return !first.Intersection(second).IsEmpty();
}

void MakeOpaque(HDC dc, HDC scratch, const RECT& area) {
    CamGFunc::GradientFillAlpha(dc, scratch, area, RECT::At({}, area.Size()), kBlack, kOpaqueAlpha);
}

/// Copies the upper left `block` of one bitmap, turned, into the upper left of the other.
bool RotateBlock(HBITMAP source, HBITMAP target, Rotation rotation, SIZE block) {
    const std::optional<BITMAP> from = GetObject(source);
    const std::optional<BITMAP> to = GetObject(target);
    return from && to && RotateImageBlock(from->Bytes(), to->Bytes(), rotation, from->Size(), from->bmBitsPixel, block);
}

}  // namespace

bool COsdControl::Render(OsdDrawContext& context, const Cells& cells) {
    const HDC target = m_bSecondLayer ? context.secondLayerDc : context.dc;
    if (!target) {
        return true;
    }
    const RECT area = CoveredArea(cells);
    if (m_bSecondLayer) {
        context.secondLayerDirty = context.secondLayerDirty.Union(area.Intersection(context.updateRect));
    }
    if (!Meet(area, m_bSecondLayer ? context.secondLayerDirty : context.updateRect)) {
        return true;
    }
    if (HasStyle(OSDS_DIRECT)) {
        DrawContent(target);
        return true;
    }

    const MemoryDC work(target, context.workBitmap);
    const MemoryDC scratch(target, context.scratchBitmap);
    const RECT workArea = RECT::At({}, GetObject(context.workBitmap).value_or(BITMAP{}).Size());
    const std::optional<COLORREF> key = Compose(work.Get(), cells.kind == Cells::Kind::Single ? Bounds() : workArea);
    if (!key) {
        return false;
    }

    const SIZE composed = ComposedSize(cells, context.updateRect);
    const bool hasAlpha = HasAlphaChannel(target);
    if (hasAlpha && m_bAlphaFirst) {
        MakeOpaque(work.Get(), scratch.Get(), RECT::At({}, composed));
    }

    const bool turned = m_rotation != Rotation::None;
    if (turned && !RotateBlock(context.workBitmap, context.scratchBitmap, m_rotation, composed)) {
        return true;  // Too large for the work bitmap: left out, as the scratch bitmap still holds another control.
    }
    const std::vector<Block> blocks = turned ? TurnedBlocks(cells, context.updateRect)
                                             : std::vector<Block>{{{}, RECT::At(GetPlacement().TopLeft(), composed)}};
    for (const Block& block : blocks) {
        TransparentImage(target, block.to, (turned ? scratch : work).Get(), RECT::At(block.from, block.to.Size()),
                         *key);
    }
    if (hasAlpha && !m_bAlphaFirst) {
        for (const Block& block : blocks) {
            MakeOpaque(target, scratch.Get(), block.to);
        }
    }
    return true;
}

RECT COsdControl::CoveredArea(const Cells& cells) const {
    const RECT place = GetPlacement();
    if (cells.kind != Cells::Kind::StripList) {
        return place;
    }
    const LONG dx = cells.count * place.Width();
    const LONG dy = cells.count * place.Height();
    switch (cells.direction) {
        case StripDirection::Up:
            return place.Union(place.Offset(0, -dy));
        case StripDirection::Down:
            return place.Union(place.Offset(0, dy));
        case StripDirection::Left:
            return place.Union(place.Offset(-dx, 0));
        case StripDirection::Right:
            return place.Union(place.Offset(dx, 0));
    }
    return place;
}

/// Draws the control on the transparent colour. Gives that colour as the work bitmap holds it; none on failure.
std::optional<COLORREF> COsdControl::Compose(HDC work, const RECT& area) {
    if (m_type != OsdControlType::Text || !GetSharedTextBuffer()) {
        const bool drawn = FillRect(work, area, m_transparentColor) && DrawContent(work);
        return drawn ? std::optional(m_transparentColor) : std::nullopt;
    }
    const MemoryDC buffer(work, GetSharedTextBuffer());
    FillRect(buffer.Get(), area, m_transparentColor);
    const COLORREF storedKey = GetPixel(buffer.Get(), {});
    const bool drawn = DrawContent(buffer.Get()) && BitBlt(work, area, buffer.Get(), {});
    return drawn ? std::optional(storedKey) : std::nullopt;
}

/// How much of the work bitmap goes onto the screen, before it is turned.
SIZE COsdControl::ComposedSize(const Cells& cells, const RECT& update) const {
    const bool turned = m_rotation != Rotation::None;
    if (cells.kind == Cells::Kind::PopUp) {
        const LONG length = (cells.count + 1) * m_size.cx + cells.count * kPopUpEntryGap + kPopUpSourceGap;
        return turned ? SIZE{length, m_size.cy} : update.Size();
    }
    if (cells.kind == Cells::Kind::StripList && turned) {
        return {cells.count * m_size.cx, m_size.cy};
    }
    return m_size;
}

std::vector<COsdControl::Block> COsdControl::TurnedBlocks(const Cells& cells, const RECT& update) const {
    Block block{{}, GetPlacement()};
    const SIZE cell = block.to.Size();
    std::vector<Block> blocks;
    switch (cells.kind) {
        case Cells::Kind::Single:
            blocks.push_back(block);
            break;
        case Cells::Kind::PopUp:
            for (int index = 0; index <= cells.count; ++index) {
                blocks.push_back(block);
                block.from.y += cell.cy + (index == 0 ? kPopUpSourceGap : kPopUpEntryGap);
                block.to = block.to.Offset(-cell.cx - (index == 0 ? kPopUpTargetGap : kPopUpEntryGap), 0);
            }
            break;
        case Cells::Kind::StripList:
            for (int index = 0; index < cells.count; ++index) {
                if (Meet(block.to, update)) {
                    blocks.push_back(block);
                }
                block.from.y += cell.cy;
                block.to = block.to.Offset(cells.direction == StripDirection::Left ? 1 - cell.cx : 0,
                                           cells.direction == StripDirection::Down ? cell.cy : 0);
            }
            break;
    }
    return blocks;
}
