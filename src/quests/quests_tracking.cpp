// The host's mission tick: each frame, whether each mission's objective is met, still open or lost.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "level/starting_point.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using quest_rules::agentOf;
using quest_rules::finished;
using quest_rules::holds;
using quest_rules::objectOf;
using quest_rules::severalPlayers;

// Seconds, summed from frame times in findLostItem, during which a multiplayer mission tolerates
// that its item is found neither in the world nor on a player.
constexpr float kLostItemGrace = 3.0F;
// Starting distance for the nearest-player search in rescuer. A player at this distance or beyond
// is never picked, and the local player stands in.
constexpr float kFarAway = 100000;

// Strictly less than half a chunk, so a thing at exactly that distance does not count as near.
bool near(Vec2 a, Vec2 b) {
    return distance(a, b) < LoadLevel::halfChunkSize;
}

// Drops the height, so all distances in these rules are measured on the ground plane. It
// dereferences its argument at once, so callers test for null first.
Vec2 placeOf(const Ref<PlayfieldObject>& thing) {
    return thing->tr->position().xy();
}

/// One mission's rules for one frame.
struct Tick {
    Quests& quests;
    // The handle and the reference below name the same mission: calls into Quests take the handle,
    // the rules read and write through the reference. The handle keeps the object alive while the
    // reference is in use.
    Shared<Quest> mission;
    Quest& quest;

    // Read afresh on every call, so a rule that has just completed or failed the mission sees the
    // new status later in the same tick.
    questStatusType code() const { return quest.questStatusCode; }

    void complete() { quests.SetQuestProgress(mission, "Completed"); }
    void keep() { quests.SetQuestProgress(mission, "Accepted"); }
    // Setting the status and starting the failure routine belong together. It does not end the
    // tick: a caller whose later steps must not run after a failure has to return by itself.
    void fail(std::string reason) {
        quests.SetQuestProgress(mission, "Failed", std::move(reason));
        quests.StartFailedRoutine(mission);
    }
    // The completed routine starts here only for missions with no giver. A mission that has one is
    // merely left at Completed by these rules.
    void finishIfGiverless() {
        if (!quest.questGiver) {
            quests.StartCompletedRoutine(mission);
        }
    }
    /// The player who last hit the thing gets the credit.
    void creditHitter(const Ref<Agent>& hitter) {
        // A hitter who is null or not a player leaves quest.player as it was, so callers that want
        // a fallback set the local player before calling this.
        if (hitter && gc->playerAgentList.contains(hitter)) {
            quest.player = hitter;
        }
    }
    // Callers that run on every frame pass unmarkedOnly as true. Those guarded by a trigger point
    // run once and leave it false.
    void markItem(std::string_view name, bool unmarkedOnly = false) {
        if (const Ref<Item> item = quest_rules::worldItemNamed(name, unmarkedOnly)) {
            quests.CreateQuestMarker(item, mission, "QuestTarget");
        }
    }
    // Clearing the reference after destroying the node makes a repeated call do nothing, as does a
    // null target. Callers can therefore drop a marker without asking whether it is still there.
    void dropMarker(const Ref<PlayfieldObject>& of) {
        if (of && of->questObjectMarker) {
            logInfo("Destroy QuestMarker for: {} - {}", of->debugName(), quest.questType);
            destroy(of->questObjectMarker->node());
            of->questObjectMarker = {};
        }
    }
    // With finishing false the mission is completed but its completed routine is not started from
    // here. retrieveDontKill uses that, because its mission can still fail when the owner dies
    // later.
    void takenBy(const Ref<Agent>& player, bool finishing) {
        complete();
        quest.tookRetrieveTarget = true;
        quest.player = player;
        if (finishing) {
            finishIfGiverless();
        }
    }
    /// Who has the item: the local player first, then, with several players, any of them.
    void holderSearch(const std::string& name, bool finishing, bool localFirst = true) {
        // killAndRetrieve passes localFirst as false because it has already tested the local
        // player itself.
        if (localFirst && holds(gc->playerAgent, name)) {
            takenBy(gc->playerAgent, finishing);
            return;
        }
        if (!severalPlayers()) {
            keep();
            return;
        }
        if (const Ref<Agent> holder = quest_rules::playerHolding(name)) {
            takenBy(holder, finishing);
            return;
        }
        // Nobody holds the item, so the mission is set to Accepted again even if someone held it a
        // frame ago. With several players the item is also looked for in the world and marked.
        keep();
        markItem(name, true);
    }
    // Matches by objectRealID rather than by reference, and passes over list entries that have
    // become null.
    bool listHasObject(const Ref<ObjectReal>& object) const {
        return object && quest.questObjectList.any([&](Ref<ObjectReal> listed) {
            return listed && listed->objectRealID == object->objectRealID;
        });
    }
    // Takes one snapshot per mission: createdLists is set even when nothing matched, and the list
    // is never refilled. Several kinds read an empty list as "the objects are gone", so a rebuild
    // on a later frame would change their meaning.
    void buildListOnce(auto&& wanted) {
        if (quest.createdLists) {
            return;
        }
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (wanted(object)) {
                quest.questObjectList.add(object);
            }
        }
        quest.createdLists = true;
    }
    // Collects the target together with any object sharing its objectRealID. A null target matches
    // nothing and gives an empty list.
    void listSameId() {
        const Ref<ObjectReal> target = objectOf(quest.questTarget1);
        buildListOnce(
            [&](const Ref<ObjectReal>& object) { return target && object->objectRealID == target->objectRealID; });
    }
    // Compares references, so the list holds the target alone and turning empty means that this
    // very object is gone.
    void listItself() {
        const Ref<ObjectReal> target = objectOf(quest.questTarget1);
        buildListOnce([&](const Ref<ObjectReal>& object) { return object == target; });
    }
    // Collects every object in the mission's chunk with the same name as the target. With
    // importantOnly, objects not flagged important are left out and do not hold the mission open.
    void listSameNameInChunk(bool importantOnly) {
        const Ref<ObjectReal> target = objectOf(quest.questTarget1);
        buildListOnce([&](const Ref<ObjectReal>& object) {
            return target && object->startingChunk() == quest.chunkTarget &&
                   object->objectName() == target->objectName() && (!importantOnly || object->important);
        });
    }
    /// The container is gone, so the item inside now lies somewhere.
    void markFallenItem() {
        // Set before the search, so the search is made once, whether or not the item turns up.
        quest.triggerPoint = 1;
        const Ref<Item> item = quest_rules::worldItemNamed(quest.questTargetName1);
        if (!item) {
            return;
        }
        quests.CreateQuestMarker(item, mission, "QuestTarget");
        // In a streaming world questTarget2 is overwritten with the fallen item. Only retrieve and
        // destroyAndRetrieve come through here, and neither reads questTarget2; retrieveDontKill
        // keeps its owner in that field and must not use this method.
        if (gc->streamingWorld) {
            quest.questTarget2 = item;
            dropMarker(quest.questTarget1);
        }
    }

    // The kinds

    void plantOrUse(bool failsWhenGone) {
        // Shared by two kinds that differ only when the list is empty: planting fails because the
        // place is destroyed, while using leaves the status untouched.
        listSameId();
        if (quest.questObjectList.empty()) {
            if (failsWhenGone) {
                fail("FailPlantLocationDestroyed");
            }
            return;
        }
        const Ref<ObjectReal> target = objectOf(quest.questTarget1);
        for (int i = 0; i < quest.questObjectList.size(); ++i) {
            if (target && target->usedObject()) {
                complete();
                // The agent recorded on the object as its user gets the credit, which need not be
                // the local player.
                quest.player = target->usedQuestObject;
                finishIfGiverless();
            } else {
                keep();
            }
        }
    }

    void useAll() {
        listSameNameInChunk(false);
        // Starts true and is only cleared by an object that still exists and is unused. With three
        // objects, one gone and two used, the mission is therefore complete.
        bool allUsed = true;
        for (int i = 0; i < quest.questObjectList.size(); ++i) {
            const Ref<ObjectReal> object = quest.questObjectList[i];
            if (!object) {
                continue;
            }
            // A failed object decides the mission at once, whatever the state of the others, so
            // the walk stops here before any completion can be set.
            if (object->failedUseObject) {
                quest.player = gc->playerAgent;
                fail("FailTimeUp");
                return;
            }
            if (!object->usedObject()) {
                // questTrigger marks the object as dealt with, so its marker is taken down once,
                // on the first frame it is seen used.
                allUsed = false;
            } else if (object->questTrigger == 0 && object->questObjectMarker) {
                object->questTrigger = 1;
                destroy(object->questObjectMarker->node());
                object->questObjectMarker = {};
            }
        }
        if (allUsed) {
            complete();
            quests.doPlayerTally(mission);
            if (quest.chosenChunk) {
                gc->tileInfo->TurnOffLights(quest.chosenChunk->chunkID, true);
            }
            // The order in this branch is status, tally, lights, then the completed routine, which
            // starts only once the rest is done.
            finishIfGiverless();
        } else if (code() != questStatusType::Failed) {
            // The mission is ticked again after it has failed, and without this test a later frame
            // would set it back to Accepted.
            keep();
        }
    }

    void destroyOne() {
        listItself();
        if (quest.questObjectList.empty()) {
            complete();
            // The object has left the list, but the reference may still resolve. If it does, its
            // last hitter is credited; if not, quest.player stays as it is.
            if (const Ref<ObjectReal> target = objectOf(quest.questTarget1)) {
                creditHitter(target->lastHitByAgent);
            }
            finishIfGiverless();
        } else {
            keep();
        }
    }

    void destroyAll() {
        // Only important objects are listed, so the mission completes when the last of those is
        // gone. The work may be shared among players, hence the tally in place of a single credit.
        listSameNameInChunk(true);
        if (!quest.questObjectList.empty()) {
            keep();
            return;
        }
        complete();
        quests.doPlayerTally(mission);
        finishIfGiverless();
    }

    void destroyAndRetrieve() {
        listSameId();
        const std::string& name = quest.questTargetName1;
        if (!quest.questObjectList.empty()) {
            for (int i = 0; i < quest.questObjectList.size(); ++i) {
                keep();
            }
            // Runs after keep, so a player who got the item out while the container still stands
            // turns the status to Completed within the same tick.
            if (holds(gc->playerAgent, name)) {
                takenBy(gc->playerAgent, true);
            } else if (severalPlayers()) {
                if (const Ref<Agent> holder = quest_rules::playerHolding(name)) {
                    takenBy(holder, true);
                }
            }
            return;
        }
        // The first tick after the container is gone only marks the fallen item. Because
        // triggerPoint is then 1, the following ticks go on to look for a holder.
        if (quest.triggerPoint == 0) {
            markFallenItem();
            return;
        }
        holderSearch(name, true);
    }

    void retrieve() {
        listItself();
        // Unlike in destroyAndRetrieve, the holder search below follows in the same tick, so an
        // item picked up as the container vanished is noticed at once.
        if (quest.triggerPoint == 0 && !listHasObject(objectOf(quest.questTarget1))) {
            markFallenItem();
        }
        holderSearch(quest.questTargetName1, true);
    }

    void retrieveDontKill() {
        const Ref<ObjectReal> container = objectOf(quest.questTarget1);
        // Looks in the level's own object list, as this kind builds no list for the mission.
        // triggerPoint limits the marking to one time.
        if (quest.triggerPoint == 0 && !gc->objectRealList.contains(container)) {
            quest.triggerPoint = 1;
            markItem(quest.questTargetName1);
        }
        const Ref<Agent> owner = agentOf(quest.questTarget2);
        // questTarget2 is the owner who must survive. This is tested before the holder search, so
        // the owner's death fails the mission even when a player already has the item.
        if (owner && finished(owner)) {
            fail({});
        } else {
            holderSearch(quest.questTargetName1, false);
        }
    }

    /// The carrier's item fell somewhere; false when it is lost for good.
    bool findLostItem(const Ref<Agent>& carrier, bool mayor) {
        const std::string& name = quest.questTargetName1;
        // For the mayor during a cinematic the world lookup is skipped, so the search goes
        // straight on to what the players hold.
        if (const Ref<Item> item = (mayor && gc->cinematic) ? Ref<Item>() : quest_rules::worldItemNamed(name)) {
            quests.CreateQuestMarker(item, mission, "QuestTarget");
            return true;
        }
        // A player has it, so it is not lost. Outside the mayor's mission triggerPoint returns to
        // 0, which makes killAndRetrieve repeat this check on the next tick.
        if (quest_rules::anyPlayerHolds(name)) {
            if (!mayor) {
                quest.triggerPoint = 0;
            }
            return true;
        }
        // Multiplayer only: each call adds one frame time and reports the item as not yet lost. At
        // 2.95 seconds a frame of 0.1 gives 3.05, which is over the limit, so the result is false
        // and the caller fails the mission. With a single player the loss counts at once.
        if (gc->multiplayerMode && quest.lostItemBuffer < kLostItemGrace) {
            quest.lostItemBuffer += Time::deltaTime();
            if (mayor) {
                if (quest.lostItemBuffer > kLostItemGrace) {
                    return false;
                }
                // The mayor's check is repeated only if he fell in a hole. Otherwise triggerPoint
                // stays 1 and mayorQuest does not come back to this search.
                if (carrier && carrier->fellInHole()) {
                    quest.triggerPoint = 0;
                }
                return true;
            }
            if (quest.lostItemBuffer <= kLostItemGrace) {
                quest.triggerPoint = 0;
                return true;
            }
        }
        return false;
    }

    void killAndRetrieve() {
        const Ref<Agent> target = agentOf(quest.questTarget1);
        const bool gone = target && finished(target);
        // Holders are looked for while the target is up, or after the loss of the item has been
        // dealt with. On the tick in between, with the target gone and triggerPoint still 0, only
        // the block below runs.
        if (!gone || quest.triggerPoint != 0) {
            if (holds(gc->playerAgent, quest.questTargetName1)) {
                takenBy(gc->playerAgent, true);
            } else if (code() != questStatusType::Failed) {
                holderSearch(quest.questTargetName1, true, false);
            }
        }
        if (gone && quest.triggerPoint == 0) {
            // Must be set before findLostItem, which may put it back to 0 to ask for another try.
            // Set afterwards, it would wipe out that request and cut the grace time short.
            quest.triggerPoint = 1;
            if (!findLostItem(target, false)) {
                fail("FailLostItem");
            }
            dropMarker(target);
        }
    }

    void kill() {
        const Ref<Agent> target = agentOf(quest.questTarget1);
        // Turning into a zombie counts as killed. While the target is neither, the status is not
        // touched at all.
        if (target && (finished(target) || target->zombified)) {
            complete();
            creditHitter(target->lastHitByAgent);
            finishIfGiverless();
        }
    }

    void killAll() {
        const Ref<Agent> target = agentOf(quest.questTarget1);
        if (!target) {
            return;
        }
        // Falls back to the first owner when the present one is 0. A target with ownerID 0 and
        // initialOwnerID 3 makes everyone of owner 3 count.
        const int owner = target->ownerID != 0 ? target->ownerID : target->initialOwnerID;
        bool anyStanding = false;
        for (const Ref<Agent> agent : gc->agentList) {
            // Someone counts by where they began or by where they belong now, so a member who
            // changed owner is still wanted and one who joined later is too. The tests against 0
            // keep unowned agents from matching each other.
            const bool initial = agent->initialStartingChunk != 0 && agent->initialOwnerID != 0 &&
                                 agent->initialOwnerID == owner && agent->initialStartingChunk == quest.chunkTarget;
            const bool current = agent->startingChunk() != 0 && agent->ownerID != 0 &&
                                 agent->startingChunk() == quest.chunkTarget && agent->ownerID == owner;
            // Bouncers, guards and ghosts never hold the mission open, even with a matching owner
            // and chunk.
            if (!(initial || current) || oneOf(agent->agentName(), {"Bouncer", "Guard", "Guard2"}) || agent->ghost) {
                continue;
            }
            // A dead agent who will be resurrected or is teleporting still counts as standing, so
            // the mission does not complete in the moment before they are back. A zombified one is
            // down in any case.
            const bool standing = !agent->zombified && (!agent->dead() || agent->resurrect || agent->teleporting);
            if (standing) {
                anyStanding = true;
            } else if (agent->questTrigger == 0 && agent->questObjectMarker) {
                agent->questTrigger = 1;
                dropMarker(agent);
            }
        }
        if (!anyStanding) {
            complete();
            quests.doPlayerTally(mission);
            finishIfGiverless();
        }
    }

    void roughUp() {
        const Ref<Agent> target = agentOf(quest.questTarget1);
        if (!target) {
            return;
        }
        if (target->brain && !target->brain->Goals.empty() && target->brain->Goals[0]->goalName == "Flee") {
            // The local player is the fallback; creditHitter replaces them when the last hitter is
            // a player.
            quest.player = gc->playerAgent;
            creditHitter(target->lastHitByAgent);
            complete();
        }
        // Comes after the flee test, so a target who flees and is finished in the same tick ends
        // in failure. This also applies on frames after the mission was completed.
        if (finished(target)) {
            fail({});
        }
    }

    void giveStatusEffect() {
        const Ref<Agent> target = agentOf(quest.questTarget1);
        if (!target) {
            return;
        }
        if (target->statusEffects->hasStatusEffect(quest.questTargetName1)) {
            complete();
            quest.player = gc->playerAgent;
            creditHitter(target->lastHitByAgent);
            finishIfGiverless();
        }
        // Once the effect has been applied, the target's death no longer matters. The status is
        // read after complete above, so an effect that arrives together with death counts as
        // success.
        if (finished(target) && code() != questStatusType::Completed) {
            fail({});
        }
    }

    void deliver() {
        // Completion needs the carrier to hold the item beside the ender at this moment. On any
        // frame where that is not so, the mission goes back to Accepted and the item is looked for
        // and marked.
        if (quest.player && quest.questEnder && holds(quest.player, quest.questTargetName1) &&
            near(placeOf(quest.player), placeOf(quest.questEnder))) {
            complete();
            return;
        }
        keep();
        markItem(quest.questTargetName1, true);
    }

    /// True when every player counts the person hostile; a recently possessed player is forgiven once. A room
    /// server's own player hides out of play and counts for nobody, unless it is the only one.
    static bool hatesEveryone(const Ref<Agent>& person, bool annoyedWithStrikesCounts) {
        if (gc->playerAgentList.empty()) {
            return true;
        }
        // True when every listed player is a room server's own. The walk then counts them after
        // all, since skipping them would leave nobody to judge by.
        const bool onlyHidden =
            !gc->playerAgentList.any([](Ref<Agent> player) { return !RoomServer::IsServerPlayer(*player); });
        bool forgiven = false;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (RoomServer::IsServerPlayer(*player) && !onlyHidden) {
                continue;
            }
            const Shared<Relationship> rel = person->relationships->GetRelationship(player);
            // With no relationship on record the person is taken as Neutral, which makes the
            // answer false. It also means Annoyed can only come from an existing record, so
            // reading its strikes below needs no further null test.
            const relStatus code = rel ? rel->relTypeCode : relStatus::Neutral;
            const bool hostile = code == relStatus::Hostile ||
                                 (annoyedWithStrikesCounts && code == relStatus::Annoyed && rel->relStrikes >= 2);
            // One player who is not hostile settles the answer, and players later in the list are
            // then neither looked at nor forgiven.
            if (!hostile) {
                return false;
            }
            // The hostility is reset to Neutral with no hate, and the answer for this tick becomes
            // false even if all the other players are hated.
            if (player->statusEffects->recentlyPossessed) {
                person->relationships->SetRel(player, "Neutral");
                person->relationships->SetRelHate(player, 0);
                forgiven = true;
            }
        }
        return !forgiven;
    }

    void freeSlave() {
        const Ref<Agent> slave = agentOf(quest.questTarget1);
        if (!slave) {
            return;
        }
        if (finished(slave)) {
            fail("FailKilledSlave");
            return;
        }
        // Freed means having no owners now but having had one before. Someone who never had an
        // owner does not complete the mission.
        if (slave->slaveOwners.empty() && slave->hasFormerSlaveOwner) {
            complete();
            const Ref<Agent> former = slave->formerSlaveOwner;
            // A player who was the owner gets the credit for letting go. Otherwise it goes to the
            // player who last hit the former owner, if there is one.
            if (former && former->isPlayer != 0) {
                quest.player = former;
            } else {
                if (former) {
                    creditHitter(former->lastHitByAgent);
                }
            }
            finishIfGiverless();
            return;
        }
        // The walk goes on after a failure, so that every recently possessed player is forgiven all the same.
        bool accepted = false;
        bool hated = false;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (slave->relationships->GetRelCode(player) != relStatus::Hostile) {
                accepted = true;
            } else if (!player->statusEffects->recentlyPossessed) {
                hated = true;
            } else {
                slave->relationships->SetRel(player, "Neutral");
                slave->relationships->SetRelHate(player, 0);
                accepted = true;
            }
        }
        // Stricter than hatesEveryone: one hostile player who was not recently possessed is enough
        // to fail, even when another is on good terms. With no players listed, accepted stays
        // false and the mission fails as well.
        if (hated || !accepted) {
            fail("FailSlaveHatesYou");
        }
    }

    /// The person walks to where the mission ends: the giver, or out by an elevator.
    void arrival(const Ref<Agent>& person) {
        if (quest.hasQuestGiver) {
            // Being near is not enough: the prisoner values must match too, so someone whose value
            // is 2 does not complete the mission beside an ender whose value is 0.
            if (quest.questEnder && near(placeOf(person), placeOf(quest.questEnder)) &&
                person->prisoner == quest.questEnder->prisoner) {
                complete();
                quests.doPlayerTally(mission);
            } else {
                keep();
            }
            return;
        }
        // Without a giver, arrival takes two stages. Coming near the way out sets wantsToExit
        // below, and from the next tick on only reachedExit completes the mission.
        if (person->wantsToExit) {
            if (person->reachedExit) {
                complete();
                quests.doPlayerTally(mission);
                finishIfGiverless();
            } else {
                keep();
            }
            return;
        }
        // extraVar chooses the way out: 0 means the starting point, anything else the exit point.
        // Both arms are converted to the common base reference because a conditional needs one
        // type.
        const Ref<PlayfieldObject> leaving =
            quest.extraVar != 0 ? Ref<PlayfieldObject>(gc->exitPoint) : Ref<PlayfieldObject>(gc->startingPoint);
        if (leaving && near(placeOf(person), placeOf(leaving))) {
            person->wantsToExit = true;
        }
    }

    void sayAndMark(const Ref<Agent>& person) {
        const bool giver = quest.hasQuestGiver;
        const bool upper = quest.extraVar != 0;
        // Line, goal and marker text are chosen by the same two flags and must stay in step. With
        // no giver and extraVar 0 they are RescueStart, the down elevator and RescueMarker2.
        person->SayDialogue(giver ? "RescueToAgent" : (upper ? "RescueStart2" : "RescueStart"),
                            {.importantText = true});
        const Ref<PlayfieldObject> goal =
            giver ? Ref<PlayfieldObject>(quest.questGiver)
                  : (upper ? Ref<PlayfieldObject>(gc->elevatorUp) : Ref<PlayfieldObject>(gc->elevatorDown));
        if (goal) {
            quests.CreateQuestMarker(goal, mission, "QuestTarget");
        }
        // The text goes on the marker of the person being led, not on the one just made for the
        // goal.
        if (person->questObjectMarker && person->questObjectMarker->questMarkerText) {
            person->questObjectMarker->questMarkerText->SetText(giver ? "RescueMarker3"
                                                                      : (upper ? "RescueMarker4" : "RescueMarker2"));
        }
    }

    Ref<Agent> rescuer(const Ref<Agent>& prisoner) const {
        if (!severalPlayers()) {
            return gc->playerAgent;
        }
        // Whoever is recorded as having freed someone through a door is preferred, provided it is
        // a player; distance decides only when there is no such record.
        if (Door::freerAgent && Door::freerAgent->isPlayer > 0) {
            return Door::freerAgent;
        }
        Ref<Agent> nearest = gc->playerAgent;
        float best = kFarAway;
        for (const Ref<Agent> player : gc->playerAgentList) {
            const float d = distance(placeOf(player), placeOf(prisoner));
            if (d < best) {
                best = d;
                nearest = player;
            }
        }
        return nearest;
    }

    void tally(const Ref<Agent>& player) {
        // isPlayer counts from 1 and the tally from 0, so player 2 adds to slot 1. Null,
        // non-players and numbers above the tally's size are ignored.
        if (player && player->isPlayer > 0 && player->isPlayer <= quest.playerTally.size()) {
            quest.playerTally[player->isPlayer - 1] += 1;
        }
    }

    void rescue() {
        const Ref<Agent> prisoner = agentOf(quest.questTarget1);
        if (!prisoner) {
            return;
        }
        if (!quest.createdLists) {
            // Remembers every owned agent who started in the prisoner's chunk. The police station
            // case below needs this list to make peace with them.
            for (const Ref<Agent> agent : gc->agentList) {
                if (agent->startingChunk() == prisoner->startingChunk() && agent->ownerID != 0) {
                    quest.questAgentList.add(agent);
                }
            }
            quest.createdLists = true;
        }
        arrival(prisoner);
        // Runs once, on the first tick the prisoner is free while the mission is Accepted;
        // tookRetrieveTarget blocks a second run. arrival comes before it and may already have
        // changed the status.
        if (prisoner->prisoner == 0 && !quest.tookRetrieveTarget && code() == questStatusType::Accepted) {
            const Ref<Agent> by = rescuer(prisoner);
            tally(by);
            quest.tookRetrieveTarget = true;
            prisoner->relationships->start(prisoner->relationships->RescueFollowFailSafe(by, mission),
                                           "RescueFollowFailSafe");
            prisoner->relationships->JoinParty(by);
            prisoner->jobCode = jobType::Follow;
            prisoner->job = "Follow";
            prisoner->SetEmployer(by);
            prisoner->SetTraversable("");
            prisoner->SetFollowing(by);
            sayAndMark(prisoner);
            // When the rescuer is an enforcer or above the law, the station's people and the
            // prisoner are set to Neutral in both directions, since each side keeps its own view
            // of the other.
            if (prisoner->startingChunkRealDescription() == "PoliceStation" && (by->enforcer || by->aboveTheLaw)) {
                for (const Ref<Agent> guard : quest.questAgentList) {
                    guard->relationships->SetRel(prisoner, "Neutral");
                    prisoner->relationships->SetRel(guard, "Neutral");
                }
            }
        }
        // Someone who has reached the exit is past failing this way, so being finished counts only
        // before that.
        if (finished(prisoner) && !prisoner->reachedExit) {
            fail("FailKilledPrisoner");
        }
        if (hatesEveryone(prisoner, false)) {
            fail("FailPrisonerHatesYou");
        }
    }

    void escort() {
        const Ref<Agent> person = agentOf(quest.questTarget1);
        if (!person) {
            return;
        }
        arrival(person);
        // Being hired is what starts an escort, where a rescue waits for the prisoner to be free.
        // The latch and the Accepted test again limit this to one time.
        if (person->hasEmployer && !quest.tookRetrieveTarget && code() == questStatusType::Accepted) {
            tally(severalPlayers() ? person->employer : gc->playerAgent);
            quest.tookRetrieveTarget = true;
            sayAndMark(person);
        }
        if (finished(person) && !person->reachedExit) {
            fail("FailKilledEscort");
        }
        if (hatesEveryone(person, false)) {
            fail("FailEscortHatesYou");
        }
    }

    void showPodium() {
        // Only the marker is withheld during a cinematic. In multiplayer the podium update is sent
        // either way.
        if (!gc->cinematic) {
            if (const Ref<ObjectReal> podium = quest_rules::firstObjectNamed("Podium")) {
                quests.CreateQuestMarker(podium, mission, "QuestTarget");
            }
        }
        if (gc->multiplayerMode && gc->playerAgent) {
            gc->playerAgent->objectMult->RpcUpdateQuest("CreatePodium");
        }
    }

    void mayorQuest() {
        const Ref<Agent> mayor = agentOf(quest.questTarget1);
        if (!mayor) {
            return;
        }
        const Shared<InvItem> hat = mayor->inventory ? mayor->inventory->equippedArmorHead : Shared<InvItem>();
        const bool wearsHat = hat && hat->invItemName == "MayorHat";
        // triggerPoint is part of this test, so once the loss of the hat or the mayor has been
        // handled, later ticks take the first branch and go on watching for a player with the
        // item.
        const bool inOffice = (wearsHat && !mayor->dead()) || (mayor->resurrect && !mayor->zombified) ||
                              mayor->teleporting || quest.triggerPoint != 0;
        const std::string& name = quest.questTargetName1;
        if (inOffice) {
            // triggerPoint moves through stages: 0 at the start, 1 when the mayor's loss has been
            // handled, 2 when a player has the item and the podium is shown, 3 when the ending has
            // begun. Testing for less than 2 shows the podium once.
            if (holds(gc->playerAgent, name) && quest.triggerPoint < 2) {
                quest.triggerPoint = 2;
                showPodium();
            } else if (code() != questStatusType::Failed) {
                if (!severalPlayers()) {
                    keep();
                } else {
                    if (quest.triggerPoint < 2 && quest_rules::anyPlayerHolds(name)) {
                        quest.triggerPoint = 2;
                        showPodium();
                    }
                    keep();
                    if (!gc->cinematic) {
                        markItem(name, true);
                    }
                }
            }
        } else if (quest.triggerPoint == 0) {
            // Set before the search for the same reason as in killAndRetrieve: findLostItem may
            // reset it to 0 for another try.
            quest.triggerPoint = 1;
            if (!findLostItem(mayor, true)) {
                fail("FailLostItem");
            }
            dropMarker(mayor);
        }
        // Stage 3 takes the podium marker down once. As it is above 2, the tests earlier in this
        // method cannot show the podium again.
        if (gc->ending && gc->ending->endingState != 0 && quest.triggerPoint != 3) {
            quest.triggerPoint = 3;
            dropMarker(quest_rules::firstObjectNamed("Podium"));
            if (gc->multiplayerMode && gc->playerAgent) {
                gc->playerAgent->objectMult->RpcUpdateQuest("DestroyPodium");
            }
        }
    }

    void findBombs() {
        // The three arrays run in parallel: one index gives a container, the name of its bomb and
        // its trigger. Names and triggers are pointers, so writing a trigger changes the mission
        // itself.
        const Ref<ObjectReal> containers[] = {objectOf(quest.questTarget1), objectOf(quest.questTarget2),
                                              objectOf(quest.questTarget3)};
        const std::string* names[] = {&quest.questTargetName1, &quest.questTargetName2, &quest.questTargetName3};
        int* triggers[] = {&quest.triggerPoint, &quest.triggerPoint2, &quest.triggerPoint3};
        if (!quest.createdLists) {
            for (const Ref<ObjectReal> container : containers) {
                if (container) {
                    quest.questObjectList.add(container);
                }
            }
            quest.createdLists = true;
        }
        bool bombInContainer = false;
        for (int i = 0; i < 3; ++i) {
            const Ref<ObjectReal> container = containers[i];
            if (!container) {
                continue;
            }
            const bool stands = listHasObject(container);
            const bool holdsBomb = container->objectInvDatabase && container->objectInvDatabase->HasItem(*names[i]);
            bombInContainer = bombInContainer || holdsBomb;
            // Passes over a bomb already dealt with, or one still in its standing container. What
            // is left is the first tick on which the bomb is out or the container is gone, so the
            // count below drops once per bomb.
            if (*triggers[i] != 0 || (stands && holdsBomb)) {
                continue;
            }
            *triggers[i] = 1;
            if (quest.targetItem) {
                quest.targetItem->invItemCount -= 1;
            }
            if (stands) {
                dropMarker(container);
                container->setUsedObject(true);
            }
            markItem(*names[i]);
        }
        const bool lying = quest_rules::worldItemNamed(*names[0]) || quest_rules::worldItemNamed(*names[1]) ||
                           quest_rules::worldItemNamed(*names[2]);
        // A bomb carried by a player is neither in a container nor lying about, so it counts as
        // found. The mission returns to Accepted if one is dropped again.
        if (!bombInContainer && !lying) {
            complete();
            quest.tookRetrieveTarget = true;
            if (!gc->playerAgentList.empty()) {
                // The last player in the list is credited, whoever picked up the bombs.
                quest.player = gc->playerAgentList[gc->playerAgentList.size() - 1];
            }
            finishIfGiverless();
        } else {
            keep();
        }
    }

    void prisonBreak() {
        if (!quest.createdLists) {
            for (const Ref<Agent> agent : gc->agentList) {
                if (agent->startingChunk() == quest.chunkTarget && agent->ownerID == 0) {
                    quest.questAgentList.add(agent);
                }
            }
            quest.createdLists = true;
        }
        bool chance = false;
        bool someoneInside = false;
        for (int i = 0; i < quest.questAgentList.size(); ++i) {
            const Ref<Agent> member = quest.questAgentList[i];
            if (!member) {
                continue;
            }
            // Dead with neither a resurrection nor a teleport under way, the same allowance
            // killAll makes.
            const bool down = member->dead() && !member->resurrect && !member->teleporting;
            if (down && member->questTrigger == 0 && (member->prisoner >= 1 || member->prisonEscape >= 1) &&
                member->questObjectMarker) {
                member->questTrigger = 1;
                dropMarker(member);
            }
            // There is still a chance while a prisoner is alive inside or someone has already
            // escaped, even if the escaped one has died since. With one prisoner dead in the cell
            // and one escaped, the mission completes instead of failing.
            if (member->ownerID == 0 &&
                ((!down && member->prisoner >= 1) || (member->prisoner < 1 && member->prisonEscape >= 1))) {
                chance = true;
            }
            if (!down && member->prisoner >= 1 && member->ownerID == 0) {
                someoneInside = true;
                continue;
            }
            // Reached by members who are up and no longer held. questTrigger lets the marker, the
            // map marker and the tally happen once for each of them.
            if (!down && member->questTrigger == 0) {
                member->questTrigger = 1;
                dropMarker(member);
                if (!member->dead()) {
                    member->SpawnNewMapMarker();
                }
                if (Door::freerAgent && Door::freerAgent->isPlayer > 0) {
                    tally(Door::freerAgent);
                }
            }
        }
        // Tested first, because with everyone dead inside nobody is left in the cells either, and
        // that would otherwise pass for success. An empty list also ends here.
        if (!chance) {
            fail("FailKilledAllPrisoners");
        } else if (someoneInside) {
            keep();
        } else {
            quests.doPlayerTally(mission);
            complete();
            finishIfGiverless();
        }
    }

    void giverAndEnder() {
        if (!quest.hasQuestGiver) {
            return;
        }
        if (quest.questEnder && finished(quest.questEnder)) {
            fail("FailKilledQuestGiver");
        }
        // The giver's death matters only before the mission is accepted, while the ender's death
        // above fails it at any stage.
        if (quest.questGiver && finished(quest.questGiver) && code() == questStatusType::NotAccepted) {
            fail("FailKilledQuestGiver");
        }
        // Stricter than for prisoners and escorts: an annoyed giver with two or more strikes
        // counts as hostile.
        if (quest.questGiver && hatesEveryone(quest.questGiver, true)) {
            fail("FailQuestGiverHatesYou");
        }
    }

    void run() {
        // Kinds are matched by exact, case-sensitive text. One that matches nothing gets only the
        // giver and ender checks.
        const std::string& kind = quest.questType;
        if (kind == "PlantItem") {
            plantOrUse(true);
        } else if (kind == "UseObject") {
            plantOrUse(false);
        } else if (kind == "UseAll") {
            useAll();
        } else if (kind == "Destroy") {
            destroyOne();
        } else if (kind == "DestroyAll") {
            destroyAll();
        } else if (kind == "DestroyAndRetrieve") {
            destroyAndRetrieve();
        } else if (kind == "Retrieve") {
            retrieve();
        } else if (kind == "RetrieveDontKill") {
            retrieveDontKill();
        } else if (kind == "KillAndRetrieve") {
            killAndRetrieve();
        } else if (kind == "Kill") {
            kill();
        } else if (kind == "KillAll") {
            killAll();
        } else if (kind == "RoughUp") {
            roughUp();
        } else if (kind == "GiveStatusEffect") {
            giveStatusEffect();
        } else if (kind == "Deliver") {
            deliver();
        } else if (kind == "FreeSlave") {
            freeSlave();
        } else if (kind == "Rescue") {
            rescue();
        } else if (kind == "Escort") {
            escort();
        } else if (kind == "MayorQuest") {
            mayorQuest();
        } else if (kind == "FindBombs") {
            findBombs();
        } else if (kind == "PrisonBreak") {
            prisonBreak();
        }
        // Runs after every kind, so a failure over the giver or ender overrides whatever the kind
        // has just set in this tick.
        giverAndEnder();
    }
};

}  // namespace

void Quests::QuestUpdate() {
    for (int i = 0; i < mainQuestList.size(); ++i) {
        // Holds its own handle, so the mission outlives its tick even if a rule changes the list.
        // Completed and failed missions are not skipped, which is why some rules test for Failed
        // before setting Accepted.
        const Shared<Quest> mission = mainQuestList[i];
        Tick{*this, mission, *mission}.run();
    }
}

}  // namespace gorvanth
