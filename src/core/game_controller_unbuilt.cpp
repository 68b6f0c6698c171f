#include "core/game_controller.h"

namespace gorvanth {

GameController::GameController() = default;

GameController::~GameController() = default;

void GameController::onCreate() NOT_BUILT()

void GameController::onUpdate() NOT_BUILT()

void GameController::onLateUpdate() NOT_BUILT()

Routine GameController::Awake2() NOT_BUILT({})

void GameController::Awake3() NOT_BUILT()

void GameController::SetControllersAndLighting() NOT_BUILT()

void GameController::InstantiateNetworkManager() NOT_BUILT()

void GameController::CreateMainPlayerAgent() NOT_BUILT()

Routine GameController::NewStuff2() NOT_BUILT({})

Routine GameController::NewStuff3() NOT_BUILT({})

Routine GameController::WaitForRealStart() NOT_BUILT({})

void GameController::RealStart() NOT_BUILT()

void GameController::CreateMultPlayerAgent(Ref<Node> object, int playerNumber) NOT_BUILT()

Ref<Agent> GameController::AddMultPlayerDetails(Ref<Node> object, int playerNumber) NOT_BUILT({})

void GameController::RealAwake() NOT_BUILT()

void GameController::AwakenObjects() NOT_BUILT()

void GameController::SpawnDummyAndBackupAgents() NOT_BUILT()

void GameController::ReturnToMainMenu() NOT_BUILT()

Ref<PlayfieldObject> GameController::GetPlayfieldObject(int id) const NOT_BUILT({})

Ref<Agent> GameController::GetAgent(int id) const NOT_BUILT({})

Ref<Bullet> GameController::GetBullet(int id) const NOT_BUILT({})

Ref<Item> GameController::GetItem(int id) const NOT_BUILT({})

Ref<ObjectReal> GameController::GetObjectReal(int id) const NOT_BUILT({})

Ref<Spawner> GameController::GetSpawner(int id) const NOT_BUILT({})

const std::string & GameController::PhoneRootPath() NOT_BUILT(unbuiltValue<std::string>())

void GameController::setPhoneRootPath(std::string value) NOT_BUILT()

const std::string & GameController::MyDataPath() NOT_BUILT(unbuiltValue<std::string>())

const std::string & GameController::OldDataPath() NOT_BUILT(unbuiltValue<std::string>())

bool GameController::percentChance(int myChance) const NOT_BUILT(false)

bool GameController::hasChallenge(std::string_view challenge) const NOT_BUILT(false)

float GameController::FindZPosition(float yPosition) const NOT_BUILT(0)

int GameController::FindScenarioDifficulty(Ref<PlayfieldObject> myObject) NOT_BUILT(0)

bool GameController::SpecialDate(std::string_view dateType) const NOT_BUILT(false)

std::uint64_t GameController::hostUserID() const NOT_BUILT({})

bool GameController::isHostPlayer() const NOT_BUILT(false)

void GameController::FloorName(int curLevel, bool quickGame, std::string & nameNum, std::string & nameFloor) NOT_BUILT()

std::string GameController::FloorName(int curLevel) NOT_BUILT({})

std::string GameController::FloorName(int floor, int level) NOT_BUILT({})

void GameController::findFloorName() NOT_BUILT()

void GameController::OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int strikes) NOT_BUILT()

void GameController::OwnCheck(Ref<Agent> otherAgent, Ref<Node> affected, std::string ownCheckType, int strikes,
    Ref<Fire> fire) NOT_BUILT()

void GameController::EnforcerAlert(Ref<Agent> criminal, float noiseDist, Vec2 noisePos, int numStrikes) NOT_BUILT()

void GameController::EnforcerAlertAttack(Ref<Agent> criminal, Ref<Agent> victim, float noiseDist, Vec2 noisePos)
    NOT_BUILT()

void GameController::ChangeStockPrice(std::string changeType) NOT_BUILT()

void GameController::SetMainStockPrice() NOT_BUILT()

int GameController::FindStockMoney(int myMoney) NOT_BUILT(0)

Routine GameController::FireAgentCollisionTimer(Ref<Agent> myAgent) NOT_BUILT({})

Routine GameController::RecentlyHitAgent(Ref<Agent> myAgent, float timeAmount) NOT_BUILT({})

void GameController::SetTimeScale() NOT_BUILT()

void GameController::SetTimeScaleZero() NOT_BUILT()

void GameController::FreezeFrames(int numFrames) NOT_BUILT()

Routine GameController::SetSecondaryTimeScale(float amount, float myTime) NOT_BUILT({})

void GameController::ScreenShake(float time, float offset, Vec2 myPos, Ref<Agent> myAgent) NOT_BUILT()

void GameController::ScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent) NOT_BUILT()

void GameController::CameraSwitch() NOT_BUILT()

void GameController::SetCursorLocked(bool isLocked) NOT_BUILT()

void GameController::SetCursorVisible(bool isVisible) NOT_BUILT()

void GameController::ChangeLanguage(std::string myLanguage) NOT_BUILT()

void GameController::SetFont(Ref<Label> myText) NOT_BUILT()

void GameController::ChangeFont() NOT_BUILT()

void GameController::ChangeFontProtip() NOT_BUILT()

std::string GameController::linuxFixString(std::string_view originalString) const NOT_BUILT({})

void GameController::SetVersionText() NOT_BUILT()

void GameController::SetDailyRunText() NOT_BUILT()

void GameController::JoinLobbyAtStart(std::string myLobbyString) NOT_BUILT()

Routine GameController::JoinLobbyAtStart2(std::string myLobbyString) NOT_BUILT({})

void GameController::JoinLobbyAtStartGalaxy(std::string myLobbyString) NOT_BUILT()

Routine GameController::JoinLobbyAtStartGalaxy2(std::string myLobbyString) NOT_BUILT({})

void GameController::OnGameLobbyJoinRequested(std::uint64_t lobbyID, std::uint64_t friendID) NOT_BUILT()

int GameController::chooseIndex(int count) NOT_BUILT(0)

}  // namespace gorvanth
