#pragma once

#include "platform/core/geometry.h"

/// The size at which a photo that is too large for an MMS is sent. It keeps the photo's shape and never exceeds its
/// size. Both are taken as landscape.
SIZE SmallerCopySize(SIZE photo);
