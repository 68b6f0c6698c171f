// The phone has no key to go on from a panel that asks to be tapped: a finger held on such a panel presses the submit
// button of player 1's virtual pad, which the player's input then reads as the continue press.
#pragma once

namespace gorvanth {

/// Holds the submit button down from a finger's landing to its lifting, at most once at a time.
class SubmitPress {
public:
    void press();
    /// Lets go, if it holds the button.
    void release();

private:
    bool pressing_ = false;
};

}  // namespace gorvanth
