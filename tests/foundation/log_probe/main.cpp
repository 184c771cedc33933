// Logs each of its arguments as the camera would, and one more line after main.
#include "foundation/deb_log.h"
#include "foundation/log.h"
#include "platform/core/text.h"

namespace {

struct LogsAtExit {
    ~LogsAtExit() { AppLog(u"at exit"); }
};

// Made before the logger, and so destroyed after all that belongs to it.
[[gnu::init_priority(101)]] const LogsAtExit g_logsAtExit;

}  // namespace

int main(int argc, char** argv) {
    DebLog_RegisterZone(kCameraZone, u"CameraZone", u"Probe", 1);
    for (int i = 1; i < argc; ++i) {
        AppLog(u"%s", ToUtf16(argv[i]));
    }
}
