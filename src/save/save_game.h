#pragma once

#include "core/fwd.h"
#include "effects/status_effect_light.h"
#include "engine/engine.h"

namespace gorvanth {

/// Writes the run at each level, so that it can be continued, and reads it back.
class SaveGame : public Component {
public:
    bool loadingSavedGame = false;  // from applying a saved run until its level is built
    bool loadedGame = false;
    bool depletedContinue = false;    // both are cleared by whoever waits for them
    int continuesAfterDepletion = 0;  ///< what a used continue leaves; 0 when there was no saved run
    Shared<SaveGameData> myClientData;

    void Save();
    void Load(bool secondTry, bool isMultiplayer);
    void LoadClient(bool secondTry);
    void LoadClient3();

    /// Marks the saved run as over.
    void Invalidate(bool isMultiplayer);
    void CreateSavedGameClient();
    void DepleteContinue();

    /// Checks a saved run and reports the answer to the main menu.
    void IsValid(bool isMultiplayer, bool isClient);

    // Between live records and their saved copies
    Shared<InvItemLight> GetItemLight(Shared<InvItem> myItem) const;
    Shared<InvItem> GetItem(Shared<InvItemLight> myItem) const;
    StatusEffectLight GetStatusEffectLight(Shared<StatusEffect> myStatusEffect) const;
    Shared<StatusEffect> GetStatusEffect(const StatusEffectLight& myStatusEffect) const;
};

}  // namespace gorvanth
