/*
 * Makes the managers, then counts frames until the main scene loads. onStart finds or creates
 * them; onUpdate advances timeUntilStart, on a console only once consoleInitialized is set, and
 * grows the dots on a separate count.
 */
#include "menus/screens/start_screen.h"

#include "audio/audio_handler.h"
#include "core/game_resources.h"
#include "core/scene_lookup.h"
#include "engine/ui/label.h"
#include "level/chunk_load.h"
#include "platform/console_functions.h"

namespace gorvanth {

namespace {

/// The dots start over after this many frames, and grow by one every step.
constexpr float kDotsCycle = 330;
constexpr int kDotsStep = 30;
constexpr std::string_view kDot = ". ";

template <class T>
Ref<T> findOrCreate(const std::string& name) {
    logInfo("Instantiate {}", name);
    const Ref<T> manager = findOrMake<T>(name);
    manager->RealAwake();
    return manager;
}

}  // namespace

void StartScreen::onStart() {
    gameResources = findOrCreate<GameResources>("GameResources");
    chunkLoad = findOrCreate<ChunkLoad>("ChunkLoad");
    audioHandler = findOrCreate<AudioHandler>("AudioHandler");
    if (consoleVersion) {
        logInfo("Instantiate ConsoleFunctions (StartScreen)");
        consoleFunctions = findOrMake<ConsoleFunctions>("ConsoleFunctions");
        consoleFunctions->InitializeConsole();
    }
    if (loadText) {
        loadText->text = kDot;
    }
}

void StartScreen::onUpdate() {
    if (consoleInitialized || !consoleVersion) {
        timeUntilStart += 1;
    }
    // From -3, the third counted frame reaches 0 and loads the scene; startedGame keeps later
    // frames from loading it again.
    if (timeUntilStart >= 0 && !startedGame) {
        startedGame = true;
        logInfo("STARTING GAME");
        loadScene("MainGame");
    }
    loadTextCount += 1;
    if (!loadText) {
        return;
    }
    // The twelfth dot comes at count 330; the next frame, 331, goes back to 1 and a single dot.
    if (loadTextCount > kDotsCycle) {
        loadTextCount = 1;
        loadText->text = kDot;
    } else if (static_cast<int>(loadTextCount) % kDotsStep == 0) {
        loadText->text += kDot;
    }
}

void StartScreen::SetConsoleInitialized() {
    consoleInitialized = true;
    // onStart fills this only when consoleVersion is set, so it can be null here.
    if (consoleFunctions) {
        consoleFunctions->consoleInitialized = true;
    }
}

}  // namespace gorvanth
