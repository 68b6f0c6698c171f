// Inside the engine: keeps the running routines and the delayed calls.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace gorvanth::engine {

class Scheduler {
public:
    enum class Moment { Update, FixedStep, EndOfFrame };

    static RoutineHandle start(Component& owner, Routine routine, RoutineName name);
    /// Without a name, all of the owner's.
    static void stop(Component& owner, std::optional<std::string_view> name = {});
    static void resume(Moment moment);
    static void runDueCalls();
    static void reset();

    static int& routineCount(Component& owner) { return owner.routineCount_; }
};

/// Whether a game-time deadline has come. A frame that ends just short of it counts, or else a wait of 1/60 s would
/// often take two frames.
bool gameTimeReached(double deadline);

}  // namespace gorvanth::engine
