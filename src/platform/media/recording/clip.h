// One clip's file, from its opening to its close. One thread at a time may call.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/handle.h"
#include "platform/media/graph/samples.h"
#include "platform/media/recording/clip_plan.h"
#include "platform/media/recording/sound_track.h"

namespace platform {

class Clip final : private host::ClipOutput {
public:
    /// Null when the file or the encoders cannot be opened. The path's extension decides the container.
    static std::unique_ptr<Clip> Open(const std::u16string& path, bool overwrite, ClipPlan plan);

    Clip(std::u16string path, UniqueHandle file, const host::VideoFormat& video);
    /// A file with nothing to play is removed.
    ~Clip() override;

    /// Adds the frame, and the sound up to its end.
    host::ClipResult Add(const VideoSample& sample);

    /// Completes the file, flushes it to the storage and closes it. False when any write has failed.
    bool Finish();

private:
    bool Write(std::span<const BYTE> bytes) override;
    bool Seek(ULONGLONG position) override;

    const std::u16string m_path;
    const host::VideoFormat m_video;
    UniqueHandle m_file;
    std::unique_ptr<host::ClipWriter> m_writer;
    std::optional<LONGLONG> m_firstFrame;
    std::optional<SoundTrack> m_sound;
};

}  // namespace platform
