// Harmful and helpful effects, the hate that giving one earns, and the random picks of potions, lakes and darts.
#include <initializer_list>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using Names = std::initializer_list<std::string_view>;

// Read by IsAntidoteEffect alone. The four lists here are independent: Enraged is harmful but
// earns no hate, and Drunk earns hate but is not harmful. A new effect has to be entered in each
// list it belongs to.
constexpr Names kHarmful = {
    "Acid",     "BadVision", "Confused",       "Cyanide",      "DecreaseAllStats", "Dizzy",
    "DizzyB",   "Enraged",   "FeelingUnlucky", "Slow",         "Frozen",           "HearingBlocked",
    "Nicotine", "Paralyzed", "Shrunk",         "Tranquilized", "Poisoned",         "Electrocuted",
    "Weak"};

// Read by isPositiveStatusEffect. Giant stands here but not among the favours below, so giving it
// is neutral as far as hate goes.
constexpr Names kHelpful = {"Fast",         "Strength",     "RegenerateHealth", "AlwaysCrit", "Invisible",
                            "Resurrection", "ElectroTouch", "Accurate",         "Giant",      "Invincible"};

/// Effects whose giving earns the victim's hate.
constexpr Names kHateful = {"Electrocuted",
                            "HearingBlocked",
                            "Poisoned",
                            "DecreaseAllStats",
                            "Cyanide",
                            "Weak",
                            "Loud",
                            "BadVision",
                            "Wet",
                            "Drunk",
                            "Confused",
                            "Frozen",
                            "Shrunk",
                            "OnFire",
                            "Acid",
                            "Paralyzed",
                            "Nicotine",
                            "Slow",
                            "Tranquilized",
                            "ZombieSpirit",
                            "WerewolfEffect",
                            "Dizzy",
                            "DizzyB"};

/// Effects that are a favour: no hate, and the receiver may think better of the giver.
constexpr Names kFavours = {"Resurrection",  "IncreaseAllStats", "Accurate",   "NumbToPain",
                            "Fast",          "Invisible",        "AlwaysCrit", "NiceSmelling",
                            "KillerThrower", "Strength",         "Invincible", "RegenerateHealth"};

constexpr int kHate = Consts::defaultHate;

// Names must match exactly, including upper and lower case. An unknown name is simply not listed.
bool listed(Names names, std::string_view name) {
    for (const std::string_view entry : names) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool StatusEffects::IsAntidoteEffect(std::string_view statusEffectName) {
    return listed(kHarmful, statusEffectName);
}

bool StatusEffects::isPositiveStatusEffect(std::string_view statusEffectName) {
    return listed(kHelpful, statusEffectName);
}

// Besides returning the hate, this sets dontHate on the agent at each call, so the flag speaks for
// the latest effect asked about. Slow gives kHate and false, Fast gives 0 and true, and Giant,
// found in neither list, gives 0 and false.
int StatusEffects::GetStatusEffectHate(std::string statusEffectName) {
    agent->dontHate = false;
    if (listed(kHateful, statusEffectName)) {
        return kHate;
    }
    if (listed(kFavours, statusEffectName)) {
        agent->dontHate = true;
    }
    return 0;
}

// Good and bad effects are drawn from one list. The name is returned so that the caller can react
// to what was picked.
std::string StatusEffects::GiveRandomStatusEffect() {
    std::string pick = gc->Choose("Poisoned", "Slow", "Fast", "Strength", "Weak", "Paralyzed", "Accurate",
                                  "RegenerateHealth", "Confused");
    AddStatusEffect(pick);
    return pick;
}

std::string StatusEffects::GiveRandomStatusEffect(Ref<Agent> otherAgent, Ref<Agent> causingAgent) {
    std::string pick = GiveRandomStatusEffect();
    // Nobody earns hate for an effect on themselves or one without a giver. GetStatusEffectHate is
    // called just in this branch, so dontHate keeps its old value otherwise.
    if (otherAgent && otherAgent != agent) {
        agent->relationships->AddRelHate(otherAgent, GetStatusEffectHate(pick));
    }
    AddStatusEffect(pick, {.showText = true, .causingAgent = causingAgent});
    return pick;
}

// Picks without applying anything, like the other Choose methods; the caller has to add the
// effect. The first five names are harmful and the other nine helpful.
std::string StatusEffects::ChooseRandomStatusEffectLake() {
    return gc->Choose("Poisoned", "Slow", "Weak", "Confused", "Shrunk", "Fast", "Strength", "Accurate",
                      "RegenerateHealth", "AlwaysCrit", "Giant", "Invincible", "Invisible", "Resurrection");
}

std::string StatusEffects::ChooseRandomBadStatusEffect() {
    return gc->Choose("Poisoned", "Slow", "Paralyzed", "Acid", "Weak", "Confused");
}

// The same choice as ChooseRandomBadStatusEffect but without Paralyzed.
std::string StatusEffects::ChooseRandomDartStatusEffect() {
    return gc->Choose("Poisoned", "Slow", "Acid", "Weak", "Confused");
}

// An agent marked as an assassin target is never offered Resurrection; the other five effects are
// the same for both.
std::string StatusEffects::ChooseRandomDrugDealerStatusEffect() {
    if (agent->oma->assassinTarget()) {
        return gc->Choose("Fast", "Strength", "RegenerateHealth", "AlwaysCrit", "Invisible");
    }
    return gc->Choose("Fast", "Strength", "RegenerateHealth", "AlwaysCrit", "Invisible", "Resurrection");
}

// Picks and applies in one step, through AddStatusEffectSpecial with no other agents named, and
// returns the pick.
std::string StatusEffects::GiveRandomBadStatusEffect() {
    const std::string pick = ChooseRandomBadStatusEffect();
    AddStatusEffectSpecial(pick, {}, {}, false);
    return pick;
}

// Works like GiveRandomBadStatusEffect but draws from the dart list, so it cannot paralyze.
std::string StatusEffects::GiveRandomDartStatusEffect() {
    const std::string pick = ChooseRandomDartStatusEffect();
    AddStatusEffectSpecial(pick, {}, {}, false);
    return pick;
}

}  // namespace gorvanth
