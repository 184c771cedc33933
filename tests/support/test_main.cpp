#include <gmock/gmock.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace {

/// Gives the test process a new, headless phone, so that no test ever touches the user's own.
class OwnPhone {
public:
    OwnPhone() {
        setenv("CAMERA_DEVICE", m_folder.Path().c_str(), 1);
        setenv("CAMERA_HEADLESS", "1", 1);
        unsetenv("CAMERA_SOURCE");
    }

private:
    test::TempFolder m_folder;
};

// Other static objects may read the registry, so this one is made first and destroyed last.
[[gnu::init_priority(101)]] const OwnPhone g_ownPhone;

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
