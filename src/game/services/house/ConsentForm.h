#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Button;

/// The form that the embedded consent service shows. App-wide.
class ConsentForm : public Component {
public:
    static inline Handle<ConsentForm> instance;

    void Ask(std::function<void(bool accepted)> answered);
    void Answer(bool accepted);

    void Awake() override;

    Wired<Object> screen;
    Wired<Button> acceptButton;
    Wired<Button> declineButton;

private:
    std::function<void(bool)> onAnswered;
};

}  // namespace brumvale
