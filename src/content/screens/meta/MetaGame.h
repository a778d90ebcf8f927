#pragma once

namespace brumvale {

class DeliveryRewards;
class ShowCoinsParticles;
class TuningFile;
struct Hud;
struct Shop;

/// Every screen around the shop floor, and the HUD buttons that lead to them.
void BuildMetaGame(const Shop& shop, const Hud& hud);

// Its pieces, each in the file of its name.
ShowCoinsParticles& BuildCoinShower(const Shop& shop, const Hud& hud);
void BuildShopScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning);
void BuildWheelScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning);
DeliveryRewards& BuildRewardTrack(const Shop& shop, const Hud& hud, const TuningFile& tuning);
void BuildAdBreak(const Shop& shop, const Hud& hud, const TuningFile& tuning, ShowCoinsParticles& coins);
void BuildRaceScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning, ShowCoinsParticles& coins);
void BuildLeaderboards(const Shop& shop, const Hud& hud);
void BuildMapScreen(const Shop& shop, const Hud& hud, DeliveryRewards& track);
void BuildSharePanel(const Shop& shop, const Hud& hud);

}  // namespace brumvale
