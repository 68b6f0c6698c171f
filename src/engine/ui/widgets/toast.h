// A short notice at the bottom of the screen, over everything. Notices wait their turn, and outlive scene loads.
#pragma once

#include "engine/engine.h"

namespace gorvanth::engine {

class Toast final : public Component {
public:
    static constexpr float kShortSeconds = 2;

    /// The text is shown without markup, unless it is pending already. The seconds are real time.
    static void show(std::string text, float seconds = kShortSeconds);
    /// The one on screen, and then those that wait.
    static List<std::string> pending();

    void onUpdate() override;

private:
    struct Notice {
        std::string text;
        float seconds = 0;
    };

    List<Notice> notices_;
    float age_ = 0;
};

}  // namespace gorvanth::engine
