#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Ambient.h"

namespace brumvale {

/// Small values by key, kept in one file that is replaced whole at the end of any frame that changed it.
/// A key that is absent or holds another type reads as the fallback.
class Preferences : public Ambient<Preferences> {
public:
    /// A file that cannot be understood is kept beside it under another name.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, fallback); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key);

    /// Writes the file now if anything has changed.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    void Load();
    void KeepAside();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool warned_ = false;
};

inline Preferences& Prefs() {
    return Preferences::Current();
}

}  // namespace brumvale
