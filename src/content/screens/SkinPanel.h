#pragma once

namespace brumvale {

class SkinTrigger;
struct Shop;

/// The row of portraits under the view of the skin room.
void BuildSkinPanel(const Shop& shop, SkinTrigger& room);

}  // namespace brumvale
