// Picture themes and panoramas.
#include "camera_rig.h"
#include "platform/media/still_filters.h"

namespace test {
namespace {

constexpr SIZE kVga{640, 480};
constexpr std::u16string_view kFile = u"\\picture.jpg";

// Open has to come before Shoot, as it creates the rig and connects the filter under test between
// the still pin and the image writer. The test hands over its theme or panorama resource in
// between.
class CustomFilter : public testing::Test {
protected:
    void Open(CustomCamMode mode) {
        // The source is set before the rig exists, so the camera has a picture from the moment it
        // is loaded. This is also why the rig is optional and not built with the fixture.
        PointCameraAt(Texture(kVga).View());
        rig.emplace();
        filter = rig->Add(CLSID_CameraImageCustomFilter);
        control = filter.As<ITransformControl>();
        control->SetCamMode(mode);
        control->SetJpegQuality(95);
        rig->ConnectStills(kVga, filter);
    }

    // Each shot has to report a completed file, including those after which the picture still
    // lacks parts and no file exists yet.
    void Shoot(const ConstFrame& scene) const {
        PointCameraAt(scene);
        EXPECT_EQ(rig->Shoot(kFile), EC_CAP_FILE_COMPLETED);
    }

    std::optional<CameraRig> rig;
    ComPtr<IBaseFilter> filter;
    ComPtr<ITransformControl> control;
};

/// A grey frame, with padded rows, whose windows have a closed first row.
class GreyTheme : public ThemeResource {
public:
    static constexpr SIZE kSize{362, 280};
    static constexpr RECT kPhoto = RECT::At({20, 20}, {320, 240});
    static constexpr BYTE kGrey = 90;

    // The first layer is the whole bitmap and the last ones are the windows with their masks. The
    // photo area gets a layer of its own only when several windows share it; a single window is
    // the photo area itself.
    explicit GreyTheme(const std::vector<RECT>& windows) {
        m_info.layers = {{RECT::At({}, kSize)}};
        if (windows.size() > 1) {
            m_info.layers.push_back({kPhoto});
        }
        for (const RECT& window : windows) {
            auto& mask = m_masks.emplace_back(window.Width() * window.Height());
            // A mask byte of 1 keeps the theme's pixel and 0 lets the shot through. Only the first
            // row is set to 1; the others are 0 from the vector's construction.
            std::fill_n(mask.begin(), window.Width(), 1);
            m_info.layers.push_back({window, mask});
        }
    }

    ThemeInfo GetThemeInfo() override { return m_info; }
    ConstFrame Bitmap() const { return ConstFrame::Over(m_bits, kSize, ColorFormat::Rgb888, kRowPixels); }
    bool IsGrey(const RECT& area) const { return Mean(Bitmap().planes[0].Cropped(area)) == kGrey; }

    /// How much the window differs from its part of a shot.
    double Mismatch(const RECT& window, const ConstFrame& shot) const {
        // Skips the closed first row and one row more. The photo area is 320 by 240 and a shot 640
        // by 480, hence the factor 2 below. For the left window, 30, 42 to 160, 200 becomes 10, 22
        // to 140, 180 in the photo and 20, 44 to 280, 360 in the shot.
        const RECT open{window.left, window.top + 2, window.right, window.bottom};
        const RECT inPhoto = open.Offset(-kPhoto.left, -kPhoto.top);
        const RECT inShot{2 * inPhoto.left, 2 * inPhoto.top, 2 * inPhoto.right, 2 * inPhoto.bottom};
        return Difference(Part(shot, inShot).View(), Part(Bitmap(), open).View());
    }

private:
    // Two pixels more than the bitmap is wide, so code that takes the width for the row length
    // goes wrong.
    static constexpr int kRowPixels = 364;

    // Has to stay above m_info, whose initialiser takes the address of these bytes.
    std::vector<BYTE> m_bits = std::vector<BYTE>(kRowPixels * 3 * kSize.cy, kGrey);
    std::vector<std::vector<BYTE>> m_masks;
    ThemeInfo m_info{kSize, m_bits.data(), kRowPixels * 3};
};

constexpr RECT kLeftWindow{30, 40, 160, 200};
constexpr RECT kRightWindow{200, 60, 330, 250};

TEST_F(CustomFilter, ThemeTakesAShotForEachWindowAndThenWritesOneFile) {
    Open(CustomCamMode::PictureTheme);
    GreyTheme theme({kLeftWindow, kRightWindow});
    filter.As<IPicThemeControl>()->SetThemeResource(&theme);
    const OwnedFrame first = Texture(kVga);
    // The same scene upside down, so a window that was filled from the wrong shot shows a clear
    // difference.
    const OwnedFrame second = Part(first.View(), RECT::At({}, kVga), Rotation::Half);

    Shoot(first.View());
    EXPECT_EQ(rig->NextMessage().param2, RawFrameSize(kVga, ColorFormat::Yuv420Planar));
    EXPECT_TRUE(theme.IsGrey(kRightWindow));
    EXPECT_FALSE(ReadPhoto(kFile));

    // Set between the two shots. The theme's bitmap must stay upright, and only the written file
    // is turned, to 280 by 362.
    control->SetRotation(Rotation::Clockwise90);
    Shoot(second.View());
    EXPECT_LT(theme.Mismatch(kLeftWindow, first.View()), kSamePicture);
    EXPECT_LT(theme.Mismatch(kRightWindow, second.View()), kSamePicture);
    // The area reaches down to row 40, the left window's closed first row, which has to be grey
    // still.
    EXPECT_TRUE(theme.IsGrey({0, 0, 362, kLeftWindow.top + 1}));
    const OwnedFrame turned = Part(theme.Bitmap(), RECT::At({}, GreyTheme::kSize), Rotation::Clockwise90);
    EXPECT_EQ(ReadPhoto(kFile).View().size, turned.View().size);
    EXPECT_LT(Difference(ReadPhoto(kFile).View(), turned.View()), kSamePicture);

    // Both windows are filled and the picture is written, so a further shot has nothing to go into
    // until a resource is set again.
    EXPECT_EQ(rig->Shoot(kFile), EC_CAP_FILE_WRITE_ERROR) << "no new picture was started";
}

TEST_F(CustomFilter, ThemeEndsEarlyAtAForceStopAndANewResourceStartsAfresh) {
    Open(CustomCamMode::PictureTheme);
    const OwnedFrame scene = Texture(kVga);
    GreyTheme twoWindows({kLeftWindow, kRightWindow});
    filter.As<IPicThemeControl>()->SetThemeResource(&twoWindows);
    Shoot(scene.View());
    // The stop itself writes no file here; the next shot completes the picture. That shot does not
    // go into the second window, which stays grey.
    control->ForceStopCapture();
    Shoot(scene.View());
    EXPECT_TRUE(twoWindows.IsGrey(kRightWindow));
    EXPECT_LT(Difference(ReadPhoto(kFile).View(), twoWindows.Bitmap()), kSamePicture);

    GreyTheme oneWindow({GreyTheme::kPhoto});
    filter.As<IPicThemeControl>()->SetThemeResource(&oneWindow);
    Shoot(scene.View());
    EXPECT_LT(oneWindow.Mismatch(GreyTheme::kPhoto, scene.View()), kSamePicture);
    EXPECT_LT(Difference(ReadPhoto(kFile).View(), oneWindow.Bitmap()), kSamePicture);
}

// Holds the buffers and the counter that the filter writes through plain pointers in `info`, so it
// has to outlive the shots. The pointers are taken in the constructor's body, when all members
// exist. The preview is 480 by 640, as it shows the picture turned.
struct ThreeShots : PanoramaResource {
    ThreeShots(PanDirection direction, SIZE size) : panorama(size, ColorFormat::Yuv420Planar) {
        info = {3, &counter, direction, 40, 60, kVga, panorama.Bytes().data(), size, preview.Bytes().data(), kVga};
    }

    PanoramaInfo* GetPanoramaInfo() override { return &info; }

    std::atomic<int> counter = 0;
    OwnedFrame panorama;
    OwnedFrame preview{kVga.Exchanged(), ColorFormat::Rgb565};
    PanoramaInfo info;
};

// The size is that of the finished panorama, and each shot is the upper left corner of what the
// camera sees, in the panorama's coordinates.
struct Pan {
    PanDirection direction;
    SIZE size;
    std::array<POINT, 3> shots;
};

class Pans : public CustomFilter, public testing::WithParamInterface<Pan> {};

TEST_P(Pans, GiveOnePictureThatMatchesTheScene) {
    // Room for shots that stray outside the panorama, such as one at -9 or one from 790 to 1430
    // where the picture ends at 1408.
    constexpr LONG kMargin = 32;
    const auto& [direction, size, shots] = GetParam();
    const OwnedFrame scene = Texture({size.cx + 2 * kMargin, size.cy + 2 * kMargin});
    // In full chroma, so that a shot can start at any pixel.
    const OwnedFrame world =
        Part(scene.View(), RECT::At({}, scene.View().size), Rotation::None, ColorFormat::Yuv444Planar);
    // Cuts out what lies at a place of the panorama, shifted by the margin, and turns it back into
    // the Yuv420Planar that the camera source and the comparison use.
    const auto seen = [&](POINT at, SIZE extent) {
        return Part(world.View(), RECT::At(at, extent).Offset(kMargin, kMargin));
    };
    Open(CustomCamMode::Panorama);
    ThreeShots resource(direction, size);
    filter.As<IPanoramaControl>()->SetPanoramaResource(&resource);
    for (const POINT place : shots) {
        // Checked before each shot, so the file may appear only after the third.
        EXPECT_FALSE(ReadPhoto(kFile));
        Shoot(seen(place, kVga).View());
    }

    EXPECT_EQ(resource.counter, 3);
    const OwnedFrame panorama = ReadPhoto(kFile);
    ASSERT_EQ(panorama.View().size, size);
    EXPECT_LT(Difference(panorama.View(), seen({}, size).View()), 2);
    EXPECT_LT(Difference(resource.panorama.View(), panorama.View()), kSamePicture);
}

// Three frames 640 wide with steps of 384 overlap by 256 and make 1408; upright, 480 high with
// steps of 288, they make 1056. The first case keeps to these places. The others stray from them,
// as 405, -9 does from 384, 0, so the filter has to find the true overlap. Left and Up begin at
// the far end.
INSTANTIATE_TEST_SUITE_P(Panorama, Pans,
                         testing::Values(Pan{PanDirection::Right, {1408, 480}, {{{0, 0}, {384, 0}, {768, 0}}}},
                                         Pan{PanDirection::Right, {1408, 480}, {{{0, 0}, {405, -9}, {790, 2}}}},
                                         Pan{PanDirection::Left, {1408, 480}, {{{768, 0}, {364, 20}, {0, 0}}}},
                                         Pan{PanDirection::Down, {640, 1056}, {{{0, 0}, {6, 268}, {0, 576}}}},
                                         Pan{PanDirection::Up, {640, 1056}, {{{0, 576}, {0, 301}, {0, 0}}}}));

TEST_F(CustomFilter, PanoramaShowsEachShotAndAtAForceStopAllThatItHas) {
    const OwnedFrame world = Texture({1024, 480});
    Open(CustomCamMode::Panorama);
    ThreeShots resource(PanDirection::Right, {1408, 480});
    filter.As<IPanoramaControl>()->SetPanoramaResource(&resource);
    for (const LONG left : {0, 384}) {
        const RECT shot = RECT::At({left, 0}, kVga);
        Shoot(Part(world.View(), shot).View());
        // The limit is wider than kSamePicture, as the preview is in Rgb565 and has fewer bits for
        // each colour.
        EXPECT_LT(Difference(resource.preview.View(), Part(world.View(), shot, Rotation::Clockwise90).View()), 6);
    }
    control->ForceStopCapture();
    // This unrelated picture only triggers the end. The counter stays at 2 and the file is 1024
    // wide, which is what shots at 0 and 384 cover.
    Shoot(Texture(kVga).View());

    EXPECT_EQ(resource.counter, 2);
    EXPECT_EQ(ReadPhoto(kFile).View().size, world.View().size);
    EXPECT_LT(Difference(ReadPhoto(kFile).View(), world.View()), kSamePicture);
    const ConstFrame review = resource.preview.View();
    // The whole panorama is fitted into the preview: 1024 by 480, turned and scaled by 640/1024,
    // is 300 wide and 640 high. That leaves 90 black columns on either side of the 480.
    EXPECT_EQ(Mean(review.planes[0].Cropped({0, 0, 90, 640})), 0);
    const OwnedFrame turned = Part(world.View(), {0, 0, 1024, 480}, Rotation::Clockwise90);
    EXPECT_LT(Difference(turned.View(), Part(review, {90, 0, 390, 640}).View()), 6);
}

TEST_F(CustomFilter, PanoramaOfUnrelatedShotsFadesAtThePlannedPlaces) {
    Open(CustomCamMode::Panorama);
    ThreeShots resource(PanDirection::Right, {1408, 480});
    filter.As<IPanoramaControl>()->SetPanoramaResource(&resource);
    // Flat pictures offer no detail by which to align them, so the planned places 0, 384 and 768
    // have to hold.
    OwnedFrame even(kVga, ColorFormat::Yuv420Planar);
    for (const BYTE level : {100, 160, 100}) {
        std::ranges::fill(even.Bytes(), level);
        Shoot(even.View());
    }
    const BYTE* const row = resource.panorama.View().planes[0].Row(240);
    // The overlaps are 384 to 640 and 768 to 1024. The level goes evenly from 100 to 160 across
    // the first and back across the second, so the middles at 512 and 896 are 130.
    EXPECT_THAT((std::array{row[383], row[512], row[640], row[767], row[896], row[1024]}),
                testing::ElementsAre(100, 130, 160, 160, 130, 100));
}

}  // namespace
}  // namespace test
