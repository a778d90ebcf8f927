#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include "host/app/FolderLock.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"
#include "support/WriteProtection.h"

namespace brumvale {
namespace {

namespace fs = std::filesystem;

void ExpectOneGameAtATime(const fs::path& folder) {
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_THAT([&] { FolderLock second(folder); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                        "another game is already running on " + folder.string())));
    first.reset();
    EXPECT_NO_THROW(FolderLock again(folder));
}

TEST(FolderLock, KeepsASecondGameOffTheFolderUntilTheFirstHasGone) {
    const TempFolder data;
    ExpectOneGameAtATime(data.Path());
}

// What an earlier run or another user can leave in place of the lock file must not keep the game from starting, nor
// let two games share the folder.
TEST(FolderLock, AnUnwritableOrMisplacedLockFileStillKeepsOneGameToTheFolder) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> leave;
    } cases[] = {
        {"a read-only file", [](const fs::path& file) { std::ofstream{file}; }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a dangling link", [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone/lock", file); }},
    };
    for (const auto& [what, leave] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const fs::path file = data.Path() / "brumvale.lock";
        leave(file);
        std::optional<WriteProtection> protection;
        if (fs::is_regular_file(file)) protection.emplace(file);
        ExpectOneGameAtATime(data.Path());
    }
}

// The bot plays the real game on a real folder, and would overwrite the player row of a window playing there.
TEST(FolderLock, TheBotLeavesAFolderThatAGameIsPlayingOn) {
    const TempFolder data;
    const FolderLock window(data.Path());
    std::ostringstream report;
    EXPECT_THAT([&] { Playtest bot({.data = data.Path()}, report); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another game is already running")));
}

}  // namespace
}  // namespace brumvale
