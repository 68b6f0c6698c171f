// Inside SessionData: the values that go into a slot and come back unchanged, so that storing, restoring and clearing
// work from the same lists.
#pragma once

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/session_data.h"

namespace gorvanth::session {

inline constexpr std::string_view kNewCharacterChallenge = "NewCharacterEveryLevel";

// Ties one per-slot value of the session to the field it mirrors on a live object. Both pointers
// share T, so pairing a bool slot with an int field does not compile. The tables below are lists
// of such pairs, and the three function templates at the end walk them.
template <class Owner, class T>
struct Field {
    // The initialisers in the tables and the structured bindings in store and restore rely on this
    // order: the session side first, the live side second.
    SessionData::Slots<T> SessionData::* stored;
    T Owner::* live;
};

// To carry one more flag between levels, add a pair here; every store, restore and clear that is
// given this table then includes it. The entries are independent of each other, so their order
// does not matter.
inline constexpr Field<Agent, bool> kFlags[] = {
    {&SessionData::zombified, &Agent::zombified},
    {&SessionData::loud, &Agent::loud},
    {&SessionData::shapeShifter, &Agent::shapeShifter},
    {&SessionData::electronic, &Agent::electronic},
    {&SessionData::inhuman, &Agent::inhuman},
    {&SessionData::beast, &Agent::beast},
    {&SessionData::enforcer, &Agent::enforcer},
    {&SessionData::firefighter, &Agent::firefighter},
    {&SessionData::upperCrusty, &Agent::upperCrusty},
    {&SessionData::aboveTheLaw, &Agent::aboveTheLaw},
    {&SessionData::copsDontCare, &Agent::copsDontCare},
    {&SessionData::confused, &Agent::confused},
    {&SessionData::enslavedByPlayer, &Agent::enslavedByPlayer},
    {&SessionData::mutinous, &Agent::mutinous},
    {&SessionData::preventsMindControl, &Agent::preventsMindControl},
    {&SessionData::preventStatusEffects, &Agent::preventStatusEffects},
    {&SessionData::wontFlee, &Agent::wontFlee},
    {&SessionData::mustFlee, &Agent::mustFlee},
    {&SessionData::originalWerewolf, &Agent::originalWerewolf},
    {&SessionData::ownersNotHostile, &Agent::ownersNotHostile},
    {&SessionData::bigCollider, &Agent::bigCollider},
    {&SessionData::hasMindControl, &Agent::hasMindControl},
    {&SessionData::feelingLucky, &Agent::feelingLucky},
    {&SessionData::feelingUnlucky, &Agent::feelingUnlucky},
    {&SessionData::scary, &Agent::scary},
    {&SessionData::scary2, &Agent::scary2},
};

// These are copied as plain numbers. A restore writes strengthStatDefault, strengthStatMod and
// strength separately and derives none of them from the others, so a related value left out of the
// table keeps whatever the live agent had.
inline constexpr Field<Agent, int> kStats[] = {
    {&SessionData::enduranceStatDefault, &Agent::enduranceStatDefault},
    {&SessionData::enduranceStatMod, &Agent::enduranceStatMod},
    {&SessionData::speedMax, &Agent::speedMax},
    {&SessionData::speedStatDefault, &Agent::speedStatDefault},
    {&SessionData::speedStatMod, &Agent::speedStatMod},
    {&SessionData::strength, &Agent::strength},
    {&SessionData::strengthMax, &Agent::strengthMax},
    {&SessionData::strengthStatDefault, &Agent::strengthStatDefault},
    {&SessionData::strengthStatMod, &Agent::strengthStatMod},
    {&SessionData::accuracyStatDefault, &Agent::accuracyStatDefault},
    {&SessionData::accuracyStatMod, &Agent::accuracyStatMod},
    {&SessionData::modMeleeSkill, &Agent::modMeleeSkill},
    {&SessionData::modGunSkill, &Agent::modGunSkill},
    {&SessionData::modToughness, &Agent::modToughness},
    {&SessionData::modVigilant, &Agent::modVigilant},
};

inline constexpr Field<Agent, std::string> kNames[] = {
    {&SessionData::agentOriginalName, &Agent::agentOriginalName},
    {&SessionData::gender, &Agent::gender},
    {&SessionData::firstName, &Agent::firstName},
    {&SessionData::lastName, &Agent::lastName},
};

// Kept apart from kNames, so that a caller can store or clear how an agent died without touching
// who it is. Timer writes deathMethod and deathKiller when the time limit ends a run.
inline constexpr Field<Agent, std::string> kDeathRecord[] = {
    {&SessionData::deathMethod, &Agent::deathMethod},
    {&SessionData::deathMethodItem, &Agent::deathMethodItem},
    {&SessionData::deathMethodObject, &Agent::deathMethodObject},
    {&SessionData::deathKiller, &Agent::deathKiller},
};

inline constexpr Field<Agent, std::string> kCategories[] = {
    {&SessionData::category1, &Agent::category1},
    {&SessionData::category2, &Agent::category2},
    {&SessionData::category3, &Agent::category3},
};

// Owner is AgentHitbox here, so these tables need the agent's hitbox and do not compile when given
// the Agent itself.
inline constexpr Field<AgentHitbox, Color> kColors[] = {
    {&SessionData::skinColor, &AgentHitbox::skinColor},
    {&SessionData::hairColor, &AgentHitbox::hairColor},
    {&SessionData::facialHairColor, &AgentHitbox::facialHairColor},
    {&SessionData::bodyColor, &AgentHitbox::bodyColor},
    {&SessionData::legsColor, &AgentHitbox::legsColor},
    {&SessionData::eyesColor, &AgentHitbox::eyesColor},
};

// Skin, hair and facial hair have a colour in kColors and a colour name here. Handle both tables
// together, or the name and the colour can disagree after a restore.
inline constexpr Field<AgentHitbox, std::string> kLooks[] = {
    {&SessionData::skinColorName, &AgentHitbox::skinColorName},
    {&SessionData::hairColorName, &AgentHitbox::hairColorName},
    {&SessionData::facialHairColorName, &AgentHitbox::facialHairColorName},
    {&SessionData::hairType, &AgentHitbox::hairType},
    {&SessionData::facialHairType, &AgentHitbox::facialHairType},
    {&SessionData::headPieceType, &AgentHitbox::headPieceType},
};

inline constexpr Field<AgentHitbox, bool> kLookFlags[] = {
    {&SessionData::canHaveFacialHair, &AgentHitbox::canHaveFacialHair},
    {&SessionData::cantShowHairUnderHeadPiece, &AgentHitbox::cantShowHairUnderHeadPiece},
};

// With slot 2 and kFlags, the entry for loud performs session.loud[2] = owner.loud. The slot is
// not checked in this loop, so the caller must pass an index that each Slots in the table can
// hold.
void store(SessionData& session, int slot, const auto& owner, const auto& fields) {
    for (const auto& [stored, live] : fields) {
        (session.*stored)[slot] = owner.*live;
    }
}

// Overwrites the live fields without asking whether the slot was ever filled: restoring a cleared
// slot with kStats sets each listed stat to 0.
void restore(const SessionData& session, int slot, auto& owner, const auto& fields) {
    for (const auto& [stored, live] : fields) {
        // A plain assignment to a data member, so no setter runs. Whatever depends on the value
        // has to be refreshed by the caller.
        owner.*live = (session.*stored)[slot];
    }
}

// Needs no live object, so a slot can be emptied when its agent is gone. Assigning {} gives false,
// 0 or an empty string, and for a Color its default value.
void clear(SessionData& session, int slot, const auto& fields) {
    for (const auto& field : fields) {
        (session.*field.stored)[slot] = {};
    }
}

/// The player that the slot belongs to, or else the given follower.
Ref<Agent> agentOfSlot(int slot, Ref<Agent> npcAgent);
/// A player who gets another character on each level keeps little of the last one.
bool isNewCharacterPlayer(const Agent& agent);
/// A rejoining client's character is still on its way from the server.
bool waitsForClientData();

}  // namespace gorvanth::session
