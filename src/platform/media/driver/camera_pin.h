// The output pins of the capture filter, and the formats that they offer.
#pragma once

#include "platform/media/graph/filter_base.h"

namespace platform {

class CameraPin final : public Offering<Pin, IAMStreamConfig> {
public:
    /// The category decides the formats. The pin starts with 640 x 480.
    CameraPin(Filter& filter, const GUID& category);

    HRESULT GetNumberOfCapabilities(int& count, int& size) override;
    HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE& type) override;
    HRESULT GetFormat(AM_MEDIA_TYPE& type) override;
    HRESULT SetFormat(const AM_MEDIA_TYPE* type) override;

    SIZE Size() const;
    DWORD Compression() const override;

private:
    const std::vector<VIDEOINFOHEADER> m_formats;
    std::atomic<const VIDEOINFOHEADER*> m_current;
};

}  // namespace platform
