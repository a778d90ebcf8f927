// Prints the figures of docs/performance.md that need no window. Its one argument is an empty folder for its saves.
// With --worst-view FILE [PICTURES] in its place, it writes the worst view to FILE and times drawing that alone, and
// leaves pictures of it in the folder PICTURES.

#include <cstdlib>
#include <fmt/format.h>
#include <string_view>

#include "Measures.h"

int main(int argc, char** argv) {
    using namespace brumvale;
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--worst-view") {
        std::string scratch = (std::filesystem::temp_directory_path() / "brumvale-view-XXXXXX").string();
        if (!mkdtemp(scratch.data())) {
            fmt::print(stderr, "no folder can be made for the saves\n");
            return EXIT_FAILURE;
        }
        MeasureWorstView(scratch, argv[2], argc == 4 ? argv[3] : "");
        std::filesystem::remove_all(scratch);
        return EXIT_SUCCESS;
    }
    // An option that is not ours, such as --help, is not taken for a folder to fill.
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) {
        fmt::print(stderr, "usage: brumvale-benchmark DIR, or brumvale-benchmark --worst-view FILE [PICTURES]\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    // First, while nothing else has had memory.
    MeasureGrowth(folder / "growth");
    MeasureBuilding(folder / "building");
    MeasureViews(folder / "views");
    MeasureBusyShop(folder);
}
