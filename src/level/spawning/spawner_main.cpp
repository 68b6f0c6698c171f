/*
 * Binds the spawner's template fields to named templates and readies what spawning needs around
 * them. One table, kPrefabs, drives two passes: the constructor looks up each row's template by
 * name and stores it through the row's member pointer, and openPools later reads the same fields
 * back to set up pools for the rows with a count. onCreate fetches the sprite collections. onStart
 * opens the pools, copies the controller's nests, finds the interface's animation nest and hands
 * the spawner to setLightColors. A new template needs a row in the table, and both passes then
 * pick it up.
 */
#include "level/spawner_main.h"

#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_pool.h"
#include "level/spawning/spawn_support.h"

namespace gorvanth {
namespace {

/// Made in advance: pictures and sound players, which join no list of the level and take no id when they are made.
/// Every other pool fills with what comes back to it.
constexpr bool kReady = true;

// A row may stop early, and the defaults then decide its treatment. The row for Agent sets its
// field and nothing more; Bullet with 30 also has pool::open called for its template; Wreckage2
// with 400 and kReady has pool::prepare called instead. The values are positional, so
// madeInAdvance can't be given without a count before it.
struct PrefabRow {
    // Points to the member, not to one spawner's field, so a constant table can serve whichever
    // SpawnerMain it is applied to. A field without a row is neither set by the constructor's loop
    // nor pooled by openPools. If two rows named the same field, the later name would win and both
    // rows would act on that template's pool.
    const Template* SpawnerMain::* field;
    // Must equal the name the template was defined with. It need not follow the field's name:
    // lineObjectPrefab takes QuestLine, so renaming a field doesn't rename its template. The view
    // owns no characters; it relies on the table's string literals, which live as long as the
    // program.
    std::string_view templateName;
    /// How many the pool is asked to have ready; 0 leaves the template without a pool.
    int poolCount = 0;
    // Chooses prepare over open, and only for a row whose count isn't zero, because openPools
    // tests the count first.
    bool madeInAdvance = false;
};

// clang-format off
constexpr PrefabRow kPrefabs[] = {
    {&SpawnerMain::agentPrefab, "Agent"},
    {&SpawnerMain::objectAgentPrefab, "ObjectAgent"},
    {&SpawnerMain::agentPlayerPrefab, "AgentPlayer"},
    {&SpawnerMain::bulletPrefab, "Bullet", 30},
    {&SpawnerMain::bulletPrefab_S, "Bullet_S", 10},
    {&SpawnerMain::bulletPrefab_M, "Bullet_M", 10},
    {&SpawnerMain::bulletPrefab_B, "Bullet_B", 10},
    {&SpawnerMain::bulletNormalPrefab, "BulletNormal", 30},
    {&SpawnerMain::bulletNormalPrefab_S, "BulletNormal_S", 10},
    {&SpawnerMain::bulletNormalPrefab_M, "BulletNormal_M", 10},
    {&SpawnerMain::bulletNormalPrefab_B, "BulletNormal_B", 10},
    {&SpawnerMain::bulletShotgunPrefab, "BulletShotgun", 30},
    {&SpawnerMain::bulletShotgunPrefab_S, "BulletShotgun_S", 10},
    {&SpawnerMain::bulletShotgunPrefab_M, "BulletShotgun_M", 10},
    {&SpawnerMain::bulletShotgunPrefab_B, "BulletShotgun_B", 10},
    {&SpawnerMain::bulletWaterPrefab, "BulletWater", 30},
    {&SpawnerMain::bulletWaterPrefab_S, "BulletWater_S", 10},
    {&SpawnerMain::bulletWaterPrefab_M, "BulletWater_M", 10},
    {&SpawnerMain::bulletWaterPrefab_B, "BulletWater_B", 10},
    {&SpawnerMain::bulletWater2Prefab, "BulletWater2", 30},
    {&SpawnerMain::bulletWater2Prefab_S, "BulletWater2_S", 10},
    {&SpawnerMain::bulletWater2Prefab_M, "BulletWater2_M", 10},
    {&SpawnerMain::bulletWater2Prefab_B, "BulletWater2_B", 10},
    {&SpawnerMain::bulletFireExtinguisherPrefab, "BulletFireExtinguisher", 30},
    {&SpawnerMain::bulletFireExtinguisherPrefab_S, "BulletFireExtinguisher_S", 10},
    {&SpawnerMain::bulletFireExtinguisherPrefab_M, "BulletFireExtinguisher_M", 10},
    {&SpawnerMain::bulletFireExtinguisherPrefab_B, "BulletFireExtinguisher_B", 10},
    {&SpawnerMain::bulletLeafBlowerPrefab, "BulletLeafBlower", 30},
    {&SpawnerMain::bulletLeafBlowerPrefab_S, "BulletLeafBlower_S", 10},
    {&SpawnerMain::bulletLeafBlowerPrefab_M, "BulletLeafBlower_M", 10},
    {&SpawnerMain::bulletLeafBlowerPrefab_B, "BulletLeafBlower_B", 10},
    {&SpawnerMain::bulletResearchGunPrefab, "BulletResearchGun", 30},
    {&SpawnerMain::bulletResearchGunPrefab_S, "BulletResearchGun_S", 10},
    {&SpawnerMain::bulletResearchGunPrefab_M, "BulletResearchGun_M", 10},
    {&SpawnerMain::bulletResearchGunPrefab_B, "BulletResearchGun_B", 10},
    {&SpawnerMain::bulletFirePrefab, "BulletFire", 30},
    {&SpawnerMain::bulletFirePrefab_S, "BulletFire_S", 10},
    {&SpawnerMain::bulletFirePrefab_M, "BulletFire_M", 10},
    {&SpawnerMain::bulletFirePrefab_B, "BulletFire_B", 10},
    {&SpawnerMain::bulletRevolverPrefab, "BulletRevolver", 5},
    {&SpawnerMain::bulletRevolverPrefab_S, "BulletRevolver_S", 5},
    {&SpawnerMain::bulletRevolverPrefab_M, "BulletRevolver_M", 5},
    {&SpawnerMain::bulletRevolverPrefab_B, "BulletRevolver_B", 5},
    {&SpawnerMain::bulletLaserPrefab, "BulletLaser", 10},
    {&SpawnerMain::bulletLaserPrefab_S, "BulletLaser_S", 3},
    {&SpawnerMain::bulletLaserPrefab_M, "BulletLaser_M", 3},
    {&SpawnerMain::bulletLaserPrefab_B, "BulletLaser_B", 3},
    {&SpawnerMain::bulletTaserPrefab, "BulletTaser", 5},
    {&SpawnerMain::bulletTaserPrefab_S, "BulletTaser_S", 3},
    {&SpawnerMain::bulletTaserPrefab_M, "BulletTaser_M", 3},
    {&SpawnerMain::bulletTaserPrefab_B, "BulletTaser_B", 3},
    {&SpawnerMain::bulletWaterPistolPrefab, "BulletWaterPistol", 5},
    {&SpawnerMain::bulletWaterPistolPrefab_S, "BulletWaterPistol_S", 3},
    {&SpawnerMain::bulletWaterPistolPrefab_M, "BulletWaterPistol_M", 3},
    {&SpawnerMain::bulletWaterPistolPrefab_B, "BulletWaterPistol_B", 3},
    {&SpawnerMain::bulletFreezeRayPrefab, "BulletFreezeRay", 5},
    {&SpawnerMain::bulletFreezeRayPrefab_S, "BulletFreezeRay_S", 3},
    {&SpawnerMain::bulletFreezeRayPrefab_M, "BulletFreezeRay_M", 3},
    {&SpawnerMain::bulletFreezeRayPrefab_B, "BulletFreezeRay_B", 3},
    {&SpawnerMain::bulletShrinkPrefab, "BulletShrink", 5},
    {&SpawnerMain::bulletShrinkPrefab_S, "BulletShrink_S", 3},
    {&SpawnerMain::bulletShrinkPrefab_M, "BulletShrink_M", 3},
    {&SpawnerMain::bulletShrinkPrefab_B, "BulletShrink_B", 3},
    {&SpawnerMain::bulletZombieSpitPrefab, "BulletZombieSpit", 5},
    {&SpawnerMain::bulletZombieSpitPrefab_S, "BulletZombieSpit_S", 3},
    {&SpawnerMain::bulletZombieSpitPrefab_M, "BulletZombieSpit_M", 3},
    {&SpawnerMain::bulletZombieSpitPrefab_B, "BulletZombieSpit_B", 3},
    {&SpawnerMain::bulletMindControlPrefab, "BulletMindControl", 5},
    {&SpawnerMain::bulletMindControlPrefab_S, "BulletMindControl_S", 3},
    {&SpawnerMain::bulletMindControlPrefab_M, "BulletMindControl_M", 3},
    {&SpawnerMain::bulletMindControlPrefab_B, "BulletMindControl_B", 3},
    {&SpawnerMain::bulletRocketPrefab, "BulletRocket", 5},
    {&SpawnerMain::bulletRocketPrefab_S, "BulletRocket_S", 3},
    {&SpawnerMain::bulletRocketPrefab_M, "BulletRocket_M", 3},
    {&SpawnerMain::bulletRocketPrefab_B, "BulletRocket_B", 3},
    {&SpawnerMain::bulletTranquilizerPrefab, "BulletTranquilizer", 5},
    {&SpawnerMain::bulletTranquilizerPrefab_S, "BulletTranquilizer_S", 3},
    {&SpawnerMain::bulletTranquilizerPrefab_M, "BulletTranquilizer_M", 3},
    {&SpawnerMain::bulletTranquilizerPrefab_B, "BulletTranquilizer_B", 3},
    {&SpawnerMain::bulletGhostBlasterPrefab, "BulletGhostBlaster", 5},
    {&SpawnerMain::bulletGhostBlasterPrefab_S, "BulletGhostBlaster_S"},
    {&SpawnerMain::bulletGhostBlasterPrefab_M, "BulletGhostBlaster_M"},
    {&SpawnerMain::bulletGhostBlasterPrefab_B, "BulletGhostBlaster_B"},
    {&SpawnerMain::explosionPrefab, "Explosion", 10},
    {&SpawnerMain::firePrefab, "Fire", 50},
    {&SpawnerMain::gasPrefab, "Gas", 20},
    {&SpawnerMain::bombFallingPrefab, "BombFalling"},
    {&SpawnerMain::itemPrefab, "Item", 100},
    {&SpawnerMain::wreckagePrefab, "Wreckage", 100},
    {&SpawnerMain::factoryObjectPrefab, "FactoryObject", 30},
    {&SpawnerMain::wreckage2Prefab, "Wreckage2", 400, kReady},
    {&SpawnerMain::noisePrefab, "Noise", 100},
    {&SpawnerMain::dangerPrefab, "Danger", 60},
    {&SpawnerMain::dangerBoxColliderPrefab, "DangerBoxCollider", 20},
    {&SpawnerMain::dangerCircleColliderPrefab, "DangerCircleCollider", 20},
    {&SpawnerMain::floorDecalPrefab, "FloorDecal", 50, kReady},
    {&SpawnerMain::lightRealPrefab, "LightReal"},
    {&SpawnerMain::lightReal2Prefab, "LightReal2"},
    {&SpawnerMain::lightReal2MedPrefab, "LightReal2Med"},
    {&SpawnerMain::lightRealFirePrefab, "LightRealFire"},
    {&SpawnerMain::lightRobotPrefab, "LightRobot"},
    {&SpawnerMain::lightTempPrefab, "LightTemp", 80},
    {&SpawnerMain::lightTemp2Prefab, "LightTemp2", 80},
    {&SpawnerMain::uiAnimPrefab, "UIAnim", 10},
    {&SpawnerMain::statusTextPrefab, "StatusText", 40},
    {&SpawnerMain::talkTextPrefab, "TalkText", 15},
    {&SpawnerMain::objectInfoPrefab, "ObjectInfo", 15},
    {&SpawnerMain::agentHealthBarPrefab, "AgentHealthBar", 150},
    {&SpawnerMain::operatingBarPrefab, "OperatingBar"},
    {&SpawnerMain::playerIndicatorPrefab, "PlayerIndicator"},
    {&SpawnerMain::stateIndicatorPrefab, "StateIndicator", 20},
    {&SpawnerMain::dizzyStarsPrefab, "DizzyStars", 30},
    {&SpawnerMain::dizzyBStarsPrefab, "DizzyBStars", 30},
    {&SpawnerMain::statusEffectDisplayPiecePrefab, "StatusEffectDisplayPiece", 20},
    {&SpawnerMain::soundHelperPrefab, "SoundHelper", 50, kReady},
    {&SpawnerMain::specialInvDatabasePrefab, "SpecialInvDatabase"},
    {&SpawnerMain::objectShadowPrefab, "ObjectShadow"},
    {&SpawnerMain::pathingHelperTilePrefab, "PathingHelperTile"},
    {&SpawnerMain::particleAirParticlesPrefab, "ParticleAirParticles", 10, kReady},
    {&SpawnerMain::particleBloodExplosionPrefab, "ParticleBloodExplosion", 10, kReady},
    {&SpawnerMain::particleBloodExplosionGhostPrefab, "ParticleBloodExplosionGhost", 5, kReady},
    {&SpawnerMain::particleBloodHitPrefab, "ParticleBloodHit", 30, kReady},
    {&SpawnerMain::particleBloodHitLargePrefab, "ParticleBloodHitLarge", 30, kReady},
    {&SpawnerMain::particleBloodHitMedPrefab, "ParticleBloodHitMed", 30, kReady},
    {&SpawnerMain::particleBloodHitYellowPrefab, "ParticleBloodHitYellow", 30, kReady},
    {&SpawnerMain::particleBloodHitYellowLargePrefab, "ParticleBloodHitYellowLarge", 30, kReady},
    {&SpawnerMain::particleBloodHitYellowMedPrefab, "ParticleBloodHitYellowMed", 30, kReady},
    {&SpawnerMain::particleBloodTrailPrefab, "ParticleBloodTrail", 10, kReady},
    {&SpawnerMain::particleBulletHitPrefab, "ParticleBulletHit", 30, kReady},
    {&SpawnerMain::particleBulletHitFreezeRayPrefab, "ParticleBulletHitFreezeRay", 10, kReady},
    {&SpawnerMain::particleBulletHitLaserPrefab, "ParticleBulletHitLaser", 10, kReady},
    {&SpawnerMain::particleBulletHitMindControlPrefab, "ParticleBulletHitMindControl", 10, kReady},
    {&SpawnerMain::particleBulletHitShrinkRayPrefab, "ParticleBulletHitShrinkRay", 10, kReady},
    {&SpawnerMain::particleBulletHitTaserPrefab, "ParticleBulletHitTaser", 10, kReady},
    {&SpawnerMain::particleBulletHitTranquilizerPrefab, "ParticleBulletHitTranquilizer", 10, kReady},
    {&SpawnerMain::particleBulletHitZombieSpitPrefab, "ParticleBulletHitZombieSpit", 10, kReady},
    {&SpawnerMain::particleBulletTrailPrefab, "ParticleBulletTrail", 10, kReady},
    {&SpawnerMain::particleBulletTrailClearPrefab, "ParticleBulletTrailClear", 10, kReady},
    {&SpawnerMain::particleBulletTrailFreezeRayPrefab, "ParticleBulletTrailFreezeRay", 10, kReady},
    {&SpawnerMain::particleBulletTrailGhostBlasterPrefab, "ParticleBulletTrailGhostBlaster", 5, kReady},
    {&SpawnerMain::particleBulletTrailLaserPrefab, "ParticleBulletTrailLaser", 10, kReady},
    {&SpawnerMain::particleBulletTrailMindControlPrefab, "ParticleBulletTrailMindControl", 10, kReady},
    {&SpawnerMain::particleBulletTrailShrinkRayPrefab, "ParticleBulletTrailShrinkRay", 10, kReady},
    {&SpawnerMain::particleBulletTrailTaserPrefab, "ParticleBulletTrailTaser", 10, kReady},
    {&SpawnerMain::particleBulletTrailTranquilizerPrefab, "ParticleBulletTrailTranquilizer", 10, kReady},
    {&SpawnerMain::particleBulletTrailZombieSpitPrefab, "ParticleBulletTrailZombieSpit", 10, kReady},
    {&SpawnerMain::particleElectrocutionPrefab, "ParticleElectrocution", 10, kReady},
    {&SpawnerMain::particleExplosionPrefab, "ParticleExplosion", 10, kReady},
    {&SpawnerMain::particleExplosionBigPrefab, "ParticleExplosionBig"},
    {&SpawnerMain::particleExplosionDizzyPrefab, "ParticleExplosionDizzy", 10, kReady},
    {&SpawnerMain::particleExplosionEMPPrefab, "ParticleExplosionEMP", 10, kReady},
    {&SpawnerMain::particleExplosionHugePrefab, "ParticleExplosionHuge"},
    {&SpawnerMain::particleExplosionMindControlPrefab, "ParticleExplosionMindControl", 10, kReady},
    {&SpawnerMain::particleExplosionPowerSapPrefab, "ParticleExplosionPowerSap", 5, kReady},
    {&SpawnerMain::particleExplosionRidiculousPrefab, "ParticleExplosionRidiculous"},
    {&SpawnerMain::particleExplosionStompPrefab, "ParticleExplosionStomp", 5, kReady},
    {&SpawnerMain::particleExplosionWarpPrefab, "ParticleExplosionWarp", 10, kReady},
    {&SpawnerMain::particleFirePrefab, "ParticleFire", 30, kReady},
    {&SpawnerMain::particleFireBarrelPrefab, "ParticleFireBarrel", 15, kReady},
    {&SpawnerMain::particleFireExtinguisherPrefab, "ParticleFireExtinguisher", 20, kReady},
    {&SpawnerMain::particleFlamethrowerPrefab, "ParticleFlamethrower", 30, kReady},
    {&SpawnerMain::particleGasPrefab, "ParticleGas", 30, kReady},
    {&SpawnerMain::particleHackPrefab, "ParticleHack", 5, kReady},
    {&SpawnerMain::particleHack2Prefab, "ParticleHack2", 5, kReady},
    {&SpawnerMain::particleLeafBlowerPrefab, "ParticleLeafBlower", 30, kReady},
    {&SpawnerMain::particleMeleeTrailPrefab, "ParticleMeleeTrail", 20, kReady},
    {&SpawnerMain::particleMusicNotesPrefab, "ParticleMusicNotes"},
    {&SpawnerMain::particleObjectDestroyedPrefab, "ParticleObjectDestroyed", 20, kReady},
    {&SpawnerMain::particleObjectDestroyedSmokePrefab, "ParticleObjectDestroyedSmoke", 20, kReady},
    {&SpawnerMain::particleOozeExplosionPrefab, "ParticleOozeExplosion", 1, kReady},
    {&SpawnerMain::particleResearchGunPrefab, "ParticleResearchGun", 30, kReady},
    {&SpawnerMain::particleSecurityCamBeamPrefab, "ParticleSecurityCamBeam", 30, kReady},
    {&SpawnerMain::particleSecurityCamBeam2Prefab, "ParticleSecurityCamBeam2", 48, kReady},
    {&SpawnerMain::particleSecurityCamBeam3Prefab, "ParticleSecurityCamBeam3", 30, kReady},
    {&SpawnerMain::particleSecurityCamBeam4Prefab, "ParticleSecurityCamBeam4", 30, kReady},
    {&SpawnerMain::particleSecurityCamBeam5Prefab, "ParticleSecurityCamBeam5", 30, kReady},
    {&SpawnerMain::particleSecurityCamBeam6Prefab, "ParticleSecurityCamBeam6", 30, kReady},
    {&SpawnerMain::particleSlimeExplosionPrefab, "ParticleSlimeExplosion", 5, kReady},
    {&SpawnerMain::particleSmokePrefab, "ParticleSmoke", 10, kReady},
    {&SpawnerMain::particleSmokePuffsPrefab, "ParticleSmokePuffs", 5, kReady},
    {&SpawnerMain::particleSpawnPrefab, "ParticleSpawn", 10, kReady},
    {&SpawnerMain::particleWallDestroyedPrefab, "ParticleWallDestroyed", 20, kReady},
    {&SpawnerMain::particleWaterExplosionPrefab, "ParticleWaterExplosion", 5, kReady},
    {&SpawnerMain::particleWaterSprayPrefab, "ParticleWaterSpray", 30, kReady},
    {&SpawnerMain::ownerPropertyColliderPrefab, "OwnerPropertyCollider"},
    {&SpawnerMain::floorPenaltyPrefab, "FloorPenalty"},
    {&SpawnerMain::holePrefab, "Hole"},
    {&SpawnerMain::holeNetworkPrefab, "HoleNetwork"},
    {&SpawnerMain::waterPrefab, "Water"},
    {&SpawnerMain::conveyorBeltPrefab, "ConveyorBelt"},
    {&SpawnerMain::conveyorBeltImagePrefab, "ConveyorBeltImage"},
    {&SpawnerMain::lineObjectPrefab, "QuestLine"},
};
// clang-format on

void openPools(const SpawnerMain& spawner) {
    // Works from the fields as they are now rather than looking the names up again, so a template
    // put into a field after construction is the one that gets the pool.
    for (const PrefabRow& row : kPrefabs) {
        // The member access in row.field binds more tightly than the .* operator, so no
        // parentheses are needed.
        const Template* prefab = spawner.*row.field;
        // The null test must stay ahead of the dereferences below. A count of 0 also ends the row
        // here, so Hole, Water and ConveyorBelt, whose templates SpawnHole, SpawnWater and
        // SpawnConveyorBelt use, get no pool from this function.
        if (prefab == nullptr || row.poolCount == 0) {
            continue;
        }
        if (row.madeInAdvance) {
            // Here the size of the count matters: Wreckage2 passes 400, ParticleOozeExplosion
            // passes 1.
            pool::prepare(*prefab, row.poolCount);
        } else {
            // The count isn't passed on. Bullet's 30 and BulletLaser_S's 3 lead to the same call,
            // so raising either changes nothing here, while setting it to 0 would keep this
            // function from opening the pool.
            pool::open(*prefab);
        }
    }
}

}  // namespace

/// The templates are there from the start, as the scene would have set them, since the controller makes agents from
/// them before this component's creation step.
SpawnerMain::SpawnerMain() {
    // Templates such as PathingHelperTile are defined as namespace-scope objects, and the order in
    // which different source files initialise theirs isn't fixed. A spawner therefore has to be
    // constructed after static initialisation, or a lookup could come before its template exists.
    // No pool is opened at this point.
    for (const PrefabRow& row : kPrefabs) {
        // Replaces whatever the field's own initialiser gave it, since members are initialised
        // before the constructor body runs. If the lookup gives null, the field holds null and
        // openPools passes over the row.
        this->*row.field = Template::find(row.templateName);
    }
}

// Defaulted in the source file, so the members' destructors are needed here and not in each file
// that destroys a spawner. Declaring a destructor also keeps the class from getting implicit move
// operations.
SpawnerMain::~SpawnerMain() = default;

void SpawnerMain::onCreate() {
    // Unlike the templates, the three sprite collections are fetched in this step and not during
    // construction, so code that runs between the two can count on the prefab fields but not on
    // these.
    objectSprites = Sprites::collection("Objects");
    itemSprites = Sprites::collection("Items");
    floorSprites = Sprites::collection("Floors");
}

void SpawnerMain::onStart() {
    // Relies on the constructor having filled the fields. Templates can be used before this step;
    // what begins here is the pooling of the rows with a count.
    openPools(*this);
    // From here to particleEffectTransform the controller's nests are copied once into the
    // spawner's own fields. The controller must have its nests by now, and one replaced there
    // later wouldn't be picked up by these copies. SpawnPathingHelperTile works differently: it
    // reads the controller's dangersNest at each call.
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
    // Takes the first nest found among the scene's roots. Each root is compared by its own name
    // before its descendants are searched, so the nest is found whether it is a root itself or
    // lies deep below one. If no root yields it, UIAnimTransform keeps the value it had.
    for (const Ref<Node> root : rootNodes()) {
        // The interface around this one may be switched off, which would hide it from findNode.
        if (const Ref<Node> nest = root->name == "UIAnimNest" ? root : root->findDeep("UIAnimNest")) {
            // Reached only with a nest that isn't null, since the condition tests the Ref it has
            // just made.
            UIAnimTransform = nest;
            // Without this, a second node of the same name under a later root would replace the
            // first.
            break;
        }
    }
    // Runs last, so whatever it reads from this spawner finds the templates, pools and nests
    // already set up.
    spawning::setLightColors(*this);
}

}  // namespace gorvanth
