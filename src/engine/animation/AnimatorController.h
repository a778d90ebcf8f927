#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace brumvale {

/// The layers of an animator and the rules by which each picks its clip. Many animators can share one:
///
///     AnimatorController().Play(walk, {{"State", 1}}).Play(idle).Layer(0).Play(carry).Share()
///
/// A layer plays the first of its clips whose conditions all hold, or nothing. A higher layer overrides only the
/// channels that its clip keys, by its weight; what nothing keys returns to rest.
class AnimatorController {
public:
    /// An int or bool parameter has this value. One that was never set is 0, which is false.
    struct Condition {
        Condition(std::string_view parameter, int value) : parameter(parameter), value(value) {}

        std::string parameter;
        int value;
    };

    /// What a triggered clip does at its end.
    enum class Then { Return, Hold };

    struct State {
        Clip clip;
        std::vector<Condition> conditions;
        std::string trigger;
        Then then = Then::Return;
        /// For each track of the clip, its place in `Joints()`.
        std::vector<int> joints;
    };

    struct LayerRules {
        float weight = 1;
        float fadeSeconds = 0.15f;
        std::vector<State> states;
    };

    /// Begins the next layer. Layer 0 is there from the start, with weight 1.
    AnimatorController& Layer(float weight = 1);
    /// How long the current layer takes to blend from one clip to the next.
    AnimatorController& Fade(float seconds);
    AnimatorController& Play(Clip clip, std::vector<Condition> when = {});
    /// Plays from its start whenever the trigger is set. One that holds stays until another trigger is set or the
    /// conditions pick another clip than they did before.
    AnimatorController& OnTrigger(std::string_view trigger, Clip clip, Then then = Then::Return);

    std::shared_ptr<const AnimatorController> Share() const { return std::make_shared<AnimatorController>(*this); }

    const std::vector<LayerRules>& Layers() const { return layers_; }
    /// Whether a condition or trigger of some clip names `parameter`.
    bool Reads(std::string_view parameter) const;
    const std::vector<std::string>& Joints() const { return joints_; }

private:
    AnimatorController& AddState(State state);

    std::vector<LayerRules> layers_ = std::vector<LayerRules>(1);
    std::vector<std::string> joints_;
};

using SharedController = std::shared_ptr<const AnimatorController>;

}  // namespace brumvale
