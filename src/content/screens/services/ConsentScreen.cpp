/*
 * Builds the modal that asks for consent to use play data for ads, and passes the reply to
 * ConsentForm::Answer: true for agreeing, false for declining. The screen starts inactive, so
 * nothing shows until form.screen is activated.
 */
#include "content/screens/services/ConsentScreen.h"

#include "content/kit/UiKit.h"
#include "game/services/house/ConsentForm.h"

namespace brumvale {

using namespace ui;

void BuildConsentForm(Object& root) {
    auto& form = root.AddChild("ConsentForm").Add<ConsentForm>();
    form.screen = AddScreen(form.Owner(), "Screen", order::kAdPlacard + 10).root;

    const Modal modal = AddModal(*form.screen, "Your privacy", {900, 1120}, palette::kTeal);
    // With the close button gone, the modal offers no third way out: the player has to pick one of
    // the two answers.
    modal.close.Owner().SetActive(false);
    AddIcon(AddImage(modal.card, Top(0, -260, 280, 280), Sprite::Circle(), palette::kMint).Owner(), Stretch(52), "🔒");
    AddParagraph(
        modal.card, At(0, -20, 760, 320),
        "May we use data about how you play to measure ads and choose them for you?\nThe game is the same either way.",
        46);

    form.acceptButton = AddButton(modal.card, Bottom(0, 280, 560, 140), "I agree");
    form.declineButton = AddButton(modal.card, Bottom(0, 120, 560, 140), "No, thanks", palette::kSlate);
    form.acceptButton->onClick.Subscribe(form, [&form] { form.Answer(true); });
    form.declineButton->onClick.Subscribe(form, [&form] { form.Answer(false); });
    form.screen->SetActive(false);
}

}  // namespace brumvale
