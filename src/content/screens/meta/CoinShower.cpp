/*
 * Builds the coin burst and the yellow glow that goes with it, and returns the component that
 * other screens call to play them. The particles live in the world under a view object of their
 * own, while the glow belongs to the HUD. Both start inactive.
 */
#include "content/kit/Show.h"
#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "engine/animation/Animator.h"
#include "game/meta/effects/ShowCoinsParticles.h"

namespace brumvale {
namespace {

Model Coin() {
    Model coin;
    // The yellow disc is narrower than the gold one but 0.04 thicker, and is shifted by half that
    // difference.
    coin.Cylinder(palette::kGold, 0.5f, 0.12f).Cylinder(palette::kYellow, 0.36f, 0.16f, {0, -0.02f, 0});
    return coin;
}

}  // namespace

ShowCoinsParticles& BuildCoinShower(const Shop& shop, const Hud& hud) {
    using namespace ui;
    auto& coins = shop.world.AddChild("Coin shower").Add<ShowCoinsParticles>();
    coins.cameraObj = coins.Owner().AddChild("View");
    coins.cameraObj->SetActive(false);
    // With playOnEnable off, activating the view does not by itself throw the coins.
    coins.particleSystem = coins.cameraObj->AddChild("Coins", {0, -7, 22})
                               .Add<ParticleSystem>(ParticleEffect{.mesh = Shared(Coin),
                                                                   .burst = 45,
                                                                   .life = {1.2f, 1.7f},
                                                                   .speed = {11, 19},
                                                                   .size = {0.5f, 0.8f},
                                                                   .spread = 22,
                                                                   .area = {3, 0, 1},
                                                                   .gravity = 17,
                                                                   .spin = 480,
                                                                   .playOnEnable = false});

    Object& glow =
        AddImage(hud.root, Bottom(0, 0, 1100, 500), Sprite::Circle().Blurred(300), palette::kYellow.WithAlpha(0.7f))
            .Owner();
    // The glow swells from nothing to full size in the first 0.2 seconds and spends the other 0.8
    // shrinking back to nothing.
    glow.Add<Animator>(Clip::Once(1).Scale("", {{0, {}}, {0.2f, Vec3(1)}, {1, {}}}));
    glow.SetActive(false);
    coins.RawImage = glow;
    return coins;
}

}  // namespace brumvale
