#include "platform/host/desktop_programs.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "support/eventually.h"
#include "support/temp_folder.h"

namespace platform::host {
namespace {

/// A viewer that is missing or in text mode would otherwise write into the phone's terminal or read from it.
TEST(DesktopPrograms, TheProgramGetsNoneOfThePhonesStreams) {
    const test::TempFolder folder;
    const std::string report = folder.Path() / "streams";
    // The shell's own streams are read before it redirects any.
    ASSERT_TRUE(StartDesktopProgram({"sh", "-c",
                                     R"(seen=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)
                                        echo "$seen" > "$0.part" && mv "$0.part" "$0")",
                                     report}));

    std::string streams;
    ASSERT_TRUE(test::Eventually([&] {
        std::ifstream file(report);
        streams.assign(std::istreambuf_iterator(file), {});
        return !streams.empty();
    }));
    EXPECT_EQ(streams, "/dev/null\n/dev/null\n/dev/null\n");
}

}  // namespace
}  // namespace platform::host
