#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Asks for a path to an agent's destination and walks the agent along it.
class PathfindingAI : public Component {
public:
    void onCreate() override;
    void RevertAllVars();
    void RecycleStart();
    void UpdateTargetPosition();
    void OnPathComplete(Shared<Path> newPath);
    void UpdatePathfindingAI();
    void FixedUpdatePathfindingAI();
    void DoMustChangeDirection();
    /// Measures the walk to `myPos` for a courier. The answer goes to `FoundCourierPackageDistance`.
    void FindPathDist(Vec3 myPos, Ref<Agent> otherAgent, std::string specialFindDist, int myEffectTime,
                      bool myBrokenPackage);
    void OnPathCompleteFindDist(Shared<Path> newPath);
    /// The graph mask of the streaming world's grid nearest to the agent.
    std::uint32_t GetNavGraphStreaming();

    // Links
    Ref<Agent> agent;
    Ref<Seeker> seeker;
    Ref<RigidBody> rb;
    Ref<Node> tr;

    // The path being followed
    Shared<Path> path;
    Vec3 targetPosition;
    Vec3 myPosition;
    bool rePath = false;  ///< ask again although the destination is the same
    bool pathNull = true;
    bool hasPath = false;
    int currentWaypoint = 0;
    float waypointDist = 0.1024F;  ///< squared reach of a waypoint
    Vec2 dir;
    Vec2 confusedDir;
    float confusedDirTime = 0;

    // The pending courier measurement
    bool findingCourierPath = false;
    bool brokenPackage = false;
    Ref<Agent> pathDistAgent;
    std::string curSpecialFindDist;
    int effectTime = 0;
    Vec3 curMyPos;

private:
    void GiveUpOnDoor();
    void StopOnPath();
    void EndOfPath(int count);
    bool slidOffTheEnd() const;
};

}  // namespace gorvanth
