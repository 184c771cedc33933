#include "template_files.h"

#include <gtest/gtest.h>

#include "foundation/path_helpers.h"
#include "foundation/storage_cards.h"

namespace test {
namespace {

// With 128 colours every code is one byte, as long as the table is cleared before it grows past 255 entries.
constexpr BYTE kCodeSize = 7;
constexpr BYTE kClearCode = 1 << kCodeSize;
constexpr BYTE kEndCode = kClearCode + 1;
constexpr int kPixelsPerBlock = 100;

constexpr BYTE kWindowIndex = 0;
constexpr BYTE kRedIndex = 1;

void AppendWords(std::vector<BYTE>& gif, std::initializer_list<LONG> words) {
    for (const LONG word : words) {
        gif.insert(gif.end(), {static_cast<BYTE>(word), static_cast<BYTE>(word >> 8)});
    }
}

void AppendFrame(std::vector<BYTE>& gif, const RECT& frame, bool hasWindow) {
    gif.push_back(',');
    AppendWords(gif, {frame.left, frame.top, frame.Width(), frame.Height()});
    gif.insert(gif.end(), {0, kCodeSize});
    const int pixels = frame.Width() * frame.Height();
    for (int first = 0; first < pixels; first += kPixelsPerBlock) {
        const int count = std::min(kPixelsPerBlock, pixels - first);
        gif.insert(gif.end(), {static_cast<BYTE>(count + 1), kClearCode});
        for (int pixel = first; pixel < first + count; ++pixel) {
            gif.push_back(hasWindow && pixel % frame.Width() < frame.Width() / 2 ? kWindowIndex : kRedIndex);
        }
    }
    gif.insert(gif.end(), {1, kEndCode, 0});
}

}  // namespace

void WriteTemplate(std::u16string_view path, SIZE size, const std::vector<RECT>& frames) {
    constexpr BYTE kGlobalPalette = 0xF0 | (kCodeSize - 1);
    std::vector<BYTE> gif{'G', 'I', 'F', '8', '9', 'a'};
    AppendWords(gif, {size.cx, size.cy});
    gif.insert(gif.end(), {kGlobalPalette, 0, 0});
    std::array<BYTE, kClearCode * 3> palette{};
    palette[kRedIndex * 3] = kFrameRed;
    gif.insert(gif.end(), palette.begin(), palette.end());
    for (const RECT& frame : frames) {
        AppendFrame(gif, frame, &frame != &frames.front());
    }
    gif.push_back(';');

    ASSERT_TRUE(CamGFunc::CreateFolderPath(GetFolderStr(path, true)));
    ASSERT_TRUE(platform::WriteWholeFile(path, gif));
}

}  // namespace test
