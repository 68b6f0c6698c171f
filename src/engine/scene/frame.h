// The frame loop. The window, a test or a tool calls runFrame; the engine's other modules hook into its phases.
#pragma once

#include <functional>

namespace gorvanth::engine {

/// In the order of a frame.
enum class Phase {
    Input,
    // Each fixed step: onFixedUpdate, Physics, then the routines that wait for the step.
    Physics,
    Paths,
    UiEvents,
    // onUpdate, delayed calls, routines.
    Animation,
    // onLateUpdate, then destruction.
    Particles,
    Audio,
    Layout,
    Draw,
    // End-of-frame routines, destruction, a pending scene load.
    FrameEnd,
    /// Not part of a frame: resetEngine runs it once the scene is empty.
    Reset,
};

/// Defined at namespace scope: `const PhaseHook kStep(Phase::Physics, step);`
struct PhaseHook {
    PhaseHook(Phase phase, void (*run)());
};

inline constexpr float kStandardFrame = 1.0F / 60;

/// Runs one frame that took so long in real time. Very long frames are cut, so that the game never races to catch up.
void runFrame(float realSeconds = kStandardFrame);

/// Lets real time pass without a frame: game time and everything in the scene stand still, while what keeps time by
/// the real clock between frames, such as the network's send rates, sees it go on.
void passRealTime(float realSeconds);

/// Runs the call once, in the FrameEnd phase.
void atFrameEnd(std::function<void()> call);

/// Asks whoever runs the frames to stop.
void requestQuit();
bool quitRequested();

/// Destroys and frees every object, waits for pending writes, and puts clocks and modules back to their start.
void resetEngine();
/// Whether resetEngine is under way: what is destroyed then goes because everything goes, as the game closes.
bool resettingEngine();

}  // namespace gorvanth::engine
