// A gas cloud: who is inside, what each of them is given and how often, and the fade when its time is up.
#include "weapons/gas.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "items/inv_item.h"
#include "level/spawning/particle_effects.h"
#include "net/network_identity.h"
#include "net/object_mult_gas.h"

namespace gorvanth {
namespace {

constexpr float kLifetime = 10;
constexpr float kCheckEvery = 0.3f;
constexpr float kCheckEveryWithPlayer = 0.1f;
// Smaller than the cloud's trigger radius of 1.28: a player 1.0 from the centre is listed as
// inside but receives nothing until he comes within 0.84. Other agents are affected anywhere in
// the cloud.
constexpr float kPlayerReach = 0.84f;
// Slightly wider than the trigger, so an agent at its edge isn't dropped from the list while still
// touching it.
constexpr float kLeftBehind = 1.4f;
constexpr float kFadeSeconds = 1;
constexpr float kCloudRadius = 1.28f;

}  // namespace

// Replicated state

bool Gas::destroying() const {
    return objectMultGas->destroying();
}

void Gas::setDestroying(bool value) {
    objectMultGas->Networkdestroying(value);
}

// Not a state of its own: it shares the destroying flag, so setting either one sets both.
bool Gas::particlesFading() const {
    return destroying();
}

void Gas::setParticlesFading(bool value) {
    setDestroying(value);
}

Vec3 Gas::gasParticlesPosition() const {
    return objectMultGas->gasParticlesPosition();
}

void Gas::setGasParticlesPosition(Vec3 value) {
    objectMultGas->NetworkgasParticlesPosition(value);
}

const std::string& Gas::gasEffect() const {
    return objectMultGas->gasEffect();
}

void Gas::setGasEffect(std::string value) {
    objectMultGas->NetworkgasEffect(std::move(value));
}

// Creation and enabling

void Gas::onCreate() {
    objectMultGas = get<ObjectMultGas>();
    PlayfieldObject::onCreate();
}

void Gas::onStart() {
    originalLocation = node()->position();
    curPosition = node()->position();
    setObjectName("Gas");
    if (gc->multiplayerMode) {
        if (const Ref<NetworkIdentity> identity = get<NetworkIdentity>()) {
            objectNetID = identity->netId;
        }
        // A client gets the effect only by its replicated name and has to put it into contents
        // itself, or GasAgent would find nothing to give.
        if (!gc->serverPlayer && !gasEffect().empty()) {
            contents.add(gasEffect());
        }
    }
    playfieldObjectGas = Ref<Gas>(this);
    isGas = true;
}

void Gas::onEnable() {
    if (!gc->serverPlayer) {
        DoEnable();
    }
}

void Gas::onDisable() {
    gc->gasesList.remove(Ref<Gas>(this));
}

void Gas::RecycleAwakeClient() {
    if (const Ref<NetworkIdentity> identity = get<NetworkIdentity>()) {
        objectNetID = identity->netId;
    }
    if (!gasEffect().empty()) {
        contents.add(gasEffect());
    }
}

// Empties contents and gasEffect along with the rest, so whoever fills the cloud must do so after
// this call.
void Gas::DoEnable() {
    timeLeft = kLifetime;
    isGas = true;
    gc->gasesList.addOnce(Ref<Gas>(this));
    agent = {};
    gasID = 0;
    damage = 0;
    contents.clear();
    agentsInGas.clear();
    syringe = {};
    canCheck = false;
    clientDestroyed = false;
    sourceObject = {};
    setStartingChunk(0);
    startingChunkReal = {};
    hasStartingChunkReal = false;
    neverGoAway = false;
    playerInGas = false;
    timeUntilCheck = kCheckEvery;
    setDestroying(false);
    setGasEffect("");
    if (!gc->serverPlayer) {
        SetParticles();
    }
}

void Gas::SetParticles() {
    particles = node()->find("P_Gas");
    if (particles) {
        if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
            system->play();
        }
    }
}

// Gassing

void Gas::onTriggerEnter(Ref<Collider> other) {
    EnterRange(other->node());
}

void Gas::onTriggerExit(Ref<Collider> other) {
    if (other->node()->tag != "Agent") {
        return;
    }
    if (const Ref<Agent> leaving = other->node()->get<Agent>()) {
        agentsInGas.remove(leaving);
        CheckPlayerInGas();
    }
}

// Takes in an agent on the one machine responsible for him and gives the first dose at once,
// without waiting for the next check.
void Gas::EnterRange(Ref<Node> myObject) {
    if (myObject->tag != "Agent" || destroying() || !gc->loadComplete) {
        return;
    }
    const Ref<Agent> entering = myObject->get<Agent>();
    if (!entering) {
        return;
    }
    const bool ours =
        (entering->isPlayer == 0 && gc->serverPlayer) || (entering->isPlayer > 0 && entering->localPlayer);
    if (!ours) {
        return;
    }
    agentsInGas.add(entering);
    GasAgent(entering);
    CheckPlayerInGas();
}

// Counted afresh from the list each time, because another player may still be inside when one
// leaves.
void Gas::CheckPlayerInGas() {
    playerInGas = agentsInGas.any([](Ref<Agent> inside) { return inside && inside->isPlayer != 0; });
}

void Gas::GasAgent(Ref<Agent> myAgent) {
    if (!myAgent) {
        return;
    }
    const Vec2 centre = node()->position();
    if (myAgent->isPlayer > 0 && distance(myAgent->tr->position(), centre) > kPlayerReach) {
        return;
    }
    const Ref<StatusEffects> effects = myAgent->statusEffects;
    if (effects->hasTrait("ResistGas") || myAgent->dead() || myAgent->ghost || myAgent->objectAgent ||
        myAgent->hologram || gc->cinematic) {
        return;
    }
    for (int index = 0; index < contents.size(); ++index) {
        const std::string name = contents[index];
        // An agent who still has the effect is skipped, so a dose isn't stacked on every check but
        // given again once the last has worn off.
        if (effects->hasStatusEffect(name) || !myAgent->movement->HasLOSPosition360(node()->position())) {
            continue;
        }
        bool give = true;
        // With BlockDebuffs, an effect of this kind gets through only from a syringe, and only
        // while its name isn't among the identified ones. The syringe is still identified below
        // when the dose itself was held back.
        if (effects->hasStatusEffect("BlockDebuffs") && StatusEffects::IsAntidoteEffect(name)) {
            if (!syringe) {
                continue;
            }
            give = !gc->syringesIdentified.contains(name);
        }
        if (give) {
            effects->AddStatusEffectSpecial(name, {}, agent, false);
        }
        if (syringe && agent && !syringe->contents.empty()) {
            agent->statusEffects->IdentifySyringe(syringe->contents.first());
        }
    }
}

// Every frame

void Gas::UpdateGas() {
    if (gc->serverPlayer) {
        if (timeLeft > 0) {
            if (!neverGoAway) {
                timeLeft -= Time::deltaTime();
            }
            // Tested inside the branch for a running clock, so StopGas is called once, in the
            // frame in which the time runs out.
            if (timeLeft <= 0) {
                StopGas();
            }
        }
    } else if (destroying() && !clientDestroyed) {
        clientDestroyed = true;
        // ParticlesFaded removes the cloud only when the clock is at zero, and a client doesn't
        // count down itself.
        timeLeft = 0;
        if (particles) {
            if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
                system->stop();
            }
        }
        start(ParticlesFaded(), "ParticlesFaded");
    }
}

void Gas::LateUpdateGas() {
    const Vec3 position = node()->position();
    // Depth follows height, so clouds lower on the screen sort differently from higher ones: y =
    // 10 gives 10 * 100 / 100000 - 2 = -1.99.
    node()->setPosition({position.x, position.y, position.y * 100 / 100000 - 2});
    canCheck = false;
    // The timer is set back to 0.3 after each check, and this cuts it to 0.1 in the next frame, so
    // a cloud with a player in it is checked about three times as often.
    if (playerInGas && timeUntilCheck > kCheckEveryWithPlayer) {
        timeUntilCheck = kCheckEveryWithPlayer;
    }
    timeUntilCheck -= Time::deltaTime();
    if (timeUntilCheck > 0) {
        return;
    }
    timeUntilCheck = kCheckEvery;
    canCheck = true;
    for (int index = 0; index < agentsInGas.size(); ++index) {
        GasAgent(agentsInGas[index]);
    }
    const Vec2 centre = node()->position();
    // Drops agents who no longer exist or who got away without an exit event, such as by a sudden
    // change of position.
    const int removed = agentsInGas.removeIf(
        [&](Ref<Agent> inside) { return !inside || distance(inside->tr->position(), centre) > kLeftBehind; });
    if (removed > 0) {
        CheckPlayerInGas();
    }
}

void Gas::StopGas() {
    if (!particles) {
        return;
    }
    if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
        system->stop();
    }
    start(ParticlesFaded(), "ParticlesFaded");
    // Nobody is dosed during the fade: the list is emptied here, and EnterRange refuses newcomers
    // once destroying is set.
    agentsInGas.clear();
    playerInGas = false;
}

Routine Gas::ParticlesFaded() {
    setDestroying(true);
    co_await seconds(kFadeSeconds);
    // Checked again after the wait, so a cloud whose clock was raised during the fade isn't
    // removed.
    if (timeLeft <= 0) {
        setDestroying(true);
        PlayfieldObject::DestroyMe(true);
    }
}

// The template

namespace {

void buildGas(Ref<Node> root) {
    root->tag = "Gas";
    root->setLayer(Layer::Projectile);
    addCircleTrigger(root, kCloudRadius);
    root->add<ObjectMultGas>();
    root->add<NetworkIdentity>()->assetId = "Gas";
    addParticleChild(root, "Gas");
    // Added after ObjectMultGas, which onCreate fetches and all the replicated accessors depend
    // on.
    root->add<Gas>();
}

const Template kGas("Gas", buildGas);

}  // namespace

}  // namespace gorvanth
