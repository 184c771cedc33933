// The message boxes that offer choices, and what they answer.
#pragma once

#include "app/app_state.h"

struct OsdDialog {
    UINT captionId = 0;
    UINT textId = 0;
    ButtonSet buttons = ButtonSet::Done;
    MsgBoxKind kind = MsgBoxKind::Plain;
    bool noBackground = false;  ///< behind the "don't ask again" box
    bool noSecondText = false;  ///< there is no such box
    bool comboForm = false;     ///< the choices are a drop-down list
};

/// The answers of the send menu, which HandleSendCommand takes, and of the question which shots to delete.
enum ReviewAnswer : UINT {
    SEND_MMS = 4000,
    SEND_EMAIL = 4002,
    SEND_TARGET_FIRST = 4003,
    SEND_TARGET_LAST = 4007,
    SEND_VIDEO_SHARE = 4020,
    DELETE_THIS_SHOT = 4120,
    DELETE_ALL_SHOTS = 4121,
    UPLOAD_TO_OPERATOR = 4155,
    UPLOAD_TO_DEFAULT = 4156,
    UPLOAD_PICTURE_TASK = 4157,
    UPLOAD_CLIP_TASK = 4158,
};
