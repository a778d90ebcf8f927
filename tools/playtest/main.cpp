// Plays the real game without a window, and ends with one line of JSON on how it went.

#include <iostream>

#include "playtest/Playtest.h"

namespace {

// Exit codes: 1 also covers a finished run that did not pass, while 2 is for bad arguments.
constexpr int kFailed = 1;
constexpr int kMisused = 2;
constexpr std::string_view kUsage =
    "usage: brumvale-playtest --data DIR [--seed N] [--fps N] [--until tutorial|level:N|complete] [--minutes N]\n"
    "                         [--ads] [--render] [--shots DIR] [--every SECONDS] [--size WIDTHxHEIGHT]\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace brumvale;
    try {
        // Skips the program's name. The views point into argv, which lasts as long as main.
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const Summary summary = Playtest(PlaytestOptions::Parse(arguments), std::cout).Run();
        std::cout << summary.ToJson() << '\n';
        return summary.Passed() ? 0 : kFailed;
    } catch (const std::invalid_argument& error) {
        // Must stay ahead of the std::exception handler, its base class, which would otherwise
        // catch bad arguments and leave out the usage text.
        std::cerr << "brumvale-playtest: " << error.what() << '\n' << kUsage;
        return kMisused;
    } catch (const std::exception& error) {
        std::cerr << "brumvale-playtest: " << error.what() << '\n';
        return kFailed;
    }
}
