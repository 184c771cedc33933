// Touch focus: the point that the camera focuses on. All rectangles and the point are in the portrait frame.
#pragma once

#include "foundation/orientation.h"
#include "platform/graphics/gdi_object.h"
#include "platform/media/camera_driver.h"

class CDdrawARGB8888Animation;
class COsdMgr;

/// Where the focus point may lie while the controls are shown, and while they are hidden.
inline constexpr RECT kFocusAreaWithControls{120, 125, 430, 630};
inline constexpr RECT kFocusAreaWithoutControls{10, 10, 470, 630};

/// What touch focus needs of the application.
class IFocusHost {
public:
    virtual HWND GetMainWindow() const = 0;
    virtual OSAngle GetDisplayAngle() const = 0;
    virtual bool IsNoActiveCall() = 0;
    virtual bool IsMainCameraActive() const = 0;
    /// Whether a finger rests on the preview, which takes a picture after a while.
    virtual void SetTouchHeld(bool held) = 0;
    /// Null before there is one.
    virtual COsdMgr* GetActiveOsd() = 0;
    /// As large as the screen; only drawn on for a 32-bit target.
    virtual HBITMAP GetOsdScratchBitmap() const = 0;
    virtual CDdrawARGB8888Animation& GetFocusAnimation() = 0;
    /// Sets the camera property of the same number; does nothing while there is no middle layer.
    virtual void SetFocusProperty(DriverProperty property, DWORD value) = 0;

protected:
    ~IFocusHost() = default;
};

/// For the user-interface thread.
class CSelectFocus {
public:
    /// `host` outlives the selector. Before this call it only keeps its flags and rectangles.
    void Init(IFocusHost& host, Rotation rotation);

    bool IsEnabled() const { return m_bEnabled; }
    /// Switching it off moves the point back to the centre.
    void Enable(bool enabled);

    /// `view` is the preview's area and carries the grid of focus areas; the point stays inside `bound`.
    void SetViewRect(const RECT& view, const RECT& bound, const RECT& active);
    /// Narrows where the point may lie. A rectangle outside the limit allows all of that.
    void SetActiveRect(const RECT& active);

    POINT GetFocusPoint() const { return m_point; }

    /// The point is in screen coordinates. This and ResetToCentre are ignored during a call.
    void OnTouch(POINT point);
    void ResetToCentre(bool apply, bool animate);
    /// Makes the next move play the animation even when the point stays.
    void SetForceRefocus(bool force) { m_bForceRefocus = force; }
    /// Tells the camera the area of the point; without `apply`, or while disabled, resets its focus.
    void ApplyFocusArea(bool apply);
    /// Moves the focus frame to the point.
    void UpdateFocusFrame();

    /// The outline of the active rectangle blinks after a touch outside it.
    void StartBlink();
    void StopBlink();
    void OnBlinkTimer();
    void Paint(HDC dc, const RECT& clip) const;

private:
    enum class Placement { Tap, Clamp };

    void MoveFocusPoint(POINT wanted, bool apply, Placement placement, bool animate);
    void UpdateFocusArea();
    void PlayAnimation();
    RECT OnDisplay(const RECT& rect) const;

    IFocusHost* m_pHost = nullptr;
    Rotation m_rotation = Rotation::None;
    RECT m_view;
    RECT m_limit;
    RECT m_active;
    POINT m_point;
    RECT m_frame;
    POINT m_area;  ///< Column and row, as the camera counts them.
    bool m_bEnabled = true;
    bool m_bForceRefocus = false;
    bool m_bOutlineShown = false;
    int m_nBlinkTicks = 0;
};
