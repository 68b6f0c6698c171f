#pragma once

#include <mutex>

#include "core/fwd.h"
#include "effects/status_effect_light.h"
#include "engine/engine.h"

namespace gorvanth {

struct Color32Light;

/// Writes the run at each level, so that it can be continued, and reads it back. There are three saved runs per
/// save slot: single player and local co-op, a hosted online game, and this player's part of a joined one.
class SaveGame : public Component {
public:
    bool loadingSavedGame = false;  // from applying a saved run until its level is built
    bool loadedGame = false;
    bool depletedContinue = false;    // both are cleared by whoever waits for them
    int continuesAfterDepletion = 0;  ///< what a used continue leaves; 0 when there was no saved run
    Shared<SaveGameData> myClientData;

    // An invalidation asked for and not yet started, one per run: single player and hosted
    bool invalidating = false;
    bool invalidatingHost = false;

    // The floor at whose start the stored run of this device goes on, 0 for none: set when a save is written or a
    // run is taken up, cleared when the run is given up. The quit's question promises only what this holds.
    int resumesOnFloor = 0;
    bool resumesHosted = false;

    /// Whether quitting now leaves a saved run that goes on at the start of the floor being played.
    bool ResumesOnThisFloor() const;

    /// Held by every write of the saved runs, except the invalidation of the hosted run.
    static inline std::mutex _thread_locker;

    void Save();
    void Load(bool secondTry, bool isMultiplayer);
    void LoadClient(bool secondTry);
    void LoadClient3();

    /// Marks the saved run as over, on a background thread one frame later.
    void Invalidate(bool isMultiplayer);
    void CreateSavedGameClient();
    void DepleteContinue();

    /// Checks a saved run and reports the answer to the main menu.
    void IsValid(bool isMultiplayer, bool isClient);

    // The rest of each read, with the record that a platform's save service delivered; none when it found nothing
    void Load2(bool isMultiplayer, Shared<Record> delivered);
    void LoadClient2(Shared<Record> delivered);
    void IsValid2(bool isMultiplayer, bool isClient, Shared<Record> delivered);
    void DepleteContinue2(Shared<Record> delivered);

    // Between live records and their saved copies
    Shared<InvItemLight> GetItemLight(Shared<InvItem> myItem) const;
    Shared<InvItem> GetItem(Shared<InvItemLight> myItem) const;
    StatusEffectLight GetStatusEffectLight(Shared<StatusEffect> myStatusEffect) const;
    Shared<StatusEffect> GetStatusEffect(const StatusEffectLight& myStatusEffect) const;
    Shared<Color32Light> GetColor32Light(Color myColor) const;
    Color GetColor32(const Shared<Color32Light>& myColor) const;

    // The invalidations' writes, on the background thread; the hosted run's takes no lock
    static void ThreadInvalidate(std::string path);
    static void ThreadInvalidateHost(std::string path);

private:
    Routine InvalidateLate(bool isMultiplayer);
};

/// Reads one record under a lock; nothing when the file is missing or cannot be read.
class ThreadFileHelper {
public:
    static inline std::mutex lockerGame;  // held by every read of a saved run

    static Shared<Record> ReadFile(const std::string& filePath, std::mutex& locker);
};

}  // namespace gorvanth
