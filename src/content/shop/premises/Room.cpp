/*
 * Provides both faces of a plot, a lot that goes and a room that comes with its area; the room's
 * entrance is one clip that scales its children.
 */
#include "content/shop/premises/Room.h"

#include "content/models/Town.h"
#include "content/shop/premises/Floors.h"
#include "engine/animation/Animator.h"

namespace brumvale {
namespace {

Clip Rise() {
    const Vec3 whole{1}, gone{0.001f}, flat{1, 0.001f, 1};
    // The names must match the children that `Zone` and `Room` create. "Risen" comes at 1.1 s,
    // after "Standing" has settled at its true height at 1.05 s.
    return Clip::Once(1.2f)
        .Scale("Floor", {{0, {0.05f, 1, 0.05f}}, {0.5f, whole}}, Clip::Curve::Linear)
        .Scale("Soil", {{0, whole}, {0.5f, gone}}, Clip::Curve::Step)
        .Scale("Standing", {{0, flat}, {0.3f, flat}, {0.65f, {1, 1.25f, 1}}, {0.85f, {1, 0.9f, 1}}, {1.05f, whole}})
        .Raise(1.1f, "Risen");
}

}  // namespace

Room::Room(Object& parent, std::string name, const Area& area, const floorplan::Plot& plot)
    : Zone(parent, std::move(name)), animator(root.Add<Animator>(Rise())) {
    area.Reveals(root);
    floor.SetLocalPosition(plot.Centre());
    Dress(root.AddChild("Soil", plot.Centre() - kUp * 0.01f), Bake(Model().Quad(kSoil, plot.Size())),
          materials::kGround);
}

void Room::WhenRisen(std::function<void()> listener) const {
    animator.On("Risen", std::move(listener));
}

Zone AddLot(Object& parent, const Area& area, const floorplan::Plot& plot) {
    const Zone lot(parent, "Lot");
    area.Removes(lot.Root());
    lot.Lay(Soil(plot));
    return lot;
}

void AddSupplies(const Zone& lot, std::initializer_list<Vec2> places) {
    // The first x picks where the kinds start, so `places` must not be empty. With x = -3 the
    // heaps get kinds 0, 1, 2, 3, 0 and so on, turned by -10, -3, 4 and 11 degrees.
    int kind = static_cast<int>(std::abs(places.begin()->x));
    for (const Vec2& at : places) {
        kind = (kind + 1) % 4;
        lot.PutSolid(Shared(models::BuildingSupplies, kind), {at.x, 0, at.y}, {2, 1.2f}, 7.0f * kind - 10);
    }
}

}  // namespace brumvale
