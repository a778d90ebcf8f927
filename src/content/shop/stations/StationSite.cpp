/*
 * Puts a station together in two steps. `AddStationObject` makes the volume around the model and
 * ties it to the area that reveals it; `EquipStation` fills in the station's fields from the
 * tuning file and adds its models, task and floating button. Both read the same `StationSite`, and
 * the second expects a scene object like the one that the first returns.
 */
#include "content/shop/stations/StationSite.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/stations/StationTuning.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PopIn.h"
#include "game/expansion/stations/UpgradeButtons.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/meta/guidance/ArrowMovement.h"

namespace brumvale {
namespace {

constexpr int kFirstIndex = 100;

void BuildFloatingButton(Object& holder) {
    using namespace ui;
    holder.Add<Rect>(Vec2(108));
    holder.Add<PopIn>(0.3f);
    Object& button = AddBlankButton(holder, Sized(108, 108), palette::kGreen, 54).Owner();
    button.SetName("Upgrade");
    AddImage(button, At(0, 18, 66, 40), Sprite::Triangle());
    AddPlate(button, At(0, -13, 28, 34), palette::kWhite, 7);
    // The endless pulse runs on the button and `PopIn` sits on its holder, so the two work on
    // separate objects.
    Tween::Scale(button, 1.08f, 0.6f).Eased(Ease::InOutQuad).Loops(Tween::kEndless, Loop::Yoyo);
}

CurrentTask& AddTask(Object& object, const TuningFile& rewards, const TuningFile& entry) {
    auto& task = object.Add<CurrentTask>();
    // Stars and diamonds come from the top level of the tuning file, so they are the same for
    // every station in it. The index is the station's own, or 100 if its table has none.
    task._unlockable = std::make_shared<Unlockable>(Unlockable{.index = entry.Int("index", kFirstIndex),
                                                               .stars_added = rewards.Int("stars"),
                                                               .diamonds = rewards.Int("diamonds")});
    return task;
}

WorldToScreenCanvas& AddFloatingButton(Object& object, const Vec3& point) {
    auto& floating = object.Add<WorldToScreenCanvas>();
    floating.buttonPrefab = {"Station button", BuildFloatingButton};
    floating.worldPointReference = object.AddChild("Button's point", point);
    // Smaller than the arrow over the next area, which leads the way. The button comes to cover it.
    floating.arrow = AddGuideArrow(object, point - kUp * 0.9f).Owner();
    floating.arrow->SetLocalScale(0.7f);
    return floating;
}

}  // namespace

Object& AddStationObject(const Shop& shop, const StationSite& site) {
    Object& object =
        AddVolume(shop.world, "Station " + std::string(site.station.name), site.model.Position(), site.reach);
    shop[site.station.revealedBy].Reveals(object);
    return object;
}

void EquipStation(UpgradeStation& station, Object& object, const StationSite& site, const StationTuning& tuning,
                  UpgradeButtons& buttons) {
    const TuningFile entry = tuning.file.Table("stations").Table(site.station.name);
    station.PlayerPrefKey = entry.String("key");
    station.diamondsRequiredForUpgrade = tuning.SpecialPrice();
    station.buttons = buttons;

    // The holder is a sibling of the site's model and copies its position and rotation, but not
    // its scale. The model must therefore have a parent.
    Object& holder = site.model.Parent()->AddChild("Models", site.model.LocalPosition(), site.model.LocalRotation());
    station.defaultModel = site.model;
    // The upgrades are all built now and switched off, which leaves only the default model in
    // view.
    for (int model = 0; model < UpgradeStation::kModelCount; ++model)
        station.models.emplace_back(Show(holder, site.mesh(model)))->SetActive(false);

    station._upgradeTask = AddTask(station.Owner(), tuning.file, entry);
    station._upgradeTask->SurfaceToUnlock.emplace_back(holder);

    station.worldToScreenCanvas = AddFloatingButton(object, site.buttonPoint);
    // The link goes both ways, from station to canvas and back, so it can be closed only once the
    // canvas exists.
    station.worldToScreenCanvas->station = station;
    station.worldToScreenCanvas->eventName = entry.String("event");
}

}  // namespace brumvale
