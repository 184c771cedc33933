#include "app/shooting/shot_encoder.h"

#include <gtest/gtest.h>

#include "foundation/error.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"

namespace {

constexpr std::u16string_view kCardPicture = u"\\Storage Card\\IMAG0001.jpg";
constexpr std::size_t kPictureBytes = 4096;

/// Nothing can be removed from a card that is pulled or protected, so a cut picture must never have had its name.
TEST(WriteJpegFile, LeavesNoCutPictureOnACardThatFailsWhileItWrites) {
    for (const char* mishap : {"protected,1000", "pulled,1000", "full,1000"}) {
        SCOPED_TRACE(mishap);
        ASSERT_TRUE(platform::SetHardware("card", "in") && platform::SetHardware("mishap", mishap));
        const std::vector<BYTE> jpeg(kPictureBytes, BYTE{0xAB});
        EXPECT_TRUE(CatchError([&] { WriteJpegFile(kCardPicture, jpeg); }).has_value());
        ASSERT_TRUE(platform::SetHardware("card", "in") && platform::SetHardware("free-space", "host"));
        EXPECT_FALSE(GetFileAttributes(kCardPicture));
    }
}

}  // namespace
