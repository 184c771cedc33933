"""The frames of the picture-theme mode.

A template is a GIF. Its first frame is the picture, and its second the rectangle that a photo is scaled to. With one
window that frame is also the window's mask; otherwise a mask follows for each window. Index 0 of a mask is the window.
"""

from PIL import Image

from canvas import Canvas
from image_files import to_palette, write_gif
from theme import ACCENT, DIM, FIELD, PLATE, WHITE

SIZE = (640, 480)
PAPER = (250, 247, 240)
ROSE = (236, 112, 134)
BLUSH = (248, 176, 188)
TEAL = (24, 104, 116)


def _box(edges, radius):
    return lambda canvas, color: canvas.box(edges, color, radius)


def _disc(centre, diameter):
    return lambda canvas, color: canvas.disc(centre, diameter, color)


def _heart(canvas, color):
    canvas.glyph((320, 240), "favorite", 580, color)


def _plain(_canvas):
    pass


def _perforation(canvas):
    for x in range(20, SIZE[0], 40):
        for y in (26, SIZE[1] - 26):
            canvas.plate((x, y), (18, 26), DIM, 4)


def _small_hearts(canvas):
    for centre, size in (((52, 400), 64), ((124, 440), 36), ((588, 400), 64), ((516, 440), 36), ((36, 40), 40),
                         ((604, 40), 40)):
        canvas.glyph(centre, "favorite", size, BLUSH)


def _rings(canvas):
    for x in (166, 474):
        canvas.disc((x, 240), 300, ACCENT)
    for x in range(80, SIZE[0], 120):
        for y in (44, SIZE[1] - 44):
            canvas.glyph((x, y), "star", 28, WHITE)


# The background, what is drawn on it, and the windows.
DEFAULT = (PAPER, _plain, [_box((28, 28, 612, 412), 6)])
OTHERS = {
    "Film":         (PLATE, _perforation,  [_box((20, 54, 620, 426), 12)]),
    "Heart":        (ROSE,  _small_hearts, [_heart]),
    "Side by side": (PAPER, _plain,        [_box((20, 20, 310, 460), 10), _box((330, 20, 620, 460), 10)]),
    "Two circles":  (TEAL,  _rings,        [_disc((166, 240), 284), _disc((474, 240), 284)]),
}


def _coverage(window):
    canvas = Canvas(SIZE)
    window(canvas, WHITE)
    return canvas.image().getchannel("A").point(lambda alpha: 255 if alpha >= 128 else 0)


def _mask(coverage, edges):
    return edges[:2], coverage.crop(edges).point(lambda covered: 0 if covered else 1)


def _write(path, background, decorate, windows):
    coverages = [_coverage(window) for window in windows]
    canvas = Canvas(SIZE, background)
    decorate(canvas)
    for window, coverage in zip(windows, coverages):
        # Shows until the window has its photo.
        left, top, right, bottom = coverage.getbbox()
        window(canvas, FIELD)
        canvas.glyph(((left + right) / 2, (top + bottom) / 2), "photo_camera", 64, DIM)

    whole = (0, 0, *SIZE)
    if len(windows) == 1:
        layers = [_mask(coverages[0], whole)]
    else:
        layers = [(whole[:2], Image.new("L", SIZE)), *(_mask(each, each.getbbox()) for each in coverages)]
    write_gif(path, to_palette(canvas.image().convert("RGB")), layers)


def write_all(default_path, folder):
    _write(default_path, *DEFAULT)
    for name, template in OTHERS.items():
        _write(folder / f"{name}.gif", *template)
