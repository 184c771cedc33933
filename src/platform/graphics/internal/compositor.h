#pragma once

#include "platform/graphics/internal/screen.h"
#include "platform/window/desktop.h"

namespace platform {

/// Whether a top-level window of this program is visible.
bool ProgramShowsWindow();

/// Makes the upright view of the screen. It keeps its buffers: mapping fresh ones costs more than composing does.
class Compositor {
public:
    /// The rows of kViewSize, valid until the next call.
    std::span<const Argb> Compose();

private:
    static constexpr int kDepth = 32;

    void DrawFrame(const RECT& place, const FramePainter& painter);

    Pixmap m_screen{kScreenSize, kDepth};
    Pixmap m_frame{{}, kDepth};
    const std::shared_ptr<Pixmap> m_view = std::make_shared<Pixmap>(kViewSize, kDepth);
};

}  // namespace platform
