#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class AudioSource;
class Image;
class Text;

/// Holds the play area back until the save file is ready, wakes it in stages, and hands over to the game.
class LoadingScreen : public Component {
public:
    float loadingTime = 3;
    Wired<Image> loadingDonut;
    Wired<Image> loadingBar;
    /// Inactive unless the save file cannot be used.
    Handle<Object> failurePanel;
    Wired<Text> failureText;
    Wired<AudioSource> playAreaAudioSource;
    Wired<Object> mainGate;
    /// Everything that reads the save store lies under this.
    Wired<Object> everyThing;

private:
    void Start() override;
    void Update() override;

    Routine WakePlayArea();
    bool PrepareSaveFile();
    Routine HandOver();

    float timePassed = 0;
    bool DataBaseInitalised = false;
    bool sixtyPercentTriggered = false;
};

}  // namespace brumvale
