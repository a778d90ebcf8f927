/*
 * Hangs pairs of low door leaves, either turned by a door controller each or pushed about as rigid
 * bodies under one shared behaviour. Both sorts place the same shared leaf mesh by its hinge, and
 * the second leaf is simply the first turned by 180 degrees. Their colliders are triggers, so they
 * notice people without stopping them.
 */
#include "content/shop/premises/Doors.h"

#include "content/kit/Palette.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/floor/DoorController.h"
#include "game/floor/PhysicsDoorBehaviour.h"

namespace brumvale {
namespace {

// Each leaf is 0.03 shorter than half the doorway, so a closed pair leaves a slit of 0.06 in the
// middle and the tips do not touch.
const Vec3 kLeafSize{floorplan::kDoorWidth / 2 - 0.03f, 1.05f, 0.12f};

/// Reaches along +x from its hinge.
Model Leaf() {
    const Vec3 middle = kRight * (kLeafSize.x / 2);
    Model m;
    m.Rounded(palette::kWhite, kLeafSize, 0.05f, middle + kUp * 0.15f);
    m.Dot(palette::kSteel, 0.3f, middle + Vec3(0, 0.75f, -0.066f), 12).MirrorZ();
    return m.Box(palette::kSilver, {kLeafSize.x - 0.1f, 0.16f, 0.15f}, middle + kUp * 0.2f);
}

Object& AddLeaf(const Room& room, const Vec3& middle, float yaw, Color color) {
    // Steps back from the middle against the leaf's own direction. At yaw 0 the hinge is on the
    // west side and the leaf reaches east; at 180 it is the other way round.
    const Vec3 hinge = middle - Yaw(yaw) * kRight * (floorplan::kDoorWidth / 2);
    Object& leaf = room.Put(Shared(Leaf), hinge, yaw);
    // The mesh is shared by all leaves, so the colour has to go to this one's renderer.
    leaf.Get<MeshRenderer>()->tint = color;
    return leaf;
}

}  // namespace

void AddHingedDoors(const Room& room, const Vec3& middle, Color color) {
    for (const float yaw : {0.0f, 180.0f}) {
        Object& leaf = AddLeaf(room, middle, yaw, color);
        // Round and on the hinge, so that the volume stays where it is while the leaf turns.
        leaf.Add<CapsuleCollider>(ColliderKind::Trigger, 2.2f, 2.0f);
        auto& door = leaf.Add<DoorController>();
        // The closed angle must equal the yaw the leaf was hung with, which differs between the
        // two.
        door.closeAngle = yaw;
        door.openSpeed = 480;
    }
}

void AddSwingDoors(const Room& room, const Vec3& middle, float yaw, Color color) {
    const auto hang = [&](float leafYaw, Handle<Collider>& collider, Handle<Rigidbody>& body) {
        Object& leaf = AddLeaf(room, middle, leafYaw, color);
        // The object's origin is the hinge, so the box is moved half a leaf along x to cover the
        // leaf.
        collider = leaf.Add<BoxCollider>(ColliderKind::Trigger, kLeafSize, Vec3(kLeafSize.x / 2, 0.7f, 0));
        body = leaf.Add<Rigidbody>();
    };
    auto& doors = room.Root().AddChild("Swing doors", middle).Add<PhysicsDoorBehaviour>();
    hang(yaw, doors.leftDoorCollider, doors.leftDoorRigidbody);
    hang(yaw + 180, doors.rightDoorCollider, doors.rightDoorRigidbody);
    room.WhenRisen([&doors] { doors.SetState(true); });
}

}  // namespace brumvale
