// What a trait does to its agent the moment it is added, and how its removal undoes that. The same table serves the
// timed effects, whose traits of the same name carry their start and end.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Runs the action of `traitName`, if the table knows one. `record` is the stored trait, when there is one.
void traitAdded(StatusEffects& effects, std::string_view traitName, const Shared<Trait>& record, bool justRefresh);
void traitRemoved(StatusEffects& effects, std::string_view traitName);

}  // namespace gorvanth
