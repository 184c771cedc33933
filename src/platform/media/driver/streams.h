// The driver's two threads. Each runs for as long as its object lives.
#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/media/driver/camera_pin.h"
#include "platform/media/driver/driver_queue.h"
#include "platform/media/driver/driver_settings.h"
#include "platform/media/sensor/sensor.h"

namespace platform {

/// What the capture filter shares with its threads.
struct Driver {
    explicit Driver(Filter& filter);

    Exposure Expose() const;

    CameraPin previewPin;
    CameraPin stillPin;
    CameraPin capturePin;
    DriverSettings settings;
    DriverQueue queue;
    std::atomic<LONG> framesSinceRead = 0;
    std::unique_ptr<Sensor> sensor;  ///< Set once, before any thread starts.
};

/// Feeds the preview and capture pins.
class LiveStream {
public:
    LiveStream(Driver& driver, std::shared_ptr<GraphContext> graph);

private:
    void Run(const std::stop_token& stop);
    void UpdateReviewFrame(const VideoSample& sample);

    Driver& m_driver;
    const std::shared_ptr<GraphContext> m_graph;
    std::shared_ptr<OwnedFrame> m_reviewFrame;
    std::jthread m_thread;
};

/// Answers triggers, beside the live stream so that the preview goes on. Its end waits for those that are open, so that
/// no picture is lost.
class StillStream {
public:
    explicit StillStream(Driver& driver);

    void Trigger();

private:
    struct Shot {
        Exposure exposure;
        ShotSettings settings;
        SIZE size;
        SIZE previewSize;
        bool raw = false;
        bool frameLost = false;
    };

    void Run(const std::stop_token& stop);
    std::optional<Shot> NextShot(const std::stop_token& stop);
    StillSample TakeStill(const Shot& shot) const;
    void StreamSeries(const Shot& shot, const std::stop_token& stop);

    Driver& m_driver;
    std::mutex m_mutex;
    std::condition_variable_any m_triggered;
    std::deque<Shot> m_shots;
    std::jthread m_thread;
};

}  // namespace platform
