/*
 * Builds the donut machines, pizza ovens and bins, and registers those with an object of their own
 * with the area that builds them. Machines and ovens share a body, a barrier, a maker and a
 * pick-up spot; their builders then add products, limits, animations and sounds. From then on an
 * animation sets the pace: an event in its cycle makes one product and lets off steam. The order
 * in which BuildKitchen adds machines matters, as callers get them by position.
 */
#include "content/shop/zones/Kitchen.h"

#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Fixtures.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/floor/TrashBinBehavior.h"
#include "game/floor/kitchen/DonutMachineController.h"
#include "game/floor/kitchen/DonutPickBehaviour.h"
#include "game/floor/kitchen/PizzaMakerBehaviour.h"
#include "game/floor/kitchen/PizzaPickBehaviour.h"

namespace brumvale {
namespace {

using namespace floorplan;

Model SteamPuff() {
    return Model().Sphere(palette::kWhite, 0.5f, {}, 6);
}

// One prefab for each look. The lambda copies the function pointer and the index, because it runs
// long after this loop has ended.
std::vector<Prefab> Looks(std::string_view name, Model (*model)(int), int count) {
    std::vector<Prefab> looks;
    for (int i = 0; i < count; ++i)
        looks.emplace_back(std::string(name), [=](Object& item) { Dress(item, Shared(model, i), materials::kGlaze); });
    return looks;
}

/// What machines and ovens have in common.
template <class Maker, class Pick>
Machine<Maker> AddMachine(Object& object, const MeshPtr& model, std::string_view emoji) {
    AddSolid(object, models::kMachineSize);
    // Machines stand in a row before the back wall of either wing. The player keeps out of the nooks between them,
    // where he would stand hidden behind them or behind what they have made.
    const float front = object.Position().z - models::kMachineSize.z / 2;
    // As wide as the spacing of the machines, so that neighbouring barriers meet, and as deep as
    // from the machine's front to the back wall. The donut wing's wall is used for ovens too, so
    // both wings must end at the same z.
    const Vec3 nook{kMachineSpacing, models::kMachineSize.y, kDonutWing.max.y - front};
    // The centre is local to the machine. Suppose a machine 2 deep at z 10 and a wall at z 13: the
    // front is at 9, the nook 4 deep and its centre at z 11, so the offset is 1.
    object.Add<BoxCollider>(ColliderKind::PlayerBarrier, nook,
                            Vec3{0, nook.y / 2, front + nook.z / 2 - object.Position().z});
    // Maker, marker and pick-up area hang below this object, so that one switch turns them all
    // off. The colliders are on the machine itself and stay.
    Object& works = object.AddChild("Works");
    auto& maker = works.Add<Maker>();
    maker.parentObject = works;
    maker.maxObject = ui::AddMaxMarker(works, models::kMachineOutput + Vec3{0, 2.3f, 0});

    Object& spot = AddWorkSpot(works, "Pick-up area", kAtMachine, kMachineSpotSize, emoji);
    spot.Add<Pick>().maker = maker;
    return {object, Show(object, model), works, maker, spot};
}

/// The maker starts its animators itself. Every cycle lets off a little steam.
void Drive(const Shop& shop, ProductMaker& maker, Animator& animator, const AudioClip& sound) {
    animator.SetEnabled(false);
    maker.animators.emplace_back(animator);
    // The source is given the clip's address, so `sound` must outlive it; do not pass a temporary.
    // Animators and sources are added in step and share an index.
    maker.audioSources.emplace_back(shop.AddAudioSource(maker.Owner(), 0.5f, 14))->clip = &sound;
}

ParticleSystem& AddSteam(Object& works) {
    // Silent when enabled: a puff comes from the Play call in a machine's event handler.
    return works.AddChild("Steam", models::kMachineSteam)
        .Add<ParticleSystem>(ParticleEffect{.mesh = Shared(SteamPuff),
                                            .burst = 3,
                                            .life = {0.7f, 1.1f},
                                            .speed = {1, 1.8f},
                                            .size = {0.3f, 0.45f},
                                            .spread = 20,
                                            .growth = 1.8f,
                                            .playOnEnable = false});
}

Machine<DonutMakerBehaviour> AddDonutMachine(const Shop& shop, Object& object, const MeshPtr& model) {
    // The const covers the bundle of references, not the objects they refer to, which are still
    // filled in below.
    const auto machine = AddMachine<DonutMakerBehaviour, DonutPickBehaviour>(object, model, "🍩");
    machine.maker.donutPrefeb = Looks("Donut", models::Donut, models::kDonutGlazes);
    machine.maker.donutMax = shop.tuning.Int("machines.donut_limit", 1, 50);

    auto& controller = machine.works.Add<DonutMachineController>();
    controller.donutMakerBehaviour = machine.maker;
    controller.instantiatePoint = machine.works.AddChild("Spout", models::kMachineSpout);
    controller.donutPlace = machine.works.AddChild("Plate", models::kMachineOutput);

    // Both animators run, but the press alone carries the event, so a cycle yields one donut and
    // not two.
    const auto [press, whisk] = animations::AddDonutWorks(machine.works);
    Drive(shop, machine.maker, press, sounds::DonutMachinePress());
    Drive(shop, machine.maker, whisk, sounds::DonutMachineFry());
    // The steam is created once, while the handler is being set up, and the handler then reuses
    // it. The event's name must match the one the animation raises.
    press.On("Makedonut", [&controller, &steam = AddSteam(machine.works)] {
        controller.Makedonut();
        steam.Play();
    });
    return machine;
}

Machine<PizzaMakerBehaviour> AddPizzaMachine(const Shop& shop, Object& object) {
    const auto machine =
        AddMachine<PizzaMakerBehaviour, PizzaPickBehaviour>(object, Shared(models::PizzaOven, -1), "🍕");
    // The pizza maker needs no controller beside it: it holds the mouth and the board and makes
    // the pizza itself.
    PizzaMakerBehaviour& maker = machine.maker;
    maker.pizzaPrefeb = Looks("Pizza", models::Pizza, models::kPizzaKinds);
    maker.pizzaMax = shop.tuning.Int("machines.pizza_limit", 1, 50);
    maker.instantiatePoint = machine.works.AddChild("Mouth", models::kMachineSpout);
    maker.pizzaPlace = machine.works.AddChild("Board", models::kMachineOutput);

    Animator& oven = animations::AddOvenWorks(machine.works);
    Drive(shop, maker, oven, sounds::PizzaOven());
    oven.On("Makepizza", [&maker, &steam = AddSteam(machine.works)] {
        maker.Makepizza();
        steam.Play();
    });
    return machine;
}

void AddBin(Object& object) {
    Show(object, Shared(models::Bin));
    AddSolid(object, {1.2f, 1.3f, 1.2f});
    auto& bin = AddVolume(object, "Bin", {}, kBinSpotSize).Add<TrashBinBehavior>();
    // The lid is an object of its own with its origin at the hinge, so that turning it opens the
    // bin.
    bin.trashHead = Show(object, Shared(models::BinLid), models::kBinHinge);
    bin.DustBin = object.AddChild("Mouth", models::kBinMouth);
}

}  // namespace

Kitchen BuildKitchen(const Shop& shop) {
    // The explicit return type matters: without it the lambda would return a copy of the object
    // instead of a reference.
    const auto builtWith = [&shop](AreaId area, std::string name, const Vec3& at) -> Object& {
        Object& object = shop.world.AddChild(std::move(name), at);
        shop[area].Builds(object);
        return object;
    };
    AddBin(builtWith(AreaId::MainGate, "Donut bin", kDonutBin));
    AddBin(builtWith(AreaId::PizzaTableA, "Pizza bin", kPizzaBin));

    const MeshPtr& plain = Shared(models::DonutMachine, -1);
    Kitchen kitchen;
    // Where a machine's area stands on its spot, the machine is the area's surface.
    using namespace registry;
    for (const StationEntry& machine : kDonutMachineStations)
        kitchen.donutMachines.push_back(AddDonutMachine(shop, shop[machine.builtBy].surface, plain));
    // Added after the ordinary machines, so that it is the last in the list; the next statement
    // relies on this through back().
    kitchen.donutMachines.push_back(
        AddDonutMachine(shop, builtWith(kGrandMachineStation.builtBy, "Grand machine", kDonutMachines[2]),
                        Shared(models::MachinePlinth)));
    // Until its station reveals the works, the plinth stands there as a solid block that makes
    // nothing.
    kitchen.donutMachines.back().works.SetActive(false);
    // The binding takes exactly two stations; a third would not compile. The first oven gets an
    // object of its own, while the second stands on its area's surface.
    const auto [firstOven, secondOven] = kPizzaMachineStations;
    kitchen.pizzaMachines.push_back(
        AddPizzaMachine(shop, builtWith(firstOven.builtBy, "First oven", kPizzaMachines[0])));
    kitchen.pizzaMachines.push_back(AddPizzaMachine(shop, shop[secondOven.builtBy].surface));
    return kitchen;
}

}  // namespace brumvale
