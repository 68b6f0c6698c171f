#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"
#include "quests/quest_status_type.h"

namespace gorvanth {

/// Generates, tracks and pays out the missions of a level, and follows each player's big quest through the run.
class Quests : public Component {
public:
    Quests();
    ~Quests() override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void RealStart();

    // Generation
    void setupQuests();
    /// True when `object1` is unfit for that role.
    bool CheckIfQuested(Ref<PlayfieldObject> object1, Ref<PlayfieldObject> object2, std::string_view questerType);
    bool SpecialCasesCheck(Ref<Chunk> myChunk);
    bool isAlignedInChunk(Ref<PlayfieldObject> myTarget);
    bool IsChunkDangerous(Ref<PlayfieldObject> myObject);
    std::string setQuestInfo(std::string_view agentName, std::string_view questType);
    Ref<Agent> FindAgentType(std::string questTargetName, Ref<Agent> questAgent, std::string agentType);
    Ref<ObjectReal> FindObjectType(std::string questTargetName, Ref<Agent> questAgent, std::string objectType);
    Ref<ObjectReal> FindRetrieveLocation(std::string questTargetName, Ref<Agent> questAgent, std::string objectType);
    Ref<ObjectReal> FindRetrieveDontKillLocation(std::string questTargetName, Ref<Agent> questAgent,
                                                 std::string objectType, Ref<Agent> questAgent2);
    void SetupQuestType(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                        Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
                        std::string questTargetName1 = {}, std::string questTargetName2 = {},
                        std::string questTargetName3 = {});
    Routine SetupQuestTypeLate(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
                               Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
                               Shared<QuestLight> myQuestLight, int questNum);
    Shared<Quest> ConvertToQuest(Shared<QuestLight> myQuestLight, Shared<Quest> quest);

    // Items and rewards
    Shared<InvItem> GetQuestStartingItems(Shared<Quest> newQuest);
    Shared<InvItem> GetQuestRetrieveItem(Shared<Quest> newQuest, Ref<PlayfieldObject> targetObject,
                                         std::string specificItem);
    std::string GetQuestStatusEffect(Shared<Quest> newQuest);
    void GetQuestRewards(Shared<Quest> newQuest);
    Shared<InvItem> GetLevelExitChallengeItem();
    std::string GetRewardItem(bool secondTry);
    bool AgentHasSpaceForReward(Ref<Agent> myAgent, Shared<Quest> myQuest);

    // Markers and pictures
    void SetupQuestMarkers(Shared<Quest> newQuest);
    Routine SetupQuestMarkers2(Shared<Quest> newQuest, bool cantCreateOnClient1);
    void CreateQuestMarker(Ref<PlayfieldObject> myObject, Shared<Quest> newQuest, std::string markerType,
                           std::string homeBaseMarkerType = {});
    Routine StartQuestMarkers(Ref<QuestMarker> questMarker, Ref<QuestMarkerSmall> questMarkerSmall,
                              Ref<QuestMarkerSmall> questMarkerSmall2, Ref<QuestMarkerText> questMarkerText);
    void SetupQuestSheetSprites(Shared<Quest> newQuest);

    // Tracking
    void QuestUpdate();
    void SetQuestProgress(Shared<Quest> myQuest, std::string questStatus, std::string extraDetails = {});
    questStatusType GetQuestStatusCode(std::string_view questStatus) const;
    void doPlayerTally(Shared<Quest> myQuest);
    void StartCompletedRoutine(Shared<Quest> myQuest);
    void StartFailedRoutine(Shared<Quest> myQuest);
    void RemoveObjectFromQuestLists(Ref<ObjectReal> myObject);
    void RemoveAgentFromQuestLists(Ref<Agent> myAgent);
    bool ItemRemovedFromGame(std::string_view itemName) const;

    // Accepting and ending
    /// Returns the slot on the sheet, or -1 when the mission could not be taken on.
    int AddQuest(Ref<Agent> myAgent, Shared<Quest> myQuest);
    void AddQuestLight(Ref<Agent> myAgent, Shared<Quest> myQuest);
    Routine QuestUpdateBig(Shared<Quest> myQuest, std::string questStatus);
    void CompleteQuest(Ref<Agent> myAgent, Shared<Quest> myQuest);
    void RemoveQuest(Ref<Agent> myAgent, Shared<Quest> myQuest);
    Routine SkillPointsLate(Ref<Agent> myAgent, Shared<Quest> myQuest, bool fullPoints);
    Routine GetTwitchReward(Ref<Agent> myAgent, Shared<Quest> myQuest);

    // Big quests
    bool CanHaveBigQuest(Ref<Agent> myAgent) const;
    bool BigQuestBasedOnTotal(Ref<Agent> myAgent) const;
    /// Also claims the thing, and runs the floor's one-time choices of targets.
    bool CheckIfBigQuestObject(Ref<PlayfieldObject> myObject);
    Routine InitialGuardTargetCheck();
    void AddBigQuestPoints(Ref<Agent> myAgent, std::string pointsType);
    void AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent, std::string pointsType);
    void AddBigQuestPoints(Ref<Agent> myAgent, Shared<InvItem> myItem, std::string pointsType);
    /// Only a player's points count, and only on the host; the item is not looked at.
    void AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent, Shared<InvItem> myItem, std::string pointsType);
    void BigQuestUpdate();

    // Big quest goals, for the floor, the area and the run
    bool CheckIfBigQuestFinishedElevator(Ref<Agent> myPlayer);
    bool CheckIfBigQuestCompleteFloor(Ref<Agent> myPlayer);
    bool CheckIfBigQuestCompleteTheme(Ref<Agent> myPlayer, bool ignoreFloor);
    bool CheckIfBigQuestCompleteRun(Ref<Agent> myPlayer, bool ignoreFloor);
    bool standardThemeCheck(Ref<Agent> myPlayer);
    bool StandardRunCheck(Ref<Agent> myPlayer);
    bool FinalFloorsRunCheck(Ref<Agent> myPlayer);
    Routine SpawnBigQuestCompletedText(Ref<Agent> myPlayer);
    Routine SpawnBigQuestFailedText(Ref<Agent> myPlayer);
    void SpawnBigQuestCompletedText2(Ref<Agent> myPlayer, bool slower);
    void SpawnBigQuestFailedText2(Ref<Agent> myPlayer, bool slower);

    // Links
    Ref<GameResources> gr;
    Ref<RandomSelection> rnd;
    Ref<TileInfo> tileInfo;
    Ref<LoadLevel> loadLevel;
    std::string questMarkerPrefab = "QuestMarker";
    std::string questMarkerSmallPrefab = "QuestMarkerSmall";
    std::string questMarkerTextPrefab = "QuestMarkerText";
    std::string chooseQuestButtonPrefab;  ///< unused
    bool realStarted = false;

    // The level's missions
    List<Shared<Quest>> mainQuestList;        ///< those still live
    List<Shared<Quest>> unchangingQuestList;  ///< all of them; the index is the network slot
    bool floorComplete = false;
    Ref<QuestSheet> questSheet;
    Shared<Quest> twitchQuest;  ///< whose reward is being picked

    // State of the generator
    bool settingUpQuests = false;
    int questTriesMain = 0;
    int questTriesTotal = 4;
    int numQuests = 0;
    int totalQuests = 4;
    std::string oneQuest;  ///< the one kind forced on this level
    Ref<Chunk> chosenChunk;
    List<std::string> levelQuestTypes;
    List<std::string> questItemsGiven;
    List<std::string> questRetrieveItemsGiven;

    // State of the big quests on this floor
    List<Ref<PlayfieldObject>> bigQuestObjectList;
    List<int> triedBigQuestChunks;
    int numGuardSequence = 0;
    bool createdAssassinTargets = false;
    bool guardTargetCheck = false;
    bool determinedIfCanHaveBigQuests = false;
    bool canHaveBigQuestsAllPlayers = false;
    Array<int, 10> bigQuestUpdateTimer;
    bool secretWerewolfAssigned = false;
    bool guardTargetAssigned = false;

    // Kept for the streaming world, which never fills them
    List<RoutineHandle> questCoroutineList;
    List<Ref<Agent>> streamingQuestAgentList;
    List<Shared<QuestLight>> mainQuestListLight;

private:
    void copyStatusesToNetwork();
    /// One attempt of the generator; false when it made no mission.
    bool generateOne(int attempt);
};

}  // namespace gorvanth
