#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ambient.h"
#include "engine/storage/SaveFile.h"

namespace brumvale {

/// Small values by key, kept in the save file beside the records, so that a payment and the mark of what it paid for
/// are written together. A key that is absent or holds another type reads as the fallback.
class Preferences : public Ambient<Preferences> {
public:
    /// Told of every key that is read or written, in any engine of the process: a test checks them against the keys
    /// that the game knows.
    static inline std::function<void(std::string_view key)> watch;

    explicit Preferences(SaveFile& file) : file_(file) {}

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, fallback); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const {
        Seen(key);
        return file_.HasValue(key);
    }
    void DeleteKey(std::string_view key) {
        Seen(key);
        file_.DeleteValue(key);
    }

private:
    static void Seen(std::string_view key) {
        if (watch) watch(key);
    }
    void Set(std::string_view key, PreferenceValue value) {
        Seen(key);
        file_.SetValue(key, std::move(value));
    }
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        Seen(key);
        const PreferenceValue* entry = file_.Value(key);
        const T* value = entry ? std::get_if<T>(entry) : nullptr;
        return value ? *value : fallback;
    }

    SaveFile& file_;
};

inline Preferences& Prefs() {
    return Preferences::Current();
}

}  // namespace brumvale
