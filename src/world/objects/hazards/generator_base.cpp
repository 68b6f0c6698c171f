/*
 * Carries a wrench use from the button to the countdown for both generators. Interact shows the
 * buttons, PressedButton starts the tampering, and FinishedOperating calls the derived
 * UseWrenchToDetonate once the wrench work is done. On a client that call becomes a request, which
 * reaches the host through ObjectAction and runs the same method there. Most steps hand over to
 * the shared generators functions.
 */
#include "world/objects/hazards/generator_base.h"

#include "world/objects/hazards/generator_common.h"

namespace gorvanth {

// Use

void GeneratorBase::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    generators::interact(*this);
}

void GeneratorBase::DetermineButtons() {
    ObjectReal::DetermineButtons();
    generators::determineButtons(*this);
}

void GeneratorBase::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (!generators::startTampering(*this, buttonText)) {
        StopInteraction();
    }
}

bool GeneratorBase::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return generators::usableItem(*this, myItem);
}

void GeneratorBase::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (operatingItem && operatingItem->invItemName == "Wrench") {
        UseWrenchToDetonate();
        StopInteraction();
    }
}

void GeneratorBase::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                 Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction == "UseWrenchToDetonate" && gc->serverPlayer) {
        // UseWrenchToDetonate takes its agent from interactingAgent, so the requester fills it
        // when nobody else is interacting.
        if (causerAgent && !interactingAgent) {
            interactingAgent = causerAgent;
        }
        UseWrenchToDetonate();
    }
    noMoreObjectActions = false;
}

// Countdown, idle frames and start

void GeneratorBase::Countdown() {
    // The repeating call started by startCountdown ends itself here after showing 1.
    if (!generators::countdownStep(*this)) {
        cancelCall(generators::kCountdownCall);
    }
}

void GeneratorBase::AnimationSequence() {
    generators::animate(*this);
}

Routine GeneratorBase::StartLate() {
    co_await machines::WaitForSetupMore(this);
    if (functional()) {
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    }
}

void GeneratorBase::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A later call must not replace the blame while destruction is under way.
    if (destroying) {
        return;
    }
    savedDamagerObject = damagerObject;
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
