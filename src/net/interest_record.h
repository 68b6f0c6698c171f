#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What the server has brought one player's client up to date on: the things counted at the last pass, and those
/// newly seen since. This is bookkeeping; which clients are sent a thing's state does not depend on it.
struct InterestRecord {
    bool doRefresh = false;  ///< the next pass rebuilds the lists
    int visRadius = 18;
    float visUpdateInterval = 1000;  ///< milliseconds between two passes
    float visUpdateTime = 0;         ///< game time of the last pass, in milliseconds
    Ref<CircleCollider> myCollider;
    /// In the order found; a thing may stand in it twice.
    List<Ref<ObjectMultPlayfield>> changedObjects;
    List<Ref<ObjectMultPlayfield>> changedObjects2;
    List<Ref<ObjectReal>> currentObjects;
    List<Ref<Agent>> currentAgents;
    List<Ref<Item>> currentItems;
    List<Ref<Agent>> currentPlayerAgents;
    List<int> currentObjectIDs;
    List<int> currentAgentIDs;
    List<int> currentItemIDs;
    bool doRebuildPlayerAgents = false;
    bool primaryObserversListDirty = false;
    bool checkingBadConnectionAgain = false;

    /// Whether a pass is due, by game time.
    bool passDue() const;
    void notePass();
    /// Counts the level's world objects, agents and items again, and marks for the connection what it newly sees
    /// and what it no longer does.
    void rebuild(const Shared<NetworkConnection>& connection);
    void SetVisualRadius(int radius);
    void SetUpdateInterval(float interval);
    /// The thing whose collider this is now counts as seen, or no longer; false when there is no such thing.
    void thingEntered(Ref<Collider> collider, const Shared<NetworkConnection>& connection);
    bool thingExited(Ref<Collider> collider, const Shared<NetworkConnection>& connection);
};

}  // namespace gorvanth
