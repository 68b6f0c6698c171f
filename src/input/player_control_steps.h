// The steps of the per-frame handler that live in sources of their own: the death-screen presses, the arcade demo
// and the developer controls. Only the player control's sources include this.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Slot 0 always, slot 1 in co-op or with four players, slots 2 and 3 with four players.
bool slotActive(int i);
/// The name or description field of the character creation.
bool characterCreationField(Ref<Node> selected);

// The level-end and death screens
bool chattingNow();
void continuePress(PlayerControl& control, int i);
void quitPress(PlayerControl& control, int i);

// The arcade demo
void demoKeys();
void demoIdleReset(PlayerControl& control, int i);
void demoIdleTimeout(PlayerControl& control);

// Developer controls
void developerLevelJump();
void readDeveloperButtons(PlayerControl& control);
void runDeveloperActions(PlayerControl& control);
void clearDeveloperFlags(PlayerControl& control);

}  // namespace gorvanth
