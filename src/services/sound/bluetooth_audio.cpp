#include "services/sound/bluetooth_audio.h"

#include "platform/core/debug_output.h"
#include "platform/core/text.h"

namespace {

constexpr UINT kBuiltInDevice = 0;
constexpr DWORD kAllFlags = 0xFFFFFFFF;

std::optional<UINT> FindHeadset() {
    for (UINT device = 0, count = waveOutGetNumDevs(); device < count; ++device) {
        const std::optional<WAVEOUTCAPS> capabilities = waveOutGetDevCaps(device);
        if (capabilities && TextIn(capabilities->szPname).starts_with(kBluetoothOutputName)) {
            return device;
        }
    }
    return std::nullopt;
}

}  // namespace

bool GetA2DPDeviceID(UINT& deviceId) {
    const std::optional<UINT> headset = FindHeadset();
    deviceId = headset.value_or(0);
    NKDbgPrintfW(u"[SPA]A2DPDeviceID=%d\r\n", deviceId);
    return headset.has_value();
}

MMRESULT SetA2DPPreferredAudio() {
    UINT headset = 0;
    const MMRESULT result =
        GetA2DPDeviceID(headset) ? waveOutMessage(WAVE_MAPPER, DRVM_MAPPER_PREFERRED_SET, headset, 0) : kNoHeadset;
    NKDbgPrintfW(u"[SPA]SetA2DPPreferredAudio=%d\r\n", result);
    return result;
}

MMRESULT SetA2DPNonPreferredAudio() {
    UINT headset = 0;
    const MMRESULT result = GetA2DPDeviceID(headset)
                                ? waveOutMessage(WAVE_MAPPER, DRVM_MAPPER_PREFERRED_SET, kBuiltInDevice, kAllFlags)
                                : kNoHeadset;
    NKDbgPrintfW(u"[SPA]SetA2DPNonPreferredAudio=%d\r\n", result);
    return result;
}
