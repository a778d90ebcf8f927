/*
 * Compares the shop's registry in code with the tuning files that hold its numbers, so that
 * neither names something the other lacks. The names are gathered as multisets: their order does
 * not matter, but a name listed twice on one side shows up as a difference.
 */
#include <set>

#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using Names = std::multiset<std::string, std::less<>>;

Names Of(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

template <class Entries, class Name>
Names Of(const Entries& entries, Name name) {
    Names names;
    for (const auto& entry : entries) names.emplace(name(entry));
    return names;
}

using ShopRegistry = EngineFixture;

// A table in the tuning that no entry names is never built, and an entry without a table throws in play.
TEST_F(ShopRegistry, NamesEveryAreaStationAndPileOfTheTuningOnceAndNothingElse) {
    const TuningFile shop = ReadTuning("shop");
    const TuningFile stations = ReadTuning("stations");
    EXPECT_EQ(Of(registry::Areas(), [](const auto& area) { return std::string(area.name); }), Of(shop.Names("areas")));
    EXPECT_EQ(Of(registry::Piles(), [](std::string_view pile) { return std::string(pile); }), Of(shop.Names("piles")));
    EXPECT_EQ(Of(registry::Stations(), [](const auto& station) { return std::string(station.name); }),
              Of(stations.Names("stations")));
}

TEST_F(ShopRegistry, RevealsEveryStationWithOrAfterWhatItUpgrades) {
    for (const registry::StationEntry& station : registry::Stations()) {
        // Equal is allowed, as one area may build a station and reveal it too.
        EXPECT_LE(station.builtBy, station.revealedBy) << station.name;
    }
}

TEST_F(ShopRegistry, TheLastLevelTakesEveryStarOfTheShop) {
    const TuningFile shop = ReadTuning("shop");
    // Stations are worth the same number of stars each, while an area has a number of its own.
    int stars = static_cast<int>(registry::Stations().size()) * ReadTuning("stations").Int("stars");
    for (const registry::AreaEntry& area : registry::Areas())
        stars += shop.Int(fmt::format("areas.{}.stars", area.name));
    // A higher threshold could not be reached, and a lower one would leave stars without use. The
    // last table in the file is taken as the last level.
    EXPECT_EQ(ReadTuning("levels").Tables("levels").back().Int("stars"), stars);
}

}  // namespace
}  // namespace brumvale
