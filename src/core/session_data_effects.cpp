/*
 * Gives an agent back the status effects, traits and flags stored for its slot, and applies what
 * follows from them. RetrieveStatusEffects starts a chain of routines: one waits for client data
 * and the agent, the next step moves the stored lists onto the agent and restarts their updates,
 * and the last, at least a frame later, runs FlagReader's rules. Those rules read both the slot's
 * data and the restored traits, so the lists must be in place first. On a level with the Mayor,
 * the chain also waits for the inventory before it upgrades an agent that has its super ability.
 */
#include "agents/body/agent_health_bar.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_fields.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "hud/widgets/health_bar.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "net/network_client.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

using namespace session;

constexpr float kDiminutiveScale = 0.666666F;
constexpr int kCertainCrit = 100;

/// The stats that an agent type with its super ability has at least, on the Mayor's level. 0 leaves a stat alone.
struct FinalStats {
    // Compared with the agent's whole name, so "Cop2" does not match "Cop".
    std::string_view agentName;
    int strength;
    int endurance;
    int accuracy;
    int speed;
};

// The numbers follow the field order: strength, endurance, accuracy, speed. Guard2 is thus brought
// to at least 2, 2, 3 and 2, while Soldier has its accuracy alone raised, to 4.
constexpr FinalStats kFinalStats[] = {
    {"Guard2", 2, 2, 3, 2}, {"Zombie", 3, 2, 0, 2},  {"UpperCruster", 0, 2, 0, 2},
    {"Cop2", 2, 3, 3, 2},   {"Soldier", 0, 0, 4, 0},
};

/// Drops the effects that ran out or do not last, each with its trait, and the traits of a character that is gone.
void prune(StatusEffects& effects, bool newCharacter) {
    for (const Shared<StatusEffect>& effect : effects.StatusEffectList) {
        // Both conditions are needed to stay: a lasting effect whose curTime is 0 has run out and
        // goes too. The test is for exactly 0, so a negative time counts as still running.
        if (effect->keepBetweenLevels && effect->curTime != 0) {
            continue;
        }
        effects.StatusEffectList.remove(effect);
        effects.TraitList.remove(effects.TraitList.find(
            [&](const Shared<Trait>& trait) { return trait->traitName == effect->statusEffectName; }));
    }
    // Traits gained during play carry over to the new character; those that came with the old one
    // do not.
    if (newCharacter) {
        effects.TraitList.removeIf([](const Shared<Trait>& trait) { return !trait->addedInGame; });
    }
}

/// Applies what depends on an agent's restored traits and flags.
struct FlagReader {
    // Built as an aggregate from the first three fields. The defaults of effects and body
    // dereference agent, so agent has to be declared before them and must not be null when a
    // reader is made.
    SessionData& data;
    int slot;
    Ref<Agent> agent;
    StatusEffects& effects = *agent->statusEffects;
    AgentHitbox& body = *agent->agentHitboxScript;
    // Read once, when the reader is built.
    bool newCharacters = gc->hasChallenge(kNewCharacterChallenge);

    void restoreFlags() const {
        // A player who starts the level as a new character must not inherit the old one's flags.
        // The one exception is upperCrusty, and that only if its trait was gained in play and so
        // survived prune.
        if (isNewCharacterPlayer(*agent)) {
            if (effects.TraitList.any([](const Shared<Trait>& trait) {
                    return trait->traitName == "UpperCrusty" && trait->addedInGame;
                })) {
                agent->upperCrusty = data.upperCrusty[slot];
            }
            return;
        }
        restore(data, slot, *agent, kFlags);
        agent->bodyguardedWantsRevenge = data.bodyguardedWantsRevenge[slot];
        agent->timeSinceLastTookDrugs = data.timeSinceLastTookDrugs[slot];
        agent->hardToSeeFromDistance = data.hardToSeeFromDistance[slot];
        // Under the new-character challenge the saved size is left out, as shrink also does, so a
        // small agent does not pass its size on.
        if (!newCharacters) {
            agent->diminutive = data.diminutive[slot];
        }
        agent->oma->setBodyGuarded(data.bodyGuarded[slot]);
        if (data.bodyGuarded[slot]) {
            agent->SpawnNewMapMarker();
        }
        body.SetShirtless(data.shirtless[slot]);
        body.SetPantsless(data.pantsless[slot]);
        // The sprite is marked dirty before RefreshRenderer, and just when clothing is really off.
        if (data.shirtless[slot] || data.pantsless[slot]) {
            agent->objectSprite->agentColorDirty = true;
            agent->objectSprite->RefreshRenderer();
        }
        guarded("FAILED RETRIEVESTATUSEFFECTS 3", [&] {
            agent->oma->setSuperSpecialAbility(data.superSpecialAbility[slot]);
            // A client sets the flag on its own copy above, then sends a command for its own
            // agent; the server needs no such message.
            if (data.superSpecialAbility[slot] && !gc->serverPlayer && agent->localPlayer) {
                agent->objectMult->CmdSetSuperSpecial(true);
            }
        });
    }

    void scareBystanders() const {
        // Started on the server alone, so clients do not run the same routine beside it.
        if (effects.hasTrait("EveryoneHatesZombie") && gc->serverPlayer) {
            agent->start(agent->SpawnDangerMajorMinorLate());
        }
    }

    void riseAsGhost() const {
        // A player counts as dead at 0 health or below, even without the ghost flag. Other agents
        // need the flag, which RetrieveStatusEffects4 copies from the slot before the rules run.
        const bool deadPlayer = (agent->isPlayer != 0 || agent->playerColor() != 0) && agent->health <= 0;
        if ((agent->ghost || deadPlayer) && (gc->serverPlayer || agent->localPlayer)) {
            logInfo("SessionData Ghost 2: {} - {} - {} - {}", describe(agent), agent->playerColor(), agent->ghost,
                    agent->health);
            // The routine is started on the session data, not on the agent, and waits there until
            // loading is complete.
            data.start(data.RespawnAsGhostWhenPossible(agent));
        }
    }

    void shrink() const {
        // The trait is enough by itself, even under the challenge. The saved flag counts only
        // outside it.
        if (effects.hasTrait("Diminutive") || (data.diminutive[slot] && !newCharacters)) {
            agent->oma->setDiminutive(true);
            const Ref<Node> sprite = agent->agentSpriteTransform;
            // Width and height shrink to two thirds; z keeps its value.
            sprite->setLocalScale({kDiminutiveScale, kDiminutiveScale, sprite->localScale().z});
        }
    }

    void putOnSkates() const {
        if (effects.hasTrait("RollerSkates") || effects.hasTrait("RollerSkates2")) {
            agent->movement->SetPhysics("Normal");
            // The material goes on after SetPhysics, so the bouncy one is what stays, whatever
            // that call chose.
            agent->agentCollider->setMaterial(*agent->movement->bouncyLightPhysics);
            for (const Ref<SpriteRenderer> skate :
                 {body.footwear1, body.footwear2, body.footwear1WB, body.footwear2WB}) {
                skate->node()->setActive(true);
                skate->setEnabled(true);
            }
        }
    }

    void rebuildDisplays() const {
        for (const Shared<Trait>& trait : effects.TraitList) {
            // A trait that shares its name with an active effect is skipped here, as the effect
            // gets its own piece in the loop below. The HasPiece checks keep a second run from
            // adding doubles.
            if (trait->addedInGame && !effects.hasStatusEffect(trait->traitName) &&
                !effects.myTraitDisplay->HasPiece(trait->traitName)) {
                effects.myTraitDisplay->AddDisplayPiece(nullptr, trait);
            }
        }
        for (const Shared<StatusEffect>& effect : effects.StatusEffectList) {
            // The ghost state is kept out of the effect display.
            if (effect->statusEffectName != "Ghost" &&
                !effects.myStatusEffectDisplay->HasPiece(effect->statusEffectName)) {
                effects.myStatusEffectDisplay->AddDisplayPiece(effect, nullptr);
            }
        }
        effects.myStatusEffectDisplay->RefreshStatusEffectText();
        effects.myTraitDisplay->RefreshStatusEffectText();
    }

    void addDebt(std::string debt) const {
        effects.AddStatusEffect(std::move(debt), {.showText = false, .dontPrevent = true});
        if (agent->localPlayer) {
            effects.myTraitDisplay->RefreshStatusEffectText();
        }
    }

    // Returns whether the agent had the first debt, which lets worsenDebts stop after one step.
    // The old effect is removed before the new one is added, so the two stages are not held
    // together.
    bool worsenDebt(std::string from, std::string to) const {
        if (!effects.hasStatusEffect(from)) {
            return false;
        }
        effects.RemoveStatusEffect(std::move(from));
        addDebt(std::move(to));
        return true;
    }

    void worsenDebts() const {
        // The second step is tried only if the first did nothing. Otherwise InDebt would become
        // InDebt2 and then InDebt3 in one call. An agent already at InDebt3 stays there.
        if (!worsenDebt("InDebt", "InDebt2")) {
            worsenDebt("InDebt2", "InDebt3");
        }
        // With MustPayCops, an agent without this debt gets OweCops1, one with OweCops1 moves to
        // OweCops2, and one with OweCops2 keeps it.
        if (effects.hasTrait("MustPayCops") && !worsenDebt("OweCops1", "OweCops2") &&
            !effects.hasStatusEffect("OweCops2")) {
            addDebt("OweCops1");
        }
    }

    void refreshRelationTraits() const {
        for (const char* trait :
             {"GenericAgentsAligned", "MafiaAligned", "Likeable", "Likeable2", "Unlikeable", "TheLaw", "HatesCrepes",
              "HatesBlahds", "HatesScientist", "HatesGorilla", "DontHitOwnKind"}) {
            if (effects.hasTrait(trait)) {
                // The trait is already in the list, so justRefresh is passed to the call.
                effects.AddTrait(trait, {.justRefresh = true});
            }
        }
    }

    // Treats the row as a floor: a strength of 1 against a wanted 2 becomes 2, while 3 stays 3.
    void raiseStats(const FinalStats& least) const {
        const auto raise = [&](int current, int wanted, void (Agent::*set)(int, bool)) {
            // A wanted value of 0 means that the stat is left alone, even if the current one is
            // negative.
            const bool raised = wanted > 0 && current < wanted;
            if (raised) {
                ((*agent).*set)(wanted, false);
            }
            return raised;
        };
        raise(agent->strengthStatMod, least.strength, &Agent::SetStrength);
        // The raise comes first in the condition, so endurance is raised for every type in the
        // table; the name then decides who is healed. A Zombie that already had enough endurance
        // is not healed.
        if (raise(agent->enduranceStatMod, least.endurance, &Agent::SetEndurance) && least.agentName == "Zombie") {
            agent->health = agent->healthMax;
            // The local player's health is shown in the HUD bar. Other agents have a bar of their
            // own, which may be null.
            if (agent->localPlayer) {
                agent->healthBar->UpdateHealthBar();
            } else if (agent->agentHealthBar) {
                agent->agentHealthBar->UpdateAgentHealthBar();
            }
        }
        raise(agent->accuracyStatMod, least.accuracy, &Agent::SetAccuracy);
        raise(agent->speedStatMod, least.speed, &Agent::SetSpeed);
    }

    void gainTrait(std::string trait) const {
        if (!effects.hasTrait(trait)) {
            effects.AddTrait(std::move(trait));
        }
    }

    void upgradeForMayor() const {
        // The name is matched twice, first against the table and then in the chain below, so a
        // type can gain from both: Cop2 gets its stats and its hat.
        const std::string type = agent->agentName();
        InvDatabase& inventory = *agent->inventory;
        for (const FinalStats& row : kFinalStats) {
            if (row.agentName == type) {
                raiseStats(row);
            }
        }
        if (type == "Gorilla") {
            // gainTrait checks first, so an agent that already has the trait does not get it
            // twice.
            gainTrait("FollowersExtraHealth");
        } else if (type == "Businessman" && effects.hasTrait("FeelingGood")) {
            for (const char* effect : {"Fast", "KillerThrower", "ResistDamageMed", "Accurate"}) {
                effects.AddStatusEffect(effect, {.showText = false});
            }
        } else if (type == "Thief") {
            inventory.AddItem("SkeletonKey", 1);
            inventory.AddItem("SafeCrackingTool", 1);
        } else if (type == "Firefighter" && inventory.equippedSpecialAbility) {
            // Refills the ability to its starting count instead of adding to what is left.
            inventory.equippedSpecialAbility->invItemCount = inventory.equippedSpecialAbility->initCount;
        } else if (type == "Slavemaster") {
            effects.RemoveTrait("RandomPeopleSecretHate");
        } else if (type == "UpperCruster") {
            gainTrait("UpperCrusty");
            body.legsColor = Color::bytes(74, 74, 74);
        } else if (type == "Cop2") {
            inventory.startingHeadPiece = "Cop2Hat";
        } else if (type == "Scientist") {
            for (const char* drug : {"CritterUpper", "CyanidePill", "ElectroPill", "Giantizer", "RagePoison",
                                     "KillerThrower", "Shrinker", "Steroids"}) {
                // Eight kinds, three of each, make 24 items in all.
                inventory.AddItem(drug, 3);
            }
        }
    }

    // restoreFlags runs first, since later rules build on what it sets; bigCollider, for one,
    // keeps a value that is already true and is otherwise decided by the trait.
    void applyGuardedRules() const {
        guarded("FAILED RETRIEVESTATUSEFFECTS 2", [&] { restoreFlags(); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 4", [&] { scareBystanders(); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 5", [&] { riseAsGhost(); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 6", [&] { shrink(); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 6.5", [&] { putOnSkates(); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 6.5",
                [&] { agent->bigCollider = agent->bigCollider || effects.hasTrait("BigCollider"); });
        guarded("FAILED RETRIEVESTATUSEFFECTS 6.7", [&] {
            if (effects.hasTrait("AlwaysCrit")) {
                // Added to the present chance, so running the rules twice on one agent would count
                // it twice.
                agent->critChance += kCertainCrit;
            }
        });
        if (agent->isPlayer != 0 || agent->playerColor() != 0) {
            guarded("FAILED RETRIEVESTATUSEFFECTS 7", [&] {
                // Displays are rebuilt for the local player only, while debts grow for any player
                // agent. The rebuild comes first and therefore works from the lists as they were
                // restored.
                if (agent->localPlayer) {
                    rebuildDisplays();
                }
                worsenDebts();
            });
        }
    }
};

}  // namespace

void SessionData::RetrieveStatusEffects(int playerNum, Ref<Agent> npcAgent) {
    start(RetrieveStatusEffects2(playerNum, npcAgent));
}

Routine SessionData::RetrieveStatusEffects2(int playerNum, Ref<Agent> npcAgent) {
    // The agent is looked up anew each frame, because it may not exist yet when the restore is
    // asked for.
    while (waitsForClientData() || !agentOfSlot(playerNum, npcAgent)) {
        co_await nextFrame();
    }
    RetrieveStatusEffects3(agentOfSlot(playerNum, npcAgent), playerNum, npcAgent);
}

void SessionData::RetrieveStatusEffects3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent) {
    logInfo("RetrieveStatusEffects3: {} - {} - {}", describe(myAgent), playerNum, describe(npcAgent));
    // Nothing stored means that the chain ends here: the fourth step is not started, and the agent
    // keeps the effects and traits it has.
    if (!statusEffectList[playerNum]) {
        logError("Couldn't retrieve status effects for player {}", playerNum);
        return;
    }
    StatusEffects& effects = *myAgent->statusEffects;
    // Copied before the lists are overwritten, as the challenge's new traits are found on the
    // agent and not in the slot.
    const List<Shared<Trait>> ownTraits = effects.TraitList;
    // Taking the list also empties the slot, so each stored list is used once and a second call
    // for the slot ends in the error above. Missing traits, unlike missing effects, just give an
    // empty list.
    effects.StatusEffectList = *std::exchange(statusEffectList[playerNum], std::nullopt);
    effects.TraitList = std::exchange(traitList[playerNum], std::nullopt).value_or(List<Shared<Trait>>());
    prune(effects, isNewCharacterPlayer(*myAgent));
    if (gc->hasChallenge(kNewCharacterChallenge)) {
        for (const Shared<Trait>& trait : ownTraits) {
            // The exchange reads the mark and clears it in one step. The copied list shares its
            // traits with the original, so the trait added back is the unmarked one and will not
            // be carried over again for the same reason.
            if (std::exchange(trait->justAddedForNewCharacterEveryLevel, false)) {
                effects.TraitList.add(trait);
            }
        }
    }

    guarded("Error: Couldn't finish UpdateTraits in SessionData", [&] {
        for (const Shared<Trait>& trait : effects.TraitList) {
            if (trait->requiresUpdates) {
                effects.start(effects.UpdateTrait(trait));
            }
        }
    });
    guarded("Error: Couldn't finish UpdateStatusEffects in SessionData", [&] {
        for (const Shared<StatusEffect>& effect : effects.StatusEffectList) {
            // The handle is stored in the effect, which ties the running update to it.
            effect->effectCoroutine = myAgent->start(effects.UpdateStatusEffect(effect, true));
        }
    });
    start(RetrieveStatusEffects4(playerNum, npcAgent));
}

Routine SessionData::RetrieveStatusEffects4(int playerNum, Ref<Agent> npcAgent) {
    // Waits one frame even if playerAgent is already there, then goes on until it is.
    do {
        co_await nextFrame();
    } while (!gc->playerAgent);
    const Ref<Agent> agent = agentOfSlot(playerNum, npcAgent);
    // Elsewhere the flag keeps the value it has, since neither the server nor the agent's owner is
    // running this.
    if (gc->serverPlayer || agent->localPlayer) {
        agent->ghost = ghost[playerNum];
    }
    const FlagReader reader{*this, playerNum, agent};
    reader.applyGuardedRules();
    if (gc->serverPlayer && agent->hasEmployer) {
        reader.refreshRelationTraits();
    }
    // Set before the waits below, so code that looks at this flag is not held up by the inventory.
    agent->retrievedAllData = true;

    // Applies to a client's own first player while its character is being restored. Clearing the
    // flag at the end lets this run once per restore.
    if (gc->clientRestoringCharacter && agent->isPlayer == 1 && agent->localPlayer && !gc->serverPlayer) {
        agent->objectMult->restoredKitUntold = true;
        start(LoadSavedClientOnceItemsAreBack(agent, playerNum));
        gc->clientRestoringCharacter = false;
    }
    if (agent->agentName() == "Zombie") {
        agent->objectSprite->agentColorDirty = true;
        agent->agentHitboxScript->MustRefresh();
    }
    // The ability flag was put on oma by restoreFlags, so this test has to come after the rules.
    if (agent->oma->superSpecialAbility() && gc->loadLevel->LevelContainsMayor()) {
        // The items an upgrade hands out go into the inventory that the slot gives back, not into the one that the
        // slot is about to replace; the inventory is restored in this same frame, and often after this.
        while (invItemList[playerNum]) {
            co_await nextFrame();
        }
        // The agent may have gone during the wait, so it is tested again, and a new reader is made
        // only after that test.
        if (agent) {
            FlagReader{*this, playerNum, agent}.upgradeForMayor();
        }
    }
}

Routine SessionData::LoadSavedClientOnceItemsAreBack(Ref<Agent> myAgent, int playerNum) {
    // Should the inventory's restore never come, the server is told of what there is after a while.
    constexpr int kLongestWait = 300;
    // Ends as soon as the inventory is no longer pending, or after 300 frames, which is five
    // seconds at 60 frames per second.
    for (int frame = 0; inventoryPending[playerNum] && frame < kLongestWait; ++frame) {
        co_await nextFrame();
    }
    // A guest sent away while its run came back, as a banned one is, has no host left to tell.
    if (myAgent && myAgent->objectMult && NetworkClient::active) {
        myAgent->objectMult->LoadSavedClient();
        // The restore set the health's most in place, which tells no one: the server's copy, rebuilt as the
        // character, would keep none.
        myAgent->objectMult->ChangeHealthMax();
    }
}

Routine SessionData::RespawnAsGhostWhenPossible(Ref<Agent> myAgent) {
    // A respawn asked for while the level is still loading is held back until loadComplete is
    // true.
    co_await until([] { return gc->loadComplete; });
    myAgent->statusEffects->RespawnAsGhost(true, true);
}

}  // namespace gorvanth
