// Turns SDL's reports of keys, mouse, fingers, text and pads into input events. Needs no window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/engine.h"

union SDL_Event;

namespace gorvanth::engine {

class SdlInput {
public:
    /// Where the pointer stands on the whole screen, asked of the window system for the window of an id; none where
    /// it cannot tell.
    using ScreenPointer = std::function<std::optional<std::pair<int, int>>(std::uint32_t windowId)>;

    explicit SdlInput(ScreenPointer screenPointer = {});
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;

    /// Posts all waiting events to `Input`. `pixelsPerPoint` turns window coordinates into screen pixels.
    /// False when one of them asks the game to quit.
    bool pump(float pixelsPerPoint = 1);
    /// Tells that the game has just moved its window or changed its size, which SDL need not report as a window event.
    void windowPlaced();

private:
    struct OpenPad;

    void translate(const SDL_Event& event, float pixelsPerPoint);
    void translatePad(const SDL_Event& event);
    void openPad(int deviceIndex);

    std::map<int, std::shared_ptr<OpenPad>> pads_;
    /// A window that moves or changes size under a still pointer has SDL report a motion with a distance, measured
    /// from the pointer's last place in the window; only its place on the screen tells that the mouse did not move.
    /// It is asked once a pump, for the window that the pointer was last reported over. A move of the mouse can still
    /// reach SDL after that question and be read in the same pump, so a still pointer makes motions placements only
    /// in the pumps that a move or new size of the window can explain: the pump that learns of it and the next one.
    ScreenPointer screenPointer_;
    std::uint32_t pointerWindow_ = 0;
    std::optional<std::pair<int, int>> pointerOnScreen_;
    bool pointerStill_ = false;
    int placedPumps_ = 0;
    /// The sign that the window system's layout gave the key press that SDL reports next.
    std::optional<char32_t> pressedSign_;
};

}  // namespace gorvanth::engine
