#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Image;
class MoneyStockPile;

/// A counter or window that sells while the player stands in its volume, or a hired manager does. Its origin is where
/// the seller stands.
class SellingPoint : public Component {
public:
    bool IsStaffed() const { return SellerAvailable || ManagerAvailable; }

    /// From now on it sells without the player.
    void HireManager();

    bool SellerAvailable = false;
    bool ManagerAvailable = false;
    Wired<MoneyStockPile> _moneyStockPile;
    /// The progress ring of a hand-over.
    Wired<Image> radialFill;

protected:
    virtual bool HasStock() const = 0;

    /// Draws a selling player who has let go of the stick to the seller's spot.
    void PullPlayer() const;

    void EmptyRing();
    void FillRing(float seconds);

    /// The sell sound, which only the player's own sales make.
    void PlaySellSound() const;

    /// Scores the served customer in the daily race.
    static void ScoreSale();

private:
    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    bool IsSeller(const Object& visitor) const;
};

}  // namespace brumvale
