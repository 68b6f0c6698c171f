// The shown names of challenges, and unlocking everything at once.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

// Builds a challenge's shown name, and marks the whole unlock table as earned by setting each flag
// directly, without DoUnlock's checks, announcements or saving. A name holding "NoD_" is shown as
// the word for Remove, " - " and the feeling's name: "NoD_X" is looked up as "LevelFeelingX_Name".
std::string Unlocks::GetChallengeName(std::string_view unlockName) const {
    constexpr std::string_view kRemovesFeeling = "NoD_";
    if (unlockName.find(kRemovesFeeling) == std::string_view::npos) {
        return gc->nameDB->GetName(unlockName, "Unlock");
    }
    std::string feeling(unlockName);
    for (std::size_t at = feeling.find(kRemovesFeeling); at != std::string::npos; at = feeling.find(kRemovesFeeling)) {
        feeling.erase(at, kRemovesFeeling.size());
    }
    return gc->nameDB->GetName("Remove", "Interface") + " - " +
           gc->nameDB->GetName("LevelFeeling" + feeling + "_Name", "Interface");
}

void Unlocks::UnlockEverything() {
    // An empty table would give the loop nothing to mark.
    if (gc->sessionDataBig->unlocks.empty()) {
        LoadInitialUnlocks();
    }
    for (const Shared<Unlock>& entry : gc->sessionDataBig->unlocks) {
        entry->unlocked = true;
    }
}

}  // namespace gorvanth
