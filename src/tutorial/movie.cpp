/*
 * Keeps the movie screen's object active on the "Attract" level only, and assembles that object.
 */
#include "tutorial/movie.h"

#include "core/game_controller.h"
#include "engine/render/video_player.h"

namespace gorvanth {

void Movie::onCreate() {
    videoPlayer = get<engine::VideoPlayer>();
}

void Movie::onStart() {
    if (gc->levelType != "Attract") {
        node()->setActive(false);
    }
}

void Movie::PlayMovie() {}

void Movie::PauseMovie() {}

void addMovieScreen() {
    const Ref<Node> screen = Node::create("Movie");
    // Movie looks this component up on its own node in onCreate.
    screen->add<engine::VideoPlayer>();
    screen->add<Movie>();
}

}  // namespace gorvanth
