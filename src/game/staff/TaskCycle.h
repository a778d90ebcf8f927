#pragma once

#include <vector>

#include "engine/scene/Wired.h"
#include "game/staff/Round.h"
#include "game/staff/Worker.h"

namespace brumvale {

class ProductMaker;
struct Product;

/// An employee's round in one wing, whose tasks are `Task`: from the machines to the counter and the take-away shelf,
/// and from the dirty tables to the bin. It walks where the rules of `Round.h` send it.
template <typename Task>
class TaskCycle : public Worker {
public:
    using TaskState = Task;

    struct Machine {
        Handle<ProductMaker> maker;
        Handle<Object> spot;
    };

    /// Takes up a task and sets off for it.
    void Begin(Task task);

    /// In order of preference.
    std::vector<Machine> machines;
    /// Every employee's round in this wing.
    Handles<TaskCycle> colleagues;
    /// Where to stand at this wing's pan and at the take-away shelf.
    Wired<Object> cashCounter;
    Wired<Object> pickUpCounterPos;

    /// The loads taken to the counter before one goes to the shelf.
    int firstTaskDoneMaxCount = 1;
    Task currentTaskState = Task::Idle;

protected:
    explicit TaskCycle(const Product& wingProduct) : product(wingProduct) {}

    void Start() override { Begin(WingTasks<Task>::kPick); }
    void Update() override;

    /// Asks the wing's rules what this frame changes, and takes their step.
    virtual void CheckForStateTransition() = 0;
    /// Keeps the current task's destination up to date.
    void PerformTaskAction();
    virtual void OnTargetReached() { SetNextTask(); }
    /// Settles the current task and sets its destination.
    void SetNextTask();
    virtual void WalkForTask();

    virtual Sight See() const;
    Round<Task> State() const;
    void TakeStep(const RoundStep<Task>& step);

    virtual const CafeCounter& Wing() const = 0;
    virtual bool IsShelfServing() const = 0;
    virtual bool IsShelfFull() const = 0;
    /// The other wing's round takes over from this one.
    virtual void HandOver() = 0;
    virtual void StartSleep() = 0;
    /// Where to be rid of something, picked up in passing, that no task of this wing can use; null without any.
    virtual Object* PlaceForStrayLoad() const = 0;

    bool IsAt(const Object& place) const;
    bool HoldsProduct() const;
    bool HandsAreFull() const;

private:
    bool DeliverStrayLoad();
    void Animate();
    /// Heads for the first machine with something ready, or else for the first of all.
    void ChooseMachine();
    /// The machine the employee stands at or is heading for, or null.
    const ProductMaker* TargetMachine() const;

    const Product& product;
    int firstTaskDoneCurrentCount = 0;
    bool hasStrayLoad = false;
};

}  // namespace brumvale
