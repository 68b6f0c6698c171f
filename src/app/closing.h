// A game asked to close from outside: by its window's close button, an interrupt from the terminal or a termination.
// It leaves the way its menu's quit does, so that the other players are told and what that quit saves is saved.
#pragma once

#include <chrono>
#include <optional>

namespace gorvanth {

class Closing {
public:
    /// Starts the quit, once; later calls change nothing.
    void begin();
    /// Whether the frames go on: until the quit has ended them, or for a while at most, after which the game quits
    /// as it stands, and what is done as a game quits is done all the same.
    bool takingLeave() const;
    bool begun() const { return since_.has_value(); }

private:
    std::optional<std::chrono::steady_clock::time_point> since_;
};

}  // namespace gorvanth
