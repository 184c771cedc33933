/*
 * Holds the process-wide tables of graphics objects and the one lock that guards them. A Canvas
 * takes the lock before it looks up its context and keeps it until after its destructor has
 * reported the drawing to the screen.
 */
#include "platform/graphics/internal/objects.h"

#include <atomic>

#include "platform/core/immortal.h"
#include "platform/graphics/internal/screen.h"

namespace platform {

std::unique_lock<std::recursive_mutex> LockGraphics() {
    struct GraphicsMutex : std::recursive_mutex {};
    return std::unique_lock<std::recursive_mutex>(Immortal<GraphicsMutex>());
}

GraphicsObjects& Objects() {
    return Immortal<GraphicsObjects>();
}

DWORD NextHandleValue() {
    static std::atomic<DWORD> last = 0;
    return ++last;
}

Canvas::Canvas(HDC dc) : m_context(Objects().contexts.Find(dc)) {
    if (m_context && m_context->Pixels().IsIndexed()) {
        m_context = nullptr;
    }
}

Canvas::~Canvas() {
    if (m_context && m_context->viewport) {
        Screen::Instance().NoteDrawingOn(m_context->Pixels());
    }
}

}  // namespace platform
