#pragma once

#include "engine/engine.h"

namespace gorvanth {

/// Builds the figure, its weapon rigs, contact boxes and lights onto the body's node.
void buildBody(Ref<Node> body);

/// A light with the `LightReal` that lists it, both on one node.
Ref<Light> addCarriedLight(Ref<Node> node, float radius, Color color);

}  // namespace gorvanth
