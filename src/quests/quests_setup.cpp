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

constexpr int kNoSingleOwner = 255;
constexpr int kOfferedSlot = 3;

const Sprite* picture(const Map<std::string, const Sprite*>& dic, std::string_view name) {
    return dic.getOr(name, nullptr);
}

/// Forgets every secret grudge of the agent, towards anyone.
void calm(const Ref<Agent>& agent) {
    agent->hasSecretHate = false;
    agent->choseSecretHate = true;
    agent->cannotSecretHate = true;
    agent->choseRandomAligned = true;
    for (const Ref<Agent> other : gc->agentList) {
        guarded("Error while calming a mission agent: ", agent, [&] {
            if (const Shared<Relationship> rel = agent->relationships->GetRelationship(other)) {
                rel->secretHate = false;
                rel->mechHate = false;
            }
        });
    }
}

void addOwner(Quest& quest, int owner) {
    if (owner != 0) {
        quest.ownerIDs.add(owner);
    }
}

void prisonerOwners(Quest& quest, const Ref<Agent>& target) {
    quest.ownerID = kNoSingleOwner;
    quest.ownerIDs.add(kNoSingleOwner);
    addOwner(quest, gc->tileInfo->GetTileData(target->tr->position().xy())->owner);
}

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
        if (giver->relationships->GetRel(agent) == "Annoyed" && (agent->isPlayer != 0 || agent->employer)) {
            giver->relationships->SetRel(agent, "Neutral");
        }
        if (sameChunk) {
            calm(agent);
        }
    }
}

}  // namespace

void Quests::SetupQuestType(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                            Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
                            std::string questTargetName1, std::string questTargetName2,
                            std::string /*questTargetName3*/) {
    const Shared<Quest> mission = makeShared<Quest>();
    Quest& quest = *mission;
    mainQuestList.add(mission);
    unchangingQuestList.add(mission);
    quest.questType = randQuestType;
    quest.questFlavor = randQuestType;
    quest.player = gc->playerAgent;
    quest.questText = "QT" + randQuestType;
    quest.questGiver = questAgent;
    quest.hasQuestGiver = static_cast<bool>(questAgent);
    quest.chosenChunk = chosenChunk;
    if (chosenChunk) {
        quest.chosenChunkID = chosenChunk->chunkID;
        chosenChunk->finalQuest = mission;
    }
    quest.killedOnQuest.fill(false);
    quest.angeredOnQuest.fill(false);
    quest.playerTally.fill(0);
    quest.itemsDestroyed.fill(0);
    if (questAgent) {
        questAgent->questGiverQuest = mission;
        questAgent->hasQuestGiverQuest = true;
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (questAgent->relationships->GetRel(player) == "Annoyed") {
                questAgent->relationships->SetStrikes(player, 0);
                questAgent->relationships->SetRel(player, "Neutral");
            }
        }
        pacifyGiver(questAgent);
    }
    const Shared<InvItem> targetItem = makeShared<InvItem>();
    const GameResources& res = *gc->gameResources;
    const Ref<Agent> agent = agentOf(targetObject);
    const Ref<ObjectReal> object = objectOf(targetObject);

    const auto agentPicture = [&](const Ref<Agent>& who) {
        return who ? picture(res.bodyDic, who->objectName()) : nullptr;
    };
    const auto objectPicture = [&] { quest.targetObjectSprite = picture(res.objectDic, object->objectName()); };
    const auto itemPicture = [&] { quest.targetItemSprite = picture(res.itemDic, quest.questTargetName1); };
    const auto name2 = [&] {
        quest.questTargetName2 = questTargetName2.empty() ? object->objectName() : questTargetName2;
    };
    const auto retrieveIn = [&](const Ref<PlayfieldObject>& holder) {
        const Shared<InvItem> item = GetQuestRetrieveItem(mission, holder, questTargetName1);
        quest.questTargetName1 = item->invItemName;
    };
    const auto setTargetItem = [&](std::string name, int count) {
        targetItem->invItemName = std::move(name);
        targetItem->SetupDetails(false);
        if (count > 0) {
            targetItem->invItemCount = count;
        }
        quest.targetItem = targetItem;
    };
    const auto align = [&] {
        if (questAgent) {
            questAgent->relationships->SetRel(agent, "Aligned");
            agent->relationships->SetRel(questAgent, "Aligned");
        }
    };
    const auto objectTarget = [&] {
        quest.questEnder = questAgent;
        quest.questTarget1 = object;
    };
    const auto agentTarget = [&] {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
    };

    const std::string& kind = quest.questType;
    if (kind == "Kill") {
        agentTarget();
        agent->wontFlee = true;
        if (agent->gang != 0) {
            for (const Ref<Agent> member : gc->agentList) {
                if (member->gang == agent->gang) {
                    member->oma->setMustBeGuilty(true);
                }
            }
        }
        byPrisoner(quest, agent);
    } else if (kind == "KillAll") {
        agentTarget();
        quest.ownerID = agent->ownerID;
        addOwner(quest, agent->ownerID);
    } else if (kind == "KillAndRetrieve") {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        retrieveIn(agent);
        GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
        itemPicture();
        setTargetItem(quest.questTargetName1, 0);
        agent->wontFlee = true;
        byPrisoner(quest, agent);
    } else if (oneOf(kind, {"Retrieve", "RetrieveDontKill", "DestroyAndRetrieve"})) {
        objectTarget();
        if (kind == "RetrieveDontKill") {
            quest.questTarget2 = agentOf(targetObject2);
        }
        retrieveIn(object);
        GetQuestStartingItems(mission);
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
        object->setQuestChest(true);
        objectOwner(quest, object);
    } else if (oneOf(kind, {"Destroy", "DestroyAll", "UseObject", "UseAll", "PlantItem"})) {
        objectTarget();
        GetQuestStartingItems(mission);
        objectPicture();
        name2();
        if (oneOf(kind, {"Destroy", "DestroyAll"})) {
            object->attractAutoAim = true;
        }
        if (kind != "PlantItem") {
            object->importantToClient = true;
        }
        if (oneOf(kind, {"DestroyAll", "UseAll"})) {
            sameNamedOwners(quest, object);
        } else {
            objectOwner(quest, object);
        }
    } else if (kind == "Rescue" || kind == "FreeSlave") {
        agentTarget();
        align();
        calm(agent);
        if (kind == "Rescue") {
            if (gc->percentChance(50)) {
                quest.extraVar = 1;
            }
            prisonerOwners(quest, agent);
        } else {
            quest.ownerID = kNoSingleOwner;
            quest.ownerIDs.add(kNoSingleOwner);
            if (!agent->slaveOwners.empty() && agent->slaveOwners[0] && agent->slaveOwners[0]->ownerID != 0) {
                quest.ownerIDs.add(agent->slaveOwners[0]->ownerID);
            }
        }
    } else if (kind == "Escort") {
        quest.questEnder = agent;
        quest.questTarget1 = questAgent;
        GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(questAgent);
        quest.targetAgent2Sprite = agentPicture(agent);
        if (questAgent) {
            calm(questAgent);
        }
    } else if (kind == "PrisonBreak") {
        agentTarget();
        prisonerOwners(quest, agent);
    } else if (kind == "RoughUp") {
        agentTarget();
        byPrisoner(quest, agent);
    } else if (kind == "GiveStatusEffect") {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        quest.questTargetName1 = questTargetName1.empty() ? GetQuestStatusEffect(mission) : questTargetName1;
        GetQuestStartingItems(mission);
        quest.targetAgentSprite = agentPicture(agent);
        byPrisoner(quest, agent);
    } else if (kind == "Deliver") {
        quest.questEnder = agent;
        GetQuestStartingItems(mission);
        quest.questTargetName1 = questTargetName1;
        itemPicture();
        setTargetItem(quest.questTargetName1, 0);
    } else if (kind == "MayorQuest") {
        quest.questEnder = questAgent;
        quest.questTarget1 = agent;
        quest.questTargetName1 = "MayorHat";
        quest.targetObjectSprite = picture(res.objectDic, "Podium");
        GetQuestStartingItems(mission);
        setTargetItem("MayorHat", 1);
        quest.discovered = true;
        quest.ownerID = kNoSingleOwner;
        quest.ownerIDs.add(kNoSingleOwner);
    } else if (kind == "FindBombs") {
        quest.questEnder = questAgent;
        const Ref<PlayfieldObject> places[] = {targetObject, targetObject2, targetObject3};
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
            GetQuestRetrieveItem(mission, place, "BigBomb");
            if (place->startingChunkReal) {
                place->startingChunkReal->finalQuest = mission;
            }
        }
        GetQuestStartingItems(mission);
        setTargetItem("BigBomb", 3);
        quest.discovered = true;
        quest.ownerID = kNoSingleOwner;
        quest.ownerIDs.add(kNoSingleOwner);
    }

    quest.hasQuestEnder = static_cast<bool>(quest.questEnder);
    if (questAgent) {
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
        quest.chunkQuestGiver = questAgent->startingChunk();
    }
    for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2}) {
        if (target) {
            quest.chunkTarget = target->startingChunk();
            quest.targetIDName = target->objectName();
        }
    }
    if (gc->levelType != "Tutorial") {
        GetQuestRewards(mission);
    }
    SetupQuestMarkers(mission);
    int slot = kOfferedSlot;
    if (!agentQuest) {
        slot = AddQuest(gc->playerAgent, mission);
        if (slot == -1) {
            logError("Couldn't find quest slot");
            return;
        }
    }
    quest.questSlotNum = slot;
    if (questSheet) {
        quest.questSlot = questSheet->questSlot[slot];
    }
    for (const Ref<PlayfieldObject> who : {Ref<PlayfieldObject>(questAgent), Ref<PlayfieldObject>(quest.questEnder)}) {
        if (who) {
            who->setQuestNum(slot);
        }
    }
    for (const Ref<PlayfieldObject> target : {quest.questTarget1, quest.questTarget2, quest.questTarget3}) {
        if (target && oneOf(target->playfieldObjectType, {"Agent", "ObjectReal"})) {
            target->setQuestNum(slot);
        }
    }
}

Routine Quests::SetupQuestTypeLate(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                                   Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3,
                                   bool agentQuest, Shared<QuestLight> myQuestLight, int questNum) {
    co_await nextFrame();
    SetupQuestType(randQuestType, questAgent, targetObject, targetObject2, targetObject3, agentQuest,
                   myQuestLight->questTargetName1, myQuestLight->questTargetName2, myQuestLight->questTargetName3);
    ConvertToQuest(myQuestLight, mainQuestList[questNum]);
}

}  // namespace gorvanth
