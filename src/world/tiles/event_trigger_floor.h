/*
 * Declares the trigger floor, whose event state is reached through accessors on the network
 * component, while the entry gates and agent references are plain members that RevertAllVars
 * resets.
 */
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An invisible spot where a scripted event takes place: an arena fight, an election, a stop on the mayor's rounds.
class EventTriggerFloor : public ObjectReal {
public:
    // Filled by onTriggerEnter while canEnter holds; onTriggerExit removes agents only while
    // canExit holds.
    List<Ref<Agent>> agentsOnEventTrigger;
    Ref<Agent> triggerAgent;
    // Opened by SetVars and closed when a fight starts, so a floor takes no entrants between
    // RevertAllVars and RecycleAwake.
    bool canEnter = false;
    bool canExit = false;
    // Read when the fight ends: if set, the result is Cheated even with all fighters down.
    bool wallsBroken = false;

    // Stored in the network component
    const std::string& triggerState() const;
    void setTriggerState(std::string value);
    const std::string& triggerType() const;
    void setTriggerType(std::string value);
    int triggerCount() const;
    void setTriggerCount(int value);
    int triggerInt() const;
    void setTriggerInt(int value);
    bool triggerBool() const;
    void setTriggerBool(bool value);

    void onCreate() override;
    void onStart() override;
    void RevertAllVars() override;
    void RecycleAwake() override;
    void SetVars();
    void DoTriggerEnter(Ref<Agent> myAgent);
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    // Arena
    void ArenaEnter(Ref<Agent> myAgent);
    Ref<Door> FindArenaDoor();
    void SetArenaWallsHard();
    void SetArenaWallsNormal();
    // Must be run through start, as it waits over several frames before it touches the walls.
    Routine SetArenaWallsInitialState();

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
};

}  // namespace gorvanth
