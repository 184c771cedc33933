// The filters that make a clip. What is set on them takes effect at the next Run.
//
//   capture pin -> tee -> video encoder -> multiplexer -> video writer
//                   `-> renderer    audio capture -^
#pragma once

#include "platform/core/clip_codecs.h"
#include "platform/media/filter.h"

/// One input, and an output each of the categories capture and preview.
inline constexpr CLSID CLSID_SmartTee = MediaGuid(0x003);

/// Offers IAudioCapture, IAudioCaptureAAC, IAudioCaptureAMR and IPersistPropertyBag.
inline constexpr CLSID CLSID_CameraAudioCapture{
    0xE3D7E47C, 0xCE1B, 0x4F61, {0xA2, 0x15, 0xAD, 0xE3, 0xCF, 0x92, 0x52, 0x74}};
/// The same filter by the phone's general name.
inline constexpr CLSID CLSID_AudioRecord = MediaGuid(0x004);

/// Offers IVideoConfig.
inline constexpr CLSID CLSID_CameraVideoEncoder{
    0x821C1696, 0xD557, 0x43F7, {0x93, 0xDC, 0xF9, 0xBD, 0xC5, 0xB7, 0x6B, 0xDC}};

/// Offers IMuxControl. It has an input for video and one for audio, which may stay free.
inline constexpr CLSID CLSID_CameraMultiplexer{
    0x5FD952BC, 0xC00F, 0x43A8, {0xB5, 0x70, 0x42, 0xDF, 0x8E, 0xE6, 0xA7, 0x92}};

/// Offers IFileSinkFilter2. The name's extension chooses the container: 3GP, 3G2, AVI, or else MP4.
inline constexpr CLSID CLSID_CameraVideoWriter{
    0x09263626, 0x02FD, 0x4573, {0x9C, 0xF2, 0xA5, 0x4A, 0x64, 0x83, 0xD9, 0x2A}};

struct IVideoConfig : IUnknown {
    static constexpr IID kIid{0x641B7E5D, 0xD661, 0x41C6, {0xAE, 0xDD, 0x8F, 0x76, 0xD1, 0x05, 0xED, 0x02}};

    virtual HRESULT set_IVideoType(VideoCodec codec) = 0;
    virtual HRESULT set_IEncodingFrameSize(int width, int height) = 0;
    /// A frame rate above the sensor's 30 counts as that. The quantisers are MPEG-4's, 1 (finest) to 31.
    virtual HRESULT set_IEncodingQuality(int frameRate, int bitRate, int maxQuantiser, int minQuantiser) = 0;
};

/// Does not tell the containers apart, so the file's extension holds over it.
enum class MuxFileFormat : int { Mpeg4 = 0, ThirdGeneration = 2, Advanced = 3 };

struct IMuxControl : IUnknown {
    static constexpr IID kIid{0xD54219D5, 0x541C, 0x4323, {0xB9, 0xF2, 0x41, 0xB7, 0x4F, 0xDA, 0xE7, 0x9C}};

    virtual HRESULT SetFileFormat(MuxFileFormat format) = 0;
    /// The finished file is never larger. 0 sets no limit.
    virtual HRESULT SetMaxFileSize(DWORD bytes) = 0;
};

struct IAudioCapture : IUnknown {
    static constexpr IID kIid{0x0AE93B1D, 0xFF84, 0x4787, {0x87, 0x43, 0x5A, 0x8F, 0x38, 0xAC, 0xD6, 0xC7}};

    virtual HRESULT setAudioEncType(AudioCodec codec) = 0;
};

/// The samples a second of each MPEG-4 sampling-frequency index.
inline constexpr int kSampleRateOfIndex[] = {96000, 88200, 64000, 48000, 44100, 32000,
                                             24000, 22050, 16000, 12000, 11025, 8000};

struct IAudioCaptureAAC : IUnknown {
    static constexpr IID kIid{0x167A71FB, 0xEAD8, 0x4151, {0x9A, 0xC5, 0xAC, 0x44, 0xD7, 0xF4, 0xA9, 0x86}};

    virtual HRESULT setSampleRate(int index) = 0;
    virtual HRESULT setChannelConfig(int channels) = 0;
    /// The kinds of block that the encoder may use, as two bit masks. It chooses among all of them anyway.
    virtual HRESULT setBlockFormats(int longBlocks, int shortBlocks) = 0;
    virtual HRESULT setBitRate(int bitRate) = 0;
};

/// AMR itself is always 8000 samples a second in one channel; these settings hold where AAC takes its place.
struct IAudioCaptureAMR : IUnknown {
    static constexpr IID kIid{0x8D8AB918, 0x8FDE, 0x45D0, {0xA1, 0x5B, 0xF4, 0x11, 0x8A, 0x34, 0xDD, 0x06}};

    virtual HRESULT setSampleRate(int index) = 0;
    virtual HRESULT setStereoConfig(int channels) = 0;
};
