#include "platform/graphics/internal/objects.h"

#include <atomic>

#include "platform/graphics/internal/screen.h"

namespace platform {

// These are never destroyed: the application's static objects still release bitmaps at exit.

std::unique_lock<std::recursive_mutex> LockGraphics() {
    static auto& mutex = *new std::recursive_mutex;
    return std::unique_lock(mutex);
}

GraphicsObjects& Objects() {
    static auto& objects = *new GraphicsObjects;
    return objects;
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
