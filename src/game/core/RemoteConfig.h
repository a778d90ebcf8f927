#pragma once

#include "engine/scene/Component.h"
#include "platform/RemoteSettings.h"

namespace brumvale {

/// Tuning values with built-in defaults, which the remote service may overwrite once per start. Read them whenever
/// they are needed; nobody waits for the fetch. App-wide.
class RemoteConfig : public Component {
    static constexpr float kInGameAdTime = 180;
    static constexpr float kBoosterTimerForFree = 30;
    static constexpr int kBoosterCounterForFree = 2;
    static constexpr float kBoosterTimerForAd = 60;

public:
    static inline bool ShowVideo = false;
    static inline bool ShowBanner = true;
    static inline bool ShowSplashInter = true;
    static inline float inGameAdTime = kInGameAdTime;
    static inline float BoosterTimerForFree = kBoosterTimerForFree;
    static inline int BoosterCounterForFree = kBoosterCounterForFree;
    static inline float BoosterTimerForAd = kBoosterTimerForAd;

    static void RestoreBuiltInValues();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Routine Fetch();
    static void ApplyRemoteConfig(RemoteValues response);

    static inline Handle<RemoteConfig> instance;
};

}  // namespace brumvale
