/*
 * Steers a worker by giving its path agent an object to follow, and reads the agent back to tell
 * whether it moves or has arrived. For a dirty table that object is a marker, made at the first
 * need and then moved, because the worker must stand beside the table.
 */
#include "game/staff/Worker.h"

#include "engine/navigation/PathAgent.h"
#include "engine/scene/Scene.h"
#include "game/customers/CafeCounter.h"
#include "game/customers/TableManager.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

// Compared with a squared length, so it stands for a speed of 0.00001.
constexpr float kLeastSquaredSpeed = 1e-10f;

}  // namespace

void Worker::WalkTo(Object* destination) {
    agent->SetTarget(destination);
    agent->canMove = destination != nullptr;
}

bool Worker::HasArrived() const {
    // A stopped worker has no target, so it has not arrived anywhere.
    return agent->Target() && !agent->PathPending() && agent->reachedEnd;
}

bool Worker::IsMoving() const {
    return SquaredLength(agent->Velocity()) >= kLeastSquaredSpeed;
}

bool Worker::IsWithin(float distance, const Object& place) const {
    return Distance(Owner(), place) < distance;
}

bool Worker::HoldsTrash() const {
    return !player->trash_inhandList.empty();
}

Object* Worker::GetDirtyTable(const CafeCounter& wing) {
    return wing.DirtyTables.empty() ? nullptr : &wing.DirtyTables.front()->Owner();
}

bool Worker::WalkToDirtyTable(const CafeCounter& wing) {
    const Object* table = GetDirtyTable(wing);
    if (!table) return false;
    if (!newTablePos) newTablePos = Scene::Root().AddChild("NewTablePos");
    newTablePos->SetPosition(table->Position() + tableApproach);
    WalkTo(newTablePos);
    return true;
}

}  // namespace brumvale
