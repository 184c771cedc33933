// The class behind CLSID_CameraAudioCapture. It holds the sound's settings; the clip's SoundTrack does the recording.
#include <algorithm>

#include "platform/media/graph/filter_base.h"
#include "platform/media/graph/guarded.h"
#include "platform/media/media_classes.h"
#include "platform/media/property_bag.h"
#include "platform/media/recording/clip_plan.h"
#include "platform/media/recording_filters.h"

namespace platform {
namespace {

using host::AudioFormat;

constexpr int kMostChannels = 2;
constexpr WORD kBitsPerSample = 16;

constexpr bool IsChannelCount(int channels) {
    return channels >= 1 && channels <= kMostChannels;
}

// Derives the dependent fields: 16000 samples a second in stereo give blocks of 4 bytes and 64000
// bytes a second.
AM_MEDIA_TYPE PcmType(int sampleRate, int channels) {
    const auto blockBytes = static_cast<WORD>(channels * sizeof(std::int16_t));
    const auto rate = static_cast<DWORD>(sampleRate);
    return {MEDIATYPE_Audio, MEDIASUBTYPE_PCM, FORMAT_WaveFormatEx,
            WAVEFORMATEX{WAVE_FORMAT_PCM, static_cast<WORD>(channels), rate, rate * blockBytes, blockBytes,
                         kBitsPerSample}};
}

// Offers the filter's sound format as media types. It refers to the format that AudioCapture owns,
// so a change made through the pin and one made through the filter's setters land in the same
// place.
class AudioPin final : public Offering<Pin, IAMStreamConfig> {
public:
    AudioPin(Filter& filter, Guarded<AudioFormat>& format)
        : Offering(filter, PINDIR_OUTPUT, MEDIATYPE_Audio, PIN_CATEGORY_CAPTURE), m_format(format) {}

    HRESULT GetNumberOfCapabilities(int& count, int& size) override {
        // One capability for each pair of sample rate and channel count.
        count = kCapabilities;
        size = sizeof(WAVEFORMATEX);
        return S_OK;
    }

    HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE& type) override {
        if (index < 0 || index >= kCapabilities) {
            return E_INVALIDARG;
        }
        // Channels vary fastest. Index 0 is the first rate in mono, index 1 the same rate in
        // stereo, and index 5 the third rate (5 / 2 = 2) in stereo (5 % 2 + 1 = 2).
        type = PcmType(kSampleRateOfIndex[index / kMostChannels], index % kMostChannels + 1);
        return S_OK;
    }

    HRESULT GetFormat(AM_MEDIA_TYPE& type) override {
        const AudioFormat format = m_format.Copy();
        type = PcmType(format.sampleRate, format.channels);
        return S_OK;
    }

    HRESULT SetFormat(const AM_MEDIA_TYPE* type) override {
        if (type == nullptr) {
            return E_POINTER;
        }
        const WAVEFORMATEX* const wave = type->WaveFormat();
        // Accepts only what GetStreamCaps could have listed by tag, channel count and rate. A
        // refused type leaves the format untouched.
        if (wave == nullptr || wave->wFormatTag != WAVE_FORMAT_PCM || !IsChannelCount(wave->nChannels) ||
            std::ranges::count(kSampleRateOfIndex, static_cast<int>(wave->nSamplesPerSec)) == 0) {
            return VFW_E_INVALIDMEDIATYPE;
        }
        m_format.Set(&AudioFormat::sampleRate, static_cast<int>(wave->nSamplesPerSec));
        m_format.Set(&AudioFormat::channels, wave->nChannels);
        return S_OK;
    }

private:
    static constexpr int kCapabilities = std::size(kSampleRateOfIndex) * kMostChannels;

    Guarded<AudioFormat>& m_format;
};

// Collects the sound settings, each checked by its own setter, and hands a copy of them to the
// clip's plan. No samples pass through here.
class AudioCapture final
    : public Offering<Filter, IPersistPropertyBag, IAudioCapture, IAudioCaptureAAC, IAudioCaptureAMR> {
public:
    /// The phone has one microphone, so there is nothing to choose.
    HRESULT Load(IPropertyBag* /*bag*/) override { return S_OK; }

    HRESULT setAudioEncType(AudioCodec codec) override {
        return SetIf(codec == AudioCodec::Aac || codec == AudioCodec::Amr, &AudioFormat::codec, codec);
    }

    HRESULT setSampleRate(int index) override {
        const bool listed = index >= 0 && index < std::ssize(kSampleRateOfIndex);
        // The argument is evaluated before SetIf looks at `listed`, so the table may be read only
        // for a listed index. The 0 is never stored.
        return SetIf(listed, &AudioFormat::sampleRate, listed ? kSampleRateOfIndex[index] : 0);
    }

    HRESULT setChannelConfig(int channels) override {
        return SetIf(IsChannelCount(channels), &AudioFormat::channels, channels);
    }

    HRESULT setStereoConfig(int channels) override { return setChannelConfig(channels); }

    HRESULT setBlockFormats(int longBlocks, int shortBlocks) override {
        // The OR is zero only when both arguments are zero. Neither value is kept.
        return (longBlocks | shortBlocks) != 0 ? S_OK : E_INVALIDARG;
    }

    HRESULT setBitRate(int bitRate) override { return SetIf(bitRate > 0, &AudioFormat::bitRate, bitRate); }

private:
    // Stores the value under the format's lock, or leaves the old one in place when it is invalid.
    // Field is deduced from both the member and the value, so their types must match exactly.
    template <typename Field>
    HRESULT SetIf(bool valid, Field AudioFormat::*field, Field value) {
        if (!valid) {
            return E_INVALIDARG;
        }
        m_format.Set(field, value);
        return S_OK;
    }

    // A copy, so later setter calls do not reach a plan that has been gathered.
    void AddToClipPlan(ClipPlan& plan) override { plan.audio = m_format.Copy(); }

    // Declared before the pin, which refers to it, so that it is constructed first and destroyed
    // last.
    Guarded<AudioFormat> m_format;
    AudioPin m_output{*this, m_format};
};

}  // namespace

// Both class ids create the same class.
void RegisterAudioCapture() {
    RegisterComClass<AudioCapture>(CLSID_CameraAudioCapture);
    RegisterComClass<AudioCapture>(CLSID_AudioRecord);
}

}  // namespace platform
