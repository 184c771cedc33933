"""Smooth drawing in pixel coordinates, with the icon font and Roboto."""

import functools
import re
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ICON_NAMES = Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")
TEXT_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf"

OVERSAMPLING = 4


@functools.cache
def _font(path, size):
    return ImageFont.truetype(path, round(size * OVERSAMPLING))


@functools.cache
def _glyphs():
    codes = re.findall(r'"(\w+)":\s*"?\\?([0-9a-f]{4,5})', ICON_NAMES.read_text())
    return {name: chr(int(code, 16)) for name, code in codes}


def _scaled(values):
    return [round(value * OVERSAMPLING) for value in values]


def text_width(text, size):
    return _font(TEXT_FONT, size).getlength(text) / OVERSAMPLING


class Canvas:
    """A picture that is drawn large and then reduced. It starts transparent unless it is given a background."""

    def __init__(self, size, background=None):
        self.width, self.height = size
        self.centre = (self.width / 2, self.height / 2)
        self._image = Image.new("RGBA", _scaled(size), background or (0, 0, 0, 0))
        self._draw = ImageDraw.Draw(self._image)

    def box(self, edges, color, radius=0):
        left, top, right, bottom = _scaled(edges)
        if radius:
            self._draw.rounded_rectangle((left, top, right - 1, bottom - 1), radius * OVERSAMPLING, color)
        else:
            self._draw.rectangle((left, top, right - 1, bottom - 1), color)

    def plate(self, centre, size, color, radius=None):
        """A rounded box; without a radius its short sides are half circles."""
        (x, y), (width, height) = centre, size
        edges = (x - width / 2, y - height / 2, x + width / 2, y + height / 2)
        self.box(edges, color, min(size) // 2 if radius is None else radius)

    def disc(self, centre, diameter, color):
        self.plate(centre, (diameter, diameter), color, diameter)

    def glyph(self, centre, name, size, color):
        self._draw.text(_scaled(centre), _glyphs()[name], color, _font(ICON_FONT, size), anchor="mm")

    def text(self, centre, text, size, color):
        self._draw.text(_scaled(centre), text, color, _font(TEXT_FONT, size), anchor="mm")

    def image(self):
        return self._image.convert("RGBa").reduce(OVERSAMPLING).convert("RGBA")
