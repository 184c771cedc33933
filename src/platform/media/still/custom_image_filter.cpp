// The class behind CLSID_CameraImageCustomFilter.
#include "platform/media/graph/filter_base.h"
#include "platform/media/graph/guarded.h"
#include "platform/media/media_classes.h"
#include "platform/media/still/composition.h"

namespace platform {
namespace {

// A still enters at ReceiveStill, Process encodes it or adds it to a composition under m_mutex,
// and the outcome goes to m_output. A composed picture needs both the mode and a resource of the
// same kind, set in either order, because Process compares the two only when a shot arrives.
class CustomImageFilter final : public Offering<Filter, ITransformControl, IPicThemeControl, IPanoramaControl> {
public:
    HRESULT SetCamMode(CustomCamMode mode) override {
        if (mode < CustomCamMode::Normal || mode > CustomCamMode::Panorama) {
            return E_INVALIDARG;
        }
        m_mode = mode;
        return S_OK;
    }

    HRESULT GetCamMode(CustomCamMode& mode) override {
        mode = m_mode;
        return S_OK;
    }

    // Takes effect with the next shot, not at once: Process consumes the flag, and Begin clears
    // it.
    HRESULT ForceStopCapture() override {
        m_forceStop = true;
        return S_OK;
    }

    HRESULT SetTempBuffer(void* buffer) override { return buffer != nullptr ? S_OK : E_POINTER; }

    HRESULT SetRotation(Rotation rotation) override {
        if (rotation < Rotation::None || rotation > Rotation::Clockwise270) {
            return E_INVALIDARG;
        }
        m_photo.Set(&PhotoSettings::rotation, rotation);
        return S_OK;
    }

    HRESULT SetJpegQuality(int quality) override {
        if (!IsJpegQuality(quality)) {
            return E_INVALIDARG;
        }
        m_photo.Set(&PhotoSettings::quality, quality);
        return S_OK;
    }

    HRESULT SetExifSettings(const ExifSettingParams& settings) override {
        const auto notes = ExifNotes::From(settings);
        if (!notes) {
            return E_INVALIDARG;
        }
        m_photo.Set(&PhotoSettings::exif, *notes);
        return S_OK;
    }

    HRESULT SetThemeResource(ThemeResource* resource) override {
        return resource != nullptr ? Begin(CustomCamMode::PictureTheme, StartThemePicture(*resource)) : E_POINTER;
    }

    HRESULT SetPanoramaResource(PanoramaResource* resource) override {
        return resource != nullptr ? Begin(CustomCamMode::Panorama, StartPanorama(*resource)) : E_POINTER;
    }

    bool Accepts(DWORD compression) const override { return compression == FOURCC_YV12; }

    void ReceiveStill(StillSample sample) override {
        // A sample that holds no frame passes through unchanged and leaves a pending stop in
        // place.
        const auto* const shot = std::get_if<OwnedFrame>(&sample);
        m_output.Deliver(shot != nullptr ? Process(shot->View()) : std::move(sample));
    }

private:
    HRESULT Begin(CustomCamMode kind, std::unique_ptr<Composition> composition) {
        // Waits for a shot in progress, then drops an unfinished composition. Clearing the flag
        // keeps an old stop from ending the new picture.
        const std::lock_guard lock(m_mutex);
        m_composition = std::move(composition);
        m_compositionKind = kind;
        m_forceStop = false;
        return S_OK;
    }

    StillSample Process(const ConstFrame& shot) {
        using Progress = Composition::Progress;
        const std::lock_guard lock(m_mutex);
        // Read and cleared in one step, and before the mode is looked at, so one request affects
        // one shot in Normal mode too.
        const bool forceStop = m_forceStop.exchange(false);
        if (m_mode == CustomCamMode::Normal) {
            return EncodePhoto(shot, m_photo.Copy());
        }
        // A composition of the other kind is kept and can go on once the mode is switched back.
        if (!m_composition || m_compositionKind != m_mode) {
            return forceStop ? StillSample(NoFileDue{}) : StillFailed{};
        }
        // A forced stop skips Add. When it follows two shots of a panorama, the third shot is
        // dropped and the picture is made from the two.
        switch (forceStop ? Progress::Complete : m_composition->Add(shot)) {
            case Progress::NeedsMore:
                return NoFileDue{};
            case Progress::Complete:
                // The member is emptied first, so a complete composition never gets another Add.
                // Later shots in this mode make no picture until a resource is set again. After
                // Failed, by contrast, the composition stays and the next shot may succeed.
                return std::exchange(m_composition, nullptr)->Finish(m_photo.Copy());
            case Progress::Failed:
                break;
        }
        return StillFailed{};
    }

    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Video};
    Pin m_output{*this, PINDIR_OUTPUT, MEDIATYPE_Video};
    std::atomic<CustomCamMode> m_mode = CustomCamMode::Normal;
    std::atomic<bool> m_forceStop = false;
    Guarded<PhotoSettings> m_photo;

    std::mutex m_mutex;  ///< Held for a whole shot.
    // This and m_compositionKind change together under m_mutex.
    std::unique_ptr<Composition> m_composition;
    CustomCamMode m_compositionKind = CustomCamMode::Normal;
};

}  // namespace

void RegisterCustomImageFilter() {
    RegisterComClass<CustomImageFilter>(CLSID_CameraImageCustomFilter);
}

}  // namespace platform
