#pragma once

#include <vector>

#include "engine/scene/Wired.h"
#include "game/meta/prizes/PrizePanel.h"

namespace brumvale {

class Animator;
class Button;
class ScrollView;
class Text;

/// The reward track of the five-day delivery event: every ad moves the motorcycle on to the next prize.
class DeliveryRewards : public PrizePanel {
public:
    static constexpr int kSteps = 10;
    /// How far the road scrolls for each step.
    static constexpr float kStepLength = 325;
    static constexpr float kDriveSeconds = 1.2f;

    static inline Handle<DeliveryRewards> instance;

    void FreeReward();
    void GetReward();
    void OpenDeliveryPanel();

    void ActivateDeliveryEvent();
    /// Starts the event unless one is running.
    void LaunchEvent();
    void CheckTimer();
    void ResetTimer();

    std::vector<Prize> prizes;
    Wired<Object> panel;
    Wired<Animator> motorcycle;
    Wired<Object> smoke;
    Wired<Button> freeRewardBtn;
    Handles<Object> tick;
    /// The road, which starts at its bottom end and scrolls by `kSteps` step lengths.
    Wired<ScrollView> content;
    Wired<Object> deliveryIcon;
    Wired<Text> timeTxt;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void ShowProgress() const;
    float RoadPosition() const { return static_cast<float>(index) / kSteps; }

    int index = 0;
};

}  // namespace brumvale
