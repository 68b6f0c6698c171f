// The challenge that hands every player a new character on each floor: the server draws the four characters.
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "net/object_mult.h"
#include "progression/unlock.h"

namespace gorvanth {
namespace {

bool isUnlockedCharacter(const Shared<Unlock>& unlock) {
    return unlock->unlockType == "Agent" && unlock->unlocked;
}

}  // namespace

void ObjectMult::SetNewCharacterEveryLevel() {
    if (!gc->multiplayerMode || !gc->serverPlayer || !gc->challenges->contains("NewCharacterEveryLevel")) {
        return;
    }
    // A reference into the session data, so the pool filled here outlasts this call and is
    // refilled only once it is empty.
    List<std::string>& available = gc->sessionData->availableAgentsNewCharacterEveryLevel;
    const List<Shared<Unlock>>& unlocks = gc->sessionDataBig->unlocks;
    if (available.empty()) {
        for (const auto& unlock : unlocks) {
            if (isUnlockedCharacter(unlock) && !oneOf(unlock->unlockName, {"Cop2", "Guard2", "UpperCruster"})) {
                available.add(unlock->unlockName);
            }
        }
    }
    // The pool is checked against the current unlocks at each draw, so a pooled name that is not
    // unlocked now is passed over.
    List<std::string> candidates;
    for (const auto& unlock : unlocks) {
        if (isUnlockedCharacter(unlock) && available.contains(unlock->unlockName)) {
            candidates.add(unlock->unlockName);
        }
    }
    if (candidates.empty()) {
        // Nobody can be drawn: the players keep their characters.
        static bool told = false;
        // The static flag limits the warning to once per run of the program, however many floors
        // follow.
        if (!told) {
            told = true;
            logWarning("No unlocked character is left to hand out on the next floor.");
        }
        return;
    }
    // All four are drawn independently, whatever the number of players, so two can get the same
    // character. The upper bound is exclusive: three candidates give indices 0 to 2.
    for (std::string* newCharacter : {&setNewChar1, &setNewChar2, &setNewChar3, &setNewChar4}) {
        *newCharacter = candidates[rng::range(0, candidates.size())];
    }
}

}  // namespace gorvanth
