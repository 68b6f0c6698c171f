#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The names of the input actions behind each logical control. The order of the fields is file format.
struct ControllerScheme : Record {
    std::string leftKey;
    std::string rightKey;
    std::string downKey;
    std::string upKey;
    std::string aimLeftKey;
    std::string aimRightKey;
    std::string aimDownKey;
    std::string aimUpKey;
    std::string selectLeftKey;
    std::string selectRightKey;
    std::string selectDownKey;
    std::string selectUpKey;
    std::string selectNext;
    std::string selectPrev;
    std::string attack;
    std::string cancel;
    std::string specialAbility;
    std::string interact;
    std::string inventory;
    std::string quests;
    std::string stats;
    std::string useItem;
    std::string useHealth;
    std::string itemA;
    std::string itemB;
    std::string itemX;
    std::string itemY;
    std::string item1;
    std::string item2;
    std::string item3;
    std::string item4;
    std::string item5;
    std::string menu;
    std::string chat;
    std::string chatA;
};

}  // namespace gorvanth
