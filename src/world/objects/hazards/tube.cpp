// The factory tube: its template, the item it spits every few seconds, the zone in front of its mouth, and the slide
// along its wall that a trap sets off.
#include "world/objects/hazards/tube.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using hazards::kTile;

const ObjectTemplate<Tube> kTube("Tube", {.moves = true, .pathingHelper = true, .dangerHelper = true});

constexpr float kSpitInterval = 3;
constexpr int kMostItems = 10;
constexpr float kMouth = 0.16f;
constexpr float kThrowPerTile = 60;
constexpr float kSlideSpeed = 3;
// Upper bound, in tiles, of the searches in SetupDanger, so a line with nothing on it still ends.
constexpr int kSearch = 100;
constexpr float kMustStopMargin = 0.96f;

/// The sizes are on the world's axes, so the helper stops turning with the tube.
void shapeHelper(Ref<PlayfieldObject> helper, Vec2 size, Vec2 at) {
    if (!helper) {
        return;
    }
    helper->node()->setRotation(0);
    if (const Ref<BoxCollider> box = helper->node()->get<BoxCollider>()) {
        box->setSize(size);
    }
    helper->node()->setPositionXY(at);
}

}  // namespace

void Tube::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    hazards::findHelpers(*this, true);
}

void Tube::SetVars() {
    hazards::mountJetTrapOnWall(*this, 0.2f, 0.36f);
    setDamageThreshold(200);
    setDamageAccumulates(false);
    setCantMakeFollowersAttack(true);
    bulletsCanPass = true;
    hasUpdate = true;
    powerBoxShutDown = true;
    if (objectCollider) {
        objectCollider->setEnabled(false);
    }
    state0Time = rng::range(1.0f, 3.0f);
    state1Time = rng::range(1.0f, 3.0f);
    timeToNextstate = state0Time;
    agentsCanMove = true;
    // Wide-open bounds for the slide. SetupDanger overwrites a bound when it finds where the run
    // ends on that side; otherwise the value set here stays in force.
    northLimit = 99999;
    southLimit = 0;
    eastLimit = 99999;
    westLimit = 0;
}

void Tube::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
    hazards::recycleHelpers(*this, {.danger = false});
}

void Tube::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Written only when it differs, so an idle tube causes no needless write to the shared state.
    if (state() != 0) {
        setState(0);
    }
    timeSinceLastBullet = 0;
    timeSinceLastFlamethrowerFire = 0;
    timeSinceLastPathChange = 0;
    movingDanger = {};
    movementDirection.clear();
    movingDangerPos = {};
    originalPosition = {};
    conveyorBeltDist = 0;
    myBlocker = {};
    myBlockerMoving1 = {};
    myBlockerMoving2 = {};
    stopAllRoutines();
    hazards::revertHelpers(*this, {.danger = false});
}

void Tube::onStart() {
    ObjectReal::onStart();
    // A client's copy is there because the server's tube stayed, and its copies start before it has taken the
    // floor's theme from the server: the server alone removes a tube that is out of place.
    if (gc->serverPlayer && gc->levelTheme != 1 && gc->levelTheme != 2) {
        setObjectName("Tube");
        RemoveMe();
        // Leaving here keeps a removed tube from looking for a belt or starting its spitting
        // routine.
        return;
    }
    // SetupDanger searches from this point rather than the current position, so the result doesn't
    // depend on how far the tube has slid.
    originalPosition = tr->position();
    const std::string& facing = direction();
    tr->setRotation(hazards::facingAngle(facing));
    hazards::placeUprightPicture(*this, kMouth);
    FindConveyorBelt();
    if (gc->serverPlayer) {
        // The routine is registered as "SpitItem", not by its function's name; DestroyMe stops it
        // by that same string, so the two must match. Only the server spits.
        start(SpitEvery(), "SpitItem");
    }
}

// Finds how far to throw, in tiles. The nearest belt within three tiles wins, and 4 stands if
// there is none. East and west add half a tile: a belt two tiles east gives 2.5, which SpitItem
// turns into a throw of 2.5 * 60 = 150. An unknown facing keeps plain 4.
void Tube::FindConveyorBelt() {
    conveyorBeltDist = 4;
    const std::string& facing = direction();
    if (facing != "N" && facing != "S" && facing != "E" && facing != "W") {
        return;
    }
    const Vec2 self = tr->position().xy();
    for (int k = 1; k <= 3; ++k) {
        const Shared<TileData> tile =
            gc->tileInfo->GetTileData(self + hazards::stepOf(facing) * (static_cast<float>(k) * kTile));
        if (tile && tile->conveyorBelt) {
            conveyorBeltDist = static_cast<float>(k);
            break;
        }
    }
    if (facing == "E" || facing == "W") {
        conveyorBeltDist += 0.5f;
    }
}

// The wait follows every attempt, including those SpitItem gives up early. A tube that is switched
// off therefore keeps its routine and spits again within three seconds of being switched on.
Routine Tube::SpitEvery() {
    while (true) {
        SpitItem();
        co_await seconds(kSpitInterval);
    }
}

void Tube::SpitItem() {
    if (!functional() || !gc->loadComplete || !activeObject) {
        return;
    }
    // Counted afresh from the level's item list, so no counter has to be kept in step as items
    // leave it. With nine of its own items listed the tube spits a tenth; with ten it waits.
    int mine = 0;
    for (const Ref<Item>& item : gc->itemList) {
        if (item && item->cameFromTube.get() == this) {
            ++mine;
        }
    }
    if (mine >= kMostItems) {
        return;
    }
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = "FactoryObject";
    record->SetupDetails(false);
    const Vec2 at = tr->position().xy() + hazards::stepOf(direction()) * kMouth;
    const Ref<Item> item = gc->spawnerMain->SpawnItem(Vec3{at, 0}, record);
    if (!item) {
        return;
    }
    if (item->movement) {
        item->movement->KnockBackBullet(node(), conveyorBeltDist * kThrowPerTile, false, this);
    }
    // This mark is what the count above looks for; without it the limit of ten would never be
    // reached.
    item->cameFromTube = this;
    gc->audioHandler->Play(this, "SpitMeat");
}

// The zone in front of the mouth

void Tube::SetupDanger() {
    // Works in three stages: find what blocks the line of fire, find both ends of the slide if the
    // tube moves, then size the danger zone and path region from those results. The slide has to
    // be measured before the zone, which uses its limits.
    const std::string& facing = direction();
    const Vec2 origin = originalPosition.xy();
    const Vec2 step = hazards::stepOf(facing);
    myBlocker = {};
    // Steps outward a tile at a time and stops at the first blocker, so the nearest one counts.
    for (int k = 1; k <= kSearch && !myBlocker; ++k) {
        const float lead = facing == "N" ? 0.08f : 0;
        myBlocker = gc->tileInfo->IsOverlappingBlocker(origin + step * (static_cast<float>(k) * kTile + lead));
    }
    if (movingObject) {
        // The slide runs across the facing: a tube facing north or south moves along x, one facing
        // east or west along y.
        const bool eastWest = hazards::alongY(facing);
        const Vec2 axis = eastWest ? Vec2{1, 0} : Vec2{0, 1};
        const Vec2 behind = -step * kTile;
        auto coord = [&](Vec2 p) { return eastWest ? p.x : p.y; };
        for (const float sign : {1.0f, -1.0f}) {
            // Both names are references, so the loop writes straight into the fields: the positive
            // pass fills myBlockerMoving1 and the east or north limit, the negative pass
            // myBlockerMoving2 and the west or south limit.
            Ref<Node>& found = sign > 0 ? myBlockerMoving1 : myBlockerMoving2;
            float& limit = eastWest ? (sign > 0 ? eastLimit : westLimit) : (sign > 0 ? northLimit : southLimit);
            for (int k = 1; k <= kSearch; ++k) {
                const Vec2 p = origin + axis * (sign * static_cast<float>(k) * kTile);
                found = gc->tileInfo->IsOverlapping(p, "Wall");
                if (!found) {
                    found = gc->tileInfo->IsOverlapping(p, "ObjectRealSprite");
                }
                if (found) {
                    // An obstacle in the path ends the run one tile before its centre, on the
                    // tube's side.
                    limit = coord(found->position().xy()) - sign * kTile;
                    break;
                }
                // The tube slides along the wall at its back, so the search goes on while that
                // wall continues.
                if (gc->tileInfo->IsOverlapping(p + behind, "Wall")) {
                    continue;
                }
                // The wall has ended, so the tile behind the previous step is its last one and
                // sets the limit. If the wall stops after five tiles, the sixth step finds nothing
                // behind it and takes the coordinate of the fifth wall tile.
                const Vec2 last = origin + axis * (sign * static_cast<float>(k - 1) * kTile) + behind;
                if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(last, "Wall")) {
                    limit = coord(wall->position().xy());
                    break;
                }
            }
        }
    }
    const Vec2 self = tr->position().xy();
    // With no blocker there is no far end to measure to, so this branch lays out a fixed path
    // region at most and returns before any danger zone is set up.
    if (!myBlocker) {
        if (gc->streamingWorld) {
            return;
        }
        const Vec2 size = hazards::alongY(facing) ? Vec2{1, 5} : Vec2{5, 1};
        const float reach = facing == "W" ? 5 : 2.5f;
        if (facing == "N" || facing == "S" || facing == "E" || facing == "W") {
            shapeHelper(pathingHelper, size, self + step * reach);
        }
        hazards::tagRegion(pathingHelper, 3);
        return;
    }
    const Ref<Danger> zone = hazards::zoneOnHelper(dangerHelper, "FireSpewer");
    if (!zone) {
        throw std::runtime_error("no danger zone");
    }
    const Vec2 blocker = myBlocker->position().xy();
    const float d = distance(self, blocker);
    const Vec2 mid = (self + blocker) / 2.0f;
    if (!gc->streamingWorld) {
        shapeHelper(pathingHelper, hazards::alongY(facing) ? Vec2{1, d} : Vec2{d, 1}, mid);
    }
    const Ref<BoxCollider> box = zone->get<BoxCollider>();
    // The box starts at the tube and ends short of the blocker's centre, by 0.64 facing south and
    // 0.32 otherwise; the shifted centre keeps the near edge in place. Facing north from y = 2 to
    // a blocker at y = 6, d is 4 and mid is 4, so a length of 3.68 centred on 3.84 covers 2 to
    // 5.68.
    if (box) {
        if (facing == "N") {
            box->setSize({3, d - 0.32f});
            zone->node()->setPositionXY(mid + Vec2{0, -0.16f});
        } else if (facing == "S") {
            box->setSize({3, d - 0.64f});
            zone->node()->setPositionXY(mid + Vec2{0, 0.32f});
        } else if (facing == "E") {
            box->setSize({d - 0.32f, 3});
            zone->node()->setPositionXY(mid + Vec2{-0.16f, 0});
        } else if (facing == "W") {
            box->setSize({d - 0.32f, 3});
            zone->node()->setPositionXY(mid + Vec2{0.16f, 0});
        }
    }
    // A sliding tube threatens its whole run, so the zone is stretched between the limits and
    // centred on them: limits 4 and 20 give a width of 16 around 12.
    if (movingObject && box) {
        const Vec2 current = box->size();
        const Vec2 here = zone->node()->position().xy();
        if (hazards::alongY(facing)) {
            box->setSize({eastLimit - westLimit, current.y + kTile});
            zone->node()->setPositionXY({(eastLimit + westLimit) / 2, here.y});
        } else {
            box->setSize({current.x, northLimit - southLimit});
            zone->node()->setPositionXY({here.x + kTile, (northLimit + southLimit) / 2});
        }
        movingDanger = zone;
        // Remembered so that ObjectUpdate can put the zone back here each frame while the tube
        // slides.
        movingDangerPos = zone->node()->position();
        if (!gc->streamingWorld) {
            shapeHelper(pathingHelper, box->size(), movingDangerPos.xy());
        }
    }
    if (objectCollider) {
        objectCollider->setOffset({0, -0.06f});
    }
    // A standing tube's zone is weighed and settled now; a sliding one skips both steps.
    if (!movingObject) {
        UpdateDanger();
        hazards::settleStandingZone(zone);
    }
    if (!gc->streamingWorld) {
        hazards::tagRegion(pathingHelper, movingObject ? 3 : 7);
    }
}

void Tube::UpdateDanger() {
    hazards::weighZoneAfterLoad(*this);
}

bool Tube::MustStop(Ref<Agent> myAgent) {
    // Measured from the current position, so the line moves along with a sliding tube.
    return hazards::holdsBackAtLine(*this, myAgent, tr->position().xy(), kMustStopMargin);
}

void Tube::ChangePathing() {
    hazards::rePathWalkers();
}

Routine Tube::StartedFire(Ref<Bullet> /*myBullet*/) {
    // Each shot restarts the shared timer, so the sound fades only after the last one. With shots
    // at 0 and 0.1 seconds, the first routine wakes at 0.15, reads about 0.05 and does nothing;
    // the second wakes at 0.25, reads about 0.15 and fades.
    timeSinceLastFlamethrowerFire = 0;
    co_await seconds(0.15f);
    if (timeSinceLastFlamethrowerFire > 0.1f) {
        gc->audioHandler->Fade(this, "FireSpewerFire");
    }
}

// The slide

void Tube::Trap(Ref<Agent> myAgent) {
    ObjectReal::Trap(myAgent);
    StartSpewing();
    // A second trap restarts the spewing timers but must not run the conversion again, which would
    // reset the direction of a tube already sliding.
    if (!movingObject) {
        BecomeMovingObject();
    }
}

void Tube::StartSpewing() {
    timeSinceLastBullet = 0;
    timeSinceLastPathChange = 0;
    timeToNextstate = state1Time;
    if (gc->serverPlayer) {
        setState(1);
    }
}

void Tube::BecomeMovingObject() {
    hazards::becomeSlider(*this);
    movementDirection = hazards::slideWayFor(direction(), "S");
    // Has to follow the line above, because the collider is fitted to the direction of travel.
    FindColliderSize();
}

void Tube::FindColliderSize() {
    hazards::fitSlideCollider(*this, movementDirection);
}

void Tube::MyCollision(Ref<PlayfieldObject> collidingObject) {
    // ObjectUpdate passes null when the tube reaches a limit, so turnsBackAt has to accept null
    // for the tube to turn there.
    if (!hazards::turnsBackAt(collidingObject)) {
        return;
    }
    movementDirection = hazards::opposite(movementDirection);
    FindColliderSize();
}

void Tube::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (destroyed() || destroying || !functional()) {
        return;
    }
    const float dt = Time::deltaTime();
    // Stops counting at 5, far beyond the 0.1 that StartedFire compares with.
    if (timeSinceLastFlamethrowerFire < 5) {
        timeSinceLastFlamethrowerFire += dt;
    }
    if (!movingObject || movementDirection.empty() || !gc->loadComplete) {
        return;
    }
    const Vec2 step = hazards::stepOf(movementDirection);
    Vec3 p = tr->position();
    // Each limit is tested only against travel towards it. A tube just past eastLimit turns west
    // and, though still outside on the next frame, isn't turned again. The step was read before
    // the turn, so this frame still moves the old way.
    if ((movementDirection == "N" && p.y > northLimit) || (movementDirection == "S" && p.y < southLimit) ||
        (movementDirection == "E" && p.x > eastLimit) || (movementDirection == "W" && p.x < westLimit)) {
        MyCollision(nullptr);
    }
    p += Vec3{step * (kSlideSpeed * dt), 0};
    // Depth follows y at a thousandth of its value: y = 50 gives -1.95. It is recomputed on every
    // move because a slide along y changes it.
    p.z = p.y * 100 / 100000 - 2;
    tr->setPosition(p);
    // The zone already covers the whole run, so it and the path region are set back to the stored
    // place after each move instead of travelling with the tube.
    if (movingDanger) {
        movingDanger->node()->setPosition(movingDangerPos);
        movingDanger->curPosition = movingDangerPos.xy();
        if (pathingHelper) {
            pathingHelper->node()->setPosition(movingDangerPos);
        }
    }
}

// Switching, damage and saves

void Tube::ToggleFunctional() {
    hazards::toggleFunctional(*this);
}

void Tube::MakeFunctional() {
    hazards::makeFunctionalThen(*this, [this] { SwitchOn(); });
}

void Tube::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    hazards::makeNonFunctionalThen(*this, damagerObject, [this] { SwitchOff(); });
}

void Tube::SwitchOn() {
    // SetupDanger throws when the helper yields no zone, hence the guarded call with its own
    // message.
    guarded("Couldn't set up danger: ", this, [&] { SetupDanger(); });
}

void Tube::SwitchOff() {
    gc->audioHandler->Fade(this, "FireSpewerFire");
}

void Tube::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Tube::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    gc->audioHandler->Fade(this, "FireSpewerFire");
    // Undoes the tag SetupDanger gave the path region; in a streaming world it gives none.
    if (!gc->streamingWorld) {
        hazards::tagRegion(pathingHelper, 0);
    }
    // Without this the endless loop in SpitEvery would go on making attempts while the tube is
    // being destroyed.
    stopRoutine("SpitItem");
    ObjectReal::DestroyMe(damagerObject);
}

void Tube::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Pads the list with zeros until the index exists: with two entries and position 5, four zeros
    // are added before entry 5 is written.
    while (static_cast<int>(worldData->intList.size()) <= elementPosition) {
        worldData->intList.add(0);
    }
    worldData->intList[elementPosition] = state();
}

void Tube::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // A list too short for this position leaves the state as it was.
    if (elementPosition >= 0 && elementPosition < static_cast<int>(worldData->intList.size())) {
        setState(worldData->intList[elementPosition]);
    }
}

// The state lives in ora rather than in a field here, so reading, saving and resetting all work on
// one value.
int Tube::state() const {
    return ora->objectInt1();
}

void Tube::setState(int value) {
    ora->setObjectInt1(value);
}

}  // namespace gorvanth
