// The auto-focus animation: four corner brackets close in on the focus point and then cycle through their pictures.
#pragma once

#include <array>
#include <functional>
#include <mutex>

#include "osd/animation/ddraw_animation.h"

class CRcMgr;

class CDdrawARGB8888Animation final : public CDdrawAnimation {
public:
    static constexpr int kPictureCount = 8;

    /// The size of a frame, and of the overlay that shows it.
    static constexpr SIZE kBoxSize{275, 305};
    /// Where in the box the brackets rest once they have closed in.
    static constexpr RECT kClosedBrackets{100, 100, 175, 205};

    /// `isPreviewing` tells whether the camera is in MODE_PREVIEW. It is called on the play's thread.
    explicit CDdrawARGB8888Animation(std::function<bool()> isPreviewing) : m_isPreviewing(std::move(isPreviewing)) {}
    ~CDdrawARGB8888Animation() override { Stop(true); }

    /// Loads the pictures into `resources`, from where Create takes the first `count`.
    bool LoadAniResource(CRcMgr& resources);
    bool Create(HWND window, int count, CRcMgr& resources);

    /// Stops, and frees the pictures' images and the frame. The nodes stay in `resources`.
    void FreeAniResource(CRcMgr& resources);

    /// Centres the next play on a point of the portrait screen.
    void SetPosition(POINT focus);

    /// The part of the screen that the animation covers.
    RECT GetDestRect() const;

    /// Hides the overlay, or shows the last frame again after it was hidden.
    void Show(bool show);

    /// Runs `change` under the lock under which a play shows its frames: one that has been asked to stop may still be
    /// showing a frame, in the overlay and onto the surface under it.
    void WhileShowingNoFrame(const std::function<void()>& change);

private:
    /// Where the box is shown, and which part of it.
    struct Placement {
        RECT dest;
        RECT source;
    };

    /// A top-left bracket turned for the top-right, bottom-right and bottom-left corners.
    using CornerCopies = std::array<DibSection, 3>;

    AnimationResult Process() override;

    bool LoadPicture(CRcMgr& resources, int index);
    bool CreateBitmaps();
    AnimationResult PlayFrames();
    Placement BeginDrawing();
    void DrawFrame(int frame);
    void DrawBrackets(const CBitmapHolder& picture, const CornerCopies& copies, const RECT& around);
    void ShowFrame(const Placement& placement);

    const std::function<bool()> m_isPreviewing;
    std::array<bool, kPictureCount> m_loaded{};
    DibSection m_frame;
    CornerCopies m_firstCopies;
    CornerCopies m_cycleCopies;

    /// Guards the fields below, the frame's pixels and the overlay against the play's thread.
    mutable std::recursive_mutex m_lock;
    bool m_bDrawn = false;
    Placement m_placement;
};
