#include "level/load_level.h"

namespace gorvanth {

Routine LoadLevel::UpdateAIOffsetGroups() NOT_BUILT({})

void LoadLevel::CreateInitialMap() NOT_BUILT()

bool LoadLevel::PlaceChunk(std::string chunkExit, int chunkX, int chunkY) NOT_BUILT(false)

bool LoadLevel::PlaceConnector(int chunkX, int chunkY) NOT_BUILT(false)

void LoadLevel::PlaceKeyOrTreasure(int newPathSize, bool foundExit, int chunkX, int chunkY) NOT_BUILT()

void LoadLevel::PlaceKeyOrTreasure2(int chunkX, int chunkY) NOT_BUILT()

void LoadLevel::SetMultiChunkID(int chunkIDOld, int chunkIDNew) NOT_BUILT()

Ref<Node> LoadLevel::CreateSingleWall(std::string wallType, Ref<Node> myPlayfieldChunk, Vec3 myPosition) NOT_BUILT({})

bool LoadLevel::LevelContainsMayor() NOT_BUILT(false)

int LoadLevel::FindExtraPlayers() const NOT_BUILT(0)

bool LoadLevel::CanUseChunk(Ref<Node> myChunkGo, Shared<ChunkData> myChunkBasic, bool checkSessionData,
    int randChunkNum, int chunkShape, Vec3 myNewPos) NOT_BUILT(false)

Routine LoadLevel::FillMapChunks() NOT_BUILT({})

Routine LoadLevel::FillMapChunks2() NOT_BUILT({})

Routine LoadLevel::FillFloors() NOT_BUILT({})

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
