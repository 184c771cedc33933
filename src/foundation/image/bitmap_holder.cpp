#include "foundation/image/bitmap_holder.h"

int CBitmapHolder::Attach(HBITMAP bitmap, bool owns, DWORD userWord) {
    BITMAP description;
    if (GetBitmapDescription(description, bitmap) != kSuccess) {
        return kFailure;
    }
    if (bitmap == m_owned.Get()) {
        // Attached again, so it must outlive the release of what was held.
        static_cast<void>(m_owned.Release());
    }
    m_owned.Reset(owns ? bitmap : nullptr);
    m_borrowed = owns ? nullptr : bitmap;
    m_userWord = userWord;
    m_description = description;
    return kSuccess;
}

int CBitmapHolder::LoadFile(std::u16string_view path) {
    UniqueBitmap loaded = SHLoadDIBitmap(path);
    const int result = Attach(loaded.Get(), /*owns=*/true);
    if (result == kSuccess) {
        static_cast<void>(loaded.Release());
    }
    return result;
}

void CBitmapHolder::Reset() {
    *this = {};
}

int GetBitmapDescription(BITMAP& description, HBITMAP bitmap) {
    const std::optional<BITMAP> found = GetObject(bitmap);
    description = found.value_or(description);
    return found ? CBitmapHolder::kSuccess : CBitmapHolder::kFailure;
}
