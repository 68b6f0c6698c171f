// The starting relations of a floor are set up in two files: the set-up, which tells apart the many pairings that no
// rule is about, and the rule book, which settles the rest. This is what the two share. Used only inside this folder.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::relations {

constexpr int kHatred = 5;

/// The kinds of agent that the rules name; every other kind is `Other`.
enum class Kind : std::uint8_t {
    Other,
    Alien,
    Assassin,
    Bartender,
    Bouncer,
    ButlerBot,
    Cannibal,
    Clerk,
    Cop,
    Cop2,
    CopBot,
    Custom,
    DrugDealer,
    Firefighter,
    Gangbanger,
    GangbangerB,
    Gorilla,
    Guard,
    Guard2,
    Hobo,
    Hologram,
    Mafia,
    Mayor,
    MechEmpty,
    ObjectAgent,
    OfficeDrone,
    Robot,
    RobotPlayer,
    Scientist,
    Shopkeeper,
    Slave,
    Slavemaster,
    Soldier,
    Thief,
    UpperCruster,
    Vampire,
    WerewolfB,
    Zombie,
    Count,
};

/// One agent of a pairing as its caller has already found it: the handle, the agent, its relations and its kind.
struct PairedAgent {
    const Ref<Agent>& ref;
    Agent& agent;
    Relationships& relations;
    Kind kind;
};

bool trait(const StatusEffects& effects, std::string_view name);
bool trait(const Agent& someone, std::string_view name);
/// Gives, ends or is rescued for a quest.
bool hasQuestLink(const Agent& someone);

/// The gates and the rules, for a pairing that one of them may be about. The caller has found both agents, their
/// relations and kinds, and hands them on: every pair of a floor's agents is asked, twice.
void applyRuleBook(const PairedAgent& first, const PairedAgent& second);

}  // namespace gorvanth::relations
