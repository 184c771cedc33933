#include <gtest/gtest.h>

#include "foundation/error_box.h"
#include "foundation/utility_library.h"
#include "thrown.h"

namespace {

TEST(Errors, AHandlerPassesItsErrorOnOrReplacesIt) {
    const auto failThen = [](auto handler) {
        return ThrownId([handler] {
            ExceptionFrame frame;
            if (!frame.Try([] { ThrowError(IDS_ERR_DISK_FULL); })) {
                EXPECT_EQ(ThrownId([] { throw std::bad_alloc(); }), IDS_ERR_OUT_OF_MEMORY);
                handler();
            }
        });
    };
    EXPECT_EQ(failThen([] { ThrowError(); }), IDS_ERR_DISK_FULL);
    EXPECT_EQ(failThen([] { ThrowError(IDS_ERR_NO_FRAMES); }), IDS_ERR_NO_FRAMES);
    EXPECT_EQ(failThen([] {}), 0);
}

TEST(Errors, TheMessageIsTheTextAndTheNumbers) {
    const std::u16string unknown = LoadText(IDS_ERR_UNKNOWN);
    ASSERT_FALSE(unknown.empty());
    EXPECT_EQ(CError(IDS_ERR_DISK_FULL).GetErrorMessage(), LoadText(IDS_ERR_DISK_FULL));
    const CError withoutText(1, {100, 2100, 10});
    EXPECT_EQ(withoutText.GetErrorMessage(), unknown + u"\n100:2100:10:0");
    EXPECT_EQ(withoutText.GetErrorMessage(1), u"");

    constexpr UINT kTextWithAField = 30039;
    EXPECT_EQ(CError(kTextWithAField, {}, u"x").GetErrorMessage(), Format(LoadText(kTextWithAField), u"x"));
}

TEST(Errors, TheBoxJoinsItsPieces) {
    const CError error(IDS_ERR_NO_FRAMES);
    const std::u16string first = LoadText(IDS_ERR_DISK_FULL);
    EXPECT_EQ(ComposeErrorBoxText({IDS_ERR_DISK_FULL, 1, {0, 2, 3}}), first);
    EXPECT_EQ(ComposeErrorBoxText({IDS_ERR_DISK_FULL, IDS_ERR_DISK_FULL, {1, 2, 3}, &error}),
              Format(u"%s\n%s\n1:2:3\n%s", first, first, error.GetErrorMessage()));
    EXPECT_EQ(ErrorBoxStyle(0), 0x30);
    EXPECT_EQ(ErrorBoxStyle(0x12), 0x15);
}

}  // namespace
