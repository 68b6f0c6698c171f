// What a bullet does where it lands, by its kind: to a person it hits, to another bullet it meets in flight, at the
// walls and objects its triggers touch, and where a spray or the ghost beam stops.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/bullet_collider.h"
#include "weapons/bullet_hitbox.h"
#include "weapons/fire.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The meeting is staged by handing one bullet's hitbox node to the other's HitObject. After the
// call, the destroying flag on both bullets tells which of them the meeting ended.
TEST_F(GameTest, WaterMeetingFireInFlightPutsOutTheFireButTheCannonsStreamSparesItsOwnShootersFlames) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> stranger = spawnAgent("Soldier", at(4, 4));
    stranger->SetBrainActive(false);
    runFrames(2);

    using enum bulletStatus;
    // In the rows where something ends, it is the flame, whether it moves or is met, and the water
    // flies on. Rows one and three differ only in the kind of water: with the same shooter, Water2
    // leaves the flames alone while Water puts them out.
    const struct {
        const char* meeting;
        bulletStatus mover;
        bulletStatus met;
        bool sameShooter;
        bool moverEnds;
        bool metEnds;
    } rows[] = {
        {"a cannon stream meets its own shooter's flames", Water2, Fire, true, false, false},
        {"a cannon stream meets someone else's flames", Water2, Fire, false, false, true},
        {"a water bullet meets its own shooter's flames", Water, Fire, true, false, true},
        {"flames meet someone else's water bullet", Fire, Water, false, true, false},
    };
    for (const auto& row : rows) {
        // Both bullets start at the same spot and no frame runs before HitObject, so the outcome
        // comes from that one call and not from movement or a physics contact.
        const Ref<Bullet> mover = gc->spawnerMain->SpawnBullet({at(0, -3), 0}, row.mover, player);
        const Ref<Bullet> met =
            gc->spawnerMain->SpawnBullet({at(0, -3), 0}, row.met, row.sameShooter ? player : stranger);
        ASSERT_TRUE(mover && met) << row.meeting;
        mover->bulletHitboxScript->HitObject(met->bulletHitboxScript->node(), false);
        EXPECT_EQ(mover->destroying, row.moverEnds) << row.meeting;
        EXPECT_EQ(met->destroying, row.metEnds) << row.meeting;
        // Both are removed whatever the outcome, since at least one bullet outlives the meeting in
        // every row and would otherwise still be in flight when the next pair spawns.
        for (const Ref<Bullet> bullet : {mover, met}) {
            bullet->DestroyMe(true);
        }
        runFrames(2);
    }
}

// Either trigger of a bullet, its small wall trigger and its hitbox, meets a wall unless the shot is the ghost beam's,
// and an object only with the leaf blower's blast, which the object stops while it blocks the view. The front of a
// wall north of the bullet stops only fire at the wall trigger, and fire, revolver and laser shots at the hitbox.
TEST_F(GameTest, ABulletsTwoTriggersStopItAtWallsFrontsAndObjectsByItsKind) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> plant = spawnObject("Plant", at(6, 6));
    using enum bulletStatus;
    enum class Met { Wall, FrontNorth, FrontSouth, ObjectInTheView, ObjectOutOfIt };
    // The two results are separate because the triggers can disagree: a Revolver shot passes a
    // front to the north at the wall trigger but is stopped by the same front at the hitbox.
    const struct {
        bulletStatus kind;
        Met met;
        bool stoppedByTrigger;
        bool stoppedByHitbox;
    } rows[] = {
        {Normal, Met::Wall, true, true},
        {GhostBlaster, Met::Wall, false, false},
        {LeafBlower, Met::Wall, true, true},
        {Normal, Met::FrontNorth, false, false},
        {Normal, Met::FrontSouth, true, true},
        {Fire, Met::FrontNorth, true, true},
        {Revolver, Met::FrontNorth, false, true},
        {Laser, Met::FrontNorth, false, true},
        {Normal, Met::ObjectInTheView, false, false},
        {LeafBlower, Met::ObjectInTheView, true, true},
        {LeafBlower, Met::ObjectOutOfIt, false, false},
    };
    const Vec2 here = at(0, 0);
    // All the pieces carry the tag "Wall", so only the node's name tells a front from a plain
    // wall. The offset is added to y, so a positive value puts the piece north of the bullet and a
    // negative one south.
    const auto wallPiece = [&](const std::string& name, float north) {
        const Ref<Node> piece = Node::create(name);
        piece->tag = "Wall";
        piece->setPosition({here.x, here.y + north, 0});
        return piece->add<BoxCollider>();
    };
    const Ref<BoxCollider> wall = wallPiece("Wall", 0.3F);
    const Ref<BoxCollider> frontNorth = wallPiece("WallFront", 0.3F);
    // Same name and distance as the northern front, but on the other side. A Normal bullet passes
    // the one at +0.3 and stops at this one at -0.3, so the side alone decides.
    const Ref<BoxCollider> frontSouth = wallPiece("WallFront", -0.3F);
    const Ref<BoxCollider> object = plant->objectSprite->objectHitbox;
    ASSERT_TRUE(object);
    // The object rows depend on this collider being the tagged sprite's. With another tag they
    // would no longer show how a bullet treats an object.
    ASSERT_EQ(object->node()->tag, "ObjectRealSprite");
    for (const auto& row : rows) {
        // Both object cases fall through to the plant's hitbox. What separates them is blocksView,
        // set just below from the same row.
        const Ref<Collider> met = row.met == Met::Wall         ? Ref<Collider>(wall)
                                  : row.met == Met::FrontNorth ? Ref<Collider>(frontNorth)
                                  : row.met == Met::FrontSouth ? Ref<Collider>(frontSouth)
                                                               : Ref<Collider>(object);
        plant->blocksView = row.met == Met::ObjectInTheView;
        // Each trigger gets a bullet of its own, because a bullet stopped by the first would still
        // have destroying set when the second is read.
        for (const bool hitbox : {false, true}) {
            const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet({here, 0}, row.kind, player);
            ASSERT_TRUE(bullet);
            if (hitbox) {
                bullet->bulletHitboxScript->CollideWithWall(met);
            } else {
                bullet->bulletCollider->CollideWithWall(met);
            }
            EXPECT_EQ(bullet->destroying, hitbox ? row.stoppedByHitbox : row.stoppedByTrigger)
                << static_cast<int>(row.kind) << " meeting " << static_cast<int>(row.met) << " at the "
                << (hitbox ? "hitbox" : "wall trigger");
            bullet->DestroyMe(true);
        }
        runFrames(1);
    }
}

// Each row hits a newly spawned person by passing the sprite's node to HitObject, then reads the
// effect, the health, the bullet's destroying flag and the records of who did the hitting.
TEST_F(GameTest, EachKindOfBulletLeavesItsOwnMarkOnThePersonItHitsAndStopsThereOrFliesOn) {
    const Ref<Agent> player = startInArena("Soldier");
    using enum bulletStatus;
    const struct {
        bulletStatus kind;
        // An empty string stands for no effect, so the checks below look at the first character
        // and not at a null pointer.
        const char* effect;  ///< the status effect the hit leaves, if any
        bool hurts;
        bool fliesOn;
        // The default lets rows leave the trait out. The second Normal row names one, and that
        // alone turns a bullet that ends at the person into one that flies on.
        const char* shooterTrait = "";
    } rows[] = {
        {Normal, "", true, false},
        {Normal, "", true, true, "BulletsPassThroughObjects"},
        {Revolver, "", true, false},
        {Fire, "", true, true},
        {Tranquilizer, "Tranquilized", false, false},
        {Taser, "Electrocuted", false, false},
        {Shrink, "Shrunk", false, false},
        {FreezeRay, "Frozen", false, false},
        {ZombieSpit, "ZombieSpirit", true, false},
        {Water, "", false, false},
        {FireExtinguisher, "", false, false},
        {LeafBlower, "", false, false},
        {ResearchGun, "", false, true},
        {GhostBlaster, "", false, true},
    };
    for (const auto& row : rows) {
        // A new target per row keeps health, effects and hit records from carrying over: a person
        // frozen or shrunk by one row would spoil the next.
        const Ref<Agent> target = spawnAgent("Thief", at(2, 2));
        target->SetBrainActive(false);
        if (*row.shooterTrait != '\0') {
            player->statusEffects->AddTrait(row.shooterTrait);
        }
        runFrames(2);
        // Read after the two frames and just before the shot, so that a drop in health can come
        // only from the hit.
        const float before = target->health;
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet({at(2, 1.6f), 0}, row.kind, player);
        ASSERT_TRUE(bullet);
        const int name = static_cast<int>(row.kind);
        bullet->bulletHitboxScript->HitObject(target->objectSprite->node(), false);

        if (*row.effect != '\0') {
            EXPECT_TRUE(target->statusEffects->hasStatusEffect(row.effect)) << name;
        }
        EXPECT_EQ(target->health < before, row.hurts) << name;
        EXPECT_EQ(!bullet->destroying, row.fliesOn) << name;
        // The beam acts on its own, and the research gun only for a researcher.
        const bool touched = row.kind != GhostBlaster && row.kind != ResearchGun;
        // Kinds record a hit in different fields, so one mark is enough to count as touched. Water
        // does no damage and leaves no effect, so it has to show in one of the agent fields. For
        // the ghost beam and the research gun every one of these marks must be missing.
        EXPECT_EQ(target->lastHitByAgent == player || target->justHitByAgent2 == player || target->tranqer == player ||
                      target->health < before || *row.effect != '\0',
                  touched)
            << name;
        if (row.kind == ZombieSpit) {
            EXPECT_TRUE(target->zombieWhenDead);
        }
        if (row.kind == Water) {
            EXPECT_TRUE(target->tempRun) << "water makes its target run for a second";
        }
        // The shooter is shared by all rows. If the trait stayed, the Revolver row, which expects
        // its bullet to end, would be fired by someone whose bullets pass through.
        if (*row.shooterTrait != '\0') {
            player->statusEffects->RemoveTrait(row.shooterTrait);
        }
        bullet->DestroyMe(true);
        target->DestroyMe(true);
        runFrames(2);
    }
}

// RayHit is called directly on the target, so aim and reach play no part here. What varies is the
// target's zombified flag and the water on the tile under it.
TEST_F(GameTest, TheGhostBeamHurtsTheUndeadAndTheLivingOnlyOnSpiltWaterButPushesAndAngersEveryone) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        const char* who;
        bool zombified;
        bool onSpiltWater;
        bool hurt;
    } rows[] = {
        {"a living person", false, false, false},
        {"a zombie", true, false, true},
        {"a living person on spilt water", false, true, true},
    };
    for (const auto& row : rows) {
        const Ref<Agent> target = spawnAgent("Thief", at(2, 2));
        target->SetBrainActive(false);
        runFrames(2);
        target->zombified = row.zombified;
        // The water is a flag on the tile and not on the person, so the tile is looked up from
        // where the target stands after its first frames.
        const Shared<TileData> tile = gc->tileInfo->GetTileData(target->tr->position().xy());
        tile->spillWater = row.onSpiltWater;
        const Ref<Bullet> beam = gc->spawnerMain->SpawnBullet({at(0, 2), 0}, bulletStatus::GhostBlaster, player);
        ASSERT_TRUE(beam);
        // RayHit can change the beam's own damage field, so it is noted beforehand along with the
        // target's health and hate.
        const int damage = beam->damage;
        const float health = target->health;
        const float hate = target->relationships->GetRelationship(player)->relHate;

        beam->RayHit(target);
        EXPECT_EQ(target->health < health, row.hurt) << row.who;
        if (row.onSpiltWater) {
            EXPECT_EQ(beam->damage, 1) << "on spilt water the beam does one point from then on";
        } else {
            EXPECT_EQ(beam->damage, damage) << row.who << ": the doubled damage is put back";
        }
        // Being hurt adds hate of its own.
        const float angered = target->relationships->GetRelationship(player)->relHate;
        // The beam itself adds 5 hate. Starting from 0, an unhurt person must end at exactly 5,
        // while a hurt one may end higher, which is why only a lower bound is checked there.
        if (row.hurt) {
            EXPECT_GE(angered, hate + 5) << row.who;
        } else {
            EXPECT_EQ(angered, hate + 5) << row.who;
        }
        // No frame has run since RayHit, so the speed must already have been given to the body by
        // the hit itself.
        EXPECT_GT(target->rb->velocity().length(), 0) << row.who << " is pushed";
        EXPECT_EQ(target->lastHitByAgent, player) << row.who;
        EXPECT_EQ(target->justHitByAgent2, player) << row.who;
        // The tile outlives the target and the next person spawns at the same place, so the water
        // must be cleared here.
        tile->spillWater = false;
        beam->DestroyMe(true);
        target->DestroyMe(true);
        runFrames(2);
    }
}

// The four sprays share one window and their order matters, because the first flame changes the
// window's hitWindowOnce and the later results depend on it.
TEST_F(GameTest, AFlameSprayStopsAtAWindowOnlyUntilItHasReachedItWhileWaterAlwaysStopsThere) {
    const Ref<Agent> player = startInArena("Soldier");
    // A keyboard player in trackpad mode sprays where it faces.
    gc->sessionDataBig->trackpadMode = true;
    // A rotation of 90 faces the player towards positive y, which is where the window is placed,
    // three tiles away.
    player->tr->setRotation(90);
    const Vec2 spot = player->tr->position().xy() + Vec2(0, 3 * kTileSize);
    const Ref<Window> window = gc->spawnerMain->spawnObjectReal(spot, {}, "Window", {.myDir = "S"}).as<Window>();
    ASSERT_TRUE(window);
    window->SpawnActions({spot - Vec2(0, kTileSize), 0}, {}, 0, window->startingChunk(), "S", 0, {}, {});
    runFrames(3);

    // The stopping object is read straight after spawning with no frame in between, so a spray
    // must have found where it stops while being spawned. The bullet is removed before returning,
    // leaving the window's mark as what passes from one spray to the next.
    const auto spray = [&](bulletStatus kind) {
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(player->tr->position(), kind, player);
        const bool stopped = bullet->stoppingPointObject == Ref<PlayfieldObject>(window);
        bullet->DestroyMe(true);
        runFrames(2);
        return stopped;
    };
    // Water goes first because the window must still be unmarked afterwards. Had a flame gone
    // first, the mark would already be set and the check on the next line could not tell what
    // water does.
    EXPECT_TRUE(spray(bulletStatus::Water)) << "water stops at a window it has not reached";
    EXPECT_FALSE(window->hitWindowOnce()) << "and leaves it unmarked";
    EXPECT_TRUE(spray(bulletStatus::Fire)) << "flames stop at a window they have not reached";
    EXPECT_TRUE(window->hitWindowOnce()) << "and mark it";
    EXPECT_FALSE(spray(bulletStatus::Fire)) << "later flames pass a reached window";
    EXPECT_TRUE(spray(bulletStatus::Water)) << "water still stops there";
}

// The first half measures a beam that has only the wall ahead of it. The second puts a zombie in
// the way and checks that the beam stops there and hurts within one frame.
TEST_F(GameTest, TheGhostBeamReachesToTheFirstWallAndHurtsWhatItStopsAtOnItsFirstFrame) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->sessionDataBig->trackpadMode = true;
    player->tr->setRotation(90);
    const Vec2 here = player->tr->position().xy();
    const Vec2 wallSpot = here + Vec2(0, 6 * kTileSize);
    gc->tileInfo->BuildWallTileAtPosition(wallSpot.x, wallSpot.y, wallMaterialType::Normal);
    runFrames(3);

    const Ref<Bullet> beam = gc->spawnerMain->SpawnBullet(player->tr->position(), bulletStatus::GhostBlaster, player);
    ASSERT_TRUE(beam && beam->particles);
    runFrames(1);
    const float reach = beam->stoppingPointDistance;
    EXPECT_GT(reach, 5 * kTileSize) << "as far as the wall";
    EXPECT_LT(reach, 6 * kTileSize) << "and no farther than its middle";
    // Scale and position belong together. With a reach of 4, the beam has a scale of 2 and its
    // centre lies 2 from the shooter, so it spans from the shooter to the stopping point. The
    // sparks follow the same reach: a rate of 600 and a length of 3.68.
    EXPECT_FLOAT_EQ(beam->tr->localScale().y, reach / 2) << "the beam is drawn over half its reach each way";
    EXPECT_NEAR(distance(beam->tr->position().xy(), here), reach / 2, 0.01f);
    const ParticleSettings& sparks = beam->particles->get<ParticleSystem>()->settings;
    EXPECT_FLOAT_EQ(sparks.rate, 150 * reach);
    EXPECT_FLOAT_EQ(sparks.shapeLength, reach - 0.32f);
    // The first beam has to be gone before the zombie appears, or it could hurt the zombie before
    // the health is noted.
    beam->DestroyMe(true);
    runFrames(2);

    // Three tiles away is well short of the wall at six, so the beam meets the zombie first. The
    // target is zombified because a living person on dry ground takes no damage from the beam.
    const Ref<Agent> zombie = spawnAgent("Thief", here + Vec2(0, 3 * kTileSize));
    zombie->SetBrainActive(false);
    zombie->zombified = true;
    runFrames(2);
    const float health = zombie->health;
    const Ref<Bullet> again = gc->spawnerMain->SpawnBullet(player->tr->position(), bulletStatus::GhostBlaster, player);
    runFrames(1);
    EXPECT_EQ(again->stoppingPointObject, Ref<PlayfieldObject>(zombie));
    EXPECT_LT(zombie->health, health) << "the first frame of a beam already hurts";
}

// Online, the host deals no beam damage to another peer's player: that peer does. A player that rage has taken over is
// still that peer's.
TEST_F(GameTest, OnTheHostABeamStopsAtAnotherPeersPlayerWithoutDamagingItEvenWhenRageHasTakenItOver) {
    // The beam's length and its stopping object are checked apart: a person shortens the beam in
    // every row, but is recorded as the object to damage only when the host is the one to deal the
    // damage.
    const Ref<Agent> player = startInArena("Soldier");
    gc->sessionDataBig->trackpadMode = true;
    player->tr->setRotation(90);
    const Ref<Agent> other = spawnAgent("Thief", at(0, 3));
    other->SetBrainActive(false);
    runFrames(2);
    const struct {
        const char* who;
        int isPlayer;
        bool outOfControl;
        bool damagedHere;
    } rows[] = {
        {"a person of the host", 0, false, true},
        {"another peer's player", 2, false, false},
        {"another peer's player in a rage", 2, true, false},
    };
    for (const auto& row : rows) {
        // localPlayer is false in all rows, so a nonzero isPlayer is what marks the person as
        // another peer's player. The last row adds outOfControl and must give the same result as
        // the one before it.
        other->isPlayer = row.isPlayer;
        other->localPlayer = false;
        other->outOfControl = row.outOfControl;
        const Ref<Bullet> beam =
            gc->spawnerMain->SpawnBullet(player->tr->position(), bulletStatus::GhostBlaster, player);
        ASSERT_TRUE(beam) << row.who;
        // Multiplayer is switched on just for this search. Spawning, removal and the frames
        // between rows run as in a single game.
        gc->multiplayerMode = true;
        beam->FindStoppingPoint();
        gc->multiplayerMode = false;
        // The person stands three tiles ahead, so a beam shorter than four has been stopped by
        // them and has not gone on past.
        EXPECT_LT(beam->stoppingPointDistance, 4 * kTileSize) << row.who << ": the beam stops there";
        EXPECT_EQ(beam->stoppingPointObject == Ref<PlayfieldObject>(other), row.damagedHere) << row.who;
        beam->DestroyMe(true);
        runFrames(1);
    }
    other->isPlayer = 0;
    other->outOfControl = false;
}

// A client shows someone else's water putting a fire out at once, and leaves the count of fires put out and the report
// to the host to the shooter's own peer.
TEST_F(GameTest, OnAClientSomeoneElsesWaterPutsTheFiresCopyOutForShowOnly) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> stranger = spawnAgent("Firefighter", at(4, 4));
    stranger->SetBrainActive(false);
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(0, 3), 0});
    ASSERT_TRUE(fire);
    runFrames(2);
    // The count is kept per player number, and the one noted is that of the player here, who did
    // not fire the water.
    const int extinguished = gc->sessionData->firesExtinguished[player->isPlayer];
    const Ref<Bullet> water = gc->spawnerMain->SpawnBullet({at(0, 2), 0}, bulletStatus::Water, stranger);
    ASSERT_TRUE(water);

    // Clearing serverPlayer makes this game act as a client for the one call. It is set again at
    // once, so the later frames run as on the host.
    gc->serverPlayer = false;
    water->bulletHitboxScript->PutOutFire(fire, false);
    gc->serverPlayer = true;
    EXPECT_TRUE(water->doingFakeHit);
    EXPECT_TRUE(fire->puttingOutFire);
    EXPECT_TRUE(fire->destroyingOnClient) << "the copy goes out at once";
    EXPECT_EQ(gc->sessionData->firesExtinguished[player->isPlayer], extinguished);
    water->DestroyMe(true);
    // The flags above change within the call, but the fire's removal from the list is checked only
    // after 1.2 seconds of play.
    runFor(1.2s);
    EXPECT_FALSE(gc->firesList.contains(fire));
}

// Those fighting the shooter are drawn to its other noises, but not to where its bullets land.
TEST_F(GameTest, TheNoiseOfABulletHittingAPersonOrAThingDrawsNobodyToIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(-2, 2));
    target->SetBrainActive(false);
    const Ref<ObjectReal> stove = spawnObject("Stove", at(2, 2));
    // The stove must be a thing that stops bullets, since the test is about the noise of a bullet
    // landing on it.
    ASSERT_TRUE(stove && !stove->bulletsCanPass);
    const Shared<InvItem> pistol = give(player, "Pistol");
    const struct {
        const char* hit;
        Ref<Node> sprite;
        Vec2 from;
    } rows[] = {{"a person", target->objectSprite->node(), at(-2, 1.6f)},
                {"a stove", stove->objectSprite->node(), at(2, 1.6f)}};
    for (const auto& row : rows) {
        // New noises are taken to be those added after this index. With three in the list before
        // the hit and four after, only the one at index 3 is examined.
        const int noises = gc->noiseList.size();
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet({row.from, 0}, bulletStatus::Normal, player);
        ASSERT_TRUE(bullet) << row.hit;
        // SpawnBullet is not told of a weapon, so the pistol is put on the bullet by hand before
        // the hit.
        bullet->gun = pistol;
        bullet->bulletHitboxScript->HitObject(row.sprite, false);
        // This must stop the test when the hit made no noise, because the loop below would then
        // check nothing and pass.
        ASSERT_GT(gc->noiseList.size(), noises) << row.hit;
        for (int index = noises; index < gc->noiseList.size(); ++index) {
            const Ref<Noise> noise = gc->noiseList[index];
            EXPECT_EQ(noise->searchAgentSource, player) << row.hit;
            EXPECT_TRUE(noise->dontAttract) << row.hit;
        }
        runFrames(2);
    }
}

}  // namespace
}  // namespace gorvanth
