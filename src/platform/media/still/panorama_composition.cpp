// Panoramas. Shots are turned so that every pan goes to the right, and the result is turned back.
#include <algorithm>

#include "platform/media/codecs/frame_converter.h"
#include "platform/media/still/composition.h"
#include "platform/media/still/stitcher.h"

namespace platform {
namespace {

// The two rotations must add up to none or a full turn, or the finished panorama would lie on its
// side.
struct Turns {
    Rotation toRight;
    Rotation back;
};

Turns TurnsOf(PanDirection direction) {
    switch (direction) {
        case PanDirection::Left:
            return {Rotation::Half, Rotation::Half};
        case PanDirection::Down:
            // Turned by 270 degrees, the lower edge of a shot comes to lie on the right, where the
            // next one is joined.
            return {Rotation::Clockwise270, Rotation::Clockwise90};
        case PanDirection::Up:
            return {Rotation::Clockwise90, Rotation::Clockwise270};
        case PanDirection::Right:
            break;
    }
    return {Rotation::None, Rotation::None};
}

/// Empty when the size is not one of a Yuv420Planar frame.
OwnedFrame Turned(const ConstFrame& frame, SIZE size, Rotation rotation) {
    OwnedFrame turned(TurnedSize(size, rotation), ColorFormat::Yuv420Planar);
    return ConvertFrame(frame, turned.View(), rotation) ? std::move(turned) : OwnedFrame();
}

Frame FrameAt(BYTE* buffer, SIZE size, ColorFormat format) {
    return buffer != nullptr ? Frame::Over({buffer, RawFrameSize(size, format)}, size, format) : Frame{};
}

Frame PreviewOf(const PanoramaInfo& info) {
    // The preview is taken as upright whichever way its sides are given: 320 by 240 becomes 240
    // wide and 320 high. This suits the quarter turn that pictures get on their way into it.
    const auto [width, height] = std::minmax(info.sizePreviewBuf.cx, info.sizePreviewBuf.cy);
    return FrameAt(info.pPreviewBuf, {width, height}, ColorFormat::Rgb565);
}

/// Shows all of the picture, turned clockwise, on black.
void ShowFitted(const ConstFrame& picture, const Frame& preview) {
    if (!preview) {
        return;
    }
    const Plane& pixels = preview.planes[0];
    // Zero is black in Rgb565. What the picture does not cover stays so.
    std::fill_n(pixels.data, RawFrameSize(preview.size, preview.format), 0);
    // The sides are exchanged because the picture is turned below. One of 1280 by 480 in a preview
    // of 240 by 320 is fitted as 480 by 1280, giving 120 by 320, and starts 60 pixels from the
    // left.
    const SIZE size = FitInside(picture.size.Exchanged(), preview.size);
    const RECT place = RECT::At({(preview.size.cx - size.cx) / 2, (preview.size.cy - size.cy) / 2}, size);
    ConvertFrame(picture, {preview.format, size, {pixels.Cropped(place)}}, Rotation::Clockwise90);
}

class Panorama final : public Composition {
public:
    explicit Panorama(PanoramaResource& resource) : m_resource(resource) {}

    Progress Add(const ConstFrame& shot) override {
        // Asked for with each shot, as the preview and counter come from the current record, while
        // sizes, direction and shot count stay as planned.
        const PanoramaInfo* const info = m_resource.GetPanoramaInfo();
        if (info == nullptr) {
            return Progress::Failed;
        }
        // If the first shot fails, the list stays empty and the next one takes the plan afresh.
        if (m_shots.empty()) {
            m_plan = *info;
        }
        OwnedFrame turned = Turned(shot, m_plan.sizeCapture, TurnsOf(m_plan.nSnapDirection).toRight);
        if (!turned) {
            return Progress::Failed;
        }
        m_shots.push_back(std::move(turned));
        // The result is ignored: a preview that cannot be drawn does not spoil the panorama.
        ConvertFrame(shot, PreviewOf(*info), Rotation::Clockwise90);
        if (info->pCurPanoramaShoot != nullptr) {
            ++*info->pCurPanoramaShoot;
        }
        // A planned count of one or less completes with the first shot.
        return std::ssize(m_shots) < m_plan.nShots ? Progress::NeedsMore : Progress::Complete;
    }

    StillSample Finish(const PhotoSettings& settings) override {
        const PanoramaInfo* const info = m_resource.GetPanoramaInfo();
        // A forced stop can arrive before any shot was added, and StitchShots needs at least one.
        if (m_shots.empty() || info == nullptr) {
            return NoFileDue{};
        }
        const Rotation back = TurnsOf(m_plan.nSnapDirection).back;
        const OwnedFrame stitched = StitchShots(m_shots, PlannedLength());
        const OwnedFrame panorama = Turned(stitched.View(), stitched.View().size, back);
        if (!panorama) {
            return StillFailed{};
        }
        const ConstFrame picture = panorama.View();
        // A panorama too big for the caller's buffer is not copied there, but is still shown and
        // encoded.
        if (panorama.Bytes().size() <= RawFrameSize(info->sizePanoramaBuf, picture.format)) {
            ConvertFrame(picture, FrameAt(info->pPanoramaBuf, picture.size, picture.format));
        }
        ShowFitted(picture, PreviewOf(*info));
        return EncodePhoto(picture, settings);
    }

private:
    /// How far the shots that were taken reach by plan, rounded down to even.
    LONG PlannedLength() const {
        const LONG shot = m_shots.front().View().size.cx;
        const LONG whole = TurnedSize(m_plan.sizePanoramaBuf, TurnsOf(m_plan.nSnapDirection).toRight).cx;
        const auto gaps = static_cast<LONG>(m_shots.size()) - 1;
        // With shots 640 wide, a whole of 1600 and four planned, three shots reach 640 + 2 * 960 /
        // 3 = 1280. The inner limit keeps a small whole from shortening the first shot, and the
        // outer one avoids dividing by zero for a single shot.
        return (shot + gaps * std::max(whole - shot, 0) / std::max(m_plan.nShots - 1, 1)) / 2 * 2;
    }

    // Must outlive the composition, which only refers to it.
    PanoramaResource& m_resource;
    PanoramaInfo m_plan;  ///< As it was at the first shot. Its pointers are not used.
    std::vector<OwnedFrame> m_shots;
};

}  // namespace

std::unique_ptr<Composition> StartPanorama(PanoramaResource& resource) {
    return std::make_unique<Panorama>(resource);
}

}  // namespace platform
