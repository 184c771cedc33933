// A module that is loaded at run time and has thread storage of its own, as the video codecs' libraries have: each
// thread that first touches it gets its block from the heap.
#include <array>

namespace {

thread_local std::array<long, 2> t_slots{};

}  // namespace

extern "C" long TouchThreadStorage(long value) {
    t_slots.front() = value;
    return t_slots.back();
}
