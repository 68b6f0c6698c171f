/*
 * Sends a view's quads through its light map when it has one and straight to the painter
 * otherwise, and tells whether an enabled camera has a drawable in view.
 */
#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/light_map.h"

namespace gorvanth::engine {

void View::drawQuad(Painter& painter, const Texture* texture, const Quad& quad) const {
    if (light != nullptr) {
        light->drawLit(painter, texture, quad);
    } else {
        painter.drawQuad(texture, quad);
    }
}

bool Drawable::isVisible() const {
    // A disabled or inactive drawable fails before a camera is asked.
    return isActiveAndEnabled() && std::ranges::any_of(Camera::enlisted(), [&](const Camera* camera) {
               return camera->draws(rawNode().layer()) && touches(camera->worldRect());
           });
}

}  // namespace gorvanth::engine
