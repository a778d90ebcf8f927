#include "content/shop/people/CustomerBubble.h"

#include "content/kit/UiKit.h"
#include "content/models/People.h"
#include "engine/ui/GivesWay.h"

namespace brumvale {
namespace {

/// Bubble heights that it may rise over the player: enough to clear his head and his MAX from beside the customer.
constexpr float kOrderRisesOver = 2.5f;

}  // namespace

NpcBubble AddCustomerBubble(Object& customer) {
    using namespace ui;
    NpcBubble bubble;
    bubble.scoreCanvas = AddBillboard(customer, models::kBubbleAnchor - kUp * 0.3f, "Bubble");
    Object& canvas = bubble.scoreCanvas->Owner();
    // Its order is shown only at the head of the line, where the player who comes to serve may stand in front.
    canvas.Get<GivesWay>()->riseOver = kOrderRisesOver;

    const auto order = [&canvas](std::string_view emoji, Handle<Text>& count) -> Object& {
        Object& card = AddBubble(canvas);
        AddIcon(card, At(-36, 0, 68, 68), emoji);
        count = AddLabel(card, At(38, 0, 72, 80), "", 64);
        return card;
    };
    const auto mood = [&canvas](std::string_view emoji) -> Object& {
        Object& card = AddBubble(canvas, {112, 108});
        AddIcon(card, Sized(68, 68), emoji);
        return card;
    };
    bubble.ScoreCard = order("🍩", bubble.donutrequired_text);
    bubble.ScoreCardPizza = order("🍕", bubble.pizzarequired_text);
    bubble.Cellphone = mood("📱");
    bubble.Sleep = mood("😴");
    bubble.angry = mood("😡");
    bubble.wakeUp = mood("😳");
    bubble.noSeat = AddBubble(canvas, {250, 96});
    AddLabel(*bubble.noSeat, Stretch(14), "🪑 No seat", 46, palette::kRed);

    bubble.radial = AddElement(canvas, At(0, 82, 150, 150), "Ring");
    bubble.radialFill = AddProgressRing(*bubble.radial, Sized(150, 150), palette::kGreen, Color{}.WithAlpha(0.6f));
    bubble.ShowOnly();
    return bubble;
}

}  // namespace brumvale
