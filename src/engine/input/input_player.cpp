/*
 * Turns the state of the keyboard, mouse, pads and virtual pad into named action values.
 * InputMapper::update goes through the players; each one ages its action states and then adds up
 * what the bindings in its enabled maps contribute. The button and axis queries read nothing but
 * those stored states, so a device change shows after the next update. The players live in one
 * static object, together with the queue that decides who gets a newly connected pad.
 */
#include "engine/input/input_player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gorvanth::engine {
namespace {

/// An action counts as held beyond this.
constexpr float kPressed = 0.5f;

struct Players {
    /// The system player comes last.
    std::array<InputPlayer, InputMapper::kPlayerCount + 1> all;
    /// The players whose pad was unplugged, in that order.
    std::vector<InputPlayer*> waitingForPad;
    std::vector<ActionInfo> actions;

    Players() { all.front().hasKeyboardAndMouse = all.back().hasKeyboardAndMouse = true; }
};

Players& players() {
    static Players instance;
    return instance;
}

bool isWheel(std::string_view element) {
    return element == kMouseWheelUp || element == kMouseWheelDown;
}

float readMouse(std::string_view element) {
    if (isWheel(element)) {
        return (element == kMouseWheelUp ? Input::mouseWheel() > 0 : Input::mouseWheel() < 0) ? 1 : 0;
    }
    const std::optional<int> button = mouseButtonNamed(element);
    return button && Input::mouseHeld(*button) ? 1 : 0;
}

// Adds the control up over the pads, so two sticks pushed opposite ways cancel out. The sum can
// pass 1; axis() clamps it later. The name is looked up once before the loop, and not at all
// without pads.
float readPads(const std::vector<std::shared_ptr<Pad>>& pads, std::string_view element) {
    const std::optional<PadControl> control = pads.empty() ? std::nullopt : padControlNamed(element);
    float sum = 0;
    for (const auto& pad : pads) {
        sum += control ? pad->value(*control) : 0;
    }
    return sum;
}

// A half range turns its own side into a positive amount and drops the other, and then `negative`
// flips the result. With a value of -0.7, range Negative gives 0.7, or -0.7 if `negative` is set,
// while range Positive gives 0.
float contribution(const Binding& binding, float value) {
    if (binding.range != AxisRange::Full) {
        value = std::max(binding.range == AxisRange::Positive ? value : -value, 0.0f);
    }
    return binding.negative ? -value : value;
}

std::optional<Binding> pollPads(const InputPlayer& player) {
    for (const auto& pad : player.pads()) {
        for (int index = 0; index < kPadControlCount; ++index) {
            const auto control = static_cast<PadControl>(index);
            if (pad->wentDown(control)) {
                // Stick axes are bound by the half that was pushed: a left stick at -0.8 on X
                // gives range Negative. Any other control is bound with its full range.
                const bool isStick = control >= PadControl::LeftStickX && control <= PadControl::RightStickY;
                const AxisRange half = pad->value(control) > 0 ? AxisRange::Positive : AxisRange::Negative;
                return Binding{.element = std::string(nameOf(control)), .range = isStick ? half : AxisRange::Full};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Binding::elementName() const {
    if (range == AxisRange::Full || element.empty()) {
        return shownKeyName(element);
    }
    return element + (range == AxisRange::Positive ? " +" : " -");
}

const Binding* ControllerMap::firstBinding(std::string_view action) const {
    const auto found = std::ranges::find_if(
        bindings, [&](const Binding& binding) { return binding.action == action && !binding.element.empty(); });
    return found != bindings.end() ? &*found : nullptr;
}

void VirtualPad::setButton(std::string_view element, bool pressed) {
    Element& state = elements_[std::string(element)];
    state.value = pressed ? 1 : 0;
    // Sticks until the next InputPlayer::update, so a press and release between two updates still
    // reads as 1 once.
    state.pressUnseen = state.pressUnseen || pressed;
}

void VirtualPad::setAxis(std::string_view element, float value) {
    elements_[std::string(element)].value = std::clamp(value, -1.0f, 1.0f);
}

float VirtualPad::value(std::string_view element) const {
    const auto found = elements_.find(element);
    return found != elements_.end() ? found->second.value : 0;
}

bool InputPlayer::buttonHeld(std::string_view action) const {
    return stateOf(action).value > kPressed;
}

// Compares the last two updates: 0.2 then 0.8 is a press, 0.8 then 0.9 is not. The answer stays
// the same until the next update, however often it is asked.
bool InputPlayer::buttonDown(std::string_view action) const {
    const ActionState& state = stateOf(action);
    return state.value > kPressed && state.previous <= kPressed;
}

bool InputPlayer::buttonUp(std::string_view action) const {
    const ActionState& state = stateOf(action);
    return state.value <= kPressed && state.previous > kPressed;
}

bool InputPlayer::negativeButtonHeld(std::string_view action) const {
    return stateOf(action).value < -kPressed;
}

bool InputPlayer::negativeButtonDown(std::string_view action) const {
    const ActionState& state = stateOf(action);
    return state.value < -kPressed && state.previous >= -kPressed;
}

bool InputPlayer::anyButtonDown() const {
    return std::ranges::any_of(actions_, [&](const ActionState& state) { return buttonDown(state.name); });
}

float InputPlayer::axis(std::string_view action) const {
    return std::clamp(stateOf(action).value, -1.0f, 1.0f);
}

// A missing state reads like one with 0 now and 0 before, which is why update may drop idle
// actions. The reference into `actions_` holds until the next update.
const InputPlayer::ActionState& InputPlayer::stateOf(std::string_view action) const {
    static const ActionState untouched;
    const auto found = std::ranges::find(actions_, action, &ActionState::name);
    return found != actions_.end() ? *found : untouched;
}

ControllerMap* InputPlayer::map(ControllerType type, std::string_view category) {
    const auto found = std::ranges::find_if(maps, [&](const ControllerMap& candidate) {
        return candidate.type == type && (category.empty() || candidate.category == category);
    });
    return found != maps.end() ? &*found : nullptr;
}

void InputPlayer::setMapsEnabled(bool enabled, ControllerType type, std::string_view category) {
    for (ControllerMap& candidate : maps) {
        if (candidate.type == type && candidate.category == category) {
            candidate.enabled = enabled;
        }
    }
}

void InputPlayer::setDefaultMaps(std::vector<ControllerMap> defaults) {
    maps = defaults;
    defaults_ = std::move(defaults);
}

void InputPlayer::loadDefaultMaps(ControllerType type) {
    for (const ControllerMap& original : defaults_) {
        if (original.type != type) {
            continue;
        }
        // Copying just the bindings leaves the enabled flag alone. A map that was removed comes
        // back whole, with the flag from its default; adding it can move the others, so pointers
        // from map() must be fetched again.
        if (ControllerMap* current = map(type, original.category)) {
            current->bindings = original.bindings;
        } else {
            maps.push_back(original);
        }
    }
}

void InputPlayer::assignPad(std::shared_ptr<Pad> pad) {
    if (!pad || !pad->connected()) {
        return;
    }
    // Erasing the pad everywhere first, this player included, keeps it from being held twice. The
    // parameter is an owner itself, so the pad outlives the erasing.
    for (InputPlayer& player : players().all) {
        std::erase(player.pads_, pad);
    }
    pads_.push_back(std::move(pad));
    // Having a pad again ends the wait, also when the pad did not come through padConnected.
    std::erase(players().waitingForPad, this);
}

void InputPlayer::clearControllers() {
    clearPads();
    hasKeyboardAndMouse = false;
}

float InputPlayer::read(ControllerType type, const Binding& binding) const {
    switch (type) {
        case ControllerType::Keyboard: {
            const std::optional<Key> key = hasKeyboardAndMouse ? keyNamed(binding.element) : std::nullopt;
            return key && Input::keyHeld(*key) ? 1 : 0;
        }
        case ControllerType::Mouse:
            return hasKeyboardAndMouse ? readMouse(binding.element) : 0;
        case ControllerType::Joystick:
            return readPads(pads_, binding.element);
        case ControllerType::Custom: {
            const auto found = virtualPad_.elements_.find(binding.element);
            if (found == virtualPad_.elements_.end()) {
                return 0;
            }
            // An unseen press wins over the stored value, which is already back at 0 if the button
            // was released before this update.
            return found->second.pressUnseen ? 1 : found->second.value;
        }
    }
    return 0;
}

void InputPlayer::update(bool devicesIdle) {
    // A state at 0 has had its one update in which buttonUp could see the release, so it can go.
    // This must come before the shift below: a value of 0.9 becomes previous 0.9 and value 0, and
    // is dropped one update later if nothing adds to it.
    std::erase_if(actions_, [](const ActionState& state) { return state.value == 0; });
    for (ActionState& state : actions_) {
        state.previous = std::exchange(state.value, 0);
    }
    for (const ControllerMap& current : maps) {
        // `devicesIdle` does not speak for the virtual pad, which is idle when it has no elements.
        // A skipped map adds nothing, so actions it held read as released.
        const bool idle = current.type == ControllerType::Custom ? virtualPad_.elements_.empty() : devicesIdle;
        if (!current.enabled || idle) {
            continue;
        }
        for (const Binding& binding : current.bindings) {
            const float value = contribution(binding, read(current.type, binding));
            if (value == 0) {
                continue;
            }
            const auto found = std::ranges::find(actions_, binding.action, &ActionState::name);
            ActionState& state = found != actions_.end() ? *found : actions_.emplace_back(ActionState{binding.action});
            // Bindings of one action add up, also across maps: one key at 1 and another at -1
            // through `negative` give 0.
            state.value += value;
            // Every notch of the wheel is a press of its own.
            if (isWheel(binding.element)) {
                state.previous = 0;
            }
        }
    }
    // Must follow the maps, since read() depends on the flag. A released button has now been seen
    // and is erased below, while a held one keeps its value for the next update.
    for (auto& [name, element] : virtualPad_.elements_) {
        element.pressUnseen = false;
    }
    std::erase_if(virtualPad_.elements_, [](const auto& entry) { return entry.second.value == 0; });
}

InputPlayer& InputMapper::player(int index) {
    if (index < 0 || index >= kPlayerCount) {
        fail("There is no input player " + std::to_string(index));
    }
    return players().all[index];
}

InputPlayer& InputMapper::systemPlayer() {
    return players().all.back();
}

std::vector<ActionInfo>& InputMapper::actions() {
    return players().actions;
}

std::optional<Binding> InputMapper::pollElement(const InputPlayer& player, ControllerType type) {
    if (type == ControllerType::Keyboard) {
        for (int index = 0; index < kKeyCount; ++index) {
            if (const auto key = static_cast<Key>(index); Input::keyDown(key)) {
                return Binding{.element = std::string(nameOf(key))};
            }
        }
    } else if (type == ControllerType::Mouse) {
        for (int button = 0; button < kMouseButtonCount; ++button) {
            if (Input::mouseDown(button)) {
                return Binding{.element = std::string(mouseButtonName(button))};
            }
        }
        if (Input::mouseWheel() != 0) {
            return Binding{.element = std::string(Input::mouseWheel() > 0 ? kMouseWheelUp : kMouseWheelDown)};
        }
    } else if (type == ControllerType::Joystick) {
        return pollPads(player);
    }
    return std::nullopt;
}

void InputMapper::update(bool devicesIdle) {
    for (InputPlayer& player : players().all) {
        player.update(devicesIdle);
    }
}

/// A new pad goes to whoever lost one first, or else to the first player without one.
void InputMapper::padConnected(const std::shared_ptr<Pad>& pad) {
    if (!players().waitingForPad.empty()) {
        // assignPad takes this player off the queue, so the next pad goes to the next in line. The
        // system player can wait here too, but the loop below stops short of it.
        players().waitingForPad.front()->assignPad(pad);
        return;
    }
    for (int index = 0; index < kPlayerCount; ++index) {
        if (player(index).pads().empty()) {
            player(index).assignPad(pad);
            return;
        }
    }
}

void InputMapper::padDisconnected(const std::shared_ptr<Pad>& pad) {
    for (InputPlayer& holder : players().all) {
        // Losing one of several pads does not queue the holder; losing the last one does.
        if (std::erase(holder.pads_, pad) > 0 && holder.pads_.empty()) {
            players().waitingForPad.push_back(&holder);
        }
    }
}

void InputMapper::reset() {
    // Assigns fresh contents to the same objects, so kept player pointers stay valid while maps,
    // defaults, pads, action states and the waiting queue are dropped.
    players() = {};
}

}  // namespace gorvanth::engine
