#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace brumvale {

class SellingPoint;
struct Shop;

/// The donut counter.
struct DonutCounter {
    /// At the middle of the counter.
    Object& object;
    /// The default model, which its station swaps.
    Object& model;
};

DonutCounter BuildDonutCounter(const Shop& shop);
void BuildPizzaCounter(const Shop& shop);

/// A counter's body, which the player also keeps far enough from that nothing in his hands is held over its top.
void AddCounterSolid(Object& counter);
/// The place where a seller stands, facing `yaw`, with its volume and mark. Add the selling point to it, and then give
/// that its ring with `AddServeRing`.
Object& AddSellerSpot(Object& counter, const Vec3& at, float yaw);
/// The seller's spot of a counter, where the player stands as near to it as he is let, at `at`.
Object& AddTill(Object& counter, const Vec3& at);
void AddServeRing(SellingPoint& seller);

/// The slots of a line that runs south from a counter.
Handles<Object> AddLine(Object& counter, int slots);

/// The sign, at `place` on the counter, that asks for stock while a pan is empty.
Object& AddEmptySign(Object& counter, const Vec3& place, std::string_view emoji);

}  // namespace brumvale
