#pragma once

#include "game/meta/effects/VideoPlayer.h"

namespace brumvale {

/// Passes the end of a video on to the scene.
class VideoEndEventHandler : public Component {
public:
    /// The one on this object, if it is left unset.
    Handle<VideoPlayer> videoPlayer;
    Event<> onVideoEnd;

private:
    void Start() override {
        if (!videoPlayer) videoPlayer = Owner().Get<VideoPlayer>();
        videoPlayer->onEnded.Subscribe(*this, [this] { onVideoEnd.Raise(); });
    }
};

}  // namespace brumvale
