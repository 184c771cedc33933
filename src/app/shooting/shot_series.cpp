/*
 * Collects the shots of a burst or sport series and writes them to storage. OnFrame takes frames
 * at the planned interval until GoesOn says no, then signals the end event; AwaitEnd waits for
 * that on another thread, and Save follows it. Burst shots are encoded and named at once and kept
 * as JPEGs, while sport shots stay raw until they are saved. The frame mutex makes Stop and
 * OnFrame take turns, and the shots mutex guards the list, the naming and the last file. The first
 * error is kept, ends the series and is returned by Save.
 */
#include "app/shooting/shot_series.h"

#include <algorithm>

#include "foundation/disk_file.h"
#include "foundation/log.h"
#include "foundation/string_ids.h"
#include "imaging/pixels/frame_copy.h"
#include "platform/core/clock.h"
#include "platform/core/file_system.h"
#include "platform/core/sync.h"

namespace {

/// How soon a reason to stop is noticed while no frame comes.
constexpr DWORD kStopPollMs = 100;

/// Leaves no file, so that a series which is never written leaves no empty one.
bool CanCreateFile(std::u16string_view path) {
    // The file object ends with this statement, so the file is closed before it is deleted. The
    // path must be a new one, since an existing picture there would be lost.
    if (CDiskFile file; !file.Open(path, CDiskFile::kCreate | CDiskFile::kWrite)) {
        return false;
    }
    DeleteFile(path);
    return true;
}

}  // namespace

// The namer is copied from m_plan because the parameter has been moved from by then, so m_plan has
// to be declared before m_namer.
ShotSeries::ShotSeries(SeriesPlan plan, SeriesState& state)
    : m_plan(std::move(plan)), m_state(state), m_dwLastFrameTick(GetTickCount()), m_namer(m_plan.namer) {}

// Letting go of the key ends a burst only after one shot, so a quick tap still yields a picture. A
// sport series ignores the key and runs to its length.
bool ShotSeries::GoesOn() const {
    const int shots = Count();
    const bool released = !m_plan.sport && m_state.keyReleased && shots > 0;
    return shots < m_plan.length && !released && m_nError == 0 && !m_state.cancelled && !m_state.poweredOff &&
           m_plan.isForeground();
}

void ShotSeries::OnFrame(std::span<BYTE> frame) {
    const std::lock_guard lock(m_frameMutex);
    if (m_bStopped) {
        return;
    }
    const DWORD now = GetTickCount();
    // Noted for every frame that arrives, even if no shot is due, because AwaitEnd judges by it
    // whether the camera still delivers.
    m_dwLastFrameTick = now;
    // The first frame is taken at once. The unsigned difference survives the wrap of the tick
    // counter: from 0xFFFFFFF0 to 0x10 it gives 32.
    if (GoesOn() && (!m_dwLastShotTick || now - *m_dwLastShotTick > m_plan.intervalMs)) {
        m_dwLastShotTick = now;
        Attempt([&] { m_plan.sport ? SportShotCBFcn(frame) : BurstShotCBFcn1(frame); });
    }
    // Asked again after the shot, so that the last one, or one that failed, ends the series
    // without waiting for another frame.
    if (!GoesOn()) {
        m_bStopped = true;
        SetEvent(m_plan.endEvent);
    }
}

void ShotSeries::BurstShotCBFcn1(std::span<BYTE> frame) {
    if (!DeinterleaveChroma(frame, m_plan.burstWork, m_plan.frameSize)) {
        ThrowError(IDS_ERR_GET_IMAGEFRAME);
    }
    AnnounceShot();
    const auto jpeg = EncodeImage({frame, m_plan.burstWork, m_plan.frameSize, m_plan.pictureSize}, m_plan.encoding);
    // The JPEG lies in a buffer that the next frame overwrites, so it is copied into the pool. The
    // shot merely points at the block, and the pool must outlive it.
    BYTE* block = m_plan.burstPool->VirtualAlloc(static_cast<DWORD>(jpeg.size()));
    if (block == nullptr) {
        AppLog(u"Fail to allocate memory at BurstShotCBFcn1()");
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
    std::ranges::copy(jpeg, block);
    // The name is taken only now, so a frame that could not be encoded uses up no file number.
    AddShot({{block, jpeg.size()}, NameShot()});
}

// Just copies the raw frame, cut to the buffer if that is smaller, to keep up with the camera. The
// path stays empty until SaveSportImages names the shot.
void ShotSeries::SportShotCBFcn(std::span<const BYTE> frame) {
    const auto index = static_cast<std::size_t>(Count());
    if (index >= m_plan.sportFrames.size()) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
    const std::span<BYTE> buffer = m_plan.sportFrames[index];
    const std::size_t bytes = std::min(frame.size(), buffer.size());
    std::ranges::copy(frame.first(bytes), buffer.begin());
    AddShot({buffer.first(bytes)});
}

void ShotSeries::AddShot(SeriesShot shot) {
    {
        const std::lock_guard lock(m_shotsMutex);
        m_shots.push_back(std::move(shot));
        m_state.shotsTaken = static_cast<int>(m_shots.size());
    }
    // Called after the lock is released, so the callback may query the series without a deadlock.
    m_plan.onShot();
}

/// After the first shot, the naming of the one before tells where the numbering stands, so that the series need not
/// read the numbering once more for each shot.
void ShotSeries::AnnounceShot() const {
    if (const auto naming = Naming()) {
        m_namer.AnnouncePicture(naming->saveFolder, naming->numbers.Of(m_namer.mediaType));
    } else {
        m_namer.AnnounceNextPicture();
    }
}

std::u16string ShotSeries::NameShot() {
    AppLog(u"  +SaveSnapImage()");
    const NamedFile file = m_namer.Next(FORMAT_JPEG);
    // Read after Next, so that the numbers already allow for this picture. Storage is accessed
    // before the lock is taken, which keeps readers of the list from waiting for it.
    const SeriesNaming naming{file.saveFolder, ReadNextFileNumbers(m_namer.storage)};
    const std::lock_guard lock(m_shotsMutex);
    m_naming = naming;
    return file.path;
}

void ShotSeries::Attempt(const std::function<void()>& step) {
    if (const auto error = CatchError(step); error && m_nError == 0) {
        m_nError = error->GetErrorId();
    }
}

// Waits for a frame in progress, and frames that come later are dropped, so no shot is added once
// this returns. Repeated calls signal the event once.
void ShotSeries::Stop() {
    const std::lock_guard lock(m_frameMutex);
    if (!std::exchange(m_bStopped, true)) {
        SetEvent(m_plan.endEvent);
    }
}

SeriesEnd ShotSeries::AwaitEnd() {
    {
        const LogScope scope(u"    +WaitForSingleObject(m_hImgSnapEvent)",
                             u"    -WaitForSingleObject(m_hImgSnapEvent)");
        // Starts the timeout afresh, because the series may have been constructed well before the
        // waiting began.
        m_dwLastFrameTick = GetTickCount();
        while (WaitForSingleObject(m_plan.endEvent, kStopPollMs) == WAIT_TIMEOUT && GoesOn()) {
            // The last frame's tick is read before the clock. The other way round, a frame
            // arriving in between could lie one tick ahead, and the unsigned difference of
            // 4294967295 would look like a timeout.
            if (const DWORD lastFrame = m_dwLastFrameTick; GetTickCount() - lastFrame > kFrameTimeoutMs) {
                // This error makes GoesOn false, which ends the loop at its next test.
                m_nError = IDS_ERR_GET_IMAGEFRAME;
            }
        }
    }
    Stop();
    if (m_state.poweredOff) {
        AppLog(u"[Cam-AP %u] : CaptureBurst detect power off", GetTickCount());
        return SeriesEnd::PoweredOff;
    }
    // Tests the location with the first burst shot's path. Sport shots have no path yet, so a bad
    // location shows up for them in Save.
    if (const auto first = ShotAt(0); first && !m_plan.sport && !CanCreateFile(first->path)) {
        AppLog(u" : Capture burst save location don't exist");
        return SeriesEnd::NoLocation;
    }
    return SeriesEnd::Complete;
}

// Shots taken before an error are still written, but the result remains the first error, even one
// from the capture.
UINT ShotSeries::Save() {
    Attempt([this] { m_plan.sport ? SaveSportImages() : SaveBurstImages(); });
    return m_nError;
}

void ShotSeries::SaveBurstImages() {
    for (int index = 0; const auto shot = ShotAt(index); ++index) {
        WriteShot(index, shot->path, shot->bytes);
    }
}

/// Works on copies, in memory of its own, because the review reads the same frames meanwhile.
void ShotSeries::SaveSportImages() {
    // Sized for the larger of the two pictures, because scaling swaps the buffers and either may
    // have to hold either size.
    std::vector<BYTE> frame(std::max(RawFrameSize(m_plan.frameSize, ColorFormat::Yuv420Planar),
                                     RawFrameSize(m_plan.pictureSize, ColorFormat::Yuv420Planar)));
    std::vector<BYTE> work(frame.size());
    for (int index = 0; const auto shot = ShotAt(index); ++index) {
        if (!CopyFrameDeinterleaveChroma(shot->bytes, frame, m_plan.frameSize)) {
            ThrowError(IDS_ERR_GET_IMAGEFRAME);
        }
        AnnounceShot();
        const auto jpeg = EncodeImage({frame, work, m_plan.frameSize, m_plan.pictureSize}, m_plan.encoding);
        WriteShot(index, NameShot(), jpeg);
    }
}

// The path is recorded only after the file was written, so m_strLastFile does not name a picture
// that failed. An exception here ends the whole save loop.
void ShotSeries::WriteShot(int index, const std::u16string& path, std::span<const BYTE> jpeg) {
    WriteJpegFile(path, jpeg);
    const std::lock_guard lock(m_shotsMutex);
    m_shots[index].path = path;
    m_strLastFile = path;
}

// Returns a copy, so the lock is not held while a shot is written. Its bytes still refer to the
// shared buffer.
std::optional<SeriesShot> ShotSeries::ShotAt(int index) const {
    const std::lock_guard lock(m_shotsMutex);
    return index >= 0 && index < std::ssize(m_shots) ? std::optional(m_shots[index]) : std::nullopt;
}

int ShotSeries::Count() const {
    const std::lock_guard lock(m_shotsMutex);
    return static_cast<int>(m_shots.size());
}

// Later shots move down by one, so this must not run during Save, whose loops go by index.
void ShotSeries::Remove(int index) {
    const std::lock_guard lock(m_shotsMutex);
    if (index >= 0 && index < std::ssize(m_shots)) {
        m_shots.erase(m_shots.begin() + index);
    }
    m_state.shotsTaken = static_cast<int>(m_shots.size());
}

std::optional<SeriesNaming> ShotSeries::Naming() const {
    const std::lock_guard lock(m_shotsMutex);
    return m_naming;
}

std::u16string ShotSeries::LastFile() const {
    const std::lock_guard lock(m_shotsMutex);
    return m_strLastFile;
}
