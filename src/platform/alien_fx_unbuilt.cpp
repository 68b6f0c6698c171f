/*
 * Defines the set-up and event operations of AlienFX through the NOT_BUILT macro. alien_fx.cpp
 * defines the same operations, so a program can link only one of the two.
 */
#include "platform/alien_fx.h"

namespace gorvanth {

void AlienFX::InitializeAlienFX() NOT_BUILT()

void AlienFX::ReleaseAlienFX() NOT_BUILT()

void AlienFX::ReturnToNormal() NOT_BUILT()

void AlienFX::PlayerHurt(Ref<Agent> agent) NOT_BUILT()

void AlienFX::GainHealth(Ref<Agent> agent) NOT_BUILT()

void AlienFX::PlayerHitEnemy(Ref<Agent> agent) NOT_BUILT()

void AlienFX::BlockAttack(Ref<Agent> agent) NOT_BUILT()

void AlienFX::HitObject(Ref<Agent> agent) NOT_BUILT()

void AlienFX::FireGun(Ref<Agent> agent) NOT_BUILT()

void AlienFX::ExplosionHit(Ref<Agent> agent) NOT_BUILT()

void AlienFX::GainLevel() NOT_BUILT()

void AlienFX::Death() NOT_BUILT()

}  // namespace gorvanth
