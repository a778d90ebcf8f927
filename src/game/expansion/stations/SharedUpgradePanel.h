#pragma once

#include <string>
#include <vector>

#include "engine/scene/Wired.h"
#include "engine/ui/Sprite.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/services/RewardCode.h"

namespace brumvale {

class Image;
class Text;

/// How a panel presents one model.
struct ModelImage {
    Sprite picture;
    std::string caption;
};

/// One for each model.
using ModelImages = std::vector<ModelImage>;

/// An upgrade panel that serves every station of one kind. It acts on the one it was opened for, if any.
class SharedUpgradePanel : public Component {
public:
    UpgradeStation* CurrentStation() const { return current; }
    void HideCanvas();

    void UpgradeTable1() { Choose(0); }
    void UpgradeTable2() { Choose(1); }
    void UpgradeTable3() { Choose(2); }
    void UpgradeUsingDiamonds() { UpgradeSpecial(); }
    virtual void UpgradeByWatchingAd();
    /// The reward of the ad.
    void UpgradeByWatchingByAd();

    Wired<Object> upgradeCanvas;
    Handles<Image> icons;
    Handles<Text> captions;

protected:
    explicit SharedUpgradePanel(RewardCode code) : rewardCode(code) {}

    void Open(UpgradeStation& station, const ModelImages& images);

private:
    void Choose(int model);
    void UpgradeSpecial();

    RewardCode rewardCode;
    Handle<UpgradeStation> current;
};

}  // namespace brumvale
