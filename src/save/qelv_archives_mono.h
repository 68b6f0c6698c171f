#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Mirrors the saved run and the unlock file to the platform's cloud archives.
class QelvArchivesMono : public Component {
public:
    static Ref<QelvArchivesMono> Instance();

    /// Puts the copy made when play last began, if there is one, back over the saved run.
    void RestorePlayData();
};

}  // namespace gorvanth
