#include "capture/graph/output_size.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "capture/graph/step_log.h"

namespace {

float RatioOf(SIZE size) {
    return static_cast<float>(size.cx) / static_cast<float>(size.cy);
}

/// The best stand-in for a size among the formats seen so far.
class NearestFormat {
public:
    explicit NearestFormat(SIZE wanted) : m_wanted(wanted) {}

    void Consider(const AM_MEDIA_TYPE& type, SIZE size, bool isFirstEntry) {
        if (size.cx >= 1 && size.cy >= 1 && (isFirstEntry || IsNearer(size))) {
            m_type = type;
            m_size = size;
            m_ratio = RatioOf(size);
        }
    }

    const AM_MEDIA_TYPE* Type() const { return m_type ? &*m_type : nullptr; }
    SIZE Size() const { return m_size; }

private:
    bool IsNearer(SIZE size) const {
        const float distance = std::abs(RatioOf(size) - RatioOf(m_wanted));
        const float bestDistance = std::abs(m_ratio - RatioOf(m_wanted));
        return distance < bestDistance ||
               (distance == bestDistance && std::abs(size.cx - m_wanted.cx) < std::abs(m_size.cx - m_wanted.cx));
    }

    SIZE m_wanted;
    std::optional<AM_MEDIA_TYPE> m_type;
    SIZE m_size;
    float m_ratio = 0;
};

HRESULT ReportUnchanged(HRESULT result) {
    AppLog(u"%sSetupOutputSizeOfSourceStream, hrRet: 0x%x, bSetupSuccess: %d", kTagFail, result, false);
    return result;
}

HRESULT ApplyFormat(IAMStreamConfig& config, const AM_MEDIA_TYPE* type, SIZE size, std::u16string_view successText,
                    std::u16string_view failureText) {
    const HRESULT result = Checked(config.SetFormat(type), failureText);
    if (FAILED(result)) {
        return ReportUnchanged(result);
    }
    AppLog(successText, kTagInfo, size.cx, size.cy);
    return result;
}

}  // namespace

SIZE FrameSizeOf(const VIDEOINFOHEADER& format) {
    return {format.biWidth, std::abs(format.biHeight)};
}

DWORD FourCcOf(const VIDEOINFOHEADER& format) {
    return format.biCompression & ~BI_SRCPREROTATE;
}

HRESULT SetupOutputSizeOfSourceStream(IAMStreamConfig* config, SIZE size, IfSizeMissing ifMissing,
                                      const FormatCheck& isAcceptable) {
    if (config == nullptr) {
        return E_POINTER;
    }
    if (size.cx == 0 || size.cy == 0) {
        return E_INVALIDARG;
    }
    int count = 0;
    int capabilityBytes = 0;
    HRESULT result = config->GetNumberOfCapabilities(count, capabilityBytes);
    AppLog(u"%sOutput pin of source filter stream config capabilities count: %d", kTagInfo, count);
    AppLog(u"%sSet capture source pin output size %dx%d", kTagInfo, size.cx, size.cy);
    if (FAILED(result) || count == 0 || capabilityBytes == 0) {
        return Checked(E_FAIL, u"%s Wrong stream config capabilities");
    }

    NearestFormat nearest(size);
    for (int index = 0; index < count; ++index) {
        AM_MEDIA_TYPE type;
        result = config->GetStreamCaps(index, type);
        const VIDEOINFOHEADER* format = type.VideoInfo();
        if (FAILED(result) || format == nullptr) {
            continue;
        }
        const SIZE offered = FrameSizeOf(*format);
        AppLog(u"%s Support resolution %dx%d, Format: 0x%x", kTagInfo, offered.cx, offered.cy, FourCcOf(*format));
        if (offered != size) {
            nearest.Consider(type, offered, index == 0);
        } else if (!isAcceptable || isAcceptable(*format)) {
            return ApplyFormat(*config, &type, size, u"%sSetup stream output size: %dx%d", u"%sSetup stream format");
        }
    }
    if (ifMissing == IfSizeMissing::KeepFormat) {
        return ReportUnchanged(result);
    }
    return ApplyFormat(*config, nearest.Type(), nearest.Size(), u"%sSetup suitable stream output size: %dx%d",
                       u"%sSetup suitable stream format");
}
