#pragma once

#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The key names of one control scheme, one per logical control. The order of the fields is file format.
/// An empty name gives no key; an unset one was never given.
struct ControllerScheme : Record {
    std::optional<std::string> leftKey;
    std::optional<std::string> rightKey;
    std::optional<std::string> downKey;
    std::optional<std::string> upKey;
    std::optional<std::string> aimLeftKey;
    std::optional<std::string> aimRightKey;
    std::optional<std::string> aimDownKey;
    std::optional<std::string> aimUpKey;
    std::optional<std::string> selectLeftKey;
    std::optional<std::string> selectRightKey;
    std::optional<std::string> selectDownKey;
    std::optional<std::string> selectUpKey;
    std::optional<std::string> selectNext;
    std::optional<std::string> selectPrev;
    std::optional<std::string> attack;
    std::optional<std::string> cancel;
    std::optional<std::string> specialAbility;
    std::optional<std::string> interact;
    std::optional<std::string> inventory;
    std::optional<std::string> quests;
    std::optional<std::string> stats;
    std::optional<std::string> useItem;
    std::optional<std::string> useHealth;
    std::optional<std::string> itemA;
    std::optional<std::string> itemB;
    std::optional<std::string> itemX;
    std::optional<std::string> itemY;
    std::optional<std::string> item1;
    std::optional<std::string> item2;
    std::optional<std::string> item3;
    std::optional<std::string> item4;
    std::optional<std::string> item5;
    std::optional<std::string> menu;
    std::optional<std::string> chat;
    std::optional<std::string> chatA;
};

}  // namespace gorvanth
