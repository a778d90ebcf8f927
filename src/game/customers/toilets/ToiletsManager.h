#pragma once

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "game/customers/toilets/NpcControllerForToilets.h"
#include "game/customers/toilets/Toilet.h"

namespace brumvale {

class MoneyStockPile;

/// Admits diners to the toilets, keeps their line and sends the first of them to a free toilet.
class ToiletsManager : public Component {
public:
    /// Whether one more diner would find a slot in the line.
    bool CanUseToilet() const { return isOn && peopleOnTheWay + Count(QueueLine) < Count(linePos); }
    /// The slot of a diner who was admitted and has now reached the entrance, or null when the line is full.
    Object* GetQueueLineTarget();
    void InsertInQueueList(NpcControllerForToilets& diner) { AddIfAbsent(QueueLine, &diner); }
    void DeleteFromQueueList(NpcControllerForToilets& diner) { std::erase(QueueLine, &diner); }
    Toilet* GetFreeToilet() const;

    Wired<MoneyStockPile> moneyStockPile;
    float toiletUseWaitTime = 5;
    /// The entrance.
    Wired<Object> mainPos;
    // Front first.
    Handles<Object> linePos;
    Handles<NpcControllerForToilets> QueueLine;
    /// Diners between their table and the entrance.
    int peopleOnTheWay = 0;
    /// Clean toilets that nobody has been sent to, in the order they became free.
    Handles<Toilet> AvailableToiletsForUse;
    Handles<Toilet> DirtyToilets;

private:
    void Start() override;
    void SetPositionsAndSendPeopleToToilets();

    bool isOn = false;
};

}  // namespace brumvale
