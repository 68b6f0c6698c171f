// Where the X server's pointer stands on the whole screen, which SDL tells only as a place in a window.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace gorvanth::engine {

/// The pointer's place on the screen of the X server that shows the window of `windowId`, in pixels from the top
/// left; none for a window that is not an X window, or none at all.
std::optional<std::pair<int, int>> x11PointerOnScreen(std::uint32_t windowId);

}  // namespace gorvanth::engine
