#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Image;
class Text;

/// A spot that takes the back office's dollars from whoever steps on it, until a further desk is paid for. What has
/// been paid is not kept from one launch to the next, and neither is the balance.
class UnlockDesk : public Component {
public:
    static constexpr int kStartingBalance = 1000;

    Wired<Object> unlockProgressObj;
    Wired<Image> progressBar;
    Wired<Text> dollarAmount;
    Wired<Text> MoneyCounter;
    int deskPrice = 1;
    Event<> unlocked;

private:
    void Start() override;
    void OnTriggerEnter(Object& other) override;

    void Unlock();

    int deskRemainPrice = 0;
};

}  // namespace brumvale
