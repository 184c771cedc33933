// The operations of COsdMgr::Command, with their arguments a and b.
#pragma once

/// A control answers 0 to an operation that is not for its type.
enum OsdCommand {
    // Every control
    OSDCMD_SHOW = 15,  ///< a: whether to.
    OSDCMD_IS_VISIBLE = 16,
    OSDCMD_SET_POS0 = 21,     ///< (a, b): the portrait position.
    OSDCMD_SET_POS1 = 22,     ///< (a, b): the landscape position.
    OSDCMD_SET_POS2 = 23,     ///< (a, b): the upside-down position.
    OSDCMD_RESTORE_POS = 26,  ///< Undoes the last setting of each position.
    OSDCMD_SHIFT = 45,        ///< By (a, b), as the landscape screen is seen.
    OSDCMD_UNSHIFT = 46,      ///< Undoes the last shift.
    OSDCMD_GET_X = 52,
    OSDCMD_GET_Y = 53,
    OSDCMD_SET_XY = 54,  ///< (a, b): the position in use. Does not repaint.
    OSDCMD_GET_WIDTH = 55,
    OSDCMD_GET_HEIGHT = 56,
    OSDCMD_SET_COLOR = 59,  ///< a: the base of a text's gradient.

    // Icons and texts
    OSDCMD_CLICK = 1,   ///< Acts as a tap.
    OSDCMD_ENABLE = 3,  ///< a: whether to.
    OSDCMD_IS_ENABLED = 4,
    OSDCMD_FIRE = 8,  ///< Sends what a release sends; bit 0 of a keeps a press-and-release icon silent.

    // Texts and bars
    OSDCMD_SET_SIZE = 43,  ///< (a, b). Does not repaint.
    OSDCMD_RESTORE_SIZE = 44,

    // Icons
    OSDCMD_SET_STATE = 13,  ///< b.
    OSDCMD_GET_STATE = 14,
    OSDCMD_SET_IMAGE = 19,  ///< b: a picture id.
    OSDCMD_GET_IMAGE = 27,
    OSDCMD_GET_POPUP = 35,     ///< Whether it is open (a = 1), or enabled.
    OSDCMD_ENABLE_POPUP = 36,  ///< a: whether to.
    OSDCMD_OPEN_POPUP = 37,    ///< a: a bit for each state to offer; b: their number.
    OSDCMD_CLOSE_POPUP = 38,
    OSDCMD_GET_POPUP_SEL = 39,    ///< The selected state, or -1.
    OSDCMD_MOVE_POPUP_SEL = 40,   ///< Forward (a = 1) or back.
    OSDCMD_SET_POPUP_COLOR = 41,  ///< a.
    OSDCMD_SET_LIST = 42,         ///< a: cells; b: a StripDirection.
    OSDCMD_SET_STATE_COUNT = 48,  ///< a.
    OSDCMD_GET_STATE_COUNT = 49,
    OSDCMD_LINK_LABEL = 57,       ///< a: the label's id; b: its normal text colour.
    OSDCMD_SET_LINK_COLORS = 58,  ///< The label's text colour a and transparent colour b while the icon is pressed.

    // Texts
    OSDCMD_SET_TEXT = 2,   ///< b: a const char16_t*, or null for no text.
    OSDCMD_SET_CHECK = 5,  ///< a.
    OSDCMD_GET_CHECK = 6,
    OSDCMD_GET_TEXT_LENGTH = 18,
    OSDCMD_SET_BK_COLOR = 20,     ///< a, or kNoColor.
    OSDCMD_SET_MAX_WIDTH = 24,    ///< a, or 0 for the control's width.
    OSDCMD_SET_FRAME_COLOR = 25,  ///< a, or kNoColor.
    OSDCMD_SET_TEXT_COLOR = 28,   ///< a. Does not repaint.
    OSDCMD_MARQUEE_START = 31,    ///< a: the owner's timer; b: its period in ms. Answers whether the text needs it.
    OSDCMD_MARQUEE_STOP = 32,     ///< a: the timer.
    OSDCMD_MARQUEE_STEP = 33,     ///< a: the speed from 1 to 3, or 0 to rewind; b: 1 for forward.
    OSDCMD_WRAP_TEXT = 34,        ///< a: a width; b: a std::u16string* that gets blanks where a path may break.
    OSDCMD_SET_BORDER = 47,       ///< a: its thickness.
    OSDCMD_SET_KEY_COLOR = 50,    ///< a: the transparent colour, towards which the edges of the letters are smoothed.
    OSDCMD_RESTORE_KEY_COLOR = 51,

    // Bars
    OSDCMD_SET_BAR_COLORS = 7,  ///< a, and b for the other end of a gradient.
    OSDCMD_SET_VALUE = 11,      ///< b.
    OSDCMD_GET_VALUE = 12,
    OSDCMD_SET_BAR_DRAW_EMPTY = 30,  ///< a: whether it is drawn also with the value 0.
};

/// Where the cells of a strip list go from the first one.
enum class StripDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
