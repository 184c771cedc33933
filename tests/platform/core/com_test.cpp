#include <gtest/gtest.h>

#include "platform/core/com_object.h"

namespace {

struct IFirst : IUnknown {
    static constexpr IID kIid{1};
};

struct ISecond : IUnknown {
    static constexpr IID kIid{2};
    virtual int Answer() = 0;
};

struct IAbsent : IUnknown {
    static constexpr IID kIid{3};
};

constexpr CLSID kThingClass{4};

struct Thing : ComObject<IFirst, ISecond> {
    static inline int alive = 0;

    Thing() { ++alive; }
    ~Thing() override { --alive; }
    int Answer() override { return 42; }
};

TEST(ComTest, AnObjectHasOneIdentityAndLivesAsLongAsAnyOfItsInterfaces) {
    ComPtr<IFirst> first;
    EXPECT_EQ(CoCreateInstance(kThingClass, first), REGDB_E_CLASSNOTREG);
    platform::RegisterComClass<Thing>(kThingClass);
    ComPtr<IAbsent> absent;
    EXPECT_EQ(CoCreateInstance(kThingClass, absent), E_NOINTERFACE);
    ASSERT_EQ(CoCreateInstance(kThingClass, first), S_OK);

    ComPtr<ISecond> second = first.As<ISecond>();
    EXPECT_EQ(first.As<IUnknown>(), second.As<IUnknown>());
    first.Reset();
    EXPECT_EQ(Thing::alive, 1);
    EXPECT_EQ(second->Answer(), 42);
    second = nullptr;
    EXPECT_EQ(Thing::alive, 0);
}

}  // namespace
