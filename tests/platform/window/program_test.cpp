/*
 * Checks that memory freed by threads that have ended goes back to the host. Inside RunProgram it
 * reads the resident size, lets three threads in turn fill and free 16 MiB, and compares the size
 * afterwards.
 */
#include "platform/window/program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <thread>

namespace {

constexpr std::size_t kFrameBytes = 16 << 20;
constexpr int kFrames = 3;
// 8192 kB is half a frame, so a single frame of 16384 kB that stayed resident would fail the test.
constexpr std::int64_t kAllowedGrowthKB = 8 << 10;

// Publishing the pointer keeps the compiler from dropping the allocation and its filling. It
// dangles once the thread has ended and must not be read through.
std::atomic<char*> g_lastFrame;

// GCC and clang tell in different ways that a sanitizer is built in.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

std::int64_t ResidentKB() {
    std::ifstream status("/proc/self/status");
    // Stays -1 if the stream has failed before the number.
    std::int64_t kilobytes = -1;
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    status >> kilobytes;
    return kilobytes;
}

/// As a thread of the camera takes, fills and frees a frame.
void UseFrameInThread() {
    std::thread([] {
        const auto frame = std::make_unique<char[]>(kFrameBytes);
        std::fill_n(frame.get(), kFrameBytes, 1);
        g_lastFrame = frame.get();
    }).join();
}

TEST(Program, GivesFreedFramesBackToTheHost) {
    if (kSanitized) {
        GTEST_SKIP() << "a sanitizer's allocator keeps freed blocks on purpose";
    }
    const char* const arguments[] = {"program_test"};
    platform::RunProgram(1, arguments, [](const platform::ProgramStart&) {
        const std::int64_t before = ResidentKB();
        for (int frame = 0; frame < kFrames; ++frame) {
            UseFrameInThread();
        }
        EXPECT_LT(ResidentKB(), before + kAllowedGrowthKB);
        return 0;
    });
}

}  // namespace
