/*
 * Keeps the shared CurtainsClosed flag in step with the overlay: opening clears it, closing or
 * disabling sets it. Clips reach the methods through onAnimationEvent, which ignores names it
 * doesn't know.
 */
#include "world/objects/furniture/curtains.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace gorvanth {

void Curtains::onCreate() {
    // The animator starts switched off, so no clip plays until something enables it.
    if (const Ref<Animator> animator = get<Animator>()) {
        animator->setEnabled(false);
    }
}

void Curtains::onDisable() {
    CurtainsClosed = true;
}

void Curtains::OpenCurtains() {
    CurtainsClosed = false;
}

void Curtains::CloseCurtains() {
    CurtainsClosed = true;
}

void Curtains::StopAnim() {
    OpenCurtains();
    if (const Ref<Animator> animator = get<Animator>()) {
        animator->setEnabled(false);
    }
    if (const Ref<Canvas> canvas = get<Canvas>()) {
        canvas->setEnabled(false);
    }
}

void Curtains::onAnimationEvent(std::string_view event) {
    if (event == "OpenCurtains") {
        OpenCurtains();
    } else if (event == "CloseCurtains") {
        CloseCurtains();
    } else if (event == "StopAnim") {
        StopAnim();
    }
}

}  // namespace gorvanth
