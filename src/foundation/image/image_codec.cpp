/*
 * Builds the public decoding operations on a codec's four primitives. Each runs inside a Session,
 * which calls Begin when built and End when destroyed, and keeps the image record and a memory
 * budget in between. For a frame list, FrameInfo describes each frame, Framing gives its region
 * and size, and Decode lets the codec write the pixels straight into a new bitmap. The file
 * versions open a mapped stream and hand over to the stream versions.
 */
#include "foundation/image/image_codec.h"

#include <algorithm>
#include <limits>

#include "foundation/error.h"
#include "foundation/utility_library.h"
#include "platform/core/memory.h"
#include "platform/core/scope_exit.h"

namespace {

constexpr DWORD kCodecFramework = 30001;

// The places that errors name.
constexpr DWORD kReadFileImageInfo = 18;
constexpr DWORD kDecodeFileToDib = 35;
constexpr DWORD kDecodeToDib = 72;
constexpr DWORD kDecodeFileFramesClipped = 104;
constexpr DWORD kDecodeFramesClipped = 144;
constexpr DWORD kDecodeFrames = 146;

// And what went wrong there.
constexpr DWORD kArguments = 1;
constexpr DWORD kFrameCount = 2;
constexpr DWORD kFrameList = 3;
constexpr DWORD kFrame = 4;

/// Which part of each frame is decoded, and how it is scaled: by `to` / `from`, for each axis.
struct Framing {
    std::optional<RECT> clip;
    SIZE to{1, 1};
    SIZE from{1, 1};

    RECT RegionOf(const RECT& frame) const { return clip ? frame.Intersection(*clip) : frame; }
    SIZE Scaled(SIZE size) const { return {Scaled(size.cx, to.cx, from.cx), Scaled(size.cy, to.cy, from.cy)}; }

    // The product is taken in 64 bits and the quotient cut off: 5 pixels at 50 of 100 give 2, and
    // 1 pixel gives 0.
    static LONG Scaled(LONG length, LONG to, LONG from) {
        return static_cast<LONG>(
            std::clamp<LONGLONG>(LONGLONG{length} * to / from, 0, std::numeric_limits<LONG>::max()));
    }
};

/// Keeps a codec begun, with what it found, for one operation.
class Session {
public:
    Session(CImageCodec& codec, CImageStream& stream) : m_codec(codec), m_stream(stream) {
        // A constructor that throws gets no destructor call, so this guard ends a codec whose
        // Begin failed halfway.
        ScopeExit endAfterFailure([&codec] { codec.End(); });
        codec.Begin(stream, &m_image);
        endAfterFailure.Dismiss();
    }
    ~Session() { m_codec.End(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const CodecImageInfo& Image() const { return m_image; }

    void RequireFrames(DWORD place) const {
        if (m_image.frameCount <= 0) {
            ThrowError(IDS_ERR_NO_FRAMES, {kCodecFramework, place, kFrameCount});
        }
    }

    CodecFrameInfo FrameInfo(int index) const {
        CodecFrameInfo frame;
        m_codec.GetFrameInfo(m_stream, frame, index);
        return frame;
    }

    // Works on its own copy of the frame, since the region, the output memory and the palette of
    // the new bitmap are entered there for the codec.
    CDibImage Decode(int index, CodecFrameInfo frame, const RECT& region, SIZE size) {
        TakeMemory(size, frame.bytesPerPixel);
        CDibImage dib;
        dib.Create(size.cx, size.cy, frame.bytesPerPixel, frame.withMask);
        dib.SetTransparent(frame.transparentIndex);
        frame.targetRect = region;
        frame.output = {dib.Pixels(), dib.MaskPixels(), dib.Padding(), dib.Size()};
        frame.palette = dib.Palette();
        m_codec.DecodeFrame(m_stream, frame, index);
        // DecodeFrame receives the palette to fill in, so it can be applied only afterwards.
        dib.ApplyPalette();
        return dib;
    }

    ImageFrames DecodeAll(const Framing& framing, DWORD place) {
        RequireFrames(place);
        ImageFrames frames;
        AllocateOrThrow({kCodecFramework, place, kFrameList}, [&] { frames.reserve(m_image.frameCount); });
        for (int index = 0; index < m_image.frameCount; ++index) {
            frames.push_back(
                AllocateOrThrow({kCodecFramework, place, kFrame}, [&] { return DecodeOne(index, framing); }));
        }
        return frames;
    }

private:
    CImageFrame DecodeOne(int index, const Framing& framing) {
        const CodecFrameInfo info = FrameInfo(index);
        CImageFrame frame{.delay = static_cast<WORD>(info.delay),
                          .disposal = static_cast<BYTE>(info.disposal),
                          .interlaced = info.interlaced,
                          .waitsForUserInput = info.waitsForUserInput,
                          .frameRect = info.frameRect};
        // A frame wholly outside the clip keeps its place in the list, with its description but no
        // bitmap, so list indexes still match the file's.
        if (const RECT region = framing.RegionOf(info.frameRect); !region.IsEmpty()) {
            frame.dib = Decode(index, info, region, framing.Scaled(region.Size()));
            frame.decodedRect = region;
        }
        return frame;
    }

    /// A few bytes of a file can describe any number of huge frames, so all of them together must fit.
    void TakeMemory(SIZE size, int bytesPerPixel) {
        // Widened before multiplying: 65535 by 65535 pixels is 4,294,836,225, more than a LONG
        // holds. Negative sides count as 0.
        const ULONGLONG pixels = static_cast<ULONGLONG>(std::max(size.cx, 0)) * std::max(size.cy, 0);
        const ULONGLONG bytes = pixels * bytesPerPixel + sizeof(PaletteBlock);
        if (bytes > m_memoryLeft) {
            ThrowError(IDS_ERR_OUT_OF_MEMORY);
        }
        m_memoryLeft -= bytes;
    }

    CImageCodec& m_codec;
    CImageStream& m_stream;
    CodecImageInfo m_image;
    // Read once when the session begins and only ever lowered, so the frames of one operation
    // share it.
    ULONGLONG m_memoryLeft = GlobalMemoryStatus().dwAvailPhys;
};

// The caller's other checks come in as one flag, so bad arguments are reported with the same error
// before the file is opened.
std::unique_ptr<CMappedFileStream> OpenFile(std::u16string_view path, DWORD place, bool otherArgumentsAreValid = true) {
    if (path.empty() || !otherArgumentsAreValid) {
        ThrowError(IDS_ERR_INVALID_ARGUMENT, {kCodecFramework, place, kArguments});
    }
    return OpenMappedFileStream(path);
}

void ClearResults(CImageInfo& info, ImageFrames& frames) {
    info.Clear();
    frames.clear();
}

}  // namespace

void CImageCodec::ReadImageInfo(CImageStream& stream, CodecImageInfo& info) {
    info = {};
    // The temporary session lives until the end of the statement, so the record is copied before
    // End runs.
    info = Session(*this, stream).Image();
}

void CImageCodec::ReadFileImageInfo(std::u16string_view path, CodecImageInfo& info) {
    info = {};
    ReadImageInfo(*OpenFile(path, kReadFileImageInfo), info);
}

void CImageCodec::ReadFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) {
    const Session session(*this, stream);
    // The codec works on a copy that starts with the caller's values; if it throws, the caller's
    // record stays as it was.
    CodecFrameInfo read = info;
    GetFrameInfo(stream, read, index);
    info = read;
}

void CImageCodec::DecodeToDib(CImageStream& stream, CDibImage& dib, SIZE box) {
    dib.Reset();
    Session session(*this, stream);
    session.RequireFrames(kDecodeToDib);
    const CodecFrameInfo frame = session.FrameInfo(0);
    dib = session.Decode(0, frame, frame.frameRect, FitSizeToBox(box, frame.frameRect.Size(), /*force=*/false));
}

void CImageCodec::DecodeFileToDib(std::u16string_view path, CDibImage& dib, SIZE box) {
    dib.Reset();
    DecodeToDib(*OpenFile(path, kDecodeFileToDib, box.cx > 0 && box.cy > 0), dib, box);
}

void CImageCodec::DecodeFrames(CImageStream& stream, CImageInfo& info, ImageFrames& frames, int percent) {
    ClearResults(info, frames);
    Session session(*this, stream);
    // Both results are written only after every frame has decoded, so a failure midway leaves them
    // empty.
    frames = session.DecodeAll({.to = {percent, percent}, .from = {kFullSize, kFullSize}}, kDecodeFrames);
    FillImageInfo(info, session.Image());
}

void CImageCodec::DecodeFramesClipped(CImageStream& stream, CImageInfo& info, ImageFrames& frames,
                                      std::optional<SIZE> targetSize, std::optional<RECT> clipRect) {
    ClearResults(info, frames);
    Session session(*this, stream);
    // The target applies to the screen, not to each frame: with a screen of 200 by 100 and a
    // target of 100 by 100, a frame of 50 by 50 becomes 25 by 50.
    const Framing framing = targetSize ? Framing{clipRect, *targetSize, session.Image().size} : Framing{clipRect};
    // These are the divisors in Scaled. Without a target they are 1, so only a screen without area
    // ends here.
    if (framing.from.cx <= 0 || framing.from.cy <= 0) {
        ThrowError(IDS_ERR_MALFORMED_IMAGE, {kCodecFramework, kDecodeFramesClipped});
    }
    frames = session.DecodeAll(framing, kDecodeFramesClipped);
    FillImageInfo(info, session.Image());
}

void CImageCodec::DecodeFileFramesClipped(std::u16string_view path, CImageInfo& info, ImageFrames& frames,
                                          std::optional<SIZE> targetSize, std::optional<RECT> clipRect) {
    ClearResults(info, frames);
    DecodeFramesClipped(*OpenFile(path, kDecodeFileFramesClipped), info, frames, targetSize, clipRect);
}
