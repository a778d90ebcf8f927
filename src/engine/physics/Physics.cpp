/*
 * Finds the overlaps of bodies with triggers and other bodies, and reports what changed since the
 * last step as enter, stay or exit. Obstacles are only listed here and take no part in contacts.
 * Two lists sorted by serial are compared, so both must stay in that order. A contact breaks when
 * a collider's serial changes, and its exit is sent at once or, while exits are held, by the next
 * step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace brumvale {
namespace {

// An object that has been deactivated still hears of its exit. By index: a callback may add components.
void TellOneSide(Object& object, void (Component::*callback)(Object&), Object& other) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsEnabled()) Guarded(object.Name(), [&] { (component.*callback)(other); });
    }
}

}  // namespace

void Physics::Contact::Tell(void (Component::*callback)(Object&)) const {
    TellOneSide(other->Owner(), callback, body->Owner());
    TellOneSide(body->Owner(), callback, other->Owner());
}

std::uint32_t Physics::Add(Collider& collider) {
    ListOf(collider).push_back(&collider);
    // Counting up first keeps 0 free for colliders that are not live. Since each is appended with
    // a higher serial, the lists stay sorted, and `FindOverlaps` yields sorted contacts without a
    // sort.
    return ++lastSerial_;
}

void Physics::Remove(Collider& collider) {
    std::erase(ListOf(collider), &collider);
    exitsDue_ = true;
    if (!holding_) ReleaseExits();
}

void Physics::Step() {
    EndBrokenContacts();
    FindOverlaps();
    const std::vector<Contact> before = std::exchange(contacts_, {});
    contacts_.reserve(overlaps_.size());
    for (const Contact& contact : before) {
        if (!std::binary_search(overlaps_.begin(), overlaps_.end(), contact)) contact.Tell(&Component::OnTriggerExit);
    }
    for (const Contact& contact : overlaps_) {
        const bool known = std::binary_search(before.begin(), before.end(), contact);
        // A callback may have switched off a collider by now. A known contact is kept even so, to
        // get its exit below, while a new one is dropped, as it never had an enter.
        if (known || !contact.IsBroken()) contacts_.push_back(contact);
        if (!contact.IsBroken()) contact.Tell(known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
    EndBrokenContacts();
}

void Physics::ReleaseExits() {
    // Held during delivery, so that a collider switched off by a callback only sets `exitsDue_`,
    // and the running loop picks it up.
    holding_ = true;
    EndBrokenContacts();
    holding_ = false;
}

void Physics::FindOverlaps() {
    bounds_.clear();
    for (const Collider* sensor : sensors_) {
        const Shape& shape = sensor->WorldShape();
        const Vec2 reach = shape.Reach();
        bounds_.push_back({shape.center - reach, shape.center + reach});
    }

    overlaps_.clear();
    for (std::size_t b = 0; b < sensors_.size(); ++b) {
        Collider* body = sensors_[b];
        if (body->Kind() != ColliderKind::Body) continue;
        const Bounds own = bounds_[b];
        for (std::size_t o = 0; o < bounds_.size(); ++o) {
            const Bounds& near = bounds_[o];
            // Without short cuts: nearly every pair fails, but on a side that cannot be predicted.
            const int apart = (near.min.x > own.max.x) + (near.max.x < own.min.x) + (near.min.y > own.max.y) +
                              (near.max.y < own.min.y);
            if (apart > 0) continue;
            Collider* other = sensors_[o];
            // Two bodies meet twice in these loops: those at 0 and 2 are taken when `b` is 0 and
            // skipped when `b` is 2. The owner test also drops a collider paired with itself.
            const bool foundBefore = o < b && other->Kind() == ColliderKind::Body;
            if (foundBefore || &other->Owner() == &body->Owner()) continue;
            if (body->WorldShape().Overlaps(other->WorldShape())) {
                overlaps_.push_back({body, other, body->Serial(), other->Serial()});
            }
        }
    }
}

void Physics::EndBrokenContacts() {
    // An exit may switch off more colliders.
    while (std::exchange(exitsDue_, false)) {
        std::vector<Contact> broken;
        std::ranges::copy_if(contacts_, std::back_inserter(broken), &Contact::IsBroken);
        // Taken out before anyone is told, so that no exit is delivered twice.
        std::erase_if(contacts_, std::mem_fn(&Contact::IsBroken));
        for (const Contact& contact : broken) {
            // Nobody is told when the whole scene goes.
            if (!Scene::Root().IsDoomed()) contact.Tell(&Component::OnTriggerExit);
        }
    }
}

}  // namespace brumvale
