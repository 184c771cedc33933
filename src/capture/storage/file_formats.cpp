#include "capture/storage/file_formats.h"

#include <algorithm>

namespace {

struct FileFormat {
    FileFormatCode code;
    std::u16string_view extension;
    bool isVideo;
};

constexpr FileFormat kFormats[] = {
    {FORMAT_BMP, u".bmp", false},      {FORMAT_JPEG, u".jpg", false}, {FORMAT_AVI, u".avi", true},
    {FORMAT_MP4, u".mp4", true},       {FORMAT_3GP, u".3gp", true},   {FORMAT_3G2, u".3g2", true},
    {FORMAT_MESSAGING, u".3gp", true},
};

FileFormat Describe(DWORD code) {
    const auto* format = std::ranges::find(kFormats, code, &FileFormat::code);
    return format != std::end(kFormats) ? *format : FileFormat{};
}

}  // namespace

std::u16string_view GetFileFormatExtension(DWORD format) {
    return Describe(format).extension;
}

bool IsVideoFileFormat(DWORD format) {
    return Describe(format).isVideo;
}
