/*
 * Shows an off-screen bitmap as a display layer through the MDP service. The order is Init,
 * CreateBitmap, CreateSurface and then UpdateDisplayLayer. The surface depends on the other two,
 * since its description holds the address of the bitmap's pixels and its handle belongs to the
 * service, so it is destroyed before either goes. Methods call each other with `m_lock` held, so
 * that lock must be recursive. DisplayLayerAdapter sets up one such layer with a fixed id and key.
 */
#include "imaging/display/display_layer.h"

#include <algorithm>

#include "foundation/log.h"
#include "imaging/display/key_color.h"
#include "platform/core/units.h"
#include "platform/graphics/drawing.h"
#include "platform/window/display.h"

namespace {

/// A 32-bit layer has this key whatever it is given.
constexpr DWORD kTrueColorKey = 0x800;
constexpr int kTrueColorDepth = 32;
constexpr int kLayerDepth = 16;

}  // namespace

CDisplayLayer::~CDisplayLayer() {
    FreeBitmap();
    Deinit();
}

bool CDisplayLayer::Init() {
    const std::lock_guard lock(m_lock);
    // Drops the old service and surface but keeps the bitmap, so CreateSurface can follow
    // directly.
    Deinit();
    if (const HRESULT result = MDP_Init(m_hService); FAILED(result)) {
        AppLog(u": Init MDP service fail : 0x%x", result);
        // A null handle is how the other methods tell that there is no service.
        m_hService = nullptr;
        return false;
    }
    return true;
}

bool CDisplayLayer::Deinit() {
    const std::lock_guard lock(m_lock);
    if (!m_hService) {
        return false;
    }
    DestroySurface();  // It would not survive its service.
    MDP_Deinit(std::exchange(m_hService, nullptr));
    return true;
}

bool CDisplayLayer::CreateBitmap(SIZE size, int bitsPerPixel) {
    if (size.cx == 0 || size.cy == 0 || bitsPerPixel == 0) {
        return false;
    }
    const std::lock_guard lock(m_lock);
    // Done even for an unchanged size, so no surface is left pointing at replaced pixels. If the
    // creation then fails, the layer has no bitmap at all.
    FreeBitmap();
    if (!CamGFunc::CreateDIBBuffer(size, m_bitmap, bitsPerPixel, false)) {
        return false;
    }
    m_size = size;
    // Holds the stored depth: a request for 15 bits is kept as 16.
    m_nBitsPerPixel = std::max(bitsPerPixel, kLayerDepth);
    return true;
}

void CDisplayLayer::FreeBitmap() {
    const std::lock_guard lock(m_lock);
    DestroySurface();
    CamGFunc::ReleaseDIBBuffer(m_bitmap);
    m_size = {};
    m_nBitsPerPixel = 0;
}

// The lock covers only the reading of the span, which is valid until the bitmap is freed or
// replaced.
std::span<BYTE> CDisplayLayer::GetBits() const {
    const std::lock_guard lock(m_lock);
    return m_bitmap.bits;
}

HBITMAP CDisplayLayer::GetBitmap() const {
    const std::lock_guard lock(m_lock);
    return m_bitmap.Get();
}

SIZE CDisplayLayer::GetSize() const {
    const std::lock_guard lock(m_lock);
    return m_size;
}

int CDisplayLayer::GetBitsPerPixel() const {
    const std::lock_guard lock(m_lock);
    return m_nBitsPerPixel;
}

bool CDisplayLayer::CreateSurface(DWORD id, COLORREF key, bool alphaOn, int alpha, bool clearFirst, HDC dc) {
    const std::lock_guard lock(m_lock);
    // The key fill is tried last and before DestroySurface, so a refusal here keeps the old
    // surface. `clearFirst` needs a `dc`.
    if (!m_bitmap || !m_hService || (clearFirst && !FillWithKey(key, dc))) {
        return false;
    }
    DestroySurface();
    m_description = Describe(id, key, alphaOn ? alpha : MDP_ALPHA_OPAQUE);
    if (const HRESULT result = MDP_CreateSurface(m_hService, m_hSurface, m_description); FAILED(result)) {
        AppLog(u" : Create MDP service fail : 0x%x", result);
        m_hSurface = nullptr;
        m_description = {};
        return false;
    }
    return true;
}

// Takes no lock itself, because CreateSurface already holds it.
bool CDisplayLayer::FillWithKey(COLORREF key, HDC dc) {
    return dc && FillRect(MemoryDC(dc, m_bitmap.Get()).Get(), RECT::At({}, m_size), key);
}

// At 320 by 480 and 16 bits, `byteSize` is 320 * 480 * 2 = 307200. `bits` points into `m_bitmap`
// and is no copy.
MdpSurfaceDesc CDisplayLayer::Describe(DWORD id, COLORREF key, int alpha) const {
    const bool trueColor = m_nBitsPerPixel == kTrueColorDepth;
    return {.size = sizeof(MdpSurfaceDesc),
            .id = id,
            .width = m_size.cx,
            .height = m_size.cy,
            .colorKey = trueColor ? kTrueColorKey : ToRgb565(key),
            .alpha = alpha,
            .byteSize = static_cast<DWORD>(m_size.cx * m_size.cy * (m_nBitsPerPixel / kBitsPerByte)),
            .bits = m_bitmap.bits.data(),
            .format = trueColor ? MDP_FORMAT_XRGB8888 : MDP_FORMAT_RGB565};
}

bool CDisplayLayer::UpdateDisplayLayer(int alpha) {
    const LogScope scope(Format(u"+CDisplayLayer::UpdateDisplayLayer, Alpha : 0x%x", alpha),
                         u"-CDisplayLayer::UpdateDisplayLayer");
    const std::lock_guard lock(m_lock);
    if (!m_hSurface) {
        return false;
    }
    // Only the alpha changes; the other fields stay as CreateSurface set them.
    m_description.alpha = alpha;
    if (const HRESULT result = MDP_DrawSurface(m_hService, m_hSurface, m_description); FAILED(result)) {
        AppLog(u"MDPL error:0x%x", result);
        return false;
    }
    AppLog(u"CDisplayLayer::UpdateDisplayLayer - Update");
    return true;
}

bool CDisplayLayer::DestroySurface() {
    const std::lock_guard lock(m_lock);
    if (!m_hSurface) {
        return false;
    }
    // The member is cleared in the same step, so a repeated call returns false and does nothing.
    MDP_DestroySurface(m_hService, std::exchange(m_hSurface, nullptr));
    m_description = {};
    return true;
}

bool DisplayLayerAdapter::Init() {
    return Reinit();
}

bool DisplayLayerAdapter::CreateLayerBitmap() {
    return CreateBitmap(platform::kScreenSize, kLayerDepth);
}

bool DisplayLayerAdapter::FreeLayerBitmap() {
    FreeBitmap();
    return true;
}

bool DisplayLayerAdapter::CreateLayerSurface(HWND window, bool clearFirst) {
    // The temporary WindowDC lives until CreateSurface returns, long enough for the key fill.
    return CreateSurface(kLayerId, kKeyColor, true, kOsdAlpha, clearFirst, WindowDC(window).Get());
}

// True even when there was no surface.
bool DisplayLayerAdapter::DestroyLayerSurface() {
    DestroySurface();
    return true;
}

CDisplayLayer* DisplayLayerAdapter::GetLayer(int id) {
    return id == kLayerId ? this : nullptr;
}

void DisplayLayerAdapter::UpdateLayer(int id, int alpha) {
    // kOsdLayerId redraws this same layer, although GetLayer answers to kLayerId alone. Other ids
    // are ignored.
    if (id == kLayerId || id == kOsdLayerId) {
        UpdateDisplayLayer(alpha);
    }
}
