// Chairs, bar stools and beds, which the people of a level sit or sleep on until somebody lifts or breaks them.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/bar_stool.h"
#include "world/objects/furniture/bed.h"
#include "world/objects/furniture/chair.h"
#include "world/objects/furniture/furniture_family.h"

namespace gorvanth {
namespace {

// Damage threshold given in onStart to chairs whose node name contains "Chair2".
constexpr int kLightChairThreshold = 5;
constexpr float kBedDepthLift = 1.28f;

// The occupant and its flag come in by reference because chairs and stools keep them in
// sitterAgent and beds in sleeperAgent. A claim lasts until RevertAllVars clears both; getting up
// does not end it.
template <class Seat>
void claim(Seat& seat, Ref<Agent>& occupant, bool& claimed, Ref<Agent> agent) {
    occupant = agent;
    claimed = true;
    seat.noInterest = true;
    seat.RemoveAgentInterests();
}

/// While somebody sits on it, a seat can be neither used, hit in melee nor lifted.
template <class Seat>
void holdSeat(Seat& seat) {
    // The reference is tested before it is followed. A claimed seat whose sitter has sitting
    // direction 0 counts as free, so it can be used, hit and lifted while its owner is up.
    const bool occupied = seat.hasSitterAgent && seat.sitterAgent && seat.sitterAgent->oma->sittingDir() != 0;
    seat.tempNoInteractions = occupied;
    seat.tempNoMeleeHits = occupied;
    seat.pickUppable = !occupied;
}

// A sitter listening to a joke only loses that flag and keeps its goal; any other goes back to
// "Guard". The seat's own sitterAgent is left set.
template <class Seat>
void releaseSitter(Seat& seat) {
    const Ref<Agent> sitter = seat.sitterAgent;
    if (!sitter) {
        return;
    }
    if (sitter->sitAndListenToJoke) {
        sitter->sitAndListenToJoke = false;
    } else {
        sitter->SetDefaultGoal("Guard");
    }
}

void releaseSleeper(Bed& bed) {
    if (bed.sleeperAgent) {
        bed.sleeperAgent->SetDefaultGoal("Guard");
    }
}

}  // namespace

// Chair

void Chair::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Chair");
}

void Chair::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Chair");
}

void Chair::onStart() {
    ObjectReal::onStart();
    // Variants of the chair are told apart by node name, so renaming the node changes how hard the
    // chair is to break.
    if (contains(node()->name, "Chair2")) {
        setDamageThreshold(kLightChairThreshold);
    }
}

// Clears both halves of the claim, or a reused chair would still answer to its former sitter.
void Chair::RevertAllVars() {
    ObjectReal::RevertAllVars();
    sitterAgent = nullptr;
    hasSitterAgent = false;
}

void Chair::SetSitterAgent(Ref<Agent> myAgent) {
    claim(*this, sitterAgent, hasSitterAgent, myAgent);
}

// Worked out afresh on every update, so the chair frees itself once the sitter stands up and
// nobody has to report it.
void Chair::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    holdSeat(*this);
}

void Chair::TossObjectPickUp() {
    ObjectReal::TossObjectPickUp();
    releaseSitter(*this);
}

void Chair::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Chair::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A repeated call must not reset the sitter's goal a second time.
    if (destroying) {
        return;
    }
    // In this path only the server changes the sitter's goal, and it does so before the base class
    // starts the teardown.
    if (gc->serverPlayer) {
        releaseSitter(*this);
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Bar stool

void BarStool::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "BarStool");
}

void BarStool::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "BarStool");
}

void BarStool::RevertAllVars() {
    ObjectReal::RevertAllVars();
    sitterAgent = nullptr;
    hasSitterAgent = false;
}

void BarStool::SetSitterAgent(Ref<Agent> myAgent) {
    claim(*this, sitterAgent, hasSitterAgent, myAgent);
}

// Follows the chair's rule through the same template, so a change to holdSeat affects both.
void BarStool::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    holdSeat(*this);
}

void BarStool::TossObjectPickUp() {
    ObjectReal::TossObjectPickUp();
    releaseSitter(*this);
}

void BarStool::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void BarStool::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // As for the chair, the sitter is released on the server alone and ahead of the base teardown.
    if (gc->serverPlayer) {
        releaseSitter(*this);
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Bed

void Bed::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Bed");
}

void Bed::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Bed");
}

void Bed::onStart() {
    ObjectReal::onStart();
    if (gc->streamingWorld) {
        return;
    }
    const Vec3 p = node()->position();
    // Depth follows y at 0.001 per unit: y = 10 gives 11.28 * 100 / 100000 - 2 = -1.98872. The
    // multiplication has to come first, since 100 / 100000 by itself is an integer division that
    // yields 0.
    node()->setPosition({p.x, p.y, (p.y + kBedDepthLift) * 100 / 100000 - 2});
    if (node()->childCount() > 0) {
        // A tiny offset keeps the first child from sharing the bed's exact depth.
        constexpr float kSpriteDepth = -0.000001f;
        node()->childAt(0)->setLocalPosition({0, 0, kSpriteDepth});
    }
}

void Bed::RevertAllVars() {
    ObjectReal::RevertAllVars();
    sleeperAgent = nullptr;
    hasSleeperAgent = false;
}

void Bed::SetSleeperAgent(Ref<Agent> myAgent) {
    claim(*this, sleeperAgent, hasSleeperAgent, myAgent);
}

// Unlike holdSeat this asks whether the agent is asleep, so an owner who is awake leaves the bed
// free to use and lift.
void Bed::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (hasSleeperAgent && sleeperAgent) {
        const bool asleep = sleeperAgent->sleeping();
        tempNoInteractions = asleep;
        tempNoMeleeHits = asleep;
        pickUppable = !asleep;
        // Once the bed has been moved, its owner is barred from sleeping; nothing here lifts that
        // bar again.
        if (notInOriginalLocation) {
            sleeperAgent->cantSleep = true;
        }
    } else {
        // Without a sleeper the flags are reset, so that a lock set for an earlier one cannot
        // linger.
        tempNoInteractions = false;
        tempNoMeleeHits = false;
        pickUppable = true;
    }
}

void Bed::TossObjectPickUp() {
    ObjectReal::TossObjectPickUp();
    releaseSleeper(*this);
}

void Bed::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Bed::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    if (gc->serverPlayer) {
        releaseSleeper(*this);
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Using a bed never puts the user to sleep; it leads straight to the refusal in Sleep.
void Bed::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    Sleep();
}

// Needs interactingAgent to be set. The line is spoken before the interaction is ended.
void Bed::Sleep() {
    interactingAgent->SayDialogue("BedWontSleep");
    StopInteraction();
}

}  // namespace gorvanth
