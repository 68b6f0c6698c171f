/*
 * Switches between playing, paused and stopped with two flags, never both set.
 */
#include "engine/render/video_player.h"

namespace gorvanth::engine {

void VideoPlayer::onStart() {
    if (playOnStart) {
        play();
    }
}

void VideoPlayer::play() {
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::pause() {
    // Copied before playing_ is cleared, so pausing a stopped player leaves it unpaused.
    paused_ = playing_;
    playing_ = false;
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
}

}  // namespace gorvanth::engine
