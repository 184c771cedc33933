"""Writes pictures in the forms that the camera reads."""

import struct

from PIL import GifImagePlugin, Image

COLOR_COUNT = 256
TRANSPARENT_INDEX = 0
TRANSPARENT_COLOR = (255, 0, 255)

# The screen gives a meaning to some colours next to black, and one strip is keyed on black itself.
DARKEST = 16


def flatten(image, matte):
    """Leaves one bit of transparency. Edges fade into `matte`, or are hard where what lies beneath is unknown."""
    alpha = image.getchannel("A")
    if matte:
        image = Image.alpha_composite(Image.new("RGBA", image.size, matte), image)
    flat = image.convert("RGB")
    flat.putalpha(alpha.point(lambda value: 255 if value >= (8 if matte else 128) else 0))
    return flat


def to_palette(image):
    """Gives the picture a palette in which index 0 stands for transparent pixels and for nothing else."""
    visible = image.convert("RGB").point(lambda value: max(value, DARKEST))
    reduced = visible.quantize(COLOR_COUNT - 1, dither=Image.Dither.NONE)
    indices = Image.frombytes("L", image.size, reduced.tobytes()).point(lambda index: min(index + 1, COLOR_COUNT - 1))
    if image.mode == "RGBA":
        indices.paste(TRANSPARENT_INDEX, mask=image.getchannel("A").point(lambda value: 255 - value))
    indices.putpalette([*TRANSPARENT_COLOR, *reduced.getpalette()[: 3 * (COLOR_COUNT - 1)]])
    return indices


def write_gif(path, picture, layers=(), transparent=False):
    """Writes `picture` and then each (offset, indices) of `layers` as a frame, exactly as they are.

    Pillow's own writer crops frames and renumbers their colours, which would change what a template's masks mean.
    """
    has_256_colors = 0xF7
    palette = bytes(picture.getpalette()).ljust(3 * COLOR_COUNT, b"\0")
    chunks = [b"GIF89a", struct.pack("<HHBBB", *picture.size, has_256_colors, 0, 0), palette]
    chunks += GifImagePlugin.getdata(picture, **({"transparency": TRANSPARENT_INDEX} if transparent else {}))
    for offset, indices in layers:
        chunks += GifImagePlugin.getdata(indices, offset)
    _prepared(path).write_bytes(b"".join(chunks) + b";")


def write_bmp(path, image):
    image.convert("RGB").quantize(COLOR_COUNT, dither=Image.Dither.NONE).save(_prepared(path), "BMP")


def write_png(path, image):
    image.save(_prepared(path), "PNG")


def _prepared(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
