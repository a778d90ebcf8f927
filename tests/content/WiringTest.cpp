/*
 * Launches a shop with its areas bought, then walks over its components and gathers each declared
 * link that is still unset. The failure text gives the component's type, its place in the object
 * tree and what the link should lead to.
 */
#include <cxxabi.h>
#include <fmt/ranges.h>
#include <memory>

#include "support/GameFixture.h"

namespace brumvale {
namespace {

std::string Named(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    // The returned string copies the characters before the buffer is freed.
    return status == 0 ? name.get() : type.name();
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

using Wiring = GameFixture;

// A link left out compiles, and throws only when the rule that follows it runs, perhaps an hour into play.
TEST_F(Wiring, TheFinishedShopSetsEveryLinkThatItsComponentsDeclareWired) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    std::vector<std::string> unwired;
    for (const Component* component : All<Component>()) {
        for (const WiredLink* link : component->WiredLinks()) {
            if (!link->IsSet())
                unwired.push_back(fmt::format("{} on {}: a link to {}", Named(typeid(*component)),
                                              PathOf(component->Owner()), link->Target()));
        }
    }
    // Checked after the loops, so one run lists every gap.
    EXPECT_TRUE(unwired.empty()) << fmt::format("{}", fmt::join(unwired, "\n"));
}

}  // namespace
}  // namespace brumvale
