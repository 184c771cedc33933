/*
 * Tests that a DibBuffer pads its rows, reuses or replaces its bitmap as the requested format
 * demands, and that an alpha fill leaves the colors alone.
 */
#include "imaging/dib_buffer.h"

#include <gmock/gmock.h>

#include "platform/graphics/drawing.h"

namespace {

TEST(DibBuffer, RowsArePaddedAndABitmapOfTheSameSizeIsKept) {
    DibBuffer buffer;
    // A depth of 8 bits is refused; 16 and 24 are accepted below.
    EXPECT_FALSE(CamGFunc::CreateDIBBuffer({30, 2}, buffer, 8, false));
    ASSERT_TRUE(CamGFunc::CreateDIBBuffer({30, 2}, buffer, 16, false));
    // The pad counts pixels: 30 become 32, so 2 rows hold 64 pixels, and at 24 bits they take 32 *
    // 3 * 2 = 192 bytes.
    EXPECT_EQ(buffer.rowPad, 2);
    EXPECT_EQ(buffer.Pixels16().size(), 64u);

    const HBITMAP first = buffer.Get();
    buffer.bits[0] = 1;
    // The last argument asks for cleared pixels, which works on the kept bitmap too.
    ASSERT_TRUE(CamGFunc::CreateDIBBuffer({30, 2}, buffer, 16, true));
    EXPECT_EQ(buffer.Get(), first);
    EXPECT_EQ(buffer.bits[0], 0);

    ASSERT_TRUE(CamGFunc::CreateDIBBuffer({30, 2}, buffer, 24, false));
    EXPECT_EQ(buffer.bits.size(), 192u);
    EXPECT_FALSE(GetObject(first));
    EXPECT_TRUE(CamGFunc::ReleaseDIBBuffer(buffer));
    EXPECT_FALSE(CamGFunc::ReleaseDIBBuffer(buffer));
}

TEST(DibBuffer, AnAlphaFillThroughAWorkContextKeepsThePicture) {
    const DibSection picture = CreateDIBSection({1, 1}, 32);
    const DibSection work = CreateDIBSection({4, 4}, 32);
    const MemoryDC dc(nullptr, picture.bitmap.Get());
    EXPECT_EQ(RGBBitcountPerPixelInDC(dc.Get()), 32);
    EXPECT_EQ(RGBBitcountPerPixelInDC(nullptr), 0);

    FillRect(dc.Get(), {0, 0, 1, 1}, RGB(1, 2, 3));
    CamGFunc::GradientFillAlpha(dc.Get(), MemoryDC(nullptr, work.bitmap.Get()).Get(), {0, 0, 1, 1}, {2, 2, 3, 3},
                                kBlack, 200);
    // The bytes lie in the order blue, green, red, alpha. Only the alpha changes to 200, although
    // the fill color is black.
    EXPECT_THAT(picture.bits, testing::ElementsAre(3, 2, 1, 200));
}

}  // namespace
