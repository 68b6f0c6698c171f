// Changed bindings as JSON: a list of maps, each with its player, type, category and bindings.
#include <nlohmann/json.hpp>

#include "engine/input/input_player.h"
#include "engine/io/preferences.h"

namespace gorvanth::engine {

// A text outside the list reads as the first pair, so the order matters: an unknown type becomes
// Keyboard, and an unknown range becomes Full.
NLOHMANN_JSON_SERIALIZE_ENUM(ControllerType, {{ControllerType::Keyboard, "Keyboard"},
                                              {ControllerType::Mouse, "Mouse"},
                                              {ControllerType::Joystick, "Joystick"},
                                              {ControllerType::Custom, "Custom"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AxisRange, {{AxisRange::Full, "Full"},
                                         {AxisRange::Positive, "Positive"},
                                         {AxisRange::Negative, "Negative"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Binding, action, element, range, negative)

namespace {

constexpr const char* kPreferenceKey = "InputBindings";

// One changed map as it is written out. The enabled flag is not part of it, so applying stored
// bindings does not turn a map on or off. Reading needs each of the fields; a missing one makes
// the whole text unreadable.
struct StoredMap {
    int player = 0;
    ControllerType type = ControllerType::Keyboard;
    std::string category;
    std::vector<Binding> bindings;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredMap, player, type, category, bindings)

}  // namespace

std::string InputMapper::bindingsAsText() {
    std::vector<StoredMap> changed;
    for (int index = 0; index < kPlayerCount; ++index) {
        for (const ControllerMap& map : player(index).maps) {
            // A map without a default of its type and category counts as changed. One with the
            // default bindings is left out, so it keeps following the defaults.
            const bool isDefault = std::ranges::any_of(player(index).defaults_, [&](const ControllerMap& original) {
                return original.type == map.type && original.category == map.category &&
                       original.bindings == map.bindings;
            });
            if (!isDefault) {
                changed.push_back({index, map.type, map.category, map.bindings});
            }
        }
    }
    return nlohmann::json(changed).dump();
}

bool InputMapper::applyBindings(std::string_view text) {
    // The whole text is decoded into a separate list first, so an error halfway through leaves the
    // maps untouched.
    std::vector<StoredMap> stored;
    try {
        nlohmann::json::parse(text).get_to(stored);
    } catch (const nlohmann::json::exception& error) {
        logWarning("The stored bindings cannot be read: {}", error.what());
        return false;
    }
    for (StoredMap& entry : stored) {
        // player() throws for such an index, so the entry is skipped before it gets there.
        if (entry.player < 0 || entry.player >= kPlayerCount) {
            continue;
        }
        // Entries reach just the maps that the player already has, so the default maps must be set
        // before bindings are loaded.
        if (ControllerMap* map = player(entry.player).map(entry.type, entry.category)) {
            map->bindings = std::move(entry.bindings);
        }
    }
    return true;
}

void InputMapper::saveBindings() {
    prefs::setString(kPreferenceKey, bindingsAsText());
    prefs::save();
}

void InputMapper::loadBindings() {
    applyBindings(prefs::getString(kPreferenceKey, "[]"));
}

}  // namespace gorvanth::engine
