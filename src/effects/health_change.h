// One call of StatusEffects::ChangeHealth, as its later steps see it: the amount after the modifiers and what the
// caller passed. The outcome at zero health and the credit for a kill read it.
#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The lethal blow of instant kills, knock-outs and arrests: never reduced between allies, and shown as no number.
inline constexpr float kLethalBlow = -200;
/// Damage that shows no number.
inline constexpr float kSilentDamage = -2000;
/// A heal that shows no number.
inline constexpr float kSilentHeal = 1000;
/// The client worked out no amount of its own.
inline constexpr float kNoClientAmount = -999;

struct HealthChange {
    float healthNum = 0;  ///< the amount as given
    float working = 0;    ///< after the modifiers: what is applied and relayed
    Ref<PlayfieldObject> damager;
    std::uint32_t cameFromClient = 0;
    float clientFinalHealthNum = kNoClientAmount;
    std::string damagerObjectName;
    int extraVar = 0;  ///< 1 a backstab or sleep kill seen by a client, 2 a rubber bullet
    bool hitIgnored = false;
    bool backstabReported = false;

    bool damagerGiven() const { return static_cast<bool>(damager); }
};

/// Turns health at zero into a knock-out or a death, finishes bodies and bursts them. Ends every change of health.
void settleHealth(StatusEffects& effects, const HealthChange& change);

/// Credits a fresh knock-out or death to its killer; `controller` is the mind controller of the victim, if any. For an
/// NPC that a client saw die, it only names the killer: the host pays.
void creditKill(StatusEffects& effects, const HealthChange& change, Ref<Agent> controller, bool killedOnClient);

}  // namespace gorvanth
