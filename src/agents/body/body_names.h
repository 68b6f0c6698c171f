// The rules for sprite names that the animated figure and the rigid one share.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::BodyNames {

/// A custom character of this name is drawn with the mascot's hair.
inline constexpr std::string_view mascotCharacterName = "Popcorn Boy";

bool wearsSkin(const Agent& agent);
bool skinHasOwnHead(const Agent& agent);
/// What a skin wears in place of any head piece.
std::string skinHat(const Agent& agent, const std::string& facing);

/// "_Chinese" for the types that have a uniform of their own in that edition, else nothing.
const char* chineseVariant(std::string_view agentType);

/// Undresses an agent that is here to swim, and tells whether it is one.
bool undressSwimmer(AgentHitbox& body);

/// Makes "Zombie" the original type of a zombie that never was anything else.
void settleZombieOrigin(Agent& agent);

/// Whether the level or a challenge gives the agent, as that type, the head of a gorilla.
bool turnsIntoApe(const Agent& agent, std::string_view agentName);

/// Shows the sprite, or nothing when the collection lacks it: not every hat and hair style has a picture.
void showIfDrawn(Ref<SpriteRenderer> layer, const std::string& name);

/// Shows the hair for a facing, flattened or hidden as the head armour (which may be empty) demands.
/// Tells whether any is left to see.
bool showHair(const AgentHitbox& body, Ref<SpriteRenderer> layer, const std::string& facing, Shared<InvItem> armor);

/// Puts a head piece just behind or just in front of the hair.
void layerHeadPiece(Ref<Node> headPiece, Ref<Node> hair, bool behindHair);

/// The item, or empty for a blank slot.
Shared<InvItem> worn(Shared<InvItem> item);

/// The facing of a seat's `sittingDir`.
const char* seatFacing(int sittingDir);

}  // namespace gorvanth::BodyNames
