// The last changes to a level before play: loot, relationships, missions, brains, equipment and secret roles.
// Nearly all of it is the server's work.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "items/inv_database.h"
#include "level/building/build_pace.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "menus/screens/pro_tip.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Owner numbers that missions give a meaning
constexpr int kEveryOwner = 255;
constexpr int kMissionOwner = 99;

// An upper bound: with fewer candidates, each of them is chosen.
constexpr int kSecretWerewolves = 3;

/// Does the step for each element, with a re-seed after each.
template <class T, class Step>
Routine forEachSeeded(BuildPace* pace, const List<T>* list, Step step) {
    // The loop can suspend after each element, so the size is read afresh on every pass: the list
    // may have another length when the routine resumes.
    for (int i = 0; i < list->size(); ++i) {
        step((*list)[i]);
        co_await pace->finishItem(i);
    }
}

// SetupRels and setUpServerContent both ask this, so the postponed call and the extra hostile pass
// hang on the same condition.
bool everyoneHatesYou() {
    return gc->hasChallenge("EveryoneHatesYou") && gc->levelType == "Normal";
}

// The name of the relation and the strength of the hate are set by separate calls; going through
// here keeps the two together.
void makeHateful(Ref<Agent> agent, Ref<Agent> target) {
    agent->relationships->SetRel(target, "Hateful");
    agent->relationships->SetRelHate(target, Consts::defaultHate);
}

// Reads relations that must already be set up, so SetupRels calls it only after its first pass.
// Unlike keepersOf it does not compare prisoner numbers: each owner who starts in the prisoner's
// chunk turns hateful, unless already "Aligned" with the prisoner.
void turnOwnersAgainst(Ref<Agent> prisoner) {
    for (const auto owner : gc->agentList) {
        if (owner != prisoner && owner->ownerID > 0 && owner->startingChunk() == prisoner->startingChunk() &&
            owner->relationships->GetRel(prisoner) != "Aligned") {
            makeHateful(owner, prisoner);
        }
    }
}

/// Those whom the players need for a mission are spared.
void turnAgainstPlayers(Ref<Agent> agent) {
    // A kill target is not counted here, so it comes to hate the players like anybody else.
    const bool hasMissionRole = agent->questGiverQuest || agent->questEnderQuest || agent->rescueForQuest;
    const bool indifferent = (agent->zombified && !gc->hasChallenge("ZombiesWelcome")) || agent->ghost ||
                             agent->mechEmpty || agent->butlerBot;
    if (agent->isPlayer != 0 || hasMissionRole || indifferent) {
        return;
    }
    for (const auto player : gc->playerAgentList) {
        // Judged for each player separately: an agent who is loyal to one player can still turn
        // against another.
        if (!oneOf(agent->relationships->GetRel(player), {"Aligned", "Loyal"})) {
            makeHateful(agent, player);
        }
    }
}

void fillContainer(Ref<ObjectReal> object) {
    if (object->objectInvDatabase) {
        object->objectInvDatabase->FillChest();
    }
}

// Follows the mission step in setUpServerContent. Each chest has a guard of its own, so that a
// failure at one does not keep the rest from being filled.
void fillTreasureChests() {
    for (const auto object : gc->objectRealList) {
        guarded("Couldn't find object and fill chest", [&] {
            if (object->chestType == "Treasure") {
                object->FillChestAfterQuestAssigned();
            }
        });
    }
}

// A keeper is an owner who shares both the prisoner number and the starting chunk. For a captive
// with prisoner 2 in chunk 7, an owner with prisoner 2 in chunk 8 is not a keeper.
List<Ref<Agent>> keepersOf(Ref<Agent> prisoner) {
    List<Ref<Agent>> keepers;
    for (const auto other : gc->agentList) {
        if (other != prisoner && other->ownerID > 0 && other->prisoner == prisoner->prisoner &&
            other->startingChunk() == prisoner->startingChunk()) {
            keepers.add(other);
        }
    }
    return keepers;
}

bool someoneFreesGorillas() {
    // The slots run from 0 up to and including kMaxPlayers, so bigQuest needs kMaxPlayers + 1
    // entries.
    for (int slot = 0; slot <= kMaxPlayers; ++slot) {
        if (gc->sessionData->bigQuest[slot] == "Gorilla") {
            return true;
        }
    }
    return false;
}

/// A cell holds a prisoner for a mission's sake, or else the owner who lives in that room; never both.
void judgePrisoner(Ref<Agent> agent, List<Ref<Agent>>& removeList) {
    // The test of ownerID keeps owners who carry a prisoner number from being judged as captives;
    // they can enter the list only as somebody's keepers.
    if (agent->isPlayer != 0 || agent->prisoner <= 0 || agent->ownerID != 0 || !agent->startingChunkReal) {
        return;
    }
    // The mission's captive stays and its keepers go. Several captives may share a keeper, hence
    // addOnce.
    if (agent->rescueForQuest || agent->killForQuest) {
        for (const auto keeper : keepersOf(agent)) {
            removeList.addOnce(keeper);
        }
        return;
    }
    if (agent->startingChunkReal->userCreated ||
        oneOf(agent->startingChunkRealDescription(),
              {"Prison", "Lab", "PoliceStation", "Farm", "Zoo", "DeportationCenter"})) {
        return;
    }
    // A captive without a mission goes, unless it is a "Gorilla" and some player slot has the
    // matching big quest.
    if (agent->agentName() != "Gorilla" || !someoneFreesGorillas()) {
        removeList.addOnce(agent);
        return;
    }
    // Who goes depends on the involvement in quests: the Gorilla if its own is not full, otherwise
    // each keeper whose own is not full. Without keepers the loop does nothing and the Gorilla
    // stays.
    for (const auto keeper : keepersOf(agent)) {
        if (!agent->QuestInvolvementFull()) {
            removeList.addOnce(agent);
        } else if (!keeper->QuestInvolvementFull()) {
            removeList.addOnce(keeper);
        }
    }
}

Routine removeNeedlessPrisoners(BuildPace* pace) {
    // Removal waits until everybody has been judged. Destroying agents during the pass could
    // change gc->agentList under the loop, and keepersOf would search a list with gaps. The lambda
    // may hold this list by reference because the routine's frame lives on while the pass is
    // awaited.
    List<Ref<Agent>> removeList;
    co_await forEachSeeded(pace, &gc->agentList, [&](Ref<Agent> agent) {
        guarded("Failed to remove prison agents at start of game", [&] { judgePrisoner(agent, removeList); });
    });
    guarded("Failed to destroy all prison agents", [&] {
        for (const auto agent : removeList) {
            agent->DestroyMe(true);
        }
    });
}

// The server calls this before it starts the brains, a client once its changed objects are
// rebuilt. The one guard spans the whole loop, so a failure also skips the objects after it.
void applyPathAreas() {
    guarded("Couldn't Scan A* Path", [] {
        for (const auto object : gc->objectRealList) {
            if (object->graphUpdateScene && object->graphUpdateScene->enabled()) {
                object->graphUpdateScene->apply();
            }
        }
    });
}

void startBrain(Ref<Agent> agent) {
    guarded("Couldn't start brain", [&] {
        const auto level = gc->loadLevel;
        // The join runs on the agent's own driver, so that it ends with it.
        const Ref<BrainUpdate> driver = agent->brainUpdate;
        // Without this test an agent whose brain already runs would get a second StartBrain
        // routine.
        if (!driver->startedBrain) {
            driver->start(driver->StartBrain(level->totalAISpeedOffset), "StartBrain");
        }
    });
}

void equip(Ref<Agent> agent) {
    const auto inventory = agent->inventory;
    if (agent->isPlayer != 0 || !inventory) {
        return;
    }
    // Prisoners are given nothing here, but still choose from whatever their inventory holds. For
    // the others the filling must come before the choices below.
    if (agent->prisoner == 0) {
        inventory->FillAgent();
    }
    // A bounty hunter's weapon is left alone unless "RocketLaunchers" is on; armor is chosen in
    // either case.
    if (!agent->bountyHunter || gc->hasChallenge("RocketLaunchers")) {
        inventory->ChooseWeapon();
    }
    inventory->ChooseArmor();
    inventory->ChooseArmorHead();
}

bool standsInTheWayOf(const Quest& quest, const Agent& agent) {
    if (agent.ownerID == 0) {
        return false;
    }
    // The exception for a "Slave" covers only the first test. With ownerID 3 it is not matched by
    // a quest.ownerID of 3, but it is when ownerIDs contains 3 or when quest.ownerID is 255.
    return (agent.agentName() != "Slave" && quest.ownerID == agent.ownerID) || quest.ownerIDs.contains(agent.ownerID) ||
           quest.ownerID == kEveryOwner ||
           (quest.chosenChunkID == agent.startingChunk() && agent.ownerID == kMissionOwner);
}

/// A mission must never ask a player to harm the innocent.
void markGuilt(Ref<Agent> agent) {
    // The rescue is asked first, so an agent wanted for both a rescue and a kill takes the
    // innocent branch.
    if (agent->rescueForQuest) {
        agent->oma->setMustBeInnocent(true);
    } else if (agent->killForQuest) {
        agent->oma->setMustBeGuilty(true);
        // For a Slave the mark spreads to all who start in the same chunk. Chunk 0 is left out, or
        // the loop would mark every agent whose starting chunk is 0.
        if (agent->agentName() == "Slave" && agent->startingChunk() != 0) {
            for (const auto other : gc->agentList) {
                if (other->startingChunk() == agent->startingChunk()) {
                    other->oma->setMustBeGuilty(true);
                }
            }
        }
    } else if (agent->startingChunkReal && agent->isPlayer == 0) {
        const auto quest = agent->startingChunkReal->finalQuest;
        if (quest && !quest->questType.empty() && standsInTheWayOf(*quest, *agent)) {
            agent->oma->setMustBeGuilty(true);
        }
    }
}

// Both choosers of secret roles use this. Because it rejects secret werewolves, and the werewolves
// are chosen first, the shape shifter is never one of them.
bool canHideSecret(const Agent& agent) {
    return agent.isPlayer == 0 && !agent.objectAgent && !agent.ghost && !agent.inhuman && !agent.beast &&
           !agent.oma->secretWerewolf();
}

void chooseSecretWerewolves() {
    if (!gc->hasChallenge("ManyWerewolf") || gc->levelType == "HomeBase") {
        return;
    }
    List<Ref<Agent>> candidates;
    for (const auto agent : gc->agentList) {
        if (canHideSecret(*agent) && !agent->dead() && !agent->zombified && !agent->oma->hidden() && !agent->arsonist &&
            agent->agentName() != "Vampire" && !agent->QuestInvolvementFull()) {
            candidates.add(agent);
        }
    }
    for (int i = 0; i < kSecretWerewolves && !candidates.empty(); ++i) {
        // The upper bound must be exclusive, as the result is used as an index. Removing the
        // chosen one keeps it from being drawn twice; with two candidates the loop ends after two
        // draws.
        const int index = rng::range(0, candidates.size());
        candidates[index]->oma->setSecretWerewolf(true);
        candidates.removeAt(index);
    }
}

void chooseSecretShapeShifter(LoadLevel& level) {
    const bool possible = !oneOf(gc->levelType, {"Tutorial", "HomeBase"}) && !gc->oneTimeVersion;
    for (const auto agent : gc->agentList) {
        // The roll of 1 percent stands first, so it is made for each agent, even on a level where
        // the role is impossible. Together with the second roll a suitable agent has a chance of
        // 0.01 x 0.5, or 1 in 200. Once one is chosen, shapeshifterSpawned rules out the rest.
        const bool considered = gc->percentChance(1) && possible && !level.shapeshifterSpawned &&
                                canHideSecret(*agent) && !agent->warZoneAgent && !agent->wasPossessed &&
                                agent->agentName() != "ShapeShifter" &&
                                !agent->statusEffects->hasSpecialAbility("Possess");
        if (considered && gc->percentChance(50)) {
            agent->secretShapeShifter = true;
            agent->oma->setSecretShapeShifter(true);
            agent->oma->setMustBeGuilty(true);
            agent->agentHitboxScript->eyesColor = agent->agentHitboxScript->GetColorFromString("Red", "Eyes");
            level.shapeshifterSpawned = true;
        }
    }
}

// The order carries the dependencies: missions come before the prisoners, whose fate hangs on
// mission roles, and path areas before the brains. Guilt is marked after the missions, because it
// reads their targets and owners.
Routine setUpServerContent(Ref<LoadLevel> level, BuildPace* pace) {
    // Under "EveryoneHatesYou" relationships wait for the missions, which decide who is spared.
    if (!everyoneHatesYou()) {
        level->SetupRels();
    }
    level->Reseed();
    if (level->hasQuests && !gc->streamingWorld) {
        guarded("Couldn't set up quests", [&] { level->quests->setupQuests(); });
    }
    fillTreasureChests();
    co_await removeNeedlessPrisoners(pace);
    if (everyoneHatesYou()) {
        level->Reseed();
        level->SetupRels();
    }

    level->Reseed();
    applyPathAreas();
    // Reset before the pass below, in which startBrain hands it to each agent's StartBrain.
    level->totalAISpeedOffset = 0;
    co_await forEachSeeded(pace, &gc->agentList, startBrain);
    co_await forEachSeeded(pace, &gc->agentList, equip);
    co_await forEachSeeded(pace, &gc->agentList,
                           [](Ref<Agent> agent) { guarded("Couldn't do guilty thing", [&] { markGuilt(agent); }); });
    level->tileInfo->DetermineSwimInfo();
    chooseSecretWerewolves();
    chooseSecretShapeShifter(*level);
}

Routine awaitServerContent(Ref<LoadLevel> level) {
    const auto rebuilt = [] { return gc->playerAgent->objectMult->completedRebuildChangedObjectsOverTime; };
    // If the rebuild is already complete, the path areas are applied at once. Otherwise the
    // waiting flag stays up for the whole wait, including two more frames after the rebuild
    // reports its end.
    if (!rebuilt()) {
        level->waitingForCompletedRebuildChangedObjectsOverTime = true;
        gc->proTip->IncreaseLoadAmount();
        co_await until(rebuilt);
        co_await nextFrame();
        co_await nextFrame();
        level->waitingForCompletedRebuildChangedObjectsOverTime = false;
    }
    applyPathAreas();
    logInfo("SETUPMORE4_12");
}

/// Switching a light off and on makes it take note of the finished walls.
Routine refreshLights() {
    List<Ref<LightReal>> lightOnList;
    for (const auto light : gc->lightRealsList) {
        // Only lights that are on now are remembered, so those that are off stay off.
        if (light && light->node()->activeSelf()) {
            light->node()->setActive(false);
            light->node()->setActive(true);
            lightOnList.add(light);
        }
    }
    co_await nextFrame();
    // After the frame the remembered lights are set active once more, in case one was switched off
    // meanwhile. A light may also be gone by now, hence the second test.
    for (const auto light : lightOnList) {
        if (light) {
            light->node()->setActive(true);
        }
    }
}

void grantExtraLives() {
    // Tied to endless level 1, so that later floors do not add another life.
    if (gc->sessionDataBig->curLevelEndless != 1 || !gc->sessionDataBig->extraLifeMode) {
        return;
    }
    logInfo("EXTRA LIFE");
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        gc->player(number)->statusEffects->AddStatusEffect("ExtraLife");
    }
}

}  // namespace

// Works in passes over all agents, and the order counts: starting relations first, then owners
// against their prisoners, then, if everyone hates the players, the hostile pass. The later passes
// read what the first has set, such as "Aligned", and write over it.
void LoadLevel::SetupRels() {
    const List<Ref<Agent>>& agents = gc->agentList;
    {
        // The memo lives only for this block, so it is gone before the later passes change
        // relations.
        const StartingRelationsMemo memo;
        for (int i = 0; i < agents.size(); ++i) {
            agents[i]->relationships->setUpStartingRelationsWith(agents);
            Reseed(i);
        }
    }
    for (int i = 0; i < agents.size(); ++i) {
        if (agents[i]->prisoner > 0) {
            turnOwnersAgainst(agents[i]);
        }
        Reseed(i);
    }
    if (!everyoneHatesYou()) {
        return;
    }
    for (int i = 0; i < agents.size(); ++i) {
        guarded("Couldn't set up Everyone Hates You rel properly", [&] { turnAgainstPlayers(agents[i]); });
        Reseed(i);
    }
}

Routine LoadLevel::SetupMore4_2() {
    co_await nextFrame();
    // Lives in this routine's frame and is lent by pointer to the steps, which is why they are
    // awaited here and not started on their own.
    BuildPace pace(*this);
    gc->SetDailyRunText();
    if (!gc->staticChunk.empty()) {
        for (const auto& tile : *tileInfo->tileArray) {
            tile->chunkID = 1;
        }
    }
    co_await forEachSeeded(&pace, &gc->objectRealList, fillContainer);
    Reseed();
    // The server decides the content; a client waits here until the changed objects have been
    // rebuilt on its side.
    if (gc->serverPlayer) {
        co_await setUpServerContent(this, &pace);
    } else {
        co_await awaitServerContent(this);
    }

    co_await refreshLights();
    if (gc->playerAgent->controllerType != "Keyboard" && !gc->debugMode) {
        gc->SetCursorVisible(false);
    }
    reclaim();
    co_await pace.breathe();
    if (gc->localCoop()) {
        guarded("Couldn't set minimap parent", [] { gc->minimap->node()->setParent(gc->coopMinimapSpot); });
    }
    if (gc->serverPlayer) {
        grantExtraLives();
        gc->playerAgent->objectMult->SetNewCharacterEveryLevel();
    }
    if (!gc->streamingWorld) {
        gc->edgeColliders->setActive(true);
        // The path grid of the new floor starts open: the edge's no-walk zones take the outer ring of pits from it.
        for (const Ref<PathArea> zone : gc->edgeColliders->getAllInChildren<PathArea>()) {
            zone->apply();
        }
    }

    // Set on both paths, so it can be true while the character selection is still open and
    // SetupMore5 has not run.
    gc->loadCompleteEarly = true;
    // Otherwise the character selection goes on from here, once a character is chosen.
    if (!gc->mainGUI->doingInitialCharacterSelect) {
        SetupMore5();
    }
}

}  // namespace gorvanth
