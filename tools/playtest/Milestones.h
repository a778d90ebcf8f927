#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brumvale {

struct ShopView;

/// The things that a play-through should come across, each reported the first time it is seen.
class Milestones {
public:
    explicit Milestones(const ShopView& shop);

    /// The names of those that have been reached since the last look.
    std::vector<std::string> Look();

private:
    struct Milestone {
        std::string name;
        std::function<bool()> isReached;
    };

    void Add(std::string name, std::function<bool()> isReached) {
        ahead_.push_back({std::move(name), std::move(isReached)});
    }
    void AddSales();
    void AddVisitors(const ShopView& shop);

    std::vector<Milestone> ahead_;
};

}  // namespace brumvale
