/*
 * Writes one clip through the video module's writer, which gets the Clip as its output and so
 * reaches the file through Write and Seek. Add numbers each frame from the first one and follows
 * it with the sound up to that frame's end; Finish adds the remaining sound and closes the file.
 */
#include "platform/media/recording/clip.h"

#include "platform/core/file_system.h"
#include "platform/core/text.h"

namespace platform {
namespace {

host::Container ContainerOf(std::u16string_view path) {
    constexpr std::pair<std::u16string_view, host::Container> kExtensions[] = {
        {u".3gp", host::Container::ThreeGp},
        {u".3g2", host::Container::ThreeG2},
        {u".avi", host::Container::Avi},
    };
    for (const auto& [extension, container] : kExtensions) {
        if (EndsWithNoCase(path, extension)) {
            return container;
        }
    }
    return host::Container::Mp4;
}

}  // namespace

std::unique_ptr<Clip> Clip::Open(const std::u16string& path, bool overwrite, ClipPlan plan) {
    host::VideoModule* const module = host::LoadVideoModule();
    if (module == nullptr) {
        return nullptr;
    }
    // Without `overwrite` an existing file makes the creation fail and stays as it is.
    UniqueHandle file(CreateFile(path, GENERIC_WRITE, FILE_SHARE_READ, overwrite ? CREATE_ALWAYS : CREATE_NEW));
    if (!file) {
        return nullptr;
    }
    plan.container = ContainerOf(path);
    // The Clip must exist before the writer, which takes it as output. If no writer comes back,
    // destroying the Clip removes the file just created.
    auto clip = std::make_unique<Clip>(path, std::move(file), plan.video);
    clip->m_writer = module->OpenClip(plan, *clip);
    return clip->m_writer ? std::move(clip) : nullptr;
}

Clip::Clip(std::u16string path, UniqueHandle file, const host::VideoFormat& video)
    : m_path(std::move(path)), m_video(video), m_file(std::move(file)) {}

Clip::~Clip() {
    // Asked while the writer still exists. The file is closed before the deletion, since it was
    // opened without sharing for deletion.
    const bool plays = m_writer && m_writer->HasWrittenMedia();
    m_writer.reset();
    m_file.Reset();
    if (!plays) {
        DeleteFile(m_path);
    }
}

host::ClipResult Clip::Add(const VideoSample& sample) {
    const auto soundFormat = m_writer->SoundFormat();
    if (!m_firstFrame) {
        m_firstFrame = FrameNumberAt(sample.time, m_video.frameRate);
        if (soundFormat) {
            m_sound.emplace(*soundFormat);
        }
    }
    // At 15 frames a second, sensor frames 10 and 12 fall into frames 5 and 6. If the clip began
    // with the former, they become 0 and 1.
    const LONGLONG number = FrameNumberAt(sample.time, m_video.frameRate) - *m_firstFrame;
    const host::ClipResult result = m_writer->AddFrame(sample.exposure.Develop(m_video.size).Bytes(), number);
    if (result != host::ClipResult::Ok || !m_sound) {
        return result;
    }
    // Counted from the clip's start so that rounding does not add up: at 8000 Hz and 15 frames a
    // second, frame 0 ends at sample 533 and frame 2 at exactly 1600.
    return m_writer->AddSound(m_sound->TakeUntil((number + 1) * soundFormat->sampleRate / m_video.frameRate));
}

bool Clip::Finish() {
    if (m_sound) {
        m_writer->AddSound(m_sound->TakeRest());  // The writer remembers a failure.
    }
    const bool complete = m_writer->Finish();
    const bool flushed = FlushFileBuffers(m_file);
    // The close comes first in the condition, so it happens even when an earlier step failed.
    return m_file.Reset() && complete && flushed;
}

bool Clip::Write(std::span<const BYTE> bytes) {
    // The length before the write, to which a failed or short write cuts the file back.
    const auto length = GetFileSize(m_file);
    DWORD written = 0;
    if (WriteFile(m_file, bytes, written) && written == bytes.size()) {
        return true;
    }
    // Players cope better with a clip that ends early than with half a fragment.
    if (length && Seek(*length)) {
        SetEndOfFile(m_file);
    }
    return false;
}

bool Clip::Seek(ULONGLONG position) {
    return SetFilePointer(m_file, static_cast<LONGLONG>(position), FILE_BEGIN).has_value();
}

}  // namespace platform
