#include "game/core/OldPreferences.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SaveRecords.h"
#include "game/core/SoundManager.h"

namespace brumvale {
namespace {

/// A real file holds a few dozen keys in a few kilobytes; one far larger is not read at all.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20;

using Values = std::map<std::string, PreferenceValue, std::less<>>;

/// Collects the game's keys from the old file's one object as it is read, without building the document: every other
/// key is dropped as soon as it is read, so a file of millions of keys costs no more memory than one of ours. A number
/// is kept in the kind that its key holds when it is exactly that; anything else is dropped.
class OldPreferencesReader : public nlohmann::json_sax<nlohmann::json> {
public:
    Values values;
    int dropped = 0;
    bool whole = false;

    bool null() override { return Drop(); }
    bool boolean(bool) override { return Drop(); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool string(string_t& value) override {
        if (depth_ != 1) return true;
        if (!key_ || key_->kind != PreferenceKind::String) return Drop();
        values.insert_or_assign(std::string(key_->name), std::move(value));
        return true;
    }
    bool binary(binary_t&) override { return Drop(); }
    bool start_object(std::size_t) override { return Enter(true); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(false); }
    bool end_array() override { return Leave(); }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = FindPreferenceKey(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Drop() {
        dropped += depth_ == 1;
        return true;
    }
    bool Number(double value) {
        if (depth_ != 1) return true;
        if (!key_) return Drop();
        using Whole = std::numeric_limits<int>;
        if (key_->kind == PreferenceKind::Int && value == std::trunc(value) && value >= Whole::min() &&
            value <= Whole::max()) {
            values.insert_or_assign(std::string(key_->name), static_cast<int>(value));
        } else if (key_->kind == PreferenceKind::Float && std::abs(value) <= std::numeric_limits<float>::max()) {
            values.insert_or_assign(std::string(key_->name), static_cast<float>(value));
        } else {
            return Drop();
        }
        return true;
    }
    /// Only an object may hold the rest. A member that is an object or a list is dropped whole.
    bool Enter(bool object) {
        if (depth_ == 0 && !object) return false;
        if (depth_ == 1) Drop();
        ++depth_;
        return true;
    }
    bool Leave() {
        whole = --depth_ == 0;
        return true;
    }

    int depth_ = 0;
    const PreferenceKey* key_ = nullptr;
};

/// Moves `file` out of the way under a name that is not taken yet.
void MoveAside(const std::filesystem::path& file, std::string_view suffix) {
    std::error_code error;
    std::string aside = file.string() + std::string(suffix);
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}{}{}", file.string(), suffix, copy);
    std::filesystem::rename(file, aside, error);
    if (error) Log::Warning("Cannot rename {}: {}", file.string(), error.message());
}

/// The game's keys in the old file, or nothing when it cannot be read, which has been said.
std::optional<OldPreferencesReader> Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        Log::Warning("Cannot read {}: {}", file.string(), error.message());
        return std::nullopt;
    }
    if (size > kLargestFile) {
        Log::Warning("{} is not read: at {} bytes it is far larger than any preferences of this game ({} at most)",
                     file.string(), size, kLargestFile);
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    OldPreferencesReader reader;
    if (!nlohmann::json::sax_parse(stream, &reader) || !reader.whole) {
        Log::Warning("Cannot read {}: it is no object of preferences", file.string());
        return std::nullopt;
    }
    return reader;
}

/// No progress of a game is in it, so whatever an older save left in the preferences belongs to another game.
bool IsMadeAnew(SaveFile& save) {
    save.CreateTable<UserInfo>();
    save.CreateTable<LandInfo>();
    return save.Count<UserInfo>() == 0 && save.Count<LandInfo>() == 0;
}

bool IsSetting(std::string_view key) {
    return key == SoundManager::kSoundKey || key == SoundManager::kHapticKey;
}

/// Writes `key` again, unchanged, with a commit of its own, which reaches the disk with whatever was logged before it.
bool MakeDurable(SaveFile& save, std::string_view key) {
    const PreferenceValue value = *save.Value(key);
    save.DeleteValue(key);
    save.SetValue(key, value);
    return save.FlushDurably();
}

}  // namespace

void ImportOldPreferences(SaveFile& save, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kOldPreferencesFile;
    std::error_code error;
    if (save.Refusal() || !std::filesystem::exists(file, error)) return;

    if (save.HasValue(kOldPreferencesTakenOver)) {
        // Taken over at an earlier start that ended before the file was renamed.
        if (MakeDurable(save, kOldPreferencesTakenOver)) MoveAside(file, ".imported");
        return;
    }
    std::optional<OldPreferencesReader> old = Read(file);
    if (!old) {
        MoveAside(file, ".unreadable");
        return;
    }
    bool anew = false;
    try {
        anew = IsMadeAnew(save);
    } catch (const std::exception&) {
        // The save is refused, and the loading screen says so; the old file waits for it.
        return;
    }

    int taken = 0;
    for (auto& [key, value] : old->values) {
        if ((anew && !IsSetting(key)) || key == kOldPreferencesTakenOver || save.HasValue(key)) continue;
        save.SetValue(key, std::move(value));
        ++taken;
    }
    save.SetValue(kOldPreferencesTakenOver, 1);
    if (!save.FlushDurably()) {
        // The keys are in play and reach the file with a later frame, together; the old file stays until a start
        // finds them there.
        Log::Warning("The preferences of {} are not saved yet; the file is kept until they are", file.string());
        return;
    }
    MoveAside(file, ".imported");
    Log::Info("Took {} preferences over from {}; {} that this game does not use were dropped", taken, file.string(),
              old->dropped);
}

}  // namespace brumvale
