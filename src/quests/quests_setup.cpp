// From a chosen kind and its participants to a mission of the level: ender, targets, names, pictures, owners, items,
// rewards, markers and the slot on the sheet.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quest_light.h"
#include "quests/quest_rules.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using quest_rules::agentOf;
using quest_rules::objectOf;

// Builds one mission from a kind and its participants. SetupQuestType registers an empty mission
// and makes its giver friendly, then looks the kind up in kindSteps and runs the matching
// KindSetup method, which fills in ender, targets, names, pictures and owners through references
// to the mission. After that the participants are linked, rewards and markers are set up, and the
// mission is either left on offer or accepted through AddQuest. Its slot number comes last,
// because only then is it known. SetupQuestTypeLate does the same a frame later from a stored
// QuestLight.
constexpr int kNoSingleOwner = 255;
// Slot of a mission that is merely offered by a giver. It also indexes questSheet->questSlot, so
// that array needs at least four entries.
constexpr int kOfferedSlot = 3;

// A name without a picture gives nullptr, not an error.
const Sprite* picture(const Map<std::string, const Sprite*>& dic, std::string_view name) {
    return dic.getOr(name, nullptr);
}

/// Forgets every secret grudge of the agent, towards anyone.
void calm(const Ref<Agent>& agent) {
    agent->hasSecretHate = false;
    agent->choseSecretHate = true;
    agent->cannotSecretHate = true;
    agent->choseRandomAligned = true;
    // Walks all agents but only touches relations that already exist.
    for (const Ref<Agent> other : gc->agentList) {
        guarded("Error while calming a mission agent: ", agent, [&] {
            if (const Shared<Relationship> rel = agent->relationships->GetRelationship(other)) {
                rel->secretHate = false;
                rel->mechHate = false;
            }
        });
    }
}

// Owner 0 means unowned and is never recorded.
void addOwner(Quest& quest, int owner) {
    if (owner != 0) {
        quest.ownerIDs.add(owner);
    }
}

// For a captive the property that counts is the one it is held on, so the owner is read from the
// tile under it. On a tile of owner 3 the mission gets ownerID 255 and the list 255, 3; on an
// unowned tile the list is just 255.
void prisonerOwners(Quest& quest, const Ref<Agent>& target) {
    quest.ownerID = kNoSingleOwner;
    quest.ownerIDs.add(kNoSingleOwner);
    addOwner(quest, gc->tileInfo->GetTileData(target->tr->position().xy())->owner);
}

// A free target brings its own owner: with ownerID 4 the mission gets 4 and a list of 4.
void byPrisoner(Quest& quest, const Ref<Agent>& target) {
    if (target->prisoner != 0) {
        prisonerOwners(quest, target);
    } else {
        quest.ownerID = target->ownerID;
        addOwner(quest, target->ownerID);
    }
}

void objectOwner(Quest& quest, const Ref<ObjectReal>& object) {
    quest.ownerID = object->owner();
    addOwner(quest, object->owner());
}

// For missions about all objects of a name: ownerID comes from the target, while the list takes in
// the owner of each such object starting in the target's chunk. Unowned ones add nothing.
void sameNamedOwners(Quest& quest, const Ref<ObjectReal>& target) {
    quest.ownerID = target->owner();
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object->startingChunk() == target->startingChunk() && object->objectName() == target->objectName()) {
            addOwner(quest, object->owner());
        }
    }
}

/// The giver and everyone who shares its property stop guarding it and bearing grudges.
void pacifyGiver(const Ref<Agent>& giver) {
    giver->oma->setModProtectsProperty(0);
    for (const Ref<Agent> agent : gc->agentList) {
        const bool sameChunk = agent->startingChunk() == giver->startingChunk();
        if (sameChunk && agent->ownerID == giver->ownerID) {
            agent->oma->setModProtectsProperty(0);
        }
        // Only players and hired agents are forgiven; annoyance with others stays.
        if (giver->relationships->GetRel(agent) == "Annoyed" && (agent->isPlayer != 0 || agent->employer)) {
            giver->relationships->SetRel(agent, "Neutral");
        }
        // This reaches everyone who starts in the giver's chunk, whoever owns their property.
        if (sameChunk) {
            calm(agent);
        }
    }
}

/// A new mission of the kind, registered as the last of the level's.
Shared<Quest> newMission(Quests& quests, const std::string& kind, const Ref<Agent>& giver) {
    const Shared<Quest> mission = makeShared<Quest>();
    Quest& quest = *mission;
    // Registered while still empty, so both lists already hold the mission when the later steps
    // run, and it is the last entry of mainQuestList.
    quests.mainQuestList.add(mission);
    quests.unchangingQuestList.add(mission);
    quest.questType = kind;
    quest.questFlavor = kind;
    // Provisional: AddQuest puts in whoever really accepts, and handing the mission back clears
    // it.
    quest.player = gc->playerAgent;
    // Builds a text key from the kind, for example QTKill for Kill.
    quest.questText = "QT" + kind;
    quest.questGiver = giver;
    quest.hasQuestGiver = static_cast<bool>(giver);
    quest.chosenChunk = quests.chosenChunk;
    if (quests.chosenChunk) {
        quest.chosenChunkID = quests.chosenChunk->chunkID;
        quests.chosenChunk->finalQuest = mission;
    }
    quest.killedOnQuest.fill(false);
    quest.angeredOnQuest.fill(false);
    quest.playerTally.fill(0);
    quest.itemsDestroyed.fill(0);
    return mission;
}

/// The giver takes the mission, forgives the players and stops guarding its property.
void welcomeGiver(const Ref<Agent>& giver, const Shared<Quest>& mission) {
    giver->questGiverQuest = mission;
    giver->hasQuestGiverQuest = true;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (giver->relationships->GetRel(player) == "Annoyed") {
            // The strikes are cleared along with the feeling, so the giver doesn't start out
            // Neutral with old offences still counted.
            giver->relationships->SetStrikes(player, 0);
            giver->relationships->SetRel(player, "Neutral");
        }
    }
    pacifyGiver(giver);
}

/// What each kind of mission sets up: its ender and targets, their pictures, the item asked for and the owners whose
/// property the mission touches.
struct KindSetup {
    // The references point at parameters and locals of SetupQuestType, so this object must not
    // outlive that call. The methods are const yet change the mission, because they write through
    // those references. Of agent and object, both taken from targetObject, a method uses the one
    // its kind needs, and it must be there.
    Quests& quests;
    const Shared<Quest>& mission;
    Quest& quest;
    const Ref<Agent>& questAgent;
    const Ref<PlayfieldObject>& targetObject;
    const Ref<PlayfieldObject>& targetObject2;
    const Ref<PlayfieldObject>& targetObject3;
    const std::string& questTargetName1;
    const std::string& questTargetName2;
    Shared<InvItem> targetItem;
    const GameResources& res;
    Ref<Agent> agent;
    Ref<ObjectReal> object;

    // Steps that several kinds share

    const Sprite* agentPicture(const Ref<Agent>& who) const {
        // A missing agent gives no picture, which covers missions without a giver.
        return who ? picture(res.bodyDic, who->objectName()) : nullptr;
    }

    void objectPicture() const { quest.targetObjectSprite = picture(res.objectDic, object->objectName()); }

    void itemPicture() const { quest.targetItemSprite = picture(res.itemDic, quest.questTargetName1); }

    // A name given by the caller wins over the object's own.
    void name2() const { quest.questTargetName2 = questTargetName2.empty() ? object->objectName() : questTargetName2; }

    // The item finally chosen may differ from the name asked for, so its name is written back.
    // itemPicture and setTargetItem read that name and have to come after this.
    void retrieveIn(const Ref<PlayfieldObject>& holder) const {
        const Shared<InvItem> item = quests.GetQuestRetrieveItem(mission, holder, questTargetName1);
        quest.questTargetName1 = item->invItemName;
    }

    void setTargetItem(std::string name, int count) const {
        targetItem->invItemName = std::move(name);
        // The name must be set first, since SetupDetails is given nothing else to go by.
        targetItem->SetupDetails(false);
        // A count of 0 means keep whatever count the item has by now.
        if (count > 0) {
            targetItem->invItemCount = count;
        }
        quest.targetItem = targetItem;
    }

    void align() const {
        if (questAgent) {
            questAgent->relationships->SetRel(agent, "Aligned");
            agent->relationships->SetRel(questAgent, "Aligned");
        }
    }

    void objectTarget() const {
        quest.questEnder = questAgent;
        quest.questTarget1 = object;
    }

    void agentTarget() const {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        quests.GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
    }

    // The kinds

    void kill() const {
        agentTarget();
        // Kill targets stand their ground.
        agent->wontFlee = true;
        // Gang 0 means no gang; without this test every agent outside a gang would be marked too.
        if (agent->gang != 0) {
            for (const Ref<Agent> member : gc->agentList) {
                if (member->gang == agent->gang) {
                    member->oma->setMustBeGuilty(true);
                }
            }
        }
        byPrisoner(quest, agent);
    }

    // Unlike kill, this doesn't ask whether the target is a prisoner: its own owner is always
    // used.
    void killAll() const {
        agentTarget();
        quest.ownerID = agent->ownerID;
        addOwner(quest, agent->ownerID);
    }

    void killAndRetrieve() const {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        // Done ahead of the starting items, so the item's final name is already in the mission by
        // then.
        retrieveIn(agent);
        quests.GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
        itemPicture();
        setTargetItem(quest.questTargetName1, 0);
        agent->wontFlee = true;
        byPrisoner(quest, agent);
    }

    /// Retrieve, RetrieveDontKill and DestroyAndRetrieve.
    void retrieve() const {
        const std::string& kind = quest.questType;
        objectTarget();
        // This kind names a second participant, an agent, instead of a second object. That is why
        // the picture below is the agent's and name2 is left out.
        if (kind == "RetrieveDontKill") {
            quest.questTarget2 = agentOf(targetObject2);
        }
        retrieveIn(object);
        quests.GetQuestStartingItems(mission);
        objectPicture();
        if (kind == "RetrieveDontKill") {
            quest.targetAgentSprite = agentPicture(agentOf(targetObject2));
        } else {
            name2();
        }
        if (kind != "Retrieve") {
            itemPicture();
        }
        setTargetItem(quest.questTargetName1, 0);
        // Marks the object holding the item as the mission's chest.
        object->setQuestChest(true);
        objectOwner(quest, object);
    }

    /// Destroy, DestroyAll, UseObject, UseAll and PlantItem.
    void destroyOrUse() const {
        const std::string& kind = quest.questType;
        objectTarget();
        quests.GetQuestStartingItems(mission);
        objectPicture();
        name2();
        if (oneOf(kind, {"Destroy", "DestroyAll"})) {
            object->attractAutoAim = true;
        }
        if (kind != "PlantItem") {
            object->importantToClient = true;
        }
        // The kinds that cover several objects gather the owners of all that share the name. With
        // owners 2, 5 and 0 in the chunk, 2 and 5 are listed.
        if (oneOf(kind, {"DestroyAll", "UseAll"})) {
            sameNamedOwners(quest, object);
        } else {
            objectOwner(quest, object);
        }
    }

    /// Rescue and FreeSlave.
    void rescue() const {
        agentTarget();
        // Giver and captive are aligned with each other before the captive's hidden grudges are
        // cleared.
        align();
        calm(agent);
        if (quest.questType == "Rescue") {
            if (gc->percentChance(50)) {
                quest.extraVar = 1;
            }
            prisonerOwners(quest, agent);
        } else {
            quest.ownerID = kNoSingleOwner;
            quest.ownerIDs.add(kNoSingleOwner);
            // Only the first slave owner is looked at, and only if it exists and owns property.
            if (!agent->slaveOwners.empty() && agent->slaveOwners[0] && agent->slaveOwners[0]->ownerID != 0) {
                quest.ownerIDs.add(agent->slaveOwners[0]->ownerID);
            }
        }
    }

    void escort() const {
        // The roles are swapped here: the giver is the one to be escorted and the other agent ends
        // the mission. AddQuest relies on this when it makes questTarget1 follow the player.
        quest.questEnder = agent;
        quest.questTarget1 = questAgent;
        quests.GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(questAgent);
        quest.targetAgent2Sprite = agentPicture(agent);
        if (questAgent) {
            calm(questAgent);
        }
    }

    void prisonBreak() const {
        agentTarget();
        // The tile's owner is taken without testing the prisoner flag.
        prisonerOwners(quest, agent);
    }

    void roughUp() const {
        agentTarget();
        byPrisoner(quest, agent);
    }

    void giveStatusEffect() const {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        // The caller's effect wins; otherwise one is picked. It is fixed before the starting items
        // are worked out.
        quest.questTargetName1 = questTargetName1.empty() ? quests.GetQuestStatusEffect(mission) : questTargetName1;
        quests.GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
        byPrisoner(quest, agent);
    }

    void deliver() const {
        // The receiver only ends the mission and isn't a target, so linkParticipants finds no
        // target and records no target chunk.
        quest.questEnder = agent;
        quests.GetQuestStartingItems(mission);
        quest.questTargetName1 = questTargetName1;
        itemPicture();
        setTargetItem(quest.questTargetName1, 0);
    }

    void mayorQuest() const {
        // Hat and podium are fixed, so the names passed in are ignored.
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        quest.questTargetName1 = "MayorHat";
        quest.targetObjectSprite = picture(res.objectDic, "Podium");
        quests.GetQuestStartingItems(mission);
        setTargetItem("MayorHat", 1);
        quest.discovered = true;
        quest.ownerID = kNoSingleOwner;
        quest.ownerIDs.add(kNoSingleOwner);
    }

    void findBombs() const {
        quest.questEnder = questAgent;
        const Ref<PlayfieldObject> places[] = {targetObject, targetObject2, targetObject3};
        // Pointers to the mission's three numbered fields, in the same order as places, so one
        // loop can fill all three sets. The name is written even when a place is missing; the rest
        // of the pass is then skipped.
        Ref<PlayfieldObject>* targets[] = {&quest.questTarget1, &quest.questTarget2, &quest.questTarget3};
        std::string* names[] = {&quest.questTargetName1, &quest.questTargetName2, &quest.questTargetName3};
        for (int i = 0; i < 3; ++i) {
            const Ref<ObjectReal> place = objectOf(places[i]);
            *names[i] = "BigBomb";
            if (!place) {
                continue;
            }
            *targets[i] = place;
            place->setQuestChest(true);
            quests.GetQuestRetrieveItem(mission, place, "BigBomb");
            // Each bomb's chunk gets this mission as its final one, as the places can lie in
            // different chunks.
            if (place->startingChunkReal) {
                place->startingChunkReal->finalQuest = mission;
            }
        }
        quests.GetQuestStartingItems(mission);
        setTargetItem("BigBomb", 3);
        quest.discovered = true;
        quest.ownerID = kNoSingleOwner;
        quest.ownerIDs.add(kNoSingleOwner);
    }
};

using KindStep = void (KindSetup::*)() const;

// Built once, on the first call. Methods listed under several kinds read questType again to tell
// them apart, so a new kind added to one of them must also be handled inside it.
const Map<std::string, KindStep>& kindSteps() {
    static const Map<std::string, KindStep> kSteps{
        {"Kill", &KindSetup::kill},
        {"KillAll", &KindSetup::killAll},
        {"KillAndRetrieve", &KindSetup::killAndRetrieve},
        {"Retrieve", &KindSetup::retrieve},
        {"RetrieveDontKill", &KindSetup::retrieve},
        {"DestroyAndRetrieve", &KindSetup::retrieve},
        {"Destroy", &KindSetup::destroyOrUse},
        {"DestroyAll", &KindSetup::destroyOrUse},
        {"UseObject", &KindSetup::destroyOrUse},
        {"UseAll", &KindSetup::destroyOrUse},
        {"PlantItem", &KindSetup::destroyOrUse},
        {"Rescue", &KindSetup::rescue},
        {"FreeSlave", &KindSetup::rescue},
        {"Escort", &KindSetup::escort},
        {"PrisonBreak", &KindSetup::prisonBreak},
        {"RoughUp", &KindSetup::roughUp},
        {"GiveStatusEffect", &KindSetup::giveStatusEffect},
        {"Deliver", &KindSetup::deliver},
        {"MayorQuest", &KindSetup::mayorQuest},
        {"FindBombs", &KindSetup::findBombs},
    };
    return kSteps;
}

/// The ender and the targets learn of the mission, and the mission where each of them starts.
void linkParticipants(const Shared<Quest>& mission, const Ref<Agent>& giver) {
    Quest& quest = *mission;
    quest.hasQuestEnder = static_cast<bool>(quest.questEnder);
    // Targets and ender are marked only for missions with a giver, which are the optional ones.
    if (giver) {
        for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2, quest.questTarget3}) {
            if (target) {
                target->hasOptionalQuest = true;
            }
        }
        if (quest.questEnder) {
            quest.questEnder->questEnderQuest = mission;
            quest.questEnder->hasQuestEnderQuest = true;
            quest.chunkQuestEnder = quest.questEnder->startingChunk();
        }
        quest.chunkQuestGiver = giver->startingChunk();
    }
    // The later target wins. In RetrieveDontKill the second target is the agent, so chunk and name
    // come from it when it exists, not from the object searched. The third target isn't
    // considered.
    for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2}) {
        if (target) {
            quest.chunkTarget = target->startingChunk();
            quest.targetIDName = target->objectName();
        }
    }
}

/// The giver, the ender and the targets that stand in the world show the mission's slot.
void showSlot(const Quest& quest, const Ref<Agent>& giver, int slot) {
    // Giver and ender may be one agent or absent; setting the same number twice does no harm.
    for (const Ref<PlayfieldObject> who : {Ref<PlayfieldObject>(giver), Ref<PlayfieldObject>(quest.questEnder)}) {
        if (who) {
            who->setQuestNum(slot);
        }
    }
    for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2, quest.questTarget3}) {
        // Other kinds of targets carry no slot number.
        if (target && oneOf(target->playfieldObjectType, {"Agent", "ObjectReal"})) {
            target->setQuestNum(slot);
        }
    }
}

}  // namespace

void Quests::SetupQuestType(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                            Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
                            std::string questTargetName1, std::string questTargetName2,
                            std::string /*questTargetName3*/) {
    const Shared<Quest> mission = newMission(*this, randQuestType, questAgent);
    Quest& quest = *mission;
    // A mission without a giver has nobody to calm, and hasQuestGiver is false for it.
    if (questAgent) {
        welcomeGiver(questAgent, mission);
    }
    // The members are initialized by name, and C++ requires them in the order of declaration, so
    // both lists must be reordered together.
    const KindSetup setup{.quests = *this,
                          .mission = mission,
                          .quest = quest,
                          .questAgent = questAgent,
                          .targetObject = targetObject,
                          .targetObject2 = targetObject2,
                          .targetObject3 = targetObject3,
                          .questTargetName1 = questTargetName1,
                          .questTargetName2 = questTargetName2,
                          .targetItem = makeShared<InvItem>(),
                          .res = *gc->gameResources,
                          .agent = agentOf(targetObject),
                          .object = objectOf(targetObject)};
    // An unlisted kind has no step; its mission goes on with only the common fields. The first
    // star reads the map entry, the second belongs to the call through a member pointer.
    if (const KindStep* step = kindSteps().find(quest.questType)) {
        (setup.**step)();
    }
    linkParticipants(mission, questAgent);
    // Tutorial missions pay nothing.
    if (gc->levelType != "Tutorial") {
        GetQuestRewards(mission);
    }
    SetupQuestMarkers(mission);
    int slot = kOfferedSlot;
    // A giver's mission waits to be accepted and keeps slot 3. Any other is accepted at once for
    // the local player. This must follow the kind's step, because AddQuest reads the starting
    // items and the target set there.
    if (!agentQuest) {
        slot = AddQuest(gc->playerAgent, mission);
        // Must be caught here, as -1 would otherwise be used as an index into the sheet's slots.
        if (slot == -1) {
            logError("Couldn't find quest slot");
            return;
        }
    }
    quest.questSlotNum = slot;
    if (questSheet) {
        quest.questSlot = questSheet->questSlot[slot];
    }
    showSlot(quest, questAgent, slot);
}

// The parameters are taken by value so that they survive the wait in the coroutine's own frame.
Routine Quests::SetupQuestTypeLate(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                                   Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3,
                                   bool agentQuest, Shared<QuestLight> myQuestLight, int questNum) {
    co_await nextFrame();
    SetupQuestType(randQuestType, questAgent, targetObject, targetObject2, targetObject3, agentQuest,
                   myQuestLight->questTargetName1, myQuestLight->questTargetName2, myQuestLight->questTargetName3);
    // questNum is read after the new mission was appended. With two missions in the list before,
    // the new one is at 2.
    ConvertToQuest(myQuestLight, mainQuestList[questNum]);
}

}  // namespace gorvanth
