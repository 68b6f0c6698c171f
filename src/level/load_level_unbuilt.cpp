/*
 * Defines the character-selection waits and the quit-to-menu steps through NOT_BUILT, which is
 * given {} wherever a Routine is returned and nothing where the method is void.
 */
#include "level/load_level.h"

namespace gorvanth {













Routine LoadLevel::WaitForEveryoneToSelectCharacter(int myLevel) NOT_BUILT({})

Routine LoadLevel::WaitForEveryoneToSelectCharacter2(int myLevel) NOT_BUILT({})

void LoadLevel::QuitToMainMenu(std::string quitReason) NOT_BUILT()

Routine LoadLevel::QuitToMainMenu2() NOT_BUILT({})

void LoadLevel::QuitToMainMenuClearStuff() NOT_BUILT()

Routine LoadLevel::MultQuitFailSafe() NOT_BUILT({})



}  // namespace gorvanth
