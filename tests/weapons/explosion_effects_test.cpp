// What the blasts that hurt nobody do to the people they reach: who is blamed for a dizzy spell, whom a freed slave's
// owner turns on, when a mind-control blast celebrates, and what the host hears of another player's blast on a wall.
#include "agents/relationships/relationships.h"
#include "core/pools_scene.h"
#include "effects/status_effect.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/explosion.h"
#include "weapons/weapons_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

Ref<Agent> causerOf(Ref<Agent> agent, std::string_view effect) {
    for (const Shared<StatusEffect>& running : agent->statusEffects->StatusEffectList) {
        if (running->statusEffectName == effect) {
            return running->causingAgent;
        }
    }
    return {};
}

TEST_F(WeaponsTest, ADizzyBlastIsCausedByItsOwnerEvenWhenTheOwnerCannotBeSeen) {
    const Ref<Agent> player = facingArena();
    for (const bool invisible : {false, true}) {
        player->invisible = invisible;
        const Ref<Agent> target = spawnAgent("Thief", at(4, 4));
        target->SetBrainActive(false);
        gc->spawnerMain->SpawnExplosion(player, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, "Dizzy");
        runFor(0.5s);
        ASSERT_TRUE(target->statusEffects->hasStatusEffect("Dizzy")) << "invisible " << invisible;
        EXPECT_EQ(causerOf(target, "Dizzy"), player) << "invisible " << invisible;
        retire(target);
    }
    player->invisible = false;
}

// The owner stands apart from the blast, which frees the slave beside the blast; the player who set it off stands in
// the middle of the arena. An owner on the player's side turns only on one who was seen freeing its slave by a pulse;
// a power sap turns an owner on the player from any side, unless the owner stands with the player.
TEST_F(WeaponsTest, AFreedSlavesOwnerTurnsOnTheFreerBySightAfterAPulseAndByAllegianceAfterAPowerSap) {
    const Ref<Agent> player = facingArena();
    const struct {
        const char* type;
        bool aligned;
        bool facesPlayer;
        bool turns;
    } rows[] = {
        {"EMP", true, true, true},
        {"EMP", false, false, false},
        {"PowerSap", true, true, false},
        {"PowerSap", false, false, true},
    };
    for (const auto& row : rows) {
        const std::string label = std::string(row.type) + (row.aligned ? " aligned" : " neutral");
        const Ref<Agent> slave = spawnAgent("Thief", at(4, 4));
        const Ref<Agent> slaveOwner = spawnAgent("Thief", at(4, 9));
        for (const Ref<Agent> agent : {slave, slaveOwner}) {
            agent->SetBrainActive(false);
            leaveAITick(agent);
        }
        slave->slaveOwners.add(slaveOwner);
        slaveOwner->slavesOwned.add(slave);
        give(slave, "SlaveHelmet");
        slaveOwner->relationships->SetRel(player, row.aligned ? "Aligned" : "Neutral");
        const Vec2 toPlayer = player->tr->position().xy() - slaveOwner->tr->position().xy();
        const float towardPlayer = std::atan2(toPlayer.y, toPlayer.x) * kRadToDeg;
        slaveOwner->movement->RotateToAngleTransform(row.facesPlayer ? towardPlayer : towardPlayer + 180);
        // Where it looks, as its last moment of thought took it in; it thinks no more here.
        slaveOwner->curRightAngle = slaveOwner->tr->right();
        runFrames(2);
        ASSERT_EQ(slaveOwner->movement->HasLOSAgent(player), row.facesPlayer) << label;

        gc->spawnerMain->SpawnExplosion(player, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, row.type);
        runFor(0.5s);
        EXPECT_TRUE(slave->slaveOwners.empty()) << label << ": the slave is free";
        EXPECT_EQ(slaveOwner->relationships->GetRel(player) == "Hateful", row.turns) << label;
        if (row.turns) {
            EXPECT_GE(slaveOwner->relationships->GetRelHate(player), 5) << label;
        }
        retire(slave);
        retire(slaveOwner);
    }
}

TEST_F(WeaponsTest, AMindControlBlastCelebratesOnlyWhenItTakesSomeoneOver) {
    const Ref<Agent> player = facingArena();
    for (const bool resists : {true, false}) {
        const Ref<Agent> target = spawnAgent("Thief", at(4, 4));
        target->SetBrainActive(false);
        target->preventsMindControl = resists;
        const Ref<Explosion> blast =
            gc->spawnerMain->SpawnExplosion(player, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, "MindControl");
        runFor(0.5s);
        ASSERT_TRUE(blast->objectList.contains(target->objectSprite->node())) << "resists " << resists;
        EXPECT_EQ(target->oma->mindControlled(), !resists);
        EXPECT_EQ(blast->playedMindControlSuccess, !resists) << "resists " << resists;
        retire(target);
    }
}

// A power sap hurts a person a little on dry ground and more on spilt water; a sapper made for it trebles both.
TEST_F(WeaponsTest, APowerSapHurtsEightOnDryGroundAndFifteenOnWaterTrebledForAStrongerSapper) {
    const Ref<Agent> player = facingArena();
    const struct {
        bool wet;
        bool stronger;
        float damage;
    } rows[] = {{false, false, 8}, {true, false, 15}, {false, true, 24}, {true, true, 45}};
    for (const auto& row : rows) {
        if (row.stronger) {
            player->statusEffects->AddTrait("MoreDamagePowerSap");
        }
        const Ref<Agent> target = spawnAgent("Thief", at(4, 4));
        target->SetBrainActive(false);
        leaveAITick(target);
        target->healthMax = 400;
        target->health = 400;
        const Shared<TileData> ground = gc->tileInfo->GetTileData(target->tr->position());
        ground->spillWater = row.wet;
        gc->spawnerMain->SpawnExplosion(player, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, "PowerSap");
        runFor(0.5s);
        EXPECT_EQ(400 - target->health, row.damage) << "wet " << row.wet << ", stronger " << row.stronger;
        ground->spillWater = false;
        player->statusEffects->RemoveTrait("MoreDamagePowerSap");
        retire(target);
    }
}

// On the host, another player's blast only shows its hit on a wall; the sound it plays there tells a steel wall that
// held, a glass wall, or another wall that would break, and nothing broke for it here. The walls are pieces from the
// wall pool as a floor's build lays them, on a tile of their own.
TEST_F(WeaponsTest, OnTheHostAnotherPlayersBlastOnAWallMarksGlassApartFromABreak) {
    facingArena();
    const Ref<Agent> owner = spawnAgent("Thief", at(-4, 4));
    owner->SetBrainActive(false);
    const struct {
        wallMaterialType material;
        bool glass;
        bool broken;
    } rows[] = {{wallMaterialType::Glass, true, false}, {wallMaterialType::Normal, false, true}};
    for (const auto& row : rows) {
        const Vec2 spot = at(6, 3);
        const auto tile = makeShared<TileData>();
        tile->wallMaterial = row.material;
        tile->wallSize = {0.64f, 0.64f};
        const Ref<Node> wall = gc->poolsScene->SpawnWall(false, row.material, Vec3{spot, 0}, tile, -1, -1, false);
        ASSERT_EQ(wall->tag, "Wall");
        ASSERT_EQ(wall->name.find("Glass") != std::string::npos, row.glass) << wall->name;
        const Ref<Explosion> blast = gc->spawnerMain->SpawnExplosion(owner, Vec3{spot - Vec2{1.28f, 0}, 0}, "Normal");
        owner->isPlayer = 2;
        owner->localPlayer = false;
        gc->multiplayerMode = true;
        blast->ExplosionHit(wall, false);
        gc->multiplayerMode = false;
        owner->isPlayer = 0;
        EXPECT_EQ(blast->initialHitGlass, row.glass) << wall->name;
        EXPECT_EQ(blast->initialBreak, row.broken) << wall->name;
        EXPECT_TRUE(wall->activeSelf()) << wall->name;
        blast->DestroyMe(true);
        wall->setActive(false);
    }
}

}  // namespace
}  // namespace gorvanth
