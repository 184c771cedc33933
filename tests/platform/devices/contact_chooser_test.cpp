#include "platform/devices/contact_chooser.h"

#include <thread>

#include "platform/graphics/screen_service.h"
#include "platform/window/input.h"
#include "support/device_bench.h"

namespace {

using platform::HardwareKey;

void Press(HardwareKey key) {
    platform::InjectKey(key, platform::KeyAction::Down);
    platform::InjectKey(key, platform::KeyAction::Up);
}

void Tap(POINT point) {
    platform::InjectTouch(point, platform::TouchAction::Down);
    platform::InjectTouch(point, platform::TouchAction::Up);
}

bool HighlightsTheFirstRow() {
    const platform::ViewImage view = platform::ComposeView();
    return GetBValue(view.At({700, 100})) > 2 * GetBValue(view.At({700, 170}));
}

TEST(ContactChooser, IsAnsweredByKeysByTapsAndByClosing) {
    struct Case {
        void (*user)();
        HRESULT result;
        CEOID contact;
    };
    const Case cases[] = {
        {[] { Press(HardwareKey::Up), Press(HardwareKey::Down), Press(HardwareKey::Capture); }, S_OK, 2},
        {[] {
             Tap({400, 470}), Tap({400, 240});
         },
         S_OK, 3},
        {[] {
             Tap({740, 30});
         },
         E_ABORT, 0},
        {[] { PostMessage(FindWindow(kContactChooserClass), WM_CLOSE); }, E_ABORT, 0},
    };
    test::RecordingWindow owner;
    const UniqueModule library(LoadLibrary(kContactChooserLibrary));
    const auto chooseContact = GetProcAddress<ChooseContactFunction>(library.Get(), "ChooseContact");
    ASSERT_NE(chooseContact, nullptr);

    for (const Case& expected : cases) {
        const std::jthread user([&expected] {
            EXPECT_TRUE(test::Eventually([] { return GetClassName(GetForegroundWindow()) == kContactChooserClass; }));
            EXPECT_TRUE(test::Eventually(HighlightsTheFirstRow));
            expected.user();
        });
        CHOOSECONTACT choice{owner.Get(), CCF_CHOOSECONTACTONLY};
        EXPECT_EQ(chooseContact(choice), expected.result);
        EXPECT_EQ(choice.oidContactID, expected.contact);
        EXPECT_EQ(GetForegroundWindow(), owner.Get());
    }
}

}  // namespace
