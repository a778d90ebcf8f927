/*
 * Builds the price tags on the floor. `AddPad` makes the volume and its drawings and returns
 * references to the parts that change later; `AddPurchasePad` then puts a `PurchaseAreaBehaviour`
 * on that volume and hands it those parts.
 */
#include "content/shop/PurchasePad.h"

#include "content/kit/UiKit.h"
#include "content/shop/Props.h"
#include "engine/camera/CameraRig.h"
#include "game/expansion/PurchaseAreaBehaviour.h"

namespace brumvale {

namespace {

/// Room for the picture and the price.
constexpr float kTagSide = 3.1f;

}  // namespace

PadMark AddPad(Object& parent, std::string name, const Vec3& at, std::string_view emoji, std::string_view currency) {
    using namespace ui;
    Object& pad = AddVolume(parent, std::move(name), at, Vec2(kTagSide));
    Canvas& mark = AddFloorCanvas(pad, {0, 0.06f, 0});
    const Box square = Sized(kTagSide * Canvas::kUnitsPerWorldUnit, kTagSide * Canvas::kUnitsPerWorldUnit);
    AddPlate(mark.Owner(), square, palette::kInk.WithAlpha(0.5f), 40);
    // Added after the dark plate and before the outline, so the green rises over the one and under
    // the other. It starts at 0, which shows nothing of it.
    Image& filler = AddPlate(mark.Owner(), square, palette::kGreen, 40);
    filler.fillMethod = FillMethod::Vertical;
    filler.fillAmount = 0;
    AddImage(mark.Owner(), square, Sprite::RoundedBox(40).Outlined(12));

    // Turned to read upright on the screen.
    Object& sign = AddFloorCanvas(pad, {0, 0.08f, 0}, CameraRig{}.yaw).Owner();
    AddIcon(sign, At(0, 48, 100, 100), emoji);
    AddIcon(sign, At(-62, -42, 62, 62), currency);
    // The price is left empty here; whoever asked for the pad has to write it.
    return {pad, *sign.Get<Canvas>(), AddOutlinedLabel(sign, At(34, -42, 126, 90), "", 78), filler};
}

// The pad sits at the parent's origin, so `parent` has to stand where the player is to pay.
PurchaseAreaBehaviour& AddPurchasePad(Object& parent, std::string_view emoji) {
    const PadMark mark = AddPad(parent, "Pad", {}, emoji, "💵");
    auto& area = mark.pad.Add<PurchaseAreaBehaviour>();
    area.filler = mark.filler;
    area.dollarAmount = mark.price;
    area.mainGateCanvas = mark.sign;
    return area;
}

}  // namespace brumvale
