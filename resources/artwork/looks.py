"""The looks of the controls. Each draws one frame of a strip, as the landscape screen shows it."""

from typing import NamedTuple

from canvas import text_width
from theme import ACCENT, BAR, BODY, DIM, FIELD, PICKED, PLATE, PRESSED, TILE, WHITE


class Frame(NamedTuple):
    glyph: str = ""
    label: str = ""
    color: tuple = WHITE
    marked: bool = False  # has the focus, or is the chosen one
    pressed: bool = False


def _plate_and_ink(frame, plate=PLATE):
    return (ACCENT, PLATE) if frame.pressed else (plate, frame.color)


def _glyph_beside_label(canvas, centre, frame, glyph_size, text_size, ink):
    x, y = centre
    gap = glyph_size / 6 if frame.glyph and frame.label else 0
    glyph_width = glyph_size if frame.glyph else 0
    label_width = text_width(frame.label, text_size)
    left = x - (glyph_width + gap + label_width) / 2
    if frame.glyph:
        canvas.glyph((left + glyph_width / 2, y), frame.glyph, glyph_size, ink)
    canvas.text((left + glyph_width + gap + label_width / 2, y), frame.label, text_size, ink)


def round_button(diameter, centre=None):
    def draw(canvas, frame):
        plate, ink = _plate_and_ink(frame)
        canvas.disc(centre or canvas.centre, diameter, plate)
        canvas.glyph(centre or canvas.centre, frame.glyph, diameter * 0.56, ink)

    return draw


def pill(size, plate_color=PLATE):
    def draw(canvas, frame):
        plate, ink = _plate_and_ink(frame, plate_color)
        canvas.plate(canvas.centre, size, plate)
        _glyph_beside_label(canvas, canvas.centre, frame, size[1] * 0.66, size[1] * 0.4, ink)

    return draw


def timer_status(canvas, frame):
    canvas.plate(canvas.centre, (50, 36), PLATE)
    _glyph_beside_label(canvas, canvas.centre, frame, 19, 16, frame.color)


def shutter(canvas, frame):
    for diameter, color in ((80, PLATE), (76, WHITE), (68, PLATE)):
        canvas.disc(canvas.centre, diameter, color)
    canvas.disc(canvas.centre, *((52, ACCENT) if frame.pressed else (60, WHITE)))


def action(canvas, frame):
    plate, ink = _plate_and_ink(frame)
    x, y = canvas.centre
    canvas.plate(canvas.centre, (133, 105), plate, 16)
    canvas.glyph((x, y - 14), frame.glyph, 42, ink)
    canvas.text((x, y + 27), frame.label, 20, ink)


def mode_card(canvas, frame):
    centre = (canvas.width / 2, canvas.height - 90)
    canvas.plate(centre, (160, 160), PLATE, 36)
    canvas.glyph(centre, frame.glyph, 96, WHITE)


def focus_frame(canvas, frame):
    x, y = canvas.centre
    canvas.box((x - 23.5, y - 23.5, x + 23.5, y + 23.5), PLATE, 5)
    canvas.box((x - 22.5, y - 22.5, x + 22.5, y + 22.5), frame.color, 4)
    canvas.box((x - 19.5, y - 19.5, x + 19.5, y + 19.5), (0, 0, 0, 0), 2)


def time_bar(canvas, _frame):
    canvas.box((0, 0, canvas.width, canvas.height), WHITE)
    canvas.box((2, 2, canvas.width - 2, canvas.height - 2), PLATE)


def scale_step(canvas, frame):
    """Side by side the steps make one line, under the scale's title."""
    x, y = canvas.width / 2, 62
    canvas.box((0, y - 1, canvas.width, y + 1), DIM)
    canvas.disc((x, y), 32 if frame.marked else 18, PLATE)
    canvas.disc((x, y), *((28, ACCENT) if frame.marked else (14, WHITE)))


def panel_header(canvas, _frame):
    canvas.box((0, 0, canvas.width - 1, 2 * canvas.height), BAR, 14)


def tile(canvas, frame):
    """The program writes the tile's name under the glyph; the frame's label is the setting's value."""
    plate, ink = (PRESSED, WHITE) if frame.pressed else (TILE, PLATE)
    canvas.box((4, 4, canvas.width - 4, canvas.height - 4), plate, 12)
    _glyph_beside_label(canvas, (canvas.width / 2, 38), frame, 36 if frame.label else 46, 21, ink)


def _ringed_plate(canvas, size, frame, radius=None):
    width, height = size
    ring = 3 if frame.marked or frame.pressed else 0
    if ring:
        canvas.plate(canvas.centre, size, ACCENT, radius)
    inner = (width - 2 * ring, height - 2 * ring)
    canvas.plate(canvas.centre, inner, PRESSED if frame.pressed else FIELD, radius and radius - ring)


def push_button(canvas, frame):
    _ringed_plate(canvas, (148, 62), frame)


def drop_button(canvas, frame):
    _ringed_plate(canvas, (canvas.width, 50), frame, 10)
    canvas.glyph((canvas.width - 32, canvas.height / 2), frame.glyph, 40, WHITE)


def list_row(round_top=False, round_bottom=False):
    def draw(canvas, frame):
        radius = 10
        plate = PICKED if frame.marked else PRESSED if frame.pressed else FIELD
        top = 0 if round_top else -radius
        canvas.box((0, top, canvas.width, canvas.height + (0 if round_bottom else radius)), plate, radius)
        canvas.box((radius, 0, canvas.width - radius, 1), BODY)
        if frame.glyph:
            canvas.glyph(canvas.centre, frame.glyph, 34, frame.color)

    return draw


def dot(canvas, frame):
    """Small enough for the smallest control that shows it."""
    canvas.disc(canvas.centre, 12, frame.color)


def bare_glyph(canvas, frame):
    canvas.glyph(canvas.centre, frame.glyph, 34, frame.color)


def check_mark(canvas, frame):
    """Covers the plain box that a check text draws by itself."""
    canvas.box((2, 0, canvas.width - 2, canvas.height), BODY)
    bare_glyph(canvas, frame)


def sheet(canvas, _frame):
    canvas.box((0, 0, canvas.width, canvas.height), BODY, 12)
