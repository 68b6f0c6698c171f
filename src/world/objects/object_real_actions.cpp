// What can be done to any world object: switching it off, hacking it and stripping it for parts.
// A client only asks for these; the server carries them out.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "weapons/explosion.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kHackTime = 2;
constexpr float kCollectTime = 5;
// Out of a hundred: LaptopHack rolls it once for each hack that reaches the roll, so about one in
// two makes a noise.
constexpr int kLaptopNoiseChance = 50;
// Compared with the agent's bigQuestObjectCount: at 2 the part is still offered, at 3 it no longer
// is.
constexpr int kAlienPartsPerFloor = 3;
constexpr const char* kSoldierSkinQuest = "降魔天神";

// The request travels through the agent's own objectMult and names the object by its objectNetID.
// The agent must not be null. ObjectAction matches the same action strings, so a renamed action
// has to change in both places.
void askServer(const ObjectReal& object, Ref<Agent> agent, std::string action) {
    agent->objectMult->ObjectAction(object.objectNetID, std::move(action));
}

bool worksSecretly(Ref<Agent> agent) {
    return agent->statusEffects->hasTrait("OperateSecretly");
}

// PressedButton calls this when collecting starts, LaptopHack when its roll succeeds. The noise
// names the agent as its search source, and the ownership check is made against the same agent.
void makeTamperingNoise(ObjectReal& object, Ref<Agent> agent) {
    gc->spawnerMain->SpawnNoise(object.tr->position(), 1, nullptr, "Normal", {.searchAgentSource = agent});
    gc->audioHandler->Play(&object, "Hack");
    object.SpawnParticleEffect("Hack", object.tr->position());
    gc->spawnerMain->SpawnStateIndicator(&object, "HighVolume");
    gc->OwnCheck(agent, object.go, "Normal", 0);
}

// Both kinds of agent get the pickup text, but the Alien stops there. For anyone else a skin quest
// point follows, sent as a command in multiplayer and added directly otherwise.
void awardPart(Ref<Agent> agent) {
    const bool isAlien = agent->agentName() == "Alien";
    gc->spawnerMain->SpawnStatusText(agent, "ItemPickup", isAlien ? "ShipPart" : "ZuRizPart", {.textDB = "Interface"});
    if (isAlien) {
        return;
    }
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->CmdHandleAddQuest("Soldier", 1, kSoldierSkinQuest, 0);
    } else {
        SkinQuests::Instance()->AddSkinQuestPoint("Soldier", 1, kSoldierSkinQuest, 0);
    }
}

// Three things must hold: the agent is a Soldier, the prefab is not one of the four listed, and
// the quest exists and is still locked. GetQuest may yield nothing, which counts as no.
bool wantsSoldierPart(const ObjectReal& object, Ref<Agent> agent) {
    if (agent->agentName() != "Soldier" ||
        oneOf(object.prefabName, {"ATMMachine", "CloneMachine", "AugmentationBooth", "AmmoDispenser"})) {
        return false;
    }
    const Shared<SkinQuest> quest = SkinQuests::Instance()->GetQuest("Soldier");
    return quest && !quest->UnlockState;
}

}  // namespace

void ObjectReal::Interact(Ref<Agent> agent) {
    PlayfieldObject::Interact(agent);
    playerInvDatabase = agent->inventory;
}

void ObjectReal::InteractFar(Ref<Agent> agent) {
    PlayfieldObject::InteractFar(agent);
    playerInvDatabase = agent->inventory;
}

void ObjectReal::DetermineButtons() {
    PlayfieldObject::DetermineButtons();
}

// Passes a price of 0 to the overload below, so both ways in share one handler.
void ObjectReal::PressedButton(std::string buttonText) {
    PressedButton(std::move(buttonText), 0);
}

void ObjectReal::PressedButton(std::string buttonText, int buttonPrice) {
    PlayfieldObject::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> agent = interactingAgent;
    if (buttonText == "HackExplode") {
        HackExplode(agent);
    } else if (oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        // The label must stay equal to the one FinishedOperating compares, or the wait would end
        // without handing over a part.
        start(Operating(agent, nullptr, kCollectTime, true, "Collecting"));
        // A machine that is already off can still be stripped, but quietly. So can a working one
        // if the agent has the secrecy trait.
        if (!worksSecretly(agent) && functional()) {
            makeTamperingNoise(*this, agent);
        }
    }
}

// Completes what PressedButton started. CollectPart reads interactingAgent, so it has to run
// before the interaction is stopped. A far interaction yields no part.
void ObjectReal::FinishedOperating() {
    PlayfieldObject::FinishedOperating();
    if (operatingBarType == "Collecting" && !interactingAgent->interactionHelper->interactingFar) {
        CollectPart();
        StopInteraction();
    }
}

// By default no item has any use here; a kind that accepts one has to answer for itself.
bool ObjectReal::UseItemOnObject(Shared<InvItem> /*item*/, int /*slotNum*/, std::string /*combineType*/,
                                 std::string /*useOnType*/) {
    return false;
}

// The base class sees every action first. The five actions general to objects are then settled
// here and flagged as done, while the rest return early and leave the flag as it was.
void ObjectReal::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject) {
    PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (myAction == "MakeNonFunctional") {
        MakeNonFunctional(nullptr);
    } else if (myAction == "MakeFunctional") {
        MakeFunctional();
    } else if (myAction == "HackExplode") {
        HackExplode(causerAgent);
    } else if (myAction == "LaptopHack") {
        LaptopHack(causerAgent);
    } else if (myAction == "HackingToolHack") {
        HackingToolHack(causerAgent);
    } else {
        // The kind gets its turn at these, and at all that are its own.
        if (oneOf(myAction, {"CollectPart", "CollectZuRizPart"})) {
            CollectPart();
        }
        return;
    }
    noMoreObjectActions = true;
}

// The player's item check is renewed on every peer, and a client then also asks the server. This
// version does not set the functional state itself, and it ignores the damager.
void ObjectReal::MakeNonFunctional(Ref<PlayfieldObject> /*damagerObject*/) {
    gc->playerAgent->SetCheckUseWithItemsAgain(this);
    if (!gc->serverPlayer) {
        askServer(*this, gc->playerAgent, "MakeNonFunctional");
    }
}

void ObjectReal::MakeFunctional() {
    if (!gc->serverPlayer) {
        askServer(*this, gc->playerAgent, "MakeFunctional");
    }
}

// True means that the interaction has already been ended, so the caller should simply leave. When
// the object is not functional, interactingAgent must be set, because it speaks the line.
bool ObjectReal::isBroken() {
    if (functional()) {
        return false;
    }
    interactingAgent->SayDialogue("ObjectBroken");
    StopInteraction();
    return true;
}

// Differs from isBroken in one case: if a part can still be taken, the interaction stays open with
// the collect button as the sole choice.
bool ObjectReal::isBrokenShowButtons() {
    if (functional()) {
        return false;
    }
    interactingAgent->SayDialogue("ObjectBroken");
    if (CanCollectAlienPart()) {
        // Names and prices are matched by position, so both lists are emptied together.
        buttons.clear();
        buttonPrices.clear();
        ShowCollectAlienPartButton();
        ShowObjectButtons();
    } else {
        StopInteraction();
    }
    return true;
}

// A Hacker with the super ability, or anyone with the immediate trait, gets the buttons at once.
// Others must first sit through the timed operation, which runs for interactingAgent.
void ObjectReal::HackObject(Ref<Agent> agent) {
    if ((agent->agentName() == "Hacker" && agent->oma->superSpecialAbility()) ||
        agent->statusEffects->hasTrait("HackImmediate")) {
        ShowObjectButtons();
    } else {
        start(Operating(interactingAgent, interactingAgent->interactingUsingItem, kHackTime, false, "Hacking"));
    }
}

void ObjectReal::LaptopHack(Ref<Agent> agent) {
    if (!gc->serverPlayer) {
        askServer(*this, agent, "LaptopHack");
        return;
    }
    // Each of these skips the ownership check as well as the noise, not just the sound.
    if (agent->oma->superSpecialAbility() || agent->statusEffects->hasTrait("HackingMakesNoSound") ||
        gc->oneTimeVersion) {
        return;
    }
    // Working secretly spares the agent this check but not the noise roll below.
    if (!worksSecretly(agent)) {
        start(HackOwnCheck());
    }
    if (gc->percentChance(kLaptopNoiseChance)) {
        makeTamperingNoise(*this, agent);
    }
}

// Unlike the laptop, the tool has no noise roll, so the ownership check is its whole effect here.
void ObjectReal::HackingToolHack(Ref<Agent> agent) {
    if (!gc->serverPlayer) {
        askServer(*this, agent, "HackingToolHack");
    } else if (!worksSecretly(agent)) {
        start(HackOwnCheck());
    }
}

Routine ObjectReal::HackOwnCheck() {
    if (interactingAgent) {
        gc->OwnCheck(interactingAgent, go, "Operating", 0);
    }
    co_return;
}

// On the server a door goes off through its own detonator and the three named objects are
// destroyed outright. Everything else spawns a blast, once at most, since spawnedExplosion stays
// set.
void ObjectReal::HackExplode(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        askServer(*this, causerAgent, "HackExplode");
    } else if (const Ref<Door> door = Ref<ObjectReal>(this).as<Door>()) {
        door->doorDetonatorAgent = causerAgent;
        door->DoorDetonatorExplode();
    } else if (oneOf(objectName(), {"Generator", "Generator2", "Mine"})) {
        DestroyMe(causerAgent);
    } else if (!spawnedExplosion) {
        spawnedExplosion = true;
        // The hitbox of a far object is asleep, and the blast has to find it.
        objectSprite->node()->setActive(true);
        hackExploding = true;
        const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(
            causerAgent, tr->position(), "Hack", {.mustSpawnOnClients = FindMustSpawnExplosionOnClients(causerAgent)});
        if (explosion) {
            explosion->realSource = this;
        }
    }
}

void ObjectReal::CollectPart() {
    // Switching the machine off may end the interaction.
    const Ref<Agent> agent = interactingAgent;
    gc->audioHandler->Play(agent, "SelectItem");
    if (gc->serverPlayer) {
        MakeNonFunctional(agent);
        awardPart(agent);
    } else {
        // The client marks the machine as off before asking, so its own player sees the result
        // without waiting for the server.
        setFunctional(false);
        askServer(*this, agent, "CollectPart");
    }
}

// A kind that answers true here is no longer offered for stripping, as CanCollectAlienPart asks
// this first.
bool ObjectReal::CollectedPart() {
    return false;
}

// The null test has to come first, since the other tests read the agent. After the general
// refusals either of two claims is enough: the Alien quest with fewer than three parts, or the
// Soldier's unfinished skin quest.
bool ObjectReal::CanCollectAlienPart() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent || agent->interactionHelper->interactingFar || gc->loadLevel->LevelContainsMayor() || CollectedPart()) {
        return false;
    }
    return (agent->bigQuest == "Alien" && agent->oma->bigQuestObjectCount() < kAlienPartsPerFloor) ||
           wantsSoldierPart(*this, agent);
}

void ObjectReal::ShowCollectAlienPartButton() {
    if (CanCollectAlienPart()) {
        // The two names differ for the player, but PressedButton and ObjectAction treat them
        // alike. The price is added with the name to keep the lists in step.
        buttons.add(interactingAgent->agentName() == "Alien" ? "CollectPart" : "CollectZuRizPart");
        buttonPrices.add(0);
    }
}

}  // namespace gorvanth
