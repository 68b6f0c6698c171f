#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The first scene of the desktop and console editions: it makes the managers that outlive scenes, waits for a
/// console's platform layer where there is one, and then loads the main scene while a line of dots grows.
class StartScreen : public Component {
public:
    // What it made or found
    Ref<ConsoleFunctions> consoleFunctions;
    Ref<GameResources> gameResources;
    Ref<ChunkLoad> chunkLoad;
    Ref<AudioHandler> audioHandler;

    Ref<Label> loadText;
    /// Frames since the dots last started over.
    float loadTextCount = 0;
    bool consoleInitialized = false;
    bool consoleVersion = false;
    /// Frames to wait before loading; below 0 delays it.
    float timeUntilStart = 0;
    bool startedGame = false;

    void onStart() override;
    void onUpdate() override;
    void SetConsoleInitialized();
};

}  // namespace gorvanth
