/*
 * Gives four ArcadeGUI methods the NOT_BUILT() macro for a body.
 */
#include "tutorial/arcade_gui.h"

namespace gorvanth {

void ArcadeGUI::RealStart() NOT_BUILT()

void ArcadeGUI::RemovePlayer() NOT_BUILT()

void ArcadeGUI::TimedOut() NOT_BUILT()

void ArcadeGUI::EndGame() NOT_BUILT()

}  // namespace gorvanth
