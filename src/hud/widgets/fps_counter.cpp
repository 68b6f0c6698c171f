/*
 * Adds up frames and seconds on each update and divides them for the rate; gc->showFPS, settled at
 * start, decides whether the label is written.
 */
#include "hud/widgets/fps_counter.h"

#include <fmt/format.h>

#include "app/version.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"

namespace gorvanth {

void FPSCounter::onStart() {
    myText = get<Label>();
    if (gc->debugMode) {
        gc->showFPS = true;
    }
    // Comes after the debug check, so a "special" version keeps the counter off even in debug
    // mode.
    if (programVersion().find("special") != std::string::npos) {
        gc->showFPS = false;
    }
    if (!gc->showFPS) {
        myText->text.clear();
    }
}

void FPSCounter::UpdateFPSCounter() {
    frameCount += 1;
    dt += Time::deltaTime();
    // At updateRate 4 the threshold is 0.25 s: 13 frames in 0.26 s read as 50, and 0.01 s stays in
    // dt.
    if (dt > 1 / updateRate) {
        fps = frameCount / dt;
        frameCount = 0;
        dt -= 1 / updateRate;
    }
    myFPS = toInt(fps);
    if (gc->showFPS) {
        myText->text = fmt::format("{}", myFPS);
    }
}

}  // namespace gorvanth
