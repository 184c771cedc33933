/*
 * Offers the fixed list of formats that a camera pin can deliver and remembers which one is
 * chosen. The pin's category decides the list at construction. Callers enumerate it by index and
 * choose with SetFormat, which accepts listed formats only; Size and Compression then report the
 * choice.
 */
#include "platform/media/driver/camera_pin.h"

#include <algorithm>

namespace platform {
namespace {

// Has to be in each of the three size lists, because the constructor dereferences the search
// result unchecked.
constexpr SIZE kInitialSize{640, 480};

constexpr SIZE kPreviewSizes[] = {{640, 480}, {800, 480}, {576, 480}, {608, 480}, {480, 480}, {352, 480}};

constexpr SIZE kCaptureSizes[] = {{128, 96}, {176, 144}, {320, 240}, {352, 288}, {640, 480}};

// clang-format off
constexpr SIZE kStillSizes[] = {
    {160, 120}, {176, 144}, {320, 240}, {352, 288}, {640, 480}, {1280, 960}, {1600, 1200}, {2048, 1536},
    {2592, 1944}, {2592, 1952}, {3264, 2448},
    // Contact pictures.
    {120, 160}, {240, 320}, {272, 272}, {480, 480},
    // 5:3.
    {160, 96}, {176, 96}, {320, 192}, {352, 208}, {640, 384}, {1280, 768}, {1600, 960}, {2048, 1216},
    {2592, 1552}, {3264, 1952},
};
// clang-format on

std::vector<VIDEOINFOHEADER> Combine(std::span<const SIZE> sizes, std::initializer_list<DWORD> compressions) {
    // All compressions of one size come before the next size. On the still pin, index 0 is 160 x
    // 120 in FOURCC_IJPG, index 1 the same size in FOURCC_YV12, and index 2 is 176 x 144 in
    // FOURCC_IJPG.
    std::vector<VIDEOINFOHEADER> formats;
    for (const SIZE size : sizes) {
        for (const DWORD compression : compressions) {
            formats.push_back({size.cx, size.cy, compression});
        }
    }
    return formats;
}

std::vector<VIDEOINFOHEADER> FormatsOf(const GUID& category) {
    if (category == PIN_CATEGORY_STILL) {
        return Combine(kStillSizes, {FOURCC_IJPG, FOURCC_YV12});
    }
    // Any category other than still and preview gets the capture sizes.
    return category == PIN_CATEGORY_PREVIEW ? Combine(kPreviewSizes, {FOURCC_YV12})
                                            : Combine(kCaptureSizes, {FOURCC_YV12});
}

SIZE SizeOf(const VIDEOINFOHEADER& format) {
    return {format.biWidth, format.biHeight};
}

AM_MEDIA_TYPE MediaTypeOf(const VIDEOINFOHEADER& format) {
    return {MEDIATYPE_Video, MediaGuid(format.biCompression), FORMAT_VideoInfo, format};
}

}  // namespace

// `m_current` points into `m_formats`, so that list must be filled first and must not be
// reallocated afterwards. The search takes the first entry of the initial size, so a still pin
// starts with FOURCC_IJPG.
CameraPin::CameraPin(Filter& filter, const GUID& category)
    : Offering(filter, PINDIR_OUTPUT, MEDIATYPE_Video, category),
      m_formats(FormatsOf(category)),
      m_current(&*std::ranges::find(m_formats, kInitialSize, SizeOf)) {}

HRESULT CameraPin::GetNumberOfCapabilities(int& count, int& size) {
    count = static_cast<int>(m_formats.size());
    size = sizeof(VIDEOINFOHEADER);
    return S_OK;
}

HRESULT CameraPin::GetStreamCaps(int index, AM_MEDIA_TYPE& type) {
    if (index < 0 || index >= std::ssize(m_formats)) {
        return E_INVALIDARG;
    }
    type = MediaTypeOf(m_formats[index]);
    return S_OK;
}

HRESULT CameraPin::GetFormat(AM_MEDIA_TYPE& type) {
    type = MediaTypeOf(*m_current);
    return S_OK;
}

HRESULT CameraPin::SetFormat(const AM_MEDIA_TYPE* type) {
    if (type == nullptr) {
        return E_POINTER;
    }
    // The whole header is compared, so a listed size with an unlisted compression is refused, as
    // is a type without video info.
    const auto listed =
        type->VideoInfo() != nullptr ? std::ranges::find(m_formats, *type->VideoInfo()) : m_formats.end();
    if (listed == m_formats.end()) {
        return VFW_E_INVALIDMEDIATYPE;
    }
    // Points at the pin's own entry, not at the caller's, which may be gone after the call.
    m_current = &*listed;
    return S_OK;
}

SIZE CameraPin::Size() const {
    return SizeOf(*m_current);
}

DWORD CameraPin::Compression() const {
    return m_current.load()->biCompression;
}

}  // namespace platform
