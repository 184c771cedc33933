/*
 * Answers questions about media formats from one constant table, looked up by format code or, for
 * file names, by extension.
 */
#include "capture/storage/file_formats.h"

#include <algorithm>

#include "foundation/path_helpers.h"
#include "platform/core/text.h"

namespace {

struct FileFormat {
    FileFormatCode code;
    bool isVideo;
    std::u16string_view extension;
};

// Extensions must be in lower case, since IsVideoFileName compares them with a lowered one. ".3gp"
// stands for two codes, so an extension does not lead back to a single code.
constexpr FileFormat kFormats[] = {
    {FORMAT_BMP, false, u".bmp"},      {FORMAT_JPEG, false, u".jpg"}, {FORMAT_AVI, true, u".avi"},
    {FORMAT_MP4, true, u".mp4"},       {FORMAT_3GP, true, u".3gp"},   {FORMAT_3G2, true, u".3g2"},
    {FORMAT_MESSAGING, true, u".3gp"},
};

FileFormat Describe(DWORD code) {
    const auto* format = std::ranges::find(kFormats, code, &FileFormat::code);
    // An unknown code gives an empty extension and "not a video", so callers need no check.
    return format != std::end(kFormats) ? *format : FileFormat{};
}

}  // namespace

std::u16string_view GetFileFormatExtension(DWORD format) {
    return Describe(format).extension;
}

bool IsVideoFileFormat(DWORD format) {
    return Describe(format).isVideo;
}

bool IsVideoFileName(std::u16string_view path) {
    const std::u16string extension = u"." + ToLower(GetExtensionStr(path));
    return std::ranges::any_of(
        kFormats, [&](const FileFormat& format) { return format.isVideo && format.extension == extension; });
}
