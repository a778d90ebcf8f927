#pragma once

#include "platform/Consent.h"

namespace brumvale {

/// Asks for consent with the game's own form, if the settings require it. Either answer is remembered.
class HouseConsent : public Consent {
public:
    explicit HouseConsent(bool required) : required_(required) {}

    void Update(const ConsentRequest& request, Done done) override;
    ConsentStatus Status() const override;
    bool IsFormAvailable() const override;
    void LoadForm(Done done) override { done(""); }
    void ShowForm(Done dismissed) override;

private:
    bool required_;
    bool updated_ = false;
};

}  // namespace brumvale
