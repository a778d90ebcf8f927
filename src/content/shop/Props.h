#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Prefab.h"

namespace brumvale {

// The small pieces that many zones are made of.

class ArrowMovement;
class Collider;
class Image;
class MoneyStockPile;
struct Shop;

/// A box standing on the floor around `at`, which stops the player and which paths lead around.
void AddSolid(Object& object, const Vec3& size, const Vec3& at = {});

/// A new child with a trigger volume of `size` on the floor around its origin, or around `middle` from it in its own
/// frame.
Object& AddVolume(Object& parent, std::string name, const Vec3& at, Vec2 size, const Vec3& middle = {});

/// Marks the floor where the player is to stand, with a picture of what happens there.
void MarkSpot(Object& spot, Vec2 size, std::string_view emoji);
/// A volume of `size` where the player stands to do something, marked on the floor with `emoji`.
Object& AddWorkSpot(Object& parent, std::string name, const Vec3& at, Vec2 size, std::string_view emoji);

/// An inactive arrow that bobs over `at`, and shrinks away while it would stand on the player.
ArrowMovement& AddGuideArrow(Object& parent, const Vec3& at);

/// `name` is the pile's table under `piles` in the shop's tuning; `from` is where its bills come flying from.
MoneyStockPile& AddMoneyPile(const Shop& shop, Object& parent, std::string_view name, const Vec3& at, const Vec3& from);
/// The same for a table's tips, which stack in neat piles of four bills a level.
MoneyStockPile& AddTipPile(const Shop& shop, Object& parent, std::string_view name, const Vec3& at, const Vec3& from);

/// A burst of confetti whenever the returned object, which starts inactive, is activated.
Object& AddConfetti(Object& parent, const Vec3& at);

/// The puff of dust where a customer stops.
Prefab ArrivalPuff();

}  // namespace brumvale
