/*
 * Once a second, sends the front diner to a free toilet and moves the others up. A diner's index
 * in QueueLine is also the index of his slot in linePos.
 */
#include "game/customers/toilets/ToiletsManager.h"

#include "engine/scene/Object.h"

namespace brumvale {

void ToiletsManager::Start() {
    constexpr float kFirstDispatch = 2;
    constexpr float kDispatchInterval = 1;
    isOn = true;
    InvokeRepeating(&ToiletsManager::SetPositionsAndSendPeopleToToilets, kFirstDispatch, kDispatchInterval);
}

Object* ToiletsManager::GetQueueLineTarget() {
    if (Count(QueueLine) >= Count(linePos)) return nullptr;
    --peopleOnTheWay;
    return linePos[QueueLine.size()].Get();
}

Toilet* ToiletsManager::GetFreeToilet() const {
    return AvailableToiletsForUse.empty() ? nullptr : AvailableToiletsForUse.front().Get();
}

void ToiletsManager::SetPositionsAndSendPeopleToToilets() {
    // A diner still walking to the front is not sent, even if a toilet is free.
    if (Toilet* toilet = GetFreeToilet(); toilet && !QueueLine.empty() && QueueLine.front()->topQueueReaced) {
        NpcControllerForToilets& diner = *QueueLine.front();
        diner.WalkTo(toilet->AssignToilet(diner));
        diner.ReachedGoingTowardToilet();
        diner.havingPressure = false;
        // Removed before the loop, so the diner from slot 1 is now at index 0 and sets off for
        // linePos[0] in this same pass.
        DeleteFromQueueList(diner);
    }
    for (int k = 0; k < Count(QueueLine); ++k) {
        if (QueueLine[k]->Target() != linePos[k]) QueueLine[k]->WalkTo(*linePos[k]);
        QueueLine[k]->havingPressure = true;
    }
}

}  // namespace brumvale
