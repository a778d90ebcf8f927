#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace brumvale {

class Image;
class Text;

/// A spot that takes the back office's dollars from whoever steps on it, until a further desk is paid for. What has
/// been paid is not kept from one launch to the next, and neither is the balance.
class UnlockDesk : public Component {
public:
    static constexpr int kStartingBalance = 1000;

    Handle<Object> unlockProgressObj;
    Handle<Image> progressBar;
    Handle<Text> dollarAmount;
    Handle<Text> MoneyCounter;
    int deskPrice = 1;
    Event<> unlocked;

private:
    void Start() override;
    void OnTriggerEnter(Object& other) override;

    void Unlock();

    int deskRemainPrice = 0;
};

}  // namespace brumvale
