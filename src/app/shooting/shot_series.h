// The shots of one burst or sport series, from the camera's frames to their files.
//
// A burst encodes each frame as it comes and writes the files afterwards; sport keeps its frames raw and encodes them
// afterwards too. The series works on its plan alone, so that the threads that it runs on need nothing else.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "app/modes/file_namer.h"
#include "app/shooting/shot_encoder.h"
#include "app/shooting/shot_state.h"
#include "foundation/memory_pool.h"
#include "platform/core/handle.h"

/// The buffers and the event are lent to the series until Save has returned; those that hold its shots, while it lives.
struct SeriesPlan {
    bool sport = false;
    int length = 0;
    DWORD intervalMs = 0;  ///< a frame that comes sooner after the last shot is dropped
    SIZE frameSize;        ///< the frames are Yuv420SemiPlanar
    SIZE pictureSize;
    EncodeSettings encoding;
    FileNamer namer;
    HANDLE endEvent;

    std::vector<std::span<BYTE>> sportFrames{};
    std::span<BYTE> burstWork{};
    COmbrixMemManagement* burstPool = nullptr;

    /// Both are called on the camera's event thread, the first also on the one that awaits the end.
    std::function<bool()> isForeground{};
    std::function<void()> onShot{};
};

struct SeriesShot {
    std::span<const BYTE> bytes;  ///< the JPEG of a burst, the frame of sport; they never change
    std::u16string path{};        ///< in sport, empty until the file is written
};

/// How far the naming has come.
struct SeriesNaming {
    std::u16string saveFolder;
    NextFileNumbers numbers;
};

enum class SeriesEnd { Complete, NoLocation, PoweredOff };

/// Any thread may call.
class ShotSeries {
public:
    ShotSeries(SeriesPlan plan, SeriesState& state);

    const SeriesPlan& Plan() const { return m_plan; }

    /// The camera's frame callback. It may change the frame.
    void OnFrame(std::span<BYTE> frame);

    /// Once this returns, no frame is being taken or will be.
    void Stop();

    /// Waits until the series is full, has been stopped or gets no more frames.
    SeriesEnd AwaitEnd();

    /// After the end, writes the files in order until one fails. 0, or the string id of the series' first failure.
    UINT Save();

    std::optional<SeriesShot> ShotAt(int index) const;
    int Count() const;
    /// Not while Save runs.
    void Remove(int index);
    std::optional<SeriesNaming> Naming() const;
    /// Empty when none has been written.
    std::u16string LastFile() const;

private:
    bool GoesOn() const;
    void BurstShotCBFcn1(std::span<BYTE> frame);
    void SportShotCBFcn(std::span<const BYTE> frame);
    void AddShot(SeriesShot shot);
    /// Before each shot is encoded.
    void AnnounceShot() const;
    std::u16string NameShot();
    void SaveBurstImages();
    void SaveSportImages();
    void WriteShot(int index, const std::u16string& path, std::span<const BYTE> jpeg);
    void Attempt(const std::function<void()>& step);

    const SeriesPlan m_plan;
    SeriesState& m_state;
    std::atomic<DWORD> m_dwLastFrameTick;
    std::atomic<UINT> m_nError = 0;

    /// Held while a frame is taken. What it guards is the saving thread's once the series has stopped.
    std::mutex m_frameMutex;
    bool m_bStopped = false;
    std::optional<DWORD> m_dwLastShotTick;
    FileNamer m_namer;

    mutable std::mutex m_shotsMutex;
    std::vector<SeriesShot> m_shots;
    std::optional<SeriesNaming> m_naming;
    std::u16string m_strLastFile;
};
