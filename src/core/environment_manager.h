/*
 * Holds the scene's seasonal choice and lets callers reach it through a handle found on first use.
 */
#pragma once

#include "engine/engine.h"

namespace gorvanth {

enum class EnvironmentType { NewYear, None };

/// Says which seasonal dressing the scene wears.
class EnvironmentManager : public Component {
public:
    EnvironmentType CurrentEnvironment = EnvironmentType::None;

    static Ref<EnvironmentManager> Instance() {
        if (!instance) {
            // While the search finds nothing, it is repeated on each call.
            instance = findOfType<EnvironmentManager>();
        }
        return instance;
    }

private:
    static inline Ref<EnvironmentManager> instance;
};

}  // namespace gorvanth
