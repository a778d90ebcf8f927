#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class CurrentTask;
class DonutMakerBehaviour;
class VirtualCamera;

/// Leads the first play from the first cash to the second table, and introduces each kind of visitor once.
class Tutorial : public Component {
public:
    /// What each of the arrows points at.
    enum Arrow { Cash, Door, Machine, Pan, Till, DirtyTable, Bin, SecondTable, ArrowCount };

    /// Takes up where the last run stopped. Called at the end of loading.
    void Init();

    // The steps, in order. The shop calls them every time; each knows whether it still has something to do.
    void FirstMoneyCollected();
    void PickDonutOn();
    void OnDonutPicked();
    void OnDonutDropped();
    void OnDonutSold();
    void CleanTableOn();
    void ThrowTrashOn();
    void TurnSecondTable();

    void HideMovementObject();

    // The camera intros: see TutorialIntros.cpp. Each plays once ever.
    void ShowCallTutorial(Object& target);
    void ShowVIPTutorial(Object& target);
    void ShowVloggerTutorial(Object& target);
    void ShowDeliveryGuyutorial(Object& target);

    std::array<Handle<Object>, ArrowCount> arrows;
    /// The first machine, which stands still until there is a counter.
    Wired<DonutMakerBehaviour> donutMakerBehaviour;
    /// That of the second table.
    Wired<CurrentTask> tableTask;
    Handle<VirtualCamera> CallCamera;
    Handle<VirtualCamera> VIPCamera;
    Handle<VirtualCamera> VeloggerGuyCamera;
    Handle<VirtualCamera> DeliveryGuyCamera;
    /// The hint on how to walk.
    Wired<Object> movementObject;
    bool TutorialComplete = false;

private:
    void Start() override;

    void DropDonutOn();
    void SellDonutOn();
    void SellDonutOf();
    void Hide(std::initializer_list<Arrow> hidden) const;
    void Show(Arrow arrow) const { arrows[arrow]->SetActive(true); }

    /// Asks for the marks of the intros at the start, as everything else that restores itself does, so that those of
    /// an older save are taken over with the rest.
    static void ReadIntroMarks();
    void BeginIntro(std::string_view key, VirtualCamera& camera, Object& target, void (Tutorial::*next)(), float delay);
    void ShowCallT();
    void OnCameraCall();
    void OnCameraVIP();
    void OnCameraVelogger();
    void OnCameraDelivery();
};

}  // namespace brumvale
