// A film on a screen object. The engine has no decoder, so a player plays only while it has frames to show: with no
// clip it stands ready and shows nothing.
#pragma once

#include <string>

#include "engine/engine.h"

namespace gorvanth::engine {

class VideoPlayer : public Component {
public:
    /// The name of the film; empty for none.
    std::string clip;
    bool playOnStart = true;
    bool isLooping = true;

    void onStart() override;

    void play();
    void pause();
    void stop();
    /// Asked to play, and there is something to show.
    bool isPlaying() const { return playing_ && !clip.empty(); }
    bool isPaused() const { return paused_; }

private:
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace gorvanth::engine
