// Changing the level without loading the scene again: everything that belongs to the floor goes back to its pool or
// is destroyed, every manager forgets the floor, and the start-up chain builds the next one. The players come back
// from the session records, which the end of the level filled.
#include "level/level_transition.h"

#include "agents/agent.h"
#include "camera/particle_effect.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "engine/scene/object_pool.h"
#include "hud/widgets/skill_bar.h"
#include "input/player_control.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "weapons/fire.h"

namespace gorvanth {

namespace {

/// The ids below these belong to the reserved agents, which outlive the level.
constexpr int kReservedIdCount = 16;

void clearSkillBars() {
    guarded("Error clearing the skill bars: ", [] {
        for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
            const Ref<Agent> player = gc->player(number);
            if (!player || !player->skillBar) {
                continue;
            }
            player->skillBar->DynamicTextQueue.clear();
            player->skillBar->ColorQueue.clear();
            player->skillBar->ClearDynamicText();
        }
    });
}

void resetCounters() {
    GameController& game = *gc;
    game.mainGUICount = 0;
    game.worldSpaceGUICount = 0;
    game.nonClickableGUICount = 0;
    game.playfieldObjectCount = kReservedIdCount;
    game.agentCount = kReservedIdCount;
    game.bulletCount = 0;
    game.itemCount = 0;
    game.noiseCount = 0;
    game.invItemCount = 0;
    game.objectRealCount = 0;
    game.chestCount = 0;
    game.spawnerCount = 0;
    game.floorPenaltiesCount = 0;
    game.lightRealCount = 0;
}

std::string transitionFlags() {
    return fmt::format("{}      CurrentStateTransitioning:{}", gc->levelTransitioning, gc->levelJustTransitioned);
}

}  // namespace

void LevelTransition::ChangeLevel() {
    DebugTestTime::Log("ChangeLevelB");
    logInfo("ChangeLevel");
    if (gc->multiplayerMode && gc->serverPlayer && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->RpcLevelTransition();
    }
    gc->levelTransitioning = true;
    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
    clearSkillBars();
    resetCounters();

    transition::returnWalls();
    transition::removeDangers();
    transition::removeFires();
    transition::removeAgents();
    transition::removeObjects();
    transition::removeItems();
    transition::removeWreckage();
    transition::removeFactoryItems();
    transition::removeFloorDecals();
    transition::removeMovingThings();
    transition::removeObjectInfos();
    transition::removeLights();
    transition::returnSoundPlayers();
    transition::removeStatusTexts();
    transition::removeQuestMarkers();
    transition::removeLevelNodes();
    transition::forgetPlayfieldObjects();
    transition::removePlayerMarkers();

    transition::resetMissionsAndFeelings();
    transition::resetLoader();
    transition::resetTileGrid();
    transition::resetClockAndTimer();
    transition::resetSounds();
    transition::stopMissionRoutines();
    transition::resetInterface();
    transition::endCinematicsTutorialAndEnding();
    transition::resetSpawningAndRandomTables();
    transition::resetCameraAndPlayers();
    transition::resetPathGraph();

    // The memory of what was destroyed is freed when the next floor is built, once per floor.
    gc->stopAllRoutines();
    logInfo("------- LEVEL TRANSITION -------");
    transition::resetControllerFlags();
    transition::restoreCameraLayers();
    transition::restart();

    gc->justCameFromHomeBase = false;
    gc->levelTransitioning = false;
    gc->levelJustTransitioned = true;
    DebugTestTime::Log("ChangeLevelE： CurrentStateTransitioning：" + transitionFlags());
    start(DestroyStuffLate(), "DestroyStuffLate");
}

Routine LevelTransition::DestroyStuffLate() {
    // The fires left over from the floor that has gone, each with its network id. On a client the server's copies of
    // the next floor's first fires may come in the two frames of the wait, perhaps in a pooled fire, and those stay.
    List<std::pair<Ref<Fire>, std::uint32_t>> leftoverFires;
    for (const Ref<Fire> fire : findAllOfType<Fire>()) {
        const Ref<NetworkIdentity> identity = fire->get<NetworkIdentity>();
        leftoverFires.add({fire, identity ? identity->netId : 0});
    }
    co_await nextFrame();
    gc->levelJustTransitioned = false;
    DebugTestTime::Log("DestroyStuffLate： CurrentStateTransitioning：" + transitionFlags());
    for (const Ref<ParticleEffect> effect : gc->particleEffectsList) {
        if (effect) {
            destroy(effect->node());
        }
    }
    gc->particleEffectsList.clear();
    const List<Ref<ParticleEffect>> strays = findAllOfType<ParticleEffect>();
    for (const Ref<ParticleEffect> effect : strays) {
        pool::giveBack(effect->node());
    }
    // What is still there never came from a pool. With none given back there is nothing to look for again, and
    // each search walks the whole scene.
    if (!strays.empty()) {
        for (const Ref<ParticleEffect> effect : findAllOfType<ParticleEffect>()) {
            destroy(effect->node());
        }
    }
    if (gc->particleEffectsNest) {
        for (const Ref<Node> child : gc->particleEffectsNest->children()) {
            destroy(child);
        }
    }
    co_await nextFrame();
    for (const auto& [fire, netId] : leftoverFires) {
        const Ref<NetworkIdentity> identity = fire ? fire->get<NetworkIdentity>() : Ref<NetworkIdentity>();
        if (fire && fire->node()->activeInHierarchy() && (identity ? identity->netId : 0) == netId) {
            destroy(fire->node());
        }
    }
}

Routine LevelTransition::DestroyAgentLate(Ref<Agent> myAgent) {
    co_await nextFrame();
    int cycles = 0;
    while (gc->serverPlayer ? !gc->loadLevel->startedSetupMore : !gc->gameEventsStarted) {
        ++cycles;
        co_await nextFrame();
    }
    logError(fmt::format("CYCLES: {}", cycles));
    if (myAgent) {
        destroy(myAgent->node());
    }
}

}  // namespace gorvanth
