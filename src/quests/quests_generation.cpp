// Which missions a level gets: how many, from which chunk, whether someone offers one, of which kind and against whom.
#include <optional>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "level/chunk.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using quest_rules::agentOf;
using quest_rules::objectOf;

// Givers are drawn with replacement, so the same agent can come up more than once. When this many
// draws find none, generateOne ends the whole generation.
constexpr int kGiverDraws = 100;
// Attempts are numbered 0 to 99 within one try, and a try that uses them all up still counts
// towards questTriesMain.
constexpr int kAttemptsPerTry = 100;
// Attempts 0 to 9 look for a chunk with a mission set in the level file. From attempt 10 on,
// chooseChunk skips that search.
constexpr int kDesignerChunkAttempts = 10;
// Bounds the redraws that avoid repeating a kind on the level. When the draws run out, the last
// one stands even if it is a repeat.
constexpr int kKindDraws = 30;
constexpr int kTargetSearches = 30;
constexpr int kBombPlaces = 3;

bool isTutorial() {
    return gc->levelType == "Tutorial";
}

// True for a custom level whose file asks for its missions to be kept. chooseChunk then takes no
// chunk beyond those the file has marked.
bool fromLevelFileKeepingQuests() {
    const Ref<LoadLevel> level = gc->loadLevel;
    return gc->customLevel && level->customLevel && !level->customLevel->randomizeQuests;
}

bool quickGame() {
    return gc->challenges->contains("QuickGame");
}

/// The character names that peers will bring to the next level, when this is the host of an online game.
List<std::string> nextCharacters() {
    // For a client or an offline game the result is an empty list, so the loops over it in
    // rescueTest and destroyRefused refuse nothing.
    if (gc->multiplayerMode && gc->serverPlayer && gc->networkManagerB) {
        return gc->networkManagerB->nextCharacter;
    }
    return {};
}

/// Whether the agent leaves its own kind alone; the rule comes as a trait, or as an effect of the same name.
bool sparesOwnKind(const Agent& agent) {
    return agent.statusEffects->hasStatusEffect("DontHitOwnKind") || agent.statusEffects->hasTrait("DontHitOwnKind");
}

// An agent fails as a kill target if it is Aligned with even one player, if it is zombified, or if
// it shares a player's character name while either of the two spares its own kind.
bool killTest(const Ref<Agent>& agent) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (agent->relationships->GetRel(player) == "Aligned") {
            return false;
        }
        // The rule works in both directions: it is enough that the player or the target has it. It
        // matters only when their names are equal.
        const bool ownKindSpared = sparesOwnKind(*player) || sparesOwnKind(*agent);
        if (ownKindSpared && player->agentName() == agent->agentName()) {
            return false;
        }
    }
    return !agent->zombified;
}

// Checks the prisoner against the current players first, then against the characters that peers
// will bring, then against the giver. The giver may be empty, in which case the last check is
// skipped.
bool rescueTest(const Ref<Agent>& prisoner, const Ref<Agent>& giver) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (prisoner->relationships->GetRel(player) == "Hateful" ||
            !prisoner->relationships->RelForRescueQuestOkay(player)) {
            return false;
        }
        // A gorilla prisoner is refused to a player on the Gorilla big quest only when someone
        // offers the mission. Without a giver this check lets it through.
        if (prisoner->agentName() == "Gorilla" && player->bigQuest == "Gorilla" && giver) {
            return false;
        }
    }
    // Coming characters are known here by name alone, so they need the variant of the check that
    // takes a name instead of an agent.
    for (const std::string name : nextCharacters()) {
        if (!prisoner->relationships->RelForRescueQuestOkayMult(name)) {
            return false;
        }
    }
    if (prisoner->zombified) {
        return false;
    }
    if (giver) {
        const std::string rel = giver->relationships->GetRel(prisoner);
        if (rel == "Hateful" || rel == "Annoyed") {
            return false;
        }
    }
    return true;
}

// Refusal needs a giver. A mission without one may target these objects whatever the players are.
bool destroyRefused(const ObjectReal& object, bool hasGiver) {
    if (!hasGiver) {
        return false;
    }
    // Used for both the players' big quests and the coming characters' names: a Soldier rules out
    // both generator types, a RobotPlayer the PowerBox.
    const auto refuses = [&](std::string_view character) {
        return (character == "Soldier" && oneOf(object.objectName(), {"Generator", "Generator2"})) ||
               (character == "RobotPlayer" && object.objectName() == "PowerBox");
    };
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (refuses(player->bigQuest)) {
            return true;
        }
    }
    for (const std::string name : nextCharacters()) {
        if (refuses(name)) {
            return true;
        }
    }
    return false;
}

/// The working values of one attempt.
struct Attempt {
    Quests& quests;
    // Empty unless chooseGiver ran and found someone. Later steps read an empty giver as a mission
    // that nobody offers.
    Ref<Agent> giver;
    std::string targetGroup;
    // The kind named by a level file's chunk. kindOfChunk uses it only if the chunk's contents
    // really offer that kind.
    std::string specificKind;
    // A fallback, set while the rules look at a chunk and overwritten by later objects. It becomes
    // the kind when no candidate was offered.
    std::string tentativeKind;
    std::string kind;
    // Each kind appears as many times as its weight, so a uniform draw over the list is a weighted
    // draw over the kinds.
    List<std::string> candidates;
    // A target already settled before dispatch, which then skips its own search for an agent.
    Ref<Agent> presetAgent;
    List<Ref<ObjectReal>> presetObjects;

    // The first offer of a kind fixes its weight and later ones change nothing. After PrisonBreak
    // with 3 and Rescue with 1 the list has four entries, so PrisonBreak has three chances in
    // four; a later Rescue with 2 is ignored.
    void offer(const std::string& candidate, int weight) {
        if (candidates.contains(candidate)) {
            return;
        }
        for (int i = 0; i < weight; ++i) {
            candidates.add(candidate);
        }
    }

    // Notes the kind on the object itself. After the draw, kindOfChunk uses this note to find
    // which object the drawn kind belongs to.
    static void add(const Ref<PlayfieldObject>& object, const std::string& candidate) {
        object->potentialQuestTypes.add(candidate);
    }

    void addAndOffer(const Ref<PlayfieldObject>& object, const std::string& candidate, int weight) {
        add(object, candidate);
        offer(candidate, weight);
    }

    // The steps of one attempt, in their order
    bool chooseGiver();
    void tutorialKind();
    void forcedKind();
    void chooseBombPlaces();
    void fromChunk(int attemptNumber);
    void chooseChunk(int attemptNumber);
    void firstMissionGangRule();
    void kindOfChunk(const Ref<Chunk>& chunk);
    bool dispatch();

    void prisonerRules(const Ref<Agent>& prisoner) {
        // On a level with the Ooze feeling a prisoner never yields Rescue, neither as the fallback
        // nor as a candidate. PrisonBreak and Kill stay possible.
        const bool ooze = gc->levelFeeling == "Ooze";
        if (!ooze) {
            tentativeKind = "Rescue";
        }
        // Looks for a second prisoner in the same chunk with a different prisoner number, for
        // example 2 beside 1. PrisonBreak is offered only when there is one.
        const bool otherCell = gc->agentList.any([&](Ref<Agent> other) {
            return other != prisoner && other->startingChunk() == prisoner->startingChunk() && other->prisoner >= 1 &&
                   other->prisoner != prisoner->prisoner;
        });
        if (otherCell) {
            addAndOffer(prisoner, "PrisonBreak", 3);
            bool giverChunkCalm = true;
            if (giver && giver->startingChunk() != 0) {
                // Looks through the agents of the giver's own chunk for one who is Hateful or
                // Annoyed towards the prisoner, which blocks the Rescue offer below. A giver whose
                // chunk number is 0 skips this.
                giverChunkCalm = !gc->agentList.any([&](Ref<Agent> other) {
                    if (other->startingChunk() != giver->startingChunk()) {
                        return false;
                    }
                    const std::string rel = other->relationships->GetRel(prisoner);
                    return rel == "Hateful" || rel == "Annoyed";
                });
            }
            if (rescueTest(prisoner, giver) && giverChunkCalm && !ooze) {
                addAndOffer(prisoner, "Rescue", 1);
            }
        } else if (rescueTest(prisoner, giver) && !ooze) {
            addAndOffer(prisoner, "Rescue", 2);
        }
        // Kill is weighed beside the rescue kinds. In a list that was empty before, PrisonBreak 3,
        // Rescue 1 and Kill 1 give Kill one chance in five.
        if (killTest(prisoner)) {
            addAndOffer(prisoner, "Kill", 1);
        }
    }

    // Sorts the agent into one of three cases, the first match winning: an unowned prisoner, a
    // slave with owners, or a possible kill target. The first two return early, so a slave is
    // never offered for killing here.
    void agentRules(const Ref<Agent>& agent) {
        if (agent->prisoner >= 1 && agent->ownerID == 0) {
            prisonerRules(agent);
            return;
        }
        if (agent->agentName() == "Slave" && !agent->slaveOwners.empty()) {
            tentativeKind = "FreeSlave";
            addAndOffer(agent, "FreeSlave", 2);
            return;
        }
        // Set before killTest, so a fallback exists even if this agent is refused. KillAll is
        // listed twice among the four arguments.
        tentativeKind = gc->Choose("Kill", "KillAll", "KillAll", "KillAndRetrieve");
        if (killTest(agent)) {
            addAndOffer(agent, "Kill", 1);
            addAndOffer(agent, "KillAndRetrieve", 1);
        }
        // An owner number of 0 means the agent belongs to no group, so there is nobody to add for
        // KillAll.
        if (agent->ownerID == 0) {
            return;
        }
        const int floor = gc->sessionDataBig->curLevelEndless;
        // Gives 0, 1 or 2. In a quick game floors 7 and 8 give 1 and floor 9 onwards gives 2;
        // otherwise floors 10 to 12 give 1 and floor 13 onwards gives 2. KillAll therefore weighs
        // 1 to 3.
        const int extraOffers =
            ((quickGame() ? floor >= 7 : floor > 9) ? 1 : 0) + ((quickGame() ? floor >= 9 : floor > 12) ? 1 : 0);
        const auto guardLike = [](const Ref<Agent>& a) {
            return oneOf(a->agentName(), {"Bouncer", "Guard", "Guard2"}) || a->ghost;
        };
        for (const Ref<Agent> other : gc->agentList) {
            // A group is the agents that share both the starting chunk and the owner number.
            if (other == agent || other->startingChunk() != agent->startingChunk() ||
                other->ownerID != agent->ownerID) {
                continue;
            }
            // A pair counts towards KillAll only if neither of them is a guard type or a ghost and
            // the other one may be killed.
            if (guardLike(agent) || guardLike(other) || !killTest(other)) {
                continue;
            }
            // Deeper floors weigh the whole group more.
            addAndOffer(agent, "KillAll", 1 + extraOffers);
        }
    }

    // Sorts a thing into one of three cases: with an inventory it can be searched or broken open,
    // usable without one it can be used, and otherwise it may be destroyed. Each case returns
    // before the next, so a container never gives a plain Destroy.
    void objectRules(const Ref<ObjectReal>& object) {
        if (object->objectInvDatabase) {
            if (object->plantable) {
                return;
            }
            if (object->destroyableForQuest) {
                tentativeKind = "DestroyAndRetrieve";
                addAndOffer(object, "DestroyAndRetrieve", 1);
            } else if (object->chestReal && object->canSpill) {
                tentativeKind = "Retrieve";
                addAndOffer(object, "Retrieve", 1);
            }
            return;
        }
        // The same kind of thing in the same chunk, without the object itself. An empty result
        // means there is no set, so neither UseAll nor DestroyAll is offered.
        const auto twins = [&] {
            List<Ref<ObjectReal>> found;
            for (const Ref<ObjectReal> other : gc->objectRealList) {
                if (other != object && other->startingChunk() == object->startingChunk() &&
                    other->objectName() == object->objectName()) {
                    found.add(other);
                }
            }
            return found;
        };
        if (object->usable) {
            for (int i = 0; i < twins().size(); ++i) {
                tentativeKind = "UseAll";
                addAndOffer(object, "UseAll", 2);
            }
            return;
        }
        // Leaves out what cannot serve as something to destroy: things on the floor, things that
        // both bullets and blows pass through, indestructible ones and those that do not add up
        // damage.
        if (object->OnFloor || (object->bulletsCanPass && object->meleeCanPass) || object->cantBeDestroyed ||
            !object->damageAccumulates()) {
            return;
        }
        tentativeKind = "Destroy";
        if (destroyRefused(*object, static_cast<bool>(giver))) {
            return;
        }
        addAndOffer(object, "Destroy", 1);
        for (int i = 0; i < twins().size(); ++i) {
            tentativeKind = "DestroyAll";
            addAndOffer(object, "DestroyAll", 2);
        }
    }
};

}  // namespace

// Makes missions until numQuests reaches totalQuests or the tries run out. Each try repeats
// generateOne until it succeeds or its attempts are used up, so the default 4 tries allow at most
// 400 attempts.
void Quests::setupQuests() {
    settingUpQuests = true;
    for (const char* reward : {"Money", "TwitchMystery", "Nugget"}) {
        questItemsGiven.remove(std::string(reward));
    }
    // Must come before the test of oneQuest below, because a level with a mayor gets its single
    // mission through that field. It replaces any kind forced earlier.
    if (gc->loadLevel->LevelContainsMayor()) {
        oneQuest = "MayorQuest";
    }
    if (!oneQuest.empty() || isTutorial() || gc->streamingWorld) {
        totalQuests = 1;
    }
    int attempt = 0;
    while (settingUpQuests && questTriesMain < questTriesTotal) {
        // A failed attempt is repeated without using up a try. The last attempt, number 99, falls
        // through instead, so the try is counted and the loop is sure to end.
        if (!generateOne(attempt) && settingUpQuests && attempt < kAttemptsPerTry - 1) {
            ++attempt;
            continue;
        }
        questTriesMain += 1;
        // With the defaults of 4 missions and 4 tries, each try has to produce one. When
        // totalQuests is 1, the other tries are spare.
        if (numQuests >= totalQuests && settingUpQuests) {
            settingUpQuests = false;
            logInfo("Set up all quests");
        }
        attempt = 0;
    }
    // The flag is still set here only if the tries ran out before the target was met. A success on
    // the last try has already cleared it.
    if (questTriesMain == questTriesTotal && settingUpQuests) {
        settingUpQuests = false;
        logInfo("Couldn't set up all quests");
    }
}

bool Quests::generateOne(int attemptNumber) {
    Attempt attempt{.quests = *this};
    // A giver is sought only for the last mission: with a total of 4, when 3 are made. Forced and
    // tutorial missions go without one.
    if (totalQuests == numQuests + 1 && oneQuest.empty() && !isTutorial() && !attempt.chooseGiver()) {
        logInfo("Couldn't find quest agent");
        // Clearing the flag ends the loop in setupQuests, and returning true keeps it from
        // repeating the attempt. Missions made so far stay.
        settingUpQuests = false;
        return true;
    }
    if (gc->streamingWorld) {
        gc->loadLevel->Reseed(attemptNumber);
    }
    // This is a member, so a chunk left from the previous attempt would make chooseChunk stop
    // early and keep it.
    chosenChunk = {};
    if (isTutorial()) {
        attempt.tutorialKind();
    } else if (!oneQuest.empty()) {
        attempt.forcedKind();
    } else {
        attempt.fromChunk(attemptNumber);
    }
    return attempt.dispatch();
}

bool Attempt::chooseGiver() {
    for (int draw = 0; draw < kGiverDraws && !giver && !gc->agentList.empty(); ++draw) {
        guarded("Error while choosing a quest giver: ", &quests, [&] {
            const Ref<Agent> agent = gc->agentList[rng::range(0, gc->agentList.size())];
            const Ref<Chunk> chunk = agent->startingChunkReal;
            const std::string_view type = agent->agentName();
            // A clerk can give a mission except in a DeportationCenter, and needs a known chunk
            // for that to be judged.
            const bool giverType = oneOf(type, {"Shopkeeper", "DrugDealer", "Bartender"}) ||
                                   (type == "Clerk" && chunk && chunk->description != "DeportationCenter");
            // A chunk with giveQuest of 1 or more is not used for the giver, as chooseChunk
            // prefers such chunks for targets. The empty second object means the giver is checked
            // on its own.
            if (chunk && giverType && chunk->giveQuest < 1 && !quests.CheckIfQuested(agent, {}, "QuestGiver")) {
                giver = agent;
            }
        });
    }
    return static_cast<bool>(giver);
}

void Attempt::tutorialKind() {
    kind = "Destroy";
    if (const Ref<ObjectReal> generator = quest_rules::firstObjectNamed("Generator")) {
        presetObjects.add(generator);
    }
}

// Handles the two kinds that can be forced. Another value leaves the kind empty, which dispatch
// turns into Kill.
void Attempt::forcedKind() {
    if (quests.oneQuest == "MayorQuest") {
        kind = "MayorQuest";
        // If no Mayor is found, presetAgent stays empty. dispatch has no search for this kind, so
        // the attempt then fails.
        presetAgent = gc->agentList.find([](Ref<Agent> agent) { return agent->agentName() == "Mayor"; });
        if (presetAgent) {
            quests.chosenChunk = presetAgent->startingChunkReal;
        }
    } else if (quests.oneQuest == "FindBombs") {
        kind = "FindBombs";
        chooseBombPlaces();
    }
}

/// Up to three containers: indoors in the chunks that give missions, then in any free chunk, then anywhere.
void Attempt::chooseBombPlaces() {
    List<Ref<ObjectReal>>& places = presetObjects;
    // Returns the first container in the chunk that can spill, lies indoors and is not yet taken,
    // or an empty reference if there is none.
    const auto containerIn = [&](const Ref<Chunk>& chunk, bool skipBaskets) -> Ref<ObjectReal> {
        for (int i = 0; i < gc->chestDic.size(); ++i) {
            const Ref<ObjectReal> chest = gc->chestDic.valueAt(i);
            if (chest && chest->canSpill && chest->startingChunk() == chunk->chunkID &&
                quests.tileInfo->IsIndoors(chest->tr->position().xy()) &&
                !(skipBaskets && chest->objectName() == "WasteBasket") && !places.contains(chest)) {
                return chest;
            }
        }
        return {};
    };
    // The first pass keeps to chunks with giveQuest of 1 or more and skips waste baskets; the
    // second takes any free chunk and allows baskets. With two suitable chunks in the first pass,
    // the third place comes from the second.
    for (const bool firstPass : {true, false}) {
        for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
            if (places.size() >= kBombPlaces) {
                break;
            }
            if (chunk->quested || (firstPass && chunk->giveQuest < 1)) {
                continue;
            }
            if (const Ref<ObjectReal> chest = containerIn(chunk, firstPass)) {
                places.add(chest);
                // Marking the chunk keeps the second pass from taking another container there, so
                // these two passes give at most one per chunk.
                chunk->quested = true;
            }
        }
    }
    // Fills what is still missing without regard to chunk or roof. The test against the places
    // already taken keeps one container from being used twice.
    for (int i = 0; i < gc->chestDic.size() && places.size() < kBombPlaces; ++i) {
        const Ref<ObjectReal> chest = gc->chestDic.valueAt(i);
        if (chest && chest->canSpill && !places.contains(chest)) {
            places.add(chest);
        }
    }
}

void Attempt::fromChunk(int attemptNumber) {
    // Has to happen before chooseChunk, which skips quested chunks; otherwise the target could lie
    // in the giver's own chunk.
    if (giver && giver->startingChunkReal) {
        giver->startingChunkReal->quested = true;
    }
    chooseChunk(attemptNumber);
    // Runs after the chunk is chosen because it may override that choice, and only while the level
    // has no mission yet.
    if (quests.numQuests == 0) {
        firstMissionGangRule();
    }
    if (quests.chosenChunk && !presetAgent) {
        kindOfChunk(quests.chosenChunk);
    } else if (!presetAgent) {
        // Without a chunk no rules have run, so tentativeKind is still empty here and dispatch
        // falls back to Kill.
        kind = tentativeKind;
    }
}

// Tries three sources in order: a chunk marked in the level file, the first free chunk that gives
// missions, then the hardest free chunk. A level that keeps its file's missions stops after the
// first, even with nothing chosen.
void Attempt::chooseChunk(int attemptNumber) {
    Ref<Chunk>& chosen = quests.chosenChunk;
    const List<Ref<Chunk>>& chunks = gc->loadLevel->levelChunks;
    const bool keepDesign = fromLevelFileKeepingQuests();
    if (attemptNumber < kDesignerChunkAttempts && keepDesign) {
        chosen = chunks.find([](Ref<Chunk> chunk) {
            return !chunk->specificQuest.empty() && chunk->specificQuest != "None" && !chunk->quested &&
                   !chunk->importantObjects.empty();
        });
        // Random selects the chunk but leaves the kind to the weighted draw.
        if (chosen && chosen->specificQuest != "Random") {
            specificKind = chosen->specificQuest;
        }
    }
    if (chosen || keepDesign) {
        return;
    }
    chosen = chunks.find([&](Ref<Chunk> chunk) {
        return chunk->giveQuest >= 1 && !chunk->quested && !chunk->importantObjects.empty() &&
               quests.SpecialCasesCheck(chunk);
    });
    if (chosen) {
        return;
    }
    // The comparison is strict, so the first of equals wins: difficulties 2, 5 and 5 give the
    // first 5. Chunks of difficulty 0 are not taken.
    for (const Ref<Chunk> chunk : chunks) {
        if (!chunk->quested && !chunk->importantObjects.empty() && quests.SpecialCasesCheck(chunk) &&
            chunk->difficultyLevel > 0 && (!chosen || chunk->difficultyLevel > chosen->difficultyLevel)) {
            chosen = chunk;
        }
    }
}

/// The first mission may instead be to kill a musician or a gang member, wherever they are.
void Attempt::firstMissionGangRule() {
    // Both chances are rolled once per call, so the result holds for all agents of that type
    // instead of being rolled for each one.
    const bool musicians = gc->percentChance(30);
    const bool gangs = gc->percentChance(10);
    for (const Ref<Agent> agent : gc->agentList) {
        const std::string_view type = agent->agentName();
        const bool gangType = oneOf(type, {"Mafia", "Gangbanger", "GangbangerB"});
        if (agent->gang == 0 || agent->isBigQuestObject ||
            !((type == "Musician" && musicians) || (gangType && gangs))) {
            continue;
        }
        // A gang type is passed over when a player has the same character name, so players are not
        // sent against their own kind by this rule.
        if (gangType && gc->playerAgentList.any([&](Ref<Agent> player) { return player->agentName() == type; })) {
            continue;
        }
        // One member who belongs to a big quest excludes the whole gang, including members who are
        // not marked themselves.
        if (gc->agentList.any(
                [&](Ref<Agent> other) { return other->gang == agent->gang && other->isBigQuestObject; })) {
            continue;
        }
        // Drops the chunk picked just before. It has not been marked as quested, so a later
        // mission can still use it.
        quests.chosenChunk = {};
        kind = "Kill";
        presetAgent = agent;
        return;
    }
}

/// What the chunk's important people and things could give, weighed, and the first that carries the drawn kind.
void Attempt::kindOfChunk(const Ref<Chunk>& chunk) {
    // Marked before anything is known to fit. If this attempt fails, the next one moves on to
    // another chunk instead of meeting the same one again.
    chunk->quested = true;
    for (const Ref<PlayfieldObject> object : chunk->importantObjects) {
        if (!object || !oneOf(object->playfieldObjectType, {"Agent", "ObjectReal"}) ||
            quests.isAlignedInChunk(object)) {
            continue;
        }
        if (const Ref<Agent> agent = agentOf(object)) {
            agentRules(agent);
        } else if (const Ref<ObjectReal> thing = objectOf(object)) {
            objectRules(thing);
        }
    }
    // No target is preset in this case, so dispatch has to search the level for one that fits the
    // fallback kind.
    if (candidates.empty()) {
        logInfo("Couldn't find potential quest within chunk: " + chunk->node()->name);
        kind = tentativeKind;
        return;
    }
    if (!specificKind.empty() && candidates.contains(specificKind)) {
        kind = specificKind;
    } else {
        // Prefers a kind the level does not have yet. If Kill is taken and the list is Kill,
        // KillAll, KillAll, a draw of Kill is repeated until KillAll comes up or the draws end.
        for (int draw = 0; draw < kKindDraws; ++draw) {
            kind = candidates[rng::range(0, candidates.size())];
            if (!quests.levelQuestTypes.contains(kind)) {
                break;
            }
        }
    }
    quests.levelQuestTypes.add(kind);
    // Goes through the objects in the same order as before and takes the first one noted with the
    // drawn kind. It becomes the preset target for dispatch.
    for (const Ref<PlayfieldObject> object : chunk->importantObjects) {
        if (!object || !object->potentialQuestTypes.contains(kind)) {
            continue;
        }
        if (const Ref<Agent> agent = agentOf(object)) {
            presetAgent = agent;
            return;
        }
        if (const Ref<ObjectReal> thing = objectOf(object)) {
            presetObjects.add(thing);
            return;
        }
    }
}

/// Finds the targets that were not preset and makes the mission; false when a target is missing.
bool Attempt::dispatch() {
    if (kind.empty()) {
        kind = "Kill";
    }
    // The group depends on who offers the mission, so without a giver it stays empty and the
    // target normally comes from the preset.
    if (giver) {
        targetGroup = quests.setQuestInfo(giver->agentName(), kind);
    }
    if (gc->streamingWorld) {
        kind = "Kill";
    }
    const std::string& group = targetGroup;
    Ref<PlayfieldObject> target1;
    Ref<PlayfieldObject> target2;
    Ref<PlayfieldObject> target3;
    const Ref<ObjectReal> presetObject = presetObjects.empty() ? Ref<ObjectReal>() : presetObjects[0];
    // A preset agent is used as it is; CheckIfQuested is applied only to agents found through the
    // search.
    const auto agentTarget = [&](std::string searchGroup, std::string type) {
        target1 = presetAgent ? presetAgent : quests.FindAgentType(std::move(searchGroup), giver, std::move(type));
    };
    if (oneOf(kind, {"Kill", "KillAll", "KillAndRetrieve", "RoughUp", "GiveStatusEffect"})) {
        agentTarget(group, "Enemy");
    } else if (oneOf(kind, {"Rescue", "PrisonBreak"})) {
        agentTarget(group, "Prisoner");
    } else if (kind == "FreeSlave") {
        agentTarget(group, "Slave");
    } else if (kind == "Deliver") {
        agentTarget(group, "QuestEnder");
    } else if (kind == "Escort") {
        agentTarget("Shopkeeper", group);
    } else if (kind == "MayorQuest") {
        target1 = presetAgent;
    } else if (oneOf(kind, {"Destroy", "DestroyAll", "DestroyAndRetrieve", "UseAll", "UseObject", "PlantItem"})) {
        target1 = presetObject ? presetObject : quests.FindObjectType(group, giver, "Object");
    } else if (kind == "Retrieve") {
        target1 = presetObject ? presetObject : quests.FindRetrieveLocation(group, giver, "Object");
    } else if (kind == "RetrieveDontKill") {
        // The owner is needed first because the container is looked for in the owner's chunk. If
        // no container is found, target1 stays empty and the attempt fails although target2 is
        // set.
        if (const Ref<Agent> owner = quests.FindAgentType(group, giver, "Enemy")) {
            target1 = quests.FindRetrieveDontKillLocation(group, giver, "Object", owner);
            target2 = owner;
        }
    } else if (kind == "FindBombs") {
        target1 = presetObject ? presetObject : quests.FindObjectType(group, giver, "Object");
        // The second and third places are optional. With fewer containers on the level those
        // targets stay empty and the mission is still made.
        if (presetObjects.size() > 1) {
            target2 = presetObjects[1];
        }
        if (presetObjects.size() > 2) {
            target3 = presetObjects[2];
        }
    }
    // Returning here leaves numQuests unchanged, and setupQuests tries again with the next attempt
    // number.
    if (!target1) {
        return false;
    }
    quests.SetupQuestType(kind, giver, target1, target2, target3, static_cast<bool>(giver));
    quests.numQuests += 1;
    return true;
}

bool Quests::CheckIfQuested(Ref<PlayfieldObject> object1, Ref<PlayfieldObject> object2, std::string_view questerType) {
    const std::string& tag = object1->node()->tag;
    // Two things of one mission must not share a chunk. Agents and items skip this test; agents
    // get their own version of it below.
    if (tag != "Agent" && tag != "Item" && object2 && object1->startingChunk() == object2->startingChunk()) {
        return true;
    }
    if (const Ref<Agent> a = agentOf(object1)) {
        const Ref<Agent> b = agentOf(object2);
        // A player can be neither side of a mission. An empty object2 leaves b empty, so the tests
        // on b do not apply.
        if (a->isPlayer > 0 || (b && b->isPlayer > 0) || (b && b->startingChunk() == a->startingChunk()) || b == a) {
            return true;
        }
        // These roles need someone the player can deal with. An agent whose modProtectsProperty is
        // 1 must be friendly, while others only must not be Hateful. A hidden hatred in the
        // relationship record also rules the agent out.
        if (oneOf(questerType, {"QuestGiver", "QuestEnder", "OTHER FRIENDLIES"}) && gc->playerAgent) {
            const std::string rel = a->relationships->GetRel(gc->playerAgent);
            const Shared<Relationship> record = a->relationships->GetRelationship(gc->playerAgent);
            if ((a->oma->modProtectsProperty() == 1 && !quest_rules::friendlyRel(rel)) || rel == "Hateful" ||
                (record && (record->secretHate || record->mechHate))) {
                return true;
            }
        }
        // The role must match the agent's state: a Prisoner must be held, a Slave must have
        // owners, and a giver or ender must not be a prisoner. Hidden agents suit no role.
        if ((questerType == "Prisoner" && a->prisoner < 1) || (questerType == "Slave" && a->slaveOwners.empty()) ||
            (oneOf(questerType, {"QuestGiver", "QuestEnder"}) && a->prisoner >= 1) || a->oma->hidden()) {
            return true;
        }
    }
    // One live mission per chunk: a chunk that holds the giver, the ender or the target of a
    // mission in mainQuestList is closed to another.
    const int chunk = object1->startingChunk();
    return mainQuestList.any([&](const Shared<Quest>& quest) {
        return quest->chunkQuestGiver == chunk || quest->chunkQuestEnder == chunk || quest->chunkTarget == chunk ||
               quest->questTarget1 == object1 || quest->questTarget2 == object1;
    });
}

// Returns false when the chunk belongs to a player's own side. One such player is enough to close
// it for the whole group.
bool Quests::SpecialCasesCheck(Ref<Chunk> myChunk) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if ((myChunk->description == "PoliceStation" && player->enforcer) ||
            (myChunk->description == "MilitaryOutpost" && player->agentName() == "Soldier")) {
            return false;
        }
    }
    return true;
}

bool Quests::isAlignedInChunk(Ref<PlayfieldObject> myTarget) {
    const auto alignedToAPlayer = [](const Ref<Agent>& agent) {
        return gc->playerAgentList.any(
            [&](Ref<Agent> player) { return agent->relationships->GetRel(player) == "Aligned"; });
    };
    if (const Ref<Agent> target = agentOf(myTarget)) {
        // Tests the target's whole group, meaning the same chunk and owner number, and the target
        // itself is among them. One member Aligned with a player protects them all.
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent->startingChunk() == target->startingChunk() && agent->ownerID == target->ownerID &&
                alignedToAPlayer(agent)) {
                return true;
            }
        }
        return gc->playerAgentList.any([&](Ref<Agent> player) {
            return player->agentName() == target->agentName() && (sparesOwnKind(*player) || sparesOwnKind(*target));
        });
    }
    if (const Ref<ObjectReal> object = objectOf(myTarget)) {
        return gc->agentList.any([&](Ref<Agent> agent) {
            // A thing counts as aligned through its owners: an agent in the same chunk with the
            // object's owner number must be Aligned with a player.
            return agent->startingChunk() == object->startingChunk() && agent->ownerID == object->owner() &&
                   alignedToAPlayer(agent);
        });
    }
    return false;
}

// Picks the target name or group that suits a giver's type and the kind of mission. The result is
// passed on to the Find methods, which resolve it through RandomSelect.
std::string Quests::setQuestInfo(std::string_view agentName, std::string_view questType) {
    struct Row {
        std::initializer_list<std::string_view> kinds;
        std::initializer_list<const char*> drugDealer;
        std::initializer_list<const char*> gangbanger;
        std::initializer_list<const char*> gangbangerB;
        std::initializer_list<const char*> shopkeeper;
    };
    static const Row kRows[] = {
        {{"Kill", "KillAndRetrieve"},
         {"DrugDealer", "Shopkeeper", "Hooligans"},
         {"GangbangerB", "HooligansNoGangbangers", "BusinessOwners"},
         {"Gangbanger", "HooligansNoGangbangers", "BusinessOwners"},
         {"Shopkeeper", "Hooligans"}},
        {{"RetrieveDontKill", "GiveStatusEffect"},
         {"Shopkeeper"},
         {"HooligansNoGangbangers", "BusinessOwners"},
         {"HooligansNoGangbangers", "BusinessOwners"},
         {"Shopkeeper"}},
        {{"RoughUp"},
         {"Hooligans"},
         {"HooligansNoGangbangers", "BusinessOwners"},
         {"HooligansNoGangbangers", "BusinessOwners"},
         {"Hooligans"}},
        {{"Rescue"}, {"Prostitute", "Slave"}, {"Gangbanger"}, {"GangbangerB"}, {"Prostitute"}},
        {{"PrisonBreak"}, {"DrugDealer", "Slave"}, {"Gangbanger"}, {"GangbangerB"}, {"Shopkeeper"}},
        {{"Escort"}, {"Shopkeeper"}, {"Gangbanger"}, {"GangbangerB"}, {"Shopkeeper"}},
        {{"Deliver"}, {"Hooligans"}, {"Gangbanger"}, {"GangbangerB"}, {"Shopkeeper"}},
        {{"Destroy", "DestroyAndRetrieve"}, {"TrashCan"}, {"TrashCan"}, {"TrashCan"}, {"TrashCan"}},
        {{"UseObject"}, {"Computer"}, {"Computer"}, {"Computer"}, {"Computer"}},
        {{"FreeSlave"}, {"Slave"}, {"Slave"}, {"Slave"}, {"Slave"}},
    };
    for (const Row& row : kRows) {
        if (!oneOf(questType, row.kinds)) {
            continue;
        }
        const std::initializer_list<const char*>* column = nullptr;
        if (agentName == "DrugDealer") {
            column = &row.drugDealer;
        } else if (agentName == "Gangbanger") {
            column = &row.gangbanger;
        } else if (agentName == "GangbangerB") {
            column = &row.gangbangerB;
        } else if (agentName == "Shopkeeper") {
            column = &row.shopkeeper;
        }
        // Bartenders and clerks can be givers but have no column, so they get an empty name.
        if (column == nullptr) {
            return {};
        }
        List<std::string> choices;
        for (const char* choice : *column) {
            choices.add(choice);
        }
        // A single choice is returned without drawing a random number. A DrugDealer's Rescue has
        // two, Prostitute and Slave, and one of them is drawn.
        return choices.size() == 1 ? choices[0] : choices[rng::range(0, choices.size())];
    }
    // Reached by kinds that no row lists, such as KillAll, UseAll and Retrieve.
    return {};
}

Ref<Agent> Quests::FindAgentType(std::string questTargetName, Ref<Agent> questAgent, std::string agentType) {
    const std::string wanted = gc->rnd->RandomSelect(questTargetName, "Agents", questTargetName);
    List<Ref<Agent>> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->agentName() == wanted && !wanted.empty()) {
            found.add(agent);
        }
    }
    if (found.empty()) {
        return {};
    }
    // One agent is drawn and checked. If it is unfit, the others are not tried; the empty result
    // makes the attempt fail and setupQuests starts the next.
    const Ref<Agent> picked = found[rng::range(0, found.size())];
    return CheckIfQuested(picked, questAgent, agentType) ? Ref<Agent>() : picked;
}

Ref<ObjectReal> Quests::FindObjectType(std::string questTargetName, Ref<Agent> questAgent, std::string objectType) {
    for (int pass = 0; pass < kTargetSearches; ++pass) {
        // The name is drawn again on each pass, so a group can lead to another type of object when
        // the last one was missing or unfit.
        const std::string wanted = gc->rnd->RandomSelect(questTargetName, "Objects", questTargetName);
        List<Ref<ObjectReal>> found;
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (!wanted.empty() && object->objectName() == wanted) {
                found.add(object);
            }
        }
        if (found.empty()) {
            continue;
        }
        const Ref<ObjectReal> picked = found[rng::range(0, found.size())];
        // Both conditions must hold: the object is free for a mission, and IsChunkDangerous is
        // true for it.
        if (!CheckIfQuested(picked, questAgent, objectType) && IsChunkDangerous(picked)) {
            return picked;
        }
    }
    logInfo("Couldn't FindObjectType " + questTargetName + ", " + objectType);
    return {};
}

/// A drawn container among those that exist; the register loses the numbers of destroyed ones.
static Ref<ObjectReal> drawContainer() {
    const List<Ref<ObjectReal>> chests = gc->chestDic.values();
    return chests.empty() ? Ref<ObjectReal>() : chests[rng::range(0, chests.size())];
}

// The name is ignored, since any container may hold the item. Draws can repeat, so an empty result
// does not prove that no container fits.
Ref<ObjectReal> Quests::FindRetrieveLocation(std::string /*questTargetName*/, Ref<Agent> questAgent,
                                             std::string objectType) {
    for (int i = 0; i < kTargetSearches && !gc->chestDic.empty(); ++i) {
        const Ref<ObjectReal> chest = drawContainer();
        if (chest && !CheckIfQuested(chest, questAgent, objectType) && IsChunkDangerous(chest)) {
            return chest;
        }
    }
    return {};
}

Ref<ObjectReal> Quests::FindRetrieveDontKillLocation(std::string /*questTargetName*/, Ref<Agent> /*questAgent*/,
                                                     std::string /*objectType*/, Ref<Agent> questAgent2) {
    for (int i = 0; i < kTargetSearches && !gc->chestDic.empty(); ++i) {
        const Ref<ObjectReal> chest = drawContainer();
        if (chest && chest->startingChunk() == questAgent2->startingChunk() &&
            (questAgent2->oma->modProtectsProperty() == 0 || chest->owner() > 0)) {
            return chest;
        }
    }
    return {};
}

}  // namespace gorvanth
