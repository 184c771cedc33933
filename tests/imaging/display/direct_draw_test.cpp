/*
 * Checks overlays, blits and layers mostly by reading single pixels back from the screen, where
 * the planes have been combined. The fixture builds the window, the DirectDraw object, the primary
 * surface and the overlay in that order, because each later step takes an earlier object as an
 * argument. A test then writes pixels, calls Update with a key and an alpha, and compares the
 * screen. A mock stands in for a surface that is lost, and the last test drives a layer through
 * its return values alone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "imaging/display/direct_draw_objects.h"
#include "imaging/display/display_layer.h"
#include "imaging/display/key_color.h"
#include "platform/core/com_object.h"
#include "support/screen_pixels.h"
#include "support/test_window.h"

namespace {

using std::nullopt;
using test::IsAbout;
using test::ScreenPixel;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr DDResult kSuccess = DDResult::Success;
constexpr DDResult kFailure = DDResult::Failure;

/// A blue primary surface with a hidden, transparent overlay.
class Planes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_draw.Create(m_window.Get()), kSuccess);
        ASSERT_EQ(m_primary.Create(m_draw), kSuccess);
        ASSERT_EQ(m_overlay.Create(m_draw, m_primary, m_primary.GetBounds().Size(), SurfaceFormat::Rgb565), kSuccess);
        ASSERT_EQ(m_primary.FillSolidRect(nullopt, kBlue, true), kSuccess);
        ASSERT_EQ(m_overlay.FillSolidRect(nullopt, kKeyColor, false), kSuccess);
    }

    // Members are destroyed in reverse order, so the window outlives the DirectDraw object and the
    // surfaces created on it.
    UniqueWindow m_window = test::ShowFullScreenWindow();
    CDDraw m_draw;
    CDDPrimarySurface m_primary;
    CDDOverlaySurface m_overlay;
};

TEST_F(Planes, TheLowerPlaneShowsThroughPixelsOf64AndNot65) {
    std::span<BYTE> buffer;
    ASSERT_EQ(m_overlay.GetBuffer(buffer), kSuccess);
    ASSERT_EQ(buffer.size(), 768000u);
    // The 768000 bytes are 480 x 800 pixels of 2 bytes without row padding, so byte 4814 is the
    // low byte of pixel (7, 5). In RGB565 the value 65 is green 2 and blue 1, which widen to 8 and
    // 8. The neighbour (6, 5) keeps the key.
    buffer[(5 * 480 + 7) * 2] = 65;
    ASSERT_EQ(m_overlay.Update(nullopt, nullopt, kKeyColor, 255), kSuccess);
    EXPECT_EQ(ScreenPixel({6, 5}), kBlue);
    EXPECT_EQ(ScreenPixel({7, 5}), RGB(0, 8, 8));
}

TEST_F(Planes, AnAlphaOutsideItsRangeKeepsTheLastOneAlsoAcrossHiding) {
    m_overlay.FillSolidRect(nullopt, kRed, false);
    // An alpha of 128 gives 128 red and leaves 127 blue. 300 and -1 must not be clamped to 255 or
    // 0, so all three rounds expect the same mix.
    for (const int alpha : {128, 300, -1}) {
        m_overlay.Update(nullopt, nullopt, kKeyColor, alpha);
        EXPECT_THAT(ScreenPixel({}), IsAbout(128, 0, 127)) << alpha;
    }
    m_overlay.SetDisplay(false);
    EXPECT_EQ(ScreenPixel({}), kBlue);
    m_overlay.SetDisplay(true);
    EXPECT_THAT(ScreenPixel({}), IsAbout(128, 0, 127));
    m_overlay.Release();
    EXPECT_EQ(ScreenPixel({}), kBlue);
}

TEST_F(Planes, TheOverlayUpdatedLastIsInFrontAndAnArgbOneBlendsOnlyByItsPixels) {
    CDDOverlaySurface argb;
    ASSERT_EQ(argb.Create(m_draw, m_primary, {275, 305}, SurfaceFormat::Argb8888), kSuccess);
    std::span<BYTE> buffer;
    argb.GetBuffer(buffer);
    // A row has 275 pixels, so this is pixel (1, 1), stored as blue, green, red, alpha. Its colour
    // counts as already multiplied by alpha: over red the screen gets 255 - 128 = 127 red plus the
    // full 128 green, where unmultiplied colour would give about 64.
    std::ranges::copy(std::array<BYTE, 4>{0, 128, 0, 128}, buffer.subspan((275 + 1) * 4).begin());
    m_overlay.FillSolidRect(nullopt, kRed, false);

    m_overlay.Update(nullopt, nullopt, kKeyColor, 255);
    // The source area starts at (1, 1), which lands on (100, 200). The alpha of 10 must have no
    // effect, and the untouched pixel to the right stays transparent.
    argb.Update(RECT{100, 200, 110, 210}, RECT{1, 1, 11, 11}, kKeyColor, 10);
    EXPECT_THAT(ScreenPixel({100, 200}), IsAbout(127, 128, 0));
    EXPECT_EQ(ScreenPixel({101, 200}), kRed);

    // Repeating the update brings the opaque overlay to the front again.
    m_overlay.Update(nullopt, nullopt, kKeyColor, 255);
    EXPECT_EQ(ScreenPixel({100, 200}), kRed);

    EXPECT_EQ(CDDSurface::RGB888ColorConvertForSurface(argb.GetObject(), 0x112233), 0x112233u);
    EXPECT_EQ(CDDSurface::RGB888ColorConvertForSurface(m_overlay.GetObject(), kGreen), 0x07E0u);
}

TEST_F(Planes, ABltLeavesOutItsKey) {
    CDDOverlaySurface source;
    source.Create(m_draw, m_primary, {2, 1}, SurfaceFormat::Rgb565);
    // The first source pixel gets the key and the second stays black. Had the blit copied the key,
    // the overlay would be see-through at (4, 4) and the screen blue instead of red.
    FillRect(SurfaceDC(source).Get(), {0, 0, 1, 1}, kKeyColor);
    m_overlay.FillSolidRect(nullopt, kRed, false);
    ASSERT_EQ(m_overlay.BltAndUpdate(RECT{4, 4, 6, 5}, source, nullopt, SRCCOPY, kKeyColor, 255), kSuccess);
    EXPECT_EQ(ScreenPixel({4, 4}), kRed);
    EXPECT_EQ(ScreenPixel({5, 4}), kBlack);
}

TEST_F(Planes, CreatingTwiceIsNoErrorButMissingPiecesAre) {
    const IDirectDrawSurface* first = m_primary.GetObject();
    EXPECT_EQ(m_primary.Create(m_draw), kSuccess);
    EXPECT_EQ(m_primary.GetObject(), first);

    EXPECT_EQ(CDDraw().Create(nullptr), kFailure);
    EXPECT_EQ(CDDPrimarySurface().Create(CDDraw()), kFailure);
    CDDOverlaySurface none;
    EXPECT_EQ(none.Create(m_draw, m_primary, {1, 1}, SurfaceFormat::None), kFailure);
    EXPECT_EQ(none.Update(nullopt, nullopt, kKeyColor, 0), kFailure);
    EXPECT_EQ(none.GetWidth(), 0);
    m_primary.Release();
    EXPECT_EQ(m_overlay.SetDisplay(true), kFailure);
}

struct MockSurface : ComObject<IDirectDrawSurface> {
    using Area = const std::optional<RECT>&;
    MOCK_METHOD(HRESULT, GetSurfaceDesc, (DDSURFACEDESC&));
    MOCK_METHOD(HRESULT, IsLost, ());
    MOCK_METHOD(HRESULT, Restore, ());
    MOCK_METHOD(HRESULT, Lock, (DDSURFACEDESC&, DWORD));
    MOCK_METHOD(HRESULT, Unlock, ());
    MOCK_METHOD(HRESULT, GetDC, (HDC&));
    MOCK_METHOD(HRESULT, ReleaseDC, (HDC));
    MOCK_METHOD(HRESULT, Blt, (Area, IDirectDrawSurface*, Area, DWORD, const DDBLTFX&));
    MOCK_METHOD(HRESULT, UpdateOverlay, (Area, IDirectDrawSurface&, Area, DWORD, const std::optional<DDOVERLAYFX>&));
    MOCK_METHOD(HRESULT, UpdateOverlayZOrder, (DWORD));
};

TEST(Surface, ALostOneIsRestoredBeforeUseAndAFailedLockClearsTheBuffer) {
    BYTE byte = 0;
    std::span<BYTE> buffer(&byte, 1);
    CDDSurface surface;
    EXPECT_EQ(surface.GetBuffer(buffer), kFailure);
    EXPECT_FALSE(buffer.empty());

    auto lost = MakeComObject<MockSurface>();
    // The three calls must come once and in this order: Lock is tried even though Restore failed,
    // and its own failure is not followed by another attempt.
    const testing::InSequence order;
    EXPECT_CALL(*lost, IsLost).WillOnce(testing::Return(DDERR_SURFACELOST));
    EXPECT_CALL(*lost, Restore).WillOnce(testing::Return(DDERR_OUTOFVIDEOMEMORY));
    EXPECT_CALL(*lost, Lock).WillOnce(testing::Return(DDERR_SURFACELOST));
    // Detach empties the local pointer, so the expectations have to be set before it.
    surface.SetObject(lost.Detach());
    EXPECT_EQ(surface.GetBuffer(buffer), kFailure);
    EXPECT_TRUE(buffer.empty());
}

TEST_F(Planes, TheLayerIsClearedToItsLastPixelAndBlendsBeneathTheOverlays) {
    m_overlay.FillSolidRect(RECT{0, 0, 1, 1}, kGreen, false);
    m_overlay.Update(nullopt, nullopt, kKeyColor, 255);

    DisplayLayerAdapter adapter;
    ASSERT_TRUE(adapter.Init() && adapter.CreateLayerBitmap() && adapter.CreateLayerSurface(m_window.Get(), true));
    FillRect(MemoryDC(nullptr, adapter.GetLayer(9)->GetBitmap()).Get(), {0, 0, 2, 1}, kRed);
    adapter.UpdateLayer(8, 144);
    EXPECT_EQ(ScreenPixel({1, 0}), kBlue);

    adapter.UpdateLayer(10, 144);
    // The layer was updated after the overlay, yet the overlay's green stays in front. At (1, 0)
    // the overlay holds the key, so the layer's red shows through it at 144 of 255, mixed with
    // about 111 blue.
    EXPECT_EQ(ScreenPixel({0, 0}), kGreen);
    EXPECT_THAT(ScreenPixel({1, 0}), IsAbout(143, 0, 112));
    EXPECT_EQ(ScreenPixel({479, 799}), kBlue);

    adapter.FreeLayerBitmap();
    EXPECT_EQ(ScreenPixel({1, 0}), kBlue);
}

TEST(DisplayLayer, EachStepNeedsTheOneBefore) {
    CDisplayLayer layer;
    const auto createSurface = [&layer](bool clear) {
        return layer.CreateSurface(1, kKeyColor, false, 0, clear, nullptr);
    };
    EXPECT_FALSE(layer.Deinit());
    EXPECT_FALSE(layer.CreateBitmap({4, 0}, 16));
    ASSERT_TRUE(layer.CreateBitmap({4, 4}, 15));
    EXPECT_EQ(layer.GetBitsPerPixel(), 16);
    EXPECT_FALSE(createSurface(false));

    ASSERT_TRUE(layer.Init());
    EXPECT_FALSE(layer.UpdateDisplayLayer(1));
    // With a null last argument, clearing is refused, while the same call without clearing
    // succeeds.
    EXPECT_FALSE(createSurface(true));
    ASSERT_TRUE(createSurface(false));
    EXPECT_TRUE(layer.UpdateDisplayLayer(1));

    // A new bitmap discards the surface made for the old one, which leaves nothing to update or
    // destroy until CreateSurface is called again.
    ASSERT_TRUE(layer.CreateBitmap({8, 8}, 32));
    EXPECT_FALSE(layer.UpdateDisplayLayer(1));
    EXPECT_FALSE(layer.DestroySurface());
}

}  // namespace
