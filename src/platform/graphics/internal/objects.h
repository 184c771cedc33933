// What the handles of bitmaps, pens, fonts and device contexts stand for.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/graphics/drawing.h"
#include "platform/graphics/internal/pixmap.h"
#include "platform/graphics/text.h"

namespace platform {

/// Guards every object below, the pixels while a call works on them, and the screen's planes.
/// Nothing of the window system is called while it is held.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockGraphics();

/// A number that no other handle of this process has had.
DWORD NextHandleValue();

template <typename ObjectHandle, typename Object>
class HandleTable {
public:
    ObjectHandle Add(std::shared_ptr<Object> object) {
        const ObjectHandle handle(NextHandleValue());
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    /// Null for a handle that is not in the table.
    std::shared_ptr<Object> Find(ObjectHandle handle) const {
        const auto found = m_objects.find(handle);
        return found != m_objects.end() ? found->second : nullptr;
    }

    bool Remove(ObjectHandle handle) { return m_objects.erase(handle) != 0; }

private:
    std::map<ObjectHandle, std::shared_ptr<Object>> m_objects;
};

struct Pen {
    PenStyle style = PS_SOLID;
    int width = 1;
    COLORREF color = kBlack;
};

class GlyphCache;

struct Font {
    LOGFONT description;
    GlyphCache* glyphs = nullptr;  ///< Found at first use; lives as long as the process.
};

/// Keeps a selected object alive after its handle has been deleted.
template <typename ObjectHandle, typename Object>
struct Selected {
    ObjectHandle handle;
    std::shared_ptr<Object> object;
};

struct DrawingState {
    Selected<HBITMAP, Pixmap> bitmap;
    Selected<HPEN, Pen> pen;
    Selected<HFONT, Font> font;
    COLORREF textColor = kBlack;
    COLORREF backgroundColor = kWhite;
    BackgroundMode backgroundMode = OPAQUE;
    POINT position;
};

struct DeviceContext : DrawingState {
    /// For a context on a window or surface, whose bitmap cannot be exchanged: its part of that bitmap.
    std::optional<RECT> viewport;
    std::vector<DrawingState> saved;

    Pixmap& Pixels() const { return *bitmap.object; }
    RECT Clip() const { return viewport.value_or(Pixels().Bounds()).Intersection(Pixels().Bounds()); }
    RECT ToPixels(const RECT& area) const { return viewport ? area.Offset(viewport->left, viewport->top) : area; }

    /// `area` is in the context's coordinates.
    void Fill(const RECT& area, Argb pixel) const { Pixels().Fill(ToPixels(area).Intersection(Clip()), pixel); }
};

struct GraphicsObjects {
    HandleTable<HBITMAP, Pixmap> bitmaps;
    HandleTable<HPEN, Pen> pens;
    HandleTable<HFONT, Font> fonts;
    HandleTable<HDC, DeviceContext> contexts;
};

/// Only while the graphics are locked.
GraphicsObjects& Objects();

/// A context that draws on `viewport` of `pixels`, until DeleteDC.
HDC CreateDCOn(std::shared_ptr<Pixmap> pixels, const RECT& viewport);

/// A context, locked for drawing on it. Empty for a bad handle or a bitmap that cannot be drawn on.
class Canvas {
public:
    explicit Canvas(HDC dc);
    ~Canvas();

    explicit operator bool() const { return m_context != nullptr; }
    DeviceContext& operator*() const { return *m_context; }
    DeviceContext* operator->() const { return m_context.get(); }

private:
    std::unique_lock<std::recursive_mutex> m_lock = LockGraphics();
    std::shared_ptr<DeviceContext> m_context;
};

}  // namespace platform
