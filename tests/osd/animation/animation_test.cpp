#include "osd/animation/animation.h"

#include <gmock/gmock.h>

#include "platform/core/thread.h"
#include "support/eventually.h"
#include "support/test_window.h"

namespace {

using enum AnimationResult;

/// Plays whatever the test gives it.
class Scripted final : public CAnimation {
public:
    explicit Scripted(std::function<AnimationResult()> script) : m_script(std::move(script)) {}
    ~Scripted() override { Stop(true); }
    using CAnimation::CanPlayAnimation;

private:
    AnimationResult Process() override { return m_script(); }

    std::function<AnimationResult()> m_script;
};

TEST(Animation, APlayOnTheCallersThreadBorrowsThePriorityAndCountsUntilStop) {
    int priority = 0;
    Scripted animation([&priority] {
        priority = CeGetThreadPriority(GetCurrentThread());
        return Success;
    });
    EXPECT_EQ(animation.Stop(true), Failure);
    EXPECT_EQ(animation.Play(PlayMode::CallersThread, 90), Success);
    EXPECT_EQ(priority, 90);
    EXPECT_EQ(CeGetThreadPriority(GetCurrentThread()), 251);

    EXPECT_EQ(animation.Play(PlayMode::CallersThread, 90), Failure);
    EXPECT_EQ(CAnimation::GetPlayingIntanceCount(), 1);
    EXPECT_EQ(animation.Stop(false), Success);
    EXPECT_EQ(CAnimation::GetPlayingIntanceCount(), 0);
}

TEST(Animation, AFailureShowsInPlayOrForAThreadInStop) {
    Scripted animation([] { return Failure; });
    EXPECT_EQ(animation.Play(PlayMode::CallersThread, 90), Failure);
    EXPECT_EQ(CAnimation::GetPlayingIntanceCount(), 0);
    EXPECT_EQ(animation.Play(PlayMode::OwnThread, 90), Success);
    EXPECT_EQ(animation.Stop(false), Failure);
    EXPECT_EQ(CAnimation::GetPlayingIntanceCount(), 0);
}

TEST(Animation, AStopStraightAfterPlayIsNeverLost) {
    const UniqueWindow window = test::ShowFullScreenWindow();
    Scripted animation([&] {
        return test::Eventually([&] { return !animation.CanPlayAnimation(window.Get()); }) ? Success : Failure;
    });
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(animation.CanPlayAnimation(window.Get()));
        animation.Play(PlayMode::OwnThread, 251);
        ASSERT_EQ(animation.Stop(true), Success);
    }
}

TEST(Animation, CreateRefusesANullBitmapAndOtherwiseRestoresTheDefaults) {
    CAnimation animation;
    animation.SetFrameCount(9);
    EXPECT_FALSE(animation.Create(std::array<const CBitmapHolder*, 1>{}));
    EXPECT_EQ(animation.GetFrameCount(), 9);
    EXPECT_TRUE(animation.Create({}));
    EXPECT_EQ(animation.GetFrameCount(), 5);
}

}  // namespace
