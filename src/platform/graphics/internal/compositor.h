#pragma once

namespace platform {

/// Whether a top-level window of this program is visible.
bool ProgramShowsWindow();

}  // namespace platform
