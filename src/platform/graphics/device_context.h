// Device contexts: what is drawn on, and with which pen, font and colours.
#pragma once

#include <utility>

#include "platform/core/geometry.h"
#include "platform/graphics/color.h"
#include "platform/graphics/gdi_object.h"

/// Makes a context that draws on the bitmap selected into it. Null when `like` is neither null nor a context.
/// It starts with a bitmap of one pixel, a black pen, the system font, and black text on opaque white.
HDC CreateCompatibleDC(HDC like);
bool DeleteDC(HDC dc);

/// A context that draws on the window's part of the primary surface; on all of it for a null window.
HDC GetDC(HWND window);
bool ReleaseDC(HWND window, HDC dc);

struct PAINTSTRUCT {
    HDC hdc;
    bool fErase = false;
    RECT rcPaint;
};

/// Takes the window's invalid area into `paint`, which leaves the window valid, and returns a context as GetDC does.
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
bool EndPaint(HWND window, const PAINTSTRUCT& paint);

/// Each returns what was selected before, or null on failure. A bitmap may be in several contexts at once.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HPEN SelectObject(HDC dc, HPEN pen);
HFONT SelectObject(HDC dc, HFONT font);

/// What is selected; null for a bad context.
HBITMAP GetCurrentBitmap(HDC dc);
HFONT GetCurrentFont(HDC dc);

enum DeviceCapability { HORZRES = 8, VERTRES = 10, BITSPIXEL = 12 };

/// Describes the screen; 0 for a bad context.
int GetDeviceCaps(HDC dc, DeviceCapability capability);

/// Whether text fills its cells, and a dashed pen its gaps, with the background colour.
enum BackgroundMode { TRANSPARENT = 1, OPAQUE = 2 };

/// Each returns the earlier value.
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);

/// Remembers the selections, colours and mode; RestoreDC returns to the state that was remembered last.
bool SaveDC(HDC dc);
bool RestoreDC(HDC dc);

/// Owns a context made by CreateCompatibleDC.
class MemoryDC {
public:
    MemoryDC() = default;
    explicit MemoryDC(HDC like) : m_dc(CreateCompatibleDC(like)) {}
    /// Holds `bitmap` for its whole life. Empty when the bitmap cannot be selected.
    MemoryDC(HDC like, HBITMAP bitmap) : MemoryDC(like) {
        if (!SelectObject(m_dc, bitmap)) {
            Reset();
        }
    }
    MemoryDC(MemoryDC&& other) noexcept : m_dc(std::exchange(other.m_dc, nullptr)) {}
    MemoryDC& operator=(MemoryDC&& other) noexcept {
        std::swap(m_dc, other.m_dc);
        return *this;
    }
    ~MemoryDC() { Reset(); }

    HDC Get() const { return m_dc; }
    explicit operator bool() const { return static_cast<bool>(m_dc); }

    /// False when there was a context and it could not be deleted.
    bool Reset() { return !m_dc || DeleteDC(std::exchange(m_dc, nullptr)); }

private:
    HDC m_dc;
};

/// Holds a window's context for a scope.
class WindowDC {
public:
    explicit WindowDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDC() { ReleaseDC(m_window, m_dc); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC Get() const { return m_dc; }
    explicit operator bool() const { return static_cast<bool>(m_dc); }

private:
    HWND m_window;
    HDC m_dc;
};

/// Selects a bitmap, pen or font for a scope.
template <typename ObjectHandle>
class [[nodiscard]] ScopedSelection {
public:
    ScopedSelection(HDC dc, ObjectHandle object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~ScopedSelection() { SelectObject(m_dc, m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

    explicit operator bool() const { return static_cast<bool>(m_previous); }

private:
    HDC m_dc;
    ObjectHandle m_previous;
};

/// Undoes every change of a context's selections, colours and mode at the end of a scope.
class [[nodiscard]] ScopedDCState {
public:
    explicit ScopedDCState(HDC dc) : m_dc(dc) { SaveDC(dc); }
    ~ScopedDCState() { RestoreDC(m_dc); }
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;

private:
    HDC m_dc;
};
