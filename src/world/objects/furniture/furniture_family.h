// What the passive furniture and decor share: the settings of each kind, the rule by which they break, and the first
// frame of the tall ones.
#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::furniture {

/// The settings of the kind named, given at creation and again whenever a pooled one is reused.
void SetVars(ObjectReal& object, std::string_view kind);
/// A hit, or while damage accumulates the running total, of at least the threshold breaks it.
void BreakAtThreshold(ObjectReal& object, Ref<PlayfieldObject> damagerObject, int damageAmount);
/// Billboards, statues and trees stand a little higher, with their light raised to match.
void StandTall(ObjectReal& object);

}  // namespace gorvanth::furniture
