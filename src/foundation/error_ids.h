// String ids of the errors that the base and imaging libraries report.
#pragma once

#include "platform/core/types.h"

inline constexpr UINT IDS_ERR_UNKNOWN = 46001;  ///< Stands in for an id that has no text.
inline constexpr UINT IDS_ERR_INVALID_ARGUMENT = 46002;
inline constexpr UINT IDS_ERR_INVALID_STATE = 46003;
inline constexpr UINT IDS_ERR_FILE_NOT_FOUND = 46011;
inline constexpr UINT IDS_ERR_FILE_SYSTEM = 46014;
inline constexpr UINT IDS_ERR_DISK_FULL = 46022;
inline constexpr UINT IDS_ERR_END_OF_STREAM = 46023;
inline constexpr UINT IDS_ERR_MALFORMED_IMAGE = 46024;
inline constexpr UINT IDS_ERR_UNSUPPORTED_FORMAT = 46025;
inline constexpr UINT IDS_ERR_NAME_FORBIDDEN_CHARACTER = 46030;
inline constexpr UINT IDS_ERR_NAME_TOO_LONG = 46031;
inline constexpr UINT IDS_ERR_NAME_EMPTY = 46032;
inline constexpr UINT IDS_ERR_OUT_OF_MEMORY = 46040;
inline constexpr UINT IDS_ERR_CREATE_EVENT = 46041;
inline constexpr UINT IDS_ERR_NO_FRAMES = 46043;
