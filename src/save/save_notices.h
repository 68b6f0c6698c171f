// What the player is told on screen of a fault with their saved files: a save that could not be written, or a
// damaged file that was put aside. The log holds the details; the notice says what it means for the player.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Shows the notice of this key of the interface table, with the detail in place of its "{0}", once the texts are
/// loaded. A notice already waiting is not queued twice. Main thread only.
void tellSaveFault(std::string key, std::string detail = {});

/// The part of a failure's message that a player can read: "No space left on device" of a failed write.
std::string faultReason(std::string_view message);

/// The notices of the faults that were told and are still waiting for the texts, for the tests.
List<std::string> pendingSaveFaults();

}  // namespace gorvanth
