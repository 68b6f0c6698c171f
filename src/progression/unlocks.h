#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The rules of earning unlocks and nuggets, the catalogue of unlocks, and the file that keeps them.
/// The entries themselves live in SessionDataBig.
class Unlocks : public Component {
public:
    // What it takes to earn certain characters
    static constexpr int gangbangerUnlockAmount = 10;
    static constexpr int gravestoneUnlockAmount = 20;
    static constexpr int fireUnlockAmount = 5;
    static constexpr int bartenderUnlockAmount = 10;
    static constexpr int slavemasterUnlockAmount = 4;
    static constexpr int werewolfUnlockAmount = 10;

    // The unlock file's writer
    static inline std::mutex _thread_locker;  // held by every write of the unlock file and by its read
    static inline bool _qelv_able_2_upload = false;
    static inline int _qelv_cloud_unlocks = 2147483647;  // as the writer last learned it

    List<std::string> buildsToBeCleared;
    List<std::string> resetCertainAbilities;  // both hold version names
    bool doResetCertainAbilities = false;
    bool retrievedUserStatsAndAchievementsGog = false;
    bool savingUnlockData = false;
    bool saveAgainAfterSaving = false;  // asked for while a save was under way
    bool wroteFreshFile = false;
    bool loadedInitialUnlocks = false;
    List<Shared<Unlock>> tempUnlocks;  // read from the file, waiting to be merged

    // Questions
    bool CanDoUnlocks() const;
    bool CharactersExceed() const;
    Shared<Unlock> GetUnlock(std::string_view unlockName, std::string_view unlockType) const;
    bool HasUnlock(std::string_view unlockName, std::string_view unlockType) const;
    bool IsUnlocked(std::string_view unlockName, std::string_view unlockType) const;
    bool IsUnlockedAndActive(std::string_view unlockName, std::string_view unlockType) const;
    bool isBigQuestCompleted(std::string_view agentName) const;
    bool UnlockProgressCompleted(Shared<Unlock> myUnlock);
    std::string GetSpecialUnlockInfo(std::string_view unlockName, Shared<Unlock> myUnlock);
    std::string GetChallengeName(std::string_view unlockName) const;

    // Earning
    void DoUnlock(std::string unlockName, std::string unlockType);
    void DoUnlockEarly(std::string unlockName, std::string unlockType);
    void DoUnlockEarly2(std::string unlockName, std::string unlockType);
    void DoUnlockProgress(std::string unlockName, std::string unlockType, int progressCountAddition);
    void DoUnlockProgress(std::string unlockName, std::string unlockType, std::string progressItem,
                          int progressCountAddition = 0);
    void DoUnlockProgressEarly(std::string unlockName, std::string unlockType, int progressCountAddition);
    void UnlockEverything();
    void AddNuggets(int numNuggets);
    void SubtractNuggets(int numNuggets);

    // The catalogue
    void LoadInitialUnlocks();
    Shared<Unlock> AddUnlock(std::string myName, std::string myType, bool isUnlocked);
    /// Puts the entry of one row into the table, taking the stored one in its place where the file had it.
    Shared<Unlock> AddUnlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2,
                             int myCost3, Shared<Unlock> createdUnlock);
    Shared<Unlock> AddUnlock(Shared<Unlock> myUnlock);
    void UseTemptempUnlocks();
    void ResetStaticVars();

    // The unlock file
    void SetBuildsToBeCleared();
    void SaveUnlockData(bool consoleCheck = false);
    Routine SaveUnlockDataT();
    /// Runs on the background thread.
    static void ThreadSave(std::string stream, int unlockedEntries, std::string prefix);
    Shared<UnlockSaveData> CreateSaveData();
    void LoadUnlockData(bool secondTry);
    void LoadUnlockData2(bool secondTry, bool foundFile, Shared<UnlockSaveData> mySaveObject);
    void ApplyUnlockSaveData(const UnlockSaveData& data);
    /// No file at all: the catalogue's defaults, written out and read back.
    void LoadFreshUnlockFile();
    void DeleteUnlockData();
    void PostDeleteData();

    /// Puts a copy of an unreadable file aside. `myFileName` is its path below the data root, from the leading slash.
    void CopyToCorrupted(std::string myFileName, std::string myFileNameOnly, std::string saveSlot);

    // Store achievements
    void SetAchievement(std::string achievementName);
    void ClearAchievement(std::string achievementName);
    void ClearAchievementLight(std::string achievementName);
    void ClearAllAchievements();
    void SetInitialAchievements();
    Routine WaitToSetInitialAchievements();
    void SetInitialAchievements2();
    Routine WaitForAchievementRequest();
    void SetPlayerStat(std::string statName, int statNum);
};

/// Raises the store achievement that an entry earns: the kind and the name for characters and floors, the feat's
/// name for feats, none for the rest.
void raiseAchievement(Unlocks& unlocks, const std::string& unlockName, const std::string& unlockType);

}  // namespace gorvanth
