// The class behind CLSID_CameraVideoRenderer.
#include "platform/media/video_renderer.h"

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <atomic>

#include "platform/graphics/video_plane.h"
#include "platform/media/codecs/frame_converter.h"
#include "platform/media/graph/filter_base.h"
#include "platform/media/media_classes.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr std::u16string_view kWindowClass = u"VideoRenderer";

/// The window keeps its drain in its user data, so that its procedure needs no renderer.
LRESULT VideoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only mouse messages can go to the drain; everything else gets the default handling.
    if (message < WM_MOUSEFIRST || message > WM_MOUSELAST) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    // UpdateVideoWindow stores the drain here. Without one the mouse message is swallowed, as it
    // does not reach DefWindowProc either.
    if (const HWND drain{static_cast<DWORD>(GetWindowLong(window, GWL_USERDATA))}) {
        PostMessage(drain, message, wParam, lParam);
    }
    return 0;
}

/// Develops the frame at the window's own size, so that the preview is sharp whatever size the stream has.
void PaintFrame(const Exposure& exposure, Rotation rotation, std::span<DWORD> pixels, SIZE size) {
    // Planar 4:2:0 shares one chroma sample among two by two pixels, so odd sides are rounded up:
    // 175 by 143 becomes 176 by 144. The last step converts only `size`, which drops the extra
    // column and row.
    const SIZE even{size.cx + size.cx % 2, size.cy + size.cy % 2};
    // Developed in the shape it has before the turn, so that rotating it fills `even` exactly.
    const OwnedFrame upright = exposure.Develop(TurnedSize(even, rotation));
    thread_local OwnedFrame turned;  // kept from one paint to the next on the thread that composes
    if (!turned || turned.View().size != even) {
        turned = OwnedFrame(even, ColorFormat::Yuv420Planar);
    }
    // When the conversion fails, the pixels stay as they were handed in.
    if (!ConvertFrame(upright.View(), turned.View(), rotation)) {
        return;
    }
    const auto [y, u, v] = turned.View().planes;
    // The J variant reads full-range YUV, as JPEG uses it. Strides count bytes, hence the four per
    // pixel.
    libyuv::J420ToARGB(y.data, y.stride, u.data, u.stride, v.data, v.stride, reinterpret_cast<BYTE*>(pixels.data()),
                       size.cx * static_cast<int>(sizeof(DWORD)), size.cx, size.cy);
}

// Shows the stream in a child window of the owner. The setters keep the window and its settings on
// the owner window's thread, while Receive may come from another thread and therefore touches only
// the target and the clean flag, both under the lock, and the atomic rotation.
class VideoRenderer final : public Offering<Filter, IZUVVideoRender, IVideoWindow> {
public:
    HRESULT SetProperty(RendererProperty property, int value) override {
        if (property == RendererProperty::CleanFrame) {
            const std::lock_guard lock(m_mutex);
            m_clean = value != 0;
            // Blackens the window at once instead of waiting for the next sample. Clearing the
            // flag draws nothing; the picture returns with the next sample.
            if (m_clean) {
                PresentBlack();
            }
            return S_OK;
        }
        // The range check has to come before the cast below. A new rotation shows from the next
        // sample on, because Receive copies it for each frame.
        if (property != RendererProperty::RotateAngle || value < 0 ||
            value > static_cast<int>(Rotation::Clockwise270)) {
            return E_INVALIDARG;
        }
        m_rotation = static_cast<Rotation>(value);
        return S_OK;
    }

    HRESULT put_Owner(HWND owner) override {
        // The same owner keeps its window. The test for a null owner matters, since a window
        // without a parent would otherwise match null and stay open.
        if (m_window && GetParent(m_window.Get()) == owner && owner) {
            return S_OK;
        }
        // The target is cleared before the window is destroyed, so that Receive cannot present
        // into a window that is gone.
        PresentIn(nullptr);
        m_window.Reset();
        return owner ? OpenWindow(owner) : S_OK;
    }

    HRESULT put_MessageDrain(HWND drain) override {
        m_drain = drain;
        return UpdateVideoWindow();
    }

    HRESULT put_WindowStyle(DWORD style) override {
        // The window is a child whatever the caller asks, and a visible bit in the style is
        // dropped because put_Visible alone decides that.
        m_style = (style | WS_CHILD) & ~WS_VISIBLE;
        return UpdateVideoWindow();
    }

    HRESULT put_Visible(bool visible) override {
        m_visible = visible;
        return UpdateVideoWindow();
    }

    HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) override {
        if (width < 0 || height < 0) {
            return E_INVALIDARG;
        }
        m_place = RECT::At({left, top}, {width, height});
        return UpdateVideoWindow();
    }

    void LeaveGraph() override {
        Filter::LeaveGraph();
        // Here and not in the destructor, which may run on the driver's thread.
        put_Owner(nullptr);
    }

    void Receive(const VideoSample& sample) override {
        const std::lock_guard lock(m_mutex);
        if (!m_target) {
            return;
        }
        if (m_clean) {
            PresentBlack();
            return;
        }
        // The closure owns copies of the exposure and the rotation, so it does not depend on the
        // caller's sample. The pixels are developed only when it is called with a size.
        PresentFrame(m_target,
                     [exposure = sample.exposure, rotation = m_rotation.load()](std::span<DWORD> pixels, SIZE size) {
                         PaintFrame(exposure, rotation, pixels, size);
                     });
    }

private:
    HRESULT OpenWindow(HWND owner) {
        RegisterClass({VideoWindowProc, std::u16string(kWindowClass)});  // Only the first one succeeds.
        m_window = UniqueWindow(CreateWindow(kWindowClass, {}, m_style, m_place, owner));
        if (!m_window) {
            return E_FAIL;
        }
        PresentIn(m_window.Get());
        return UpdateVideoWindow();
    }

    // Applies all settings together. Before a window exists they are merely kept and the call
    // succeeds; OpenWindow applies them once it has created one.
    HRESULT UpdateVideoWindow() const {
        const HWND window = m_window.Get();
        if (!window) {
            return S_OK;
        }
        SetWindowLong(window, GWL_USERDATA, m_drain.Value());
        SetWindowLong(window, GWL_STYLE, m_style);
        return MoveWindow(window, m_place) && ShowWindow(window, m_visible ? SW_SHOWNOACTIVATE : SW_HIDE) ? S_OK
                                                                                                          : E_FAIL;
    }

    void PresentIn(HWND window) {
        const std::lock_guard lock(m_mutex);
        // The swap and the withdrawal share one hold of the lock, so no sample can slip in between
        // them.
        if (const HWND previous = std::exchange(m_target, window)) {
            WithdrawFrame(previous);
        }
    }

    // The caller must hold m_mutex.
    void PresentBlack() const {
        if (m_target) {
            PresentFrame(m_target, [](std::span<DWORD> pixels, SIZE) { std::ranges::fill(pixels, 0); });
        }
    }

    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Video};
    // Atomic because SetProperty changes it without taking the lock.
    std::atomic<Rotation> m_rotation = Rotation::None;

    // These belong to the owner window's thread.
    UniqueWindow m_window;
    HWND m_drain;
    DWORD m_style = WS_CHILD;
    RECT m_place;
    bool m_visible = false;

    // The lock keeps a frame from being presented after the window's last one was withdrawn.
    std::mutex m_mutex;
    HWND m_target;
    bool m_clean = false;
};

}  // namespace

void RegisterVideoRenderer() {
    RegisterComClass<VideoRenderer>(CLSID_CameraVideoRenderer);
}

}  // namespace platform
