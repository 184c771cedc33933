#include "osd/animation/layer_animations.h"

#include <algorithm>

#include "foundation/log.h"
#include "imaging/display/key_color.h"
#include "osd/resource_manager.h"
#include "platform/core/clock.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr UINT kWhitePictureId = 7071;
constexpr std::u16string_view kWhitePicturePath = u"\\Windows\\White.bmp";

}  // namespace

bool CQCTAnimation::Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, DWORD userWord) {
    AppLog(u"+CQCTAnimation::Create ");
    m_hWnd = window;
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
    const LogScope scope(u"CQCTAnimation::Destroy ");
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
    if (!pixels.empty() && IsAnimationReady()) {
        const SIZE size = m_pDestLayer->GetSize();
        const auto bytes = static_cast<std::size_t>(size.cy) * (m_pDestLayer->GetBitsPerPixel() / 8) * size.cx;
        updated = bytes > 0 && bytes <= pixels.size();
        if (updated) {
            std::ranges::copy(pixels.first(bytes), m_pDestLayer->GetBits().begin());
            ShowAlpha(MDP_ALPHA_OPAQUE);
        }
    }
    AppLog(u"-CQCTAnimation::UpdateFrameBuffer, bRet : %d", updated);
    return updated;
}

AnimationResult CQCTAnimation::DrawOnLayer(std::u16string_view kindName, const std::function<void()>& draw) {
    AppLog(u"+%s::Process", kindName);
    AnimationResult result = AnimationResult::Failure;
    if (IsAnimationReady()) {
        const ScopedSelection layerSelected(m_dcs.Dest(), m_pDestLayer->GetBitmap());
        draw();
        result = AnimationResult::Success;
    }
    AppLog(u"-%s::Process, hrRet : %d", kindName, result);
    return result;
}

bool CQCTAnimation::PlayFrames(std::u16string_view logName, int first, int end,
                               const std::function<void(int)>& drawFrame) {
    for (int frame = first; frame < end; ++frame) {
        if (!CanPlayAnimation(m_hWnd)) {
            return false;
        }
        const DWORD startTick = GetTickCount();
        drawFrame(frame);
        FinishFrame(logName, frame, startTick);
    }
    return true;
}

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
    BitBlt(m_dcs.Dest(), RECT::At({0, m_pDestLayer->GetSize().cy - size.cy}, size), m_dcs.Source(), {});
}

void CQCTAnimation::EndInWhiteIfAllowed() {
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
    const bool created = white != nullptr && CQCTAnimation::Create(window, {&white, 1}, 0);
    if (created) {
        m_bFillFirst = fillFirst;
        m_crFill = fillColor;
    }
    AppLog(u"-CQCTAlphaEmphasizeAnimation::Create, bRet : %d", created);
    return created;
}

AnimationResult CQCTAlphaEmphasizeAnimation::Process() {
    static constexpr std::u16string_view kName = u"CQCTAlphaEmphasizeAnimation";
    return DrawOnLayer(kName, [this] {
        if (PlayFrames(kName, PrepareLayer(), GetFrameCount(), [this](int frame) { ShowAlpha(frame * AlphaStep()); })) {
            EndInWhiteIfAllowed();
        }
    });
}

int CQCTAlphaEmphasizeAnimation::PrepareLayer() {
    if (!Bitmaps().empty()) {
        AppLog(u"QCTAlphaEmphasizeAnimaton Process with 1 bmp case");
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
    const bool created = CQCTAnimation::Create(window, {}, 0);
    if (created) {
        m_bFillFirst = fillFirst;
        m_crFill = fillColor;
    }
    AppLog(u"-CQCTAlphaFadingAnimation::Create, bRet : %d", created);
    return created;
}

AnimationResult CQCTAlphaFadingAnimation::Process() {
    static constexpr std::u16string_view kName = u"CQCTAlphaFadingAnimation";
    return DrawOnLayer(kName, [this] {
        if (m_bFillFirst) {
            Fill(m_crFill);
        }
        PlayFrames(kName, m_bFillFirst ? 0 : 1, GetFrameCount(),
                   [this](int frame) { ShowAlpha(MDP_ALPHA_OPAQUE - frame * AlphaStep()); });
        Fill(kKeyColor);
        ShowAlpha(MDP_ALPHA_OPAQUE);
    });
}

AnimationResult CQCTSpotLightAnimation::Process() {
    return DrawOnLayer(u"CQCTSpotLightAnimation", [this] {
        Fill(kBlack);
        const int frames = std::min(GetFrameCount(), static_cast<int>(Bitmaps().size()));
        const auto reveal = [this](int frame) {
            CopyToLayer(*Bitmaps()[frame]);
            ShowAlpha((frame + 1) * AlphaStep());
        };
        if (PlayFrames(u"CQCTOneFrameAnimation", 0, frames, reveal)) {
            EndInWhiteIfAllowed();
        }
    });
}
