/*
 * Gives seven methods of the Cinematics component bodies that consist of the NOT_BUILT macro
 * alone, with no scene logic of their own.
 */
#include "tutorial/cinematics.h"

namespace gorvanth {

void Cinematics::SkipCinematic() NOT_BUILT()

void Cinematics::CinematicsUpdate() NOT_BUILT()

void Cinematics::HideInterface() NOT_BUILT()

void Cinematics::ShowInterface() NOT_BUILT()

void Cinematics::AboutMeSoldier() NOT_BUILT()

void Cinematics::ResistanceLeaderIntro() NOT_BUILT()

void Cinematics::DoctorAfterTutorial(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
