/*
 * Draws the date stamp into a bitmap, turns it to suit the frame and hands it to a sender with its
 * position. Create must come first, with a size code that gives the same stamp size as the shot's.
 * One mutex guards the bitmap and its size in every method of DateStamp.
 */
#include "imaging/stamp/date_stamp.h"

#include <algorithm>

#include "foundation/capture_codes.h"
#include "imaging/pixels/block_size.h"
#include "imaging/pixels/rotate.h"

namespace {

constexpr int kStampBitsPerPixel = 24;
constexpr int kStampHeight = 50;
constexpr SIZE kTextMargins{15, 5};

struct StampMetrics {
    DWORD sizeCode;
    int width;
    int fontHeight;
};

// Stands for every code that is not in kSpecialMetrics; its own size code is never compared.
constexpr StampMetrics kUsualMetrics{0, 200, 24};
constexpr StampMetrics kSpecialMetrics[] = {
    {SIZE_160x120, 100, 12},       {SIZE_176x144, 100, 12},   {SIZE_320x240, 200, 20},
    {SIZE_VIDEO_640x480, 100, 24}, {SIZE_1280x960, 400, 50},  {SIZE_1600x1200, 400, 50},
    {SIZE_2048x1536, 400, 50},     {SIZE_2592x1944, 400, 50}, {SIZE_3264x2448, 400, 50},
};

StampMetrics MetricsOf(DWORD sizeCode) {
    const auto* metrics = std::ranges::find(kSpecialMetrics, sizeCode, &StampMetrics::sizeCode);
    return metrics == std::end(kSpecialMetrics) ? kUsualMetrics : *metrics;
}

// Both values refer to the frame as it lies before the driver turns it.
struct Placement {
    StampCorner corner;
    Rotation turn;
};

/// The driver stamps its frame before it turns it, so the stamp is turned the other way, and lies in the corner that
/// will become the bottom-right one.
Placement PlacementOf(const DateStampShot& shot) {
    if (shot.format != ColorFormat::Yuv420SemiPlanar) {
        return {shot.cornerSetting, Rotation::None};
    }
    // The corner setting does not count here. For Clockwise90, the top-right corner ends up
    // bottom-right, and 270 + 90 degrees bring the stamp upright.
    switch (shot.pictureRotation) {
        case Rotation::Clockwise90:
            return {StampCorner::TopRight, Rotation::Clockwise270};
        case Rotation::Half:
            return {StampCorner::TopLeft, Rotation::Half};
        case Rotation::Clockwise270:
            return {StampCorner::BottomLeft, Rotation::Clockwise90};
        default:
            return {StampCorner::BottomRight, Rotation::None};
    }
}

bool TurnThrough(std::span<BYTE> scratch, std::span<BYTE> pixels, SIZE size, Rotation turn) {
    if (turn == Rotation::None) {
        return true;
    }
    if (!RotateImageBlock(pixels, scratch, turn, size, kStampBitsPerPixel, size)) {
        return false;
    }
    // The turned pixels go back into the bitmap's own bits, because the record that is sent points
    // there.
    std::copy_n(scratch.begin(), pixels.size(), pixels.begin());
    return true;
}

}  // namespace

SIZE GetDateStampSize(DWORD sizeCode) {
    return {MetricsOf(sizeCode).width, kStampHeight};
}

bool DateStamp::Create(DWORD sizeCode) {
    const std::lock_guard lock(m_mutex);
    // The old bitmap goes before the new one is made, so the two never take memory together. If
    // that fails, no bitmap is left and ApplyDateStamp returns false.
    m_bitmap = {};
    m_size = GetDateStampSize(sizeCode);
    m_bitmap = CreateDIBSection(m_size, kStampBitsPerPixel);
    return static_cast<bool>(m_bitmap);
}

void DateStamp::Free() {
    const std::lock_guard lock(m_mutex);
    m_bitmap = {};
}

bool DateStamp::Exists() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<bool>(m_bitmap);
}

bool DateStamp::ApplyDateStamp(std::span<BYTE> scratch, const DateStampShot& shot, const Sender& send) {
    // Held until `send` returns, so that Free or Create on another thread cannot take the pixels
    // away meanwhile. A sender that called back would lock the same mutex twice.
    const std::lock_guard lock(m_mutex);
    if (scratch.empty() || !m_bitmap || m_size != GetDateStampSize(shot.sizeCode)) {
        return false;
    }

    // The bits still hold the last stamp, perhaps turned, and the text is drawn without a
    // background, so old digits would show through.
    std::ranges::fill(m_bitmap.bits, BYTE{0});
    const StampTextLayout layout{m_size, MetricsOf(shot.sizeCode).fontHeight, kTextMargins, shot.cornerSetting};
    const auto [corner, turn] = PlacementOf(shot);
    if (!DrawStampText(m_bitmap.bitmap.Get(), shot.mainWindow, layout) ||
        !TurnThrough(scratch, m_bitmap.bits, m_size, turn)) {
        return false;
    }

    // The corner is worked out with the turned size, since that is the shape the driver gets.
    const SIZE stampSize = TurnedSize(m_size, turn);
    const SIZE pictureSize = InWholeSensorBlocks(shot.pictureSize);
    const POINT position = PlaceInCorner(stampSize, RECT::At({}, pictureSize), corner);
    send({m_bitmap.bits.data(), stampSize, pictureSize, position, shot.format});
    return true;
}
