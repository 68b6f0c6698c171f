#include "level/spawner_main.h"

#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_pool.h"
#include "level/spawning/particle_effects.h"

namespace gorvanth {
namespace {

constexpr int kPreparedWreckagePieces = 400;
constexpr int kPreparedFloorDecals = 50;
constexpr int kPreparedSoundPlayers = 50;

/// Only decorations are made in advance. Playfield things take ids and join the level's lists when they are made, so
/// their pools fill as they are used.
void preparePools() {
    pool::prepare(Template::named("Wreckage2"), kPreparedWreckagePieces);
    pool::prepare(Template::named("FloorDecal"), kPreparedFloorDecals);
    pool::prepare(Template::named("SoundHelper"), kPreparedSoundPlayers);
    for (const EffectKind& kind : effectKinds()) {
        pool::prepare(effectTemplate(kind), kind.poolSize);
    }
}

}  // namespace

SpawnerMain::SpawnerMain() = default;

SpawnerMain::~SpawnerMain() = default;

void SpawnerMain::onCreate() {
    objectSprites = Sprites::collection("Objects");
    itemSprites = Sprites::collection("Items");
    floorSprites = Sprites::collection("Floors");
}

void SpawnerMain::onStart() {
    preparePools();
    agentTransform = gc->agentsNest;
    bulletTransform = gc->bulletsNest;
    explosionTransform = gc->explosionsNest;
    fireTransform = gc->firesNest;
    gasTransform = gc->gasesNest;
    bombsFallingTransform = gc->bombsFallingNest;
    itemTransform = gc->itemsNest;
    wreckageTransform = gc->wreckageNest;
    noiseTransform = gc->noisesNest;
    lightTransform = gc->lightsNest;
    particleEffectTransform = gc->particleEffectsNest;
    for (const Ref<Node> root : rootNodes()) {
        // The interface around this one may be switched off, which would hide it from findNode.
        if (const Ref<Node> nest = root->name == "UIAnimNest" ? root : root->findDeep("UIAnimNest")) {
            UIAnimTransform = nest;
            break;
        }
    }
}

}  // namespace gorvanth
