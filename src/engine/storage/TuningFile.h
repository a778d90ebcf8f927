#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// A tuning file is missing or malformed, or holds a bad value. The message names file, key and what was expected.
class TuningError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A TOML file, or one table of it, read with checks. Keys may be dotted paths. Every getter throws a `TuningError`
/// for a value that is absent, of the wrong type or outside `min`..`max`.
class TuningFile {
public:
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    static constexpr float kMaxFloat = std::numeric_limits<float>::max();

    /// The values of `overriding`, if that file exists, take the place of those in `file`.
    explicit TuningFile(const std::filesystem::path& file, const std::filesystem::path& overriding = {});

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key) const;
    int Int(std::string_view key, int min = 0, int max = kMaxInt) const;
    float Float(std::string_view key, float min = 0, float max = kMaxFloat) const;
    std::string String(std::string_view key) const;
    /// The place of the value among `choices`.
    int Choice(std::string_view key, const std::vector<std::string_view>& choices) const;

    std::vector<int> Ints(std::string_view key, int min = 0, int max = kMaxInt) const;
    std::vector<float> Floats(std::string_view key, float min = 0, float max = kMaxFloat) const;
    std::vector<std::string> Strings(std::string_view key) const;

    TuningFile Table(std::string_view key) const;
    std::vector<TuningFile> Tables(std::string_view key) const;
    /// The tables within a table, in the order of their names.
    std::vector<TuningFile> Subtables(std::string_view key) const;

    /// The names in a table, in their order.
    std::vector<std::string> Names(std::string_view key) const;
    /// The file and the full key, as an error names them: "shop.toml: areas.sofa.index".
    std::string Where(std::string_view key) const;
    /// The keys of the overriding file that the base file lacks, which therefore change nothing, each with `Where`.
    std::vector<std::string> UnknownOverrides() const;

    /// For checks of the caller's own: `Reject("prices", "five entries")`.
    [[noreturn]] void Reject(std::string_view key, std::string_view expected) const;

private:
    struct Documents;

    TuningFile(std::shared_ptr<const Documents> documents, std::string prefix);

    std::string PathOf(std::string_view key) const { return prefix_ + std::string(key); }
    std::vector<std::string> ElementKeys(std::string_view key) const;

    std::shared_ptr<const Documents> documents_;
    std::string prefix_;
};

}  // namespace brumvale
