#pragma once

#include "imaging/display/direct_draw_objects.h"
#include "osd/animation/animation.h"
#include "osd/animation/animation_dcs.h"

/// An animation that is shown on an overlay.
class CDdrawAnimation : public CAnimation {
public:
    CDdrawAnimation();

    bool Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, SurfaceFormat kind, DWORD userWord);
    void Destroy() { m_dcs.Destroy(); }

    /// The overlay must outlive every play.
    void SetOverlaySurface(CDDOverlaySurface* overlay) { m_pOverlaySurface = overlay; }

    virtual bool IsAnimationReady() const;

protected:
    CDDOverlaySurface* m_pOverlaySurface = nullptr;
    HWND m_hWnd;
    AnimationDCs m_dcs;
    int m_nBitsPerPixel = 0;
    DWORD m_dwUserWord = 0;
};
