#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brumvale {

/// A rewarded ad that the network has delivered. It can be shown once.
class LoadedAd {
public:
    static constexpr std::int64_t kMicrosPerUnit = 1'000'000;

    /// A showing ends with either `closed` or `failed`.
    struct Listener {
        std::function<void()> opened;
        std::function<void()> impression;
        std::function<void(std::int64_t micros)> paid;
        std::function<void(const std::string& type, int amount)> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failed;
    };

    virtual ~LoadedAd() = default;

    virtual std::string Description() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

}  // namespace brumvale
