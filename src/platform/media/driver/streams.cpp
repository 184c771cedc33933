/*
 * Runs the camera's two loops over one shared Driver. LiveStream exposes a frame each sensor
 * period and delivers it to the preview pin and, if connected, the capture pin. StillStream
 * exposes on the caller's thread at the trigger, then develops and delivers on its own, so slow
 * encoding holds up neither caller nor preview. Pictures for the application's screen go through
 * the driver's queue.
 */
#include "platform/media/driver/streams.h"

#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/media/codecs/frame_converter.h"

namespace platform {
namespace {

std::shared_ptr<OwnedFrame> ConvertedCopy(const OwnedFrame& picture, ColorFormat format) {
    auto copy = std::make_shared<OwnedFrame>(picture.View().size, format);
    ConvertFrame(picture.View(), copy->View());
    return copy;
}

OwnedFrame DevelopStamped(const Exposure& exposure, SIZE size, const DateStamp& stamp) {
    OwnedFrame picture = exposure.Develop(size);
    stamp.BlendInto(picture.View());
    return picture;
}

/// How often a sleeping sensor looks whether the phone is awake again: often enough for a person, rarely enough to
/// cost nothing.
constexpr std::chrono::milliseconds kSleepingSensorLook{250};

}  // namespace

Driver::Driver(Filter& filter)
    : previewPin(filter, PIN_CATEGORY_PREVIEW),
      stillPin(filter, PIN_CATEGORY_STILL),
      capturePin(filter, PIN_CATEGORY_CAPTURE) {}

Exposure Driver::Expose() const {
    // Needs an open sensor; the filter creates the streams only when it has one.
    return {sensor->Capture(), settings.CurrentLook(ReadHardware().light == Light::Low)};
}

// The thread is the last member, so it starts when the others are ready, and is joined before they
// are destroyed.
LiveStream::LiveStream(Driver& driver, std::shared_ptr<GraphContext> graph)
    : m_driver(driver), m_graph(std::move(graph)), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void LiveStream::Run(const std::stop_token& stop) {
    // Nobody notifies this condition. It only provides a sleep that a stop request can cut short.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any never;
    REFERENCE_TIME due = 0;
    while (!stop.stop_requested()) {
        // A suspended phone's sensor sleeps with it, and sends nothing until a look shows that the phone woke.
        if (ReadHardware().suspended) {
            never.wait_for(lock, stop, kSleepingSensorLook, [] { return false; });
            // Starting again from the present keeps the time asleep from counting as dropped
            // frames.
            due = m_graph->Position();
            continue;
        }
        const VideoSample sample{m_driver.Expose(), due};
        ++m_driver.framesSinceRead;
        m_driver.previewPin.Deliver(sample);
        if (m_driver.capturePin.IsConnected()) {
            UpdateReviewFrame(sample);
            m_driver.capturePin.Deliver(sample);
        }
        // A frame whose time is over is left out, as a sensor would, and the journal says so.
        const REFERENCE_TIME now = m_graph->Position();
        const REFERENCE_TIME next = due + kSensorFramePeriod;
        // The second value is the latest period boundary not after now. With a period of 100, due
        // 200 and now 570, next is 300 but due becomes 500, so two frames are dropped. With now
        // 230, due is 300 and the wait 70.
        due = std::max(next, now - now % kSensorFramePeriod);
        if (due > next) {
            Journal(u"driver dropped %d frames", static_cast<int>((due - next) / kSensorFramePeriod));
        }
        // When due is already past, the wait is negative and ends at once.
        never.wait_for(lock, stop, ReferenceDuration(due - now), [] { return false; });
    }
}

/// Comes before the sample's delivery, so that the message cannot be overtaken by the end of the clip.
void LiveStream::UpdateReviewFrame(const VideoSample& sample) {
    const StreamControl control = m_graph->Control();
    if (sample.time < control.start) {
        return;
    }
    // The first sample from the start on creates the frame and announces it. Later ones are
    // written into that same frame without a new message, and from the stop on it keeps its last
    // picture.
    if (!m_reviewFrame) {
        m_reviewFrame = ConvertedCopy(sample.exposure.Develop(m_driver.previewPin.Size()), ColorFormat::Rgb565);
        m_driver.queue.SendFrame(VIDEO_ACTION_SCREEN_ID, m_reviewFrame);
    } else if (sample.time < control.stop) {
        const Frame review = m_reviewFrame->View();
        ConvertFrame(sample.exposure.Develop(review.size).View(), review);
    }
}

StillStream::StillStream(Driver& driver)
    : m_driver(driver), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void StillStream::Trigger() {
    // All that the picture depends on is fixed here, so changes made while the shot waits in line
    // do not affect it. Taking the settings also uses up the stamp.
    Shot shot{
        .exposure = m_driver.Expose(),
        .settings = m_driver.settings.TakeShotSettings(),
        .size = m_driver.stillPin.Size(),
        .previewSize = m_driver.previewPin.Size(),
        .raw = m_driver.stillPin.Compression() == FOURCC_YV12,
        .frameLost = ReadHardware().fault == Fault::LostFrame,
    };
    WriteJournal(u"driver trigger");
    const std::lock_guard lock(m_mutex);
    m_shots.push_back(std::move(shot));
    m_triggered.notify_one();
}

void StillStream::Run(const std::stop_token& stop) {
    while (const auto shot = NextShot(stop)) {
        if (shot->settings.series) {
            // The pin learns at once that no file will come, since a series goes out through the
            // queue alone.
            m_driver.stillPin.Deliver(NoFileDue{});
            StreamSeries(*shot, stop);
        } else {
            m_driver.stillPin.Deliver(TakeStill(*shot));
        }
    }
}

std::optional<StillStream::Shot> StillStream::NextShot(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // After a stop request the wait still succeeds while shots remain, so Run works through them
    // before it ends.
    if (!m_triggered.wait(lock, stop, [this] { return !m_shots.empty(); })) {
        return std::nullopt;
    }
    Shot shot = std::move(m_shots.front());
    m_shots.pop_front();
    return shot;
}

StillSample StillStream::TakeStill(const Shot& shot) const {
    if (shot.frameLost) {
        return StillFailed{};
    }
    if (shot.raw) {
        // The application works on its frame in place, so it gets one of its own.
        OwnedFrame picture = DevelopStamped(shot.exposure, shot.size, shot.settings.stamp);
        m_driver.queue.SendFrame(STILL_ACTION_SCREEN_ID, ConvertedCopy(picture, ColorFormat::Yuv420Planar));
        return picture;
    }
    // The screen gets its smaller picture, without the stamp, before the full one is encoded.
    m_driver.queue.SendFrame(STILL_ACTION_SCREEN_ID,
                             ConvertedCopy(shot.exposure.Develop(shot.previewSize), ColorFormat::Rgb565));
    return EncodePhoto(DevelopStamped(shot.exposure, shot.size, shot.settings.stamp).View(), shot.settings.photo);
}

void StillStream::StreamSeries(const Shot& shot, const std::stop_token& stop) {
    for (bool superseded = false; !superseded && !stop.stop_requested();) {
        // Taken before the work, so that developing counts towards the period.
        const auto next = std::chrono::steady_clock::now() + ReferenceDuration(kSensorFramePeriod);
        // A frame goes out only when the reader has emptied the queue; a slow reader gets fewer
        // frames, not a backlog.
        if (m_driver.queue.IsEmpty() && ReadHardware().fault != Fault::LostFrame) {
            const OwnedFrame picture = DevelopStamped(m_driver.Expose(), shot.size, shot.settings.stamp);
            m_driver.queue.SendFrame(STILL_ACTION_SCREEN_ID, ConvertedCopy(picture, ColorFormat::Yuv420SemiPlanar));
        }
        std::unique_lock lock(m_mutex);
        // The next trigger ends the series, and its shot stays in line for NextShot. The lock
        // lasts only for this wait, which releases it, so Trigger can add that shot.
        superseded = m_triggered.wait_until(lock, stop, next, [this] { return !m_shots.empty(); });
    }
}

}  // namespace platform
