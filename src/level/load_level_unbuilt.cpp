#include "level/load_level.h"

namespace gorvanth {

LoadLevel::LoadLevel() = default;

LoadLevel::~LoadLevel() = default;

void LoadLevel::onCreate() NOT_BUILT()

void LoadLevel::onStart() NOT_BUILT()

void LoadLevel::onUpdate() NOT_BUILT()

Routine LoadLevel::loadStuffWait() NOT_BUILT({})

void LoadLevel::loadStuff() NOT_BUILT()

Routine LoadLevel::loadStuff2() NOT_BUILT({})

Routine LoadLevel::SetupMore() NOT_BUILT({})

void LoadLevel::SetupMore2() NOT_BUILT()

Routine LoadLevel::SetupMore2_2() NOT_BUILT({})

void LoadLevel::SetupMore3() NOT_BUILT()

Routine LoadLevel::SetupMore3Wait() NOT_BUILT({})

void LoadLevel::SetupMore3_2() NOT_BUILT()

Routine LoadLevel::SetupMore3_3() NOT_BUILT({})

void LoadLevel::SetupMore4() NOT_BUILT()

Routine LoadLevel::SetupMore4_2() NOT_BUILT({})

void LoadLevel::SetupMore5() NOT_BUILT()

Routine LoadLevel::SetupMore5_2() NOT_BUILT({})

Routine LoadLevel::Fade() NOT_BUILT({})

void LoadLevel::ClearDoorWindowWalls(std::string objectType, float xPosition, float yPosition) NOT_BUILT()

void LoadLevel::SetupRels() NOT_BUILT()

Routine LoadLevel::DoScanAsync() NOT_BUILT({})

Routine LoadLevel::RecentlyStartedLevel() NOT_BUILT({})

void LoadLevel::SetNewControl(bool isNew) NOT_BUILT()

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

bool LoadLevel::WaterToIce() const NOT_BUILT(false)

void LoadLevel::SpawnCopNearLocation(float x, float y, float nearPosition, float farPosition, int setNumCops)
    NOT_BUILT()

void LoadLevel::SpawnAssassins(Ref<Agent> targetAgent, int currentDebt) NOT_BUILT()

void LoadLevel::HomeBaseAgentSpawns() NOT_BUILT()

void LoadLevel::TutorialAgentSpawns() NOT_BUILT()

Routine LoadLevel::SpawnEmployedAgentsWait() NOT_BUILT({})

void LoadLevel::SpawnEmployedAgents() NOT_BUILT()

Routine LoadLevel::SpawnEmployedAgent(Ref<Agent> employer, int slot) NOT_BUILT({})

Routine LoadLevel::SpawnEmployedAgentMult(int slot) NOT_BUILT({})

Routine LoadLevel::SpawnStartingFollowers(Ref<Agent> myAgent, int newFollowers, bool bodyguardSpawn, bool mechSpawn)
    NOT_BUILT({})

void LoadLevel::SetLevelTheme() NOT_BUILT()

void LoadLevel::SetupBasicLevel() NOT_BUILT()

void LoadLevel::SetNormalLighting() NOT_BUILT()

Routine LoadLevel::SetVeskVisionLighting() NOT_BUILT({})

void LoadLevel::SetNewLightingRenderer(float r, float g, float b, float a, float lerpTime) NOT_BUILT()

Routine LoadLevel::SetNewLightingRenderer2(float r, float g, float b, float a, float lerpTime) NOT_BUILT({})

void LoadLevel::SetNewLightingAmbient(int r, int g, int b, int a) NOT_BUILT()

Routine LoadLevel::ColorCorrectAgent(Ref<Agent> newAgent) NOT_BUILT({})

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
