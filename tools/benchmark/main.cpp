// Prints the figures of docs/performance.md that need no window. Its one argument is an empty folder for its saves.

#include <cstdlib>
#include <fmt/format.h>

#include "Measures.h"

int main(int argc, char** argv) {
    using namespace brumvale;
    if (argc != 2) {
        fmt::print(stderr, "usage: brumvale-benchmark DIR\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    // First, while nothing else has had memory.
    MeasureGrowth(folder / "growth");
    MeasureBuilding(folder / "building");
    MeasureViews(folder / "views");
    MeasureBusyShop(folder);
}
