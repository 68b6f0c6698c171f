/*
 * Defines three Ending methods through the NOT_BUILT macro, which stands where their bodies would.
 */
#include "menus/screens/ending.h"

namespace gorvanth {

void Ending::StartCinematicsClient(Ref<Agent> myWinnerAgent) NOT_BUILT()

void Ending::StartCinematics2(Ref<Agent> myWinnerAgent) NOT_BUILT()

void Ending::SetMayorTurnover(std::string myTurnover) NOT_BUILT()

}  // namespace gorvanth
