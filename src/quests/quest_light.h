/*
 * Keeps a mission as plain data with no methods, so the code that fills it and the code that reads
 * it back must agree on every field. Where Quest refers to live agents, objects and chunks, this
 * record has numbers, strings and coordinates. Sprites, markers, trigger points and the
 * lostItemBuffer of Quest have no field here.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "quests/quest_status_type.h"

namespace gorvanth {

/// The stored copy of a mission, which holds things by id, name and position.
/// The names and the order of the fields are file format.
class QuestLight : public Record {
public:
    std::string questType;
    std::string questFlavor;
    std::string questText;

    // People
    int questGiverID = 0;
    // The id next to it starts at 0, so presence is recorded separately instead of being read from
    // the id.
    bool hasQuestGiver = false;
    std::string questGiverName;
    float questGiverPosX = 0;
    float questGiverPosY = 0;
    int questEnderID = 0;
    bool hasQuestEnder = false;
    std::string questEnderName;
    float questEnderPosX = 0;
    float questEnderPosY = 0;
    int playerID = 0;

    // Targets and items
    int questTarget1ID = 0;
    int questTarget2ID = 0;
    int questTarget3ID = 0;
    std::string questTarget1Type;
    std::string questTarget2Type;
    std::string questTarget3Type;
    std::string questTarget1NameReal;
    std::string questTarget2NameReal;
    std::string questTarget3NameReal;
    float questTarget1PosX = 0;
    float questTarget2PosX = 0;
    float questTarget3PosX = 0;
    float questTarget1PosY = 0;
    float questTarget2PosY = 0;
    float questTarget3PosY = 0;
    List<bool> questTargetDestroyed;
    List<bool> questTargetDead;
    List<bool> questTargetZombified;
    // Items are held as InvItemLight through a shared pointer that starts empty, so a mission
    // without such an item leaves it null.
    Shared<InvItemLight> targetItem;
    std::string questTargetName1;
    std::string questTargetName2;
    std::string questTargetName3;
    Shared<InvItemLight> reward1;
    Shared<InvItemLight> reward2;
    Shared<InvItemLight> startingItem1;
    Shared<InvItemLight> startingItem2;
    int chunkQuestGiver = 0;
    int chunkQuestEnder = 0;
    int chunkTarget = 0;
    int totalTargets = 0;
    std::string targetIDName;

    // Progress
    bool tookRetrieveTarget = false;
    // The word and the code below describe one state and must be filled together.
    std::string questStatus = "NotAccepted";
    questStatusType questStatusCode = questStatusType::NotAccepted;
    bool wasAccepted = false;
    std::string failureReason;
    int questSlotNum = 0;
    // Quest has a fixed Array of 10 here, while this List starts empty, so its length is whatever
    // the filling code added.
    List<int> playerTally;
    List<int> itemsDestroyed;
    int chosenChunkID = 0;
    int ownerID = 0;
    List<int> ownerIDs;
    bool discovered = false;
    bool setTeleportOnce = false;
    List<bool> killedOnQuest;
    List<bool> angeredOnQuest;
    bool boughtItem = false;
    int questNum = 0;
    int extraVar = 0;
};

}  // namespace gorvanth
