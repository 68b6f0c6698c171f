#include "quests/quests.h"

namespace gorvanth {

Quests::Quests() = default;

Quests::~Quests() = default;

void Quests::onUpdate() NOT_BUILT()

void Quests::RealStart() NOT_BUILT()

void Quests::setupQuests() NOT_BUILT()

bool Quests::CheckIfQuested(Ref<PlayfieldObject> object1, Ref<PlayfieldObject> object2, std::string_view questerType)
    NOT_BUILT(false)

bool Quests::SpecialCasesCheck(Ref<Chunk> myChunk) NOT_BUILT(false)

bool Quests::isAlignedInChunk(Ref<PlayfieldObject> myTarget) NOT_BUILT(false)

bool Quests::IsChunkDangerous(Ref<PlayfieldObject> myObject) NOT_BUILT(false)

std::string Quests::setQuestInfo(std::string_view agentName, std::string_view questType) NOT_BUILT({})

Ref<Agent> Quests::FindAgentType(std::string questTargetName, Ref<Agent> questAgent, std::string agentType)
    NOT_BUILT({})

Ref<ObjectReal> Quests::FindObjectType(std::string questTargetName, Ref<Agent> questAgent, std::string objectType)
    NOT_BUILT({})

Ref<ObjectReal> Quests::FindRetrieveLocation(std::string questTargetName, Ref<Agent> questAgent, std::string objectType)
    NOT_BUILT({})

Ref<ObjectReal> Quests::FindRetrieveDontKillLocation(std::string questTargetName, Ref<Agent> questAgent,
    std::string objectType, Ref<Agent> questAgent2) NOT_BUILT({})

void Quests::SetupQuestType(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
    Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
    std::string questTargetName1, std::string questTargetName2) NOT_BUILT()

Routine Quests::SetupQuestTypeLate(std::string randQuestType, Ref<Agent> questAgent, Ref<PlayfieldObject> targetObject,
    Ref<PlayfieldObject> targetObject2, Ref<PlayfieldObject> targetObject3, bool agentQuest,
    Shared<QuestLight> myQuestLight, int questNum) NOT_BUILT({})

Shared<Quest> Quests::ConvertToQuest(Shared<QuestLight> myQuestLight, Shared<Quest> quest) NOT_BUILT({})

Shared<InvItem> Quests::GetQuestStartingItems(Shared<Quest> newQuest) NOT_BUILT({})

Shared<InvItem> Quests::GetQuestRetrieveItem(Shared<Quest> newQuest, Ref<PlayfieldObject> targetObject,
    std::string specificItem) NOT_BUILT({})

std::string Quests::GetQuestStatusEffect(Shared<Quest> newQuest) NOT_BUILT({})

void Quests::GetQuestRewards(Shared<Quest> newQuest) NOT_BUILT()

Shared<InvItem> Quests::GetLevelExitChallengeItem() NOT_BUILT({})

std::string Quests::GetRewardItem(bool secondTry) NOT_BUILT({})

bool Quests::AgentHasSpaceForReward(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT(false)

void Quests::SetupQuestMarkers(Shared<Quest> newQuest) NOT_BUILT()

Routine Quests::SetupQuestMarkers2(Shared<Quest> newQuest, bool cantCreateOnClient1) NOT_BUILT({})

void Quests::CreateQuestMarker(Ref<PlayfieldObject> myObject, Shared<Quest> newQuest, std::string markerType,
    std::string homeBaseMarkerType) NOT_BUILT()

Routine Quests::StartQuestMarkers(Ref<QuestMarker> questMarker, Ref<QuestMarkerSmall> questMarkerSmall,
    Ref<QuestMarkerSmall> questMarkerSmall2, Ref<QuestMarkerText> questMarkerText) NOT_BUILT({})

void Quests::SetupQuestSheetSprites(Shared<Quest> newQuest) NOT_BUILT()

void Quests::QuestUpdate() NOT_BUILT()

void Quests::SetQuestProgress(Shared<Quest> myQuest, std::string questStatus, std::string extraDetails) NOT_BUILT()

questStatusType Quests::GetQuestStatusCode(std::string_view questStatus) const NOT_BUILT({})

void Quests::doPlayerTally(Shared<Quest> myQuest) NOT_BUILT()

void Quests::StartCompletedRoutine(Shared<Quest> myQuest) NOT_BUILT()

void Quests::StartFailedRoutine(Shared<Quest> myQuest) NOT_BUILT()

void Quests::RemoveObjectFromQuestLists(Ref<ObjectReal> myObject) NOT_BUILT()

void Quests::RemoveAgentFromQuestLists(Ref<Agent> myAgent) NOT_BUILT()

bool Quests::ItemRemovedFromGame(std::string_view itemName) const NOT_BUILT(false)

int Quests::AddQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT(0)

void Quests::AddQuestLight(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT()

Routine Quests::QuestUpdateBig(Shared<Quest> myQuest, std::string questStatus) NOT_BUILT({})

void Quests::CompleteQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT()

void Quests::RemoveQuest(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT()

Routine Quests::SkillPointsLate(Ref<Agent> myAgent, Shared<Quest> myQuest, bool fullPoints) NOT_BUILT({})

Routine Quests::GetTwitchReward(Ref<Agent> myAgent, Shared<Quest> myQuest) NOT_BUILT({})

bool Quests::CanHaveBigQuest(Ref<Agent> myAgent) const NOT_BUILT(false)

bool Quests::BigQuestBasedOnTotal(Ref<Agent> myAgent) const NOT_BUILT(false)

bool Quests::CheckIfBigQuestObject(Ref<PlayfieldObject> myObject) NOT_BUILT(false)

Routine Quests::InitialGuardTargetCheck() NOT_BUILT({})

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, std::string pointsType) NOT_BUILT()

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent, std::string pointsType) NOT_BUILT()

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Shared<InvItem> myItem, std::string pointsType) NOT_BUILT()

void Quests::BigQuestUpdate() NOT_BUILT()

bool Quests::CheckIfBigQuestFinishedElevator(Ref<Agent> myPlayer) NOT_BUILT(false)

bool Quests::CheckIfBigQuestCompleteFloor(Ref<Agent> myPlayer) NOT_BUILT(false)

bool Quests::CheckIfBigQuestCompleteTheme(Ref<Agent> myPlayer, bool ignoreFloor) NOT_BUILT(false)

bool Quests::CheckIfBigQuestCompleteRun(Ref<Agent> myPlayer, bool ignoreFloor) NOT_BUILT(false)

bool Quests::standardThemeCheck(Ref<Agent> myPlayer) NOT_BUILT(false)

bool Quests::StandardRunCheck(Ref<Agent> myPlayer) NOT_BUILT(false)

bool Quests::FinalFloorsRunCheck(Ref<Agent> myPlayer) NOT_BUILT(false)

Routine Quests::SpawnBigQuestCompletedText(Ref<Agent> myPlayer) NOT_BUILT({})

Routine Quests::SpawnBigQuestFailedText(Ref<Agent> myPlayer) NOT_BUILT({})

void Quests::SpawnBigQuestCompletedText2(Ref<Agent> myPlayer, bool slower) NOT_BUILT()

void Quests::SpawnBigQuestFailedText2(Ref<Agent> myPlayer, bool slower) NOT_BUILT()

}  // namespace gorvanth
