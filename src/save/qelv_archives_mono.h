// Mirrors the single-player saved run (archive 200) and the unlock file (archive 300) to the platform's cloud
// archives, keeps cloud operations at least three seconds apart, and keeps a last-play copy of the run beside the
// data root that the home base puts back over the saved run.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class QelvArchivesMono : public Component {
public:
    static constexpr int kRunArchive = 200;
    static constexpr int kUnlockArchive = 300;
    static constexpr int kNotLearned = 2147483647;
    static constexpr float kSpacing = 3;

    static inline Ref<QelvArchivesMono> _instance;
    float _last_saving_time = -10;     // unscaled seconds of the last cloud operation let through
    int _cloud_unlocks = kNotLearned;  // the cloud copy's unlock count as last learned

    /// The one component, made on first use on an object of its own that outlives scene loads.
    static Ref<QelvArchivesMono> Instance();

    int GetArchivesId(int saveSlot, std::string_view saveName) const;
    int GetArchivesId(std::string_view saveName) const;

    /// Mirrors a record that was just saved, "SavedGame" or "GameUnlocks".
    void Upload(int saveSlot, Shared<Record> dataObject, std::string saveName);
    /// Whether the unlock writer may send its file now, and the cloud copy's unlock count.
    void CheckUnlocAble(bool& able, int& cloudUnlocks);

    Routine WaitForTimeAllow(float lenght);
    Routine DelaySaveData(Shared<Record> dataObject, int archivesId, std::string title, float delay);
    Routine DelaySaveGamePlay(Shared<Record> dataObject, int saveSlot, std::string title, float delay);

    /// Starts learning how many unlocks the cloud copy of the unlock file holds; the routine that learns it, or none
    /// off the phone.
    RoutineHandle TryLoadCloudUnlocks();
    Routine DelayLoadCloudUnlocks();

    int CloudUnlocks() const { return _cloud_unlocks; }
    void setCloudUnlocks(int count) { _cloud_unlocks = count; }
    /// The count that a title gives; 0 for one that is no number.
    void setCloudUnlocksTitle(std::string_view title);

    /// Puts the last-play copy, if there is one, over the saved run.
    void RestorePlayData();
    /// The last-play copy's title, and whether there is one.
    void CheckLocalGamePlay(std::string& title, bool& avaliable);

    /// The title of a saved run: kind, character, floor and the moment, by ";".
    static std::string RunTitle(const SaveGameData& run);
    static int UnlockedCount(const UnlockSaveData& unlocks);
};

}  // namespace gorvanth
