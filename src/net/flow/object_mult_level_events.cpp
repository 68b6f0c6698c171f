// What the server shows every client of the level's events: the strikes of a level event, falling bombs, the end of
// an event, the stopped clock and the ending's cut scenes; the one ending outcome that a client reports; and a seed
// text that the server hands to every peer.
#include <chrono>
#include <cstdint>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "hud/widgets/clock.h"
#include "level/level_feelings.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "world/objects/hazards/bomb_falling.h"

namespace gorvanth {

void ObjectMult::LevelFeelingEvent(int eventNum) {
    if (gc->multiplayerMode && gc->serverPlayer) {
        RpcLevelFeelingEvent(eventNum);
    }
}

void ObjectMult::StopClock() {
    if (gc->multiplayerMode && gc->serverPlayer) {
        RpcStopClock();
    }
}

void ObjectMult::OnRpcLevelFeelingEvent(int eventNum) {
    if (gc->serverPlayer || !gc->loadComplete || !gc->levelFeelingsScript) {
        return;
    }
    LevelFeelings& feelings = *gc->levelFeelingsScript;
    if (eventNum == 0) {
        feelings.HarmAtInterval();
    } else if (eventNum == 1) {
        feelings.start(feelings.StatusEffectChangeEffect(), "StatusEffectChangeEffect");
    }
}

void ObjectMult::OnRpcSpawnBombFalling(Vec3 bombPos) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<BombFalling> bomb = gc->spawnerMain->SpawnBombFalling(bombPos, "Normal")) {
        bomb->start(bomb->DropBomb(), "DropBomb");
    }
}

void ObjectMult::OnRpcEndLevelFeeling() {
    gc->levelFeeling.clear();
}

void ObjectMult::OnRpcStopClock() {
    if (!gc->serverPlayer && gc->clock) {
        gc->clock->StopClock();
    }
}

void ObjectMult::OnRpcStartEndingCinematic() {
    if (gc->serverPlayer || !gc->ending) {
        return;
    }
    gc->ending->setEnabled(true);
    gc->ending->StartCinematics(agent);
}

void ObjectMult::OnRpcStartEndingCinematic2() {
    if (gc->serverPlayer || !gc->ending) {
        return;
    }
    gc->ending->setEnabled(true);
    gc->ending->StartCinematics2(agent);
}

void ObjectMult::OnCmdSetMayorTurnover(std::string myTurnover) {
    // The server decides every other outcome itself.
    if (myTurnover != "BoughtHat") {
        logWarning("A client's mayor turnover {} is dropped: only a bought hat is reported.", myTurnover);
        return;
    }
    if (gc->ending) {
        gc->ending->SetMayorTurnover(myTurnover);
    }
}

void ObjectMult::TellEveryoneNewSeed() {
    if (!gc->serverPlayer) {
        return;
    }
    rng::seed(static_cast<int>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Two halves, so that every 32-bit number can be drawn.
    const auto high = static_cast<std::uint32_t>(rng::range(0, 1 << 16));
    const auto low = static_cast<std::uint32_t>(rng::range(0, 1 << 16));
    gc->seedNum = static_cast<int>(high << 16 | low);
}

void ObjectMult::OnCmdTellEveryoneNewSeed(std::string seed) {
    RpcTellEveryoneNewSeed(seed);
}

void ObjectMult::OnRpcTellEveryoneNewSeed(std::string seed) {
    logInfo("新种子 ID : " + seed);
    gc->sessionDataBig->userSetSeed = seed;
}

}  // namespace gorvanth
