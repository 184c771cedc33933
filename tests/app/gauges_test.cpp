#include "app/screen/gauges.h"

#include <gmock/gmock.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"

namespace {

TEST(ZoomThumb, RunsFromEndToEndOfItsTrackInEachRotation) {
    const auto thumb = [](int position, Rotation rotation) { return ZoomThumbRect({{10, 20}, 6, position}, rotation); };

    EXPECT_EQ(thumb(0, Rotation::Clockwise90), (RECT{13, 23, 70, 47}));
    EXPECT_EQ(thumb(4, Rotation::Clockwise90), (RECT{121, 23, 179, 47}));
    EXPECT_EQ(thumb(5, Rotation::Clockwise90), (RECT{149, 23, 207, 47}));
    EXPECT_EQ(thumb(0, Rotation::None), (RECT{13, 160, 37, 217}));
    EXPECT_EQ(thumb(0, Rotation::Clockwise270), (RECT{150, 23, 207, 47}));
    EXPECT_EQ(thumb(5, Rotation::Clockwise270), (RECT{13, 23, 71, 47}));
}

TEST(RecordBar, ShrinksAndWarnsNearTheEnd) {
    EXPECT_EQ(FillOfRecordBar(200, 10000, 2500, 3000), (RecordBarFill{150, false}));
    EXPECT_EQ(FillOfRecordBar(200, 10000, 7500, 3000), (RecordBarFill{15, true}));
    EXPECT_EQ(FillOfRecordBar(200, 100000, 95000, 3000), (RecordBarFill{15, true}));
    EXPECT_EQ(FillOfRecordBar(200, 10000, 12000, 0), (RecordBarFill{8, false}));
    EXPECT_EQ(FillOfRecordBar(200, 0, 0, 3000), (RecordBarFill{15, true}));
}

TEST(Gauges, AreOpaqueOnATargetWithAlphaAndLeaveTheRestClear) {
    const DibSection target = CreateDIBSection(kOsdSize, 32);
    const DibSection scratch = CreateDIBSection(kOsdSize, 32);
    const MemoryDC dc(nullptr, target.bitmap.Get());
    const auto pixel = [&](int x, int y) {
        return reinterpret_cast<const DWORD*>(target.bits.data())[y * kOsdSize.cx + x];
    };

    ZoomBar bar{{0, 0}, 6, 99};
    DrawLevelBar(dc.Get(), bar, Rotation::Clockwise90, RGB(255, 0, 0), scratch.bitmap.Get());
    DrawFocusGrid(dc.Get(), {0, 0, 480, 640}, scratch.bitmap.Get());

    EXPECT_EQ(bar.position, 5);
    EXPECT_EQ(pixel(190, 10), 0xFFFF0000);
    EXPECT_EQ(pixel(110, 160), 0xFFFFFFFF);
    EXPECT_EQ(pixel(360, 490), 0xFFFFFFFF);
    EXPECT_EQ(pixel(251, 320), 0U);
}

}  // namespace
