/*
 * Animates the display layer by drawing into its bitmap and then updating it with a changing
 * alpha. Each Process passes its drawing to DrawOnLayer, which checks readiness and selects the
 * layer's bitmap for as long as the drawing lasts. PlayFrames paces the frames and tells whether
 * the run was cut short. That decides the ending of the flash and the reveal, which turn white
 * only after a full run, while the fade clears the layer either way. SetDestLayer must have named
 * a layer before a play can draw.
 */
#include "osd/animation/layer_animations.h"

#include <algorithm>

#include "foundation/log.h"
#include "imaging/display/key_color.h"
#include "osd/resource_manager.h"
#include "platform/core/clock.h"
#include "platform/core/units.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr UINT kWhitePictureId = 7071;
constexpr std::u16string_view kWhitePicturePath = u"\\Windows\\White.bmp";

constexpr AnimationDCs::LogLines kContextLines{
    .ready = u"CQCTAnimation::IsAnimationReady::  ready.",
    .notReady = u"[Fatal] CQCTAnimation::IsAnimationReady:: not ready.",
    .sourceNotDeleted = u"CQCTAnimation::DeleteDC(m_hSourceDC) unsuccess %d",
    .destNotDeleted = u"CQCTAnimation::DeleteDC(m_hDestDC) unsuccess %d",
};

}  // namespace

CQCTAnimation::CQCTAnimation(bool fillFirst, COLORREF fillColor)
    : m_bFillFirst(fillFirst), m_crFill(fillColor), m_dcs(kContextLines) {}

bool CQCTAnimation::Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, DWORD userWord) {
    AppLog(u"+CQCTAnimation::Create ");
    m_hWnd = window;
    // Contexts come before bitmaps, and a failure of either leads to Destroy, so no half-made pair
    // of contexts is kept.
    const bool created = m_dcs.Create(window) && CAnimation::Create(bitmaps);
    if (created) {
        m_dwUserWord = userWord;
    } else {
        Destroy();
    }
    AppLog(u"-CQCTAnimation::Create, nRet : %d", created);
    return created;
}

void CQCTAnimation::Destroy() {
    const LogScope scope(u"+CQCTAnimation::Destroy ", u"-CQCTAnimation::Destroy ");
    m_dcs.Destroy();
}

void CQCTAnimation::SetDestLayer(CDisplayLayer* layer) {
    const LogScope scope(u"+CQCTAnimation::SetDestLayer.", u"-CQCTAnimation::SetDestLayer Success.");
    m_pDestLayer = layer;
}

bool CQCTAnimation::IsAnimationReady() const {
    return m_dcs.ReportReady(m_pDestLayer != nullptr && m_pDestLayer->GetBitmap());
}

bool CQCTAnimation::UpdateFrameBuffer(std::span<const BYTE> pixels) {
    AppLog(u"+CQCTAnimation::UpdateFrameBuffer");
    bool updated = false;
    // Readiness is tested before the layer is used, because the layer may still be null.
    if (!pixels.empty() && IsAnimationReady()) {
        const SIZE size = m_pDestLayer->GetSize();
        // A layer of 100 by 50 at 16 bits takes 50 * 2 * 100 = 10000 bytes. Fewer bytes are
        // refused, and surplus ones are ignored.
        const auto bytes =
            static_cast<std::size_t>(size.cy) * (m_pDestLayer->GetBitsPerPixel() / kBitsPerByte) * size.cx;
        updated = bytes > 0 && bytes <= pixels.size();
        if (updated) {
            std::ranges::copy(pixels.first(bytes), m_pDestLayer->GetBits().begin());
            ShowAlpha(MDP_ALPHA_OPAQUE);
        }
    }
    AppLog(u"-CQCTAnimation::UpdateFrameBuffer, bRet : %d", updated);
    return updated;
}

AnimationResult CQCTAnimation::DrawOnLayer(const std::function<void()>& draw) {
    if (!IsAnimationReady()) {
        return AnimationResult::Failure;
    }
    // Fill and CopyToLayer draw through this context, so they reach the layer only while this
    // selection lasts.
    const ScopedSelection layerSelected(m_dcs.Dest(), m_pDestLayer->GetBitmap());
    draw();
    return AnimationResult::Success;
}

// Asks before each frame, so a stop takes effect between frames. An empty range returns true
// without asking.
bool CQCTAnimation::PlayFrames(std::u16string_view logFormat, int first, int end,
                               const std::function<void(int)>& drawFrame) {
    for (int frame = first; frame < end; ++frame) {
        if (!CanPlayAnimation(m_hWnd)) {
            return false;
        }
        const DWORD startTick = GetTickCount();
        drawFrame(frame);
        FinishFrame(logFormat, frame, startTick);
    }
    return true;
}

// The division rounds down, so the steps may add up to slightly less than opaque. A frame count of
// zero or less is treated as one.
int CQCTAnimation::AlphaStep() const {
    return MDP_ALPHA_OPAQUE / std::max(GetFrameCount(), 1);
}

void CQCTAnimation::ShowAlpha(int alpha) {
    m_pDestLayer->UpdateDisplayLayer(alpha);
}

void CQCTAnimation::Fill(COLORREF color) {
    FillRect(m_dcs.Dest(), RECT::At({}, m_pDestLayer->GetSize()), color);
}

void CQCTAnimation::CopyToLayer(const CBitmapHolder& bitmap) {
    const SIZE size = bitmap.Description().Size();
    const ScopedSelection bitmapSelected(m_dcs.Source(), bitmap.Bitmap());
    // Aligns the bitmap with the lower left corner: one 700 high on a layer 800 high starts at
    // 100.
    BitBlt(m_dcs.Dest(), RECT::At({0, m_pDestLayer->GetSize().cy - size.cy}, size), m_dcs.Source(), {});
}

void CQCTAnimation::EndInWhiteIfAllowed() {
    // Asked again because a stop may arrive during the last frame's wait, or the range may have
    // been empty.
    if (CanPlayAnimation(m_hWnd)) {
        Fill(kWhite);
        ShowAlpha(MDP_ALPHA_OPAQUE);
    }
}

bool CQCTAlphaEmphasizeAnimation::Create(HWND window, CRcMgr& resources, bool fillFirst, COLORREF fillColor) {
    AppLog(u"+CQCTAlphaEmphasizeAnimation::Create");
    const CBitmapHolder* const white = resources.GetBitmapFile(kWhitePictureId, kWhitePicturePath);
    if (white == nullptr) {
        AppLog(u"[Fatal]-CQCTAlphaEmphasizeAnimation, Load Bmp");
    }
    // The fill settings change only on success. Without the white picture the base Create is not
    // called, so an earlier setup stays in place.
    const bool created = white != nullptr && CQCTAnimation::Create(window, {&white, 1}, 0);
    if (created) {
        m_bFillFirst = fillFirst;
        m_crFill = fillColor;
    }
    AppLog(u"-CQCTAlphaEmphasizeAnimation::Create, bRet : %d", created);
    return created;
}

AnimationResult CQCTAlphaEmphasizeAnimation::Process() {
    AppLog(u"+CQCTAlphaEmphasizeAnimation::Process");
    const AnimationResult result = DrawOnLayer([this] { Flash(); });
    AppLog(u"-CQCTAlphaEmphasizeAnimation::Process, hrRet : %d", result);
    return result;
}

void CQCTAlphaEmphasizeAnimation::Flash() {
    // With five frames the alpha goes from nothing to four steps; EndInWhiteIfAllowed then makes
    // the layer fully opaque.
    const auto brighten = [this](int frame) { ShowAlpha(frame * AlphaStep()); };
    // PrepareLayer runs while the arguments are evaluated, so the layer is drawn before the first
    // frame is timed.
    if (PlayFrames(u"CQCTAlphaEmphasizeAnimation:: DrawFrame Index=%d, time usage=%d", PrepareLayer(), GetFrameCount(),
                   brighten)) {
        EndInWhiteIfAllowed();
    }
}

// A bitmap takes precedence over the fill. New content starts at frame 0, at alpha 0; existing
// content starts at frame 1, one step up.
int CQCTAlphaEmphasizeAnimation::PrepareLayer() {
    if (!Bitmaps().empty()) {
        AppLog(u"QCTAlphaEmphasizeAnimaton Process with 1 bmp case");
        // The layer is made transparent first, so that the new content does not appear at the old
        // alpha.
        ShowAlpha(0);
        CopyToLayer(*Bitmaps().front());
        return 0;
    }
    AppLog(u"QCTAlphaEmphasizeAnimaton Process with 0 bmp case");
    if (!m_bFillFirst) {
        return 1;
    }
    ShowAlpha(0);
    Fill(m_crFill);
    return 0;
}

bool CQCTAlphaFadingAnimation::Create(HWND window, bool fillFirst, COLORREF fillColor) {
    AppLog(u"+CQCTAlphaFadingAnimation::Create");
    // Fading only fills the layer, so it borrows no bitmaps.
    const bool created = CQCTAnimation::Create(window, {}, 0);
    if (created) {
        m_bFillFirst = fillFirst;
        m_crFill = fillColor;
    }
    AppLog(u"-CQCTAlphaFadingAnimation::Create, bRet : %d", created);
    return created;
}

AnimationResult CQCTAlphaFadingAnimation::Process() {
    AppLog(u"+CQCTAlphaFadingAnimation::Process");
    const AnimationResult result = DrawOnLayer([this] { Fade(); });
    AppLog(u"-CQCTAlphaFadingAnimation::Process, hrRet : %d", result);
    return result;
}

void CQCTAlphaFadingAnimation::Fade() {
    if (m_bFillFirst) {
        Fill(m_crFill);
    }
    // With five frames, frame 0 is opaque and frame 4 leaves about a fifth. Without a fill the run
    // starts at frame 1, as the content is already there.
    const auto thin = [this](int frame) { ShowAlpha(MDP_ALPHA_OPAQUE - frame * AlphaStep()); };
    PlayFrames(u"CQCTAlphaFadingAnimation:: DrawFrame Index=%d, time usage=%d", m_bFillFirst ? 0 : 1, GetFrameCount(),
               thin);
    // This also runs after a stop, so the layer is left clear in either case. The fill comes
    // before the opaque alpha, or the faded content would flash up again.
    Fill(kKeyColor);
    ShowAlpha(MDP_ALPHA_OPAQUE);
}

AnimationResult CQCTSpotLightAnimation::Process() {
    AppLog(u"+CQCTSpotLightAnimation::Process");
    const AnimationResult result = DrawOnLayer([this] { Reveal(); });
    AppLog(u"-CQCTSpotLightAnimation::Process, hrRet : %d", result);
    return result;
}

void CQCTSpotLightAnimation::Reveal() {
    Fill(kBlack);
    // The smaller count keeps the index within the bitmaps.
    const int frames = std::min(GetFrameCount(), static_cast<int>(Bitmaps().size()));
    const auto showBitmap = [this](int frame) {
        CopyToLayer(*Bitmaps()[frame]);
        // The step still follows the frame count: three bitmaps with five frames end at three
        // fifths of opaque.
        ShowAlpha((frame + 1) * AlphaStep());
    };
    if (PlayFrames(u"CQCTOneFrameAnimation:: DrawFrame Index=%d, time usage=%d", 0, frames, showBitmap)) {
        EndInWhiteIfAllowed();
    }
}
