#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A cloud from a vent, which gives its contents to the agents inside it.
class Gas : public PlayfieldObject {
public:
    // Life cycle
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void DoEnable();
    void RecycleAwakeClient();
    void SetParticles();
    void UpdateGas();
    void LateUpdateGas();
    void StopGas();
    Routine ParticlesFaded();

    // Replicated state
    bool destroying() const;
    void setDestroying(bool value);
    bool particlesFading() const;  ///< the same flag as `destroying`
    void setParticlesFading(bool value);
    Vec3 gasParticlesPosition() const;
    void setGasParticlesPosition(Vec3 value);
    const std::string& gasEffect() const;
    void setGasEffect(std::string value);

    // Gassing
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void EnterRange(Ref<Node> myObject);
    void CheckPlayerInGas();
    void GasAgent(Ref<Agent> myAgent);

    // Cause and contents
    Ref<Agent> agent;
    Ref<ObjectReal> sourceObject;
    Shared<InvItem> syringe;
    List<std::string> contents;
    int gasID = 0;   ///< reset with the cloud; nothing reads it
    int damage = 0;  ///< reset with the cloud; nothing reads it

    // Progress
    List<Ref<Agent>> agentsInGas;
    float timeLeft = 10;
    float timeUntilCheck = 0.3f;
    bool playerInGas = false;
    bool canCheck = false;
    bool neverGoAway = false;
    bool clientDestroyed = false;

    // Parts
    Ref<Node> particles;
    Ref<ObjectMultGas> objectMultGas;
};

}  // namespace gorvanth
