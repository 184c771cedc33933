#pragma once

#include "foundation/image/image_stream.h"

/// Only GIF can be decoded.
enum class ImageFormat : BYTE {
    Unknown = 0,
    Bmp = 1,
    Jpeg = 2,
    Gif = 3,
    Png = 4,
    Tiff = 5,
    EpsWithTiffPreview = 6,
    Pict = 7,
    Pcx = 8,
    Pgm = 9,
    Wbmp = 12,
};

/// Tells the format from the stream's first bytes. The position stays.
ImageFormat DetectImageFormat(CImageStream* stream);
