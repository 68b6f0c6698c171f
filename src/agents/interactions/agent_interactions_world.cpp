// What the menus ask of the world around an agent: a bouncer's metal detector and laser gate, and the floor's event
// triggers.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

/// An owner id that claims whatever is in its chunk.
constexpr int kAnyOwner = 99;

}  // namespace

// Searches the list that includes destroyed objects, so a detector still counts after it is
// destroyed. An agent with owner id 99 accepts an emitter of any owner, but still only in its own
// chunk.
bool AgentInteractions::HasMetalDetector(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
        const Ref<LaserEmitter> emitter = object.as<LaserEmitter>();
        if (emitter && emitter->objectName() == "LaserEmitter" && emitter->startingChunk() == agent->startingChunk() &&
            (emitter->owner() == agent->ownerID || agent->ownerID == kAnyOwner) &&
            emitter->securityType() == "MetalDetector") {
            return true;
        }
    }
    return false;
}

void AgentInteractions::BouncerTurnOffLaserEmitter(Ref<Agent> agent, Ref<Agent> interactingAgent, bool becomeLoyal) {
    // A client only sends the request and leaves; speech, gate and relations are handled past this
    // point. The flag travels in the action's name, where the ending "2" means `becomeLoyal` is
    // false.
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->ObjectAction(
            agent->objectNetID, becomeLoyal ? "BouncerTurnOffLaserEmitter" : "BouncerTurnOffLaserEmitter2");
        return;
    }
    agent->SayDialogue("CanPass");
    Ref<LaserEmitter> gate;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<LaserEmitter> emitter = object.as<LaserEmitter>();
        // The first matching emitter is kept, and those marked as the other emitter are passed
        // over.
        if (!gate && emitter && emitter->objectName() == "LaserEmitter" &&
            emitter->startingChunk() == agent->startingChunk() && !emitter->isOtherEmitter()) {
            gate = emitter;
        }
    }
    // Without a gate the relations stay as they are, although the line has already been spoken.
    if (!gate) {
        return;
    }
    gate->LaserOff();
    for (const Ref<Agent>& mate : gc->agentList) {
        if (!mate || mate->startingChunk() != agent->startingChunk()) {
            continue;
        }
        // Aligned agents are left out because setting Loyal would replace the relation they
        // already have.
        if (becomeLoyal && mate->relationships->GetRelCode(interactingAgent) != relStatus::Aligned) {
            mate->relationships->SetRel(interactingAgent, "Loyal");
        }
        // Runs for the bouncer too, since it shares its own chunk, and whatever `becomeLoyal`
        // says.
        BecomeFriendlyWithAlliesAllInChunk(mate, interactingAgent);
    }
}

// If several triggers share the type, the first in list order is returned.
Ref<EventTriggerFloor> AgentInteractions::GetEventTrigger(std::string_view triggerType) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
        if (trigger && trigger->objectName() == "EventTriggerFloor" && trigger->triggerType() == triggerType) {
            return trigger;
        }
    }
    return {};
}

}  // namespace gorvanth
