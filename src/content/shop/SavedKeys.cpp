#include "content/shop/SavedKeys.h"

#include <fmt/format.h>
#include <map>

namespace brumvale {
namespace {

/// What each value is already claimed by, as `TuningFile::Where` names it.
template <class Value>
class Claims {
public:
    void Claim(const TuningFile& file, const std::string& key, const Value& value) {
        const auto [claimed, fresh] = claims_.try_emplace(value, file.Where(key));
        if (!fresh) file.Reject(key, fmt::format("a value of its own, not that of {}", claimed->second));
    }

private:
    std::map<Value, std::string> claims_;
};

/// Each entry of `table` that is a table with `field`, as the key of that field.
std::vector<std::string> FieldKeys(const TuningFile& file, const std::string& table, const std::string& field) {
    std::vector<std::string> keys;
    for (const std::string& name : file.Names(table)) {
        const std::string key = fmt::format("{}.{}.{}", table, name, field);
        if (file.Has(key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

void CheckSavedKeys(const TuningFile& shop, const TuningFile& stations) {
    Claims<int> lands;
    for (const std::string& key : FieldKeys(shop, "areas", "index")) lands.Claim(shop, key, shop.Int(key));
    for (const std::string& key : FieldKeys(stations, "stations", "index")) {
        lands.Claim(stations, key, stations.Int(key));
    }

    Claims<int> piles;
    for (const std::string& key : FieldKeys(shop, "piles", "index")) piles.Claim(shop, key, shop.Int(key));

    Claims<std::string> models;
    for (const std::string& key : FieldKeys(stations, "stations", "key")) {
        models.Claim(stations, key, stations.String(key));
    }
}

}  // namespace brumvale
