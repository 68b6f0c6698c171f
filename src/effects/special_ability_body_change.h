// Steps shared by the abilities that change an agent's body: possession, the werewolf, the mech, the supercop and the
// zombie switch. They keep what the agent must get back once it returns to its own body.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::body_change {

/// The hidden agent that keeps a player's own state while it wears another body; empty for a non-player.
Ref<Agent> slotBackup(const Agent& agent);
/// The first free one of the level's non-player backups, taken; empty when all are in use.
Ref<Agent> takeSpareBackup();
/// The hidden agent that keeps the agent's own state while it wears another body: a player's slot backup, else the
/// spare that it holds; empty when it has neither.
Ref<Agent> heldBackup(const Agent& agent);
/// The same, taking a spare when the agent has no slot backup: a non-player, and a player of a colour beyond the four
/// slots, as a host of more than four allows.
Ref<Agent> takeBackup(Agent& agent);
/// Frees the spare that the agent holds, if any.
void giveBackSpare(Agent& agent);

/// The agent's traits that are not also running effects.
List<Shared<Trait>> ownTraits(StatusEffects& effects);
void snapshotOwnTraits(StatusEffects& effects);
/// Adds back the traits of the snapshot and forgets it.
void restoreOwnTraits(StatusEffects& effects);
/// The traits a character gets only when it is created, which a body change drops.
void removeCreationTraits(StatusEffects& effects);
/// Notes the strongest charge effect and the addiction state, which come back with their traits.
void saveChargeAndAddiction(StatusEffects& effects);
void forgetChargeAndAddiction(StatusEffects& effects);

/// Takes the ability off the agent, and off its HUD when it is this peer's player.
void dropAbility(Agent& agent);
void resetCharacterSheet(Agent& agent);
/// The peer that controls the body: the server for a non-player, the player's own peer for a player.
bool controlsBody(const Agent& agent);
float facing(const Agent& agent);
void setEyes(Agent& agent, std::string colour);
/// Marks the colours dirty and redraws every layer of the body.
void refreshBody(Agent& agent);
void refreshHealthBars(Agent& agent);
/// Whether the witness stands near enough to see the agent, which some agents make harder from afar.
bool inWitnessRange(const Agent& witness, const Agent& agent);
/// Gathers, in the effects' `haters` and `annoyeders`, the agents that see the body change happen and already hate the
/// agent or are annoyed with it.
void collectWitnesses(StatusEffects& effects);
/// On the server, the witnesses gathered keep their side against the new body: the haters hate it more, and are hated
/// more in return, and the annoyed are annoyed with it.
void applyWitnesses(StatusEffects& effects);
/// Draws the agent's new body afresh, white-skinned, with its features set up again.
void setUpNewBodyLooks(Agent& agent);

/// Replaces the agent's danger marker by a large one when it has the major-minor danger.
void renewDanger(Agent& agent, bool destroyLate);

}  // namespace gorvanth::body_change
