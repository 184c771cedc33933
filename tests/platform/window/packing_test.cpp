#include "platform/window/internal/packing.h"

#include <gmock/gmock.h>

#include <string>

namespace test {
namespace {

struct Parcel {
    int number = 0;
    std::vector<BYTE> bytes;
    std::u16string text;
    std::vector<std::u16string> names;

    static auto Fields(auto& self) { return std::tie(self.number, self.bytes, self.text, self.names); }
    bool operator==(const Parcel&) const = default;
};

/// A count, then the elements one after another: flat elements are copied in one go, the others one by one.
TEST(PackingTest, ElementsFollowTheirCountAndComeBackWhole) {
    static_assert(sizeof(std::size_t) == 8);
    EXPECT_THAT(platform::Pack(std::u16string(u"ab")), testing::ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 'b', 0));

    const Parcel parcel{7, std::vector<BYTE>(100'000, 9), u"text", {u"one", u"", u"three"}};
    EXPECT_EQ(platform::Unpack<Parcel>(platform::Pack(parcel)), parcel);
}

TEST(PackingTest, BytesThatEndTooSoonOrGoOnGiveNothing) {
    std::vector<BYTE> packed = platform::Pack(std::u16string(u"abc"));
    EXPECT_FALSE(platform::Unpack<std::u16string>(std::span(packed).first(packed.size() - 1)));
    packed.push_back(0);
    EXPECT_FALSE(platform::Unpack<std::u16string>(packed));
}

}  // namespace
}  // namespace test
