// How a button reads in a picture of the screen: the tests of a question's answers compare how bright the edges of
// Yes and No are drawn, since the selection shows only there and never in the caption.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

/// The least change of an edge's mean brightness that a player sees at a glance.
inline constexpr int kLitChange = 40;
/// How far apart two edges drawn alike may read, from the rounding of their sides to the pixels.
inline constexpr int kSameLook = 8;

/// The pixels read along a button's edge: how far out past it (where a selection's outline stands) and how far in
/// from it (its frame and bevel).
struct EdgeBand {
    int outside = 0;
    int inside = 0;
};

/// The mean brightness, 0 to 765, of the band of pixels along the button's edge in the picture; 0 for an empty band.
int edgeBrightness(const engine::Texture& picture, const Ref<Node>& button, EdgeBand band);

}  // namespace gorvanth
