#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The film on the screen of the level that plays by itself behind the arcade cabinet's title. On every other level
/// its object is switched off from the start. Playing and looping are the video player's own settings.
class Movie : public Component {
public:
    Ref<engine::VideoPlayer> videoPlayer;
    Ref<AudioSource> myAudio;

    void onCreate() override;
    void onStart() override;

    /// For the screen's controls; the player plays by its own settings, so these do nothing.
    void PlayMovie();
    void PauseMovie();
};

/// The screen object with its player and no clip.
void addMovieScreen();

}  // namespace gorvanth
