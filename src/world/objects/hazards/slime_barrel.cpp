// The slime barrel: its burst, the puddle it leaves a moment later, and that puddle for clients who come late.
#include "world/objects/hazards/slime_barrel.h"

#include "core/game_controller.h"
#include "engine/scene/scene.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "progression/skin_quests.h"
#include "weapons/slime_puddle.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// The puddle that the barrel spills, lying in wait beneath it.
void addSlimePuddle(const ObjectParts& parts) {
    // onCreate finds the puddle by this name, so both must use the same one.
    const Ref<Node> puddle = parts.root->addChild("SlimePuddle");
    engine::Template::named("SlimePuddle").buildInto(puddle);
    // Inactive until showPuddle wakes it.
    puddle->setActive(false);
}

const ObjectTemplate<SlimeBarrel> kSlimeBarrel("SlimeBarrel", {.extras = addSlimePuddle});

constexpr int kDamageThreshold = 5;
constexpr float kPuddleDelay = 0.2f;

// The challenge lifts the limit on level themes.
bool belongsHere() {
    return gc->levelTheme == 1 || gc->levelTheme == 2 || gc->hasChallenge("MixedUpLevels");
}

/// The puddle stays on the floor when the barrel is gone. It lies where the barrel stands, which need not be where
/// it was spilt before: a barrel handed out again from its pool brings the puddle it left elsewhere.
void showPuddle(const SlimeBarrel& barrel) {
    const Ref<SlimePuddle> puddle = barrel.slimePuddle;
    if (!puddle) {
        return;
    }
    puddle->node()->setPosition(barrel.tr->position());
    // Taken out from under the barrel, so that hiding or pooling the barrel's node doesn't take
    // the puddle with it.
    puddle->node()->setParent(gc->objectRealsNest);
    puddle->node()->name = "SlimePuddle";
    // The node is active before the puddle's awake and start steps run, in that order, as for an
    // object fresh from a pool.
    puddle->node()->setActive(true);
    puddle->RecycleAwake();
    puddle->RecycleStart();
}

}  // namespace

void SlimeBarrel::onCreate() {
    ObjectReal::onCreate();
    // Looked up while the puddle is still a child. showPuddle moves it elsewhere later, and this
    // reference is then the barrel's only hold on it.
    if (const Ref<Node> puddle = node()->find("SlimePuddle")) {
        slimePuddle = puddle->get<SlimePuddle>();
    }
    SetVars();
}

void SlimeBarrel::RecycleAwake() {
    ObjectReal::RecycleAwake();
    // A reused barrel clears away the puddle of its last life, which may still lie on the floor
    // where that barrel burst.
    if (slimePuddle) {
        slimePuddle->node()->setActive(false);
    }
    SetVars();
}

void SlimeBarrel::SetVars() {
    shiftTowardWalls = true;
    setDamageThreshold(kDamageThreshold);
    setInteractable(false);
    pickUppable = true;
    customShadow = true;
    dontAttractMelee = true;
    aimAtObject = true;
    attractAutoAim = true;
    breakForAthleteQuest = true;
}

void SlimeBarrel::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Otherwise a reused barrel that is still whole would show a puddle to a client through
    // WaitToStart.
    setShowingSlimePuddle(false);
    savedDamagerObject = {};
}

void SlimeBarrel::onStart() {
    ObjectReal::onStart();
    // Only the host removes a barrel that doesn't fit the level.
    if (!belongsHere() && gc->serverPlayer) {
        setObjectName("SlimeBarrel");
        RemoveMe();
    }
    // Started even if the barrel has just been removed; the routine checks its reference and ends
    // quietly when the barrel is gone.
    SkinQuests::Instance()->start(WaitToStart(), "WaitToStart");
}

Routine SlimeBarrel::WaitToStart() {
    // The routine sleeps across frames in which the barrel may go, so it works through a reference
    // it can test and not through this.
    const Ref<SlimeBarrel> barrel = this;
    // A streamed world waits for the barrel's own chunk, another level for its early load flag.
    while (barrel && !(gc->streamingWorld ? gc->streamingWorldController->StreamingLoaded(barrel->startingChunk(),
                                                                                          barrel->startingChunkReal)
                                          : gc->loadCompleteEarly)) {
        co_await nextFrame();
    }
    // The host shows its puddle in SpawnSlimePuddle2. Here only a client whose replicated flag
    // says that the barrel has burst needs to catch up.
    if (barrel && !gc->serverPlayer && !gc->clientControlling && barrel->showingSlimePuddle()) {
        showPuddle(*barrel);
    }
}

void SlimeBarrel::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The host's message ends here on a client, which then shows the puddle by the same method as
    // the host.
    if (!noMoreObjectActions && myAction == "SpawnSlimePuddle") {
        SpawnSlimePuddle2();
    }
    noMoreObjectActions = false;
}

// The burst

void SlimeBarrel::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void SlimeBarrel::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A second call during destruction must not overwrite the saved damager.
    if (destroying) {
        return;
    }
    savedDamagerObject = damagerObject;
    // The host alone makes the burst, and once only. It comes before the base call, while the
    // barrel still stands at its position.
    if (gc->serverPlayer && !spawnedExplosion) {
        spawnedExplosion = true;
        gc->spawnerMain->SpawnExplosion(damagerObject, tr->position(), "Slime",
                                        {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(damagerObject)});
        gc->start(SpawnSlimePuddle(), "SpawnSlimePuddle");
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Runs on the controller, so that it goes on after the barrel is gone.
Routine SlimeBarrel::SpawnSlimePuddle() {
    const Ref<SlimeBarrel> barrel = this;
    co_await seconds(kPuddleDelay);
    // The barrel may have gone during the 0.2 seconds of waiting.
    if (barrel) {
        barrel->SpawnSlimePuddle2();
    }
}

void SlimeBarrel::SpawnSlimePuddle2() {
    // Clients run this method too, so the check keeps them from sending the message on.
    if (gc->serverPlayer) {
        machines::tellClients(*this, "SpawnSlimePuddle");
    }
    showPuddle(*this);
    // Clients present now got the message; the flag is for those who join later.
    setShowingSlimePuddle(true);
}

// Streamed chunks and replicated state

void SlimeBarrel::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Saving and loading must use the same list and index, or the flag is lost when the chunk is
    // streamed out and in.
    worldData->boolList[elementPosition] = showingSlimePuddle();
}

void SlimeBarrel::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setShowingSlimePuddle(worldData->boolList[elementPosition]);
}

bool SlimeBarrel::showingSlimePuddle() const {
    return ora->bool1();
}

void SlimeBarrel::setShowingSlimePuddle(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
