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

    /// Starts learning how many unlocks the cloud copy of the unlock file holds.
    void TryLoadCloudUnlocks();
    /// Whether the unlock file may be offered to the cloud now, and the cloud copy's unlock count.
    void CheckUnlocAble(bool& able, int& cloudUnlocks);
    void Upload(int saveSlot, Shared<Record> dataObject, std::string saveName);
};

}  // namespace gorvanth
