#include <memory>

#include "app/camera_app.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/program.h"

int main(int argc, char** argv) {
    return platform::RunProgram(argc, argv, [](const platform::ProgramStart& start) {
        const platform::ScreenService screen;
        return std::make_unique<CVqCameraApp>()->WinMain(start.commandLine);
    });
}
