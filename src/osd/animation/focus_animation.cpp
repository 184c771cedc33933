/*
 * Draws the brackets into a memory frame and copies that frame to the overlay, clipped to the
 * screen around the focus point. LoadAniResource puts the pictures into the resource manager,
 * Create borrows them and makes the buffers, and SetPosition must follow, because Create clears
 * the placement. A play draws and shows frame by frame, possibly on its own thread, while the
 * user-interface thread may hide or show the overlay. During a play m_lock therefore covers the
 * placement, the frame's pixels and the overlay. Stop comes before the pictures or buffers that a
 * play reads are replaced or freed.
 */
#include "osd/animation/focus_animation.h"

#include <algorithm>

#include "foundation/log.h"
#include "imaging/display/key_color.h"
#include "imaging/pixels/rotate.h"
#include "osd/resource_manager.h"
#include "platform/core/clock.h"
#include "platform/graphics/display_processor.h"
#include "platform/window/display.h"

namespace {

// The picture of index i has the id 7169 + i in the resource manager, so the eight take 7169 to
// 7176.
constexpr UINT kFirstPictureId = 7169;
constexpr RECT kBox = RECT::At({}, CDdrawARGB8888Animation::kBoxSize);

// The brackets close in by equal steps, jump to their last place, and there show a new picture every other frame.
constexpr int kClosingStep = 16;
// Frame 5 is inset by 80, which puts the brackets at 80, 80, 195, 225. Frame 6 goes straight to
// kClosedBrackets instead of an inset of 96.
constexpr int kClosedFrame = 6;
constexpr int kFramesPerPicture = 2;
constexpr int kRestingFrame = 20;

/// The hardware wants an overlay's left edge and width in multiples of these.
constexpr int kLeftAlignment = 4;
constexpr int kWidthAlignment = 2;

// How a bracket is turned, and which edges of the surrounding area it touches. With neither flag
// set it sits at the top left.
struct Corner {
    Rotation turn;
    bool right;
    bool bottom;
};

/// In the order of CornerCopies.
constexpr std::array<Corner, 3> kTurnedCorners{{
    {Rotation::Clockwise90, true, false},
    {Rotation::Half, true, true},
    {Rotation::Clockwise270, false, true},
}};

// The index is padded to two digits, so 3 gives a name that ends in 03.png.
std::u16string PicturePath(int index) {
    return Format(u"%s%.2d.png", u"\\Windows\\Cam_Ani_AutoFocus_", index);
}

void TurnForCorners(const CBitmapHolder& picture, std::span<const DibSection, kTurnedCorners.size()> copies) {
    const BITMAP& source = picture.Description();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        RotateImageBlock(source.Bytes(), copies[i].bits, kTurnedCorners[i].turn, source.Size(), source.bmBitsPixel,
                         source.Size());
    }
}

}  // namespace

bool CDdrawARGB8888Animation::LoadAniResource(CRcMgr& resources) {
    AppLog(u"+CDdrawARGB8888Animation::LoadAniResource");
    const DWORD startTick = GetTickCount();
    m_loaded = {};
    bool loaded = true;
    // Loading ends at the first failure. The pictures before it keep their mark in m_loaded, so
    // FreeAniResource can still delete them.
    for (int index = 0; loaded && index < kPictureCount; ++index) {
        loaded = LoadPicture(resources, index);
    }
    AppLog(u"-CDdrawARGB8888Animation::LoadAniResource, time %d, bRet : %d", GetTickCount() - startTick, loaded);
    return loaded;
}

bool CDdrawARGB8888Animation::LoadPicture(CRcMgr& resources, int index) {
    const HBITMAP image = Img_LoadPNG2ARGB(PicturePath(index));
    if (!image) {
        AppLog(u"[Fatal] Load animaiotn png failed");
        AppLog(u"[Fatal] Load %d ani png from file failed", index);
        return false;
    }
    // Until the node is in the resource manager, every early return deletes the image. After that
    // the mark in m_loaded hands this duty to FreeAniResource.
    ScopeExit deleteImage([image] { Img_DeleteObject(image); });

    auto node = std::make_unique<CBmpRcNode>();
    node->Set(CRcNode::Kind::BitmapFile, kFirstPictureId + index);
    if (node->m_bitmap.Attach(image, false) != CBitmapHolder::kSuccess) {
        AppLog(u"[Fatal] Assign %d ani png failed", index);
        return false;
    }
    if (!resources.AddNode(std::move(node))) {
        AppLog(u"[Fatal] Add %d ani png into RC mgr failed", index);
        return false;
    }
    deleteImage.Dismiss();
    m_loaded[index] = true;
    return true;
}

bool CDdrawARGB8888Animation::Create(HWND window, int count, CRcMgr& resources) {
    AppLog(u"+CDdrawARGB8888Animation::Create");
    bool created = false;
    const auto exitLine = LogOnExit(u"-CDdrawARGB8888Animation::Create, bRet : %d", created);
    // A running play reads the placement, the bitmaps and the contexts, so it has to end before
    // they change.
    Stop(true);
    m_placement = {};

    std::array<const CBitmapHolder*, kPictureCount> pictures{};
    // This bounds the writes into `pictures` and ensures that Bitmaps() has a first element for
    // CreateBitmaps.
    if (count < 1 || count > kPictureCount) {
        AppLog(u"[Fatal]-CDdrawARGB8888Animation::Create, bitmap failed");
        return false;
    }
    for (int index = 0; index < count; ++index) {
        pictures[index] = resources.GetBitmapFile(kFirstPictureId + index, PicturePath(index));
        if (pictures[index] == nullptr) {
            AppLog(u"[Fatal]-CDdrawARGB8888Animation::Create, Load Png");
            return false;
        }
    }
    // CreateBitmaps needs the bitmaps and the depth that the base Create has just stored, so the
    // order matters.
    created = CDdrawAnimation::Create(window, std::span(pictures).first(count), SurfaceFormat::Argb8888, 0) &&
              CreateBitmaps();
    if (!created) {
        Destroy();
    }
    return created;
}

// Sizes both sets of corner buffers from the first picture; the other pictures must share its size
// and depth. The first set keeps its content for a whole run, while the second is overwritten for
// each picture of the cycle.
bool CDdrawARGB8888Animation::CreateBitmaps() {
    const BITMAP& picture = Bitmaps().front()->Description();
    for (CornerCopies* copies : {&m_firstCopies, &m_cycleCopies}) {
        for (std::size_t i = 0; i < copies->size(); ++i) {
            (*copies)[i] = CreateDIBSection(TurnedSize(picture.Size(), kTurnedCorners[i].turn), picture.bmBitsPixel);
            if (!(*copies)[i]) {
                return false;
            }
        }
    }
    m_frame = CreateDIBSection(kBoxSize, m_nBitsPerPixel);
    return static_cast<bool>(m_frame);
}

void CDdrawARGB8888Animation::FreeAniResource(CRcMgr& resources) {
    Stop(true);
    for (int index = 0; index < kPictureCount; ++index) {
        auto* node = dynamic_cast<CBmpRcNode*>(resources.FindNode(kFirstPictureId + index));
        // Only images that LoadPicture marked are deleted here, and clearing the mark keeps a
        // second call from deleting them again. The node is then reset so that it no longer holds
        // the deleted handle.
        if (node != nullptr && std::exchange(m_loaded[index], false)) {
            Img_DeleteObject(node->m_bitmap.Bitmap());
            node->m_bitmap.Reset();
        }
    }
    m_frame = {};
    m_firstCopies = {};
    m_cycleCopies = {};
}

// Clips the box to the screen and shifts the result back into box coordinates. A focus at 100, 200
// puts the box's left edge at 100 - 137 = -37; with room on the other sides, dest starts at 0 and
// source at 37.
void CDdrawARGB8888Animation::SetPosition(POINT focus) {
    const RECT box = kBox.Offset(focus.x - kBoxSize.cx / 2, focus.y - kBoxSize.cy / 2);
    const RECT dest = box.Intersection(RECT::At({}, platform::kScreenSize));
    const std::lock_guard lock(m_lock);
    m_placement = {dest, dest.Offset(-box.left, -box.top)};
}

RECT CDdrawARGB8888Animation::GetDestRect() const {
    const std::lock_guard lock(m_lock);
    return m_placement.dest;
}

AnimationResult CDdrawARGB8888Animation::Process() {
    AppLog(u"+CDdrawARGB8888Animation::Process");
    const AnimationResult result = PlayFrames();
    AppLog(u"-CDdrawARGB8888Animation::Process, hrRet : %d", result);
    return result;
}

AnimationResult CDdrawARGB8888Animation::PlayFrames() {
    if (!IsAnimationReady() || !m_frame) {
        return AnimationResult::Failure;
    }
    if (!m_isPreviewing()) {
        AppLog(u"CDdrawARGB8888Animation::Not preview mode");
        return AnimationResult::Failure;
    }

    // The frames of this run use a copy, so a SetPosition made meanwhile moves only a later run.
    const Placement placement = BeginDrawing();
    // The first picture appears in every frame drawn, so turning it once for the run is enough.
    TurnForCorners(*Bitmaps().front(), m_firstCopies);
    const ScopedSelection frameSelected(m_dcs.Dest(), m_frame.bitmap.Get());
    int frame = 0;
    for (; frame < GetFrameCount() && CanPlayAnimation(m_hWnd); ++frame) {
        const DWORD startTick = GetTickCount();
        DrawFrame(frame);
        ShowFrame(placement);
        FinishFrame(u"CDdrawARGB8888Animation:: DrawFrame Index=%d, time usage=%d", frame, startTick);
    }
    if (frame < GetFrameCount()) {
        DrawFrame(kRestingFrame);  // Show puts up the last frame drawn, and a cut run's is not at rest
    }
    return AnimationResult::Success;
}

CDdrawARGB8888Animation::Placement CDdrawARGB8888Animation::BeginDrawing() {
    const std::lock_guard lock(m_lock);
    m_bDrawn = true;
    // Moves the left edge right to a multiple of 4, then trims the width to an even number, for
    // both rectangles alike so that the picture is not stretched. A dest from 102 to 377 becomes
    // 104 to 376, and its source goes from 0 to 275 to 2 to 274. Repeating this changes nothing.
    const LONG shift = (kLeftAlignment - m_placement.dest.left % kLeftAlignment) % kLeftAlignment;
    for (RECT* area : {&m_placement.dest, &m_placement.source}) {
        area->left += shift;
        area->right -= area->Width() % kWidthAlignment;
    }
    return m_placement;
}

void CDdrawARGB8888Animation::DrawFrame(int frame) {
    // Frames 0 to 6 close in, the odd ones from 7 to 19 each bring a picture, and 20 is at rest.
    // The others return early and leave the previous pixels standing.
    const bool cycling = frame > kClosedFrame && frame < kRestingFrame && frame % kFramesPerPicture != 0;
    if (frame > kClosedFrame && frame != kRestingFrame && !cycling) {
        return;
    }
    const std::lock_guard lock(m_lock);  // After a hide, Show may copy the frame at any moment.
    // Without clearing, the brackets of earlier frames would remain as the new ones move inwards.
    std::ranges::fill(m_frame.bits, 0);
    const int inset = kClosingStep * frame;
    DrawBrackets(*Bitmaps().front(), m_firstCopies,
                 frame < kClosedFrame ? kBox.Inflated(-inset, -inset) : kClosedBrackets);

    // Frame 7 gives picture 1, frame 9 gives (9 - 6 + 1) / 2 = 2, and frame 19 gives 7. It is
    // blended over the first picture, which stays alone when there are fewer pictures.
    if (const int picture = (frame - kClosedFrame + 1) / kFramesPerPicture;
        cycling && picture < std::ssize(Bitmaps())) {
        TurnForCorners(*Bitmaps()[picture], m_cycleCopies);
        DrawBrackets(*Bitmaps()[picture], m_cycleCopies, kClosedBrackets);
    }
}

void CDdrawARGB8888Animation::DrawBrackets(const CBitmapHolder& picture, const CornerCopies& copies,
                                           const RECT& around) {
    const auto draw = [&](HBITMAP bracket, const Corner& corner) {
        const SIZE size = TurnedSize(picture.Description().Size(), corner.turn);
        // The origin is worked out from the turned size: a bracket 30 wide in an area that ends at
        // 175 starts at 145.
        const POINT origin{corner.right ? around.right - size.cx : around.left,
                           corner.bottom ? around.bottom - size.cy : around.top};
        const ScopedSelection bracketSelected(m_dcs.Source(), bracket);
        AlphaBlend(m_dcs.Dest(), RECT::At(origin, size), m_dcs.Source(), RECT::At({}, size));
    };
    draw(picture.Bitmap(), {Rotation::None, false, false});
    for (std::size_t i = 0; i < copies.size(); ++i) {
        draw(copies[i].bitmap.Get(), kTurnedCorners[i]);
    }
}

void CDdrawARGB8888Animation::ShowFrame(const Placement& placement) {
    const std::lock_guard lock(m_lock);
    std::span<BYTE> buffer;
    // A frame is skipped when the buffer cannot be had or differs in size, since the pixels are
    // copied as one block.
    if (m_pOverlaySurface->GetBuffer(buffer) == DDResult::Success && buffer.size() == m_frame.bits.size()) {
        std::ranges::copy(m_frame.bits, buffer.begin());
        m_pOverlaySurface->Update(placement.dest, placement.source, kKeyColor, CDDOverlaySurface::kOpaque);
    }
}

// The lock is recursive, so `change` may call Show. It must not wait for the play's thread, which
// may itself be waiting for this lock.
void CDdrawARGB8888Animation::WhileShowingNoFrame(const std::function<void()>& change) {
    const std::lock_guard lock(m_lock);
    change();
}

void CDdrawARGB8888Animation::Show(bool show) {
    AppLog(u"+CDdrawARGB8888Animation::Show : %d", show);
    const std::lock_guard lock(m_lock);
    if (m_pOverlaySurface == nullptr) {
        AppLog(u"CDdrawARGB8888Animation::Show m_pOverlaySurface NULL");
    } else if (!show) {
        m_bDrawn = false;
        m_pOverlaySurface->SetDisplay(false);
    } else if (!m_bDrawn && m_frame && !m_placement.dest.IsEmpty()) {
        ShowFrame(m_placement);
    }
    AppLog(u"-CDdrawARGB8888Animation::Show : %d", show);
}
