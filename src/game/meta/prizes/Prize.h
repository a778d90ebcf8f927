#pragma once

namespace brumvale {

/// What a step of the reward track, a segment of the wheel or an offer pays.
struct Prize {
    int money = 0;
    int diamonds = 0;
    bool skateboard = false;

    /// A prize of both kinds is shown as its money.
    bool IsCash() const { return money > 0; }
    int ShownAmount() const { return IsCash() ? money : diamonds; }
};

}  // namespace brumvale
