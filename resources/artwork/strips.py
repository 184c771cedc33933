"""Every picture strip of the resource library: its name in osd/picture_ids.h, a frame's size, its look and frames."""

from typing import Callable, NamedTuple

import looks
from looks import Frame as F
from looks import action, list_row, pill, round_button, tile
from theme import ABOUT, ACCENT, BAR, BODY, DIM, FIELD, GREEN, RED, WHITE


class Strip(NamedTuple):
    name: str
    size: tuple
    look: Callable
    frames: list
    matte: tuple = None  # what the strip always lies on; none over the camera's picture


class Mode(NamedTuple):
    glyph: str
    title: str
    panel_picture: str
    startup_file: str


def button(*frames):
    """The states, and then the same states pressed."""
    return [*frames, *(frame._replace(pressed=True) for frame in frames)]


# In the order of ModeFrame.
MODES = [
    Mode("photo_camera",      "Photo",       "IDP_PANEL_PHOTO",       "Photo.bmp"),
    Mode("videocam",          "Video",       "IDP_PANEL_VIDEO",       "Video.bmp"),
    Mode("account_box",       "Contact",     "IDP_PANEL_CONTACT",     "Contact.bmp"),
    Mode("voice_chat",        "MMS video",   "IDP_PANEL_MMS_VIDEO",   "MmsVideo.bmp"),
    Mode("filter_frames",     "Frames",      "IDP_PANEL_THEME",       "PictureTheme.bmp"),
    Mode("vrpano",            "Panorama",    "IDP_PANEL_PANORAMA",    "Panorama.bmp"),
    Mode("directions_run",    "Sport",       "IDP_PANEL_SPORT",       "Sport.bmp"),
    Mode("burst_mode",        "Burst",       "IDP_PANEL_BURST",       "Burst.bmp"),
    Mode("place",             "GPS photo",   "IDP_PANEL_GPS_PHOTO",   "Gps.bmp"),
    Mode("mobile_screen_share", "Video share", "IDP_PANEL_VIDEO_SHARE", "VideoShare.bmp"),
]
MODE_FRAMES = [F(mode.glyph) for mode in MODES]

STATUS = pill((50, 36))
ACTION = (145, 115)
TILE = (154, 103)
ROW = (766, 46)
ARROW = (766, 32)

PREVIEW = [
    Strip("IDP_SHUTTER",        (128, 80),  looks.shutter,               button(F())),
    Strip("IDP_EXIT",           (98, 120),  round_button(52, (34, 48)),  button(F("close"))),
    Strip("IDP_FLASH",          (128, 60),  round_button(52),            button(
        F("flash_off"), F("flash_on", color=ACCENT), F("flash_auto"), F("flash_off", color=DIM))),
    Strip("IDP_NEXT_TEMPLATE",  (128, 60),  pill((108, 48)),             button(F("filter_frames", "Next"))),
    Strip("IDP_STOP_SERIES",    (64, 64),   round_button(52),            button(F("stop", color=RED))),
    Strip("IDP_VIDEO_SHARE",    (84, 70),   round_button(52),            button(F("mobile_screen_share"))),
    Strip("IDP_CANCEL_UPLOADS", (84, 76),   round_button(52),            button(F("cloud_off"))),
    Strip("IDP_ZOOM_IN",        (125, 184), round_button(52, (62, 48)),  button(F("zoom_in"))),
    Strip("IDP_ZOOM_OUT",       (125, 184), round_button(52, (62, 136)), button(F("zoom_out"))),
    Strip("IDP_ALBUM",          (95, 95),   round_button(64),            button(F("photo_library"))),
    Strip("IDP_MODE_PANEL",     (95, 95),   round_button(64),            button(*MODE_FRAMES)),
    Strip("IDP_SETTINGS_PANEL", (95, 95),   round_button(64),            button(F("tune"))),
    Strip("IDP_SHOW_CONTROLS",  (128, 114), round_button(52),            button(F("expand_less"))),
    Strip("IDP_HIDE_CONTROLS",  (128, 114), round_button(52),            button(F("expand_more"))),
    Strip("IDP_EV_DOWN",        (119, 100), round_button(56, (70, 62)),  button(F("remove"))),
    Strip("IDP_EV_UP",          (119, 100), round_button(56, (49, 62)),  button(F("add"))),
    Strip("IDP_EV_STEP",        (80, 100),  looks.scale_step,            [F(), F(marked=True)]),
    Strip("IDP_CAPTURE_MODE",   (304, 247), looks.mode_card,             MODE_FRAMES),
    Strip("IDP_AF_FRAME",       (51, 53),   looks.focus_frame,           [F(), F(color=GREEN), F(color=RED)]),
    Strip("IDP_REC_INDICATOR",  (51, 51),   round_button(40),            [F("circle", color=RED)]),
    Strip("IDP_REC_BAR",        (240, 20),  looks.time_bar,              [F()]),
    Strip("IDP_SELFTIMER_STATUS", (50, 36), looks.timer_status,          [
        F("timer_off"), F("timer", "2", ACCENT), F("timer", "10", ACCENT)]),
    Strip("IDP_CAMERA_STATUS",  (50, 36),   STATUS, [F("camera_rear"), F("camera_front"), F("flip")]),
    Strip("IDP_GPS",            (51, 51),   STATUS, [F("gps_not_fixed", color=DIM), F("gps_fixed", color=ACCENT)]),
    Strip("IDP_NO_SOUND",       (51, 51),   STATUS, [F("mic_off")]),
    Strip("IDP_UPLOAD_STATUS",  (51, 51),   STATUS, [F("cloud_upload", color=ACCENT), F("cloud_upload")]),
]

REVIEW = [
    Strip("IDP_KEEP",                   ACTION, action, button(F("check", "Keep", ACCENT))),
    Strip("IDP_DELETE",                 ACTION, action, button(F("delete", "Delete"))),
    Strip("IDP_SEND",                   ACTION, action, button(F("send", "Send"))),
    Strip("IDP_VIEW",                   ACTION, action, button(F("photo", "View"))),
    Strip("IDP_PLAY",                   ACTION, action, button(F("play_arrow", "Play"))),
    Strip("IDP_RETAKE",                 ACTION, action, button(F("replay", "Retake"))),
    Strip("IDP_ASSIGN_CONTACT",         ACTION, action, button(F("person_add", "Assign"))),
    Strip("IDP_SHARE_CLIP",             ACTION, action, button(F("mobile_screen_share", "Share"))),
    Strip("IDP_SHARE_CLIP_UNAVAILABLE", ACTION, action, button(F("mobile_screen_share", "Share", DIM))),
    Strip("IDP_PREVIOUS",               (32, 28), pill((32, 28)), button(F("arrow_back"))),
    Strip("IDP_NEXT",                   (32, 28), pill((32, 28)), button(F("arrow_forward"))),
]

TILES = {
    "IDP_PANEL_WHITE_BALANCE": [F("auto_awesome", "Auto"), F("wb_sunny", "Daylight"), F("wb_cloudy", "Cloudy"),
                                F("wb_incandescent", "Bulb"), F("wb_iridescent", "Tube")],
    "IDP_PANEL_BRIGHTNESS":    [F("exposure")],
    "IDP_PANEL_ISO":           [F("grain", speed) for speed in ("Auto", "100", "200", "400", "800", "1600")],
    "IDP_PANEL_STORAGE":       [F("smartphone", "Phone"), F("sd_card", "Card"), F("sim_card", "SIM"),
                                F("storage", "Disk"), F("save")],
    "IDP_PANEL_SELFTIMER":     [F("timer_off", "Off"), F("timer", "2 s"), F("timer", "10 s")],
    "IDP_PANEL_MENU":          [F("settings")],
    "IDP_PANEL_NEXT_PAGE":     [F("arrow_forward")],
    "IDP_PANEL_PREVIOUS_PAGE": [F("arrow_back")],
    **{mode.panel_picture: [F(mode.glyph)] for mode in MODES},
}

PANELS = [
    Strip("IDP_PANEL_HEADER", (481, 60), looks.panel_header, [F()]),
    *(Strip(name, TILE, tile, button(*frames), WHITE) for name, frames in TILES.items()),
]

MESSAGE_BOX = [
    Strip("IDP_BUTTON",       (154, 82),  looks.push_button, button(F(marked=True), F()), BAR),
    Strip("IDP_RADIO_MARK",   (34, 34),   looks.dot,         [F(color=ACCENT), F(color=DIM)], FIELD),
    Strip("IDP_CHECK_MARK",   (42, 36),   looks.check_mark,  [
        F("check_box_outline_blank"), F("check_box", color=ACCENT),
        F("check_box_outline_blank", color=DIM), F("check_box", color=DIM)], BODY),
    Strip("IDP_MSGBOX_FRAME", (389, 177), looks.sheet,       [F()]),
    Strip("IDP_MSGBOX_ROW",   (766, 80),  looks.sheet,       [F()]),
    Strip("IDP_COMBO_CLOSED", (766, 90),  looks.drop_button, button(
        F("expand_more"), F("expand_more", marked=True)), BODY),
    Strip("IDP_COMBO_OPEN",   (766, 90),  looks.drop_button, button(
        F("expand_less"), F("expand_less", marked=True)), BODY),
    Strip("IDP_COMBO_FIRST_ROW",     ROW,   list_row(round_top=True),    button(F()), BODY),
    Strip("IDP_COMBO_MIDDLE_ROW",    ROW,   list_row(),                  button(F()), BODY),
    Strip("IDP_COMBO_LAST_ROW",      ROW,   list_row(round_bottom=True), button(F()), BODY),
    Strip("IDP_COMBO_FIRST_PICKED",  ROW,   list_row(round_top=True),    [F(marked=True)], BODY),
    Strip("IDP_COMBO_MIDDLE_PICKED", ROW,   list_row(),                  [F(marked=True)], BODY),
    Strip("IDP_COMBO_LAST_PICKED",   ROW,   list_row(round_bottom=True), [F(marked=True)], BODY),
    Strip("IDP_COMBO_UP",            ARROW, list_row(round_top=True),    button(F("expand_less")), BODY),
    Strip("IDP_COMBO_UP_OFF",        ARROW, list_row(round_top=True),    [F("expand_less", color=BODY)], BODY),
    Strip("IDP_COMBO_DOWN",          ARROW, list_row(round_bottom=True), button(F("expand_more")), BODY),
    Strip("IDP_COMBO_DOWN_OFF",      ARROW, list_row(round_bottom=True), [F("expand_more", color=BODY)], BODY),
]

MENU = [
    Strip("IDP_MENU_OPTION_MARK",   (34, 34),   looks.bare_glyph,       [
        F("radio_button_checked", color=ACCENT), F("radio_button_unchecked", color=DIM)], BODY),
    Strip("IDP_MENU_PREVIOUS_PAGE", (164, 100), pill((116, 62), FIELD), button(F("chevron_left")), BAR),
    Strip("IDP_MENU_NEXT_PAGE",     (164, 100), pill((116, 62), FIELD), button(F("chevron_right")), BAR),
    Strip("IDP_MENU_STEP_DOWN",     (128, 100), pill((112, 62), FIELD), button(F("remove")), BAR),
    Strip("IDP_MENU_STEP_UP",       (128, 100), pill((112, 62), FIELD), button(F("add")), BAR),
    Strip("IDP_MENU_RESET",         (128, 100), pill((124, 62), FIELD), button(F(label="Reset")), BAR),
    Strip("IDP_MENU_CLOSE_ABOUT",   (80, 128),  pill((56, 56), FIELD),  button(F("close")), ABOUT),
]

STRIPS = PREVIEW + REVIEW + PANELS + MESSAGE_BOX + MENU

# What the start-up screen shows before the main library is loaded.
STARTUP_PICTURES = {"IDP_SHUTTER"}
