// Handles of bitmaps, pens and fonts, and their owners.
//
// Every drawing call may be made from any thread. A null or stale handle makes a call fail; it never crashes.
#pragma once

#include <utility>

#include "platform/core/types.h"

using HBITMAP = Handle<struct BitmapKind>;
using HPEN = Handle<struct PenKind>;
using HFONT = Handle<struct FontKind>;

/// False for a handle that names nothing. An object that is still selected lives on until it is deselected.
bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HPEN pen);
bool DeleteObject(HFONT font);

/// Owns a bitmap, pen or font.
template <typename ObjectHandle>
class UniqueGdiObject {
public:
    UniqueGdiObject() = default;
    explicit UniqueGdiObject(ObjectHandle handle) : m_handle(handle) {}
    UniqueGdiObject(UniqueGdiObject&& other) noexcept : m_handle(other.Release()) {}
    UniqueGdiObject& operator=(UniqueGdiObject&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueGdiObject() { Reset(); }

    ObjectHandle Get() const { return m_handle; }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    [[nodiscard]] ObjectHandle Release() { return std::exchange(m_handle, nullptr); }

    void Reset(ObjectHandle handle = nullptr) {
        if (const ObjectHandle old = std::exchange(m_handle, handle)) {
            DeleteObject(old);
        }
    }

private:
    ObjectHandle m_handle;
};

using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniquePen = UniqueGdiObject<HPEN>;
using UniqueFont = UniqueGdiObject<HFONT>;
