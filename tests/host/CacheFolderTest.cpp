/*
 * Checks which folder CacheFolder picks and creates for different values of XDG_CACHE_HOME and
 * HOME. Both variables belong to the whole process, so each case sets them through guards that put
 * the old values back, and the paths lie in a temporary folder.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "host/app/CacheFolder.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

/// Sets an environment variable, or unsets it, for the life of the object.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before Set, since changing the environment can invalidate the pointer from
        // getenv. If the variable was unset, old_ stays empty and the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~Variable() { Set(old_); }
    // A copy would restore the variable a second time.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Not copied, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CacheFolder, IsMadeUnderTheUsersCacheOrElseUnderHome) {
    const TempFolder root;
    const std::string cache = (root.Path() / "cache").string(), home = (root.Path() / "home").string();
    struct Case {
        std::optional<std::string> cacheHome, home;
        std::string expected;
    };
    // A relative cache path is passed over in favour of the home folder.
    for (const Case& given : {Case{cache, home, cache + "/brumvale"},
                              {"relative/cache", home, home + "/.cache/brumvale"},
                              {std::nullopt, home, home + "/.cache/brumvale"},
                              {std::nullopt, std::nullopt, ""}}) {
        const Variable cacheHome("XDG_CACHE_HOME", given.cacheHome), homeVariable("HOME", given.home);
        const std::filesystem::path folder = CacheFolder();
        EXPECT_EQ(folder, given.expected) << given.cacheHome.value_or("unset");
        if (!folder.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        }
    }
}

}  // namespace
}  // namespace brumvale
