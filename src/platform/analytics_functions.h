#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The place of the desktop editions' analytics, which report nothing.
class AnalyticsFunctions : public Component {};

}  // namespace gorvanth
