// Street manholes, whose cover comes off once and leaves a hole down to the sewers.
#include "world/objects/furniture/manhole.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "text/name_db.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Manhole> kManhole("Manhole", {.shape = kTileShape,
                                                   .collider = ObjectCollider::Trigger,
                                                   .pathingHelper = true});

constexpr int kDowntownTheme = 3;
constexpr float kHoleDrop = 0.24f;
constexpr Vec3 kHoleScale{1.5f, 1.5f, 1};
constexpr Vec3 kLightPosition{0, -0.12f, 0};

// Applied at creation and again on reuse from the pool, so both start from the same values.
void setManholeVars(Manhole& manhole) {
    manhole.OnFloor = true;
    manhole.bulletsCanPass = true;
    manhole.meleeCanPass = true;
    manhole.noInterest = true;
    manhole.setFireProof(true);
    manhole.noShadow = true;
    manhole.setInteractable(false);
    manhole.setDamageAccumulates(false);
    manhole.SetSDangerousToWalk(true);
}

// Null when the manhole has no object sprite, so callers test the result before touching it.
Ref<SpriteRenderer> coverOf(const Manhole& manhole) {
    return manhole.objectSprite ? manhole.objectSprite->meshRenderer : Ref<SpriteRenderer>();
}

// Any one of the three conditions is enough. onStart removes the manhole on the server when none
// holds.
bool belongsHere() {
    return gc->levelTheme == kDowntownTheme || gc->hasChallenge("MixedUpLevels") || gc->levelFeeling == "WarZone";
}

// Changes the displayed name; the object name stays as it was.
void showAsHole(Manhole& manhole) {
    manhole.objectRealRealName = gc->nameDB->GetName("Hole", "Object");
}

}  // namespace

// Kept in bool1 of ora, while normalHole uses bool2; the two must not share a slot.
bool Manhole::opened() const {
    return ora->bool1();
}

void Manhole::setOpened(bool value) {
    ora->setBool1(value);
}

bool Manhole::normalHole() const {
    return ora->bool2();
}

void Manhole::setNormalHole(bool value) {
    ora->setBool2(value);
}

// Lifecycle

void Manhole::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (opened()) {
        setOpened(false);
    }
    hole = {};
    // HoleAppear treats a disabled cover as a manhole already open, so a reused one could not open
    // unless the cover were enabled again here.
    if (const Ref<SpriteRenderer> cover = coverOf(*this)) {
        cover->setEnabled(true);
    }
    if (normalHole()) {
        setNormalHole(false);
    }
    // Stops a pending HoleAppearAfterLoad or SetLightingLater from acting on the manhole after its
    // reset.
    stopAllRoutines();
    if (pathingHelper) {
        pathingHelper->RevertAllVars();
    }
}

void Manhole::onCreate() {
    ObjectReal::onCreate();
    setManholeVars(*this);
}

void Manhole::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setManholeVars(*this);
    if (pathingHelper) {
        pathingHelper->RecycleAwake();
    }
}

void Manhole::onStart() {
    ObjectReal::onStart();
    // The removal is left to the server; a client carries on with its setup.
    if (gc->serverPlayer && !belongsHere()) {
        setObjectName("Manhole");
        RemoveMe();
        return;
    }
    // Covers a manhole whose opened flag was set before it started, for instance by LoadWorldData.
    if (opened()) {
        if (const Ref<SpriteRenderer> cover = coverOf(*this)) {
            cover->setEnabled(false);
        }
    }
    if (gc->lightingType != "None") {
        start(SetLightingLater(), "SetLightingLater");
    }
    // Marks the tile while the cover may still be on, since a hole can open here later.
    gc->tileInfo->GetTileData(node()->position().xy())->futureHole = true;
    if (gc->serverPlayer && gc->levelFeeling == "WarZone") {
        start(HoleAppearAfterLoad(), "HoleAppearAfterLoad");
        return;
    }
    // The flag was set by HoleAppear in a WarZone level, so a client that starts the manhole
    // afterwards still shows the right name.
    if (!gc->serverPlayer && normalHole()) {
        showAsHole(*this);
    }
}

// After two frames, a client searches the children once a frame until one carries a LightReal. The
// server does not wait and may go on without a light, hence the last null check.
Routine Manhole::SetLightingLater() {
    co_await nextFrame();
    co_await nextFrame();
    if (!gc->serverPlayer) {
        // The host's light arrives as a child of the manhole.
        while (!lightReal) {
            for (const Ref<Node>& child : node()->children()) {
                if (const Ref<LightReal> light = child->get<LightReal>()) {
                    lightReal = light;
                    break;
                }
            }
            if (!lightReal) {
                co_await nextFrame();
            }
        }
    }
    if (lightReal) {
        lightReal->node()->setLocalPosition(kLightPosition);
    }
}

// Delays the opening until the surroundings are loaded: the chunk in a streaming world, otherwise
// loadCompleteEarly.
Routine Manhole::HoleAppearAfterLoad() {
    if (gc->streamingWorld) {
        co_await WaitForChunk();
    } else {
        while (!gc->loadCompleteEarly) {
            co_await nextFrame();
        }
    }
    HoleAppear();
}

// Opening

void Manhole::HoleAppear() {
    const Ref<SpriteRenderer> cover = coverOf(*this);
    // The cover's visibility is the guard against opening twice. A manhole without a cover passes
    // this test.
    if (cover && !cover->enabled()) {
        return;
    }
    // The server spawns the hole, 0.24 below the manhole, and tells the clients. They arrive
    // through ObjectAction, skip this block, and so neither spawn a hole nor send the message on;
    // cover, flags and sound are handled on both sides.
    if (gc->serverPlayer) {
        const Vec3 p = node()->position();
        hole = gc->spawnerMain->SpawnHole(this, p - Vec3(0, kHoleDrop, 0), kHoleScale, 0, false, true);
        if (hole) {
            hole->ObjectHoleAppear("Manhole");
        }
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->ObjectAction(objectNetID, "HoleAppear");
        }
    }
    if (cover) {
        cover->setEnabled(false);
    }
    setOpened(true);
    SetSDangerousToWalk(true);
    gc->audioHandler->Play(this, "ManholeOpen");
    if (gc->levelFeeling == "WarZone") {
        showAsHole(*this);
        setNormalHole(true);
    }
}

void Manhole::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                           Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The name must match the one HoleAppear sends, or clients would keep the cover closed.
    if (myAction == "HoleAppear") {
        HoleAppear();
    }
}

// World save

void Manhole::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // The list must already reach elementPosition, and LoadWorldData has to read the same
    // position.
    worldData->boolList[elementPosition] = opened();
}

void Manhole::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Restores the flag alone; hiding the cover is left to onStart, which reads it.
    setOpened(worldData->boolList[elementPosition]);
}

}  // namespace gorvanth
