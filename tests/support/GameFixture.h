#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "playtest/PreparedSave.h"
#include "support/EngineFixture.h"

namespace brumvale {

class GameManager;
class PlayerController;

/// The real scene, on a save that the test may prepare first.
class GameFixture : public EngineFixture {
protected:
    /// Fails the test if the scene set an animator parameter that none of its clips reads.
    ~GameFixture() override;

    static int PriceOf(AreaId area);

    /// Loads the scene and runs it until the loading screen has gone and the controls are there.
    void Launch();
    /// Quits and launches again on the same folder.
    void Restart();

    static GameManager& Game();
    static PlayerController& Carrier();

    /// Puts the player at `place` and lets the volumes notice.
    void StandAt(const Vec3& place);

    /// Every `T` of the scene, active or not, and the first of them.
    template <class T>
    static std::vector<T*> All() {
        return Scene::Top().GetAll<T>();
    }
    template <class T>
    static T& First() {
        return *All<T>().at(0);
    }

    /// A button whose object has this name and that a tap would reach, or null.
    static Button* FindButton(std::string_view name);
    /// Taps a button as a player would. The test fails if it does not come within reach in two seconds.
    void Tap(std::string_view name);
    void Tap(const Button& button);

    /// Watches the ad that has just been asked for to its end.
    void WatchAd();

    /// Draws the frame into a PNG file.
    void Screenshot(const std::filesystem::path& file, int width = 540, int height = 960);
};

}  // namespace brumvale
