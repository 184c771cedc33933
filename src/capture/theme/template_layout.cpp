#include "capture/theme/template_layout.h"

#include <algorithm>

#include "foundation/image/image_decoder.h"
#include "foundation/image/image_stream.h"

bool TemplateLayout::IsSound() const {
    const RECT picture = RECT::At({}, size);
    return !frames.empty() && std::ranges::all_of(frames, [&picture](const RECT& frame) {
        return !frame.IsEmpty() && frame.Intersection(picture) == frame;
    });
}

TemplateLayout ReadTemplateLayout(std::u16string_view path) {
    const auto stream = OpenMappedFileStream(path);
    CImageDecoder decoder;
    CodecImageInfo image;
    decoder.Begin(*stream, &image);

    TemplateLayout layout{.size = image.size};
    for (int index = 0; index < image.frameCount; ++index) {
        CodecFrameInfo frame;
        decoder.GetFrameInfo(*stream, frame, index);
        layout.frames.push_back(frame.frameRect);
    }
    return layout;
}
