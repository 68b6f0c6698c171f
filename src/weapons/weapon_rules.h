// Rules that guns and melee weapons share: who aims how, when an attack input is blocked, and what the numbers mean.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::weapons {

/// A player agent that this device controls and that is not out of its control.
bool isLocalPlayer(const Agent& agent);
/// A player agent on another device.
bool isRemotePlayer(const Agent& agent);
/// A player agent that this device controls, even while something else has taken it over: where a blow lands and
/// what it does count such a player as local, though its aim and its attack input count it as a person.
bool isLocalPlayerAgent(const Agent& agent);
/// A player agent on another device, taken over or not.
bool isRemotePlayerAgent(const Agent& agent);
/// Aims with the mouse pointer rather than a stick, pad or touch.
bool usesPointer(const Agent& agent);
/// Drawn at the size of the diminutive character.
bool isDiminutive(const Agent& agent);

/// Turns the agent without tipping its body over: the body's sprites stay upright, whatever the agent faces.
void turnAgent(Agent& agent, float angle);
/// Stands the body's sprites upright again after the agent turned.
void keepBodyUpright(Agent& agent);

/// Where the pointer is in the world, as the agent's camera sees it; the agent's own position without a camera.
Vec2 mouseWorldPoint(const Agent& agent);

/// The panels, drags and operating bars that keep a player's attack input from reaching the weapon. Being over an
/// interface blocks only keyboard players, and not at all when `overInterfaceBlocks` is off.
bool inputBlocked(const Agent& player, bool overInterfaceBlocks = true);
/// The player whose interface decides whether this agent's input is blocked: itself, the local player that
/// mind-controls it, or none.
Ref<Agent> blockingPlayer(Ref<Agent> agent);
/// A menu is open offline, or time stands still outside a freeze frame.
bool pauseTest();
/// The checks that an accepted or refused attack input passes last.
bool finalAttackChecks(const Agent& agent, bool result);

/// In peace mode, whether the player's weapon may still hurt this agent: one that is hostile, a thief or slaver, or
/// that a quest of the player asks to be killed.
bool peaceModeAllows(Ref<Agent> player, Ref<Agent> target);

/// The world object that a struck sprite collider belongs to: the object of an object's sprite, or the object that
/// carries an extra sprite; empty for anything else.
Ref<ObjectReal> objectOfSprite(Ref<Node> sprite);
/// The agent whose sprite collider was struck, or none.
Ref<Agent> agentOfSprite(Ref<Node> sprite);

/// The gun's drawing order against the body: in front when it points down or to the side.
inline constexpr float kLayerStep = 0.0001f;
/// Every shot shows the gun this long.
inline constexpr float kGunVisibleSeconds = 4;

}  // namespace gorvanth::weapons
