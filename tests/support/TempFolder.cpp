/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace brumvale {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brumvale-test-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace brumvale
