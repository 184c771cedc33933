#include "phone/commands.h"
#include "platform/graphics/screen_service.h"

namespace phone {

void Screenshot(Arguments arguments) {
    if (!platform::SavePng(platform::RequestScreenshot(), arguments[0])) {
        throw CouldNot("cannot write " + arguments[0]);
    }
}

}  // namespace phone
