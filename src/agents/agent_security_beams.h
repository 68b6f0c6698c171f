#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace gorvanth {

/// The scanning beams of a cop robot, and how it spots and accosts players who carry what its kind of security forbids.
class AgentSecurityBeams : public Component {
public:
    void onCreate() override;
    void onUpdate() override;
    void RevertAllVars();
    void SetupParticleStuff();
    void SetupBeams();

    // Drawing
    void SpawnParticles(bool removingFirst);
    void RemoveParticles(bool fadeParticles, bool spawningDirectlyAfter);
    void RemoveThenSpawnParticles(std::string attackOrNoClient);
    Routine RemoveParticlesSmallDelay();
    void SwitchOn();
    void SwitchOff();
    void DisableBeams();
    /// Where the beam ends against a wall or a sight-blocking object; zero when nothing stops it.
    Vec3 FindStoppingPoint(int beamNum);
    void FindParticleShape(int i);
    void RotateParticles(int i);
    void ParticleUpdate();

    // Spotting
    bool HasLOSObjectNormal(Ref<PlayfieldObject> playfieldObject, float myDist);
    bool CheckAccost(Ref<Agent> myAgent);
    void DoAccost(Ref<Agent> myAgent);
    void DroppedItem(Shared<InvItem> item, Ref<Agent> otherAgent);
    void DroppedItemReaction(Ref<Agent> otherAgent);
    void ReleaseAccosted();

    // Links
    Ref<Agent> agent;
    Ref<Node> tr;
    Ref<Node> beamsObject;
    LayerMask myLayerMask;
    LayerMask myLayerMaskEfficient;

    // One entry per beam
    List<Ref<Node>> beam;
    List<Ref<Node>> beamDirHelper;
    List<Ref<Node>> particles;
    List<Ref<Node>> particlesTr;
    List<Ref<ParticleSystem>> particleSystems;
    List<Ref<Movement>> beamMovement;
    List<int> beamDirection;  ///< filled at set-up and not read
    List<Ref<Agent>> agentsInView;
    List<RayHit> hitsAlloc;  ///< at most 20 hits of the last beam ray

    // State
    int numBeams = 0;
    int particleShapeTimer = 0;
    bool particlesOn = false;
    bool particlesChanging = false;
    bool spottedSomeone = false;
    bool veskVisionOn = false;
    bool agentsPreviouslyInView = false;
    float blindSpotDistance = 0;
    float countdownToNoise = 0;
    float stoppingPointDistance = 0;
    Vec3 curAgentPos;
};

}  // namespace gorvanth
