#pragma once

namespace platform {

/// The process's one object of a type. It is made at first use and never destroyed, so that static destructors and
/// threads that outlive main may still use it.
template <typename Object>
Object& Immortal() {
    static Object& object = *new Object();
    return object;
}

}  // namespace platform
