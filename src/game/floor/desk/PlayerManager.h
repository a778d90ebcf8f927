#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class CharacterController;
class Text;
class workDesk;

/// The back office's character. He walks towards the finger, takes papers from the table he faces and throws them onto
/// the desk he faces.
class PlayerManager : public Component {
public:
    static inline Handle<PlayerManager> PlayerManagerInstance;
    /// The layer of the tables' and desks' solids, which is all that he looks at.
    static constexpr int kFurnitureLayer = 9;

    int CarriedPapers() const { return static_cast<int>(papers.size()) - 1; }

    Wired<Object> paperPlace;
    Wired<Text> MoneyCounter;
    float playerSpeed = 5;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;

    void Walk();
    void StartRunning() const;
    void StopRunning() const;
    void TrailPapers() const;
    void LookAhead();
    void TakePaper(const Object& table);
    void Deliver(workDesk& desk);

    Handle<Animator> PlrAnim;
    Handle<CharacterController> controller;
    /// The ground point he heads for.
    Vec3 direction{0};
    /// The carry anchor, and then the papers from the bottom up.
    Handles<Object> papers;
    /// Before the next delivered paper takes off.
    float delay = 0;
};

}  // namespace brumvale
