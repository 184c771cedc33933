// The animations that vary the alpha of the whole display layer.
#pragma once

#include <functional>

#include "imaging/display/display_layer.h"
#include "osd/animation/animation.h"
#include "osd/animation/animation_dcs.h"

class CRcMgr;

class CQCTAnimation : public CAnimation {
public:
    bool Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, DWORD userWord);
    void Destroy();

    /// The layer must outlive every play.
    void SetDestLayer(CDisplayLayer* layer);

    virtual bool IsAnimationReady() const;

    /// Shows a picture of the layer's size and depth, opaque.
    bool UpdateFrameBuffer(std::span<const BYTE> pixels);

protected:
    CQCTAnimation(bool fillFirst, COLORREF fillColor);

    /// Process for each kind: runs `draw` with the layer's bitmap selected, if the animation is ready.
    AnimationResult DrawOnLayer(const std::function<void()>& draw);

    /// Paces `drawFrame` from `first` up to `end`. Returns whether playing was allowed at each of them.
    bool PlayFrames(std::u16string_view logFormat, int first, int end, const std::function<void(int frame)>& drawFrame);

    /// By how much the alpha changes with each frame.
    int AlphaStep() const;

    void ShowAlpha(int alpha);
    void Fill(COLORREF color);
    void CopyToLayer(const CBitmapHolder& bitmap);
    void EndInWhiteIfAllowed();

    bool m_bFillFirst;
    COLORREF m_crFill;

private:
    CDisplayLayer* m_pDestLayer = nullptr;
    HWND m_hWnd;
    AnimationDCs m_dcs;
    DWORD m_dwUserWord = 0;
};

/// The white flash when a picture is taken.
class CQCTAlphaEmphasizeAnimation final : public CQCTAnimation {
public:
    CQCTAlphaEmphasizeAnimation() : CQCTAnimation(false, kLightGrey) {}
    ~CQCTAlphaEmphasizeAnimation() override { Stop(true); }

    bool Create(HWND window, CRcMgr& resources, bool fillFirst, COLORREF fillColor);

private:
    static constexpr COLORREF kLightGrey = 0xDCDCDC;

    AnimationResult Process() override;
    void Flash();

    /// Returns the frame to start with.
    int PrepareLayer();
};

/// Fades what is on the layer into the preview, and leaves the layer transparent.
class CQCTAlphaFadingAnimation final : public CQCTAnimation {
public:
    CQCTAlphaFadingAnimation() : CQCTAnimation(true, kBlack) {}
    ~CQCTAlphaFadingAnimation() override { Stop(true); }

    bool Create(HWND window, bool fillFirst, COLORREF fillColor);

private:
    AnimationResult Process() override;
    void Fade();
};

/// Reveals a series of bitmaps, each more opaque than the last.
class CQCTSpotLightAnimation final : public CQCTAnimation {
public:
    CQCTSpotLightAnimation() : CQCTAnimation(false, kBlack) {}
    ~CQCTSpotLightAnimation() override { Stop(true); }

private:
    AnimationResult Process() override;
    void Reveal();
};
