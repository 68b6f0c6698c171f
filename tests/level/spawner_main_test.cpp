// The spawn service on a running floor: which pool each kind of thing comes from, where it is placed, and what
// bullets, spills, wreckage, noises and danger zones do once made.
#include "level/spawner_main.h"

#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "agents/movement.h"
#include "camera/light_object.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/hazards/bomb_falling.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/hole.h"

namespace gorvanth {
namespace {

using SpawnerMainTest = GameTest;

// Fetched from gc on each use, so a test must have started its game before it calls this.
Ref<SpawnerMain> spawner() {
    return gc->spawnerMain;
}

// Builds a loose record of one item, owned by nobody's inventory. The name is filled in before
// ItemSetup runs. Tests that want another count, picture or collider size write it into the
// returned record afterwards, so those values reach the spawn call just as they were written.
Shared<InvItem> makeInvItem(std::string name) {
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = std::move(name);
    record->invItemCount = 1;
    record->ItemSetup(false);
    return record;
}

TEST_F(SpawnerMainTest, TheTemplatesOfItsTablesHavePoolsAndTheRareOnesNone) {
    startInArena();
    // Each row points at a member of the service and says whether a pool should be open for the
    // template stored there. The false rows matter as much as the true ones, since they fix which
    // things are made new each time.
    const std::pair<const Template * SpawnerMain::*, bool> rows[] = {
        {&SpawnerMain::bulletNormalPrefab, true},
        {&SpawnerMain::bulletNormalPrefab_B, true},
        {&SpawnerMain::bulletRevolverPrefab_S, true},
        {&SpawnerMain::bulletGhostBlasterPrefab, true},
        {&SpawnerMain::itemPrefab, true},
        {&SpawnerMain::wreckagePrefab, true},
        {&SpawnerMain::noisePrefab, true},
        {&SpawnerMain::dangerBoxColliderPrefab, true},
        {&SpawnerMain::lightTemp2Prefab, true},
        {&SpawnerMain::statusTextPrefab, true},
        {&SpawnerMain::particleSecurityCamBeam2Prefab, true},
        {&SpawnerMain::particleOozeExplosionPrefab, true},
        {&SpawnerMain::bombFallingPrefab, false},
        {&SpawnerMain::lightRealPrefab, false},
        {&SpawnerMain::lightReal2Prefab, false},
        {&SpawnerMain::agentPrefab, false},
        {&SpawnerMain::holePrefab, false},
        {&SpawnerMain::particleExplosionHugePrefab, false},
        {&SpawnerMain::particleMusicNotesPrefab, false},
    };
    for (const auto& [field, pooled] : rows) {
        const Template* prefab = (*spawner()).*field;
        // Stops before the template is dereferenced in the next check and its message.
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(pool::isOpen(*prefab), pooled) << prefab->name();
    }
    // No size of the beam exists apart from its own.
    EXPECT_EQ(spawner()->bulletGhostBlasterPrefab_S, nullptr);
    // This pool is already filled when the floor starts: 400 pieces wait before any wreckage has
    // been asked for.
    EXPECT_EQ(pool::waitingCount(*spawner()->wreckage2Prefab), 400);
}

TEST_F(SpawnerMainTest, TheLightColoursAreSetWhenTheServiceStarts) {
    startInArena();
    EXPECT_EQ(spawner()->labColor, Color::bytes(64, 224, 255, 180));
    EXPECT_EQ(spawner()->arenaRingColor, Color::bytes(167, 76, 134, 200));
    // An unknown name is no error, it falls back to a plain grey. A known name may also share a
    // colour with another place, as the next check shows.
    EXPECT_EQ(spawner()->GetLightColor("NoSuchLight"), Color::bytes(161, 161, 161, 105));
    EXPECT_EQ(spawner()->GetLightColor("TVStationLight"), spawner()->mallColor);
}

// One kind of thing to spawn, together with where it should hang and whether it is borrowed from a
// pool. The parent is a function because it is looked up while the game runs, and for a danger
// zone it depends on the player.
struct SpawnRow {
    std::string_view kind;
    std::function<Ref<Node>(Ref<Agent> player, Vec3 spot)> make;
    std::function<Ref<Node>(Ref<Agent> player)> parent;
    bool pooled;
};

TEST_F(SpawnerMainTest, EachKindComesFromItsOwnPoolOrIsMadeNewUnderItsParent) {
    const Ref<Agent> player = startGame();
    const Vec3 spot{player->node()->position().xy() + Vec2{1.28f, 0}, 0};
    // Stands for things that are made without a parent; the empty node is compared with the empty
    // parent they report.
    const auto none = [](Ref<Agent>) { return Ref<Node>(); };
    const SpawnRow rows[] = {
        {"bullet", [](Ref<Agent> p, Vec3 s) { return spawner()->SpawnBullet(s, bulletStatus::Normal, p)->node(); },
         [](Ref<Agent>) { return spawner()->bulletTransform; }, true},
        {"explosion", [](Ref<Agent> p, Vec3 s) { return spawner()->SpawnExplosion(p, s, "Stomp")->node(); },
         [](Ref<Agent>) { return spawner()->explosionTransform; }, true},
        {"fire", [](Ref<Agent> p, Vec3 s) { return spawner()->SpawnFire(p, s)->node(); },
         [](Ref<Agent>) { return spawner()->fireTransform; }, true},
        {"gas", [](Ref<Agent> p, Vec3 s) { return spawner()->SpawnGas(p, s, {"Poisoned"}, p)->node(); },
         [](Ref<Agent>) { return spawner()->gasTransform; }, true},
        {"falling bomb", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnBombFalling(s, "Normal")->node(); },
         [](Ref<Agent>) { return spawner()->bombsFallingTransform; }, false},
        {"item", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnItem(s, "Banana")->node(); },
         [](Ref<Agent>) { return spawner()->itemTransform; }, true},
        {"spill", [](Ref<Agent>, Vec3 s) { return spawner()->SpillItem(s, makeInvItem("Banana"))->node(); },
         [](Ref<Agent>) { return spawner()->itemTransform; }, true},
        {"noise", [](Ref<Agent> p, Vec3 s) { return spawner()->SpawnNoise(s, 1, p, "Normal")->node(); },
         [](Ref<Agent>) { return spawner()->noiseTransform; }, true},
        {"danger", [](Ref<Agent> p, Vec3) { return spawner()->SpawnDanger(p, "Fire", "Medium")->node(); },
         [](Ref<Agent> p) { return p->node(); }, true},
        {"temporary light", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnLightTemp(s, {}, "Lamp")->node(); },
         [](Ref<Agent>) { return spawner()->lightTransform; }, true},
        {"permanent light", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnLightReal(s, {}, 2)->node(); }, none,
         false},
        {"hole", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnHole({}, s, {2, 2, 1}, 0, false, false)->node(); },
         none, false},
        {"spark", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnParticleEffect("BulletHit", s); },
         [](Ref<Agent>) { return spawner()->particleEffectTransform; }, true},
        {"huge blast", [](Ref<Agent>, Vec3 s) { return spawner()->SpawnParticleEffect("ExplosionHuge", s); },
         [](Ref<Agent>) { return spawner()->particleEffectTransform; }, false},
    };
    for (const SpawnRow& row : rows) {
        SCOPED_TRACE(row.kind);
        const Ref<Node> made = row.make(player, spot);
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->activeInHierarchy());
        // A pooled thing is marked as taken while it is in play, and one made new never is, which
        // tells the two ways of making it apart.
        EXPECT_EQ(pool::isTaken(made), row.pooled);
        EXPECT_EQ(made->parent(), row.parent(player));
        // A zone stands where its owner does.
        const float expectedX = made->parent() == player->node() ? player->node()->position().x : spot.x;
        EXPECT_NEAR(made->position().x, expectedX, 0.01f);
    }
    // Everything made above is left alive together for a second, so that it is also updated and
    // not merely created.
    runFor(1s);
}

TEST_F(SpawnerMainTest, ThingsThatComeIntoPlayAreNamedAfterTheirKindAndId) {
    const Ref<Agent> player = startGame();
    const Vec2 spot = player->node()->position().xy() + Vec2{1.28f, 0};
    const Ref<Item> item = spawner()->SpawnItem(spot, "Banana");
    // Items are renamed with their id once they are in play. Bullets are not: the name checked
    // further down is still that of their template with the clone ending.
    EXPECT_EQ(item->node()->name, fmt::format("Banana ({})", item->UID));
    EXPECT_TRUE(item->isRealItem);
    EXPECT_EQ(item->invItem->slotNum, -1);
    const Ref<Bullet> bullet = spawner()->SpawnBullet(spot, bulletStatus::Normal, player);
    EXPECT_EQ(bullet->node()->name, "BulletNormal(Clone)");
    EXPECT_EQ(bullet->agent, player);
    EXPECT_TRUE(gc->bulletList.contains(bullet));
}

TEST_F(SpawnerMainTest, EveryBulletKindComesFromItsFamilysPoolAndGoesBackToIt) {
    const Ref<Agent> player = startInArena();
    // The kinds outnumber the families: None and Fireball share the plain bullet, and Dart shares
    // the tranquilizer's. A new kind needs a row here with the family it borrows from.
    const std::pair<bulletStatus, std::string_view> rows[] = {
        {bulletStatus::None, "Bullet"},
        {bulletStatus::Normal, "BulletNormal"},
        {bulletStatus::Shotgun, "BulletShotgun"},
        {bulletStatus::Fire, "BulletFire"},
        {bulletStatus::Fireball, "Bullet"},
        {bulletStatus::GhostBlaster, "BulletGhostBlaster"},
        {bulletStatus::Rocket, "BulletRocket"},
        {bulletStatus::Tranquilizer, "BulletTranquilizer"},
        {bulletStatus::Taser, "BulletTaser"},
        {bulletStatus::Dart, "BulletTranquilizer"},
        {bulletStatus::Shrink, "BulletShrink"},
        {bulletStatus::FreezeRay, "BulletFreezeRay"},
        {bulletStatus::Water, "BulletWater"},
        {bulletStatus::Water2, "BulletWater2"},
        {bulletStatus::WaterPistol, "BulletWaterPistol"},
        {bulletStatus::LeafBlower, "BulletLeafBlower"},
        {bulletStatus::ZombieSpit, "BulletZombieSpit"},
        {bulletStatus::FireExtinguisher, "BulletFireExtinguisher"},
        {bulletStatus::ResearchGun, "BulletResearchGun"},
        {bulletStatus::Revolver, "BulletRevolver"},
        {bulletStatus::MindControl, "BulletMindControl"},
        {bulletStatus::Laser, "BulletLaser"},
    };
    const Vec3 spot{at(0, 3), 0};
    for (const auto& [type, family] : rows) {
        SCOPED_TRACE(family);
        const Ref<Bullet> bullet = spawner()->SpawnBullet(spot, type, player);
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->node()->name, fmt::format("{}(Clone)", family));
        EXPECT_EQ(bullet->bulletType, type);
        EXPECT_TRUE(bullet->particles);
        EXPECT_TRUE(pool::isTaken(bullet->node()));
        // The node is kept apart from the bullet because it is what the pool tracks, and it is
        // asked about after the bullet has been given up.
        const Ref<Node> made = bullet->node();
        bullet->DestroyMe(false);
        runFrames(2);
        ASSERT_TRUE(made);
        EXPECT_FALSE(pool::isTaken(made));
        // A returned bullet is the next one handed out.
        const Ref<Bullet> again = spawner()->SpawnBullet(spot, type, player);
        EXPECT_EQ(again->node(), made);
        // Given back as well, so that a later row drawing on the same pool, as Dart does after
        // Tranquilizer, does not begin with a bullet still out.
        again->DestroyMe(false);
        runFrames(2);
    }
}

TEST_F(SpawnerMainTest, TheShootersSizeChoosesTheBulletsSize) {
    const Ref<Agent> player = startInArena();
    const auto templateFor = [&](bulletStatus type) {
        const Ref<Bullet> bullet = spawner()->SpawnBullet({at(0, 3), 0}, type, player);
        // The name is copied before the bullet is destroyed, since the node goes back to its pool
        // and may be used again.
        std::string name = bullet->node()->name;
        bullet->DestroyMe(false);
        return name;
    };
    const auto leafSpread = [&] {
        const Ref<Bullet> spray = spawner()->SpawnBullet({at(0, 3), 0}, bulletStatus::LeafBlower, player);
        const float spread = spray->myParticleScale;
        spray->DestroyMe(false);
        return spread;
    };
    // Three times the normal size picks the big template. The ghost beam has no sizes to choose
    // from and keeps its own, whatever the shooter's scale.
    player->sprTr->setLocalScale({3, 3, 1});
    EXPECT_EQ(templateFor(bulletStatus::Normal), "BulletNormal_B(Clone)");
    EXPECT_EQ(templateFor(bulletStatus::GhostBlaster), "BulletGhostBlaster(Clone)");
    EXPECT_FLOAT_EQ(leafSpread(), 9);
    player->sprTr->setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(templateFor(bulletStatus::Normal), "BulletNormal_S(Clone)");
    // The spread does not simply follow the scale: 3 gives 9, but 0.5 gives 1, where a straight
    // proportion would give 1.5.
    EXPECT_NEAR(leafSpread(), 1, 1e-5f);
    const Vec3 inner = player->agentSpriteTransform->localScale();
    // The shooter's size is held in two nested transforms, and they are not just multiplied. 0.5 *
    // 0.66 = 0.33 would be smaller still, yet this pair selects the template of normal size.
    player->agentSpriteTransform->setLocalScale({0.66f, 0.66f, 1});
    EXPECT_EQ(templateFor(bulletStatus::Normal), "BulletNormal(Clone)");
    // Both scales go back to normal first, so the medium bullet below can come from the trait
    // alone.
    player->agentSpriteTransform->setLocalScale(inner);
    player->sprTr->setLocalScale({1, 1, 1});
    player->statusEffects->AddTrait("BigBullets");
    EXPECT_EQ(templateFor(bulletStatus::Fireball), "Bullet_M(Clone)");

    // More than a pool was asked to hold is still handed out.
    List<Ref<Bullet>> volley;
    // No bullet of the volley is destroyed and no frame runs in between, so all 31 are out at the
    // same time.
    for (int shot = 0; shot < 31; ++shot) {
        volley.add(spawner()->SpawnBullet({at(0, 3), 0}, bulletStatus::Normal, player));
    }
    EXPECT_FALSE(volley.any([](Ref<Bullet> bullet) { return !bullet || !pool::isTaken(bullet->node()); }));
}

TEST_F(SpawnerMainTest, ABulletRemembersWhatFiredItAndForWhom) {
    const Ref<Agent> player = startInArena();
    const Ref<Item> fireworks = spawner()->SpawnItem({at(2), 0}, "Fireworks");
    // The owner has to be set before the shot, because the bullet copies it as it is made. It
    // becomes the owner of the explosion, while the bullet's own agent stays empty.
    fireworks->owner = player;
    const Ref<Bullet> rocket = spawner()->SpawnBullet({at(2), 0}, bulletStatus::Rocket, fireworks);
    EXPECT_EQ(rocket->item, fireworks);
    EXPECT_EQ(rocket->explosionOwner, player);
    EXPECT_FALSE(rocket->agent);
    EXPECT_EQ(rocket->cameFromWeapon, "Fireworks");

    const Ref<ObjectReal> turret = spawnObject("Turret", at(-3));
    const Ref<Bullet> shot = spawner()->SpawnBullet({at(-3), 0}, bulletStatus::Normal, turret);
    // For an object the weapon's name is the object's name, as it is the item's name for an item.
    EXPECT_EQ(shot->objectReal, turret);
    EXPECT_EQ(shot->cameFromWeapon, "Turret");
}

TEST_F(SpawnerMainTest, AGibletFliesFartherThanAnItemAndBothLieWhereTheySpilled) {
    startInArena();
    const Vec2 spot = at(0);
    const Ref<Item> giblet = spawner()->SpillItem(spot, makeInvItem("Giblet"));
    const Ref<Item> banana = spawner()->SpillItem(spot, makeInvItem("Banana"));
    // A giblet is spilled through the same call as the banana but counts as wreckage, so code that
    // looks for real items must not expect to find it.
    EXPECT_EQ(giblet->node()->tag, "Wreckage");
    EXPECT_TRUE(giblet->isWreckage);
    EXPECT_TRUE(giblet->isGiblet);
    EXPECT_FALSE(giblet->isRealItem);
    EXPECT_TRUE(banana->isRealItem);
    EXPECT_TRUE(banana->justSpilled());
    // Both are thrown from the same spot and need time to fly before their distances mean
    // anything.
    runFor(2s);
    const float gibletDistance = (giblet->node()->position().xy() - spot).length();
    const float bananaDistance = (banana->node()->position().xy() - spot).length();
    // Without this lower bound the giblet could win against a banana that had never moved.
    EXPECT_GT(bananaDistance, 0.05f);
    EXPECT_GT(gibletDistance, bananaDistance);
}

TEST_F(SpawnerMainTest, WreckageIsBurntByABurntWallButNotByABurntAgent) {
    const Ref<Agent> player = startInArena();
    player->burnt = true;
    // The burnt player is the source of both pieces, so the last argument is the only difference
    // between them, and it alone decides whether the piece is burnt.
    const auto pieceFrom = [&](bool burntWall) {
        const Shared<InvItem> record = makeInvItem("Wreckage");
        record->spriteName = "WallBrickWreckage1";
        return spawner()->SpawnWreckage({at(0), 0}, record, player, {}, burntWall);
    };
    const Ref<Item> fromAgent = pieceFrom(false);
    EXPECT_FALSE(fromAgent->burnt);
    EXPECT_TRUE(fromAgent->isWreckage);
    EXPECT_TRUE(fromAgent->justSpilled());
    EXPECT_EQ(fromAgent->source, player);
    const Ref<Item> fromWall = pieceFrom(true);
    EXPECT_TRUE(fromWall->burnt);
    // The depth is not one fixed value, so it is held to a band: 0.52 to either side of -1.3.
    const float depth = fromWall->node()->position().z;
    EXPECT_GE(depth, -1.82f);
    EXPECT_LE(depth, -0.78f);
}

TEST_F(SpawnerMainTest, AGibPileStragglesWithAStainUnderEachPieceAndOnlyInSinglePlay) {
    startInArena();
    const Vec2 spot = at(0);
    // The floor may already hold wreckage and stains, so the sizes before the call serve as the
    // index of the first new entry in each list.
    const int pieces = gc->wreckageList2.size();
    const int decals = gc->floorDecalsList.size();
    spawner()->SpawnWreckagePileGibs(spot, false);
    ASSERT_EQ(gc->wreckageList2.size(), pieces + 5);
    ASSERT_EQ(gc->floorDecalsList.size(), decals + 5);
    for (int piece = 0; piece < 5; ++piece) {
        const Ref<Node> gib = gc->wreckageList2[pieces + piece];
        const Vec2 offset = gib->position().xy() - spot;
        // The pile widens by 0.32 with each piece: the first lies within 0.32 of the spot on
        // either axis, the fifth within 1.6. The added 0.001 allows for rounding.
        const float reach = 0.32f * static_cast<float>(piece + 1) + 0.001f;
        EXPECT_LE(std::abs(offset.x), reach);
        EXPECT_LE(std::abs(offset.y), reach);
        EXPECT_EQ(gib->get<SpriteRenderer>()->spriteName(), fmt::format("Giblet{}", piece + 1));
        // The lists run in step, so the stain at the same offset belongs to this gib and shares
        // its place exactly.
        EXPECT_EQ(gc->floorDecalsList[decals + piece]->position().xy(), gib->position().xy());
    }
    // The object and wall piles are refused outright in this mode, so the count is still the five
    // gibs from before.
    gc->multiplayerMode = true;
    spawner()->SpawnWreckagePileObject(spot, "Chair", false);
    spawner()->SpawnWreckagePileWall(spot, "Normal", true);
    gc->multiplayerMode = false;
    EXPECT_EQ(gc->wreckageList2.size(), pieces + 5);
}

TEST_F(SpawnerMainTest, AnObjectLiesDeeperTheFurtherUpItStandsAndFacesSouthByDefault) {
    startInArena();
    const Ref<ObjectReal> low = spawner()->spawnObjectReal({at(2), 0}, {}, "Chair");
    const float y = low->node()->position().y;
    // Depth grows with height on the map and starts at -2. A height of 50 gives 50 * 100 / 100000
    // - 2 = -1.95, the number asked for directly at the end of this test.
    EXPECT_FLOAT_EQ(low->node()->position().z, y * 100 / 100000 - 2);
    EXPECT_EQ(low->direction(), "S");
    EXPECT_EQ(low->node()->name, fmt::format("Chair ({})", low->UID));

    // A request for the floor layer serves the next object only.
    spawner()->AdjustZObject(at(3), true, false, false);
    const Ref<ObjectReal> flat = spawner()->spawnObjectReal({at(3), 0}, {}, "Chair");
    const Ref<ObjectReal> after = spawner()->spawnObjectReal({at(4), 0}, {}, "Chair");
    EXPECT_EQ(flat->spr->sortingLayer, SortingLayer::Floors);
    EXPECT_NE(after->spr->sortingLayer, SortingLayer::Floors);
    EXPECT_FLOAT_EQ(spawner()->AdjustZObject({0, 50}, false, false, false), -1.95f);
}

TEST_F(SpawnerMainTest, AnAgentHearsANoiseBesideItAndFeelsAFireZoneItStandsIn) {
    startInArena();
    const Ref<Agent> listener = spawnAgent("Worker", at(4));
    const Ref<Noise> noise = spawner()->SpawnNoise({at(3), 0}, 1, {}, "Normal");
    ASSERT_TRUE(noise);
    // Hearing is not immediate, so the listener is given up to a second of running time. The noise
    // has no owner here, which does not keep it from being heard.
    EXPECT_TRUE(runUntil([&] { return listener->mostRecentNoise == noise; }, 1s));

    const Ref<Agent> bystander = spawnAgent("Worker", at(-4));
    const Ref<Danger> zone = spawner()->SpawnDanger(bystander, "Fire", "Medium");
    ASSERT_TRUE(zone);
    EXPECT_TRUE(gc->dangerListNoCollider.contains(zone));
    EXPECT_EQ(zone->dangerHate, 5);
    EXPECT_FLOAT_EQ(zone->dangerRadius, 1);
    // The worker is tied to the zone in two ways: as its owner through this field from the start,
    // and as someone who feels it through the dangers list, which fills only while the game runs.
    EXPECT_EQ(bystander->danger, zone);
    EXPECT_TRUE(runUntil([&] { return bystander->dangers.contains(zone); }, 2s));

    // A second request on the same owner refreshes its zone instead of making one.
    EXPECT_FALSE(spawner()->SpawnDanger(bystander, "Minor", "Huge"));
    EXPECT_EQ(zone->dangerType, "Minor");
    EXPECT_FLOAT_EQ(zone->timer, 7);
    EXPECT_FLOAT_EQ(zone->dangerRadius, 6);
}

TEST_F(SpawnerMainTest, AChunkWideZoneTakesItsChunksShapeAndWakesThoseWhoStartedThere) {
    startInArena();
    const Ref<Chunk> chunk = gc->loadLevel->staticChunk;
    ASSERT_TRUE(chunk);
    const Ref<Agent> resident = spawnAgent("Worker", at(4, -4));
    const Ref<Agent> visitor = spawnAgent("Worker", at(-4, -4));
    constexpr int kHome = 7;
    // The resident and the owners made below share a starting chunk and the visitor is not given
    // it. That, not where they stand, is what the waking goes by.
    resident->setStartingChunk(kHome);
    // Shape 4 is a square of 10.24, shape 6 a square of 20.48, and shape 5 is one by two, with its
    // sides swapped when the chunk is turned. The plus size adds 10 to both sides, so 10.24 by
    // 20.48 becomes 20.24 by 30.48.
    const struct {
        int shape;
        int chunkRotate;
        const char* size;
        Vec2 box;
    } rows[] = {
        {4, 1, "ChunkSize", {10.24f, 10.24f}},     {4, 0, "ChunkSizePlus", {20.24f, 20.24f}},
        {5, 0, "ChunkSize", {10.24f, 20.48f}},     {5, 1, "ChunkSize", {20.48f, 10.24f}},
        {5, 0, "ChunkSizePlus", {20.24f, 30.48f}}, {5, 1, "ChunkSizePlus", {30.48f, 20.24f}},
        {6, 0, "ChunkSize", {20.48f, 20.48f}},     {6, 1, "ChunkSizePlus", {30.48f, 30.48f}},
    };
    // The chunk belongs to the level, so its true shape and turn are kept and put back after the
    // loop.
    const int shape = chunk->shape;
    const int turn = chunk->chunkRotate;
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("shape {} turned {} {}", row.shape, row.chunkRotate, row.size));
        chunk->shape = row.shape;
        chunk->chunkRotate = row.chunkRotate;
        // Each row needs a fresh owner: asking again on one that already has a zone only refreshes
        // that zone and returns nothing.
        const Ref<ObjectReal> owner = spawnObject("Chair", at(0, 3));
        owner->setStartingChunk(kHome);
        owner->startingChunkReal = chunk;
        // Cleared in every row, or the wake-up caused by an earlier zone would pass for one caused
        // by this zone.
        resident->brainUpdate->activeNextUpdate = false;
        visitor->brainUpdate->activeNextUpdate = false;
        const Ref<Danger> zone = spawner()->SpawnDanger(owner, "Fire", row.size);
        ASSERT_TRUE(zone);
        // The zone stores half sizes, hence the doubling before the comparison.
        EXPECT_NEAR(zone->dangerHalfWidth * 2, row.box.x, 1e-4f);
        EXPECT_NEAR(zone->dangerHalfHeight * 2, row.box.y, 1e-4f);
        EXPECT_TRUE(resident->brainUpdate->activeNextUpdate);
        EXPECT_FALSE(visitor->brainUpdate->activeNextUpdate);
    }
    chunk->shape = shape;
    chunk->chunkRotate = turn;
}

TEST_F(SpawnerMainTest, AHoleIsSizedFromItsTilesAndTurnedWhenItsRotationIsPositive) {
    startInArena();
    const Ref<Hole> flat = spawner()->SpawnHole({}, {at(4), 0}, {3, 2, 1}, 0, true, false);
    // At 0.64 a tile, 3 by 2 tiles measure 1.92 by 1.28. The collider is 0.64 narrower and 0.48
    // lower than that, which gives 1.28 by 0.8, and the zone closed to walkers is 0.64 larger than
    // the collider both ways.
    EXPECT_NEAR(flat->get<BoxCollider>()->size().x, 1.28f, 1e-4f);
    EXPECT_NEAR(flat->get<BoxCollider>()->size().y, 0.8f, 1e-4f);
    EXPECT_NEAR(flat->noWalkZone->size().x, 1.92f, 1e-4f);
    EXPECT_NEAR(flat->noWalkZone->size().y, 1.44f, 1e-4f);
    ASSERT_TRUE(flat->danger);
    EXPECT_EQ(flat->danger->dangerType, "Hole");
    const Ref<Hole> turned = spawner()->SpawnHole({}, {at(-4), 0}, {3, 2, 1}, 1, false, false);
    // Turning swaps the sides before the margins come off: 1.28 - 0.64 = 0.64 across and 1.92 -
    // 0.48 = 1.44 up. A turned hole is also moved up by 0.24 from the spot it was given.
    EXPECT_NEAR(turned->get<BoxCollider>()->size().x, 0.64f, 1e-4f);
    EXPECT_NEAR(turned->get<BoxCollider>()->size().y, 1.44f, 1e-4f);
    EXPECT_NEAR(turned->node()->position().y, at(-4).y + 0.24f, 1e-4f);
}

TEST_F(SpawnerMainTest, MoneyShowsItsPileByAmountAndItsHighlightTakesThePilesShape) {
    startInArena();
    // Amount, picture and shadow offset. The offset does not change with the picture alone: 4 and
    // 9 show different piles with the same offset.
    const std::tuple<int, std::string_view, int> rows[] = {{1, "MoneyA", 6}, {4, "MoneyB", 4}, {9, "MoneyC", 4}};
    for (const auto& [amount, pile, shadow] : rows) {
        SCOPED_TRACE(amount);
        const Shared<InvItem> cash = makeInvItem("Money");
        // The amount is changed after the record was set up, so the pile has to be chosen when the
        // item is spawned.
        cash->invItemCount = amount;
        const Ref<Item> item = spawner()->SpawnItem({at(2), 0}, cash);
        const Ref<SpriteRenderer> picture = item->node()->childAt(0)->childAt(0)->get<SpriteRenderer>();
        EXPECT_EQ(picture->spriteName(), pile);
        // Spawning writes the offset into the record that was passed in, which is why it can be
        // read from the caller's copy.
        EXPECT_EQ(cash->shadowOffset, shadow);
        // The highlight must carry the same sprite as the picture, or the outline of one pile
        // would be drawn around another.
        EXPECT_EQ(item->objectSprite->sprH->sprite(), picture->sprite());
    }
    const Shared<InvItem> hoard = makeInvItem("Money");
    // Ten is the first amount of the next step: nine still had an offset of 4.
    hoard->invItemCount = 10;
    spawner()->SpawnItem({at(3), 0}, hoard);
    EXPECT_EQ(hoard->shadowOffset, 3);
}

TEST_F(SpawnerMainTest, TemporaryLightsComeFromTheirTwoPoolsAndNoneShineWithoutLights) {
    startInArena();
    // Set before any light is asked for, because the setting is consulted at the time of the call.
    gc->lightingType = "Full";
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"BulletLaser", "LightTemp2(Clone)"}, {"GunFlash", "LightTemp2(Clone)"}, {"Item", "LightTemp(Clone)"}};
    for (const auto& [kind, pool] : rows) {
        const Ref<LightTemp> light = spawner()->SpawnLightTemp({at(1), 0}, {}, std::string(kind));
        ASSERT_TRUE(light) << kind;
        EXPECT_EQ(light->node()->name, pool) << kind;
        EXPECT_EQ(light->lightType, kind);
        EXPECT_EQ(light->node()->parent(), spawner()->lightTransform);
    }
    const Ref<Item> banana = spawner()->SpawnItem({at(2), 0}, "Banana");
    // The item's glint is looked for after two frames and hangs on the picture inside the item,
    // not on the item's root.
    runFrames(2);
    ASSERT_TRUE(banana->lightTemp);
    EXPECT_EQ(banana->lightTemp->node()->parent(), banana->node()->find("ItemImage/RealImage"));

    // Remains are no items: they are lit by the level and have no glint of their own.
    const Ref<Item> remains = spawner()->SpawnItem({at(4), 0}, "Giblet");
    runFrames(2);
    EXPECT_FALSE(remains->lightTemp);
    // The two render modes go with the two kinds of light: the remains depend on the light around
    // them, the banana shows at full brightness.
    EXPECT_EQ(remains->node()->childAt(0)->childAt(0)->get<SpriteRenderer>()->mode, RenderMode::Lit);
    EXPECT_EQ(banana->node()->childAt(0)->childAt(0)->get<SpriteRenderer>()->mode, RenderMode::Unlit);

    // With lighting off the service returns nothing, so whoever asks for a temporary light must
    // cope with an empty reference.
    gc->lightingType = "None";
    EXPECT_FALSE(spawner()->SpawnLightTemp({at(1), 0}, {}, "Fire"));
    const Ref<Item> dark = spawner()->SpawnItem({at(3), 0}, "Banana");
    runFrames(2);
    EXPECT_FALSE(dark->lightTemp);
}

TEST_F(SpawnerMainTest, ABulletNamesTheAbilityOrWeaponItCameFromAndAnObjectsAgentFiresForIt) {
    const Ref<Agent> player = startInArena();
    const Vec3 spot{at(0, 3), 0};
    const Shared<InvItem> weapon = player->inventory->equippedWeapon;
    // Any ability would do. Giving the laser gun makes the source of the name plain, since the
    // spit and the water report it too although it does not match them.
    player->inventory->equippedSpecialAbility = makeInvItem("LaserGun");
    const std::pair<bulletStatus, std::string> rows[] = {
        {bulletStatus::Laser, "LaserGun"},
        {bulletStatus::ZombieSpit, "LaserGun"},
        {bulletStatus::Water2, "LaserGun"},
        {bulletStatus::Normal, weapon ? weapon->invItemName : ""},
    };
    for (const auto& [type, name] : rows) {
        const Ref<Bullet> bullet = spawner()->SpawnBullet(spot, type, player);
        EXPECT_EQ(bullet->cameFromWeapon, name) << static_cast<int>(type);
        EXPECT_EQ(bullet->cameFromCollider, player->agentColliderNormal);
        bullet->DestroyMe(false);
    }
    // Taken away again so that the ability cannot lend its name to anything fired later in the
    // test.
    player->inventory->equippedSpecialAbility = {};

    const Ref<Agent> operatorAgent = spawnAgent("Worker", at(-5));
    const Ref<ObjectReal> turret = spawnObject("Turret", at(-3));
    // The flag and the reference are set together. The shot then counts as the operator's, but it
    // still remembers the turret and leaves from the turret's hitbox, not from the operator's
    // body.
    turret->hasObjectAgent = true;
    turret->objectAgent = operatorAgent;
    const Ref<Bullet> shot = spawner()->SpawnBullet({at(-3), 0}, bulletStatus::Normal, turret);
    EXPECT_EQ(shot->agent, operatorAgent);
    EXPECT_EQ(shot->objectReal, turret);
    EXPECT_EQ(shot->cameFromCollider, turret->objectHitbox);
}

TEST_F(SpawnerMainTest, UnderVeskVisionAHiddenShootersBulletFliesUnseenWithItsTrail) {
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"VeskVision"}});
    const Ref<Agent> sniper = spawnAgent("Worker", at(4));
    const Vec3 spot{at(4, 1), 0};
    // The mutator by itself hides nothing. This mark on the shooter does, and it is read as the
    // bullet is made.
    sniper->veskVisionInvisible = true;
    const Ref<Bullet> unseen = spawner()->SpawnBullet(spot, bulletStatus::Normal, sniper);
    // The bullet is still made and returned, only its picture and its trail are switched off, so
    // it goes on taking part in the game.
    EXPECT_FALSE(unseen->spr->enabled());
    EXPECT_FALSE(unseen->particles->activeSelf());
    // A bullet need not have a light, nor its light this renderer, so both are checked before
    // being looked into.
    if (unseen->lightTemp && unseen->lightTemp->fancyLightRenderer) {
        EXPECT_FALSE(unseen->lightTemp->fancyLightRenderer->enabled());
    }
    // The hidden bullet goes back to the pool before the next shot. As a returned bullet is handed
    // out again first, the checks below also show that its picture and trail are switched on
    // again.
    unseen->DestroyMe(false);
    runFrames(2);
    sniper->veskVisionInvisible = false;
    const Ref<Bullet> seen = spawner()->SpawnBullet(spot, bulletStatus::Normal, sniper);
    EXPECT_TRUE(seen->spr->enabled());
    EXPECT_TRUE(seen->particles->activeSelf());
    // Without a shooter nothing is changed.
    const Ref<Item> fireworks = spawner()->SpawnItem({at(2), 0}, "Fireworks");
    EXPECT_TRUE(spawner()->SpawnBullet({at(2), 0}, bulletStatus::Rocket, fireworks)->spr->enabled());
    EXPECT_TRUE(player);
}

TEST_F(SpawnerMainTest, ALampTakesItsNamedColourItsSizeAndItsOwnersAlpha) {
    startInArena();
    gc->lightingType = "Full";
    const Ref<LightObject> lamp = spawnObject("LightObject", at(3)).as<LightObject>();
    ASSERT_TRUE(lamp);
    lamp->lightColor = "HospitalLight";
    // The sizes are left at zero to see what the service fills in: the light's main size becomes
    // 2, while the two middle sizes stay at 0.
    lamp->lightSize = 0;
    lamp->lightSizeMedX = 0;
    lamp->lightSizeMedY = 0;
    lamp->lightAlpha = 60;
    const Ref<LightReal> light = spawner()->SpawnLightReal({at(3), 0}, lamp, 1);
    ASSERT_TRUE(light);
    // The lamp itself takes the light's name.
    EXPECT_EQ(lamp->node()->name, fmt::format("HospitalLight ({})", light->lightRealID));
    EXPECT_EQ(light->node()->parent(), lamp->node());
    EXPECT_EQ(lamp->lightReal, light);
    EXPECT_EQ(light->lightRange, 1);
    EXPECT_EQ(light->lightSize, 2);
    EXPECT_EQ(light->lightSizeMedX, 0);
    EXPECT_EQ(light->lightSizeMedY, 0);
    EXPECT_EQ(light->lightReal2Color, spawner()->whiteColor);
    EXPECT_TRUE(gc->lightRealsAmbientList.contains(light));
    EXPECT_FLOAT_EQ(light->node()->position().z, -0.5f);
    ASSERT_TRUE(light->fancyLight);
    // The colour comes from the name and the alpha from the lamp: white with 60 in place of its
    // own alpha. The stored named colour above is left as it was.
    EXPECT_EQ(light->fancyLight->color, Color::bytes(255, 255, 255, 60));
    // The same light name can mean another colour on another theme. The theme is changed after the
    // lamp was lit, which is why the lamp was white.
    gc->levelTheme = 5;
    EXPECT_EQ(spawner()->GetLightColor("HospitalLight"), spawner()->homeColorMayorVillage);
    EXPECT_EQ(spawner()->GetLightColor("GraveyardLight"), spawner()->cyanColor);
}

// Only a lamp names its light; an agent carries its light on its body, anything else on its root.
TEST_F(SpawnerMainTest, ALightHangsOnAnAgentsBodyOrOnTheThingItIsGivenTo) {
    startInArena();
    gc->lightingType = "Full";
    const Ref<Agent> worker = spawnAgent("Worker", at(3));
    const Ref<ObjectReal> chair = spawnObject("Chair", at(-3));
    const Ref<LightReal> carried = spawner()->SpawnLightReal({at(3), 0}, worker, 1);
    const Ref<LightReal> lit = spawner()->SpawnLightReal({at(-3), 0}, chair, 1);
    EXPECT_EQ(carried->node()->parent(), worker->agentHitboxGo);
    EXPECT_EQ(worker->lightReal, carried);
    EXPECT_EQ(lit->node()->parent(), chair->node());
    EXPECT_EQ(chair->lightReal, lit);
    // Neither of these lights is listed as ambient, unlike the lamp's light in the test before.
    // Being made by the same call is not enough to enter the list.
    EXPECT_FALSE(gc->lightRealsAmbientList.contains(carried));
    EXPECT_FALSE(gc->lightRealsAmbientList.contains(lit));
}

TEST_F(SpawnerMainTest, AnAgentsOwnLightLiesLowOnACorpseAndGoesOutWhileItIsUnseen) {
    const Ref<Agent> player = startInArena();
    gc->lightingType = "Full";
    const Ref<Agent> corpse = spawnAgent("Worker", at(3));
    // The worker must be dead before the lighting is set, because the light's place and size are
    // chosen in that call.
    corpse->setDead(true);
    spawner()->SetLighting(corpse);
    ASSERT_TRUE(corpse->lightReal);
    EXPECT_TRUE(corpse->lightReal->agentLight);
    EXPECT_EQ(corpse->lightReal->node()->localPosition(), (Vec3{0, -0.2f, 0}));
    EXPECT_EQ(corpse->lightReal->node()->localScale(), (Vec3{4, 4, 1}));

    const Ref<Agent> ghost = spawnAgent("Worker", at(-3));
    ghost->veskVisionInvisible = true;
    spawner()->SetLighting(ghost);
    // The light of an unseen agent exists but is inactive, so a reference to it says nothing about
    // whether it shines.
    EXPECT_FALSE(ghost->lightReal->node()->activeSelf());

    const Ref<Node> ownLight = player->agentSpriteTransform->find("LightRealAgent");
    // The player already carries a light of their own, and the call moves it by 0.5 in depth. The
    // check is therefore made against the depth just before the call, not against a fixed number.
    const float before = ownLight->position().z;
    spawner()->SetLighting(player);
    EXPECT_NEAR(ownLight->position().z, before - 0.5f, 1e-5f);
}

TEST_F(SpawnerMainTest, AThrownObjectShowsItsOwnPictureABigItemKeepsItsCollidersAndAnOddStainIsStillListed) {
    const Ref<Agent> player = startInArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(-3));
    const Shared<InvItem> hoisted = makeInvItem("TossItem");
    hoisted->invItemCount = 3;
    const Ref<Item> thrown = spawner()->SpawnItemWeapon({at(1), 0}, hoisted, chair, player);
    EXPECT_EQ(thrown->owner, player);
    EXPECT_TRUE(thrown->airborne());
    EXPECT_TRUE(thrown->isRealItem);
    // The count of three is kept by the thrown item itself, while its record is a new one that
    // counts a single piece. The record that was passed in is not shared with the item.
    EXPECT_EQ(thrown->itemCount(), 3);
    EXPECT_NE(thrown->invItem, hoisted);
    EXPECT_EQ(thrown->invItem->invItemCount, 1);
    EXPECT_EQ(thrown->spriteName(), "Chair");
    EXPECT_EQ(thrown->invItem->spriteName, "Chair");
    // The picture comes from the object sprites, because it shows the chair and not the item kind
    // named in the record.
    EXPECT_EQ(thrown->node()->childAt(0)->childAt(0)->get<SpriteRenderer>()->sprite(),
              spawner()->objectSprites->get("Chair"));

    // A returned item comes back with whatever radii its last use left it.
    const auto radiusAfterWideUse = [&](std::string colliderSize) {
        const Ref<Item> used = spawner()->SpawnItem({at(2), 0}, "Banana");
        used->itemCollider->setRadius(0.5f);
        const Ref<Node> made = used->node();
        used->DestroyMe(true);
        runFor(1s);
        // The pool hands out the item that has waited longest, so the others go first.
        const int waiting = pool::waitingCount(*spawner()->itemPrefab);
        for (int handedOut = 0; handedOut < waiting; ++handedOut) {
            const Shared<InvItem> record = makeInvItem("Banana");
            record->colliderSize = colliderSize;
            if (const Ref<Item> again = spawner()->SpawnItem({at(2), 0}, record); again->node() == made) {
                return again->itemCollider->radius();
            }
        }
        // No real collider has this radius, so a node that never came back fails both checks
        // below.
        return -1.0f;
    };
    // An item with no stated size is set back to 0.16. A big one is left alone and keeps the 0.5
    // from its last use, so its radius depends on what was there before.
    EXPECT_FLOAT_EQ(radiusAfterWideUse(""), 0.16f);
    EXPECT_FLOAT_EQ(radiusAfterWideUse("Big"), 0.5f);

    const int decals = gc->floorDecalsList.size();
    spawner()->SpawnFloorDecal({at(0), 0}, "Explosion");
    spawner()->SpawnFloorDecal({at(1), 0}, "Puddle");
    // Both stains are counted, including the one whose kind gets no check of its picture.
    ASSERT_EQ(gc->floorDecalsList.size(), decals + 2);
    EXPECT_EQ(gc->floorDecalsList[decals]->get<SpriteRenderer>()->spriteName(), "ExplosionDecal");
    // The stain is turned at random or not at all, but in quarter turns, so the remainder after
    // dividing by 90 is exactly zero.
    EXPECT_EQ(std::fmod(gc->floorDecalsList[decals]->rotation(), 90.0f), 0);
}

}  // namespace
}  // namespace gorvanth
