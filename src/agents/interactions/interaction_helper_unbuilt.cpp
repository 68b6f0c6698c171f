/*
 * Defines the members of InteractionHelper through the NOT_BUILT macro rather than with
 * written-out bodies, so no trigger, range or interaction logic is found here. The macro's
 * argument fits the return type: nothing for the void members, false for the two bool checks and
 * an empty value for the Routine. A changed signature in the class has to be repeated here, or the
 * definition no longer matches.
 */
#include "agents/interactions/interaction_helper.h"

namespace gorvanth {

void InteractionHelper::onFixedUpdate() NOT_BUILT()

void InteractionHelper::onLateUpdate() NOT_BUILT()

void InteractionHelper::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

void InteractionHelper::onTriggerStay(Ref<Collider> other) NOT_BUILT()

void InteractionHelper::onTriggerExit(Ref<Collider> other) NOT_BUILT()

void InteractionHelper::RevertAllVars() NOT_BUILT()

void InteractionHelper::UpdateInteractionHelper() NOT_BUILT()

void InteractionHelper::EnterRange(Ref<Node> myObject) NOT_BUILT()

void InteractionHelper::EnterDetails(Ref<Collider> other) NOT_BUILT()

void InteractionHelper::ExitRange(Ref<Node> myObject) NOT_BUILT()

void InteractionHelper::ExitRangeAll() NOT_BUILT()

void InteractionHelper::ExitRangeStopInteract() NOT_BUILT()

void InteractionHelper::RefreshMe() NOT_BUILT()

bool InteractionHelper::canInteractCounter(Ref<Node> myObject) NOT_BUILT(false)

bool InteractionHelper::CanInteractWithAgent(Ref<Agent> other) NOT_BUILT(false)

void InteractionHelper::ClientInteract(Ref<PlayfieldObject> target) NOT_BUILT()

void InteractionHelper::AfterInteract(Ref<Node> other) NOT_BUILT()

Routine InteractionHelper::JustInteracted() NOT_BUILT({})

}  // namespace gorvanth
