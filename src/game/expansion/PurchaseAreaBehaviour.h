#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Canvas;
class CurrentTask;
class Image;
class Text;
class UnlockPizzaSectionDeal;
class VirtualCamera;
struct AudioClip;
struct Unlockable;

/// A marked patch of floor with a price. It drains the money of a player who stands on it with enough, in shrinking
/// steps that are each saved, and then builds what it stands for.
class PurchaseAreaBehaviour : public Component {
public:
    void Build();

    /// Whether it is waiting to be paid for.
    bool IsOnSale() const { return MoneyRequired; }

    Wired<CurrentTask> _currentTask;
    std::string objective;
    std::string eventName;
    const AudioClip* audioClip = nullptr;
    Wired<Text> dollarAmount;
    Wired<Image> filler;
    /// Where the flying bills start.
    Wired<Object> dollarPos;
    /// Shown for a moment when the area first appears; optional.
    Handle<VirtualCamera> TargetCamera;
    /// Springs up when it is built; optional.
    Handle<Object> LandTransform;
    bool playTween = false;

    /// Builds the first donut counter.
    bool CafeCounter = false;
    bool isHR = false;
    bool IsUpgradeRoom = false;
    /// Only the pizza wing has its cut-scene.
    Handle<UnlockPizzaSectionDeal> unlockPizzaSectionDeal;

    bool MainGate = false;
    Wired<Canvas> mainGateCanvas;
    Handle<Object> mainGateArrow;
    Handle<Object> mainGateAnimation;
    Handles<Object> mainGateParticles;

private:
    void Start() override { StartRoutine(SetUp()); }
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void OnDisable() override;

    Unlockable& Record() const;
    Routine SetUp();
    Routine PayStep();
    void ThrowBill() const;
    void SetRemainingPrice(int price);
    void ConvertDollars() const;
    Routine Complete();
    Routine CelebrateMainGate();
    void SetValues();
    void SpringUp() const;

    int LandRemainPrice = 0;
    bool MoneyRequired = false;
    /// A payment step is under way.
    bool once = false;
};

}  // namespace brumvale
