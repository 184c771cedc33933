#pragma once

namespace platform {

/// Carries out a RequestClose that found no window, if there now is one.
void ResumeCloseRequest();

}  // namespace platform
