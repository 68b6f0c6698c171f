/*
 * Gives the gravestone its shared furniture settings and adds two consequences to its destruction:
 * progress toward an unlock and a chance of a ghost. Damage goes from DamagedObject through the
 * shared threshold rule to DestroyMe, which counts the grave, lets the server roll for the ghost,
 * and then hands over to the base class.
 */
#include "world/objects/furniture/gravestone.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/math/random.h"
#include "items/inv_database.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "progression/unlocks.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Gravestone> kGravestone("Gravestone", {.inventory = true});

}  // namespace
namespace {

constexpr int kGhostChance = 20;
constexpr int kGhostItemsChance = 66;
constexpr float kGhostNear = 0.96f;
constexpr float kGhostFar = 1.28f;

void raiseGhost(Gravestone& grave) {
    const int id = gc->streamingWorld ? grave.streamingChunkObjectID : grave.objectRealID;
    // Seeds the generator from the level seed and the grave's own id before the rolls below. With
    // curLevelEndless 3 and id 40, the offset passed is 43.
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + id));
    const Ref<Agent> hitter = grave.lastHitByAgent;
    // The hitter's own luck decides: a lucky player wakes fewer ghosts, an unlucky one more.
    const int chance = hitter ? hitter->DetermineLuck(kGhostChance, "DestroyGravestone", true) : kGhostChance;
    if (!gc->percentChance(chance)) {
        return;
    }
    const Vec2 spot = gc->tileInfo->FindLocationNearLocation(grave.node()->position().xy(), {}, kGhostNear, kGhostFar,
                                                             {.accountForObstacles = true, .notInside = true});
    const Ref<Agent> ghost =
        gc->spawnerMain->SpawnAgent({spot, 0}, &grave, "Ghost", {.spawnType = "Gravestone", .cameFromAgent = hitter});
    // Rolled only once a ghost has spawned. At the base chance of 20, about 13 graves in 100 (0.20
    // x 0.66) give a ghost with items.
    if (ghost && gc->percentChance(kGhostItemsChance)) {
        ghost->inventory->FillAgent();
    }
}

}  // namespace

void Gravestone::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Gravestone");
}

void Gravestone::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Gravestone");
}

void Gravestone::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Gravestone::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // Keeps a repeated call during destruction from counting the grave twice or rolling for
    // another ghost.
    if (destroying) {
        return;
    }
    if (!destroyed() || objectBeingThrown) {
        // The count goes up before the comparison, so the grave that reaches the amount already
        // unlocks. Later graves pass the test too and call DoUnlock again.
        if (++gc->sessionData->gravestonesDestroyed >= Unlocks::gravestoneUnlockAmount) {
            gc->unlocks->DoUnlock("Vampire", "Agent");
        }
        if (gc->serverPlayer) {
            raiseGhost(*this);
        }
    }
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
