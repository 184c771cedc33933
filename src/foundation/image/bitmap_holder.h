#pragma once

#include <string_view>

#include "platform/graphics/bitmap.h"

/// Owns or borrows a bitmap, and keeps its description. Never throws.
class CBitmapHolder {
public:
    /// The results of the holder's operations.
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;

    /// A failure keeps the bitmap that was held, and leaves the new one to the caller.
    int Attach(HBITMAP bitmap, bool owns, DWORD userWord = 0);
    int LoadFile(std::u16string_view path);
    void Reset();

    HBITMAP Bitmap() const { return m_owned ? m_owned.Get() : m_borrowed; }
    const BITMAP& Description() const { return m_description; }
    DWORD UserWord() const { return m_userWord; }

private:
    UniqueBitmap m_owned;
    HBITMAP m_borrowed;
    DWORD m_userWord = 0;
    BITMAP m_description;
};

/// Gives CBitmapHolder::kSuccess or kFailure.
int GetBitmapDescription(BITMAP& description, HBITMAP bitmap);
