#include "capture/graph/qct_encoders.h"

#include <algorithm>

#include "capture/graph/step_log.h"
#include "platform/media/recording_filters.h"

namespace {

constexpr int kDefaultFrameRate = 15;
constexpr int kDefaultBitRate = 128000;
constexpr int kMaxQuantiser = 31;
constexpr int kMinQuantiser = 2;

constexpr int kAacBitRate = 48000;
constexpr int kAacLongBlocks = 0xFFFF;
constexpr int kAacShortBlocks = 0xFF00;

constexpr int kMono = 1;
constexpr int kStereo = 2;

struct VideoCoding {
    VideoCodec codec;
    MuxFileFormat fileFormat;
};

VideoCoding CodingOf(const VideoRecordParams& video) {
    if ((video.dwFlags & RECORD_VIDEO_H264) != 0) {
        return {VideoCodec::H264, MuxFileFormat::Advanced};
    }
    if ((video.dwFlags & RECORD_VIDEO_H263) != 0) {
        return {VideoCodec::H263, MuxFileFormat::ThirdGeneration};
    }
    return {VideoCodec::Mpeg4, MuxFileFormat::Mpeg4};
}

/// A rate that has no index gets the last one, which is for 8000 samples a second.
int SampleRateIndexOf(const AudioRecordParams& audio) {
    const auto* first = std::begin(kSampleRateOfIndex);
    const auto* last = std::end(kSampleRateOfIndex) - 1;
    return static_cast<int>(std::find(first, last, static_cast<int>(audio.dwSamplesPerSec)) - first);
}

int ChannelsOf(const AudioRecordParams& audio) {
    return audio.dwChannels == kStereo ? kStereo : kMono;
}

HRESULT ConfigureAac(const ComPtr<IAudioCapture>& capture, const AudioRecordParams& audio) {
    Checked(capture->setAudioEncType(AudioCodec::Aac), u"%sSetAudioProperty setAudioEncType_IAudioCapture failed");
    ComPtr<IAudioCaptureAAC> aac;
    if (const HRESULT result = capture.As(aac); FAILED(result)) {
        return Checked(result, u"%sQuery IID_IAudioCaptureAAC failed");
    }
    Checked(aac->setBlockFormats(kAacLongBlocks, kAacShortBlocks),
            u"%sSetAudioProperty setBlockFormats_IAudioCaptureAAC");
    Checked(aac->setChannelConfig(ChannelsOf(audio)), u"%sSetAudioProperty setChannelConfig_IAudioCaptureAAC");
    Checked(aac->setSampleRate(SampleRateIndexOf(audio)), u"%sSetAudioProperty setSampleRate_IAudioCaptureAAC");
    return Checked(aac->setBitRate(kAacBitRate), u"%sSetAudioProperty setBitRate_IAudioCaptureAAC");
}

HRESULT ConfigureAmr(const ComPtr<IAudioCapture>& capture, const AudioRecordParams& audio) {
    Checked(capture->setAudioEncType(AudioCodec::Amr), u"%sSetAudioProperty setAudioEncType_IAudioCapture");
    ComPtr<IAudioCaptureAMR> amr;
    if (const HRESULT result = capture.As(amr); FAILED(result)) {
        return Checked(result, u"%sQuery IID_IAudioCaptureAMR");
    }
    Checked(amr->setStereoConfig(ChannelsOf(audio)), u"%sSetAudioProperty setStereoConfig_IAudioCaptureAMR");
    return Checked(amr->setSampleRate(SampleRateIndexOf(audio)), u"%sSetAudioProperty setSampleRate_IAudioCaptureAMR");
}

}  // namespace

HRESULT ConfigureVideoEncoder(const ComPtr<IBaseFilter>& encoder, const DShowCamParameter& params) {
    AppLog(u"%sSetVideoProperty QueryInterface IID_IVideoConfig ", kTagInfo);
    ComPtr<IVideoConfig> config;
    if (const HRESULT result = encoder.As(config); FAILED(result)) {
        return Checked(result, u"%sSetVideoProperty IID_IVideoConfig failed");
    }
    Checked(config->set_IEncodingFrameSize(params.videoSize.cx, params.videoSize.cy),
            u"%sSetVideoProperty set_IEncodingFrameSize failed");
    Checked(config->set_IVideoType(CodingOf(params.video).codec), u"%sSetVideoProperty set_IVideoType failed");

    const int frameRate =
        params.video.dwFrameRate != 0 ? static_cast<int>(params.video.dwFrameRate) : kDefaultFrameRate;
    const int bitRate = params.video.nBitRate != 0 ? params.video.nBitRate : kDefaultBitRate;
    AppLog(u"SetVideoProperty set_IEncodingQuality FrameRate:%d, Bitrate:%d", frameRate, bitRate);
    Checked(config->set_IEncodingQuality(frameRate, bitRate, kMaxQuantiser, kMinQuantiser),
            u"%sSetVideoProperty set_IEncodingQuality failed");
    return S_OK;
}

HRESULT ConfigureMultiplexer(const ComPtr<IBaseFilter>& multiplexer, const VideoRecordParams& video) {
    ComPtr<IMuxControl> control;
    if (const HRESULT result = multiplexer.As(control); FAILED(result)) {
        return Checked(result, u"%sSetVideoProperty IID_IMuxControl failed");
    }
    Checked(control->SetFileFormat(CodingOf(video).fileFormat), u"%sSetVideoProperty SetFileFormat failed");

    const bool sizeLimited = video.dwLimitKind == RECORD_LIMIT_SIZE;
    if (sizeLimited) {
        AppLog(u"SetVideoProperty SetMaxFileSize szie:%d", video.dwLimitValue);
    }
    return Checked(control->SetMaxFileSize(sizeLimited ? video.dwLimitValue : 0),
                   u"%sSetVideoProperty SetMaxFileSize failed");
}

HRESULT ConfigureAudioEncoder(const ComPtr<IBaseFilter>& audioCapture, const DShowCamParameter& params) {
    if (!audioCapture) {
        return Checked(E_FAIL, u"%sSetAudioProperty m_pAudioCaptureFilter is NULL");
    }
    ComPtr<IAudioCapture> capture;
    if (const HRESULT result = audioCapture.As(capture); FAILED(result)) {
        return Checked(result, u"%sSetAudioProperty IID_IAudioCapture failed");
    }
    return (params.video.dwFlags & RECORD_AUDIO_AAC) != 0 ? ConfigureAac(capture, params.audio)
                                                          : ConfigureAmr(capture, params.audio);
}
