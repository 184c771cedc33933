// The large buffers of the capture pipeline are planned together first, so that memory never runs out half-way.

#include <algorithm>

#include "app/camera_app.h"
#include "app/modes/buffer_sizes.h"
#include "app/registry_paths.h"
#include "foundation/error.h"
#include "foundation/error_ids.h"
#include "foundation/registry_helpers.h"
#include "platform/core/memory.h"
#include "platform/graphics/color.h"

namespace {

constexpr DWORD kSafetyMarginBytes = 972800;
constexpr DWORD kPlannedSportShotBytes = RawFrameSize(kSeriesFrameSize, ColorFormat::Rgb565);
constexpr DWORD kSportFrameBytes = RawFrameSize(kSeriesFrameSize, ColorFormat::Yuv420Planar);

/// The plan counts ten shots of a burst, at half a byte a pixel.
constexpr DWORD kPlannedBurstShots = 10;

/// The bitmap in which the largest text is drawn, on phones that smooth their fonts that way.
DWORD FontTuningBytes(std::initializer_list<const OsdDescriptorSet*> sets) {
    if (ReadRegDwordOr(MakerPath(u"General\\TuneFontQualityInARGBSurface"), 0) != 1) {
        return 0;
    }
    SIZE largest;
    for (const OsdDescriptorSet* set : sets) {
        for (const OsdControlDesc& control : set->controls) {
            if (control.type == OsdControlType::Text) {
                largest = {std::max(largest.cx, control.size.cx), std::max(largest.cy, control.size.cy)};
            }
        }
    }
    return RawFrameSize(largest, ColorFormat::Rgb565);
}

std::span<BYTE> TakeFromPool(COmbrixMemManagement& pool, DWORD size) {
    BYTE* block = pool.VirtualAlloc(size);
    return {block, block != nullptr ? size : 0};
}

}  // namespace

bool CVqCameraApp::IsReviewingSeries() const {
    return IsSeriesType(CurrentType()) && InMode(MODE_REVIEW);
}

bool CVqCameraApp::WantsDateStamp() const {
    return m_dwOptionFlags.Has(OPTION_DATE_STAMP) && m_Preferences.Get(pref::kDateStamp);
}

bool CVqCameraApp::NeedsStampBitmap() const {
    const ProfileType type = CurrentType();
    return WantsDateStamp() && (type == ProfileType::Photo || type == ProfileType::Theme ||
                                type == ProfileType::GpsPhoto || IsSeriesType(type));
}

DWORD CVqCameraApp::CalSaveBufferSize() const {
    return SaveBufferSizeFor(CurrentType(), CurrentSizeCode(), ActiveCamera());
}

bool CVqCameraApp::CalMemRequired(DWORD flags) {
    const auto planned = [](bool wanted, std::size_t bytes) { return wanted ? static_cast<DWORD>(bytes) : 0; };
    const ProfileType type = CurrentType();
    const SIZE shot = GetImageCaptureSize();
    if (type == ProfileType::Panorama) {
        m_sizePanoramaBuf = PanoramaSizeFor(shot, m_Preferences);
    }

    const DWORD save = planned(flags & BUFFER_SAVE, CalSaveBufferSize());
    const DWORD layer = planned(flags & BUFFER_DISPLAY_LAYER, kScreenPictureBytes);
    const DWORD review = planned(flags & BUFFER_REVIEW, 2 * kScreenPictureBytes);
    const DWORD stamp = planned((flags & BUFFER_DATE_STAMP) != 0 && NeedsStampBitmap(),
                                RawFrameSize(GetDateStampSize(CurrentSizeCode()), ColorFormat::Rgb888));
    const DWORD sport =
        planned(type == ProfileType::Sport, m_Preferences.Get(pref::kSportCount) * kPlannedSportShotBytes);
    const DWORD burst = planned(type == ProfileType::Burst,
                                shot.cx * shot.cy / 2 * kPlannedBurstShots + RawFrameSize(shot, ColorFormat::Rgb565));
    const DWORD panorama = planned(type == ProfileType::Panorama, PanoramaBufferSizeFor(m_sizePanoramaBuf));
    const DWORD total = save + layer + review + stamp + sport + burst + panorama + kSafetyMarginBytes +
                        FontTuningBytes({&m_StartupDescriptors, &m_MainDescriptors, &m_MenuDescriptors});

    const DWORD available = GlobalMemoryStatus().dwAvailPhys;
    AppLog(u" : nSaveBuSize : %d, nbmpPreview : %d, nbmpMV : %d, nbmpDating : %d", save, layer, review, stamp);
    AppLog(u" : Profile : %d, nSport : %d, nBurst : %d, nPanorama : %d", type, sport, burst, panorama);
    AppLog(u"  -CalMemRequired() %d %d", available, total);
    if (available < total) {
        AppLog(u"  -CalMemRequired() = FALSE");
    }
    return available >= total;
}

bool CVqCameraApp::AllocateBuffer(DWORD flags) {
    m_BurstReviewBuf = {};
    if ((flags & BUFFER_SAVE) != 0) {
        if (!m_pSaveBuf.empty()) {
            return false;
        }
        m_pSaveBuf = TakeFromPool(m_MemPool, CalSaveBufferSize());
        if (m_pSaveBuf.empty()) {
            return false;
        }
    }
    if ((flags & BUFFER_DISPLAY_LAYER) != 0) {
        m_DisplayLayer.CreateLayerBitmap();
    }
    const bool allocated =
        ((flags & BUFFER_REVIEW) == 0 || CreateReviewBitmap()) &&
        ((flags & BUFFER_DATE_STAMP) == 0 || !NeedsStampBitmap() || m_DateStamp.Create(CurrentSizeCode())) &&
        AllocateProfileBuffers(flags);
    if (allocated) {
        AppLog(u"  -AllocateBuffer() = TRUE");
    }
    return allocated;
}

bool CVqCameraApp::CreateReviewBitmap() {
    m_dwFeatureFlags.Set(FEATURE_MV_BITMAP);
    AppLog(u"    SendBmpToMV() = %d", m_dwFeatureFlags.Has(FEATURE_MV_BITMAP));
    const SIZE picture = GetOrientedSize(kOsdSize);
    const SIZE both{picture.cx, 2 * picture.cy};
    AppLog(u"    bmpMV = %d %d", both.cx, both.cy);
    if (!CamGFunc::CreateDIBBuffer(both, m_ReviewBitmap, kRgb565Bits, true)) {
        AppLog(u"    PrepareBitmapBuffer fail %d %d", both.cx, both.cy);
        return false;
    }
    return true;
}

bool CVqCameraApp::AllocateProfileBuffers(DWORD flags) {
    switch (CurrentType()) {
        case ProfileType::Sport:
            return (flags & BUFFER_SERIES) == 0 || AllocateSportFrames();
        case ProfileType::Panorama:
            m_pPanoramaBuf = TakeFromPool(m_MemPool, PanoramaBufferSizeFor(m_sizePanoramaBuf));
            return !m_pPanoramaBuf.empty();
        case ProfileType::Burst:
            return !CatchError(
                [this] { m_BurstReviewBuf.resize(RawFrameSize(GetImageCaptureSize(), ColorFormat::Rgb565)); });
        default:
            return true;
    }
}

bool CVqCameraApp::AllocateSportFrames() {
    for (int shot = 0; shot < m_Preferences.Get(pref::kSportCount); ++shot) {
        AppLog(u"sport  +malloc%d(%lu)++", shot, kSportFrameBytes);
        const std::span<BYTE> frame = TakeFromPool(m_MemPool, kSportFrameBytes);
        AppLog(u"sport  -malloc%d(%lu)--", shot, kSportFrameBytes);
        if (frame.empty()) {
            return false;
        }
        const LogScope scope(Format(u"sport  +m_apBurstBuf.Add(%d)++", shot),
                             Format(u"sport  -m_apBurstBuf.Add(%d)--", shot));
        m_apBurstBuf.push_back(frame);
    }
    return true;
}

int CVqCameraApp::PrepareBuffer(DWORD flags) {
    FinishSeriesSaving();
    flags = ReleaseReplannedBuffers(flags);

    bool prepared = CalMemRequired(flags);
    if (!prepared) {
        AppLog(u" : PrepareBuffer : Memory is not enough");
    } else if (!AllocateBuffer(flags)) {
        AppLog(u" : Doesn't allocate memory");
        prepared = false;
    } else if (CurrentType() == ProfileType::Photo) {
        m_Preferences.nPhotoSize = static_cast<std::int16_t>(CurrentSizeCode());
    } else if (CurrentType() == ProfileType::Theme && !m_Theme.bReady && !PrepareTheme()) {
        return IDS_ERR_OUT_OF_MEMORY;  // It has shown its own notice, and gone to the first profile.
    }
    if (prepared) {
        return 0;
    }
    AppLog(u": Low memory and can't launch camera");
    ShowStartFailure(IDS_ERR_LOW_MEMORY, ButtonSet::Ok);
    return IDS_ERR_OUT_OF_MEMORY;
}

DWORD CVqCameraApp::ReleaseReplannedBuffers(DWORD flags) {
    if ((flags & BUFFER_DATE_STAMP) != 0) {
        m_DateStamp.Free();
    }
    if ((flags & BUFFER_REVIEW) != 0) {
        ReleaseReviewBitmap();
    }
    if ((flags & BUFFER_DISPLAY_LAYER) != 0) {
        m_DisplayLayer.FreeLayerBitmap();
    }
    if (IsReviewingSeries()) {
        // The pool is released only as a whole, so the save buffer stays with the shots.
        return m_pSaveBuf.empty() ? flags : flags & ~BUFFER_SAVE;
    }
    ReleasePool();
    return flags | BUFFER_SAVE | BUFFER_SERIES;
}

bool CVqCameraApp::PrepareTheme() {
    if (m_dwFeatureFlags.Has(FEATURE_THEME_PROFILE) && !m_bTemplateSearchDone && !m_hTemplateSearchThread) {
        StartTemplateSearch();
    }
    if (!EnterThemeCapture()) {
        return false;
    }
    AdoptTemplateSize();
    return true;
}

void CVqCameraApp::AdoptTemplateSize() {
    CurrentProfile().CaptSize[ActiveCamera()] = m_Theme.nSizeClass;
    m_Preferences.nPhotoSize = static_cast<std::int16_t>(m_Theme.nSizeClass);
}

void CVqCameraApp::ReleasePool() {
    ResetSeries();
    m_apBurstBuf.clear();
    m_pSaveBuf = {};
    m_pPanoramaBuf = {};
    m_MemPool.VirtualFree(false);
}

void CVqCameraApp::ReleaseReviewBitmap() {
    m_ReviewPicture = {};
    CamGFunc::ReleaseDIBBuffer(m_ReviewBitmap);
}

void CVqCameraApp::ReleaseViewBuffers() {
    if (!IsReviewingSeries()) {
        ReleasePool();
    }
    m_DateStamp.Free();
    m_BurstReviewBuf = {};
}

void CVqCameraApp::ReleaseMemoryBuffer() {
    ReleaseReviewBitmap();
    ReleasePool();
    ReleaseOSDBuffer();
    m_pReviewFrameBuf = {};
    m_bStopTemplateSearch = true;
    StopTemplateSearch();
    m_Templates.Clear();
}
