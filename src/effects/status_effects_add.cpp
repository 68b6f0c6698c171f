// Adding timed effects: the duration table, the one way in, its refusals and texts, and the helpers around it.
#include <array>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "weapons/gun.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kMaxTranqTime = 10;
// Added to `tranqTime` when the agent already holds "Tranquilized". The sum is clamped to 0..10,
// so 5 becomes 9 and 7 becomes 10, not 11.
constexpr int kTranqStep = 4;
// Compared with the list size just after a new effect is stored, so the effect being added counts
// as one of the four.
constexpr int kEffectsForUnlock = 4;
// Must stay equal to the default of `AddEffectOptions::specificTime`, because the comparison with
// it is how the adding code learns that the caller gave no time.
constexpr int kNoSpecificTime = -1;

/// Whether an effect survives the move to the next level.
enum class EffectKeep { Yes, No, UnlessNewCharacterEveryLevel };

/// What adding does for a name beyond storing it.
enum class AddStep { None, AddictCheck, ChargeSound, Withdrawal, Tranquilized, ZombieSpirit };

using DurationRule = int (*)(const StatusEffects&);

// One line of the duration table. Names must be unique, because the lookup stops at the first
// match. Rows with a `rule` write 0 in `seconds`, which is then not read.
struct EffectRow {
    std::string_view name;
    int seconds;
    EffectKeep keep;
    bool dontRemoveOnDeath;
    bool removeOnKnockout;
    AddStep step;
    DurationRule rule = nullptr;  ///< replaces `seconds` when set
};

bool superSpecial(const StatusEffects& effects) {
    return effects.agent->oma->superSpecialAbility();
}

/// The base duration of the drugs that a euphoric agent keeps for good.
int baseDuration(const StatusEffects& effects) {
    const bool euphoric = effects.hasTrait("Euphoric") || (effects.hasTrait("FeelingGood") && superSpecial(effects));
    return euphoric ? kNoTimeLimit : 30;
}

// Shared by charge levels 2 to 4; level 1 has no limit and needs no rule. Either the trait or a
// "RobotPlayer" with the super special ability is enough for 30 seconds, and having both adds
// nothing more.
int chargeDuration(const StatusEffects& effects) {
    const bool longer =
        effects.hasTrait("Rechargeable2") || (effects.agent->agentName() == "RobotPlayer" && superSpecial(effects));
    return longer ? 30 : 20;
}

int enragedDuration(const StatusEffects& effects) {
    return effects.agent->barrelMonkey ? kNoTimeLimit : 30;
}

int giantDuration(const StatusEffects& effects) {
    return effects.hasTrait("ActualGiant") ? kNoTimeLimit : 15;
}

int paralyzedDuration(const StatusEffects& effects) {
    return effects.agent->agentName() == "Robot" ? 30 : 15;
}

int werewolfDuration(const StatusEffects& effects) {
    const Agent& agent = *effects.agent;
    // Tested before the bonuses below, so a non-player secret werewolf stays changed without limit
    // whatever traits it has. Others get 20 seconds with a bonus and 15 without.
    if (agent.isPlayer == 0 && agent.oma->secretWerewolf()) {
        return kNoTimeLimit;
    }
    if (superSpecial(effects) || effects.hasTrait("WerewolfLastLonger")) {
        return 20;
    }
    return 15;
}

constexpr auto Y = EffectKeep::Yes;
constexpr auto N = EffectKeep::No;
constexpr auto C = EffectKeep::UnlessNewCharacterEveryLevel;
constexpr auto kAddict = AddStep::AddictCheck;
constexpr auto kNone = AddStep::None;

// clang-format off
constexpr std::array kEffects = {
    EffectRow{"AboveTheLaw",        kNoTimeLimit, N, false, false, kNone},
    EffectRow{"Accurate",           0,  Y, false, false, kAddict, baseDuration},
    EffectRow{"Acid",               2,  N, false, true,  kAddict},
    EffectRow{"AlwaysCrit",         20, Y, false, false, kAddict},
    EffectRow{"BadVision",          30, N, false, false, kAddict},
    EffectRow{"BlockDebuffs",       30, Y, false, false, kNone},
    EffectRow{"ChargeLevel1",       kNoTimeLimit, C, false, false, AddStep::ChargeSound},
    EffectRow{"ChargeLevel2",       0,  C, false, false, AddStep::ChargeSound, chargeDuration},
    EffectRow{"ChargeLevel3",       0,  C, false, false, AddStep::ChargeSound, chargeDuration},
    EffectRow{"ChargeLevel4",       0,  C, false, false, kNone, chargeDuration},
    EffectRow{"Confused",           30, N, false, false, kAddict},
    EffectRow{"Cyanide",            2,  N, false, true,  kAddict},
    EffectRow{"DecreaseAllStats",   30, N, false, false, kAddict},
    EffectRow{"DeliverPackage",     30, N, false, false, kNone},
    EffectRow{"Dizzy",              7,  Y, false, true,  kNone},
    EffectRow{"DizzyB",             5,  Y, false, true,  kNone},
    EffectRow{"Drunk",              30, Y, false, false, kAddict},
    EffectRow{"ElectroTouch",       30, Y, false, false, kAddict},
    EffectRow{"Electrocuted",       4,  Y, false, false, kAddict},
    EffectRow{"Enraged",            0,  Y, false, true,  kAddict, enragedDuration},
    EffectRow{"ExtraLife",          kNoTimeLimit, Y, false, false, kNone},
    EffectRow{"Fast",               0,  Y, false, false, kAddict, baseDuration},
    EffectRow{"FeelingGood",        40, C, false, false, kNone},
    EffectRow{"FeelingLucky",       60, Y, false, false, kNone},
    EffectRow{"FeelingUnlucky",     60, Y, false, false, kNone},
    EffectRow{"Frozen",             10, Y, false, false, kNone},
    EffectRow{"Giant",              0,  N, false, true,  kAddict, giantDuration},
    EffectRow{"HearingBlocked",     30, Y, false, false, kAddict},
    EffectRow{"InDebt",             kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"InDebt2",            kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"InDebt3",            kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"IncreaseAllStats",   60, N, false, false, kAddict},
    EffectRow{"Invincible",         15, Y, false, true,  kAddict},
    EffectRow{"Invisible",          15, N, false, true,  kAddict},
    EffectRow{"InvisibleLimited",   10, N, false, true,  kNone},
    EffectRow{"InvisiblePermanent", kNoTimeLimit, Y, false, false, kNone},
    EffectRow{"KillerThrower",      0,  Y, false, false, kAddict, baseDuration},
    EffectRow{"Loud",               30, Y, false, false, kAddict},
    EffectRow{"MindControlled",     kNoTimeLimit, Y, false, false, kNone},
    EffectRow{"MindControlling",    30, N, false, false, kNone},
    EffectRow{"NiceSmelling",       kNoTimeLimit, N, false, false, kNone},
    EffectRow{"Nicotine",           20, Y, false, false, kAddict},
    EffectRow{"NumbToPain",         30, Y, false, false, kAddict},
    EffectRow{"OnFire",             30, Y, false, false, kNone},
    EffectRow{"OweCops1",           kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"OweCops2",           kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"Paralyzed",          0,  Y, false, false, kAddict, paralyzedDuration},
    EffectRow{"Poisoned",           15, Y, false, false, kAddict},
    EffectRow{"RegenerateHealth",   15, Y, false, false, kAddict},
    EffectRow{"Resurrection",       kNoTimeLimit, Y, false, false, kAddict},
    EffectRow{"Revenue",            kNoTimeLimit, Y, true, false, kNone},
    EffectRow{"Shrunk",             20, N, false, true,  kAddict},
    EffectRow{"Slow",               20, Y, false, false, kAddict},
    EffectRow{"Strength",           30, Y, false, false, kAddict},
    EffectRow{"Tranquilized",       kNoTimeLimit, N, false, true, AddStep::Tranquilized},
    EffectRow{"Weak",               20, Y, false, false, kAddict},
    EffectRow{"WerewolfEffect",     0,  N, false, true,  kNone, werewolfDuration},
    EffectRow{"Wet",                30, Y, false, false, kNone},
    EffectRow{"Withdrawal",         kNoTimeLimit, C, false, false, AddStep::Withdrawal},
    EffectRow{"ZombieSpirit",       kNoTimeLimit, Y, false, false, AddStep::ZombieSpirit},
};
// clang-format on

/// A name without a row lasts without limit and travels.
constexpr EffectRow kOtherEffect{"", kNoTimeLimit, Y, false, false, kNone};

// The result refers to a constant with static lifetime, so callers may keep the reference. An
// unknown name yields `kOtherEffect`, whose own `name` is empty; callers must go on using the name
// they asked for.
const EffectRow& effectRow(std::string_view name) {
    for (const EffectRow& row : kEffects) {
        if (row.name == name) {
            return row;
        }
    }
    return kOtherEffect;
}

bool hasChallenge(std::string_view challenge) {
    return gc->challenges->contains(challenge);
}

bool localPlayerOf(const Agent& agent) {
    return agent.isPlayer > 0 && agent.localPlayer;
}

/// Whether the agent is in the middle of a change of body, when the charge sounds stay quiet.
bool changingBody(const Agent& agent) {
    return agent.wasPossessing || agent.wasTransforming || agent.possessing || agent.transforming;
}

/// `deathKiller` names the causer, or "Playerr" for a self-inflicted effect.
void nameKiller(Agent& agent, const Ref<Agent>& causingAgent, bool selfAsPlayerr) {
    // Without a causer the earlier `deathKiller` stays, so a death can still be put down to
    // whoever was named before.
    if (!causingAgent) {
        return;
    }
    // With `selfAsPlayerr` false, an agent that caused its own effect is named by its ordinary
    // agent name.
    agent.deathKiller = selfAsPlayerr && causingAgent == Ref<Agent>(&agent) ? "Playerr" : causingAgent->agentName();
}

/// Relations one step friendlier, for the favour of a delayed drink or syringe.
std::string_view friendlierRelation(std::string_view relation) {
    // One call climbs one step: "Neutral" gives "Friendly" and does not run on to "Loyal", since
    // the loop returns at its first match.
    constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
        {"Annoyed", "Neutral"}, {"Neutral", "Friendly"}, {"Friendly", "Loyal"}, {"Loyal", "Aligned"}};
    for (const auto& [from, to] : kSteps) {
        if (from == relation) {
            return to;
        }
    }
    // An empty result means there is no step to take, as for "Aligned" or any relation not listed
    // on the left. The caller must test for it before setting a relation.
    return {};
}

}  // namespace

int StatusEffects::GetStatusEffectTime(std::string statusEffectName) {
    const EffectRow& row = effectRow(statusEffectName);
    // A row's rule is asked for the time at the moment of the call, so the answer depends on the
    // traits and abilities the agent has now.
    int seconds = row.rule ? row.rule(*this) : row.seconds;
    // This makes the call more than a plain read: asking for "Tranquilized" while it is held
    // raises `tranqTime`. Avoid calling it just to display a time.
    if (statusEffectName == "Tranquilized" && hasStatusEffect("Tranquilized")) {
        agent->tranqTime = clamp(agent->tranqTime + kTranqStep, 0, kMaxTranqTime);
    }
    // Unlimited times skip the scaling, which would turn the marker value into an ordinary number.
    // For the rest, the stronger lengthening trait wins over the weaker one, and shortening is
    // applied afterwards, with fractions dropped at each step: 15 seconds becomes 22 with
    // "StatusEffectsLonger", then 11 if "StatusEffectsShorter" is held too.
    if (seconds != kNoTimeLimit) {
        if (hasTrait("StatusEffectsLonger2")) {
            seconds = static_cast<int>(static_cast<float>(seconds) * 2.0F);
        } else if (hasTrait("StatusEffectsLonger")) {
            seconds = static_cast<int>(static_cast<float>(seconds) * 1.5F);
        }
        if (hasTrait("StatusEffectsShorter")) {
            seconds = static_cast<int>(static_cast<float>(seconds) * 0.5F);
        }
    }
    // A zero is reported as unlimited. Halving does not bring a listed effect here: the shortest
    // limited ones last 2 seconds and end up at 1.
    return seconds == 0 ? kNoTimeLimit : seconds;
}

void StatusEffects::AddStatusEffect(std::string statusEffectName, AddEffectOptions options) {
    // A caller that passes a client id, even 0, overrides the agent's own answer; leaving the
    // option unset is different from passing 0.
    const std::uint32_t cameFromClient = options.cameFromClient.value_or(agent->objectMult->IsFromClient());
    // On a client, a local player that is dead or a ghost gets nothing from a call that began
    // here. This comes first, so neither a "NoEffect" text nor a network call results.
    if (!gc->serverPlayer && agent->localPlayer && cameFromClient == 0 && (agent->dead() || agent->ghost)) {
        return;
    }
    // The refusal is shown as "NoEffect" even when the caller asked for no text, since `showText`
    // is not looked at until later.
    if (agent->preventStatusEffects && !options.dontPrevent) {
        CreateBuffText("NoEffect", cameFromClient);
        if (gc->levelType == "Tutorial") {
            gc->tutorial->TranquilizedResistanceLeader(agent);
        }
        return;
    }
    // `dontPrevent` does not get past this test: a filled mech cannot be tranquilized by any
    // caller.
    if (agent->mechFilled && statusEffectName == "Tranquilized") {
        CreateBuffText("NoEffect", cameFromClient);
        return;
    }
    // These refusals are silent. "Dizzy" and "DizzyB" shut each other out, so whichever came first
    // runs its course; the same one given again passes and is refreshed below.
    if (agent->dead() || agent->objectAgent || (agent->ghost && statusEffectName == "Resurrection") ||
        (statusEffectName == "Dizzy" && hasStatusEffect("DizzyB")) ||
        (statusEffectName == "DizzyB" && hasStatusEffect("Dizzy"))) {
        return;
    }
    // Passed on after the refusals above but before the "BlockDebuffs" test below, so the call is
    // made for a blocked effect as well. The raw `specificTime` goes along, still -1 when the
    // caller gave none.
    agent->objectMult->AddStatusEffect(statusEffectName, options.showText, options.causingAgent, cameFromClient,
                                       options.dontPrevent, options.specificTime);

    const EffectRow& row = effectRow(statusEffectName);
    // For the rows marked `C`, such as "FeelingGood", the answer depends on the challenge: kept
    // normally, dropped at the next level under "NewCharacterEveryLevel".
    const bool keep = row.keep == EffectKeep::Yes ||
                      (row.keep == EffectKeep::UnlessNewCharacterEveryLevel && !hasChallenge("NewCharacterEveryLevel"));
    // These steps run before the effect is stored, so `hasStatusEffect` inside them still
    // describes the agent as it was before this call. They also run for an effect that is already
    // held.
    switch (row.step) {
        case AddStep::None:
            break;
        case AddStep::AddictCheck:
            AddictCheck();
            break;
        case AddStep::ChargeSound:
            if (!changingBody(*agent)) {
                gc->audioHandler->Play(agent, "WithdrawalStart");
            }
            break;
        case AddStep::Withdrawal:
            // The quest points are held back together with the sound, so a withdrawal carried over
            // into another body is not counted again.
            if (!changingBody(*agent)) {
                gc->audioHandler->Play(agent, "WithdrawalStart");
                gc->quests->AddBigQuestPoints(agent, "Withdrawal");
            }
            break;
        case AddStep::Tranquilized:
            AddictCheck();
            // The new record does not exist yet at this point, so the test is true for a repeated
            // dose and false for the first one.
            if (hasStatusEffect("Tranquilized")) {
                agent->tranqTime = clamp(agent->tranqTime + kTranqStep, 0, kMaxTranqTime);
            }
            break;
        case AddStep::ZombieSpirit:
            // Replaces the earlier agent on every call, and clears it when no causer was given.
            agent->zombieSpiritAgent = options.causingAgent;
            break;
    }

    // Only names that `IsAntidoteEffect` accepts are stopped. The agent sees the debuff text
    // instead of the buff text, and nothing is stored, timed or given as a trait.
    if (hasStatusEffect("BlockDebuffs") && IsAntidoteEffect(statusEffectName)) {
        CreateDebuffText(statusEffectName, cameFromClient);
        return;
    }
    // A time named by the caller is used as it stands, without the lengthening or shortening
    // traits: 10 stays 10 even with "StatusEffectsLonger2".
    const int seconds =
        options.specificTime != kNoSpecificTime ? options.specificTime : GetStatusEffectTime(statusEffectName);
    const bool unlimited = seconds == kNoTimeLimit;
    // An unlimited record holds 1 as its time, and `infiniteTime` is what marks it as unlimited.
    // Read the flag before making anything of `curTime`.
    const int storedTime = unlimited ? 1 : seconds;
    // Placed after every refusal, so an effect that does not take hold leaves a hidden agent
    // hidden.
    if (agent->oma->hidden() && !options.keepHidden) {
        BecomeNotHidden();
    }
    if (options.showText) {
        CreateBuffText(statusEffectName, cameFromClient);
    }

    bool existed = false;
    for (int i = 0; i < StatusEffectList.size(); i++) {
        const Shared<StatusEffect>& effect = StatusEffectList[i];
        if (effect->statusEffectName != statusEffectName) {
            continue;
        }
        // A repeat replaces the remaining time and does not add to it: "Slow" with 3 seconds left
        // goes back to 20, and a shorter given time cuts it down. The first causer is kept, and no
        // second routine, display piece or trait is made. A record already unlimited keeps its
        // flag even when given again with a limit.
        existed = true;
        effect->curTime = storedTime;
        // A timed effect given again without limit keeps going for good, rather than being cut to one second.
        if (unlimited && !effect->infiniteTime) {
            effect->infiniteTime = true;
            effect->startTime = storedTime;
        }
    }
    if (!existed) {
        const auto effect = makeShared<StatusEffect>();
        effect->statusEffectName = statusEffectName;
        effect->curTime = storedTime;
        effect->startTime = storedTime;
        effect->keepBetweenLevels = keep;
        effect->dontRemoveOnDeath = row.dontRemoveOnDeath;
        effect->removeOnKnockout = row.removeOnKnockout;
        effect->infiniteTime = unlimited;
        effect->causingAgent = options.causingAgent;
        // A client reaches this for its own player and asks for the assassins with the current
        // debt. `clientSpawnedAssassins` is set right after, so getting "InDebt3" again while the
        // flag stands sends no second request.
        if (!gc->serverPlayer && agent->localPlayer && agent->isPlayer > 0 && !agent->clientSpawnedAssassins &&
            statusEffectName == "InDebt3" && !hasChallenge("AssassinsEveryLevel")) {
            const int debt = agent->CalculateDebt();
            logInfo("CmdSpawnAssassins {} - {}", describe(this), debt);
            agent->objectMult->CmdSpawnAssassins(debt);
            agent->clientSpawnedAssassins = true;
        }
        // The record goes into the list before the count, the display and the routine, so those
        // that look the effect up by name can find it.
        StatusEffectList.add(effect);
        if (StatusEffectList.size() >= kEffectsForUnlock && localPlayerOf(*agent)) {
            gc->unlocks->DoUnlockEarly("HaveFourStatusEffects", "Extra");
        }
        if (localPlayerOf(*agent) && myStatusEffectDisplay) {
            myStatusEffectDisplay->AddDisplayPiece(effect, {});
        }
        // In the home base no timing routine is started, so the stored time does not run down
        // through it there. Elsewhere the last argument asks for a text on removal when the usual
        // duration applies; a time set by the caller ends without one.
        if (gc->levelType != "HomeBase") {
            effect->effectCoroutine =
                start(UpdateStatusEffect(effect, options.specificTime == kNoSpecificTime), "UpdateStatusEffect");
        }
        // The effect's name is also handed over as a trait. This happens when the effect is first
        // gained and is not repeated on a refresh.
        AddTrait(statusEffectName);
    }
    if (localPlayerOf(*agent) && myStatusEffectDisplay) {
        myStatusEffectDisplay->RefreshStatusEffectText();
    }
}

void StatusEffects::AddStatusEffect(std::string statusEffectName, Ref<Agent> otherAgent, Ref<Agent> causingAgent,
                                    InflictEffectOptions options) {
    AddStatusEffect(statusEffectName, {.causingAgent = causingAgent, .dontPrevent = options.dontPrevent});
    // The call above does not report a refusal, so the hate is added even when the effect did not
    // take hold. An unset `otherAgent` and the agent itself are left out.
    if (!options.dontAddHate && otherAgent && otherAgent != agent) {
        agent->relationships->AddRelHate(otherAgent, GetStatusEffectHate(statusEffectName));
    }
}

void StatusEffects::CreateBuffText(std::string buffText, std::uint32_t cameFromClient) {
    // Once the agent has finished the level no text is spawned, though the callers carry on with
    // the effect itself.
    if (!agent->finishedLevelImmediate) {
        gc->spawnerMain->SpawnStatusText(agent, "Buff", buffText,
                                         {.textDB = "StatusEffect", .cameFromClient = cameFromClient});
    }
}

void StatusEffects::CreateDebuffText(std::string debuffText, std::uint32_t cameFromClient) {
    if (!agent->finishedLevelImmediate) {
        gc->spawnerMain->SpawnStatusText(agent, "Debuff", debuffText,
                                         {.textDB = "StatusEffect", .cameFromClient = cameFromClient});
    }
}

void StatusEffects::AddictCheck() {
    // Picks one peer for each agent: a player's own machine for that player, and the server for
    // the others. Without it, several peers would renew or remove the same effect.
    const bool simulatedHere = agent->localPlayer || (gc->serverPlayer && agent->isPlayer == 0);
    if (!simulatedHere || !hasTrait("Addict")) {
        return;
    }
    if (hasStatusEffect("FeelingGood")) {
        // Ends after one nested call, because the row for "FeelingGood" has no addict step.
        // `dontPrevent` lets the renewal through while `preventStatusEffects` is set. The time
        // goes back to its full 40 seconds, before the duration traits.
        AddStatusEffect("FeelingGood", {.showText = false, .dontPrevent = true});
    } else if (hasStatusEffect("Withdrawal")) {
        RemoveStatusEffect("Withdrawal", {.showText = false});
    }
}

std::string StatusEffects::AddStatusEffectSpecial(std::string effect, Ref<Agent> damagerAgent, Ref<Agent> causingAgent,
                                                  bool shooting) {
    // The name comes back unchanged here too, so a returned name is no proof that the effect was
    // given.
    if (agent->dead()) {
        return effect;
    }
    const bool lowHealth = hasChallenge("LowHealth");
    // Gives the effect if it is not held yet and records who is to blame. It runs before
    // `prevented` is asked, so the hit is attributed even when the agent resists. A bullet on
    // someone already affected does not restart the time here.
    const auto killerStep = [&] {
        if (!hasStatusEffect(effect)) {
            AddStatusEffect(effect);
        }
        if (!shooting) {
            agent->hasSecretKiller = true;
        }
        agent->lastHitByAgent = causingAgent;
        agent->justHitByAgent2 = causingAgent;
    };
    // True means that the damage, the cause of death and the hate are all skipped by the branches
    // that ask.
    const auto prevented = [&] { return agent->preventStatusEffects || hasStatusEffect("BlockDebuffs"); };
    // A shooter who is invisible is not hated, as the victim cannot tell where the shot came from;
    // the same agent is hated if the effect came by other means.
    const auto hateStep = [&] {
        if (damagerAgent && damagerAgent != agent && !(shooting && damagerAgent->invisible)) {
            agent->relationships->AddRelHate(damagerAgent, Consts::defaultHate);
        }
    };
    // A shot counts every time, other sources only when the effect is new. A repeat that is not
    // fresh fails the named branches and falls to the last `else`, where the time is renewed
    // without another round of immediate damage.
    const bool fresh = !hasStatusEffect(effect) || shooting;

    if (effect == "Acid" && fresh) {
        killerStep();
        if (prevented()) {
            return effect;
        }
        // The cause and the killer are set before the health changes, because this very change may
        // be the one that kills and death needs them in place.
        agent->deathMethod = "Acid";
        nameKiller(*agent, causingAgent, true);
        ChangeHealth(lowHealth ? -10.0F : -20.0F);
        hateStep();
    } else if (effect == "Electrocuted") {
        agent->lastHitByAgent = causingAgent;
        const bool underWater = agent->underWater();
        const bool wetGround = gc->tileInfo->GetTileData(agent->tr->position().xy())->spillWater;
        // Water adds damage on top of the shock. On dry ground the whole block is skipped and just
        // the effect follows.
        if ((underWater || wetGround) && !hasStatusEffect("BlockDebuffs")) {
            agent->deathMethod = "Electrocuted";
            if (const Ref<Agent> hitter = agent->lastHitByAgent) {
                agent->justHitByAgent2 = hitter;
                agent->deathKiller = hitter->agentName();
                // The server decides on the unlock: directly for a player on its own machine,
                // through a call to the owning client for a remote one. Hitters that are not
                // players get nothing.
                if (gc->serverPlayer) {
                    if (hitter->localPlayer && hitter->isPlayer > 0) {
                        gc->unlocks->DoUnlockEarly("ElectrocuteInWater", "Extra");
                    } else if (gc->multiplayerMode && hitter->isPlayer > 0) {
                        hitter->objectMult->RpcUnlockEarly("ElectrocuteInWater", "Extra");
                    }
                }
            }
            // Being under water takes precedence over wet ground: 30 against 20, halved to 15 and
            // 10 under "LowHealth".
            const float damage = underWater ? (lowHealth ? 15.0F : 30.0F) : (lowHealth ? 10.0F : 20.0F);
            ChangeHealth(-damage);
        }
        // Comes after the damage, so a victim killed by it is refused by the dead check in
        // `AddStatusEffect`. An agent still electrocuted does not have its time renewed.
        if (!hasStatusEffect("Electrocuted")) {
            AddStatusEffect("Electrocuted");
        }
    } else if (effect == "Cyanide" && fresh) {
        killerStep();
        if (prevented()) {
            return effect;
        }
        agent->deathMethod = "Cyanide";
        nameKiller(*agent, causingAgent, false);
        gc->spawnerMain->SpawnNoise(agent->tr->position(), 1, agent, "", {.searchAgentSource = agent});
        ChangeHealth(-200);
        hateStep();
    } else if (effect == "Nicotine" && fresh) {
        killerStep();
        if (prevented()) {
            return effect;
        }
        agent->deathMethod = "Nicotine";
        nameKiller(*agent, causingAgent, false);
        ChangeHealth(-5);
        hateStep();
    } else if (effect == "Mystery") {
        // The one branch that returns a different name from the one passed in: the effect that was
        // drawn.
        return GiveRandomStatusEffect(damagerAgent, causingAgent);
    } else {
        // The same exemptions as in `hateStep`, but the amount of hate now comes from
        // `GetStatusEffectHate` and not from the fixed default.
        const bool dontAddHate = damagerAgent == agent || !damagerAgent || (shooting && damagerAgent->invisible);
        AddStatusEffect(effect, damagerAgent, causingAgent, {.dontAddHate = dontAddHate});
    }
    return effect;
}

Routine StatusEffects::AddStatusEffectDelayed(std::string myStatusEffect, Ref<Agent> myAgent) {
    co_await seconds(5);
    // Waits out a fall or teleport that is under way when the five seconds end, then two more
    // frames. If neither is under way, the effect follows at once.
    if (agent->fellInHole() || agent->teleporting) {
        while (agent->fellInHole() || agent->teleporting) {
            co_await nextFrame();
        }
        co_await nextFrame();
        co_await nextFrame();
    }
    // Checked after the waiting, since the agent may have died meanwhile. In that case the
    // relation stays as it is and the syringe is not identified.
    if (agent->dead()) {
        co_return;
    }
    // `myAgent`, the giver, is both damager and causer. As this is not a shot, Acid, Cyanide or
    // Nicotine also mark the victim as having a secret killer.
    AddStatusEffectSpecial(myStatusEffect, myAgent, myAgent, false);
    if (agent->dontHate) {
        const std::string_view better = friendlierRelation(agent->relationships->GetRel(myAgent));
        if (!better.empty()) {
            // The relation changed is the one this agent has towards the giver. A "Neutral" target
            // becomes "Friendly" and its strikes start again from 0.
            agent->relationships->SetRel(myAgent, std::string(better));
            agent->relationships->SetStrikes(myAgent, 0);
        }
    }
    // Runs on the giver's own `StatusEffects`, because it is the giver who learns what the syringe
    // held.
    myAgent->statusEffects->IdentifySyringe(myStatusEffect);
}

void StatusEffects::IdentifySyringe(std::string syringeContents) {
    if (agent->isPlayer == 0) {
        return;
    }
    // The server forwards this for a remote player and leaves its own list alone, so that one
    // player's knowledge does not become the host's.
    if (gc->serverPlayer && !agent->localPlayer) {
        agent->objectMult->RpcIdentifySyringe(syringeContents);
        return;
    }
    gc->syringesIdentified.add(syringeContents);
}

void StatusEffects::CantDoAnything(std::string cantPressButtonsType) {
    agent->movement->StopChargingForward();
    if (localPlayerOf(*agent)) {
        const Ref<MainGUI> mainGUI = agent->mainGUI;
        // The flag is lowered just for the length of the `HideEverything` call and then raised
        // again, so code that reads it later still finds the quest sheet marked as open.
        if (mainGUI->openedQuestSheet) {
            mainGUI->openedQuestSheet = false;
            mainGUI->HideEverything();
            mainGUI->openedQuestSheet = true;
        } else {
            mainGUI->HideEverything();
        }
        agent->worldSpaceGUI->HideEverything();
        mainGUI->invInterface->HideTarget();
        // `isPlayer` counts from 1 while this argument counts from 0, so player 1 is passed as 0.
        gc->playerControl->SetCantPressGameplayButtons(cantPressButtonsType, 1, agent->isPlayer - 1);
    }
    // Stops the AI of agents that steer themselves: non-players, and players who are out of
    // control. A player in command keeps brain and combat state, and the dead are left alone.
    if (!agent->dead() && (agent->isPlayer == 0 || agent->outOfControl)) {
        agent->pathing = 0;
        agent->movement->PathStop();
        List<Shared<Goal>>& goals = agent->brain->Goals;
        if (goals.size() > 0) {
            goals[0]->Terminate();
        }
        agent->brainUpdate->slowAIWait = 0;
        // Every peer ends the running goal above, but emptying the list is left to the server.
        // `first` holds its own share of the goal, so the goal outlives its removal from the list.
        if (gc->serverPlayer) {
            if (goals.size() > 0) {
                const Shared<Goal> first = goals[0];
                agent->brain->RemoveAllSubgoals(first);
                first->Terminate();
                goals.clear();
            }
            // A sleeper woken by the shock loses its sleep sign even when it had no goal left.
            if (agent->stateIndicator && agent->stateIndicator->curAnim == "Sleep") {
                gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
            }
        }
        agent->inCombat = false;
        agent->inFleeCombat = false;
    }
    if (agent->isPlayer != 0 && agent->localPlayer) {
        agent->mainGUI->invInterface->PutDraggedItemBack();
    }
    if (agent->gun->visibleGun) {
        agent->gun->HideGun();
    }
}

void StatusEffects::ApplyNiceSmelling() {
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> other = gc->agentList[i];
        if (other == agent) {
            continue;
        }
        const std::string relation = other->relationships->GetRel(agent);
        // Read from the other agent's side. Friendlier relations are skipped so that they are not
        // lowered to "Friendly", and worse ones than "Annoyed" are not won over.
        if (relation != "Neutral" && relation != "Annoyed") {
            continue;
        }
        // A guard of property with `modProtectsProperty` at 1 resists, unless it also has
        // `dontLeavePost`, in which case it is won over like the rest.
        if (other->inhuman || (other->oma->modProtectsProperty() == 1 && !other->dontLeavePost)) {
            continue;
        }
        other->relationships->SetRel(agent, "Friendly");
        other->relationships->SetStrikes(agent, 0);
        // Set just for agents whose relation was changed in this loop, which tells them from those
        // that were friendly already.
        other->relationships->GetRelationship(agent)->didCologne = true;
    }
}

void StatusEffects::ChangeStatusEffectTime(std::string statusEffectName, int timeChange) {
    for (int i = 0; i < StatusEffectList.size(); i++) {
        // Holds a copy of the pointer, not a reference into the list, so the record stays valid
        // while `RemoveStatusEffect` works on that list.
        const Shared<StatusEffect> effect = StatusEffectList[i];
        if (effect->statusEffectName != statusEffectName) {
            continue;
        }
        effect->curTime += timeChange;
        if (localPlayerOf(*agent) && myStatusEffectDisplay) {
            myStatusEffectDisplay->RefreshStatusEffectText();
        }
        // `timeChange` may be negative. With 5 seconds left, a change of -4 leaves 1 and the
        // effect goes on, while -5 gives 0 and removes it at once.
        if (effect->curTime < 1) {
            RemoveStatusEffect(statusEffectName);
        }
        // Leaves right after the first match, since the removal may have shifted the list under
        // the index. A name that is not held changes nothing.
        return;
    }
}

}  // namespace gorvanth
