#include "level/load_level.h"

namespace gorvanth {

void LoadLevel::NextLevel() NOT_BUILT()

Routine LoadLevel::NextLevelDelayed() NOT_BUILT({})

void LoadLevel::LoadLevel2() NOT_BUILT()

void LoadLevel::IncreaseLevel() NOT_BUILT()

void LoadLevel::SetNextLevelSkinHair() NOT_BUILT()

Routine LoadLevel::WaitForEveryoneToFinishLevel() NOT_BUILT({})

Routine LoadLevel::WaitForEveryoneToFinishLevelClient() NOT_BUILT({})

void LoadLevel::ContinueGame() NOT_BUILT()

Routine LoadLevel::ContinueGame2() NOT_BUILT({})

void LoadLevel::RestartGame(int myLevel) NOT_BUILT()

void LoadLevel::RestartGame2() NOT_BUILT()

void LoadLevel::SaveLoadoutChanges() NOT_BUILT()

Routine LoadLevel::WaitForEveryoneToSelectCharacter(int myLevel) NOT_BUILT({})

Routine LoadLevel::WaitForEveryoneToSelectCharacter2(int myLevel) NOT_BUILT({})

void LoadLevel::QuitToMainMenu(std::string quitReason) NOT_BUILT()

Routine LoadLevel::QuitToMainMenu2() NOT_BUILT({})

void LoadLevel::QuitToMainMenuClearStuff() NOT_BUILT()

Routine LoadLevel::MultQuitFailSafe() NOT_BUILT({})

void LoadLevel::ResetStatics() NOT_BUILT()

void LoadLevel::LoadScene(std::string sceneName) NOT_BUILT()

}  // namespace gorvanth
