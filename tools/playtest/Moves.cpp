/*
 * Carries out what the bot decides by working the thumb: walking, waiting and pressing buttons,
 * all as routines that run over many frames. WalkTo steers along a path in short stretches and
 * plans anew after each, while Wait holds a place and moves aside when it gets crowded. Both call
 * Settle, which clears whatever covers the controls before going on. A routine may end without
 * success, after a time limit or because its test holds, so callers judge by the state of the
 * game. Parameters are taken by value because a routine outlives the call that made it.
 */
#include "playtest/Moves.h"

#include "engine/core/Lists.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/customers/DineInCounter.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/services/house/HousePlacard.h"

namespace brumvale {
namespace {

constexpr float kNearEnough = 0.3f;
/// Nearer than this to the end, the stick is eased off.
constexpr float kBrakingDistance = 0.6f;
constexpr float kLongestWalk = 25;
constexpr float kReplanSeconds = 0.5f;
// Measured from the start of a stretch to its end, so half a second of steering has to bring him
// at least this far.
constexpr float kLeastProgress = 0.3f;
constexpr float kButtonPatience = 1.5f;
constexpr Seconds kGlance{0.3f};
/// A player keeps this far from anyone, as a person would.
constexpr float kElbowRoom = 0.9f;
/// How far he steps aside, which leaves him in the volume he came for.
constexpr float kSidestep = 0.7f;
constexpr float kBodyRadius = 0.45f;

// Counts every slot of a live counter's line, whether or not someone stands in it yet.
template <class Counter>
void AddLine(std::vector<Vec2>& taken) {
    for (const Counter* counter : Scene::Root().GetAll<Counter>()) {
        if (!counter->IsLive()) continue;
        for (const Object* slot : counter->BuyerLinePos) {
            if (slot) taken.push_back(OnGround(slot->Position()));
        }
    }
}

/// Where the others stand, where those who walk are heading, and where the next customers will stand in line.
std::vector<Vec2> TakenPlaces() {
    std::vector<Vec2> taken;
    AddLine<DineInCounter>(taken);
    AddLine<PickUpQueueCounter>(taken);
    const Object& player = GameManager::instance->playerController->Owner();
    Scene::Root().Visit([&](Object& object) {
        if (&object == &player || !object.IsActive()) return;
        // Someone who walks takes two places, the one he is at and the one he is heading for. The
        // player is left out, or he would crowd himself.
        if (const auto* agent = object.Get<PathAgent>()) {
            taken.push_back(OnGround(object.Position()));
            if (agent->Target()) taken.push_back(OnGround(agent->Target()->Position()));
        } else if (object.Get<CharacterController>()) {
            taken.push_back(OnGround(object.Position()));
        }
    });
    return taken;
}

// Capped at kElbowRoom, so that all places with enough room are equal and RoomNear can stop at the
// first.
float Clearance(const Vec2& place, const std::vector<Vec2>& taken) {
    float clearance = kElbowRoom;
    for (const Vec2& other : taken) clearance = std::min(clearance, glm::distance(place, other));
    return clearance;
}

bool IsFreeFloor(const Vec2& place) {
    return std::ranges::none_of(Physics::Current().Obstacles(), [&](const Collider* solid) {
        const Shape& shape = solid->WorldShape();
        return shape.StandsInTheWay() && shape.GapTo(place).distance < kBodyRadius;
    });
}

}  // namespace

Vec3 PlayerPosition() {
    return GameManager::instance->playerController->Owner().Position();
}

Routine Moves::WalkTo(Vec3 place, Test done) {
    bool madeRoom = false;
    // This counts stretches, not time: 25 / 0.5 gives 50 of them. Time spent in Settle or on a
    // sidestep comes on top.
    for (float walked = 0; walked < kLongestWalk; walked += kReplanSeconds) {
        co_await Settle();
        const Vec3 from = PlayerPosition();
        std::vector<Vec3> corners = NavMesh::instance->FindPath(from, Flat(place));
        // Without a path he heads straight for the place, and the sidestep below helps if
        // something blocks him.
        if (corners.empty()) corners = {Flat(place)};

        const double replan = Time::Now() + kReplanSeconds;
        while (Time::Now() < replan) {
            const auto toCorner = [&] { return Flat(corners.front() - PlayerPosition()); };
            while (!corners.empty() && glm::length(toCorner()) < kNearEnough) TakeFirst(corners);
            // Running out of corners means he has arrived. Otherwise the test can end the walk
            // anywhere along it.
            if (corners.empty() || done()) {
                thumb_.LetGo();
                co_return;
            }
            // Someone stands where he is going, or is heading there: he goes beside them, once, as a person would.
            if (!madeRoom && corners.size() == 1 && IsCrowded(place)) {
                place = RoomNear(place);
                madeRoom = true;
                // Leaves only this stretch, so the next one plans a path to the new place.
                break;
            }
            // Full speed up to the last corner, then easing off: at 0.45 from the end the pace is
            // 0.45 / 0.6 = 0.75. Corners nearer than 0.3 are gone by now, so the direction has a
            // length to normalize.
            const float pace = corners.size() > 1 ? 1 : Clamp01(glm::length(toCorner()) / kBrakingDistance);
            thumb_.Steer(glm::normalize(toCorner()) * pace);
            co_await NextFrame{};
        }

        // Something the paths do not know of is in the way, if a whole stretch brought him no nearer.
        if (Time::Now() >= replan && HasControls() && glm::distance(from, PlayerPosition()) < kLeastProgress) {
            // A random direction for a glance gets him off the obstacle before the next path is
            // planned. A stretch cut short to make room does not come here, as its time is not up.
            thumb_.Steer(Yaw(sidesteps_.Range(0.0f, 360.0f)) * kForward);
            co_await kGlance;
        }
    }
    thumb_.LetGo();
}

Routine Moves::Wait(float seconds, Test done) {
    constexpr Seconds kBlink{0.1f};
    thumb_.LetGo();
    // With 0 seconds, or a test that already holds, this returns at once. Only the blinks are
    // counted, not the time spent settling or moving aside.
    for (float waited = 0; waited < seconds && !done(); waited += kBlink.seconds) {
        co_await kBlink;
        co_await Settle();
        // Someone came to stand where he stands.
        if (IsCrowded(PlayerPosition())) co_await WalkTo(RoomNear(PlayerPosition()), done);
    }
}

Routine Moves::StandAt(Vec3 place, float seconds, Test done) {
    co_await WalkTo(RoomNear(place), done);
    co_await Wait(seconds, done);
}

Routine Moves::WalkInto(Vec3 place, Vec3 stepOff, Test done) {
    // If he is already closer than the step, he goes out first, so that he comes to the place from
    // outside.
    if (!done() && glm::distance(PlayerPosition(), place) < glm::length(stepOff))
        co_await WalkTo(place + stepOff, done);
    co_await WalkTo(place, done);
}

Vec3 Moves::RoomNear(const Vec3& place) {
    const std::vector<Vec2> taken = TakenPlaces();
    Vec3 best = place;
    // The place itself is kept when it has full room. Otherwise eight directions, 45 degrees
    // apart, are tried, and one wins only if it has more room and no obstacle. With 0.2 at the
    // place, a free spot with 0.5 replaces it, and one with 0.9 ends the search. If none is
    // better, the crowded place is returned.
    float bestClearance = Clearance(OnGround(place), taken);
    constexpr int kDirections = 8;
    for (int i = 0; i < kDirections && bestClearance < kElbowRoom; ++i) {
        const Vec3 candidate = place + Yaw(360.0f * static_cast<float>(i) / kDirections) * kForward * kSidestep;
        const float clearance = Clearance(OnGround(candidate), taken);
        if (clearance > bestClearance && IsFreeFloor(OnGround(candidate))) {
            best = candidate;
            bestClearance = clearance;
        }
    }
    return best;
}

bool Moves::IsCrowded(const Vec3& place) {
    // Smaller than the elbow room he looks for, so that a spot just chosen is not given up again
    // for a slight change.
    constexpr float kTooClose = 0.5f;
    constexpr float kStill = 0.05f;
    const Object& player = GameManager::instance->playerController->Owner();
    bool crowded = false;
    Scene::Root().Visit([&](Object& object) {
        if (crowded || &object == &player || !object.IsActive()) return;
        const auto* agent = object.Get<PathAgent>();
        if (!agent) return;
        const auto isNear = [&](const Object& other) {
            return glm::distance(OnGround(other.Position()), OnGround(place)) < kTooClose;
        };
        // Someone passing through does not count; someone on his way to this very place does, even
        // from far off.
        crowded = (glm::length(agent->Velocity()) < kStill && isNear(object)) ||
                  (agent->Target() && isNear(*agent->Target()));
    });
    return crowded;
}

Routine Moves::Press(std::string name) {
    return PressWhenThere([this, name = std::move(name)] { return shop_.ReachableButton(name); });
}

Routine Moves::Press(Handle<Button> button) {
    // Checked anew at each look, because the button may be destroyed or covered in the meantime.
    return PressWhenThere([button] { return button && button->IsReachable() ? button.Get() : nullptr; });
}

Routine Moves::PressWhenThere(std::function<Button*()> find) {
    thumb_.LetGo();
    // Looks about five times, a glance apart, and gives up without a word if the button does not
    // show.
    for (float waited = 0; waited < kButtonPatience; waited += kGlance.seconds) {
        co_await kGlance;
        if (const Button* button = find()) {
            thumb_.Tap(*button);
            // Gives the game time to respond to the tap before the caller goes on.
            co_await kGlance;
            co_return;
        }
    }
}

bool Moves::HasControls() {
    return UIManager::instance->cf2Canvas->IsActive() && !Ui::Current().TargetAt(Vec2(1));
}

Routine Moves::Settle() {
    constexpr std::string_view kOffers[] = {"Double by ad", "Get now"};
    constexpr std::string_view kWaysOut[] = {"Claim", "Close", "Leave back office"};
    constexpr RealSeconds kReading{0.6f};
    // Starts out true for a bot that watches no ads, which passes over the offers. Otherwise at
    // most one offer is taken per call.
    bool askedForAd = !watchAds_;
    // There is no time limit: this returns only when the controls are back, and at once if they
    // were never gone.
    while (!HasControls()) {
        thumb_.LetGo();
        co_await kReading;
        const auto tapAny = [this](const auto& names) {
            // Stops at the first button that it can tap, so the order of the names is their order
            // of preference: "Claim" comes before "Close".
            return std::ranges::any_of(names, [this](std::string_view name) {
                const Button* button = shop_.ReachableButton(name);
                if (button) thumb_.Tap(*button);
                return button != nullptr;
            });
        };
        if (!askedForAd && tapAny(kOffers)) {
            askedForAd = true;
        } else if (!HousePlacard::instance->IsUp()) {
            // Reached only while the placard is down. While it is up, he taps no way out and looks
            // again after the next pause.
            tapAny(kWaysOut);
        }
    }
}

}  // namespace brumvale
