/*
 * Creates a uniquely named folder, and ignores a failure to delete it later.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ombrix-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace test
