/*
 * Tests the parts that image decoding rests on: the memory stream, the detection of a format from
 * its first bytes, and the two owners of bitmaps. The stream and format tests feed short byte
 * strings and check the position as well as the result. The bitmap tests keep the raw handle and
 * ask GetObject whether it still exists, which shows who deleted it and when.
 */
#include <gtest/gtest.h>

#include "../thrown.h"
#include "foundation/image/bitmap_holder.h"
#include "foundation/image/dib_image.h"
#include "foundation/image/image_format.h"
#include "platform/core/bytes.h"

namespace {

using namespace std::string_literals;

TEST(ImageStream, EndsAtItsEnds) {
    CMemoryStream stream;
    EXPECT_EQ(ThrownId([&] { stream.Attach({}); }), IDS_ERR_INVALID_ARGUMENT);
    stream.Attach(BytesOfText("\x01\x02xyz"));
    EXPECT_EQ(stream.ReadWord(), 0x0201);
    // Asking for more than is left gives the remaining 3 bytes and does not move the position, as
    // the Advance after it shows.
    EXPECT_EQ(stream.GetReadBuffer(1024).size(), 3);
    EXPECT_EQ(stream.Advance(3).back(), 'z');
    EXPECT_EQ(ThrownId([&] { stream.ReadByte(); }), IDS_ERR_END_OF_STREAM);
    EXPECT_EQ(ThrownId([&] { stream.Seek(-1, FILE_BEGIN); }), IDS_ERR_END_OF_STREAM);
    stream.Seek(-2, FILE_END);
    EXPECT_EQ(stream.ReadByte(), 'y');
}

TEST(ImageFormat, IsToldFromTheFirstBytes) {
    // The mark 00 11 01 stands at offset 522 and the whole has 541 bytes. One byte less and the
    // same start counts as a JPEG.
    const std::string pict = "\xFF\xD8\xFF" + std::string(519, 'x') + "\x00\x11\x01"s + std::string(16, 'x');
    const std::pair<std::string, ImageFormat> cases[] = {
        {"BM", ImageFormat::Bmp},
        {"GIF", ImageFormat::Unknown},
        {"MM\0*"s, ImageFormat::Tiff},
        {pict, ImageFormat::Pict},
        {pict.substr(0, 540), ImageFormat::Jpeg},
        {"\xC5\xD0\xD3\xC6" + std::string(24, 'x'), ImageFormat::EpsWithTiffPreview},
        {"\xC5\xD0\xD3\xC6" + std::string(20, 'x') + std::string(4, '\0'), ImageFormat::Unknown},
        {"\x0A\x05\x01", ImageFormat::Pcx},
        {"P5", ImageFormat::Pgm},
        {"\0\x60"s, ImageFormat::Wbmp},
        {"\0"s, ImageFormat::Unknown},
    };
    for (const auto& [start, format] : cases) {
        CMemoryStream stream;
        stream.Attach(BytesOfText(start));
        // Starting at position 1 shows that detection looks from the beginning and then puts the
        // position back.
        stream.Advance(1);
        EXPECT_EQ(DetectImageFormat(&stream), format) << start;
        EXPECT_EQ(stream.GetPosition(), 1);
    }
}

TEST(DibImage, PadsItsRowsAndMovesWhatItOwns) {
    CDibImage image;
    image.Create(8, 3, 3, false);
    EXPECT_TRUE(image.RowBytes() == 24 && image.Palette() == nullptr);
    // A row of 5 bytes is padded to 8, a multiple of 4, and the mask has the same layout: 3 rows
    // of 8 make 24.
    image.Create(5, 3, 1, true);
    EXPECT_TRUE(image.RowBytes() == 8 && image.MaskPixels().size() == 24 && image.Palette() != nullptr);

    CDibImage heir;
    heir.MoveFrom(image);
    // The source is empty after the move, so resetting it must not delete the bitmap that heir now
    // owns.
    image.Reset();
    const HBITMAP bitmap = heir.Bitmap();
    EXPECT_TRUE(GetObject(bitmap));
    heir.Create(-4, 10, 1, false);
    EXPECT_TRUE(heir.IsEmpty() && !GetObject(bitmap));
    EXPECT_EQ(ThrownId([&] { heir.Create(60000, 60000, 1, false); }), IDS_ERR_OUT_OF_MEMORY);
    EXPECT_EQ(heir.Size(), SIZE());
}

TEST(BitmapHolder, DeletesOnlyWhatItOwnsAndKeepsItOnFailure) {
    const HBITMAP owned = CreateDIBSection({4, 2}, 16).bitmap.Release();
    const DibSection borrowed = CreateDIBSection({6, 2}, 16);
    CBitmapHolder holder;
    EXPECT_EQ(holder.Attach(owned, true), CBitmapHolder::kSuccess);
    // Attaching the bitmap already held must not delete it as the old one.
    EXPECT_EQ(holder.Attach(owned, true), CBitmapHolder::kSuccess);
    EXPECT_EQ(holder.Attach(nullptr, true), CBitmapHolder::kFailure);
    EXPECT_EQ(holder.LoadFile(u"\\missing.bmp"), CBitmapHolder::kFailure);
    EXPECT_TRUE(holder.Bitmap() == owned && GetObject(owned));

    holder.Attach(borrowed.bitmap.Get(), false);
    EXPECT_EQ(holder.Description().bmWidth, 6);
    holder.Reset();
    EXPECT_TRUE(!GetObject(owned) && GetObject(borrowed.bitmap.Get()));
}

}  // namespace
