// The four stats, and what follows from them: maximum health, top speed, the speed of the moment, operating times
// and the categories that trait offers lean toward.
#include <array>

#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/interactions/interaction_helper.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

// A stat of this value bypasses the linear formulas: health starts from a flat 3000 and top speed
// from a flat 500.
constexpr int kRobotStat = 90;

/// What each follower flag divides the base health by.
struct FollowerHealth {
    // A pointer to member, so that one loop in reducedHealth can test a different flag of the same
    // agent for each row.
    bool Agent::* flag;
    float divisor;
};

// Row order carries meaning: reducedHealth lets the last matching row win, so a milder divisor has
// to stand below a harsher one. With both halfEndurance and halfEndurancePlus3 set, a base of 100
// gives 87, not 50.
constexpr FollowerHealth kFollowerHealth[] = {
    {&Agent::halfEndurance, 2},
    {&Agent::halfEndurancePlus, 1.5F},
    {&Agent::halfEndurancePlus2, 1.3F},
    {&Agent::halfEndurancePlus3, 1.15F},
};

/// The one-third rule for ordinary non-players, or the follower and challenge flags for everyone else.
float reducedHealth(const Agent& agent, float base) {
    // Being a player or having one of these flags takes an agent out of the one-third rule.
    // mechEmpty does only that, since it has no row in the divisor table.
    const bool flagged = agent.isPlayer != 0 || agent.normalEndurance || agent.halfEndurance ||
                         agent.halfEndurancePlus || agent.halfEndurancePlus2 || agent.halfEndurancePlus3 ||
                         agent.mechEmpty;
    // "LowHealth" switches this cut off, so the two challenges never stack; HealthMaxOfEndurance
    // applies the quarter for "LowHealth" itself.
    const bool everyoneHates = gc->hasChallenge("EveryoneHatesYou") && !gc->hasChallenge("LowHealth");
    // Possessing brings even a flagged agent under the rule unless normalEndurance is set. Backup
    // agents and the "HalfHealth" challenge rule it out in either case, and the flags below then
    // decide.
    const bool thirdRule = (!flagged || (agent.possessing && !agent.normalEndurance)) && !agent.isBackup &&
                           !gc->hasChallenge("HalfHealth");
    if (thirdRule) {
        // Rounding happens at each division, so the order matters: a base of 140 gives 47, and
        // with the challenge 47 / 3 gives 16.
        float health = static_cast<float>(roundToInt(base / 3));
        if (everyoneHates) {
            health = static_cast<float>(roundToInt(health / 3));
        }
        return health;
    }
    // Has to come before the table: normalEndurance keeps the full base even when a follower flag
    // is set too.
    if (agent.normalEndurance) {
        return base;
    }
    // The flags are looked at in turn and the last one set decides, so that a leader's health trait still counts for
    // a follower whom the "HalfHealth" challenge has already halved.
    float health = base;
    bool reduced = false;
    for (const FollowerHealth& row : kFollowerHealth) {
        if (agent.*row.flag) {
            // Divides the untouched base rather than the running result, so flags replace each
            // other instead of multiplying.
            health = static_cast<float>(roundToInt(base / row.divisor));
            reduced = true;
        }
    }
    // An agent with no follower flag set gets here with its full base and keeps it; the challenge
    // halves only what a flag has already cut, for example 67 to 34.
    if (reduced && everyoneHates) {
        health = static_cast<float>(roundToInt(health * 0.5F));
    }
    return health;
}

// Ties a special ability to one or two categories; second is null where there is just one.
struct AbilityCategory {
    const char* ability;
    const char* first;
    const char* second;
};

constexpr AbilityCategory kAbilityCategories[] = {
    {"ChloroformHankie", "Stealth", nullptr},
    {"Laptop", "Stealth", nullptr},
    {"InvisibleLimitedItem", "Stealth", nullptr},
    {"WaterCannon", "Defense", nullptr},
    {"Bite", "Defense", nullptr},
    {"Stomp", "Defense", nullptr},
    {"Cannibalize", "Defense", nullptr},
    {"ProtectiveShell", "Defense", nullptr},
    {"PowerSap", "Defense", nullptr},
    {"MindControl", "Social", nullptr},
    {"Joke", "Social", nullptr},
    {"Enslave", "Social", nullptr},
    {"Handcuffs", "Social", nullptr},
    {"ZombieSpit", "Social", nullptr},
    {"Possess", "Social", nullptr},
    {"LaserGun", "Guns", nullptr},
    {"Lunge", "Melee", nullptr},
    {"Toss", "Melee", nullptr},
    {"WerewolfLunge", "Melee", nullptr},
    {"Charge", "Melee", nullptr},
    {"WerewolfTransform", "Melee", nullptr},
    {"StealingGlove", "Stealth", "Trade"},
};

// Only the exact values 2 and 3 count, adding the category once or twice. Every other value adds
// nothing, kRobotStat included.
void tallyStat(List<std::string>& tally, int stat, const char* category) {
    const int times = stat == 3 ? 2 : stat == 2 ? 1 : 0;
    for (int time = 0; time < times; ++time) {
        tally.add(category);
    }
}

int countOf(const List<std::string>& tally, const std::string& category) {
    int count = 0;
    for (const std::string& entry : tally) {
        count += entry == category ? 1 : 0;
    }
    return count;
}

}  // namespace

// Stores the stat and, with doOnline, hands it on through objectMult; without it the change stays
// in this copy of the agent. The other three setters treat doOnline the same way.
void Agent::SetStrength(int strengthNum, bool doOnline) {
    strengthStatMod = strengthNum;
    if (doOnline) {
        objectMult->SetStrength(strengthNum);
    }
}

void Agent::SetAccuracy(int accuracyNum, bool doOnline) {
    accuracyStatMod = accuracyNum;
    if (doOnline) {
        objectMult->SetAccuracy(accuracyNum);
    }
}

void Agent::SetSpeed(int speedNum, bool doOnline) {
    speedStatMod = speedNum;
    // speedMax is derived from the stat, so it has to be worked out again here or GetCurSpeed
    // would go on using the old one.
    FindSpeed();
    if (doOnline) {
        objectMult->SetSpeed(speedNum);
    }
}

// Lowering endurance can cost health, but raising it does not heal. A player without follower
// flags who goes from 3 to 1 drops from a maximum of 140 to 100, so 120 health becomes 100 and
// stays there when the stat returns to 3.
void Agent::SetEndurance(int enduranceNum, bool doOnline) {
    enduranceStatMod = enduranceNum;
    healthMax = HealthMaxOfEndurance(enduranceNum);
    health = std::min(health, healthMax);
    if (isPlayer > 0 && localPlayer && healthBar) {
        healthBar->UpdateHealthText();
        if (gc->loadComplete) {
            healthBar->StartChange();
        }
    }
    // Runs whatever doOnline says; only the stat itself depends on that argument.
    objectMult->ChangeHealthMax();
    if (doOnline) {
        objectMult->SetEndurance(enduranceNum);
    }
}

// Works from the flags and challenges as they are at the call and stores nothing. After a follower
// flag changes, healthMax keeps its old value until it is computed again. Endurance 3 gives a base
// of 140: 47 for an ordinary non-player, 140 for an unflagged player, and 35 for that player under
// "LowHealth".
float Agent::HealthMaxOfEndurance(int enduranceNum) const {
    // In floats: they give the small whole numbers of the stat exactly, and no number that arrives overflows them.
    const float base = enduranceNum == kRobotStat ? 3000.0F : 20.0F * static_cast<float>(enduranceNum) + 80.0F;
    const float reduced = reducedHealth(*this, base);
    return gc->hasChallenge("LowHealth") ? static_cast<float>(roundToInt(reduced * 0.25F)) : reduced;
}

// Recomputes speedMax from scratch, so it can be called repeatedly without effects piling up.
// Whatever changes the stat, an effect, a trait or, with the low-health traits, the health has to
// call it for the change to show.
int Agent::FindSpeed() {
    float speed = speedStatMod == kRobotStat
                      ? 500.0F
                      : 250.0F * static_cast<float>(speedStatMod) + static_cast<float>(Consts::speedMaxDefault);
    if (gc->scaledDown) {
        speed *= 0.666F;
    }
    // This trait cancels both the "Fast" effect and the low-health bonus, while the slowing
    // effects still apply.
    const bool bigCollider = statusEffects->hasTrait("BigCollider");
    if (statusEffects->hasStatusEffect("Fast") && !bigCollider) {
        // Skates make "Fast" weaker, 1.2 instead of 1.5. "Slow" divides by 1.5, so without skates
        // the two cancel out exactly.
        const bool skates = statusEffects->hasTrait("RollerSkates") || statusEffects->hasTrait("RollerSkates2");
        speed *= skates ? 1.2F : 1.5F;
    }
    if (statusEffects->hasStatusEffect("Slow")) {
        speed /= 1.5F;
    }
    if (statusEffects->hasStatusEffect("Withdrawal")) {
        speed /= 1.25F;
    }
    float share = 0;
    if (statusEffects->hasTrait("FastWhenHealthLow")) {
        share = 0.25F;
    } else if (statusEffects->hasTrait("FastWhenHealthLow2")) {
        share = 0.5F;
    }
    // A ghost without health gets no bonus; it would otherwise receive the largest one.
    if (share > 0 && !bigCollider && !(ghost && health <= 0)) {
        const float threshold = static_cast<float>(toInt(healthMax * share));
        if (health <= threshold) {
            // The bonus grows as health falls below the threshold. With a maximum of 100 and a
            // share of 0.25 the threshold is 25: at 25 health nothing is added, at 10 the speed
            // becomes 1.9 times as high, at 0 it becomes 2.5 times.
            speed += speed * (1 - health / threshold) * 1.5F;
        }
    }
    // Comes last so that no bonus can lift a paralyzed agent off zero.
    if (statusEffects->hasStatusEffect("Paralyzed")) {
        speed = 0;
    }
    speedMax = toInt(speed);
    return speedMax;
}

// The first matching case returns, so the order of the checks is the order of precedence: a
// tripped agent stands still even on ice, and a dizzy one crawls there instead of sliding.
float Agent::GetCurSpeed(bool ignoreWater) {
    const bool specialWalk = specialWalkSpeed != 0 && (mostRecentGoalCode == goalType::GetElectionResults ||
                                                       mostRecentGoalCode == goalType::WanderFar);
    // The result is a hundredth of speedMax, so 500 gives 5. For the two goals named here a
    // nonzero specialWalkSpeed takes the place of speedMax.
    const float speed = static_cast<float>(specialWalk ? specialWalkSpeed : speedMax) * 0.01F;
    // tempDontMove holds non-players only; tempDontMoveIncludingPlayer stops players as well.
    if (tripped() || (isPlayer == 0 && tempDontMove) || tempDontMoveIncludingPlayer || electrocuted) {
        return 0;
    }
    if (dizzy) {
        return speed * 0.1F;
    }
    if (mostRecentGoalCode == goalType::IceSkate && curTileData && curTileData->ice) {
        // A fixed speed, like the 4 below: the speed stat and the effects in speedMax have no say
        // here.
        return 7;
    }
    if (hasBitingAgent || hasArrestingAgent) {
        return 4;
    }
    if (objectMult && objectMult->chargingSpecialLunge) {
        return speed * 0.5F;
    }
    if (objectMult && objectMult->chargingSpecialCharge) {
        return 0;
    }
    if (underWater()) {
        // Water takes 40 percent off, except for ghosts and for callers that ask for the speed on
        // dry ground.
        return ghost || ignoreWater ? speed : speed * 0.6F;
    }
    return speed;
}

float Agent::FindOperatingTime(Ref<PlayfieldObject> operatingOnObject, float timeToUnlock) {
    // Working from afar discards the time passed in; the traits then scale the replacement. Far
    // hacking with "OperateQuickly" takes 2 * 0.4 = 0.8 s, and with both traits 1.4 s.
    if (interactionHelper && interactionHelper->interactingFar) {
        const bool hacking = interactingUsingItem && interactingUsingItem->invItemName == "HackingTool";
        timeToUnlock = hacking ? 2.0F : 5.0F;
    }
    if (statusEffects->hasTrait("OperateQuickly")) {
        timeToUnlock *= 0.4F;
    }
    if (statusEffects->hasTrait("OperateSlowly")) {
        timeToUnlock *= 1.75F;
    }
    return timeToUnlock;
}

// settingNewHealth is cleared only after the wait and the bar update, so until then it tells
// others that a new health value is still on its way.
Routine Agent::SetHealthDelay(float newAmount) {
    co_await seconds(0.3F);
    health = newAmount;
    if (agentHealthBar) {
        agentHealthBar->ChangeHealth(false, true);
    }
    settingNewHealth = false;
}

// Ignored for a local player, whose health is not overwritten by the value passed in.
void Agent::ChangedHealth(int newVal) {
    if (localPlayer) {
        return;
    }
    health = static_cast<float>(newVal);
    if (agentHealthBar) {
        agentHealthBar->ChangeHealth();
    }
}

// Tallies hints from traits, stats and the special ability, then keeps the three categories named
// most often. The guard flag is only read here; while it is set, the categories stay as they are.
void Agent::FindCategories() {
    if (setInitialCategories) {
        return;
    }
    List<std::string> tally;
    for (const Shared<Trait>& trait : statusEffects->TraitList) {
        // Traits without an unlock entry add nothing.
        if (const Shared<Unlock> unlock = gc->unlocks->GetUnlock(trait->traitName, "Trait")) {
            tally.addAll(unlock->categories);
        }
    }
    tallyStat(tally, speedStatMod, "Movement");
    tallyStat(tally, strengthStatMod, "Melee");
    tallyStat(tally, accuracyStatMod, "Guns");
    tallyStat(tally, enduranceStatMod, "Defense");
    for (const AbilityCategory& row : kAbilityCategories) {
        if (specialAbility == row.ability) {
            tally.add(row.first);
            if (row.second != nullptr) {
                tally.add(row.second);
            }
        }
    }

    // The shuffle settles ties by chance: the ranking below needs a strictly higher count, so of
    // equal categories the one met first keeps the better place.
    std::array<std::string, 7> shuffled = {"Melee", "Guns", "Defense", "Movement", "Trade", "Social", "Stealth"};
    for (int index = 0; index < static_cast<int>(shuffled.size()); ++index) {
        const int other = rng::range(index, static_cast<int>(shuffled.size()));
        std::swap(shuffled[index], shuffled[other]);
    }
    std::array<std::string, 3> best;
    std::array<int, 3> bestCount = {};
    for (const std::string& category : shuffled) {
        const int count = countOf(tally, category);
        // A running top three. Counts of 1, 3 and 2 arriving in that order give {1,0,0}, {3,1,0}
        // and {3,2,1}. The right-hand side is built completely before it is assigned, so the old
        // places can be read while they shift down.
        if (count > bestCount[0]) {
            best = {category, best[0], best[1]};
            bestCount = {count, bestCount[0], bestCount[1]};
        } else if (count > bestCount[1]) {
            best = {best[0], category, best[1]};
            bestCount = {bestCount[0], count, bestCount[1]};
        } else if (count > bestCount[2]) {
            best[2] = category;
            bestCount[2] = count;
        }
    }
    for (int place = 0; place < 3; ++place) {
        logInfo("{} - {} - {}", debugName(), best[place], bestCount[place]);
    }
    // A category with no mentions never beats the initial zero, so with fewer than three named
    // categories the remaining places are left empty.
    category1 = best[0];
    category2 = best[1];
    category3 = best[2];
}

}  // namespace gorvanth
