#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "net/interest_record.h"
#include "net/network_component.h"

namespace gorvanth {

/// The same record of what a player's client has been brought up to date on, run from a component of its own, which
/// also counts the connections that observe the player.
class NetworkVisibilityPlayer : public NetworkComponent, public InterestRecord {
public:
    static inline List<Shared<NetworkConnection>> primaryObserversList;
    Ref<Agent> agent;

    void onCreate() override;
    void onUpdate() override;
    void RefreshAll();
    void RebuildChangedObjects();
    Routine CheckBadConnectionAgain(Ref<NetworkComponent> component, Shared<NetworkConnection> connection);
    void HasEntered(Ref<Collider> collider);
    void HasExited(Ref<Collider> collider);

private:
    void notePrimaryObservers();
};

}  // namespace gorvanth
