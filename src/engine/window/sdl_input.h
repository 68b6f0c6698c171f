// Turns SDL's reports of keys, mouse, fingers, text and pads into input events. Needs no window.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/engine.h"

union SDL_Event;

namespace gorvanth::engine {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;

    /// Posts all waiting events to `Input`. `pixelsPerPoint` turns window coordinates into screen pixels.
    /// False when one of them asks the game to quit.
    bool pump(float pixelsPerPoint = 1);

private:
    struct OpenPad;

    void translate(const SDL_Event& event, float pixelsPerPoint);
    void translatePad(const SDL_Event& event);
    void openPad(int deviceIndex);

    std::map<int, std::shared_ptr<OpenPad>> pads_;
    /// The sign that the window system's layout gave the key press that SDL reports next.
    std::optional<char32_t> pressedSign_;
};

}  // namespace gorvanth::engine
