"""The pictures that the camera reads from the phone's "\\Windows"."""

from PIL import Image

from canvas import Canvas
from image_files import write_bmp, write_png
from strips import MODES
from theme import ABOUT, ACCENT, BLACK, PLATE, WHITE

PORTRAIT_SCREEN = (480, 800)

# The first bracket closes in on the focus point. The others are laid over it in turn, which makes it glow.
BRACKETS = [(*WHITE, 255), *((*ACCENT, alpha) for alpha in (90, 180, 255, 150, 90, 180, 255))]


def _bracket(color):
    """The top-left one of the four."""
    size, shadow = 28, (*BLACK, 110)
    canvas = Canvas((size, size))
    for inset, ink in ((0, shadow), (1, color), (4, shadow), (5, (*BLACK, 0))):
        canvas.box((inset, inset, 2 * size, 2 * size), ink, 10 - inset)
    return canvas.image()


def _startup_picture(mode):
    """Goes onto the portrait screen as it is, so it is stored turned."""
    canvas = Canvas((240, 240), BLACK)
    canvas.glyph((120, 100), mode.glyph, 112, WHITE)
    canvas.text((120, 186), mode.title, 30, WHITE)
    return canvas.image().transpose(Image.Transpose.ROTATE_270)


def _logo():
    canvas = Canvas((104, 104), ABOUT)
    canvas.plate(canvas.centre, (104, 104), ACCENT, 26)
    canvas.glyph(canvas.centre, "camera", 76, PLATE)
    return canvas.image()


def write_all(folder):
    for index, color in enumerate(BRACKETS):
        write_png(folder / f"Cam_Ani_AutoFocus_{index:02}.png", _bracket(color))
    for mode in MODES:
        write_bmp(folder / mode.startup_file, _startup_picture(mode))
    write_bmp(folder / "White.bmp", Image.new("RGB", PORTRAIT_SCREEN, WHITE))
    write_bmp(folder / "OmbrixAboutLogo.bmp", _logo())
