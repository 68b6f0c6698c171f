/*
 * Gives a set of LaserEmitter members bodies made by NOT_BUILT, those with a result passing it a
 * value such as false. The same members are defined in laser_emitter.cpp and laser_trip.cpp, so
 * one program can't link both sets.
 */
#include "world/objects/hazards/laser_emitter.h"

namespace gorvanth {

void LaserEmitter::SetupAfterLoadComplete() NOT_BUILT()

void LaserEmitter::LaserOn() NOT_BUILT()

void LaserEmitter::LaserOff() NOT_BUILT()

void LaserEmitter::ToggleLaser() NOT_BUILT()

void LaserEmitter::TripLaser(Ref<Agent> myAgent, bool thrownItem) NOT_BUILT()

bool LaserEmitter::emittingLaser() const NOT_BUILT(false)

void LaserEmitter::setEmittingLaser(bool value) NOT_BUILT()

bool LaserEmitter::isOtherEmitter() const NOT_BUILT(false)

void LaserEmitter::setIsOtherEmitter(bool value) NOT_BUILT()

const std::string & LaserEmitter::securityType() const NOT_BUILT(unbuiltValue<std::string>())

void LaserEmitter::setSecurityType(std::string value) NOT_BUILT()

}  // namespace gorvanth
