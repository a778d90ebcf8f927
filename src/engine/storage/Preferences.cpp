/*
 * Keeps values by key in memory and stores them as one JSON object. An existing file is loaded on
 * construction; later changes only touch the map and mark it changed, until `Save` writes the
 * whole map, at the latest on destruction. A file that cannot be used is renamed, so that a later
 * save does not overwrite it.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brumvale {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (std::filesystem::exists(file_, ignored)) Load();
}

Preferences::~Preferences() {
    changed_ |= warned_;  // A last try at what could not be written.
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::Save() {
    // The mark is cleared before writing, so a failed save is tried again only after another
    // change or in the destructor.
    if (!std::exchange(changed_, false)) return;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) std::visit([&, &name = key](const auto& v) { document[name] = v; }, value);

    // The draft replaces the file only once it is written and closed without error; until then the
    // old file stays whole.
    const std::filesystem::path draft = file_.string() + ".new";
    std::ofstream stream(draft);
    stream << document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(draft, file_, error);
    if ((!stream || error) && !std::exchange(warned_, true)) Log::Warning("Cannot write {}", file_.string());
}

void Preferences::Load() {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file_, ignored)) return KeepAside();
    const auto document = nlohmann::json::parse(std::ifstream(file_), nullptr, false);
    if (!document.is_object()) return KeepAside();

    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            // A number beyond float range, such as 1e300, is skipped and its key stays absent.
            if (std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) values_[key] = value.get<float>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values_[key] = value.get<int>();
        }
    }
}

void Preferences::KeepAside() {
    std::error_code error;
    std::string aside = file_.string() + ".unreadable";
    // Earlier copies are kept: the names tried end in .unreadable, .unreadable2, .unreadable3.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}.unreadable{}", file_.string(), copy);
    }
    std::filesystem::rename(file_, aside, error);
    Log::Warning("Cannot read {}; {}", file_.string(), error ? error.message() : "it is kept as " + aside);
}

}  // namespace brumvale
