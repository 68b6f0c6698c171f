// The phases between the build pass and play. Each starts the next; the long ones lie in files of their own:
//   SetupMore, SetupMore2, SetupMore2_2 (players), SetupMore3, SetupMore3Wait, SetupMore3_2, SetupMore3_3 (population),
//   SetupMore4, SetupMore4_2 (missions and brains), SetupMore5, SetupMore5_2, Fade.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/pro_tip.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kPhysicsStep = 0.01666667F;

void loadMusic() {
    const bool playing = (!gc->menuGUI->titleScreen && gc->sessionDataBig->curLevel > 0) ||
                         oneOf(gc->levelType, {"Attract", "HomeBase", "Tutorial"}) || gc->levelEditing;
    if (playing && (!gc->debugMode || gc->musicOn)) {
        gc->audioHandler->MusicLoad();
    }
}

/// The server keeps the positions for its clients.
void openWallsAtDoorsAndWindows(LoadLevel& level) {
    const auto open = [&](const char* kind, Vec2 position, List<Vec2>& positions) {
        level.ClearDoorWindowWalls(kind, position.x, position.y);
        if (gc->serverPlayer) {
            positions.addOnce(position);
        }
    };
    TileInfo& tiles = *level.tileInfo;
    // The cleared walls' records leave their list together once every opening is done, whatever happens on the way.
    struct DropRecordsAtEnd {
        TileInfo& tiles;
        ~DropRecordsAtEnd() { tiles.dropWaitingColliderRecords(); }
    };
    tiles.collectingColliderRecords = true;
    const DropRecordsAtEnd dropAtEnd{tiles};
    for (const auto object : gc->objectRealList) {
        const Vec2 position = object->tr->position();
        if (object->objectName() == "Door") {
            open("Door", position, tiles.doorPositions);
        } else if (object->objectName() == "Window" && oneOf(object->direction(), {"N", "S"})) {
            open("WindowNS", position, tiles.windowPositionsNS);
        } else if (object->objectName() == "Window") {
            open("WindowEW", position, tiles.windowPositionsEW);
        }
    }
}

/// What a client placed only to get the same walls as the server makes way for the server's own.
void removeTemporaryObjects() {
    for (const auto object : gc->objectRealListTemp) {
        if (!object) {
            continue;
        }
        gc->playfieldObjectDic.remove(object->UID);
        for (auto* list : {&gc->objectRealList, &gc->objectRealListActive, &gc->objectRealListAnimator,
                           &gc->objectRealListAnimatedSprite, &gc->objectRealListUpdate}) {
            list->remove(object);
        }
        gc->quests->RemoveObjectFromQuestLists(object);
        gc->quests->bigQuestObjectList.remove(object);
        destroy(object->node());
    }
}

void restartTime() {
    gc->mainTimeScale = gc->selectedTimeScale == 0 ? 1 : gc->selectedTimeScale;
    gc->SetTimeScale();
    Time::setTimeScale(gc->mainTimeScale);
    Time::setFixedDeltaTime(kPhysicsStep);
}

void removeStrayDangers() {
    const auto dangers = findAllOfType<Danger>();
    if (!dangers.empty()) {
        logError("Extra Dangers: {}", dangers.size());
    }
    for (const auto danger : dangers) {
        if (danger->node()->activeSelf()) {
            danger->DestroyMe(false);
        }
    }
}

void checkLocalAuthority(LoadLevel& level) {
    if (!gc->playerAgent->objectMultAgent->localPlayerAuthority()) {
        logError("LocalPlayerAuthority False: {}", describe(gc->playerAgent));
        level.QuitToMainMenu("Disconnected");
    }
    bool found = false;
    guarded("Error finding localAuthority 0", [&] {
        for (const auto player : gc->playerAgentList) {
            if (player->objectMultAgent->localPlayerAuthority()) {
                logInfo("LocalAuthority: {} - True - {}", describe(player),
                        player->objectMultAgent->isLocalPlayer() ? "True" : "False");
                found = true;
            }
        }
    });
    if (!found) {
        logError("Error finding localAuthority");
        logInfo("Error finding localAuthority");
        level.QuitToMainMenu("Disconnected");
    }
}

/// The population depends on what the players bring from the floor before: debts, big quests, traits.
bool playersHaveTheirData() {
    const auto settings = gc->sessionDataBig;
    if (settings->curLevel < 2 || oneOf(gc->levelType, {"Attract", "Tutorial"}) || settings->restoringGame ||
        settings->comingFromElevator) {
        return true;
    }
    // A run restarted on a later floor carries nothing over, so no restore will ever mark the players as done.
    if (!gc->sessionData->gotData && !gc->clientRestoringCharacter) {
        return true;
    }
    if (gc->fourPlayerMode) {
        for (int number = 1; number <= kMaxPlayers; ++number) {
            if (gc->sessionData->fourPlayerActive[number - 1] && !gc->player(number)->retrievedAllData) {
                return false;
            }
        }
        return true;
    }
    if (gc->coopMode) {
        return gc->playerAgent->retrievedAllData && gc->playerAgent2->retrievedAllData;
    }
    return gc->playerAgent->retrievedAllData || (!gc->serverPlayer && !gc->sessionData->gotData);
}

}  // namespace

Routine LoadLevel::SetupMore() {
    // The placed objects set themselves up in these two frames; the elevators, for one, register.
    co_await nextFrame();
    co_await nextFrame();
    logInfo("50% - RANDOM NUMBER 8: {}", rng::range(0, 1000));
    startedSetupMore = true;
    gc->proTip->IncreaseLoadAmount();
    loadMusic();
    if (!gc->streamingWorld) {
        openWallsAtDoorsAndWindows(*this);
    }

    if (gc->serverPlayer) {
        setupInitialWalls = true;
        callLater("SetupMore2", INVOKE_TIME, [this] { SetupMore2(); });
    } else {
        removeTemporaryObjects();
        logInfo("readyForSetupMore2 true");
        readyForSetupMore2 = true;
    }
    restartTime();
    removeStrayDangers();
    co_await nextFrame();
}

void LoadLevel::SetupMore2() {
    logInfo("62% - SETUPMORE2");
    if (!gc->serverPlayer) {
        checkLocalAuthority(*this);
    }
    gc->proTip->IncreaseLoadAmount();
    start(SetupMore2_2(), "SetupMore2_2");
}

void LoadLevel::SetupMore3() {
    start(SetupMore3Wait(), "SetupMore3Wait");
}

Routine LoadLevel::SetupMore3Wait() {
    logInfo("75% - SETUPMORE3");
    startedSetupMore3 = true;
    gc->proTip->IncreaseLoadAmount();
    co_await until(playersHaveTheirData);
    co_await nextFrame();

    const auto settings = gc->sessionDataBig;
    settings->restoringGame = false;
    settings->restoringClientGame = false;
    if (std::exchange(settings->comingFromElevator, false)) {
        didComeFromElevator = true;
    }
    SetupMore3_2();
}

void LoadLevel::SetupMore3_2() {
    logInfo("87% - SETUPMORE3_2");
    gc->proTip->IncreaseLoadAmount();
    start(SetupMore3_3(), "SetupMore3_3");
}

void LoadLevel::SetupMore4() {
    logInfo("100% - SETUPMORE4");
    gc->proTip->IncreaseLoadAmount();
    startedSetupMore4 = true;
    start(SetupMore4_2(), "SetupMore4_2");
}

void LoadLevel::SetupMore5() {
    start(SetupMore5_2(), "SetupMore5_2");
    AIOffsetGroupsCoroutine = start(UpdateAIOffsetGroups(), "UpdateAIOffsetGroups");
}

}  // namespace gorvanth
