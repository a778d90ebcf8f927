#include <gtest/gtest.h>

#include "engine/storage/Database.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

constexpr int kLaunches = 10;
/// A commit apiece: enough for the log to grow long, and be copied back, a few times over.
constexpr int kCommits = 4000;

struct Plot {
    std::int32_t index = 0;
    std::int32_t price = 0;

    static Table<Plot> Describe() {
        return {"Plot", {{"Index", &Plot::index, ColumnKey::Primary}, {"Price", &Plot::price}}};
    }
};

TEST(CheckpointerHandOver, CommitsMadeWhileTheLogIsCopiedBackAreAllKept) {
    for (int i = 0; i < kLaunches; ++i) {
        const TempFolder data;
        const std::filesystem::path file = data.Path() / "save.db";
        {
            Database database(file);
            database.CreateTable<Plot>();
            for (int commit = 0; commit < kCommits;) {
                try {
                    database.InsertOrReplace(Plot{commit % 100, commit});
                    ++commit;
                } catch (const std::runtime_error& error) {
                    // While the checkpointer starts the log afresh; the game's save tries again in its next frame.
                    if (!Database::IsBusy(error)) throw;
                }
            }
        }
        Database database(file);
        ASSERT_EQ(database.Count<Plot>(), 100);
        EXPECT_EQ(database.Find<Plot>(99).value().price, kCommits - 1);
    }
}

}  // namespace
}  // namespace brumvale
