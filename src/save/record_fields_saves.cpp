// The field lists of the saved run, the settings and the named configurations.
#include "input/controller_scheme.h"
#include "save/record_fields.h"
#include "save/save_configs.h"
#include "save/settings_save_data.h"

namespace gorvanth {

// Pairs the text names of four record classes and their members with C++ member pointers and
// enters each class into the registry. The stream reader looks classes up there by name, so these
// texts are part of the file format. A stream that names a class the registry lacks is refused,
// unless it is one of the few list, dictionary, array or enumeration names the reader also
// accepts.
void enterSaveRecords(RecordRegistry& registry) {
    RecordFields<ConfigSaveData>("ConfigSaveData")
        .add("configName", &ConfigSaveData::configName)
        .add("configType", &ConfigSaveData::configType)
        .add("activeElements", &ConfigSaveData::activeElements)
        .enter(registry);

    RecordFields<ControllerScheme> scheme("ControllerScheme");
    // Members are matched by exact name, not by position: if a stream lists upKey and then
    // leftKey, leftKey is found at position 1 and takes slot 1. The text must therefore stay as it
    // is in existing files, even if the C++ member is renamed.
    scheme.add("leftKey", &ControllerScheme::leftKey);
    scheme.add("rightKey", &ControllerScheme::rightKey);
    scheme.add("downKey", &ControllerScheme::downKey);
    scheme.add("upKey", &ControllerScheme::upKey);
    scheme.add("aimLeftKey", &ControllerScheme::aimLeftKey);
    scheme.add("aimRightKey", &ControllerScheme::aimRightKey);
    scheme.add("aimDownKey", &ControllerScheme::aimDownKey);
    scheme.add("aimUpKey", &ControllerScheme::aimUpKey);
    scheme.add("selectLeftKey", &ControllerScheme::selectLeftKey);
    scheme.add("selectRightKey", &ControllerScheme::selectRightKey);
    scheme.add("selectDownKey", &ControllerScheme::selectDownKey);
    scheme.add("selectUpKey", &ControllerScheme::selectUpKey);
    scheme.add("selectNext", &ControllerScheme::selectNext);
    scheme.add("selectPrev", &ControllerScheme::selectPrev);
    scheme.add("attack", &ControllerScheme::attack);
    scheme.add("cancel", &ControllerScheme::cancel);
    scheme.add("specialAbility", &ControllerScheme::specialAbility);
    scheme.add("interact", &ControllerScheme::interact);
    scheme.add("inventory", &ControllerScheme::inventory);
    scheme.add("quests", &ControllerScheme::quests);
    scheme.add("stats", &ControllerScheme::stats);
    scheme.add("useItem", &ControllerScheme::useItem);
    scheme.add("useHealth", &ControllerScheme::useHealth);
    scheme.add("itemA", &ControllerScheme::itemA);
    scheme.add("itemB", &ControllerScheme::itemB);
    scheme.add("itemX", &ControllerScheme::itemX);
    scheme.add("itemY", &ControllerScheme::itemY);
    scheme.add("item1", &ControllerScheme::item1);
    scheme.add("item2", &ControllerScheme::item2);
    scheme.add("item3", &ControllerScheme::item3);
    scheme.add("item4", &ControllerScheme::item4);
    scheme.add("item5", &ControllerScheme::item5);
    scheme.add("menu", &ControllerScheme::menu);
    scheme.add("chat", &ControllerScheme::chat);
    scheme.add("chatA", &ControllerScheme::chatA);
    scheme.enter(registry);

    RecordFields<SettingsSaveData> settings("SettingsSaveData");
// The one name argument gives both the stored text and the member pointer, so renaming an entry in
// the list also renames it in the file, and older files then no longer match it. The type and
// value arguments are not used in this expansion.
#define GORVANTH_ADD_MEMBER(type, name, value) settings.add(#name, &SettingsSaveData::name);
    GORVANTH_SETTINGS_MEMBERS(GORVANTH_ADD_MEMBER)
#undef GORVANTH_ADD_MEMBER
    settings.add("multFilter", &SettingsSaveData::multFilter);
    settings.enter(registry);

    RecordFields<TechSettingsSaveData> tech("TechSettingsSaveData");
    tech.add("setupFirstTime", &TechSettingsSaveData::setupFirstTime);
    tech.add("lightingType", &TechSettingsSaveData::lightingType);
    tech.add("vSyncEnabled", &TechSettingsSaveData::vSyncEnabled);
    tech.add("softwareCursor", &TechSettingsSaveData::softwareCursor);
    tech.add("monitorNum", &TechSettingsSaveData::monitorNum);
    tech.add("resNum", &TechSettingsSaveData::resNum);
    tech.add("fullScreen", &TechSettingsSaveData::fullScreen);
    tech.add("player1Controller", &TechSettingsSaveData::player1Controller);
    tech.add("player2Controller", &TechSettingsSaveData::player2Controller);
    tech.add("player1Keyboard", &TechSettingsSaveData::player1Keyboard);
    tech.add("player1Gamepad", &TechSettingsSaveData::player1Gamepad);
    tech.add("player2Gamepad", &TechSettingsSaveData::player2Gamepad);
    // When a stream lacks a member named here, the record keeps what its creation gave it, or is
    // set from a null value if its class has absentMembersZero. Conversely, a stored member with
    // no entry here is still parsed but reaches no field.
    tech.add("currentVersion", &TechSettingsSaveData::currentVersion);
    tech.add("saveSlot", &TechSettingsSaveData::saveSlot);
    tech.enter(registry);
}

}  // namespace gorvanth
