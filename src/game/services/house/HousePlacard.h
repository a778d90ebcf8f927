#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Button;
class Image;
class Text;

/// The full-screen placard that stands in for a video ad. It takes all input, counts down in real time and then
/// closes by itself. App-wide.
class HousePlacard : public Component {
public:
    static constexpr float kSeconds = 5;

    static inline Handle<HousePlacard> instance;

    /// `ended` is told whether the placard was watched to the end.
    void Play(std::function<void(bool watched)> ended);
    bool IsUp() const { return static_cast<bool>(onEnded); }
    void CloseEarly() { End(false); }

    void Awake() override;
    void Update() override;

    Wired<Object> screen;
    Wired<Button> closeButton;
    Wired<Text> secondsText;
    Wired<Image> progress;

private:
    void ShowTimeLeft();
    void End(bool watched);

    std::function<void(bool)> onEnded;
    double endTime = 0;
};

}  // namespace brumvale
