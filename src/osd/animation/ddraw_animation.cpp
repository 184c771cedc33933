/*
 * Prepares what an overlay animation needs before it can play: the memory contexts, the borrowed
 * bitmaps and the pixel depth. The overlay itself is set separately, so Create can succeed while
 * IsAnimationReady still answers no.
 */
#include "osd/animation/ddraw_animation.h"

#include "foundation/log.h"

namespace {

constexpr int kArgbBitsPerPixel = 32;
constexpr int kRgbBitsPerPixel = 16;

constexpr AnimationDCs::LogLines kContextLines{
    .ready = u"CDdrawAnimation::IsAnimationReady::  ready.",
    .notReady = u"[Fatal] CDdrawAnimation::IsAnimationReady:: not ready.",
    .sourceNotDeleted = u"CDdrawAnimation::DeleteDC(m_hSourceDC) unsuccess %d",
    .destNotDeleted = u"CDdrawAnimation::DeleteDC(m_hDestDC) unsuccess %d",
};

}  // namespace

CDdrawAnimation::CDdrawAnimation() : m_dcs(kContextLines) {}

bool CDdrawAnimation::Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, SurfaceFormat kind,
                             DWORD userWord) {
    AppLog(u"+CDdrawAnimation::Create ");
    m_hWnd = window;
    // The bitmaps are taken only once the contexts exist. If either step fails, Destroy gives the
    // contexts back.
    const bool created = m_dcs.Create(window) && CAnimation::Create(bitmaps);
    if (created) {
        m_nBitsPerPixel = kind == SurfaceFormat::Argb8888 ? kArgbBitsPerPixel : kRgbBitsPerPixel;
        m_dwUserWord = userWord;
    } else {
        Destroy();
    }
    AppLog(u"-CDdrawAnimation::Create, nRet : %d", created);
    return created;
}

bool CDdrawAnimation::IsAnimationReady() const {
    // The null test must come first, and a lost surface counts as not ready.
    return m_dcs.ReportReady(m_pOverlaySurface != nullptr && !m_pOverlaySurface->IsSurfaceLost());
}
