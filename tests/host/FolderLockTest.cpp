#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include "host/app/FolderLock.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

TEST(FolderLock, KeepsASecondGameOffTheFolderUntilTheFirstHasGone) {
    const TempFolder data;
    std::optional<FolderLock> first(std::in_place, data.Path());
    EXPECT_THAT([&] { FolderLock second(data.Path()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("another game is already running on " + data.Path().string())));
    first.reset();
    EXPECT_NO_THROW(FolderLock again(data.Path()));
}

}  // namespace
}  // namespace brumvale
