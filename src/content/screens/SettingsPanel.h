#pragma once

namespace brumvale {

struct Hud;
struct Shop;

/// The settings with the sound and vibration switches and the rate button, and the question before leaving.
void BuildSettingsPanel(const Shop& shop, const Hud& hud);

}  // namespace brumvale
