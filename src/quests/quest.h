#pragma once

#include <string>

#include "core/consts.h"
#include "core/fwd.h"
#include "engine/engine.h"
#include "quests/quest_status_type.h"

namespace gorvanth {

/// One mission of the level. Its status is held twice, as a word and as a code; `Quests::SetQuestProgress` writes both.
class Quest : public Record {
public:
    // What it is
    std::string questType;
    std::string questFlavor;
    std::string questText;
    int questNum = 0;
    int extraVar = 0;

    // People
    Ref<Agent> player;
    Ref<Agent> questGiver;
    Ref<Agent> questEnder;
    bool hasQuestGiver = false;
    bool hasQuestEnder = false;

    // Targets
    Ref<PlayfieldObject> questTarget1;
    Ref<PlayfieldObject> questTarget2;
    Ref<PlayfieldObject> questTarget3;
    std::string questTargetName1;
    std::string questTargetName2;
    std::string questTargetName3;
    std::string targetIDName;
    Shared<InvItem> targetItem;
    int totalTargets = 0;
    List<Ref<Agent>> questAgentList;
    List<Ref<ObjectReal>> questObjectList;
    bool createdLists = false;

    // Where, and on whose property
    Ref<Chunk> chosenChunk;
    int chosenChunkID = 0;
    int chunkQuestGiver = 0;
    int chunkQuestEnder = 0;
    int chunkTarget = 0;
    int ownerID = 0;  ///< 255 when there is no single owner
    List<int> ownerIDs;

    // Items handed over
    Shared<InvItem> startingItem1;
    Shared<InvItem> startingItem2;
    Shared<InvItem> reward1;
    Shared<InvItem> reward2;

    // Progress
    std::string questStatus = "NotAccepted";
    std::string previousQuestStatus;
    questStatusType questStatusCode = questStatusType::NotAccepted;
    questStatusType previousQuestStatusCode = questStatusType::NotAccepted;
    std::string failureReason;
    bool wasAccepted = false;
    bool discovered = false;
    bool tookRetrieveTarget = false;
    bool boughtItem = false;
    bool setTeleportOnce = false;
    int triggerPoint = 0;
    int triggerPoint2 = 0;
    int triggerPoint3 = 0;
    float lostItemBuffer = 0;  ///< seconds of grace used up

    // By player
    Array<int, 10> playerTally;
    Array<int, 10> itemsDestroyed;
    Array<bool, kPlayerNumbers> killedOnQuest;
    Array<bool, kPlayerNumbers> angeredOnQuest;

    // On the sheet and the map
    Ref<QuestSlot> questSlot;
    int questSlotNum = 0;
    Ref<ChooseQuestButton> chooseQuestButton;
    Ref<ChooseQuestButton> chooseQuestButton2;
    List<Ref<QuestMarker>> lineQuestMarkers;
    bool setupQuestMarkers = false;
    const Sprite* targetAgentSprite = nullptr;
    const Sprite* targetAgent2Sprite = nullptr;
    const Sprite* targetObjectSprite = nullptr;
    const Sprite* targetItemSprite = nullptr;
    const Sprite* startingItem1Sprite = nullptr;
    const Sprite* startingItem2Sprite = nullptr;
    const Sprite* reward1Sprite = nullptr;
    const Sprite* reward2Sprite = nullptr;
};

}  // namespace gorvanth
