// The class behind CLSID_VideoCapture.
#include <algorithm>

#include "platform/core/bytes.h"
#include "platform/core/errors.h"
#include "platform/core/hardware.h"
#include "platform/media/driver/device_names.h"
#include "platform/media/driver/streams.h"
#include "platform/media/media_classes.h"
#include "platform/media/property_bag.h"
#include "platform/media/recording/clip_plan.h"

namespace platform {
namespace {

/// By their numbers in CameraControl_Effect.
constexpr DriverEffect kControlEffects[] = {DriverEffect::None, DriverEffect::Grayscale, DriverEffect::Solarize,
                                            DriverEffect::Sepia, DriverEffect::Negative};

// Only the low byte counts for this mark: 0x12FF & 0xFF gives 0xFF, so that value names a cell
// whatever its upper byte holds, while 0x1200 does not.
constexpr LONG kFocusCellMark = 0xFF;
constexpr LONG kLastFocusCell = 0xFFFF;

/// The status with which the driver answers a focus command, if it does.
std::optional<DWORD> FocusAnswer(LONG value) {
    // The value may match no enumerator. That is harmless here, since the result is only compared.
    const auto command = static_cast<DriverFocusCommand>(value);
    if (command == DriverFocusCommand::LowLight || command == DriverFocusCommand::LowLightTouch) {
        return kFocusStatusLowLightDone;
    }
    // The low-light commands have returned by now, so only a start or a cell depends on the state
    // of the hardware.
    if (command == DriverFocusCommand::Start || (value & kFocusCellMark) == kFocusCellMark) {
        return ReadHardware().focus == Focus::Ok ? kFocusStatusLocked : kFocusStatusFailed;
    }
    // Without a status, SetNumber stores the value and sends no message.
    return std::nullopt;
}

HRESULT CheckProperty(const GUID& set, DWORD number) {
    if (set != PROPSETID_CameraDriver) {
        return E_PROP_SET_UNSUPPORTED;
    }
    // The base itself is refused. After this check, number - kDriverPropertyBase lies between 1
    // and kLast, so it cannot wrap and stays inside the array in which DriverSettings keeps its
    // numbers.
    const bool known =
        number > kDriverPropertyBase && number <= kDriverPropertyBase + static_cast<DWORD>(DriverProperty::kLast);
    return known ? S_OK : E_PROP_ID_UNSUPPORTED;
}

/// Hands the data to `use` as a Value, if it has that size.
template <typename Value, typename Use>
HRESULT Unpack(std::span<const BYTE> data, Use use) {
    Value value{};
    // A longer buffer is refused like a shorter one. The bytes are then copied into a real Value,
    // because a byte span promises no alignment for it.
    if (data.size() != sizeof(value)) {
        return E_INVALIDARG;
    }
    std::ranges::copy(data, WritableBytesOf(value).begin());
    return use(value);
}

template <typename Value>
HRESULT Pack(const Value& value, std::span<BYTE> data) {
    // The caller's buffer has to match the type exactly, and stays untouched if it does not.
    if (data.size() != sizeof(value)) {
        return E_INVALIDARG;
    }
    std::ranges::copy(BytesOf(value), data.begin());
    return S_OK;
}

// Turns the calls of the COM interfaces into changes of the shared Driver, which the two streams
// read from their threads. Load opens the sensor, Start creates the streams and Stop ends them,
// while properties may be set at any time in between.
class CaptureFilter final
    : public Offering<Filter, IPersistPropertyBag, IKsPropertySet, IAMVideoProcAmp, IAMCameraControl, IAMVideoControl> {
public:
    HRESULT Load(IPropertyBag* bag) override {
        VARIANT name;
        if (const HRESULT result = bag != nullptr ? bag->Read(kVideoCaptureNameProperty, name) : E_POINTER;
            FAILED(result)) {
            return result;
        }
        // A value that is no string, an unknown name and a camera that the phone lacks all end in
        // the same error.
        const auto* const text = std::get_if<std::u16string>(&name);
        const auto device = text != nullptr ? FindCameraDevice(*text) : std::nullopt;
        if (!device) {
            return HRESULT_FROM_WIN32(ERROR_DEV_NOT_EXIST);
        }
        const std::lock_guard lock(m_mutex);
        // The threads read the sensor without a lock, so an open one is never replaced. After a
        // failed opening the pointer is still empty, and Load may be tried again.
        if (m_driver.sensor) {
            return VFW_E_WRONG_STATE;
        }
        m_driver.sensor = OpenSensor(*device);
        return m_driver.sensor ? S_OK : HRESULT_FROM_WIN32(ERROR_OPEN_FAILED);
    }

    HRESULT Set(const GUID& set, DWORD number, std::span<const BYTE> data) override {
        if (const HRESULT result = CheckProperty(set, number); FAILED(result)) {
            return result;
        }
        DriverSettings& settings = m_driver.settings;
        // Two properties carry a record of their own. The others are plain LONG numbers.
        switch (const auto property = static_cast<DriverProperty>(number - kDriverPropertyBase)) {
            case DriverProperty::DateStamp:
                return Unpack<DateStampRecord>(data, [&](const auto& record) { return settings.SetDateStamp(record); });
            case DriverProperty::ExifInfo:
                return Unpack<ExifSettingParams>(data, [&](const auto& params) { return settings.SetExif(params); });
            default:
                return Unpack<LONG>(data, [&](LONG value) { return SetNumber(property, value); });
        }
    }

    HRESULT Get(const GUID& set, DWORD number, std::span<BYTE> data) override {
        if (const HRESULT result = CheckProperty(set, number); FAILED(result)) {
            return result;
        }
        switch (const auto property = static_cast<DriverProperty>(number - kDriverPropertyBase)) {
            case DriverProperty::DateStamp:
                // This record comes without its pixel pointer, which the stamp cleared when it
                // copied the pixels.
                return Pack(m_driver.settings.PendingDateStamp(), data);
            case DriverProperty::ExifInfo:
                return E_PROP_ID_UNSUPPORTED;
            case DriverProperty::FrameCount:
                // Reading starts the count anew. The exchange is one atomic step, so a frame that
                // the live thread counts at the same moment falls into this count or the next.
                return Pack(m_driver.framesSinceRead.exchange(0), data);
            case DriverProperty::Flash:
                // Reading does not return the mode that was set: it gives 1 when the hardware
                // reports low light, else 0. The stored mode serves CurrentLook.
                return Pack(LONG{ReadHardware().light == Light::Low}, data);
            default:
                return Pack(m_driver.settings.Number(property), data);
        }
    }

    // The numbers of IAMVideoProcAmp and IAMCameraControl do not overlap, so these three serve both.

    HRESULT GetRange(LONG property, PropertyRange& range) override {
        if (property != CameraControl_Effect && property != CameraControl_AutoFocus) {
            return DriverSettings::GetRange(property, range);
        }
        // Effects are offered by their index in the table: five entries give a range of 0 to 4.
        const LONG last = property == CameraControl_Effect ? LONG{std::size(kControlEffects) - 1} : kLastFocusCell;
        range = {.max = last, .step = 1, .flags = VideoProcAmp_Flags_Manual};
        return S_OK;
    }

    HRESULT Set(LONG property, LONG value, LONG flags) override {
        if (property == CameraControl_Effect) {
            // The value is an index into the table, not a DriverEffect: 2 selects Solarize. The
            // flags matter only to the levels further down.
            return value >= 0 && value < std::ssize(kControlEffects)
                       ? SetNumber(DriverProperty::Effect, static_cast<LONG>(kControlEffects[value]))
                       : E_INVALIDARG;
        }
        return property == CameraControl_AutoFocus ? SetNumber(DriverProperty::AutoFocus, value)
                                                   : m_driver.settings.SetLevel(property, value, flags);
    }

    HRESULT Get(LONG property, LONG& value, LONG& flags) override {
        if (property == CameraControl_Effect) {
            const auto effect = static_cast<DriverEffect>(m_driver.settings.Number(DriverProperty::Effect));
            // The property set accepts any number as an effect, so the stored one may be absent
            // from the table. It is then reported as index 0, which is None.
            const auto* const listed = std::ranges::find(kControlEffects, effect);
            value = listed != std::end(kControlEffects) ? static_cast<LONG>(listed - kControlEffects) : 0;
        } else if (property == CameraControl_AutoFocus) {
            value = m_driver.settings.Number(DriverProperty::AutoFocus);
        } else {
            return m_driver.settings.GetLevel(property, value, flags);
        }
        flags = VideoProcAmp_Flags_Manual;
        return S_OK;
    }

    HRESULT SetMode(IPin* stillPin, LONG mode) override {
        // The address has to be that of this filter's own still pin, and a trigger is the only
        // mode.
        if (stillPin != &m_driver.stillPin || mode != VideoControlFlag_Trigger) {
            return E_INVALIDARG;
        }
        if (!m_driver.stillPin.IsConnected()) {
            return VFW_E_NOT_CONNECTED;
        }
        const std::lock_guard lock(m_mutex);
        // The stream exists only between Start and Stop, and only with a sensor. The lock keeps
        // Stop from destroying it during the trigger.
        if (!m_stills) {
            return VFW_E_WRONG_STATE;
        }
        m_stills->Trigger();
        return S_OK;
    }

    bool IsSource() const override { return true; }

    HRESULT Start() override {
        const std::lock_guard lock(m_mutex);
        // Without a loaded sensor the filter still starts, but has no streams, and SetMode reports
        // a wrong state.
        if (m_driver.sensor) {
            m_live.emplace(m_driver, Graph());
            m_stills.emplace(m_driver);
        }
        return S_OK;
    }

    void Stop() override {
        const std::lock_guard lock(m_mutex);
        // Each reset asks the stream's thread to stop and waits for its end, so Stop can last
        // until the open stills are delivered.
        m_live.reset();
        m_stills.reset();
    }

private:
    void AddToClipPlan(ClipPlan& plan) override { plan.video.size = m_driver.capturePin.Size(); }

    // Both property interfaces come through here, so an effect or focus command has the same
    // outcome by either way.
    HRESULT SetNumber(DriverProperty property, LONG value) {
        const HRESULT result = m_driver.settings.SetNumber(property, value);
        // The value is stored before the message goes out, so whoever reads the property on its
        // arrival finds the new one.
        if (property == DriverProperty::PreFlash) {
            m_driver.queue.Send(PREFLASH_LIGHT_ID);
        } else if (const auto status = property == DriverProperty::AutoFocus ? FocusAnswer(value) : std::nullopt) {
            m_driver.queue.Send(AUTO_FOCUS_ID, *status);
        }
        return result;
    }

    // Declared before the streams and therefore destroyed after them: their threads hold a
    // reference to it until they are joined.
    Driver m_driver{*this};
    std::mutex m_mutex;  ///< Guards the sensor's opening and the streams, which never take it.
    std::optional<LiveStream> m_live;
    std::optional<StillStream> m_stills;
};

}  // namespace

void RegisterCaptureFilter() {
    RegisterComClass<CaptureFilter>(CLSID_VideoCapture);
}

}  // namespace platform
