// Scaling and turning work on planes: the three of a YUV frame, or the one of a four-byte RGB picture. Each step is
// left out when it has nothing to do, and the last one writes straight into the target.
#include "platform/media/codecs/frame_converter.h"

#include <libyuv/convert.h>
#include <libyuv/convert_argb.h>
#include <libyuv/convert_from_argb.h>
#include <libyuv/rotate.h>
#include <libyuv/rotate_argb.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include <algorithm>

#include "platform/media/codecs/yuv_packing.h"

namespace platform {
namespace {

/// Blue, green, red and an unused byte.
constexpr int kArgbBytes = 4;

using YuvPlanes = std::array<ConstPlane, 3>;

/// Memory for the result of one step.
class WorkPlane {
public:
    // The plane points into this object, so it lasts until the next Allocate or the end of the
    // object. Its bytes are unspecified until a step writes them.
    Plane Allocate(SIZE size, int sampleBytes) {
        const int stride = size.cx * sampleBytes;
        m_bytes = std::make_unique_for_overwrite<BYTE[]>(static_cast<std::size_t>(stride) * size.cy);
        return {m_bytes.get(), stride, size, sampleBytes};
    }

private:
    std::unique_ptr<BYTE[]> m_bytes;
};

bool IsRgb(ColorFormat format) {
    return IsOfFamily(format, ColorFamily::Rgb16) || IsOfFamily(format, ColorFamily::Rgb24);
}

// ---- Planes

void Scale(const ConstPlane& from, const Plane& to) {
    // The sample size picks the scaler. ScalePlane takes each byte as a sample of its own, so
    // paired chroma has to be split into planes before it gets here.
    if (from.sampleBytes == kArgbBytes) {
        libyuv::ARGBScale(from.data, from.stride, from.size.cx, from.size.cy, to.data, to.stride, to.size.cx,
                          to.size.cy, libyuv::kFilterBox);
    } else {
        libyuv::ScalePlane(from.data, from.stride, from.size.cx, from.size.cy, to.data, to.stride, to.size.cx,
                           to.size.cy, libyuv::kFilterBox);
    }
}

void Turn(const ConstPlane& from, const Plane& to, Rotation rotation) {
    constexpr int kDegreesPerStep = 90;
    // libyuv numbers its modes by degrees, so step 1 becomes 90 and step 3 becomes 270.
    // ConvertFrame has refused unknown rotations before this cast.
    const auto mode = static_cast<libyuv::RotationMode>(static_cast<int>(rotation) * kDegreesPerStep);
    const auto turn = from.sampleBytes == kArgbBytes ? libyuv::ARGBRotate : libyuv::RotatePlane;
    turn(from.data, from.stride, to.data, to.stride, from.size.cx, from.size.cy, mode);
}

void Transform(const ConstPlane& from, const Plane& to, Rotation rotation) {
    // The size the picture must have before the turn to fill the target: for 480x800 and a quarter
    // turn that is 800x480.
    const SIZE unturnedSize = TurnedSize(to.size, rotation);
    if (from.size == unturnedSize) {
        // With no rotation this is a plain copy, which is how an unchanged plane reaches the
        // target.
        Turn(from, to, rotation);
    } else if (rotation == Rotation::None) {
        Scale(from, to);
    } else {
        WorkPlane memory;
        const Plane scaled = memory.Allocate(unturnedSize, from.sampleBytes);
        Scale(from, scaled);
        Turn(scaled, to, rotation);
    }
}

/// The plane turned and at `size`: itself when it is that already, else a copy in `memory`.
ConstPlane Transformed(const ConstPlane& plane, SIZE size, Rotation rotation, WorkPlane& memory) {
    if (plane.size == size && rotation == Rotation::None) {
        return plane;
    }
    const Plane result = memory.Allocate(size, plane.sampleBytes);
    Transform(plane, result, rotation);
    return result;
}

// ---- RGB

void UnpackRgb(const ConstPlane& from, ColorFormat format, const Plane& argb) {
    // Whatever is neither Rgb888 nor Rgb565 is read as 1555, so a new RGB format needs a branch
    // here and in PackRgb.
    const auto unpack = format == ColorFormat::Rgb888   ? libyuv::RGB24ToARGB
                        : format == ColorFormat::Rgb565 ? libyuv::RGB565ToARGB
                                                        : libyuv::ARGB1555ToARGB;
    unpack(from.data, from.stride, argb.data, argb.stride, from.size.cx, from.size.cy);
}

/// The scaler rounds down, and so does packing, which together would darken a 16-bit picture by a whole step. A value
/// in the middle of its step survives both.
void CentreInSteps(const Plane& argb, ColorFormat format) {
    // A channel of 5 bits moves in steps of 8 and one of 6 bits in steps of 4. The step of 1
    // leaves the fourth byte as it is.
    const std::array<BYTE, kArgbBytes> steps{8, BYTE(format == ColorFormat::Rgb565 ? 4 : 8), 8, 1};
    for (int y = 0; y < argb.size.cy; ++y) {
        BYTE* const end = argb.Row(y) + argb.RowBytes();
        for (BYTE* pixel = argb.Row(y); pixel != end; pixel += kArgbBytes) {
            for (int channel = 0; channel < kArgbBytes; ++channel) {
                // A 5-bit value of 2 unpacks to 16. If the scaler loses one, 15 packs to 1, a step
                // too dark; centred at 20 it becomes 19, which still packs to 2.
                pixel[channel] = static_cast<BYTE>((pixel[channel] & -steps[channel]) | steps[channel] / 2);
            }
        }
    }
}

void PackRgb(const ConstPlane& argb, const Frame& target) {
    const auto pack = target.format == ColorFormat::Rgb888   ? libyuv::ARGBToRGB24
                      : target.format == ColorFormat::Rgb565 ? libyuv::ARGBToRGB565
                                                             : libyuv::ARGBToARGB1555;
    pack(argb.data, argb.stride, target.planes[0].data, target.planes[0].stride, argb.size.cx, argb.size.cy);
}

// ---- YUV

/// libyuv rounds chroma sizes up.
SIZE HalfRoundedUp(SIZE size) {
    return {(size.cx + 1) / 2, (size.cy + 1) / 2};
}

YuvPlanes CropYuv(const ConstFrame& planar, const RECT& region) {
    const SIZE chroma = planar.planes[1].size;
    // The planes themselves tell the sampling: chroma narrower or shorter than luma is halved that
    // way. 4:2:2 gives steps of 2 and 1.
    const int stepX = chroma.cx < planar.size.cx ? 2 : 1;
    const int stepY = chroma.cy < planar.size.cy ? 2 : 1;
    // Chroma sizes are rounded down, so the last column or row of an odd picture has no sample of
    // its own and borrows its neighbour's. At width 5 there are 2 chroma columns, and a left edge
    // of 4 gives 2, held to 1.
    const POINT origin{std::min(region.left / stepX, chroma.cx - 1), std::min(region.top / stepY, chroma.cy - 1)};
    // A region one pixel wide or high would halve to nothing, so it keeps one sample.
    const RECT chromaRegion =
        RECT::At(origin, {std::max(region.Width() / stepX, 1), std::max(region.Height() / stepY, 1)});
    return {planar.planes[0].Cropped(region), planar.planes[1].Cropped(chromaRegion),
            planar.planes[2].Cropped(chromaRegion)};
}

void YuvToYuv(const YuvPlanes& from, const Frame& target, Rotation rotation) {
    const ColorFormat planarFormat = PlanarFormatOf(target.format);
    // A target that is already planar is written directly; any other is first built in `memory`
    // and packed at the end.
    OwnedFrame memory = target.format == planarFormat ? OwnedFrame() : OwnedFrame(target.size, planarFormat);
    const Frame planar = memory ? memory.View() : target;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Each plane goes to the size of its counterpart, so a change of sampling, such as 4:2:0
        // to 4:4:4, is just a scaling of chroma.
        Transform(from[i], planar.planes[i], rotation);
    }
    if (memory) {
        PackYuv(planar, target);
    }
}

void YuvToRgb(const YuvPlanes& from, const Frame& target, Rotation rotation) {
    const SIZE size = target.size;
    // 4:2:2 chroma has full height and so counts as not halved: it is widened to the target's size
    // and converted as 4:4:4. So is a single row cut from a 4:2:0 picture.
    const bool halfChroma = from[1].size.cy < from[0].size.cy;
    const SIZE chromaSize = halfChroma ? HalfRoundedUp(size) : size;
    WorkPlane memory[4];
    const ConstPlane y = Transformed(from[0], size, rotation, memory[0]);
    const ConstPlane u = Transformed(from[1], chromaSize, rotation, memory[1]);
    const ConstPlane v = Transformed(from[2], chromaSize, rotation, memory[2]);
    const auto convert = [&](auto function, const Plane& to) {
        // These constants are full range, like ARGBToJ420 and ArgbToYuv444 on the way back, so
        // black stays 0 and white 255.
        function(y.data, y.stride, u.data, u.stride, v.data, v.stride, to.data, to.stride, &libyuv::kYuvJPEGConstants,
                 size.cx, size.cy);
    };

    if (halfChroma && target.format == ColorFormat::Rgb565) {
        convert(libyuv::I420ToRGB565Matrix, target.planes[0]);
    } else if (halfChroma && target.format == ColorFormat::Rgb888) {
        convert(libyuv::I420ToRGB24Matrix, target.planes[0]);
    } else {
        const Plane argb = memory[3].Allocate(size, kArgbBytes);
        convert(halfChroma ? libyuv::I420ToARGBMatrix : libyuv::I444ToARGBMatrix, argb);
        PackRgb(argb, target);
    }
}

/// libyuv has no full-range conversion that keeps all chroma.
void ArgbToYuv444(const ConstPlane& argb, const std::array<Plane, 3>& planes) {
    struct Coefficients {
        int blue, green, red, offset;
    };
    constexpr int kOne = 1000;
    // In thousandths. The luma weights add up to 1000 and those of each chroma row to 0, so a grey
    // pixel gives its own value and 128 twice.
    constexpr Coefficients kCoefficients[] = {{114, 587, 299, 0}, {500, -331, -169, 128}, {-81, -419, 500, 128}};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const auto [blue, green, red, offset] = kCoefficients[i];
        for (int y = 0; y < argb.size.cy; ++y) {
            const BYTE* pixel = argb.Row(y);
            BYTE* const row = planes[i].Row(y);
            for (int x = 0; x < argb.size.cx; ++x, pixel += kArgbBytes) {
                const int sum = blue * pixel[0] + green * pixel[1] + red * pixel[2] + offset * kOne;
                // Pure blue gives (127500 + 128000 + 500) / 1000 = 256 for U, hence the cap. The
                // lowest chroma sum, 500, rounds to 1, so nothing goes below zero.
                row[x] = static_cast<BYTE>(std::min((sum + kOne / 2) / kOne, 255));
            }
        }
    }
}

void ArgbToYuv(const ConstPlane& argb, const Frame& target) {
    const SIZE size = argb.size;
    const bool halfChroma = IsOfFamily(target.format, ColorFamily::Yuv420);
    const SIZE chromaSize = halfChroma ? HalfRoundedUp(size) : size;
    // ARGBToJ420 writes chroma rounded up, while frames hold it rounded down. For 5x3 that is 3x2
    // against 2x1, so writing straight into the target would run past its planes. A 4:2:2 target
    // also fails this test and gets its chroma scaled down from full size.
    const bool direct = target.format == PlanarFormatOf(target.format) && target.planes[1].size == chromaSize;

    WorkPlane memory[3];
    const std::array planes = direct ? target.planes
                                     : std::array{memory[0].Allocate(size, 1), memory[1].Allocate(chromaSize, 1),
                                                  memory[2].Allocate(chromaSize, 1)};
    const auto& [y, u, v] = planes;
    if (halfChroma) {
        libyuv::ARGBToJ420(argb.data, argb.stride, y.data, y.stride, u.data, u.stride, v.data, v.stride, size.cx,
                           size.cy);
    } else {
        ArgbToYuv444(argb, planes);
    }
    if (!direct) {
        YuvToYuv({y, u, v}, target, Rotation::None);
    }
}

// ---- By the source's kind

void ConvertFromRgb(const ConstFrame& source, const RECT& region, const Frame& target, Rotation rotation) {
    const ConstPlane cropped = source.planes[0].Cropped(region);
    if (source.format == target.format && cropped.size == target.size && rotation == Rotation::None) {
        CopyPlane(cropped, target.planes[0]);
        return;
    }
    WorkPlane memory[2];
    const Plane unpacked = memory[0].Allocate(cropped.size, kArgbBytes);
    UnpackRgb(cropped, source.format, unpacked);
    // Only scaling from 16 bits to 16 bits needs this; without a change of size the values survive
    // unpacking and packing as they are.
    if (IsOfFamily(source.format, ColorFamily::Rgb16) && IsOfFamily(target.format, ColorFamily::Rgb16) &&
        TurnedSize(cropped.size, rotation) != target.size) {
        CentreInSteps(unpacked, source.format);
    }
    const ConstPlane argb = Transformed(unpacked, target.size, rotation, memory[1]);
    if (IsRgb(target.format)) {
        PackRgb(argb, target);
    } else {
        ArgbToYuv(argb, target);
    }
}

void ConvertFromYuv(const ConstFrame& source, const RECT& region, const Frame& target, Rotation rotation) {
    OwnedFrame unpacked;
    const YuvPlanes planes = CropYuv(AsPlanar(source, unpacked), region);
    if (IsRgb(target.format)) {
        YuvToRgb(planes, target, rotation);
    } else {
        YuvToYuv(planes, target, rotation);
    }
}

}  // namespace

bool ConvertFrame(const ConstFrame& source, const RECT& region, const Frame& target, Rotation rotation) {
    // Clipping changes a region that sticks out: one from 600 to 680 in a source 640 wide is cut
    // to 600 to 640, differs from what was asked, and is refused.
    if (!source || !target || !IsKnownRotation(rotation) || region.IsEmpty() ||
        region.Intersection(RECT::At({}, source.size)) != region) {
        return false;
    }
    if (IsRgb(source.format)) {
        ConvertFromRgb(source, region, target, rotation);
    } else {
        ConvertFromYuv(source, region, target, rotation);
    }
    return true;
}

bool ConvertFrame(const ConstFrame& source, const Frame& target, Rotation rotation) {
    return ConvertFrame(source, RECT::At({}, source.size), target, rotation);
}

}  // namespace platform
