// The wishing well: the two wishes, one floor's single well, and the hole it leaves.
#include "world/objects/machines/well.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/hole.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Well> kWell("Well");

constexpr int kDamageThreshold = 30;
// A well at y 5 leaves its hole at y 4.76.
constexpr float kHoleDrop = 0.24f;

// Runs after the base class's own step in both onCreate and RecycleAwake, so a reused well gets
// the same settings as a new one.
void setWellVars(Well& well) {
    well.setInteractable(true);
    well.setDamageThreshold(kDamageThreshold);
    well.pickUppable = false;
    well.customShadow = true;
    well.setFireProof(true);
}

}  // namespace

void Well::onCreate() {
    ObjectReal::onCreate();
    setWellVars(*this);
}

void Well::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setWellVars(*this);
}

void Well::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Without this a reused well would turn away agents who tossed a coin in its earlier life.
    tossedAgents.clear();
    hole = {};
}

void Well::onStart() {
    ObjectReal::onStart();
    SetSDangerousToWalk(true);
    if (!gc->streamingWorld) {
        if (objectCollider) {
            objectCollider->setOffset({0, -0.06f});
            objectCollider->setSize({0.8f, 0.48f});
        }
        if (objectHitbox) {
            objectHitbox->setSize({0.72f, 0.56f});
        }
    }
    // The search for a second well below can remove an object, so a peer without serverPlayer
    // stops here.
    if (!gc->serverPlayer) {
        return;
    }
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        // The starting well may be in the list itself, hence the test against `this`. The one that
        // finds another is the one that goes.
        if (object && object.get() != this && object->objectName() == "Well") {
            RemoveMe();
            return;
        }
    }
}

// Use

void Well::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // An agent already in tossedAgents is refused and the interaction ended, unless the NoLimits
    // challenge lifts the limit.
    if (!tossedAgents.contains(agent) || gc->hasChallenge("NoLimits")) {
        ShowObjectButtons();
        return;
    }
    agent->SayDialogue("CantTossAnotherCoin");
    gc->audioHandler->Play(agent, "CantDo");
    StopInteraction();
}

void Well::DetermineButtons() {
    ObjectReal::DetermineButtons();
    machines::addButton(*this, "TossCoin", "", kWishPrice);
    machines::addButton(*this, "TossCoin2", "", kLuckyWishPrice);
}

void Well::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    // moneySuccess comes last in the test, so it is not asked when there is no agent or another
    // button was pressed. The price comes from the constant, not from buttonPrice.
    if (agent && buttonText == "TossCoin" && moneySuccess(kWishPrice)) {
        // Under NoLimits the same agent can pay again; addOnce keeps a single entry.
        tossedAgents.addOnce(agent);
        logInfo("Tossed Coin");
    } else if (agent && buttonText == "TossCoin2" && moneySuccess(kLuckyWishPrice)) {
        tossedAgents.addOnce(agent);
        agent->statusEffects->AddStatusEffect("FeelingLucky", {.dontPrevent = true});
    }
    // Asked afresh instead of relying on `agent`, as the interaction may have ended during the
    // steps above.
    if (interactingAgent) {
        StopInteraction();
    }
}

// Breaking

void Well::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Well::DestroyMe3() {
    ObjectReal::DestroyMe3();
    const Vec3 here = tr->position();
    hole = gc->spawnerMain->SpawnHole(this, Vec3(here.x, here.y - kHoleDrop, here.z), {1.5f, 1.5f, 1}, 0, false, true);
    if (hole) {
        hole->ObjectHoleAppear("Well");
    }
    // An agent whose isPlayer is 0 breaks the well without bad luck.
    if (lastHitByAgent && lastHitByAgent->isPlayer > 0) {
        lastHitByAgent->statusEffects->AddStatusEffect("FeelingUnlucky", {.dontPrevent = true});
    }
}

}  // namespace gorvanth
