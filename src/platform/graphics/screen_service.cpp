#include "platform/graphics/screen_service.h"

#include <optional>

#include "platform/graphics/internal/desktop_view.h"
#include "platform/graphics/internal/screenshot_server.h"
#include "platform/host/headless.h"

namespace platform {

struct ScreenService::Threads {
    ScreenshotServer screenshots;
    std::optional<DesktopView> desktop;
};

ScreenService::ScreenService() : m_threads(std::make_unique<Threads>()) {
    // Without a display the view has nothing to do but say so.
    if (!host::IsHeadless() || host::LacksDisplay()) {
        m_threads->desktop.emplace();
    }
}

ScreenService::~ScreenService() = default;

}  // namespace platform
