// Named actions. Each of the four players, and the system player, owns some controllers and some maps; a map binds
// elements of one kind of controller to actions, and only enabled maps count. The game supplies the default maps.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace gorvanth::engine {

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };

/// Which side of an axis element a binding listens to. A half counts from 0 to 1.
enum class AxisRange { Full, Positive, Negative };

struct Binding {
    std::string action;
    /// A name from elements.h, or any name for the virtual pad. Empty leaves the binding in its place but unbound.
    std::string element;
    AxisRange range = AxisRange::Full;
    /// Pushes the action's axis the negative way.
    bool negative = false;

    /// The element's name as a player reads it (a key's words apart, see `shownKeyName`), followed by " +" or " -"
    /// for half an axis.
    std::string elementName() const;
    bool operator==(const Binding&) const = default;
};

struct ControllerMap {
    ControllerType type = ControllerType::Keyboard;
    std::string category = "Default";
    bool enabled = true;
    std::vector<Binding> bindings;

    /// The first bound element of the action, or null.
    const Binding* firstBinding(std::string_view action) const;
};

/// The controller that the touch widgets press. What is set shows in the actions from the next frame on.
class VirtualPad {
public:
    /// A press is seen for at least one frame, however soon it is released.
    void setButton(std::string_view element, bool pressed);
    void setAxis(std::string_view element, float value);
    /// The value last set.
    float value(std::string_view element) const;

private:
    friend class InputPlayer;

    struct Element {
        float value = 0;
        bool pressUnseen = false;
    };
    std::map<std::string, Element, std::less<>> elements_;
};

class InputPlayer {
public:
    // Actions. A name that nothing is bound to reads as untouched. An axis counts as held beyond half way.
    bool buttonHeld(std::string_view action) const;
    bool buttonDown(std::string_view action) const;
    bool buttonUp(std::string_view action) const;
    /// The same for an axis pushed the negative way.
    bool negativeButtonHeld(std::string_view action) const;
    bool negativeButtonDown(std::string_view action) const;
    bool anyButtonDown() const;
    /// From -1 to 1.
    float axis(std::string_view action) const;

    // Maps.
    std::vector<ControllerMap> maps;
    /// The first map of that type (and category), or null.
    ControllerMap* map(ControllerType type, std::string_view category = {});
    void setMapsEnabled(bool enabled, ControllerType type, std::string_view category);
    /// Sets the maps that `loadDefaultMaps` returns to, and starts using them.
    void setDefaultMaps(std::vector<ControllerMap> defaults);
    /// Restores the bindings of one type. Each map stays enabled or disabled as it is.
    void loadDefaultMaps(ControllerType type);

    // Controllers. At the start, player 0 and the system player have the keyboard and the mouse.
    bool hasKeyboardAndMouse = false;
    const std::vector<std::shared_ptr<Pad>>& pads() const { return pads_; }
    /// Takes the pad away from whoever holds it.
    void assignPad(std::shared_ptr<Pad> pad);
    void clearPads() { pads_.clear(); }
    /// The pads, the keyboard and the mouse.
    void clearControllers();
    VirtualPad& virtualPad() { return virtualPad_; }

private:
    friend class InputMapper;

    /// Kept only for actions that are in use in this frame or were in the last.
    struct ActionState {
        std::string name;
        float value = 0;
        float previous = 0;
    };

    void update(bool devicesIdle);
    float read(ControllerType type, const Binding& binding) const;
    const ActionState& stateOf(std::string_view action) const;

    std::vector<ControllerMap> defaults_;
    std::vector<std::shared_ptr<Pad>> pads_;
    VirtualPad virtualPad_;
    std::vector<ActionState> actions_;
};

/// An action as a binding screen lists it.
struct ActionInfo {
    std::string name;
    std::string category = "Default";
    std::string positiveLabel;
    std::string negativeLabel;
    bool isAxis = false;
};

/// The players stay at the same addresses for the whole run, so an `InputPlayer*` may be kept.
class InputMapper {
public:
    static constexpr int kPlayerCount = 4;

    /// 0 to 3; any other index throws.
    static InputPlayer& player(int index);
    static InputPlayer& systemPlayer();
    /// Filled in by the game, along with the default maps.
    static std::vector<ActionInfo>& actions();

    /// For a binding screen: the element of that type which was pressed in this frame, as a binding with no action.
    /// Joystick elements are taken from the player's own pads.
    static std::optional<Binding> pollElement(const InputPlayer& player, ControllerType type);

    /// Stores the maps that differ from their defaults in the preferences, or applies the stored ones.
    static void saveBindings();
    static void loadBindings();
    /// The same as text. Text that cannot be read changes nothing and gives false.
    static std::string bindingsAsText();
    static bool applyBindings(std::string_view text);

private:
    friend class Input;
    friend struct InputState;

    static void update(bool devicesIdle);
    static void padConnected(const std::shared_ptr<Pad>& pad);
    static void padDisconnected(const std::shared_ptr<Pad>& pad);
    static void reset();
};

}  // namespace gorvanth::engine
