/*
 * Cuts a clip's sound into pieces that follow one another, as far as the caller's position.
 * TakeUntil sets m_asked, gets a zeroed buffer for the gap from Owed, fills it and advances
 * m_given by what it returns; TakeRest then hands out the remaining gap as zeros. Positions must
 * not fall below m_given, or Owed would ask for a negative size.
 */
#include "platform/media/recording/sound_track.h"

#include <cmath>
#include <numbers>

#include "platform/host/headless.h"

namespace platform {
namespace {

constexpr LONGLONG kToneHertz = 440;
constexpr double kToneAmplitude = 1000;
/// A microphone that falls more than this part of a second behind is made up for with silence.
constexpr int kLagDivisor = 4;

}  // namespace

SoundTrack::SoundTrack(const host::PcmFormat& format) : m_format(format), m_microphone(host::OpenMicrophone(format)) {}

std::vector<std::int16_t> SoundTrack::TakeUntil(LONGLONG position) {
    m_asked = position;
    std::vector<std::int16_t> samples = Owed();
    if (m_microphone) {
        const std::size_t bytes =
            m_microphone->Read({reinterpret_cast<BYTE*>(samples.data()), std::span(samples).size_bytes()});
        const auto heard = static_cast<LONGLONG>(bytes / sizeof(std::int16_t)) / m_format.channels;
        // At 8000 samples a second, a shortfall of up to 2000 stays owed to the next call; beyond
        // that the buffer keeps its full length, and its zeroed tail is the silence.
        if (m_asked - m_given - heard <= m_format.sampleRate / kLagDivisor) {
            samples.resize(heard * m_format.channels);
        }
    } else if (host::IsHeadless()) {
        FillWithTone(samples);
    }
    m_given += std::ssize(samples) / m_format.channels;
    return samples;
}

std::vector<std::int16_t> SoundTrack::TakeRest() {
    std::vector<std::int16_t> silence = Owed();
    m_given = m_asked;
    return silence;
}

std::vector<std::int16_t> SoundTrack::Owed() const {
    return std::vector<std::int16_t>((m_asked - m_given) * m_format.channels);
}

void SoundTrack::FillWithTone(std::span<std::int16_t> samples) const {
    for (LONGLONG i = 0; i < std::ssize(samples); ++i) {
        const LONGLONG phase = (m_given + i / m_format.channels) * kToneHertz % m_format.sampleRate;
        const double angle = 2 * std::numbers::pi * static_cast<double>(phase) / m_format.sampleRate;
        samples[i] = static_cast<std::int16_t>(kToneAmplitude * std::sin(angle));
    }
}

}  // namespace platform
