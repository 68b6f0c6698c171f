// The clocks of the frame loop, in seconds. Game time follows the time scale; real time is the sum of the frames'
// lengths, so a headless run never looks at the wall clock.
#pragma once

namespace gorvanth::engine {

namespace detail {

struct Clocks {
    double game = 0;
    double real = 0;
    double fixed = 0;
    double sceneLoaded = 0;
    float delta = 0;
    float realDelta = 0;
    float fixedDelta = 1.0F / 60;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

inline Clocks clocks;

}  // namespace detail

struct Time {
    /// The frame's length in game time; inside a fixed step, the step.
    static float deltaTime() { return detail::clocks.inFixedStep ? detail::clocks.fixedDelta : detail::clocks.delta; }
    static float unscaledDeltaTime() { return detail::clocks.realDelta; }
    static float time() { return static_cast<float>(detail::clocks.game); }
    static float realTime() { return static_cast<float>(detail::clocks.real); }
    static float sinceSceneLoad() { return static_cast<float>(detail::clocks.game - detail::clocks.sceneLoaded); }
    static int frameCount() { return detail::clocks.frame; }

    /// A new scale applies from the next frame.
    static float timeScale() { return detail::clocks.scale; }
    static void setTimeScale(float scale) { detail::clocks.scale = scale > 0 ? scale : 0; }
    static float fixedDeltaTime() { return detail::clocks.fixedDelta; }
    static void setFixedDeltaTime(float step) { detail::clocks.fixedDelta = step > 0.001F ? step : 0.001F; }
};

}  // namespace gorvanth::engine
