#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The trigger around a player that knows what is in reach, highlights the best choice and starts the interaction.
class InteractionHelper : public Component {
public:
    void onCreate() override;
    void onFixedUpdate() override;
    void onLateUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void RevertAllVars();
    void UpdateInteractionHelper();

    // The range
    void EnterRange(Ref<Node> myObject);
    void EnterDetails(Ref<Collider> other);
    void ExitRange(Ref<Node> myObject);
    void ExitRangeAll();
    void ExitRangeStopInteract();
    void RefreshMe();
    /// Refreshes the reach of every player of this peer whose helper is active and enabled.
    static void RefreshLocalPlayers();

    // Starting an interaction
    bool canInteractCounter(Ref<Node> myObject);
    bool CanInteractWithAgent(Ref<Agent> other);
    /// Whether the highlight may rest on that agent.
    bool mayHighlightAgent(Ref<Agent> other);
    void ClientInteract(Ref<PlayfieldObject> target);
    void AfterInteract(Ref<Node> other);
    Routine JustInteracted();

    // Links
    Ref<Agent> agent;
    Ref<Node> tr;
    Ref<Node> go;
    Ref<BoxCollider> boxCollider2D;

    // The current interaction
    Ref<Node> interactionObject;  ///< the target's sprite node, empty when not interacting
    Ref<Node> previousInteractionObject;
    Ref<Agent> interactionAgent;
    Ref<ObjectReal> interactionObjectReal;
    Ref<Item> interactionItem;
    bool interactingFar = false;
    bool interactingCounter = false;
    bool clientInteracting = false;
    bool justStartedInteracting = false;
    bool justThrewItem = false;
    float interactingLimbo = 0;  ///< seconds since a client asked the server

    // What is in reach
    List<Ref<Node>> TriggerList;  ///< sprite nodes, in the order they entered
    Ref<Node> highlightedObject;
    Ref<Node> closestObject;
    Ref<Node> closestItem;
    float highestDistanceObject = 1000;
    float highestDistanceItem = 1000;
    int refreashFrame = 0;

    // Doorways that a big agent gets stuck in
    List<Ref<ObjectReal>> doorStuckList;
    Ref<ObjectReal> doorStuck;
    float doorStuckDist = 9999;
    Vec2 previousFixedPos;
    List<Ref<Node>> triggerListRemovals;

private:
    enum class PressOutcome { Nothing, Started, AwaitingServer };

    // Steps of the key and the range
    void pruneFarEntries();
    void holdInteractionInReach();
    PressOutcome pressInteract();
    bool pickUpClosestItem();
    PressOutcome startWithClosest(bool agentChosen);
    void forgetDoorway(const Ref<Node>& sprite);
    bool doorwayHolds() const;
    void holdInDoorway();
};

}  // namespace gorvanth
