#include "platform/graphics/screen_service.h"

#include "platform/graphics/internal/desktop_view.h"
#include "platform/graphics/internal/screenshot_server.h"

namespace platform {

struct ScreenService::Threads {
    ScreenshotServer screenshots;
    DesktopView desktop;  ///< Headless, it only says where the phone's files are.
};

ScreenService::ScreenService() : m_threads(std::make_unique<Threads>()) {}

ScreenService::~ScreenService() = default;

}  // namespace platform
