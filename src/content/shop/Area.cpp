/*
 * Fills an area's task with the objects it switches on and off when the area is built; those that
 * also spring up grow from a tenth to full size.
 */
#include "content/shop/Area.h"

#include "engine/tween/Tween.h"
#include "game/expansion/CurrentTask.h"

namespace brumvale {

void Area::Reveals(Object& object) const {
    object.SetActive(false);
    task._NextUnlockedArea.emplace_back(object);
}

void Area::Builds(Object& object) const {
    Reveals(object);
    task.myEvent.Subscribe(object, [&object] {
        // Shrunk at once, so that the object does not stand at full size during the tween's delay.
        object.SetLocalScale(0.1f);
        Tween::Scale(object, 1.0f, 1).Delay(0.2f).Eased(Ease::OutElastic);
    });
}

void Area::Removes(Object& object) const {
    task._PreviousUnlockedArea.emplace_back(object);
}

}  // namespace brumvale
