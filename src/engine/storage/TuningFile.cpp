/*
 * Looks up checked values in a base TOML document and an optional overriding one. Each getter puts
 * the prefix before its key and asks `Documents::At`, which picks the document for that path; a
 * value that fails its check ends in `Reject`. The list getters turn a list into one key per
 * element and read each through the single-value getter, so an error names the very element. A
 * table within the file is another `TuningFile` that shares the parsed documents and has a longer
 * prefix.
 */
#include "engine/storage/TuningFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

toml::table Parse(const std::filesystem::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        throw TuningError(
            fmt::format("{}, line {}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

template <class Number>
std::string InRange(std::string_view what, Number min, Number max) {
    // An upper limit equal to the type's largest value counts as none: 0 up to that reads "of at
    // least 0", while 1 and 5 read "from 1 to 5".
    if (max == std::numeric_limits<Number>::max()) return fmt::format("{} of at least {}", what, min);
    return fmt::format("{} from {} to {}", what, min, max);
}

template <class Read>
auto ReadEach(const std::vector<std::string>& keys, Read read) {
    // `keys.front()` is only looked at for its type and never run, so an empty list is fine here.
    std::vector<decltype(read(keys.front()))> values;
    for (const std::string& key : keys) values.push_back(read(key));
    return values;
}

}  // namespace

struct TuningFile::Documents {
    struct Document {
        std::string name;
        toml::table root;
    };

    /// An overriding array replaces the whole array, so whatever lies in one comes from the same file.
    const Document& Holding(std::string_view path) const {
        // The path is cut at the first bracket, so "areas[1].name" asks who holds "areas". If the
        // overriding file does, a name missing there counts as absent and is not taken from the
        // base's second entry.
        return overriding.root.at_path(path.substr(0, path.find('['))) ? overriding : base;
    }
    toml::node_view<const toml::node> At(std::string_view path) const { return Holding(path).root.at_path(path); }

    Document base;
    Document overriding;
};

TuningFile::TuningFile(const std::filesystem::path& file, const std::filesystem::path& overriding) {
    auto documents = std::make_shared<Documents>();
    documents->base = {file.string(), Parse(file)};
    std::error_code ignored;
    // Without an overriding file its root stays an empty table, and each lookup falls to the base.
    if (std::filesystem::exists(overriding, ignored)) documents->overriding = {overriding.string(), Parse(overriding)};
    documents_ = std::move(documents);
}

TuningFile::TuningFile(std::shared_ptr<const Documents> documents, std::string prefix)
    : documents_(std::move(documents)), prefix_(std::move(prefix)) {}

bool TuningFile::Has(std::string_view key) const {
    return static_cast<bool>(documents_->At(PathOf(key)));
}

bool TuningFile::Bool(std::string_view key) const {
    // The exact form converts nothing, so a 1 is not taken for true.
    const auto value = documents_->At(PathOf(key)).value_exact<bool>();
    if (!value) Reject(key, "true or false");
    return *value;
}

int TuningFile::Int(std::string_view key, int min, int max) const {
    // Read as 64 bits and checked before the cast: 3000000000 is rejected instead of being cut
    // down to an int. A 3.0 is rejected too.
    const auto value = documents_->At(PathOf(key)).value_exact<std::int64_t>();
    if (!value || *value < min || *value > max) Reject(key, InRange("a whole number", min, max));
    return static_cast<int>(*value);
}

float TuningFile::Float(std::string_view key, float min, float max) const {
    const auto value = documents_->At(PathOf(key)).value<float>();
    // Written as a negated "within" because TOML allows nan, for which both comparisons are false;
    // asking for "below or above" would let it through.
    if (!value || !(*value >= min && *value <= max)) Reject(key, InRange("a number", min, max));
    return *value;
}

std::string TuningFile::String(std::string_view key) const {
    const auto value = documents_->At(PathOf(key)).value_exact<std::string>();
    if (!value) Reject(key, "a text in quotes");
    return *value;
}

int TuningFile::Choice(std::string_view key, const std::vector<std::string_view>& choices) const {
    const auto value = documents_->At(PathOf(key)).value_exact<std::string>();
    // For the choices low and high the message ends: expected one of "low", "high".
    if (!value || !Contains(choices, *value)) Reject(key, fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")));
    return IndexOf(choices, *value);
}

std::vector<int> TuningFile::Ints(std::string_view key, int min, int max) const {
    return ReadEach(ElementKeys(key), [&](std::string_view element) { return Int(element, min, max); });
}

std::vector<float> TuningFile::Floats(std::string_view key, float min, float max) const {
    return ReadEach(ElementKeys(key), [&](std::string_view element) { return Float(element, min, max); });
}

std::vector<std::string> TuningFile::Strings(std::string_view key) const {
    return ReadEach(ElementKeys(key), [&](std::string_view element) { return String(element); });
}

TuningFile TuningFile::Table(std::string_view key) const {
    if (!documents_->At(PathOf(key)).is_table()) Reject(key, "a table");
    // The dot lets later keys be simply appended: `Table("areas")` followed by `Int("size")` reads
    // "areas.size".
    return {documents_, PathOf(key) + '.'};
}

std::vector<TuningFile> TuningFile::Subtables(std::string_view key) const {
    const toml::table* table = documents_->At(PathOf(key)).as_table();
    if (!table) Reject(key, "a table");
    std::vector<TuningFile> tables;
    // The key stays relative to this table, as `Table` adds the prefix itself.
    for (const auto& entry : *table) tables.push_back(Table(fmt::format("{}.{}", key, entry.first.str())));
    return tables;
}

std::vector<TuningFile> TuningFile::Tables(std::string_view key) const {
    return ReadEach(ElementKeys(key), [&](std::string_view element) { return Table(element); });
}

std::vector<std::string> TuningFile::Names(std::string_view key) const {
    const toml::table* table = documents_->At(PathOf(key)).as_table();
    if (!table) Reject(key, "a table");
    std::vector<std::string> names;
    for (const auto& entry : *table) names.emplace_back(entry.first.str());
    return names;
}

std::string TuningFile::Where(std::string_view key) const {
    const std::string path = PathOf(key);
    return fmt::format("{}: {}", documents_->Holding(path).name, path);
}

std::vector<std::string> TuningFile::UnknownOverrides() const {
    std::vector<std::string> unknown;
    // The lambda is handed to itself as `self`, since it cannot name itself while its type is
    // being deduced.
    const auto walk = [&](const auto& self, const toml::table& table, const std::string& prefix) -> void {
        for (const auto& [name, node] : table) {
            const std::string path = prefix + std::string(name.str());
            if (!documents_->base.root.at_path(path)) {
                // A table that the base lacks is reported once, without its contents. Lists are
                // not walked into, because an overriding list replaces the whole.
                unknown.push_back(fmt::format("{}: {}", documents_->overriding.name, path));
            } else if (const toml::table* inner = node.as_table()) {
                self(self, *inner, path + '.');
            }
        }
    };
    walk(walk, documents_->overriding.root, "");
    return unknown;
}

void TuningFile::Reject(std::string_view key, std::string_view expected) const {
    const std::string path = PathOf(key);
    // Names the file the value came from; a key that neither file has is reported against the
    // base.
    throw TuningError(fmt::format("{}: {}: expected {}", documents_->Holding(path).name, path, expected));
}

std::vector<std::string> TuningFile::ElementKeys(std::string_view key) const {
    const toml::array* array = documents_->At(PathOf(key)).as_array();
    if (!array) Reject(key, "a list");
    std::vector<std::string> keys;
    // A list of two under "prices" gives "prices[0]" and "prices[1]"; an empty one gives no keys,
    // and so an empty result.
    for (std::size_t i = 0; i < array->size(); ++i) keys.push_back(fmt::format("{}[{}]", key, i));
    return keys;
}

}  // namespace brumvale
