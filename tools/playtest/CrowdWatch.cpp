/*
 * Follows every character in the scene from frame to frame and counts those who stand in something
 * they should not. Look first brings everyone's position and standing time up to date, and only
 * then compares them, so that all are judged by the same frame. Two slower timers run inside it:
 * Gather refreshes the list of characters, and MeasurePiles looks for the highest landed bill.
 * Results only accumulate, so they can be read at any time.
 */
#include "playtest/CrowdWatch.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/timing/Time.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/StockPileLayer.h"

namespace brumvale {
namespace {

/// New customers come in all the time, but looking for them costs a walk through the whole scene.
constexpr float kGatherInterval = 0.5f;
constexpr float kPileInterval = 0.25f;
/// Two people who stand this close read as one body.
constexpr float kPersonalSpace = 0.4f;
/// Slower than this, someone stands still.
constexpr float kStillSpeed = 0.05f;
constexpr float kStandingSeconds = 0.2f;

bool IsCharacter(const Object& object) {
    return object.Get<PathAgent>() || object.Get<CharacterController>();
}

/// The top of a bill once it has landed, which is where its spot holds it.
float LandedTop(const Object& spot) {
    // The height is worked out from the spot and the mesh, not from where the bill is now, so one
    // still in flight does not raise it. A spot without visible bills gives 0, which leaves the
    // maximum alone.
    float top = 0;
    for (const auto& bill : spot.Children()) {
        const auto* renderer = bill->Get<MeshRenderer>();
        if (bill->IsActive() && renderer && renderer->GetMesh())
            top = std::max(top, spot.Position().y + renderer->GetMesh()->LocalBounds().max.y);
    }
    return top;
}

}  // namespace

void CrowdWatch::Look(float deltaTime) {
    // Both timers start at 0, so the first frame gathers and measures at once.
    if ((sinceGather_ -= deltaTime) <= 0) Gather();
    if ((sincePiles_ -= deltaTime) <= 0) MeasurePiles();

    for (Watched& watched : watched_) {
        if (!watched.object || !watched.object->IsActive()) continue;
        const Vec3 position = watched.object->Position();
        // The limit is a speed, so it scales with the frame: at 0.02 seconds, more than 0.001 of
        // movement resets the standing time.
        const bool moved = glm::distance(position, watched.position) > kStillSpeed * deltaTime;
        watched.stillSeconds = moved ? 0 : watched.stillSeconds + deltaTime;
        watched.position = position;
    }
    for (const Watched& watched : watched_) {
        if (!watched.object || !watched.object->IsActive()) continue;
        // Each character counts at most once a frame, with a neighbour taking precedence over a
        // solid. Two people inside each other therefore add two overlaps, one from each side.
        const Object* other = Neighbour(watched);
        if (!other) other = SolidAround(*watched.object);
        if (!other) continue;
        ++overlaps_;
        // The key is made of names, so different customers of one name share an entry, and
        // firstSeconds keeps the real time of the first of them.
        Cause& cause = causes_[watched.object->Name() + " in " + other->Name()];
        if (cause.frames++ == 0) cause.firstSeconds = Time::RealNow();
    }
}

const Object* CrowdWatch::Neighbour(const Watched& watched) const {
    // Both must stand still, so people who brush past each other do not count. Walking through a
    // solid does, because SolidAround has no such condition.
    if (!watched.IsStill()) return nullptr;
    const auto found = std::ranges::find_if(watched_, [&](const Watched& other) {
        return &other != &watched && other.IsStill() && other.object && other.object->IsActive() &&
               glm::distance(OnGround(other.position), OnGround(watched.position)) < kPersonalSpace;
    });
    return found == watched_.end() ? nullptr : found->object.Get();
}

bool CrowdWatch::Watched::IsStill() const {
    return stillSeconds >= kStandingSeconds;
}

void CrowdWatch::Gather() {
    sinceGather_ = kGatherInterval;
    // Handles of destroyed objects are dropped before new characters are added. Those already
    // known keep their entry, and with it their standing time.
    std::erase_if(watched_, [](const Watched& watched) { return !watched.object; });
    Scene::Root().Visit([this](Object& object) {
        if (!IsCharacter(object)) return;
        if (std::ranges::none_of(watched_, [&](const Watched& w) { return w.object.Get() == &object; }))
            watched_.push_back({Handle<Object>(object), object.Position()});
    });
}

const Object* CrowdWatch::SolidAround(const Object& character) const {
    const Vec2 centre = OnGround(character.Position());
    for (const Collider* solid : Physics::Current().Obstacles()) {
        // A character's own collider would hold its centre, so it is skipped.
        if (solid->Kind() != ColliderKind::Solid || &solid->Owner() == &character) continue;
        const Shape& shape = solid->WorldShape();
        // A negative gap means that the centre lies inside the footprint; merely touching the edge
        // with a shoulder is not counted.
        if (shape.StandsInTheWay() && shape.GapTo(centre).distance < 0) return &solid->Owner();
    }
    return nullptr;
}

void CrowdWatch::MeasurePiles() {
    sincePiles_ = kPileInterval;
    for (MoneyStockPile* pile : Scene::Root().GetAll<MoneyStockPile>()) {
        if (!pile->Owner().IsActive()) continue;
        for (const auto& child : pile->Owner().Children()) {
            const auto* layer = child->Get<StockPileLayer>();
            if (!layer || !child->IsActive()) continue;
            // A layer may show a single block, whose bounds in the world give the height, or
            // separate bills on spots. Both are looked at.
            if (layer->block && layer->block->IsActive()) {
                if (const auto* renderer = layer->block->Get<MeshRenderer>())
                    tallestPile_ = std::max(tallestPile_, renderer->WorldBounds().max.y);
            }
            for (const auto& spot : layer->DollarSpots) {
                if (spot) tallestPile_ = std::max(tallestPile_, LandedTop(*spot));
            }
        }
    }
}

}  // namespace brumvale
