// The controller's lookups, dice, stock market and other small services.
#include "core/game_controller.h"

#include <chrono>

#include "agents/agent.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/window/screen.h"
#include "items/item.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/multi_play_manager.h"
#include "net/network_manager_uwp.h"
#include "platform/qelv_config.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// Scenario difficulties run from 1 to this.
constexpr int kHardestScenario = 5;
constexpr float kFireContactInterval = 0.05f;

// Picks one of four handles by player number. The number must be 1 to 4, since it becomes an index
// with no check here; backupAgentOf tests it first because its callers may pass others.
template <class T>
Ref<T> ofPlayer(int number, Ref<T> first, Ref<T> second, Ref<T> third, Ref<T> fourth) {
    return Array<Ref<T>, kMaxPlayers>{first, second, third, fourth}[number - 1];
}

template <class T>
Ref<T> asKind(Ref<PlayfieldObject> object) {
    const Ref<T> cast = object.as<T>();
    // A cast that does not equal the object it came from means the UID belongs to another kind of
    // thing.
    if (cast != object) {
        fail(fmt::format("{} is of another kind than was asked for", describe(object)));
    }
    return cast;
}

}  // namespace

GameController::GameController() = default;

GameController::~GameController() = default;

// Both timers run on game time, but timeSinceLoad waits for the level to finish loading.
void GameController::onUpdate() {
    if (loadComplete) {
        timeSinceLoad += Time::deltaTime();
    }
    deprocessTimer += Time::deltaTime();
}

void GameController::onLateUpdate() {
    SetTimeScale();
    // A window resized by hand, or by the system, changes the screen's shape as a new resolution does, and the
    // interface is fitted to it again: else it keeps the fit of the shape that it started with.
    const int width = Screen::width();
    const int height = Screen::height();
    // The fitted size starts as 0 by 0, so the first real screen size counts as a change too.
    if (width != fittedScreenWidth_ || height != fittedScreenHeight_) {
        fittedScreenWidth_ = width;
        fittedScreenHeight_ = height;
        if (menuGUI) {
            menuGUI->SetResolutionAspect();
        }
    }
}

Ref<Agent> GameController::player(int number) const {
    return ofPlayer(number, playerAgent, playerAgent2, playerAgent3, playerAgent4);
}

Ref<Agent> GameController::backupAgentOf(int number) const {
    if (number < 1 || number > kMaxPlayers) {
        return {};
    }
    return ofPlayer(number, backupAgent1, backupAgent2, backupAgent3, backupAgent4);
}

Ref<MainGUI> GameController::mainGUIOf(int number) const {
    return ofPlayer(number, mainGUI, mainGUI2, mainGUI3, mainGUI4);
}

Ref<WorldSpaceGUI> GameController::worldSpaceGUIOf(int number) const {
    return ofPlayer(number, worldSpaceGUI, worldSpaceGUI2, worldSpaceGUI3, worldSpaceGUI4);
}

Ref<NonClickableGUI> GameController::nonClickableGUIOf(int number) const {
    return ofPlayer(number, nonClickableGUI, nonClickableGUI2, nonClickableGUI3, nonClickableGUI4);
}

Ref<CameraScript> GameController::splitCameraOf(int number) const {
    return ofPlayer(number, cameraScriptS1, cameraScriptS2, cameraScriptS3, cameraScriptS4);
}

Ref<Node> GameController::worldSpaceHolderOf(int number) const {
    return ofPlayer(number, worldSpaceGUIP1Tr, worldSpaceGUIP2Tr, worldSpaceGUIP3Tr, worldSpaceGUIP4Tr);
}

Ref<PlayfieldObject> GameController::GetPlayfieldObject(int id) const {
    return playfieldObjectDic[id];
}

// The id is a UID, looked up among all playfield objects. agentDic is keyed by the agents' own ids
// and would give another answer.
Ref<Agent> GameController::GetAgent(int id) const {
    return asKind<Agent>(playfieldObjectDic[id]);
}

Ref<Bullet> GameController::GetBullet(int id) const {
    return asKind<Bullet>(playfieldObjectDic[id]);
}

Ref<Item> GameController::GetItem(int id) const {
    return asKind<Item>(playfieldObjectDic[id]);
}

Ref<ObjectReal> GameController::GetObjectReal(int id) const {
    return asKind<ObjectReal>(playfieldObjectDic[id]);
}

Ref<Spawner> GameController::GetSpawner(int id) const {
    return spawnerDic[id];
}

// The draw is 0 to 99, so 0 never succeeds, 100 always does, and 30 succeeds on the thirty values
// 0 to 29.
bool GameController::percentChance(int myChance) const {
    return rng::range(0, 100) < myChance;
}

// The upper end is left out, so the result is a valid index into the options of Choose, which has
// at least one.
int GameController::chooseIndex(int count) {
    return rng::range(0, count);
}

bool GameController::hasChallenge(std::string_view challenge) const {
    return challenges->contains(challenge);
}

// A higher y gives a larger z, farther from the camera, so things lower on the screen draw in
// front. The divisor keeps the shift small: y 50 gives 0.005.
float GameController::FindZPosition(float yPosition) const {
    return yPosition / 10000;
}

// Takes the first source that applies: the object's own scenarioChoice, then the level theme in
// debug mode, then the floor number.
int GameController::FindScenarioDifficulty(Ref<PlayfieldObject> myObject) {
    // Goes one past the hardest, so that "ScenarioDifficulty6" is recognised and lowered to 5
    // rather than falling through to the floor.
    for (int choice = 1; choice <= kHardestScenario + 1; ++choice) {
        if (myObject->scenarioChoice == fmt::format("ScenarioDifficulty{}", choice)) {
            return std::min(choice, kHardestScenario);
        }
    }
    if (debugMode) {
        // Themes 0 to 5 give 1, 2, 3, 4, 5 and 5; any other theme gives 1.
        return levelTheme >= 0 && levelTheme <= 5 ? std::min(levelTheme + 1, kHardestScenario) : 1;
    }
    const Shared<LevelData> level = loadLevel->customLevel;
    // A levelDifficulty of 0 means that the level sets none, and the run's floor counts instead.
    const bool fixedByLevel = customLevel && level && level->levelDifficulty != 0;
    const int floor = fixedByLevel ? level->levelDifficulty : sessionDataBig->curLevelEndless;
    const int floorsPerStep = fixedByLevel || hasChallenge("QuickGame") ? 2 : 3;
    // Integer division groups the floors: floor 7 gives 6 / 3 + 1 = 3, or 6 / 2 + 1 = 4 in steps
    // of two. The clamp holds floor 16, which would give 6, at 5.
    return clamp((floor - 1) / floorsPerStep + 1, 1, kHardestScenario);
}

bool GameController::SpecialDate(std::string_view dateType) const {
    using namespace std::chrono;
    // system_clock counts in UTC, so the date changes at UTC midnight, not local midnight. The
    // week runs from 23 to 31 October.
    const year_month_day today(floor<days>(system_clock::now()));
    return dateType == "HalloweenWeek" && today.month() == October && today.day() >= day(23);
}

/// A game with no room manager, such as a LAN game, knows no room owner.
std::uint64_t GameController::hostUserID() const {
    const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance();
    return rooms ? rooms->HostUserID : 0;
}

bool GameController::isHostPlayer() const {
    // serverPlayer is tested first, so offline play, where it is true, compares no user ids.
    return serverPlayer || QelvConfig::IntUserID() == hostUserID();
}

// Moves only the running price; stockPrice, which FindStockMoney uses, changes when
// SetMainStockPrice is called. An unknown changeType does nothing.
void GameController::ChangeStockPrice(std::string changeType) {
    float& price = sessionData->currentStockPrice;
    if (changeType == "Positive") {
        price += 0.15f;
    } else if (changeType == "Negative") {
        price -= 0.05f;
    } else if (changeType == "Negative2") {
        price -= 0.15f;
    } else if (changeType == "Random") {
        // Random only ever raises the price; 0.1 is listed twice, so it comes up in half of the
        // draws.
        price += Choose(0.05f, 0.1f, 0.1f, 0.15f);
    }
}

// Publishes the running price rounded to a tenth: 1.14999998 becomes 11.4999998 tenths, then 11,
// then 1.1.
void GameController::SetMainStockPrice() {
    // In double on purpose: as a float, 1.14999998 times ten would round up.
    const double tenths = std::nearbyint(static_cast<double>(sessionData->currentStockPrice) * 10);
    sessionData->stockPrice = static_cast<float>(tenths / 10);
}

// With a stock price of 1.5, 50 in money becomes 75.
int GameController::FindStockMoney(int myMoney) {
    return toInt(sessionData->stockPrice * 100 / 100 * static_cast<float>(myMoney));
}

// Only takes the agent out again; adding it to Fire::AgentCollisions is left to whoever starts
// this.
Routine GameController::FireAgentCollisionTimer(Ref<Agent> myAgent) {
    co_await seconds(kFireContactInterval);
    Fire::AgentCollisions.remove(myAgent);
}

// Does both halves itself: the agent is listed as soon as the routine runs and stays for
// timeAmount seconds.
Routine GameController::RecentlyHitAgent(Ref<Agent> myAgent, float timeAmount) {
    recentlyHitAgents.add(myAgent);
    co_await seconds(timeAmount);
    recentlyHitAgents.remove(myAgent);
}

void GameController::SetCursorLocked(bool isLocked) {
    if (!consoleVersion) {
        // Debug controls keep the cursor free even when a lock is asked for.
        Cursor::confined = isLocked && !debugControls;
    }
}

void GameController::SetCursorVisible(bool isVisible) {
    if (!consoleVersion) {
        // On the phone version a request to hide the cursor has no effect.
        Cursor::visible = isVisible || phoneVersion;
    }
}

// Joining a listed lobby gives the network manager a frame to settle first.
void GameController::SetDTest() {
    if (!consoleVersion && networkManagerUWP) {
        // The routine runs on the network manager, not on this controller.
        networkManagerUWP->start(networkManagerUWP->SetDRunningTest(), "SetDRunningTest");
    }
}

}  // namespace gorvanth
