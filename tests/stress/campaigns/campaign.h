// The campaigns that attack the whole program, on the phone that CAMERA_DEVICE names.
#pragma once

#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace stress {

class Album;
class CameraDriver;

/// Something that must hold does not.
struct Violation : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw Violation(otherwise);
    }
}

/// All chance in a run comes from here, so that a seed gives the same attack again.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    /// From 0 to count - 1.
    template <std::integral Number>
    Number Below(Number count) {
        return static_cast<Number>(m_engine() % static_cast<std::uint64_t>(count));
    }

    bool OneIn(int count) { return Below(count) == 0; }

    template <typename Period>
    std::chrono::microseconds UpTo(std::chrono::duration<std::int64_t, Period> longest) {
        constexpr int kSteps = 10000;
        return std::chrono::ceil<std::chrono::microseconds>(longest) * Below(kSteps) / kSteps;
    }

    template <typename Choice, std::size_t kCount>
    Choice Pick(const Choice (&choices)[kCount]) {
        return choices[Below(kCount)];
    }

private:
    std::mt19937_64 m_engine;
};

struct Run {
    Dice& dice;
    CameraDriver& camera;
    Album& album;
    /// What was done, for scripts/stress to add up over the runs.
    std::map<std::string, std::int64_t>& figures;
};

// Each has its file, and throws a Violation.
void SendRandomEvents(const Run& run, int events);
/// Only the way from a clip's review through the video player to the next clip, once each try.
void PlayClipsAndRecordAgain(const Run& run, int tries);
void KillAtRandom(const Run& run, int kills);
void BreakStorage(const Run& run, int mishaps);
void Endure(const Run& run, int photos);

}  // namespace stress
