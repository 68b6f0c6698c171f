#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Knows the version of the app and which features it has already announced.
class VersionManager : public Component {
public:
    static inline Ref<VersionManager> Instance;

    /// True the first time that it is asked for a feature in this version.
    bool CheckAndMarkFeature(std::string featureName);
};

}  // namespace gorvanth
