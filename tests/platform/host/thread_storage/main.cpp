// Loads the module given as its argument, has threads touch its thread storage, and ends while they still run, so
// that the sanitizers' checks at the exit scan their blocks.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <latch>
#include <thread>

namespace {

/// Enough that some thread's block comes first in a fresh run of the heap.
constexpr int kThreads = 16;
constexpr int kCouldNotLoad = 2;

/// Static, as the threads outlive main's frame.
std::latch g_touched(kThreads);

}  // namespace

int main(int argc, char** argv) {
    void* const module = argc > 1 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : nullptr;
    const auto touch =
        module != nullptr ? reinterpret_cast<long (*)(long)>(dlsym(module, "TouchThreadStorage")) : nullptr;
    if (touch == nullptr) {
        std::fprintf(stderr, "could not load the module: %s\n", dlerror());
        return kCouldNotLoad;
    }
    for (int thread = 0; thread < kThreads; ++thread) {
        std::thread([touch, thread] {
            touch(thread);
            g_touched.count_down();
            for (;;) {
                pause();
            }
        }).detach();
    }
    g_touched.wait();
    return 0;
}
