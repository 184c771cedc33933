#include "osd/animation/ddraw_animation.h"

#include "foundation/log.h"

bool CDdrawAnimation::Create(HWND window, std::span<const CBitmapHolder* const> bitmaps, SurfaceFormat kind,
                             DWORD userWord) {
    AppLog(u"+CDdrawAnimation::Create ");
    m_hWnd = window;
    const bool created = m_dcs.Create(window) && CAnimation::Create(bitmaps);
    if (created) {
        m_nBitsPerPixel = kind == SurfaceFormat::Argb8888 ? 32 : 16;
        m_dwUserWord = userWord;
    } else {
        Destroy();
    }
    AppLog(u"-CDdrawAnimation::Create, nRet : %d", created);
    return created;
}

bool CDdrawAnimation::IsAnimationReady() const {
    return m_dcs.ReportReady(m_pOverlaySurface != nullptr && !m_pOverlaySurface->IsSurfaceLost());
}
