// Points, sizes and rectangles, in pixels.
#pragma once

#include <algorithm>

#include "platform/core/types.h"

struct POINT {
    LONG x = 0;
    LONG y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;

    /// The size after a quarter turn.
    constexpr SIZE Exchanged() const { return {cy, cx}; }
    friend constexpr bool operator==(SIZE, SIZE) = default;
};

/// The right and bottom edges are exclusive.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    static constexpr RECT At(POINT origin, SIZE size) {
        return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    }

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    constexpr SIZE Size() const { return {Width(), Height()}; }
    constexpr POINT TopLeft() const { return {left, top}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr RECT Offset(LONG dx, LONG dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr RECT Inflated(LONG dx, LONG dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    /// The area in both; all zero when there is none.
    constexpr RECT Intersection(const RECT& other) const {
        const RECT common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? RECT{} : common;
    }

    /// The smallest rectangle around both. An empty one does not count.
    constexpr RECT Union(const RECT& other) const {
        if (IsEmpty() || other.IsEmpty()) {
            return IsEmpty() ? other : *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};
