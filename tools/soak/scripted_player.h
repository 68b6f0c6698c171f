// A player who walks, fights, talks, uses things and items and opens panels, all through the input devices: the
// keyboard and mouse, a pad, or the touch layer of the phone edition.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/input/elements.h"

namespace gorvanth::soak {

class ScriptedPlayer {
public:
    enum class Device { Keyboard, Pad, Touch };

    /// Online, each game plays its own player, whatever its number.
    static constexpr int kOwnPlayer = 0;

    /// Player 1 is `number` 1. Its choices follow the seed alone, and draw nothing from the game's generator.
    ScriptedPlayer(int number, Device device, std::uint32_t seed);

    /// Posts this frame's input. Nothing while the player has no agent.
    void act();
    /// Lets go of everything, as before a floor change.
    void release();

private:
    enum class Plan { Wander, Fight, Talk, Use, Item, Panel };

    Ref<Agent> agent() const;
    int draw(int below);
    void choosePlan(const Agent& self);
    void follow(const Agent& self);
    void pressButtonInBubble();
    bool keepPauseMenuInHand();

    // Devices
    void walk(Vec2 direction);
    void aimAt(Vec2 target);
    void attack();
    void interact();
    void useItem();
    void togglePanel();
    /// Whether the panel of `panelKey_` that this player opens stands open in the game.
    bool panelShown() const;
    int padId() const;
    void tapKey(engine::Key key);
    void tapPad(engine::PadControl control);
    void tapTouch(Ref<Node> control);
    Ref<Node> touchControl(std::string_view name) const;

    int number_;
    Device device_;
    std::mt19937 random_;

    Plan plan_ = Plan::Wander;
    int framesLeft_ = 0;
    int frame_ = 0;
    Vec2 goal_;
    Ref<PlayfieldObject> target_;
    bool interacted_ = false;
    int panelKey_ = 0;
    bool panelOpen_ = false;
    /// The frame in which the pause menu's key was last pressed.
    int menuPressedFrame_ = -1000;
    Vec2 lastPosition_;
    int stuckFrames_ = 0;

    // What is held down now, so that only changes are posted
    static constexpr long long kStickFinger = 1;
    static constexpr long long kTapFinger = 2;
    bool keys_[4] = {};
    bool fingerDown_ = false;
    int touchTapFrames_ = 0;
    Vec2 tapAt_;
    std::optional<engine::PadControl> padHeld_;
};

}  // namespace gorvanth::soak
