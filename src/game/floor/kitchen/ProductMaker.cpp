/*
 * Makes products up to a limit and stacks them at a place until they are picked. Make stops the
 * animators when it finds the limit reached, and Update starts them again once OnPicked has
 * lowered the count and set canCreate. made counts products from their launch, whereas the
 * products list gains them only on landing.
 */
#include "game/floor/kitchen/ProductMaker.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"

namespace brumvale {
namespace {

constexpr float kHopHeight = 2;
constexpr float kHopSeconds = 0.5f;

}  // namespace

void ProductMaker::SetMakingSpeed(int index) {
    // A negative index means normal speed; one past the table makes at() throw.
    const float machineSpeed = index < 0 ? 1 : machineSpeeds.at(index);
    for (const auto& animator : animators) animator->speed = machineSpeed;
}

void ProductMaker::Update() {
    if (!start) return;
    if (canCreate && made < limit) {
        for (const auto& animator : animators) animator->SetEnabled(true);
        for (const auto& source : audioSources) {
            if (!source->IsPlaying()) source->Play();
        }
    }
    // Without the test, a limit of 0 would show the sign over a machine that has made nothing.
    if (limit > 0) maxObject->SetActive(made >= limit);
}

void ProductMaker::Make(const Object& instantiatePoint, Handle<Object> place) {
    if (!start) return;
    if (made >= limit) {
        canCreate = false;
        for (const auto& animator : animators) animator->SetEnabled(false);
        return;
    }
    Object& product = prefabs.at(currentIndex).Instantiate(instantiatePoint.Position(), kNoRotation, parentObject);
    currentIndex = (currentIndex + 1) % Count(prefabs);
    // Counted before the hop ends, so products in the air cannot push the stack over the limit.
    ++made;
    // The machine may still be springing up, and what it makes must not keep that size.
    product.SetLocalScale(1);
    Tween::Jump(product, TopOf(*place), kHopHeight, kHopSeconds).OnComplete([this, &product, place] {
        // The stack may have shrunk or grown during the half-second hop, so its top is worked out
        // again.
        product.SetPosition(TopOf(*place));
        products.emplace_back(product);
    });
}

Object& ProductMaker::Pick() {
    // The list must not be empty; PickArea checks that before it calls.
    Object& top = *TakeLast(products);
    OnPicked();
    return top;
}

void ProductMaker::OnPicked() {
    made = std::max(made - 1, 0);
    if (made < limit) canCreate = true;
}

Vec3 ProductMaker::TopOf(const Object& place) const {
    return place.Position() + kUp * (offsetValue * Count(products));
}

}  // namespace brumvale
