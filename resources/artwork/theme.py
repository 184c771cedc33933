"""The camera's colours. The OSDMenu settings of the factory registry use the same ones for bars and texts."""

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
ACCENT = (255, 199, 66)
RED = (247, 77, 66)
GREEN = (90, 215, 123)
DIM = (140, 146, 156)

PLATE = (33, 36, 41)  # under a glyph on the picture
BAR = (24, 24, 28)  # the title and the lower bar of the menu and the message box
BODY = (41, 44, 49)  # between them
FIELD = (66, 69, 74)  # buttons, rows and highlights on those
PICKED = (107, 85, 33)
PRESSED = (38, 38, 38)  # the program smooths the label of a pressed button towards this
TILE = (239, 239, 239)  # a slot of a control panel, whose frame is always white
ABOUT = (30, 30, 30)  # the program fills the About page with this
