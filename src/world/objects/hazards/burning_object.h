// What the fireplace and the flaming barrel share: a fire that is lit, put out and left behind. Each kind keeps its
// own fields, so these work on either.
#pragma once

#include <string>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/light_temp.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "engine/render/particle_system.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_real.h"

namespace gorvanth::burning {

inline constexpr float kFlameScale = 0.4f;

// The flag on ora decides whether a fire counts as burning, not the presence of an attached
// effect.
inline bool lit(const ObjectReal& object) {
    return object.ora->hasParticleEffect();
}

/// The flames show `flameHeight` above or below the object.
inline void createFireParticles(ObjectReal& object, float flameHeight) {
    const Vec3 here = object.tr->position();
    object.lightTemp = gc->spawnerMain->SpawnLightTemp(here, &object, "Fire");
    const Vec3 flames(here.x, here.y + flameHeight, here.z);
    // An effect that is still attached is reused: it is moved to the flames' position and its
    // emission switched on, rather than a second one being spawned.
    if (!object.attachedParticleEffect) {
        const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect("FireBarrel", flames);
        object.attachedParticleEffect = effect ? effect->get<ParticleEffect>() : Ref<ParticleEffect>{};
    }
    // Spawning can come back empty. The object then has no flames, but still gets its light, its
    // sound and the lit flag.
    if (object.attachedParticleEffect) {
        object.attachedParticleEffect->node()->setPosition(flames);
        object.attachedParticleEffect->node()->setLocalScale({kFlameScale, kFlameScale, kFlameScale});
        object.myParticleSystem = object.attachedParticleEffect->ps;
        if (object.myParticleSystem) {
            object.myParticleSystem->emissionEnabled = true;
        }
    }
    object.start(object.WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    object.ora->setHasParticleEffect(true);
}

// A template because it calls the kind's own CreateFireParticles, which ObjectReal does not offer
// here.
template <class B>
void startFire(B& object) {
    // A client only sends the request and shows nothing yet; its flames come with the host's
    // CreateFireParticles message.
    if (!gc->serverPlayer) {
        machines::askHost(object, gc->playerAgent, "StartFireInObject");
        return;
    }
    // Lighting a burning object again neither restarts the effect nor sends another message.
    if (!lit(object)) {
        object.CreateFireParticles();
        machines::tellClients(object, "CreateFireParticles");
    }
}

template <class B>
void stopFire(B& object, Ref<Agent> myAgent) {
    // Stops here for an unlit object, so putting out nothing does not add to the player's count.
    if (!lit(object)) {
        return;
    }
    if (gc->serverPlayer) {
        object.StopFireParticles();
        machines::tellClients(object, "StopFireParticles");
    } else {
        machines::askHost(object, gc->playerAgent, "StopFireInObject");
    }
    // Counted on the machine of the player who did it, without waiting for the host. objectAction
    // passes an empty agent, so a request that arrives by message credits nobody.
    if (myAgent && myAgent->localPlayer && myAgent->isPlayer > 0) {
        int& putOut = gc->sessionData->firesExtinguished[myAgent->isPlayer];
        ++putOut;
        // Equality makes the unlock fire once, on the fire that reaches the amount, and not on
        // each one after it.
        if (putOut == Unlocks::fireUnlockAmount) {
            gc->unlocks->DoUnlock("Firefighter", "Agent");
        }
    }
}

// Ends the crackle and the light only; the flames' emission and the lit flag are not touched here.
inline void stopFireParticles(ObjectReal& object) {
    gc->audioHandler->Stop(&object, "FlamingBarrelCrackle");
    if (object.lightTemp) {
        object.lightTemp->RecycleMe();
    }
}

template <class B>
void objectAction(B& object, const std::string& myAction) {
    if (object.noMoreObjectActions) {
        return;
    }
    if (myAction == "StartFireInObject") {
        object.StartFireInObject();
    } else if (myAction == "StopFireInObject") {
        // The last two messages are skipped on the host, which has already changed its own
        // particles before telling the clients.
        object.StopFireInObject({});
    } else if (myAction == "CreateFireParticles" && !gc->serverPlayer) {
        object.CreateFireParticles();
    } else if (myAction == "StopFireParticles" && !gc->serverPlayer) {
        object.StopFireParticles();
    }
}

/// A burning object leaves its fire where it broke, blamed on whoever threw it.
inline void leaveFire(ObjectReal& object) {
    // The host leaves a fire for any burning object, a client only for one that is not being
    // thrown. Both the attached effect and the lit flag are required.
    if ((gc->serverPlayer || !object.objectBeingThrown) && object.attachedParticleEffect && lit(object)) {
        gc->spawnerMain->SpawnFire(object.tossedBy, object.tr->position());
    }
}

inline void saveLit(const ObjectReal& object, WorldDataObject& worldData, int elementPosition) {
    worldData.boolList[elementPosition] = lit(object);
}

// Restores the flag alone, from the slot that saveLit wrote. No flames, light or sound start here,
// and startFire will then treat the object as already burning.
inline void loadLit(ObjectReal& object, const WorldDataObject& worldData, int elementPosition) {
    object.ora->setHasParticleEffect(worldData.boolList[elementPosition]);
}

}  // namespace gorvanth::burning
