#include "engine/scene/Wired.h"

namespace brumvale {

std::string_view WiredLink::Target() const {
    // The compiler names the function "... [with T = Target; ...]".
    const std::string_view function = target_();
    const std::string_view marker = "T = ";
    const std::size_t start = function.find(marker);
    if (start == std::string_view::npos) return function;
    const std::string_view rest = function.substr(start + marker.size());
    return rest.substr(0, rest.find_first_of(";]"));
}

}  // namespace brumvale
