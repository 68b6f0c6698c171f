// The crusher's cycle: the head driving out and back, what it hits on the way, the automatic rhythm of the
// continuous crushers and the people they hold back.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "world/objects/hazards/crusher.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

// Drives the crusher through its cycle of retracted, extending, resting and retracting. Crush
// shows the head and starts it, MoveHead carries it on at each update, and StopCrushing puts
// everything back, while contacts go to MyCollision, which decides by state whether a touch
// counts. On continuous crushers, ContinuousCrush starts the crushes by a timer on the host and by
// the replicated state on clients. HoldAgents uses the countdown that StopCrushing restarts to
// stop people before the next crush and release them after the last one.
constexpr float kRestSeconds = 2;
/// The head still hurts for this long after it has reached the wall.
constexpr float kDangerousAtWall = 0.1f;
// Measured from the start of one crush to the next. A travel of 3 units takes 0.25 s out, 2 s of
// rest and 0.25 s back, which leaves 3.5 s idle, the value of state0Time.
constexpr float kContinuousInterval = 6;
// Upper end of a random delay, so that crushers set up together need not strike together.
constexpr float kFirstCrushSpread = 0.5f;
constexpr float kHoldCheckInterval = 0.2f;
// With less idle time than this left, the zone is checked on every update.
constexpr float kHoldEveryFrameBelow = 1.0f;
// Idle seconds after a retraction before the people held may go.
constexpr float kReleaseAfter = 0.2f;
constexpr float kMustStopMargin = 0.96f;
constexpr float kItemKnockBack = 200;
constexpr float kCoilSide = 0.16f;
constexpr float kPushAside = 0.16f;
constexpr float kPushWidth = 0.32f;

}  // namespace

// Switches the head's picture, colliders, arm boxes, shadow and hitbox together, so that they
// agree on whether the head is out.
void Crusher::ShowHead(bool visible) {
    if (objectCollider) {
        objectCollider->setEnabled(visible);
    }
    if (movingObjectItemCollider) {
        movingObjectItemCollider->setEnabled(visible);
    }
    if (!visible && crusherCoilCollider) {
        crusherCoilCollider->setEnabled(false);
    }
    coilColliders->setActive(visible);
    objectSpriteNotActive = !visible;
    if (objectMeshRenderer) {
        objectMeshRenderer->setEnabled(visible);
    }
    // Picks the shadow up here if a crush comes before GetShadowRenderer has found it.
    if (!shadowRenderer && objectShadow) {
        shadowRenderer = objectShadow;
    }
    if (shadowRenderer) {
        shadowRenderer->setEnabled(visible);
    }
    if (objectHitbox) {
        objectHitbox->setEnabled(visible);
    }
    crusherCoilRenderer->setEnabled(visible && !veskVisionInvisible);
}

void Crusher::Crush(Ref<Agent> myAgent) {
    // A request during a running cycle is dropped, not queued, so asking twice for the same crush
    // has no further effect.
    if (crushing || destroyed() || destroying) {
        return;
    }
    // A crusher whose wall search found nothing has no travel: its head would fly to the map's origin.
    if (finalPosition() == Vec3{}) {
        return;
    }
    ShowHead(true);
    causerAgent = myAgent;
    setInteractable(false);
    setHackable(false);
    // This flag also lets another crusher's MyCollision act on this one.
    movingObject = true;
    go->setLayer(Layer::Hazard);
    noBrokenSprite = true;
    setContinuousState(2);
    // HoldAgents counts this down, so 0 makes it check the zone on its next update.
    timeSinceLastPathChange = 0;
    timeToNextstate = state1Time;
    SimulateRb(true, true);
    crushing = true;
    state = 1;
    damageOnTouch = true;
    // A continuous crusher keeps the lasting zone from SetupDanger. A triggered one gets a danger
    // for this crush only, which StopCrushing removes.
    if (!continuous && dangerHelper) {
        gc->spawnerMain->SpawnDanger(dangerHelper, "Major", "Varied");
        UpdateDanger();
    }
    gc->audioHandler->Play(this, "PushTrap");
}

void Crusher::StopCrushing() {
    setHackable(true);
    movingObject = false;
    go->setLayer(Layer::Object);
    noBrokenSprite = true;
    setContinuousState(1);
    // Restarts the countdown by which HoldAgents times the release and the next hold.
    timeToNextstate = state0Time;
    SimulateRb(false, true);
    crushing = false;
    if (!continuous && dangerHelper && dangerHelper->danger) {
        dangerHelper->danger->DestroyMe(false);
        dangerHelper->danger = {};
        dangerHelper->hasDanger = false;
    }
    // Lets the next crush hurt the same people again.
    myCollisionObjects.clear();
    ShowHead(false);
    gc->audioHandler->Fade(this, "PushTrapRetract");
}

// The head

void Crusher::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    const float dt = Time::deltaTime();
    HoldAgents(dt);
    MoveHead(dt);
    // ShowHead leaves the coil hidden while veskVisionInvisible is set; this brings it back in
    // mid-crush once the flag clears.
    if (state != 0 && !destroyed() && !destroying && !veskVisionInvisible) {
        crusherCoilRenderer->setEnabled(true);
    }
}

void Crusher::MoveHead(float dt) {
    const std::string& facing = direction();
    const Vec2 step = hazards::stepOf(facing);
    const Vec2 base = originalPosition().xy();
    const Vec2 end = finalPosition().xy();
    // How far along the travel a point lies, as a signed distance in the facing.
    const auto along = [&](Vec2 point) { return point.x * step.x + point.y * step.y; };
    if (state == 1) {
        Vec2 head = tr->position().xy() + step * (crushSpeed * dt);
        // The signed distance grows on the way out for every facing: heading W from x 4 to x 1 it
        // runs from -4 to -1, so one comparison serves all. A long frame can overshoot, as 0.1 s
        // at 12 units a second is 1.2 units, and the head is then set exactly on its stop.
        if (along(head) >= along(end)) {
            head = end;
            state = 2;
            // MyCollision tests state and stateTime instead of this flag, so it goes on hurting
            // for kDangerousAtWall.
            damageOnTouch = false;
            gc->audioHandler->Stop(this, "PushTrap");
            gc->audioHandler->Play(this, "PushTrapHitWall");
        }
        hazards::moveWithDepth(tr, head);
        UpdateCoil();
    } else if (state == 2) {
        stateTime += dt;
        if (stateTime > kRestSeconds) {
            state = 3;
            // The next crush measures both its rest and its dangerous moment at the wall from 0.
            stateTime = 0;
            gc->audioHandler->Play(this, "PushTrapRetract");
        }
    }
    // A separate test and not an else, so the head starts back on the same update that ends the
    // rest.
    if (state == 3) {
        Vec2 head = tr->position().xy() - step * (crushSpeed * dt);
        if (along(head) <= along(base)) {
            // Setting the stored position exactly keeps small errors from adding up over many
            // cycles.
            tr->setPosition({base, 0});
            state = 0;
        } else {
            hazards::moveWithDepth(tr, head);
        }
        UpdateCoil();
        // Comes after UpdateCoil, which switches an arm box on; StopCrushing then switches off the
        // parent of them all.
        if (state == 0) {
            StopCrushing();
        }
    }
}

// Stretches the coil between the resting place and the head, and hands the share of the travel
// done to SetCoilCollider.
void Crusher::UpdateCoil() {
    const std::string& facing = direction();
    const Vec3 head = tr->position();
    const Vec3 base = originalPosition();
    const Vec3 end = finalPosition();
    const Vec2 middle = (head.xy() + base.xy()) * 0.5f;
    float fraction = 0;
    if (facing == "N") {
        crusherCoil->setPosition({middle.x, middle.y - kCoilSide, head.z - 0.001f});
        crusherCoil->setLocalScale({1, (head.y - base.y) / kTile + kTile, 1});
        fraction = (head.y - base.y) / (end.y - base.y);
    } else if (facing == "E") {
        crusherCoil->setPosition({middle.x - kCoilSide, middle.y, head.z + 0.001f});
        // Three tiles out, the length is 3.96 here and -3.96 for W.
        crusherCoil->setLocalScale({1, (head.x - base.x) / kTile + 0.96f, 1});
        fraction = (head.x - base.x) / (end.x - base.x);
    } else if (facing == "W") {
        // A negative length mirrors the coil.
        crusherCoil->setPosition({middle.x + kCoilSide, middle.y, head.z + 0.001f});
        crusherCoil->setLocalScale({1, (head.x - base.x) / kTile - 0.96f, 1});
        fraction = (base.x - head.x) / (base.x - end.x);
    }
    // Keeps a coil along y at least one unit long, also at the start of the travel.
    if (hazards::alongY(facing) && crusherCoil->localScale().y < 1) {
        crusherCoil->setLocalScale({1, 1, 1});
    }
    SetCoilCollider(fraction);
}

// Hits

void Crusher::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject, isTrigger);
}

void Crusher::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    MyCollision(collidingObject, isTrigger);
}

void Crusher::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    // MyCollision returns at once on null. The head's stop comes from finalPosition in MoveHead,
    // not from touching the wall.
    MyCollision(nullptr, isTrigger);
}

// Judges a touch first by the moment in the cycle, then by the tag of what was touched. Contacts
// arrive on entry and again while they last, so a person already hurt is skipped for the rest of
// the crush.
void Crusher::MyCollision(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    if (!collidingObject || myCollisionObjects.contains(collidingObject)) {
        return;
    }
    // Rest begins with stateTime at 0, so a touch 0.05 s after the head arrives still counts, and
    // one at 0.2 s does not.
    const bool dangerous = state == 1 || (state == 2 && stateTime < kDangerousAtWall);
    if (!dangerous) {
        return;
    }
    const std::string& tag = collidingObject->node()->tag;
    if (tag == "ObjectReal") {
        const Ref<ObjectReal> object = collidingObject.as<ObjectReal>();
        // Concerns other moving objects: one off the floor is destroyed, while one on the floor is
        // passed the contact to deal with itself.
        if (myBlocker && object && object->movingObject && !object->notRealObject) {
            if (!object->OnFloor) {
                object->DestroyMeGeneric(this, nullptr);
            } else {
                object->ObjectCollide(this, isTrigger);
            }
        }
    } else if (tag == "Item") {
        const Ref<Item> item = collidingObject.as<Item>();
        if (myBlocker && item) {
            item->Damage(this);
            if (item->movement) {
                item->movement->KnockBack(go, kItemKnockBack, this);
            }
            gc->audioHandler->Play(item, "ItemHitItem");
        }
    } else if (tag == "Agent") {
        const Ref<Agent> agent = collidingObject.as<Agent>();
        if (!agent || !hazards::decidesHitsOn(agent)) {
            return;
        }
        if (myBlocker) {
            if (hazards::passesThroughHazards(agent) || !agent->movement->HasLOSObject360(this)) {
                return;
            }
            // People are recorded only when hurt, so someone out of the line of sight at the first
            // touch can still be hurt later in the same crush.
            if (gc->tileInfo->IsIndoors(agent->tr->position().xy())) {
                gc->audioHandler->Play(this, "PushTrapHit");
                agent->Damage(this);
                myCollisionObjects.add(agent);
            }
        } else if (state == 1) {
            // Without a wall to crush against, the head only shoves people out of its way.
            const Vec3 at = agent->tr->position();
            const Vec3 self = tr->position();
            const std::string& facing = direction();
            if (facing == "N" && std::abs(at.x - self.x) < kPushWidth) {
                agent->tr->setPosition({at.x, self.y + kPushAside, at.z});
            } else if (facing == "E" && std::abs(at.y - self.y) < kPushWidth) {
                agent->tr->setPosition({self.x + kPushAside, at.y, at.z});
            } else if (facing == "W" && std::abs(at.y - self.y) < kPushWidth) {
                agent->tr->setPosition({self.x - kPushAside, self.y, at.z});
            }
        }
    }
}

// The continuous crushers

Routine Crusher::ContinuousCrush() {
    // The host stays in the loop of this branch for good; clients skip it and follow the
    // replicated state below.
    if (gc->serverPlayer) {
        co_await seconds(rng::range(0.0f, kFirstCrushSpread));
        while (true) {
            // The timer runs on while these conditions fail, so crushing resumes on a later beat
            // once they hold again.
            if (functional() && !destroying && !destroyed() && collidersDontDisappearActiveObject) {
                Crush(nullptr);
            }
            co_await seconds(kContinuousInterval);
        }
    }
    while (true) {
        const int current = continuousState();
        // Remembering the last value seen makes each change act once. From 0, a change to 1 calls
        // StopCrushing, and a later change to 2 calls Crush.
        if (current != previousContinuousState) {
            if (current == 2) {
                previousContinuousState = 2;
                Crush(nullptr);
            } else if (current == 1) {
                previousContinuousState = 1;
                StopCrushing();
            }
        }
        co_await nextFrame();
    }
}

// Lays a lasting danger zone over the path of a continuous crusher. Without a wall there is no
// path to measure, so the crusher is removed instead.
void Crusher::SetupDanger() {
    if (!myBlocker) {
        logError("Couldn't find Blocker for Crusher");
        RemoveMe();
        return;
    }
    const Ref<Danger> zone = hazards::zoneOnHelper(dangerHelper, "FireSpewer");
    const Vec2 self = tr->position().xy();
    const Vec2 wall = myBlocker->position().xy();
    const float distance = (wall - self).length();
    const Vec2 middle = (self + wall) * 0.5f;
    const std::string& facing = direction();
    if (!gc->streamingWorld) {
        hazards::shapePathingBox(pathingHelper, facing, self, wall, 0.32f);
        pathingHelper->node()->setParent(dangerHelper->node());
    }
    const Ref<BoxCollider> box = zone->get<BoxCollider>();
    // Facing N with the wall 4 units away, the zone is 3.68 long and centred 1.84 above the
    // crusher, so it runs from the crusher's centre to 0.32 short of the wall's. E and W do the
    // same sideways.
    Vec2 size{hazards::kZoneWidth, distance - 0.32f};
    Vec2 centre = middle + Vec2{0, -0.16f};
    if (facing == "S") {
        size = {hazards::kZoneWidth, distance - kTile};
        centre = middle + Vec2{0, 0.32f};
    } else if (facing == "E") {
        size = {distance - 0.32f, hazards::kZoneWidth};
        centre = middle + Vec2{-0.16f, 0};
    } else if (facing == "W") {
        size = {distance - 0.32f, hazards::kZoneWidth};
        centre = middle + Vec2{0.16f, 0};
    }
    // The helper's scale stretches the box; the zone is measured in world units.
    zone->node()->setParent(dangerHelper->node());
    zone->node()->setLocalScale({1, 1, 1});
    // A helper scaled to 3 along y gives the zone a third, which multiplies back to 1. A scale of
    // 0 cannot be inverted, so 1 is used.
    const Vec3 helperScale = dangerHelper->tr->localScale();
    zone->node()->setLocalScale(
        {helperScale.x != 0 ? 1 / helperScale.x : 1, helperScale.y != 0 ? 1 / helperScale.y : 1, 1});
    // The node itself is put at the centre in world coordinates, so the box needs no offset.
    zone->node()->setPositionXY(centre);
    box->setOffset({});
    box->setSize(size);
    // The half extents have to match the box size set above.
    zone->dangerHalfWidth = size.x / 2;
    zone->dangerHalfHeight = size.y / 2;
    if (objectCollider) {
        objectCollider->setOffset({0, -0.06f});
    }
    UpdateDanger();
    zone->noFlee = true;
    if (!gc->streamingWorld) {
        if (const Ref<BoxCollider> pathBox = pathingHelper->node()->get<BoxCollider>()) {
            pathBox->setEnabled(false);
        }
    }
    zone->curPosition = zone->node()->position().xy();
}

void Crusher::UpdateDanger() {
    if (dangerHelper && dangerHelper->danger) {
        start(gc->spawnerMain->UpdateDangerAfterLoad(dangerHelper->danger), "UpdateDangerAfterLoad");
    }
}

// Works on the host alone, for continuous crushers. While idle, timeToNextstate falls from 3.5: at
// 3.3 the people held are let go, and below 1 the zone is checked on every update. During a crush
// it is checked every 0.2 s.
void Crusher::HoldAgents(float dt) {
    if (!gc->serverPlayer || !continuous || !gc->loadComplete || destroyed() || destroying || !functional()) {
        return;
    }
    const Ref<Danger> zone = hazards::helperZone(*this);
    if (!zone) {
        return;
    }
    bool check = false;
    if (state == 0) {
        timeToNextstate -= dt;
        if (timeToNextstate < kHoldEveryFrameBelow) {
            check = true;
        } else if (timeToNextstate <= state0Time - kReleaseAfter && !agentsCanMove) {
            for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
                agent->SetTempDontMove(false);
                agent->SetTempRun(true, 0);
            }
            // Makes the release happen once per cycle; the next check clears the flag again.
            agentsCanMove = true;
        }
    } else {
        timeSinceLastPathChange -= dt;
        check = timeSinceLastPathChange <= 0;
    }
    if (!check) {
        return;
    }
    timeSinceLastPathChange = kHoldCheckInterval;
    for (const Ref<Agent>& agent : hazards::agentsInZone(zone)) {
        // Passing on a false answer also frees anyone in the zone who no longer has to stop.
        agent->SetTempDontMove(MustStop(agent));
    }
    agentsCanMove = false;
}

bool Crusher::MustStop(Ref<Agent> myAgent) {
    // People with either flag are never held, wherever they are heading.
    if (myAgent->dontStopForDanger || myAgent->ghost) {
        return false;
    }
    return hazards::aboutToCross(*this, myAgent, curPosition, kMustStopMargin);
}

}  // namespace gorvanth
