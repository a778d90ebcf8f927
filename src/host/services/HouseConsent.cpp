#include "host/services/HouseConsent.h"

#include "engine/storage/Preferences.h"
#include "game/services/house/ConsentForm.h"

namespace brumvale {
namespace {

constexpr std::string_view kAnswerKey = "consentGiven";

}  // namespace

void HouseConsent::Update(const ConsentRequest& /*request*/, Done done) {
    updated_ = true;
    done("");
}

// A refusal must not read as obtained: that status lets attribution use the player's data.
ConsentStatus HouseConsent::Status() const {
    if (!updated_) return ConsentStatus::Undetermined;
    if (!required_) return ConsentStatus::NotRequired;
    return Prefs().GetInt(kAnswerKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool HouseConsent::IsFormAvailable() const {
    return ConsentForm::instance && !Prefs().HasKey(kAnswerKey);
}

void HouseConsent::ShowForm(Done dismissed) {
    ConsentForm::instance->Ask([dismissed = std::move(dismissed)](bool accepted) {
        Prefs().SetInt(kAnswerKey, accepted ? 1 : 0);
        dismissed("");
    });
}

}  // namespace brumvale
