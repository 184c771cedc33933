#include "platform/host/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "support/eventually.h"
#include "support/temp_folder.h"

/// SDL asks over D-Bus for its audio thread's priority, and that library keeps memory to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

namespace platform::host {
namespace {

constexpr PcmFormat kFormat{.sampleRate = 8000, .channels = 1, .bitsPerSample = 16};

TEST(HostAudio, AHeadlessPhoneHasNone) {
    EXPECT_EQ(OpenLoudspeaker(kFormat), nullptr);
    EXPECT_EQ(OpenMicrophone(kFormat), nullptr);
}

constexpr std::string_view kSilent = "no loudspeaker opens, so the phone is silent";

/// Two tries at a loudspeaker that cannot open, the second after the reason has gone; true when both fail.
bool TriesALoudspeakerTwice() {
    const test::TempFolder folder;
    const std::string missing = folder.Path() / "missing" / "air.raw";
    const std::string present = folder.Path() / "air.raw";
    for (const auto& [name, value] : {std::pair{"CAMERA_HEADLESS", "0"},
                                      {"DISPLAY", ":unused"},
                                      {"SDL_AUDIODRIVER", "disk"},
                                      {"SDL_DISKAUDIOFILE", missing.c_str()}}) {
        setenv(name, value, 1);
    }
    const bool first = OpenLoudspeaker(kFormat) == nullptr;
    setenv("SDL_DISKAUDIOFILE", present.c_str(), 1);
    return first && OpenLoudspeaker(kFormat) == nullptr;
}

/// Without a sound card each try fills standard error with the sound library's complaints, so there is one try. SDL's
/// "disk" driver cannot open a device in a folder that is missing, as its ALSA driver cannot without a card. The
/// process remembers that for its life, so the tries have one of their own.
TEST(HostAudio, ADeviceThatDoesNotOpenIsToldOfOnceAndNotTriedAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, not a fork of this one and its threads
    const auto toldOnce = testing::Truly([](const std::string& told) {
        return told.find(kSilent) != std::string::npos && told.find(kSilent) == told.rfind(kSilent);
    });
    EXPECT_EXIT(std::exit(TriesALoudspeakerTwice() ? EXIT_SUCCESS : EXIT_FAILURE), testing::ExitedWithCode(0),
                toldOnce);
}

/// SDL's "disk" driver plays into a file and records from one.
TEST(HostAudio, WhatTheLoudspeakerPlaysTheMicrophoneHears) {
    const test::TempFolder folder;
    const std::string air = folder.Path() / "air.raw";
    for (const auto& [name, value] : {std::pair{"CAMERA_HEADLESS", "0"},
                                      {"DISPLAY", ":unused"},
                                      {"SDL_AUDIODRIVER", "disk"},
                                      {"SDL_DISKAUDIOFILE", air.c_str()},
                                      {"SDL_DISKAUDIOFILEIN", air.c_str()}}) {
        setenv(name, value, 1);
    }
    const std::string sound(600, 'x');

    auto loudspeaker = OpenLoudspeaker(kFormat);
    ASSERT_NE(loudspeaker, nullptr);
    loudspeaker->Queue(std::vector<BYTE>(sound.begin(), sound.end()));
    ASSERT_TRUE(test::Eventually([&] {
        std::ifstream file(air, std::ios::binary);
        return std::string(std::istreambuf_iterator(file), {}).find(sound) != std::string::npos;
    }));
    loudspeaker.reset();

    const auto microphone = OpenMicrophone(kFormat);
    ASSERT_NE(microphone, nullptr);
    std::string heard;
    EXPECT_TRUE(test::Eventually([&] {
        std::array<BYTE, 4096> samples;
        heard.append(samples.begin(), samples.begin() + microphone->Read(samples));
        return heard.find(sound) != std::string::npos;
    }));
}

}  // namespace
}  // namespace platform::host
