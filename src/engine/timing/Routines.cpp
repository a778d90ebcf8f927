/*
 * Holds each started routine behind its own pointer, advances them all once per update and then
 * drops those that are over.
 */
#include "engine/timing/Routines.h"

namespace brumvale {

RoutineHandle Routines::Start(Routine routine, const Trackable& life, std::string where) {
    RunningRoutine& started =
        *running_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), life, std::move(where)));
    // May start further routines and so grow the vector; the reference survives because only the
    // pointers move.
    started.Advance();
    return started;
}

void Routines::Update() {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) running_[i]->Advance();
    // Erased after the loop, so that the indices hold and no routine is destroyed while it runs.
    std::erase_if(running_, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace brumvale
