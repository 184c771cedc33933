// The 16-bit bitmap in which all texts are composed when their quality is tuned for 32-bit targets.
// For the user-interface thread.
#pragma once

#include "platform/core/geometry.h"
#include "platform/graphics/gdi_object.h"

/// Makes the buffer at least that large. False, and no buffer, when there is no memory for it.
bool ReserveSharedTextBuffer(SIZE size);
void FreeSharedTextBuffer();

/// Null while there is none.
HBITMAP GetSharedTextBuffer();
