/*
 * Defines a run of Tutorial's event hooks, such as doors, interfaces, attacks and items running
 * out, with NOT_BUILT() standing where each body would be. What a call does is therefore decided
 * in one place, by that macro, and no hook here reads its arguments or changes the lesson's state
 * itself. A hook given a real body must drop the macro, since a method can have only one
 * definition.
 */
#include "tutorial/tutorial.h"

namespace gorvanth {

void Tutorial::StartCinematics() NOT_BUILT()

void Tutorial::InteractedDoor() NOT_BUILT()

void Tutorial::OpenedDoor() NOT_BUILT()

void Tutorial::DestroyedDoor() NOT_BUILT()

void Tutorial::UseKeyOnDoor() NOT_BUILT()

void Tutorial::TargetSomething() NOT_BUILT()

void Tutorial::BlewUpTV() NOT_BUILT()

void Tutorial::OpenedInterface(std::string interfaceType) NOT_BUILT()

void Tutorial::KillAgent(Ref<Agent> myAgent) NOT_BUILT()

void Tutorial::LoseHealth() NOT_BUILT()

void Tutorial::ThrowItemAtTarget() NOT_BUILT()

void Tutorial::UsedSpecialAbility() NOT_BUILT()

void Tutorial::CompleteMission() NOT_BUILT()

void Tutorial::ShootTarget(Ref<Agent> myAgent) NOT_BUILT()

void Tutorial::MeleeTarget(Ref<Agent> myAgent) NOT_BUILT()

void Tutorial::CycleWeapon() NOT_BUILT()

void Tutorial::QuickHealth() NOT_BUILT()

void Tutorial::OutOfMelee() NOT_BUILT()

void Tutorial::OutOfWallBypassers() NOT_BUILT()

void Tutorial::OutOfBullets() NOT_BUILT()

void Tutorial::CombineItems() NOT_BUILT()

void Tutorial::BreakOwned() NOT_BUILT()

void Tutorial::TranquilizedResistanceLeader(Ref<Agent> myAgent) NOT_BUILT()

void Tutorial::RockedResistanceLeader(Ref<Agent> myAgent) NOT_BUILT()

void Tutorial::BananaPeeledResistanceLeader(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
