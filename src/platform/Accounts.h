#pragma once

#include <string>
#include <vector>

namespace brumvale {

/// The addresses, ids and keys under which the outside services know this game.
struct Accounts {
    std::string storePage;  ///< The link that the rate button opens and the share button hands on.
    std::string probePage;
    std::vector<std::string> rewardedUnitIds;
    std::string testUnitId;      ///< Stands in for every unit in a development build.
    std::string attributionKey;  ///< Never to be logged.
};

}  // namespace brumvale
