// The fountain: a coin tossed into its basin, its raised light, and the water burst that spills the coins.
#include "world/objects/machines/fountain.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fountain> kFountain("Fountain", {.shape = kHugeShape, .inventory = true});

constexpr int kDamageThreshold = 30;
constexpr std::uint8_t kFaintLight = 64;
constexpr float kLightLift = 0.16f;
constexpr float kSpriteLift = 0.24f;
constexpr float kColliderWidth = 1.12f;
constexpr float kHitboxWidth = 0.6f;

// Called from both onCreate and RecycleAwake, so a reused fountain starts with the same values as
// a new one.
void setFountainVars(Fountain& fountain) {
    fountain.setInteractable(true);
    fountain.setDamageThreshold(kDamageThreshold);
    fountain.pickUppable = false;
    fountain.customShadow = true;
    fountain.setFireProof(true);
    fountain.chestMoneyTier = 1;
    fountain.lightAlpha = kFaintLight;
}

}  // namespace

void Fountain::onCreate() {
    ObjectReal::onCreate();
    setFountainVars(*this);
}

void Fountain::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setFountainVars(*this);
}

void Fountain::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Forgets who has tossed, so after a reset each agent may toss again.
    tossedAgents.clear();
}

void Fountain::onStart() {
    ObjectReal::onStart();
    // The sprite and collider adjustments are left out in a streaming world. Each part is tested
    // because it may be absent, and only the widths change; the heights are kept.
    if (!gc->streamingWorld) {
        if (sprTr) {
            sprTr->setLocalPosition({0, kSpriteLift, 0});
        }
        if (objectCollider) {
            objectCollider->setSize({kColliderWidth, objectCollider->size().y});
        }
        if (objectHitbox) {
            objectHitbox->setSize({kHitboxWidth, objectHitbox->size().y});
        }
    }
    start(SetLightExtras(), "SetLightExtras");
}

Routine Fountain::SetLightExtras() {
    // The light may not exist yet when onStart runs, so this waits a frame at a time until it
    // does.
    while (!lightReal) {
        co_await nextFrame();
    }
    const Ref<Node> light = lightReal->node();
    // Adds to the current position, so it must run once per light; a second run would lift it by
    // 0.32 in total.
    light->setPosition(light->position() + Vec3(0, kLightLift, 0));
}

// Use

void Fountain::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // One coin per agent: a second attempt gets a refusal and ends the interaction without showing
    // buttons.
    if (!tossedAgents.contains(agent)) {
        ShowObjectButtons();
        return;
    }
    agent->SayDialogue("CantTossAnotherCoin");
    gc->audioHandler->Play(agent, "CantDo");
    StopInteraction();
}

void Fountain::DetermineButtons() {
    ObjectReal::DetermineButtons();
    machines::addButton(*this, "TossCoin", "", kWishPrice);
}

void Fountain::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    // The payment test stands last, so money is only asked for when there is an agent and the
    // button is TossCoin. A failed payment leaves the agent free to try again.
    if (agent && buttonText == "TossCoin" && moneySuccess(kWishPrice)) {
        tossedAgents.addOnce(agent);
        logInfo("Tossed Coin");
        if (objectInvDatabase) {
            // The price paid goes into the fountain's own inventory as money.
            objectInvDatabase->AddItem("Money", kWishPrice);
        }
    }
    // Read again because the calls above may have ended the interaction already. Any button closes
    // the menu, paid or not.
    if (interactingAgent) {
        StopInteraction();
    }
}

// Breaking

void Fountain::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Fountain::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    if (gc->serverPlayer && !spawnedExplosion) {
        // Set before the burst is spawned, so a call that comes back here meanwhile can't spawn a
        // second one.
        spawnedExplosion = true;
        gc->spawnerMain->SpawnExplosion(damagerObject, tr->position(), "Water",
                                        {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(damagerObject)});
    }
    // Comes after the burst, which needs the fountain's position.
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
