// For the catalogue of unlocks: the game's catalogue and one entry of it by name and kind.
#pragma once

#include "core/game_controller.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "support/game_test.h"

namespace gorvanth {

class UnlocksTest : public GameTest {
protected:
    Unlocks& unlocks() { return *gc->unlocks; }
    Shared<Unlock> entry(std::string_view name, std::string_view kind) { return unlocks().GetUnlock(name, kind); }
};

}  // namespace gorvanth
