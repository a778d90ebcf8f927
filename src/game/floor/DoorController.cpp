/*
 * Moves a door through Closed, Opening, Open and Closing. The triggers only set the state, target
 * and close request; FixedUpdate does the turning, and Update starts the closing.
 */
#include "game/floor/DoorController.h"

#include "engine/timing/Time.h"
#include "game/core/Tags.h"

namespace brumvale {

void DoorController::OnTriggerEnter(Object& other) {
    if (currentState != DoorState::Closed || !other.HasTag(Tags::Player)) return;
    currentState = DoorState::Opening;
    // With openAngle at 90, Pull swings to a yaw of 90 and Push to -90.
    targetAngle = outsideOpenDirection == OpenDirection::Pull ? openAngle : -openAngle;
}

void DoorController::OnTriggerExit(Object& /*other*/) {
    if (currentState == DoorState::Open) automaticClose = true;
}

void DoorController::FixedUpdate() {
    if (currentState != DoorState::Opening && currentState != DoorState::Closing) return;
    const Quat target = Yaw(targetAngle);
    // At 90 degrees a second, a swing from 0 to 90 takes about one second.
    Owner().SetRotation(RotateTowards(Owner().Rotation(), target, openSpeed * Time::Delta()));
    if (AngleBetween(Owner().Rotation(), target) > 0) return;
    currentState = currentState == DoorState::Opening ? DoorState::Open : DoorState::Closed;
}

void DoorController::Update() {
    if (!automaticClose || currentState != DoorState::Open) return;
    // Used up here, or the next opening would be followed by a closing at once.
    automaticClose = false;
    targetAngle = closeAngle;
    currentState = DoorState::Closing;
}

}  // namespace brumvale
