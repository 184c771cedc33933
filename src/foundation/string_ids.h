// The IDS_ names of the camera's texts, for LoadString.
//
// The names stand beside their wording in resources/texts/english.txt, from which the build makes the list below.
#pragma once

#include "platform/core/types.h"

#include "string_id_list.h"
