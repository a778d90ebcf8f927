#pragma once

#include <stdexcept>

namespace brumvale {

/// Thrown when a file is damaged or no database, as opposed to one that cannot be reached now.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace brumvale
