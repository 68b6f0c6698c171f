// The movie screen: the piece each tile shows, the floor-wide frame flips, the projector and the leaving audience.
#include "world/objects/machines/movie_screen.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<MovieScreen> kMovieScreen("MovieScreen", {.shape = kWideShape});

constexpr int kDamageThreshold = 30;
constexpr float kTile = 0.64f;

/// One row of the choice of piece: the neighbours it needs, the pieces' names and the collider it gets.
struct Segment {
    // Offset from this tile to a spot where another screen must stand, in the same world units as
    // kTile.
    Vec2 first;
    Vec2 second;  // zero when one neighbour is enough
    // Also the base of the second frame's name, which adds "2", and the name a client compares
    // with its starting sprite. A renamed piece must keep both working.
    const char* sprite;
    Vec2 colliderOffset;
    Vec2 colliderSize;
};

// Tried in order; the first whose neighbours are all there decides.
constexpr Segment kSegments[] = {
    {{kTile, 0}, {-kTile, 0}, "MovieScreenEW", {0, 0.02f}, {0.64f, 0.12f}},
    {{0, kTile}, {0, -kTile}, "MovieScreenNS", {0, 0}, {0.36f, 0.64f}},
    {{kTile, 0}, {}, "MovieScreenEWEndW", {0, 0.02f}, {0.64f, 0.12f}},
    {{-kTile, 0}, {}, "MovieScreenEWEndE", {0, 0.02f}, {0.64f, 0.12f}},
    {{0, kTile}, {}, "MovieScreenNSEndS", {0, 0.12f}, {0.36f, 0.32f}},
    {{0, -kTile}, {}, "MovieScreenNSEndN", {0, -0.1f}, {0.36f, 0.36f}},
};

// Called from both onCreate and RecycleAwake, so a reused screen gets the same settings as a new
// one. RevertAllVars clears doAnimate, and this turns it on again.
void setScreenVars(MovieScreen& screen) {
    screen.shiftAmountEW = 0.4f;
    screen.shiftAmountN = 0.68f;
    screen.shiftAmountS = 0.12f;
    screen.shiftTowardWalls = true;
    screen.faceAwayFromWalls = true;
    screen.attachedToWall = true;
    screen.setInteractable(false);
    screen.mouseable = false;
    screen.setNoLight(true);
    screen.setFireProof(true);
    screen.noInterest = true;
    screen.noWreckage = true;
    screen.setCantMakeFollowersAttack(true);
    screen.bulletsCanPass = true;
    screen.meleeCanPass = true;
    screen.setDamageAccumulates(false);
    if (screen.objectCollider) {
        screen.objectCollider->setEnabled(false);
    }
    screen.setDamageThreshold(kDamageThreshold);
    // The animation needs both hooks: the update counts the shared timer down, and the late update
    // opens it for the next frame.
    screen.hasUpdate = true;
    screen.hasLateUpdate = true;
    screen.animates = true;
    screen.doAnimate = true;
    screen.isMovieScreen = true;
    screen.powerBoxShutDown = true;
    screen.ambientAudio = "MovieScreen";
}

bool screenAt(Vec2 point) {
    return static_cast<bool>(gc->tileInfo->IsOverlappingObjectSprite(point, "ObjectRealSprite", "MovieScreen"));
}

bool fits(const Segment& segment, Vec2 here) {
    if (!screenAt(here + segment.first)) {
        return false;
    }
    // The zero vector stands for "no second neighbour", so a row can't use it as a real offset;
    // that spot would be the tile itself.
    return segment.second == Vec2() || screenAt(here + segment.second);
}

// Looks up the pair of frames, for example MovieScreenEW and MovieScreenEW2. Without a renderer
// the ids stay as they were, and an id of 0 makes AnimationSequence leave the picture alone.
void setFrames(MovieScreen& screen, const std::string& name) {
    if (!screen.spr) {
        return;
    }
    screen.animateSpriteID = screen.spr->spriteIdOf(name);
    screen.animateSpriteID2 = screen.spr->spriteIdOf(name + "2");
}

}  // namespace

void MovieScreen::onCreate() {
    ObjectReal::onCreate();
    setScreenVars(*this);
}

void MovieScreen::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setScreenVars(*this);
}

// The countdown and its flag are static and belong to all screens, so resetting one screen doesn't
// touch them.
void MovieScreen::RevertAllVars() {
    ObjectReal::RevertAllVars();
    doAnimate = false;
    isFirstAnimator = false;
    animateSpriteID = 0;
    animateSpriteID2 = 0;
}

void MovieScreen::onStart() {
    ObjectReal::onStart();
    start(StartScreen(), "StartScreen");
}

// The host works out the piece from the neighbouring tiles, while a client goes by the sprite name
// it was given. Both come after the wait, since neither can choose before the floor's objects are
// set up.
Routine MovieScreen::StartScreen() {
    co_await machines::WaitForSetupMore(this);
    if (gc->serverPlayer) {
        SetMovieScreenSprite();
    } else {
        SetMovieScreenSpriteClient();
    }
    // One screen at most should carry the projector sound. The scan and the claim below have no
    // co_await between them, so another screen's routine can't claim the part in the middle. List
    // entries may be null or other kinds of object, and both are skipped.
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        if (const Ref<MovieScreen> other = object ? object.as<MovieScreen>() : Ref<MovieScreen>{};
            other && other->isFirstAnimator) {
            co_return;
        }
    }
    isFirstAnimator = true;
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
}

// Takes the first row that fits. In a row of three at x = 0, 0.64 and 1.28, the middle tile finds
// both neighbours and gets MovieScreenEW; the left one has a neighbour only to its right and falls
// through to MovieScreenEWEndW. With the one-neighbour rows first, the middle tile would become an
// end piece. A tile with no neighbours matches nothing and keeps its sprite and its zero ids.
void MovieScreen::SetMovieScreenSprite() {
    const Vec2 here = tr->position().xy();
    for (const Segment& segment : kSegments) {
        if (!fits(segment, here)) {
            continue;
        }
        const std::string name = segment.sprite;
        setFrames(*this, name);
        SetObjectSprite(name);
        // The starting offset and size are stored along with the live ones, so that both describe
        // the same box. In a streaming world the collider keeps its own shape.
        if (!gc->streamingWorld && objectCollider) {
            objectCollider->setOffset(segment.colliderOffset);
            objectCollider->setSize(segment.colliderSize);
            setStartingBoxColliderOffset(segment.colliderOffset);
            setStartingBoxColliderSize(segment.colliderSize);
        }
        return;
    }
}

// Needs no neighbour test and sets neither sprite nor collider; it just finds the frame ids. A
// name outside the table leaves them unchanged.
void MovieScreen::SetMovieScreenSpriteClient() {
    const std::string& name = startingObjectSprite();
    for (const Segment& segment : kSegments) {
        if (name == segment.sprite) {
            setFrames(*this, name);
            return;
        }
    }
}

void MovieScreen::ObjectUpdate() {
    if (doAnimate) {
        AnimationSequence();
    }
}

// Relies on the updates of a frame being over before its late updates begin. Otherwise a second
// screen would count the same frame again.
void MovieScreen::ObjectLateUpdate() {
    movieScreenAnimationCountedDown = false;
}

// The first eligible screen of a frame counts for the whole floor, and the flag turns the others
// away. At 0.016 s a frame, ten visible screens take 0.016 off the countdown, not 0.16, so from
// 0.1 the flip comes on the seventh frame.
void MovieScreen::AnimationSequence() {
    if (destroying || !activeObject || notInOriginalLocation || !spawnedShadow || !onCamera) {
        return;
    }
    if (movieScreenAnimationCountedDown) {
        return;
    }
    movieScreenAnimationCountdown -= Time::deltaTime();
    movieScreenAnimationCountedDown = true;
    if (movieScreenAnimationCountdown > 0) {
        return;
    }
    // The && binds tighter than the ?:, so a working screen alternates 0, 1, 0, 1. Here 1 picks
    // the plain sprite and 0 the one ending in "2".
    animationFrame = animationFrame == 0 && functional() ? 1 : 0;
    // Starts afresh instead of adding to the remainder, so a long frame of 0.25 s gives one flip
    // and not two.
    movieScreenAnimationCountdown = kFrameTime;
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        const Ref<MovieScreen> screen = object ? object.as<MovieScreen>() : Ref<MovieScreen>{};
        if (!screen || !screen->functional()) {
            continue;
        }
        // A lone screen has no frames of its own and keeps the picture it was made with.
        const int frame = animationFrame == 1 ? screen->animateSpriteID : screen->animateSpriteID2;
        if (frame != 0) {
            screen->ChangeSpriteByID(frame);
        }
    }
}

// Breaking

void MovieScreen::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // A screen already out of service stops here, so its audience isn't sent off a second time.
    if (!functional()) {
        return;
    }
    setFunctional(false);
    gc->audioHandler->StopSoundsOnDeath(this);
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        // Picks the audience by the chunk they started in, not by where they are now, and leaves
        // agents with another default goal alone.
        if (agent && agent->startingChunk() == startingChunk() && agent->defaultGoalCode == goalType::Sit) {
            agent->SetDefaultGoal("WanderFar");
        }
    }
}

void MovieScreen::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
