/*
 * Closes the descriptor when its owner dies; 0 counts as one.
 */
#include "platform/core/unique_fd.h"

#include <unistd.h>

namespace platform {

UniqueFd::~UniqueFd() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}

}  // namespace platform
