// The operating bar: an action that takes time, watched every physics step, finished by the kind or cancelled.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/spawner_main.h"
#include "menus/screens/end_stats.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "weapons/gun.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/operating_bar.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Used just when a client works on something that is not an ObjectReal; in the other cases reach
// is read from the helper's trigger list.
constexpr float kNearReachOnClient = 2;
/// An operator from afar, such as a hacker, may walk so far away before the bar stops.
constexpr float kFarReach = Consts::hackDistance;
// Seconds of bar time during which the cancel buttons are ignored. The other interruptions count
// from the first step.
constexpr float kCancelGrace = 0.8F;
constexpr float kWitnessInterval = 0.1F;
constexpr float kOperatingNoise = 0.5F;
/// What `firstTicks` says while a stop is being processed.
constexpr int kStopping = 50;
// Seconds the server's stop request stays raised, unless the bar closes sooner and clears it.
constexpr float kServerStopTime = 0.5F;

bool hasTrait(Ref<Agent> agent, std::string_view name) {
    return agent->statusEffects->hasTrait(name);
}

bool onSkates(Ref<Agent> agent) {
    return hasTrait(agent, "RollerSkates") || hasTrait(agent, "RollerSkates2");
}

/// One running bar.
struct Bar {
    // A plain reference, so the object has to stay alive for as long as the bar runs.
    PlayfieldObject& thing;
    Ref<Agent> agent;
    // Counts down by one fixed step at a time, while originalTimeToUnlock keeps the full length.
    // With 4 s in full and 1 s left, the bar is drawn at 0.25 of its width and timeOperating is 3.
    float timeToUnlock = 0;
    float originalTimeToUnlock = 0;
    // Latched: a later check can raise it but none lowers it again, so one failed condition is
    // enough to end the bar.
    bool stoppedOperating = false;
    bool doOwnCheck = true;
    float timeToOwnCheck = 0;
    // Empty unless the thing's type is "ObjectReal". It decides which reach test applies and
    // switches on the flashing and destroyed tests.
    Ref<ObjectReal> myObjectReal;
    bool legallyEnslaving = false;
    bool makeNoise = false;

    void begin(Shared<InvItem> item, float timeToUnlock, std::string barType);
    void checkInterruptions();
    void checkWitnesses();
    void finish();
    void stop();
    void close();
};

const char* startSound(std::string_view barType) {
    if (barType == "Arresting") {
        return "OperatingArrest";
    }
    return barType == "Grilling" ? "GrillOperate" : "Operating";
}

void Bar::begin(Shared<InvItem> item, float timeToUnlock, std::string barType) {
    // The parameter hides the field of the same name, so `this->` is needed to store the adjusted
    // time. Both fields start equal, which makes the bar begin at full width.
    originalTimeToUnlock = this->timeToUnlock = agent->FindOperatingTime(&thing, timeToUnlock);
    // Zero lets the first call of checkWitnesses through at once instead of after a full interval.
    timeToOwnCheck = 0;
    thing.operatingItem = item;
    thing.operatingAgent = agent;
    thing.operatingBarType = barType;
    agent->worldSpaceGUI->intObject = thing.go;
    myObjectReal = thing.playfieldObjectType == "ObjectReal" ? thing.playfieldObjectReal : Ref<ObjectReal>();
    const bool superSpecial = agent->oma->superSpecialAbility();
    legallyEnslaving = hasTrait(agent, "LegalEnslavement") || (agent->agentName() == "Slavemaster" && superSpecial);
    gc->audioHandler->Play(agent, startSound(barType));
    // Turning doOwnCheck off skips checkWitnesses altogether, so these bars make no noise either,
    // even when makeNoise is set.
    if (barType == "Grilling" || (barType == "Hacking" && agent->agentName() == "Hacker" && superSpecial) ||
        hasTrait(agent, "OperateSecretly")) {
        doOwnCheck = false;
    }

    agent->setIsOperating(true);
    // A client tells the server that the bar has begun; closeBar sends the matching stop command.
    if (!gc->serverPlayer) {
        agent->objectMult->CmdStartOperating();
        agent->interactionHelper->clientInteracting = true;
    }
    // Speed is zeroed because someone still gliding could leave the reach that checkInterruptions
    // demands and so lose the bar.
    if (agent->localPlayer && onSkates(agent) && !thing.isItem) {
        agent->rigidBody2D->setVelocity({});
    }
    if (const Ref<Agent> other = thing.playfieldObjectAgent;
        other && gc->serverPlayer && (other->movement->curPhysicsType == "Ice" || onSkates(other))) {
        other->rigidBody2D->setVelocity({});
    }

    agent->operatingBar->canvas->setEnabled(true);
    agent->mainGUI->openedOperatingBar = true;
    agent->mainGUI->start(agent->mainGUI->ShowInterfaceAnim("OperatingBar"));
    agent->operatingBar->myText->text = gc->nameDB->GetName(barType, "Interface");

    agent->mainGUI->HideInventory();
    agent->worldSpaceGUI->HideUseOn(agent);
    agent->worldSpaceGUI->HideObjectButtons();
    // The bubble that started the bar has just closed; without this the first step would read it as still open.
    agent->mainGUI->RefreshShowingInterface();
    if (agent->gun && agent->gun->visibleGun) {
        agent->gun->HideGun();
    }
    if (thing.playfieldObjectAgent && thing.objectSprite) {
        thing.objectSprite->SetHighlight("Off", agent);
    }
    gc->tileInfo->DirtyWalls();
    // Both counters belong to the thing and not to the bar, so they are reset here before
    // Operating advances them step by step.
    thing.firstTicks = 0;
    thing.timeOperating = 0;
}

// Gathers the reasons to stop into stoppedOperating and changes nothing else. Operating acts on
// the result at the end of the same step.
void Bar::checkInterruptions() {
    PlayfieldObject& target = thing;
    Agent& operator_ = *agent;
    const InteractionHelper& helper = *operator_.interactionHelper;
    const float apart = distance(operator_.curPosition, target.curPosition);
    bool inReach = true;
    if (gc->serverPlayer || myObjectReal) {
        // A thing without a sprite counts as out of reach here, which ends the bar unless the
        // operator is interacting from afar.
        inReach = target.objectSprite && helper.TriggerList.contains(target.objectSprite->go);
    } else {
        inReach = apart <= kNearReachOnClient;
    }
    // Arguments are evaluated before the call, so a stop already found does not skip the later
    // tests. Any test that follows a handle which may be empty therefore has to check it within
    // its own condition.
    const auto stopIf = [&](bool condition) { stoppedOperating = stoppedOperating || condition; };
    // interactingFar swaps one limit for the other: near operators must stay in reach, far ones
    // must stay within kFarReach.
    stopIf(!inReach && !helper.interactingFar);
    stopIf(helper.interactingFar && apart > kFarReach);
    stopIf(target.spr && !target.spr->enabled() && !target.isAgent);
    stopIf(operator_.dead() || operator_.teleporting || operator_.fellInHole() || operator_.dizzy ||
           operator_.Tripped() || operator_.electrocuted);
    stopIf(operator_.hasGettingArrestedByAgent || operator_.hasGettingBitByAgent);
    const Ref<Agent> interacting = target.interactingAgent;
    // The thing must still be held by this same agent. Note that mustStopOperating is read from
    // the operator, not from the thing being operated.
    stopIf(!interacting || interacting->mustStopOperating || interacting != agent);
    stopIf(myObjectReal && (myObjectReal->startedFlashing || myObjectReal->destroyed()));
    stopIf(target.playfieldObjectAgent && target.playfieldObjectAgent->dead());
    stopIf(target.serverSaysStopOperating);
}

// Called every step but acts about once per kWitnessInterval: with a step of 0.02 s that is
// roughly every fifth call. Noise comes first, then one of three ways to let others react.
void Bar::checkWitnesses() {
    timeToOwnCheck -= Time::fixedDeltaTime();
    if (timeToOwnCheck > 0) {
        return;
    }
    if (makeNoise && agent->prisoner == 0) {
        gc->spawnerMain->SpawnNoise(thing.tr->position(), kOperatingNoise, {}, "", {.searchAgentSource = agent});
    }
    // Tested before the bar type, so any bar on a "Slave" takes this branch. The server runs the
    // owner check itself, while a client has to ask for it by network id.
    if (thing.objectName() == "Slave") {
        if (gc->serverPlayer) {
            const Ref<Agent> slave = thing.playfieldObjectAgent;
            thing.start(slave->agentInteractions->OwnCheckSlaveOwners(slave, thing.operatingAgent));
        } else {
            agent->objectMult->CmdOwnCheckSlaveOwners(thing.objectNetID);
        }
    } else if (thing.operatingBarType == "Enslaving") {
        if (!agent->oma->superSpecialAbility()) {
            thing.EnslaveAnnoy(agent, thing.playfieldObjectAgent, legallyEnslaving);
        }
    } else if (!agent->underBox) {
        gc->OwnCheck(agent, thing.go, "Operating", 0);
    }
    timeToOwnCheck = kWitnessInterval;
}

// FinishedOperating runs before close, so the agent is still marked as operating while the result
// is applied.
void Bar::finish() {
    if (thing.operatingBarType == "Hacking") {
        gc->audioHandler->Play(agent, "OperatingElectronicsSuccess");
    }
    // Player numbers start at 1 and index endStats; agents with number 0 have no entry to count
    // in.
    if (agent->isPlayer >= 1) {
        gc->sessionData->endStats[agent->isPlayer]->itemsUsed += 1;
    }
    thing.FinishedOperating();
    close();
}

// The two markers are set first so that whatever StopInteraction triggers can tell a cancelled bar
// from a running one. close resets them at the end.
void Bar::stop() {
    thing.justStoppedOperating = true;
    thing.firstTicks = kStopping;
    thing.StopInteraction();
    agent->StopInteraction();
    gc->spawnerMain->SpawnStatusText(agent, "Canceled", "Canceled", {.textDB = "Interface"});
    // These two kinds need their own undoing on the target; other bars are just closed.
    if (thing.operatingBarType == "Arresting") {
        agent->agentInteractions->CancelArrest(thing.playfieldObjectAgent);
    } else if (thing.operatingBarType == "Enslaving") {
        agent->agentInteractions->CancelEnslave(thing.playfieldObjectAgent);
    }
    close();
}

// Stops all three possible start sounds, so the caller need not know which one begin picked.
void stopSounds(Ref<Agent> agent) {
    for (const char* sound : {"Operating", "OperatingArrest", "GrillOperate"}) {
        gc->audioHandler->StopOnClients(agent, sound);
    }
}

// Undoes the operating state, the server command and the interface that begin set up. It leaves
// the thing's own flags to the caller.
void closeBar(Ref<Agent> agent) {
    agent->setIsOperating(false);
    if (!gc->serverPlayer) {
        agent->objectMult->CmdStopOperating();
    }
    agent->mainGUI->openedOperatingBar = false;
    agent->mainGUI->start(agent->mainGUI->HideInterfaceAnim("OperatingBar"));
}

// Shared last step of finish and stop. The flags are cleared so that they do not carry over into
// the next bar on the same thing.
void Bar::close() {
    stopSounds(agent);
    closeBar(agent);
    thing.firstTicks = 0;
    thing.serverSaysStopOperating = false;
    thing.justStoppedOperating = false;
    myObjectReal = {};
}

/// What is left to do after the stop itself failed.
void lastCleanup(Bar& bar) {
    PlayfieldObject& thing = bar.thing;
    thing.justStoppedOperating = true;
    stopSounds(bar.agent);
    closeBar(bar.agent);
    thing.firstTicks = 0;
    thing.StopInteraction();
    // An empty interactingAgent is filled with the thing's own agent before the operator's
    // StopInteraction runs; one already set is kept.
    if (!bar.agent->interactingAgent) {
        bar.agent->interactingAgent = thing.playfieldObjectAgent;
    }
    bar.agent->StopInteraction();
    thing.serverSaysStopOperating = false;
    thing.justStoppedOperating = false;
    bar.myObjectReal = {};
}

bool cancelPressed(Ref<Agent> agent) {
    PlayerControl& control = *gc->playerControl;
    return control.keyCheck(buttonType::Cancel, agent) || control.keyCheck(buttonType::SpecialAbility, agent) ||
           control.keyCheck(buttonType::Attack, agent);
}

// A dragged item counts only while its node is active, since the handle may be set without
// anything being shown.
bool interfaceInTheWay(Ref<Agent> agent) {
    const Ref<Node> dragged = agent->mainGUI->invInterface->draggedItem;
    return agent->mainGUI->showingInterface || (dragged && dragged->activeSelf());
}

/// Flags that hold for one frame.
Routine clearAfterAFrame(Ref<PlayfieldObject> thing, bool PlayfieldObject::* flag) {
    co_await nextFrame();
    // The object may be gone after the wait, so the handle is tested before the flag is written.
    if (thing) {
        (*thing).*flag = false;
    }
}

}  // namespace

// Runs one bar from start to end: begin once, then one guarded check per physics step, then either
// stop or finish. The thing's own fields carry the state that other code can see, and Bar keeps
// the rest for this run.
Routine PlayfieldObject::Operating(Ref<Agent> myAgent, Shared<InvItem> item, float timeToUnlock, bool makeNoise,
                                   std::string barType) {
    // Leaves before begin, so nothing has been opened, announced or sent that would need undoing.
    if (tempNoOperating) {
        co_return;
    }
    Bar bar{.thing = *this, .agent = myAgent, .makeNoise = makeNoise};
    bar.begin(std::move(item), timeToUnlock, std::move(barType));
    co_await fixedStep();
    while (true) {
        const bool checked = guarded("Operating Bar Error", [&] {
            bar.checkInterruptions();
            bar.timeToUnlock -= Time::fixedDeltaTime();
            timeOperating = bar.originalTimeToUnlock - bar.timeToUnlock;
            if (bar.doOwnCheck) {
                bar.checkWitnesses();
            }
            const Vec3 scale = myAgent->operatingBar->dTr->localScale();
            myAgent->operatingBar->dTr->setLocalScale({bar.timeToUnlock / bar.originalTimeToUnlock, scale.y, scale.z});
            if (timeOperating > kCancelGrace && cancelPressed(myAgent)) {
                bar.stoppedOperating = true;
            }
            if (interfaceInTheWay(myAgent)) {
                bar.stoppedOperating = true;
            }
            ++firstTicks;
        });
        // A step that failed part way leaves its state uncertain, so it is treated as a cancel and
        // not retried.
        if (!checked) {
            bar.stoppedOperating = true;
        }
        if (!bar.stoppedOperating && bar.timeToUnlock > 0) {
            co_await fixedStep();
            continue;
        }
        // When time runs out in the same step as an interruption, the interruption wins and
        // nothing is finished.
        const bool ended = guarded("Operating Bar Error 2", [&] { bar.stoppedOperating ? bar.stop() : bar.finish(); });
        // A failed finish falls back to stop, and a failed stop is tried once more. lastCleanup
        // runs when that attempt fails as well.
        if (!ended && !guarded("Error in Operating Bar 3", [&] { bar.stop(); })) {
            lastCleanup(bar);
        }
        co_return;
    }
}

void PlayfieldObject::FinishedOperating() {
    justFinishedOperating = true;
    start(clearAfterAFrame(this, &PlayfieldObject::justFinishedOperating));
}

void PlayfieldObject::TempNoOperating() {
    tempNoOperating = true;
    start(clearAfterAFrame(this, &PlayfieldObject::tempNoOperating));
}

// Called on the operator: checkInterruptions looks for this flag on the agent that holds the
// thing.
void PlayfieldObject::MustStopOperating() {
    mustStopOperating = true;
    start(clearAfterAFrame(this, &PlayfieldObject::mustStopOperating));
}

// Holds the request up for a while so that a bar checking once per physics step gets to see it.
Routine PlayfieldObject::ServerSaysStopOperating() {
    serverSaysStopOperating = true;
    co_await seconds(kServerStopTime);
    serverSaysStopOperating = false;
}

}  // namespace gorvanth
