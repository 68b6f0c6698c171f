#include "progression/unlocks.h"

namespace gorvanth {

bool Unlocks::CanDoUnlocks() const NOT_BUILT(false)

bool Unlocks::CharactersExceed() const NOT_BUILT(false)

Shared<Unlock> Unlocks::GetUnlock(std::string_view unlockName, std::string_view unlockType) const NOT_BUILT({})

bool Unlocks::HasUnlock(std::string_view unlockName, std::string_view unlockType) const NOT_BUILT(false)

bool Unlocks::IsUnlocked(std::string_view unlockName, std::string_view unlockType) const NOT_BUILT(false)

bool Unlocks::IsUnlockedAndActive(std::string_view unlockName, std::string_view unlockType) const NOT_BUILT(false)

bool Unlocks::isBigQuestCompleted(std::string_view agentName) const NOT_BUILT(false)

bool Unlocks::UnlockProgressCompleted(Shared<Unlock> myUnlock) NOT_BUILT(false)

std::string Unlocks::GetSpecialUnlockInfo(std::string_view unlockName, Shared<Unlock> myUnlock) NOT_BUILT({})

std::string Unlocks::GetChallengeName(std::string_view unlockName) const NOT_BUILT({})

void Unlocks::DoUnlock(std::string unlockName, std::string unlockType) NOT_BUILT()

void Unlocks::DoUnlockEarly(std::string unlockName, std::string unlockType) NOT_BUILT()

void Unlocks::DoUnlockEarly2(std::string unlockName, std::string unlockType) NOT_BUILT()

void Unlocks::DoUnlockProgress(std::string unlockName, std::string unlockType, int progressCountAddition) NOT_BUILT()

void Unlocks::DoUnlockProgress(std::string unlockName, std::string unlockType, std::string progressItem,
    int progressCountAddition) NOT_BUILT()

void Unlocks::DoUnlockProgressEarly(std::string unlockName, std::string unlockType, int progressCountAddition)
    NOT_BUILT()

void Unlocks::UnlockEverything() NOT_BUILT()

void Unlocks::AddNuggets(int numNuggets) NOT_BUILT()

void Unlocks::SubtractNuggets(int numNuggets) NOT_BUILT()

void Unlocks::LoadInitialUnlocks() NOT_BUILT()

void Unlocks::UseTemptempUnlocks() NOT_BUILT()

void Unlocks::ResetStaticVars() NOT_BUILT()

void Unlocks::SetBuildsToBeCleared() NOT_BUILT()

void Unlocks::SaveUnlockData(bool consoleCheck) NOT_BUILT()

Shared<UnlockSaveData> Unlocks::CreateSaveData() NOT_BUILT({})

void Unlocks::LoadUnlockData(bool secondTry) NOT_BUILT()

void Unlocks::LoadUnlockData2(bool secondTry, bool foundFile, Shared<UnlockSaveData> mySaveObject) NOT_BUILT()

void Unlocks::DeleteUnlockData() NOT_BUILT()

void Unlocks::PostDeleteData() NOT_BUILT()

void Unlocks::CopyToCorrupted(std::string myFileName, std::string myFileNameOnly, std::string saveSlot) NOT_BUILT()

void Unlocks::SetAchievement(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAchievement(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAchievementLight(std::string achievementName) NOT_BUILT()

void Unlocks::ClearAllAchievements() NOT_BUILT()

void Unlocks::SetInitialAchievements() NOT_BUILT()

void Unlocks::SetPlayerStat(std::string statName, int statNum) NOT_BUILT()

}  // namespace gorvanth
