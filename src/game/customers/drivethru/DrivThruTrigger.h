#pragma once

#include "game/core/Tags.h"
#include "game/customers/drivethru/DriveThruManager.h"

namespace brumvale {

/// A queue point of the drive-thru: it stops the first car that reaches it, and closes.
class DrivThruTrigger : public Component {
private:
    void OnTriggerEnter(Object& other) override {
        if (!other.HasTag(Tags::Car)) return;
        DriveThruManager::instance->LineUp(*other.Get<carDetails>());
        Owner().SetActive(false);
    }
};

}  // namespace brumvale
