// A character as the select screen and the editor show it: flat pictures of the body, the head and its looks, two hands
// and two legs with their footwear, standing as an agent who faces the player. One builder makes the small figures of
// the select screen's slots, the players' large previews and the editor's figures, so all of them dress alike.
//
// The parts, by their paths under the figure:
//     "Legs"/"Leg1"/"Footwear1", "Legs"/"Leg2"/"Footwear2", "Body", "Arms"/"Arm1", "Arms"/"Arm2",
//     "Head"/"Head", "Head"/"Eyes", "Head"/"Hair", "Head"/"FacialHair", "Head"/"HeadPiece",
// drawn in that order, and over them the slot's marks "DisabledImage", "LockImage" and "HighlightImage", all hidden.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::CharacterFigure {

/// Layout units to a world unit: a part is 100 times its sprite's bounds, as an agent wears it in play.
inline constexpr float kPartScale = 100;
/// The ten dressed parts in the order in which a preview is shown and cleared.
inline constexpr std::string_view kParts[] = {"Body",      "Head/Head",      "Head/Hair", "Head/FacialHair",
                                              "Head/Eyes", "Head/HeadPiece", "Arms/Arm1", "Arms/Arm2",
                                              "Legs/Leg1", "Legs/Leg2"};

/// Builds the parts on `root`, which becomes a box of `box` layout units that shows the figure `scale` times as large
/// as a part's own size. The parts start with the plain pictures of an agent's head, hands, legs and a generic torso.
void build(Ref<Node> root, Vec2 box, float scale);

/// The image of a part by its path; empty when the figure has no such part.
Ref<Image> part(Ref<Node> figure, std::string_view path);

/// The picture of `name` from one of the resources' sprite tables. A name that the table lacks draws nothing: it gives
/// the empty picture and logs a warning, once for each name, so that a stray look in a character's file cannot break
/// the screen that dresses it.
const Sprite* picture(const Map<std::string, const Sprite*>& table, std::string_view name);

/// Sizes a part to 100 times the bounds of that sprite, which need not be the one it shows.
void fitTo(Ref<Image> part, const Sprite* sizedBy);

/// Draws one part of the head over the others, by making it the head's last child.
void raise(Ref<Node> figure, std::string_view headPart);

}  // namespace gorvanth::CharacterFigure
