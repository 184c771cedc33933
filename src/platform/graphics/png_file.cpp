// Reads and writes PNG files.
#include <png.h>

#include "platform/core/file.h"
#include "platform/core/scope_exit.h"
#include "platform/core/storage/host_file.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/display_processor.h"
#include "platform/graphics/screen_service.h"

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;

// Scales blue, green and red by the pixel's alpha and leaves alpha as it is: a channel of 200 with
// alpha 128 becomes 200 * 128 / 255 = 100. The length must be a multiple of four bytes.
void Premultiply(std::span<BYTE> pixels) {
    for (; !pixels.empty(); pixels = pixels.subspan(kBytesPerPixel)) {
        for (BYTE& channel : pixels.first(kAlphaByte)) {
            channel = static_cast<BYTE>(channel * pixels[kAlphaByte] / UINT8_MAX);
        }
    }
}

}  // namespace

HBITMAP Img_LoadPNG2ARGB(std::u16string_view path) {
    const auto file = platform::ReadWholeFile(path);
    png_image png{.version = PNG_IMAGE_VERSION};
    // Runs on every way out; png_image_free does nothing when the image holds no data.
    const ScopeExit freePng([&png] { png_image_free(&png); });
    if (!file || png_image_begin_read_from_memory(&png, file->data(), file->size()) == 0) {
        return nullptr;
    }
    // Set after the header is read, because that step stores the file's own format here. The
    // library then converts to BGRA whatever the file contains.
    png.format = PNG_FORMAT_BGRA;
    DibSection image =
        CreateDIBSection({static_cast<LONG>(png.width), static_cast<LONG>(png.height)}, kBytesPerPixel * 8);
    // A row stride of 0 means rows without gaps, which fits because 32-bit pixels need no padding.
    if (!image || png_image_finish_read(&png, nullptr, image.bits.data(), 0, nullptr) == 0) {
        return nullptr;
    }
    Premultiply(image.bits);
    // Up to here a failure frees the bitmap with `image`; from now on the caller owns it.
    return image.bitmap.Release();
}

bool Img_DeleteObject(HBITMAP image) {
    return DeleteObject(image);
}

bool platform::SavePng(const ViewImage& image, const std::string& hostPath) {
    std::vector<BYTE> rows;
    for (const DWORD pixel : image.pixels) {
        // The top byte is dropped and the order becomes red, green, blue: 0x00102030 gives 0x10,
        // 0x20, 0x30.
        rows.insert(rows.end(),
                    {static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel)});
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = kViewSize.cx,
                  .height = kViewSize.cy,
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // The library's own file writer removes its target after a failure, even when that is a device or a link.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    // The length is checked first, since the library reads width * height * 3 bytes without
    // knowing how many there are. The write then lowers `size` from the upper bound to the real
    // length, which the last operand relies on.
    return rows.size() == PNG_IMAGE_SIZE(png) &&
           png_image_write_to_memory(&png, file.data(), &size, 0, rows.data(), 0, nullptr) != 0 &&
           WriteHostFile(hostPath, std::string_view(file).substr(0, size));
}
