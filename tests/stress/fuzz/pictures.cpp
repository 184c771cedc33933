// Pictures that anyone may put on a card: GIF templates and JPEG files.
#include "app/shooting/shot_encoder.h"
#include "capture/theme/pic_theme_resource.h"
#include "capture/theme/template_list.h"
#include "foundation/error.h"
#include "foundation/image/image_decoder.h"
#include "foundation/image/image_stream.h"
#include "imaging/jpeg/jpeg_decoder.h"
#include "stress/fuzz/fuzz_target.h"
#include "support/process.h"

namespace fuzz {
namespace {

constexpr std::u16string_view kTemplatePath = u"\\fuzz.gif";
constexpr SIZE kSmallView{64, 48};
constexpr SIZE kThumbnailSize{320, 240};
constexpr std::size_t kWorkBufferBytes = 1945600;

/// What a Python program writes to `out`, with a small colourful `picture` at hand.
Bytes MadeByPillow(const std::string& program) {
    // The given program runs after this preamble, in which a grey gradient becomes a 48 by 32 RGB
    // picture. It must write to `out`, the binary stream, since text output could not carry an
    // image.
    const test::RunResult result =
        test::RunProcess({"/usr/bin/python3", "-c",
                          "import sys; from PIL import Image; out = sys.stdout.buffer;"
                          "picture = Image.radial_gradient('L').resize((48, 32)).convert('RGB'); " +
                              program});
    // Without Python or Pillow the run stops here, instead of going on with an empty example.
    Require(result.status == 0);
    return Copy(BytesOfText(result.output));
}

// Besides the default template, these cover interlaced rows, several frames and transparency. The
// last has a 176 by 144 frame with a window of 160 by 120, from (8, 12) to (168, 132).
std::vector<Bytes> GifExamples() {
    return {
        platform::ReadWholeFile(kDefaultTemplatePath).value(),
        MadeByPillow("picture.save(out, 'GIF', interlace=True)"),
        MadeByPillow("picture.save(out, 'GIF', save_all=True, append_images=[picture.rotate(45)], transparency=0)"),
        MadeByPillow("frame = Image.new('L', (176, 144)); window = frame.copy(); window.paste(255, (8, 12, 168, 132));"
                     "frame.save(out, 'GIF', save_all=True, append_images=[window], transparency=255)"),
    };
}

void DecodeGifScaled(Input gif) {
    CMemoryStream stream;
    stream.Attach(gif);
    CDibImage dib;
    CImageDecoder().DecodeToDib(stream, dib, kSmallView);

    CImageInfo info;
    ImageFrames frames;
    // The clip has the view's size but starts at (1, 1), so its edges do not line up with those of
    // the scaled picture.
    CImageDecoder().DecodeFramesClipped(stream, info, frames, kSmallView, RECT::At({1, 1}, kSmallView));
}

/// As picture-theme mode does with a template that has passed the check.
void LoadTemplate() {
    CPicThemeResource full;
    if (full.CreateThemeResource(kTemplatePath, ThemeFormat::Rgb888)) {
        // Has to be the size that RunGif names to ValidateTemplate, as the check judges the
        // template against that buffer.
        Bytes work(kWorkBufferBytes);
        CPicThemeResource preview;
        Require(preview.CreateThemeResource(full, work, kSmallView, ThemeFormat::Rgb565));
        // The full picture is reloaded first because the preview is made from it.
        Require(full.ReloadThemeTemplate(kTemplatePath) && preview.ReloadThemeTemplate(full, work));
    }
}

void RunGif(Input gif) {
    // An error is a normal answer to a malformed GIF, so it is dropped and the same bytes go on to
    // the file route.
    std::ignore = CatchError([gif] { DecodeGifScaled(gif); });
    PutFile(kTemplatePath, gif);
    if (ValidateTemplate(kTemplatePath, {.nWorkBufferBytes = kWorkBufferBytes})) {
        std::ignore = CatchError(LoadTemplate);
    }
}

// Sizes such as 77 by 101 do not fill whole 16 by 16 blocks of 4:2:0 (77 is 4 * 16 + 13), so the
// last column and row of blocks are partial. Grey and CMYK vary the number of components.
std::vector<Bytes> JpegExamples() {
    return {
        MadeByPillow("picture.resize((160, 120)).save(out, 'JPEG', subsampling='4:2:0')"),
        MadeByPillow("picture.resize((77, 101)).save(out, 'JPEG', subsampling='4:2:0')"),
        MadeByPillow("picture.resize((33, 47)).save(out, 'JPEG', subsampling='4:2:2')"),
        MadeByPillow("picture.save(out, 'JPEG', subsampling='4:4:4', progressive=True)"),
        MadeByPillow("picture.convert('L').save(out, 'JPEG')"),
        MadeByPillow("picture.convert('CMYK').save(out, 'JPEG')"),
    };
}

/// The steps of the smaller copy for an MMS. A copy that is made has to decode.
void RunJpeg(Input jpeg) {
    Bytes planes;
    const std::optional<DecodedJpeg> decoded = DecodeJpegResizing(jpeg, planes);
    // Only planar 4:2:0 frames go on to the encoder; a refused input and any other format end the
    // run here.
    if (!decoded || decoded->format != ColorFormat::Yuv420Planar) {
        return;
    }
    Bytes work(planes.size());
    Bytes thumbnail(RawFrameSize(kThumbnailSize, ColorFormat::Rgb565));
    const CaptureFrameInfo shot{planes, work, decoded->size, SizeOfCopy(decoded->size, kSmallView)};
    Input copy;
    // An encoder that reports an error ends the run quietly. Once it gives a copy, that copy must
    // decode to exactly the target size.
    if (!CatchError([&] { copy = EncodeImage(shot, {.thumbnail = thumbnail}); })) {
        Bytes again;
        const std::optional<DecodedJpeg> decodedCopy = DecodeJpegResizing(copy, again);
        Require(decodedCopy && decodedCopy->size == shot.target);
    }
}

}  // namespace

const Target kGif{"gif", GifExamples, RunGif};
const Target kJpeg{"jpeg", JpegExamples, RunJpeg};

}  // namespace fuzz
