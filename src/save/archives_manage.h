#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel on which the player uploads and downloads cloud archives.
class ArchivesManage : public Component {
public:
    static inline Ref<ArchivesManage> instance;

    void ShowUp();
    /// Shows the panel again with fresh lists, if it is open on its main page.
    void TryRefreashShowUp();

    /// Remembers the agent that opened the panel and hides its object buttons.
    void AlienAgent(Ref<Agent> agent);
};

}  // namespace gorvanth
