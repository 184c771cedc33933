#include <gmock/gmock.h>

#include <filesystem>

#include "support/process.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The video codecs come in a module that is loaded on first use, and their libraries have thread storage. A program
/// that ends while its threads hold such storage has to pass the sanitizers' checks at the exit, the leak check too.
TEST(LoadedModule, ThreadStorageThatRunningThreadsHoldPassesTheChecksAtTheExit) {
    const std::filesystem::path program = test::BuiltProgram("test_thread_storage");
    const std::filesystem::path module = program.parent_path().parent_path() / "lib/libtest_thread_storage_module.so";

    const test::RunResult run = test::RunProcess({program, module});

    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.errors, Not(HasSubstr("Sanitizer")));
}

}  // namespace
