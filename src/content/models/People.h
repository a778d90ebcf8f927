#pragma once

#include "content/kit/Model.h"
#include "engine/scene/Object.h"

namespace brumvale::models {

inline constexpr int kChefSkins = 5;
inline constexpr int kCustomerLooks = 8;
inline constexpr int kEmployeeLooks = 5;

enum class Role { Chef, Customer, Employee, Cashier, Vip, Vlogger, Rider, Businessman, Clerk, DeskWorker };

/// Where the bottom of a carried stack sits, on the character's root.
inline const Vec3 kCarryAnchor{0, 1.15f, 0.85f};
/// Clear of every hat.
inline const Vec3 kBubbleAnchor{0, 3.1f, 0};

/// The scale of a customer's phone and scowl until a clip brings it out.
inline constexpr float kPocketed = 0.001f;

/// The objects of one look. Hide or move `root`; the rest belong to the clips.
struct Figure {
    Object& root;
    Object& body;
    Object& head;
    Object& leftHand;
    Object& rightHand;
};

/// What a figure carries besides its look: a customer's phone and scowl, kept small until its clips bring them out, and
/// the selfie stick of one who films itself.
struct Carried {
    bool phoneAndScowl = false;
    bool selfieStick = false;
};

/// Builds a person 2.3 tall, facing +z, on a new child of `parent`. `variant` picks among the chef's skins and the
/// customers' and employees' looks, and wraps round. An animator on `parent` or above drives every figure below it.
Figure AddFigure(Object& parent, Role role, int variant = 0, Carried carried = {});

/// The same person as one rigid model that faces -z, for pictures.
Model Portrait(Role role, int variant);

}  // namespace brumvale::models
