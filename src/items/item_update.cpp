// The frame passes of a world item: its tile, whether it flies or rests, its layer and pick-up highlight, the path
// penalty of its danger zone, its light, its fuse, its spin and shadow; ice, incinerators, water and holes; and the
// recharging of items that lie in the level.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_hitbox.h"
#include "level/spawner_main.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_item.h"
#include "progression/skin_quests.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// On the server a speed of exactly 4 still counts as landed; flight needs more than 4 and
// beingThrown as well.
constexpr float kRestingSpeed = 4;
constexpr float kThrownObjectLanding = 8;
constexpr float kStillSpeed = 0.5f;
// Seconds of flight after which a client clears the airborne flag by itself, so the next frame
// takes the landing branch.
constexpr float kClientAirTime = 1;
constexpr float kLightRange = 13.44f;
constexpr float kCameraHalfWidth = 13;
constexpr float kCameraHalfHeight = 8;
// The second tile probe lies this far south of the item; comparing both probes tells an item at a
// south shore from one in open water.
constexpr float kLowerTile = 0.2f;
constexpr float kSpinPerSpeed = 20;
constexpr float kShadowStep = 0.04f;
constexpr float kRespawnNear = 0.32f;
constexpr float kRespawnFar = 0.96f;
constexpr int kLightAlpha = 96;

Ref<Agent> playerNumber(int number) {
    return gc->player(number);
}

// Callers test questItem separately, so a quest item needs no entry here to be rescued or spilled.
bool isKeyLike(std::string_view name) {
    return name == "Key" || name == "KeyCard" || name == "SafeCombination";
}

/// The players whose cameras may show things, in the order they are tried.
int playersToTry() {
    // Three players are a case of fourPlayerMode, so threePlayer is read only inside it.
    if (gc->fourPlayerMode) {
        return gc->sessionDataBig->threePlayer ? 3 : 4;
    }
    return gc->coopMode ? 2 : 1;
}

}  // namespace

// Stores its answer in onCamera, which SetLightBrightness reads later, also from neighbouring
// items. World distance is used without local co-op or with a split screen; a shared screen is
// tested through the camera's viewport.
bool Item::ItemOnCamera() {
    const Vec2 here = node()->position().xy();
    const bool byDistance = !gc->localCoop() || gc->splitScreen;
    onCamera = false;
    for (int number = 1; number <= playersToTry() && !onCamera; ++number) {
        const Ref<Agent> player = playerNumber(number);
        const Ref<CameraScript> camera = player ? player->agentCamera : nullptr;
        if (!camera) {
            continue;
        }
        if (byDistance) {
            const Vec2 offset = camera->curPosition - here;
            onCamera = std::abs(offset.x) < kCameraHalfWidth && std::abs(offset.y) < kCameraHalfHeight;
        } else if (camera->originalCamera) {
            // Viewport coordinates run from 0 to 1 across the screen, so these bounds add a margin
            // of a tenth on each side: x = 1.05 still counts as visible.
            const Vec2 point = camera->originalCamera->worldToViewport(here);
            onCamera = point.x > -0.1f && point.x < 1.1f && point.y > -0.1f && point.y < 1.1f;
        }
        // Without local co-op the first player who has a camera decides; a player without one was
        // skipped above and does not end the search.
        if (byDistance && !gc->localCoop()) {
            break;
        }
    }
    return onCamera;
}

// Reads position and tile first, since flight, light and the later ItemLateUpdate work from
// curPosition and curTileData.
void Item::UpdateItem() {
    if (!gc->loadComplete) {
        return;
    }
    curPosition = node()->position().xy();
    // Tiles are looked up again only after the item has moved, so an item at rest keeps the
    // records it already holds.
    if (curPosition != previousPosTileDataCheck) {
        previousPosTileDataCheck = curPosition;
        curTileData = gc->tileInfo->GetTileData(curPosition);
        curTileDataLower = gc->tileInfo->GetTileData(curPosition - Vec2{0, kLowerTile});
    }
    spriteTr->setLocalRotation(0);
    const float speed = rb->speed();
    if (hasItemObject) {
        // A client takes the item as landed at any speed; the server waits until it slows to 8, so
        // 9 is still in flight and 8 is not.
        const bool landed = !gc->serverPlayer || speed <= kThrownObjectLanding;
        // Over a plain hole the impact is left out, as FallInHole deals with the carried object; a
        // conveyor belt tile lets it through.
        if (landed && (!overHole || (curTileData && curTileData->conveyorBelt))) {
            SpecialDamage({});
        }
    } else if (isWreckage && speed == 0 && !turnedIntoWreckage2 && !underwater) {
        // The node goes back to its pool here, so the rest of the frame's work is skipped.
        settleWreckage();
        return;
    } else {
        updateFlightState(speed);
    }
    updateDangerPenalty(speed);
    if (isRealItem) {
        updateLight();
        if (recentlyKnockedBack > 0) {
            recentlyKnockedBack -= Time::deltaTime();
        }
    }
    // A timer of 0 means no fuse is running. The count pauses in cinematics and ends for good once
    // the item falls into a hole.
    if (timer > 0 && !fellInHole && !gc->cinematic) {
        timer -= Time::deltaTime();
        if (timer <= 0) {
            TimeRunOut();
        }
    }
    timeSinceSpawn += Time::deltaTime();
    // Runs after updateFlightState because the spin depends on the layer and thrower that a
    // landing may just have changed.
    updateSpinAndShadow(speed);
}

void Item::settleWreckage() {
    // Outside multiplayer a plain picture takes the wreckage's place, copying its position,
    // rotation, sprite and burnt colour.
    if (!gc->multiplayerMode && itemImageReal) {
        const Vec3 at = spriteRealTr->position();
        const Ref<Node> copy = pool::take(*gc->spawnerMain->wreckage2Prefab,
                                          {.position = at, .rotation = node()->rotation(), .parent = gc->wreckageNest});
        if (const Ref<SpriteRenderer> picture = copy->get<SpriteRenderer>()) {
            picture->setSprite(itemImageReal->sprite());
            picture->color = burnt ? gc->burntColor : Color::white();
        }
        gc->wreckageList2.add(copy);
    }
    // The item leaves the registry and the wreckage list before it is pooled, so neither keeps an
    // entry for a node about to be reused.
    gc->playfieldObjectDic.remove(UID);
    gc->wreckageList.remove(Ref<Item>(this));
    // UpdateItem tests this flag, which keeps a second call before the frame ends from settling
    // the same wreckage twice.
    turnedIntoWreckage2 = true;
    // Back in its pool it leaves the network too, so that its next use is spawned afresh.
    if (gc->multiplayerMode && gc->serverPlayer) {
        NetworkServer::UnSpawn(node());
    }
    pool::giveBackAtFrameEnd(node());
}

// The server judges by speed, a client by the airborne flag. On the server an item pushed to speed
// 5 without being thrown matches neither case and keeps its layer and flags.
void Item::updateFlightState(float speed) {
    const bool landed = gc->serverPlayer ? speed <= kRestingSpeed : !airborne();
    const bool flying = gc->serverPlayer ? speed > kRestingSpeed && beingThrown : airborne();
    if (landed) {
        land(speed);
    } else if (flying) {
        setAirborne(true);
        if (node()->layer() != Layer::FlyingItem) {
            node()->setLayer(Layer::FlyingItem);
            rb->setContinuous(true);
        }
        if (!gc->serverPlayer) {
            // A client needs the collider during flight; land() switches it off again once the
            // item is still.
            itemCollider->setEnabled(true);
            timeInLevelAirborne += Time::deltaTime();
            if (timeInLevelAirborne > kClientAirTime) {
                setAirborne(false);
            }
        }
    }
}

// Runs on every frame in which the item counts as landed, not just at touchdown, so its steps must
// bear repeating.
void Item::land(float speed) {
    if (airborne()) {
        setAirborne(false);
        // Over a hole there is no ground to land on, so LandOnGround is left out there.
        if (gc->serverPlayer && !overHole) {
            LandOnGround();
        }
    }
    // Lasts until the end of ItemLateUpdate; in between, EnterWater reads it to choose between the
    // plunge and the plain float.
    wasAirborne = true;
    beingThrown = false;
    const int restingLayer = isRealItem ? (isFactoryItem ? Layer::Object : Layer::Item) : Layer::Wreckage;
    const bool offLayer = isRealItem ? node()->layer() != Layer::Item : node()->layer() != Layer::Wreckage;
    if (offLayer) {
        node()->setLayer(restingLayer);
        if (isRealItem && !cantPickUp()) {
            SetCantPickUp(false);
        }
        SetCanHitOwner();
        // Clearing throwerReal also ends the spin, which updateSpinAndShadow allows only while it
        // is set.
        thrower = {};
        throwerReal = {};
        if (itemHitbox) {
            itemHitbox->objectList.clear();
        }
        // Undoes the continuous collision mode that updateFlightState set for the flight.
        rb->setContinuous(false);
    }
    // Two thresholds apply: from 4 down to just above 0.5 the item is landed but sliding, and only
    // at 0.5 or less does it lose its source and spilled state.
    if (speed <= kStillSpeed) {
        source = {};
        setJustSpilled(false);
        if (isWreckage && itemCollider->enabled()) {
            itemCollider->setEnabled(false);
            itemHitboxCollider->setEnabled(false);
        }
        if (!gc->serverPlayer) {
            itemCollider->setEnabled(false);
        }
    } else if (!gc->serverPlayer) {
        // While the item still slides, a client keeps the collider that it drops at rest.
        itemCollider->setEnabled(true);
    }
}

// dangerPenalty records whether the path graph holds the extra cost, so the graph is updated once
// per change and not on every frame. A speed of exactly 0.5 counts as moving.
void Item::updateDangerPenalty(float speed) {
    guarded("", [&] {
        if (speed < kStillSpeed && !dangerPenalty && hasDanger && danger && danger->graphUpdateScene) {
            danger->graphUpdateScene->penaltyDelta = dangerPenaltyAmount;
            danger->graphUpdateScene->apply();
            dangerPenalty = true;
        } else if (speed >= kStillSpeed && dangerPenalty && danger && danger->graphUpdateScene) {
            danger->graphUpdateScene->penaltyDelta = 0;
            danger->graphUpdateScene->apply();
            // Comes after the zero penalty is applied, at the danger zone's own position, which
            // need not be the item's.
            gc->tileInfo->RefreshPenalties(danger->node()->position().xy());
            dangerPenalty = false;
        }
    });
}

// One player within range is enough. The counter spreads the work: brightness is considered every
// second frame, or every fourth with consoleVersion.
void Item::updateLight() {
    if (lightTemp && lightBrightnessTiming == 0) {
        const int players = gc->fourPlayerMode ? 4 : (gc->coopMode ? 2 : 1);
        for (int number = 1; number <= players; ++number) {
            const Ref<Agent> player = playerNumber(number);
            if (player && (player->curPosLateUpdate - curPosition).length() < kLightRange) {
                SetLightBrightness();
                break;
            }
        }
    }
    ++lightBrightnessTiming;
    if (lightBrightnessTiming >= (gc->consoleVersion ? 4 : 2)) {
        lightBrightnessTiming = 0;
    }
}

void Item::updateSpinAndShadow(float speed) {
    if (node()->layer() == Layer::FlyingItem && throwerReal) {
        // Adds 20 degrees per unit of speed plus 270 each frame. At speed 5 that is 100 + 270 =
        // 370, seen as a turn of 10 degrees.
        spriteRealTr->setLocalRotation(spriteRealTr->localRotation() + kSpinPerSpeed * speed + 270);
    } else {
        spriteRealTr->setLocalRotation(0);
    }
    if (shadowTr) {
        // World rotation and position are set, so the shadow stays level below the item however
        // the parent turns.
        shadowTr->setRotation(0);
        // A shadowOffset of 3 moves the shadow by 3 * 0.04 = 0.12; without an inventory record it
        // keeps its original height.
        const float offset = invItem ? static_cast<float>(invItem->shadowOffset) * kShadowStep : 0;
        shadowTr->setPosition({curPosition.x, curPosition.y + originalShadowPos + offset, node()->position().z});
    }
}

// The after-frame pass

void Item::ItemLateUpdate() {
    if (airborne()) {
        if (underwater) {
            ExitWater();
        }
    } else {
        reactToGround();
    }
    // Follows the ground reaction because the picture's depth depends on underwater, and a rescue
    // may have changed curPosition.
    placePicture();
    // Must come after reactToGround, whose call to EnterWater still needs the flag.
    wasAirborne = false;
}

// Works on the tiles UpdateItem stored. The incinerator outranks water, and water outranks the
// loss of wreckage in holes and on belts.
void Item::reactToGround() {
    const Shared<TileData> tile = curTileData;
    if (!tile) {
        return;
    }
    if (tile->ice != onIce) {
        onIce = tile->ice;
        movement->SetPhysics(onIce ? "Ice" : "Normal");
        // A change of ice uses up this frame; water and holes are looked at on the next one, when
        // onIce already matches.
        return;
    }
    const bool lowerWater = curTileDataLower && curTileDataLower->water;
    const bool wreckageLost = isWreckage && (tile->hole || tile->conveyorBelt);
    if (tile->incinerator) {
        rescueFromIncinerator();
    } else if (underwater) {
        if (!tile->water) {
            ExitWater();
        } else if (lowerWater) {
            if (wreckageLost) {
                DestroyMe(true);
            }
        } else {
            // The item's own tile is water but the one just south is not: it has reached the south
            // shore, so it is put ashore and moved on southward.
            ExitWater();
            if (node()->activeInHierarchy()) {
                start(ModifyYInWater(-0.2f));
            }
        }
    } else if (tile->water) {
        if (lowerWater) {
            EnterWater(false);
        } else {
            // Entering from the south shore. With the shore at y = 10 and the item at 10.1, the
            // lower probe at 9.9 is dry; two moves of 0.2 bring the item to 10.5 and the probe to
            // 10.3, so the shore case above does not send it straight back.
            EnterWater(true);
            if (node()->activeInHierarchy()) {
                start(ModifyYInWater(0.2f));
            }
        }
    } else if (wreckageLost) {
        DestroyMe(true);
    }
}

// Keys and quest items are carried to a spot near the nearest living player instead of being lost.
// With no such player the item stays where it is.
void Item::rescueFromIncinerator() {
    if (!gc->serverPlayer || !invItem || pickingUp || destroyedForReal) {
        return;
    }
    if (!isKeyLike(invItem->invItemName) && !invItem->questItem) {
        return;
    }
    const Ref<Agent> player = nearestLivingPlayer();
    if (!player) {
        return;
    }
    const Vec2 spot = gc->tileInfo->FindLocationNearLocation(player->node()->position().xy(), player, kRespawnNear,
                                                             kRespawnFar, {.accountForObstacles = true});
    node()->setPositionXY(spot);
    // Position and tile are renewed by hand because UpdateItem has already run; otherwise
    // placePicture would draw the item at the old place this frame.
    curPosition = spot;
    curTileData = gc->tileInfo->GetTileData(spot);
    rb->setVelocity({});
    SetCantPickUp(false);
    gc->spawnerMain->SpawnParticleEffect("Spawn", node()->position());
    gc->audioHandler->Play(this, "Spawn");
}

void Item::placePicture() {
    if (!isRealItem && !isGiblet) {
        return;
    }
    const float lift = airborne() ? -1.28f : (underwater ? -0.08f : 0.16f);
    // Depth is y / 1000 - 2, so items further south get a smaller z: y = 10 gives -1.99. The lift
    // shifts the y used for sorting, not the drawn position; a flying item sorts as if 1.28
    // further south.
    const auto depthAt = [](float y) { return ((y) * 100) / 100000 - 2; };
    if (shaking() && !airborne() && !underwater) {
        // With time stopped the jitter is zero, so a shaking item stands still during a pause.
        const bool still = Time::timeScale() == 0;
        const float r1 = still ? 0 : rng::range(-0.04f, 0.04f);
        const float r2 = still ? 0 : rng::range(-0.04f, 0.04f);
        spriteTr->setPosition({curPosition.x + r1, curPosition.y + 0.08f + r2, depthAt(curPosition.y - 0.08f)});
    } else {
        spriteTr->setPosition({curPosition.x, curPosition.y + 0.08f, depthAt(curPosition.y + lift)});
    }
}

// Water

void Item::EnterWater(bool comingFromSouth) {
    underwater = true;
    animator->setEnabled(true);
    if (!wasAirborne || comingFromSouth) {
        // Start at the first frame when coming from the south or while the level loads; otherwise
        // at a random phase, so that floating items do not bob in step.
        const bool fromStart = comingFromSouth || !gc->loadComplete;
        animator->play("ItemFloat", fromStart ? 0.0f : rng::value());
    } else {
        animator->play("ItemFallInWater", 0);
    }
    if (shadowImage) {
        shadowImage->setEnabled(false);
    }
    if (depthMask) {
        depthMask->setActive(true);
    }
    // The splash plays when no guard is counting. Entering again during the count only sets it
    // back to 2, which lengthens the silence without starting a second routine.
    if (!isWreckage && justPlayedJumpIntoWater <= 0) {
        gc->audioHandler->Play(this, "JumpIntoWater");
        justPlayedJumpIntoWater = 2;
        start(SplashGuard());
    } else {
        justPlayedJumpIntoWater = 2;
    }
    // In water a peel that lies in wait becomes an ordinary item again: no longer dangerous, and
    // free to be picked up.
    if (invItem && invItem->invItemName == "BananaPeel" && !interactable()) {
        if (objectSprite) {
            for (int player = 0; player < 4; ++player) {
                objectSprite->useWithItemB[player] = true;
            }
            objectSprite->dangerous = false;
        }
        setInteractable(true);
        SetCantPickUp(false);
        setDangerous(false);
    }
}

Routine Item::SplashGuard() {
    // Counts 2, 1, 0 in steps of 0.2 seconds, so the next splash may sound after about 0.4
    // seconds.
    while (justPlayedJumpIntoWater >= 1) {
        co_await seconds(0.2f);
        --justPlayedJumpIntoWater;
    }
}

void Item::ExitWater() {
    underwater = false;
    animator->setEnabled(false);
    // The float clip may stop in mid-bob, and a disabled animator leaves its last offset in place,
    // so the picture is put back by hand.
    spriteRealTr->setLocalPosition({});
    if (shadowImage) {
        shadowImage->setEnabled(true);
    }
    if (depthMask) {
        depthMask->setActive(false);
    }
}

// Moves in two halves one frame apart: 0.2 becomes 0.4 in all.
Routine Item::ModifyYInWater(float myAmount) {
    node()->setPositionXY(node()->position().xy() + Vec2{0, myAmount});
    co_await nextFrame();
    node()->setPositionXY(node()->position().xy() + Vec2{0, myAmount});
}

Routine Item::CantExitWater() {
    cantExitWater = true;
    co_await seconds(0.1f);
    cantExitWater = false;
}

// Holes

void Item::FallInHole(Ref<Hole> myHole) {
    if (gc->multiplayerMode && gc->serverPlayer && oia) {
        oia->RpcFallInHole();
    }
    // Also stops the fuse in UpdateItem, so a falling item does not run out of time.
    fellInHole = true;
    if (gc->serverPlayer && myHole) {
        start(TemporarilyStopBeforeFalling(myHole));
    }
    SetupDestroyStuff(false);
    // The clip's closing event is DestroyMe, so the animator has to be running for the fall to end
    // in the item's removal.
    animator->setEnabled(true);
    animator->play("ItemFall", 0);
    creditMayorHatFall();
    if (gc->serverPlayer && hasItemObject && itemObject) {
        // Keys and quest items are thrown out before the object is made non-functional, while its
        // inventory can still be read.
        spillKeysOf(itemObject);
        guarded("", [&] { itemObject->MakeNonFunctional(Ref<PlayfieldObject>()); });
    }
    gc->audioHandler->Play(this, cantPickUp() ? "ItemFallInHoleSmall" : "ItemFallInHole");
}

void Item::creditMayorHatFall() {
    const Ref<Agent> player = gc->playerAgent;
    if (!invItem || invItem->invItemName != "MayorHat" || !player) {
        return;
    }
    const bool hobo = oneOf(player->agentName(), {"Hobo", "UpperCruster"}) || player->realName() == "贫民";
    if (!hobo) {
        return;
    }
    // In multiplayer the quest point goes through a command; without an objectMult it is added
    // locally, as in single play.
    if (gc->multiplayerMode && player->objectMult) {
        player->objectMult->CmdHandleAddQuest("Hobo", 1, "一品官员", 0);
    } else if (const Ref<SkinQuests> quests = SkinQuests::Instance()) {
        quests->AddSkinQuestPoint("Hobo", 1, "一品官员", 0);
    }
}

void Item::spillKeysOf(const Ref<ObjectReal>& object) {
    const Ref<InvDatabase> contents = object->objectInvDatabase;
    if (!contents) {
        return;
    }
    for (const Shared<InvItem>& record : List(contents->InvItemList)) {
        // A record with an empty name is passed over even if it is marked as a quest item.
        if (!record->invItemName.empty() && (isKeyLike(record->invItemName) || record->questItem)) {
            gc->spawnerMain->SpillItem(node()->position(), record);
        }
    }
}

Routine Item::TemporarilyStopBeforeFalling(Ref<Hole> myHole) {
    const float drag = rb->drag();
    rb->setDrag(100);
    co_await nextFrame();
    // Drag returns to its old value before the hole is checked, so leaving early cannot keep the
    // item at 100.
    rb->setDrag(drag);
    if (!myHole || !myHole->boxCollider) {
        co_return;
    }
    const Vec2 size = myHole->boxCollider->size();
    const Vec2 hole = myHole->node()->position().xy();
    const Vec2 here = node()->position().xy();
    // Only an item near an edge is pushed inward. For a hole 1.28 high the upper band starts 0.64
    // - 0.16 = 0.48 above its centre. The vertical edges are tested first, so in a corner only the
    // vertical push is given.
    if (here.y > hole.y + size.y / 2 - 0.16f) {
        rb->addForce(Vec2{0, -1} * 200);
    } else if (here.y < hole.y - (size.y / 2 - 0.16f)) {
        rb->addForce(Vec2{0, 1} * 20);
    } else if (here.x > hole.x + size.x / 2 - 0.32f) {
        rb->addForce(Vec2{-1, 0} * 50);
    } else if (here.x < hole.x - (size.x / 2 - 0.32f)) {
        rb->addForce(Vec2{1, 0} * 50);
    }
}

// Light

void Item::SetLightBrightness() {
    // Alpha starts at 96 and is lowered by nearby items, dead agents and ambient lights, in that
    // order; later steps work on the result of the earlier ones.
    if (!onCamera || !lightTemp || !lightTemp->fancyLight) {
        return;
    }
    const Ref<Light> light = lightTemp->fancyLight;
    Color working = light->color;
    working.a = kLightAlpha / 255.0f;
    int alpha = kLightAlpha;
    const Vec2 here = curPosition;
    const auto near = [&](Vec2 there, float box, float reach) {
        const Vec2 offset = there - here;
        return std::abs(offset.x) < box && std::abs(offset.y) < box && offset.length() < reach;
    };
    for (const Ref<Item>& other : gc->itemList) {
        if (other && other->itemID != itemID && other->onCamera && near(other->curPosition, 3.2f, 1.28f)) {
            // The first neighbour gives about 96 / 1.2 = 80. The colour is then reloaded from the
            // light, so a further neighbour starts from the light's present alpha.
            alpha = toInt(clamp(working.a * 255 / 1.2f, 20.0f, 100.0f));
            working = light->color;
        }
    }
    for (const Ref<Agent>& agent : gc->activeBrainAgentList) {
        if (!agent || !agent->dead() || !agent->onCamera) {
            continue;
        }
        const Vec2 offset = agent->curPosition - here;
        if (std::abs(offset.x) < 3.2f && std::abs(offset.y) < 3.2f && (agent->curPosLateUpdate - here).length() < 2) {
            const float distance = (Vec2{agent->curPosition.x, agent->curPosition.y - 0.28f} - here).length();
            // The nearer the body, the darker: at distance 0.5 the drop is 100 - 50 = 50, so 96
            // becomes 46. From distance 1 on nothing is taken off, and the result stays at 20 or
            // more.
            alpha = toInt(clamp(alpha - std::abs(clamp(distance * 100, 20.0f, 100.0f) - 100), 20.0f, 100.0f));
            working = light->color;
        }
    }
    for (const Ref<LightReal>& ambient : gc->lightRealsAmbientList) {
        if (!ambient) {
            continue;
        }
        const Vec2 there = ambient->node()->position().xy();
        if (near(there, 12, 12)) {
            const float step = ambient->node()->localScale().x == 6 ? 2.5f : 5;
            const float distance = (there - here).length();
            // At distance 2.5 with step 5 the drop is 96 - 50 = 46, so 96 becomes 50. Unlike the
            // steps above, this one may reach 0 and put the light out.
            alpha = toInt(clamp(alpha - std::abs(clamp(distance / step * 100, 0.0f, 96.0f) - 96), 0.0f, 96.0f));
        }
    }
    // The light is written only when alpha differs from the last value set.
    if (alpha != oldLightAlpha) {
        oldLightAlpha = alpha;
        light->color = Color{working.r, working.g, working.b, static_cast<float>(alpha) / 255};
    }
}

// Recharging on the floor

void Item::RechargeItem() {
    start(RechargeDown(), "RechargeDown");
}

void Item::RechargeItemInverse() {
    start(RechargeUp(), "RechargeUp");
}

// Both recharge routines ask this again after each wait, since the item may be picked up or
// destroyed in the meantime.
bool Item::liesInLevel() const {
    return node()->activeInHierarchy() && !pickingUp && !destroyedForReal && !destroySafeguard;
}

Routine Item::RechargeDown() {
    // Holding on to the starting record lets the routine notice when the item has been given
    // another one.
    const Shared<InvItem> record = invItem;
    // Stops at 1: a count of 4 takes three seconds. A missing record or a count of 1 ends it at
    // once, while an inactive item just skips the step and waits on.
    while (record && record->invItemCount >= 2 && !pickingUp && !destroyedForReal) {
        co_await seconds(1);
        if (record->invItemCount > 1 && liesInLevel() && invItem == record) {
            if (gc->mainGUI && gc->mainGUI->invInterface) {
                gc->mainGUI->invInterface->DirtySlots();
            }
            record->invItemCount -= 1;
        }
    }
}

Routine Item::RechargeUp() {
    const Shared<InvItem> record = invItem;
    // Unlike RechargeDown, this ends as soon as the item stops lying in the level or changes its
    // record. From 3 to a target of 5 it takes two seconds.
    while (record && record->invItemCount < record->rechargeAmountInverse && liesInLevel() && invItem == record) {
        co_await seconds(1);
        if (liesInLevel() && invItem == record && record->invItemCount < record->rechargeAmountInverse) {
            if (gc->mainGUI && gc->mainGUI->invInterface) {
                gc->mainGUI->invInterface->DirtySlots();
            }
            record->invItemCount += 1;
        }
    }
}

}  // namespace gorvanth
