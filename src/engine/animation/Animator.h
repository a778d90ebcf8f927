#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Stage.h"

namespace brumvale {

class LayerPlayer;
class Rig;

/// Plays a controller's clips on the joints below its object, which it finds at its first update.
/// Disabling it pauses it; deactivating its object rewinds the clips but keeps parameters and weights.
class Animator : public Staged<Animator> {
public:
    /// Without clips it only keeps parameters and weights.
    Animator();
    explicit Animator(SharedController controller);
    /// Plays one clip whenever its object is activated.
    explicit Animator(Clip clip);
    ~Animator() override;

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }
    /// Stays set until a layer takes it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Plays every layer from its beginning.
    void Rewind();

    /// Calls `listener` each time a clip passes an event of this name, however long the frame.
    void On(std::string event, std::function<void()> listener);

    void OnDisable() override;

    float speed = 1;
    /// Ignores the time scale.
    bool realTime = false;

private:
    friend class Stage<Animator>;

    struct Parameter {
        std::string name;
        int value;
    };
    struct Listener {
        std::string event;
        std::function<void()> call;
    };

    void Advance();
    void ChooseClips();
    void Raise(const std::string& event);
    void Pose();

    SharedController controller_;
    std::vector<LayerPlayer> layers_;
    std::vector<float> weights_;
    std::unique_ptr<Rig> rig_;
    std::vector<Parameter> parameters_;
    std::vector<Listener> listeners_;
    bool choiceDue_ = true;
    bool poseDue_ = true;
};

}  // namespace brumvale
