// The build pass turns a seed into walls, floors and placed chunks. Every peer runs it.
#include <ctime>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_map_data_groups.h"
#include "input/controller_connection.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/new_control_pannel.h"
#include "level/building/build_steps.h"
#include "level/building/level_seed.h"
#include "level/content/campaign_data.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "level/set_seed.h"
#include "menus/menu_gui.h"
#include "net/heartbeat_instance.h"
#include "net/object_mult_agent.h"
#include "tutorial/tutorial.h"

namespace gorvanth {
namespace {

// The developers' test seed has fixed numbers.
constexpr std::string_view kTestSeedText = "abc";
constexpr int kTestSeed = 96354;
constexpr int kStreamingTestSeed = 96355;

bool isFixedMap() {
    return oneOf(gc->levelType, {"HomeBase", "Tutorial"});
}

void setUpTutorialControls() {
    if (gc->levelType != "Tutorial") {
        gc->tutorial->setEnabled(false);
        return;
    }
    // The tutorial is a scene of its own, whose component starts at the first step once it is switched on.
    gc->tutorial->setEnabled(true);
    if (const auto touch = MobileControllerManager::Instance()) {
        const auto connection = ControllerConnection::instance;
        touch->newControlPannel->SetNewControl(!(connection && connection->hasJoysticksConnect));
    }
}

/// The fixed maps are made of scene objects, so records are switched off for just that level.
void chooseSpawnMode(LoadLevel& level) {
    if (level.revertBackToBasicSpawns || gc->basicSpawns) {
        gc->basicSpawns = !isFixedMap();
        level.revertBackToBasicSpawns = true;
    }
}

std::string universalTimeText() {
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
    return text;
}

void logSeed(const LoadLevel& level, bool withText) {
    if (withText) {
        logInfo("Letter Seed: {}", level.randomSeedLetter);
    }
    logInfo("Num Seed: {}", level.randomSeedNum);
}

void takeSeedText(LoadLevel& level, std::string text) {
    level.randomSeedNum = seedTextHash(text);
    level.randomSeedLetter = std::move(text);
}

void chooseFirstSeed(LoadLevel& level) {
    const auto settings = gc->sessionDataBig;
    if (settings->dailyRun || !settings->userSetSeed.empty()) {
        takeSeedText(level, settings->dailyRun ? settings->dailyRunSeed : settings->userSetSeed);
        logSeed(level, true);
    } else if (gc->seedNum != 0) {
        level.randomSeedNum = gc->seedNum;
        logSeed(level, false);
    } else if (!gc->seedString.empty()) {
        takeSeedText(level, gc->seedString);
        if (gc->seedString == kTestSeedText) {
            level.randomSeedNum = kTestSeed;
        }
        logSeed(level, true);
    } else {
        takeSeedText(level, SetSeed::GetRandomSeed());
    }
}

/// Each floor's seed follows from the one before. A client uses what it was sent.
void seedLevel(LoadLevel& level) {
    if (level.randomSeedNum == 0) {
        chooseFirstSeed(level);
    } else {
        if (gc->serverPlayer) {
            level.randomSeedNum = offsetSeed(level.randomSeedNum, gc->oneTimeVersion ? 2 : 1);
        }
        logSeed(level, gc->serverPlayer);
        logInfo(gc->serverPlayer ? "HEEERE4" : "HEEERE3");
    }
    if (gc->streamingWorld && gc->seedString == kTestSeedText) {
        level.randomSeedNum = kStreamingTestSeed;
        level.randomSeedLetter = kTestSeedText;
    }
    level.Reseed();
}

void addMutators(const List<std::string>& mutators) {
    for (const std::string& mutator : mutators) {
        gc->challenges->addOnce(mutator);
    }
    gc->sessionDataBig->challenges = gc->challenges;
    gc->sessionDataBig->originalChallenges = gc->originalChallenges;
    gc->SetDailyRunText();
}

void loadBuiltInCampaign(LoadLevel& level) {
    const auto config = CustomCampaignConfig::Try2GetConfig(CustomMapDataGroups::LoadCustomKeyCampaign());
    if (!config || !config->data) {
        return;
    }
    const auto campaign = level.customCampaign = config->data;
    if (!gc->usingCustomCampaignCharacters) {
        return;
    }
    const Array<Shared<SaveCharacterData>, kMaxPlayers> characters = {
        {campaign->customCharacterData, campaign->customCharacterData2, campaign->customCharacterData3,
         campaign->customCharacterData4}};
    for (int number = 1; number <= kMaxPlayers; ++number) {
        if (const auto player = gc->player(number)) {
            player->customCharacterData = characters[number - 1];
        }
    }
}

void findCampaignLevel(LoadLevel& level) {
    const int floor = gc->sessionDataBig->curLevelEndless;
    const auto campaign = level.customCampaign;
    logInfo("Trying to load custom level: {} - {}", campaign ? campaign->levelList.size() : 0, floor - 1);
    if (!campaign || floor < 1 || floor > campaign->levelNameList.size()) {
        level.customLevel = {};
        gc->customLevel = false;
        logError("Couldn't load custom level (Error 2): {}", floor);
        return;
    }

    // A campaign's "Random" floor is generated like any other floor; its level in the file is only a placeholder.
    if (campaign->levelNameList[floor - 1] == "Random") {
        level.customLevel = {};
        gc->customLevel = false;
        logInfo("Loaded Custom Level: {} - Random", floor);
        return;
    }
    bool found = false;
    for (const auto candidate : campaign->levelList) {
        if (!candidate || candidate->levelName != campaign->levelNameList[floor - 1]) {
            continue;
        }
        found = true;
        level.customLevel = candidate;
        gc->customLevel = true;
        if (candidate->randomizeLevelContent) {
            logError("Loaded Custom Level: Random Content");
        } else {
            logInfo("Loaded Custom Level: {} - {}", floor, candidate->levelName);
        }
    }
    if (!found) {
        logError("Couldn't load custom level (Error 1): {}", floor);
        // A floor whose level the campaign lacks plays the level it had, and with none it is generated as any other.
        if (!level.customLevel) {
            gc->customLevel = false;
        }
    }
}

void setUpCustomLevel(LoadLevel& level) {
    gc->customRandomLevel = false;
    if (gc->customCampaign) {
        if (!level.customCampaign) {
            loadBuiltInCampaign(level);
        }
        if (!gc->serverPlayer) {
            gc->sessionDataBig->curLevelEndless = gc->playerAgent->oma->curLevelEndless();
        }
        findCampaignLevel(level);
        if (level.customCampaign) {
            addMutators(level.customCampaign->mutatorList);
        }
    }
    if (gc->customLevel) {
        gc->customRandomLevel = level.customLevel->randomizeLevelContent;
        addMutators(level.customLevel->levelMutators);
    }
}

void setUpMutators() {
    if (!gc->challenges->empty()) {
        logInfo("Mutators: {}", join(*gc->challenges, ", "));
    }
    if (!gc->rnd->loadedRandomnessEarly) {
        gc->rnd->LoadRandomnessEarly();
    }
    if (gc->sessionDataBig->challenges->contains("RandomMutators") && !isFixedMap()) {
        gc->menuGUI->FindRandomMutators();
    }
}

}  // namespace

bool gameInProgress() {
    return gc->sessionData->gotData || gc->debugMode || gc->sessionDataBig->startedGame || gc->levelEditing ||
           gc->wasLevelEditing;
}

bool mixedIn(int percent) {
    return gc->hasChallenge("MixedUpLevels") && gc->percentChance(percent);
}

bool hasLevelFeature(std::string_view feature) {
    return gc->loadLevel->customLevel->levelFeatures.contains(feature);
}

Routine LoadLevel::loadStuff2() {
    HeartbeatInstance::setIsLoading(true);
    // The old floor was torn down frames ago, at the level's end, and nothing of it is read any more: it is freed here,
    // with what died while it was played, before the new floor takes the same memory again. Freed later, both floors
    // stood in memory at once through the build, and the program kept that much for good.
    reclaim();
    reclaim();
    startedLoadStuff2 = true;
    if (gc->loadPoolsScene) {
        co_await until([] { return gc->poolsScene && gc->poolsScene->poolLoaded; });
    }

    const auto run = gc->sessionData;
    if (run->gotData && gc->serverPlayer) {
        run->RetrieveSeeds();
    }
    usedChunksBeforeLevelLoad.addAll(run->usedChunks);
    setUpTutorialControls();
    chooseSpawnMode(*this);
    if (run->gameCode.empty() && gc->serverPlayer) {
        run->gameCode = universalTimeText();
    }

    seedLevel(*this);
    setUpMutators();
    if (gc->streamingWorld) {
        gc->staticChunk = "Streaming";
    }
    if (gc->debugMode || gc->sessionDataBig->curLevel != 0) {
        setUpCustomLevel(*this);
    } else if (gc->customLevel && !customLevel) {
        // The home base of a campaign whose players choose their characters is built before any of the campaign's
        // floors is looked up; it reads the custom level's features, music and mutators as those of an empty level.
        customLevel = makeShared<LevelData>();
    }
    Reseed();

    co_await layOutLevel(this);
    co_await placeChunkElements(this);
    co_await finishTileGrid(this);
    start(SetupMore(), "SetupMore");
}

}  // namespace gorvanth
