/*
 * Builds a hidden settings panel and gives its controls their behaviour. The builder creates the
 * widgets and puts the component on the screen node, and onCreate finds the widgets by name, so
 * both rely on one set of node names. Finished text edits and button presses call the component's
 * methods, which change its own fields or pass the request to the LevelEditor on the same node.
 * Setters test a widget handle before writing text, so the stored value changes even when the
 * widget was not found.
 */
#include "editor/level_editor_menus.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/input_field.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Widget;

// Highest theme index, so the theme buttons cycle through 0 to 5.
constexpr int kLastLevelTheme = 5;

// Finds a named node under the parent and takes the component of type T from it.
template <class T>
Ref<T> partBelow(Ref<Node> parent, std::string_view name) {
    return componentOf<T>(findBelow(parent, name));
}

using Press = void (LevelEditorMenus::*)();

// Binds a menu method to its component as a plain callback. The handle is captured by value, and
// the parentheses around the member access are required because a call binds tighter than the .*
// operator.
std::function<void()> press(Ref<LevelEditorMenus> menus, Press action) {
    return [menus, action] { ((*menus).*action)(); };
}

/// Buttons whose captions stay as they are: the panel is never shown.
void buttons(const Widget& parent, Ref<LevelEditorMenus> menus,
             std::initializer_list<std::pair<const char*, Press>> rows) {
    for (const auto& [name, action] : rows) {
        parent.button(name, "-", press(menus, action));
    }
}

}  // namespace

// Node names here must match the ones onCreate looks up; rename them in both places. The component
// is fetched before any control is made because every callback captures its handle.
void buildLevelEditorMenusPanel(Ref<Node> screen) {
    const Widget unused = Widget(screen).group("Unused").hidden();
    const Ref<LevelEditorMenus> menus = screen->getOrAdd<LevelEditorMenus>();
    const Widget campaign = unused.column("CampaignEditor");
    campaign.inputField("CampaignName").get<InputField>()->onEndEdit.add([menus](const std::string& text) {
        menus->SetCampaignName(text);
    });
    campaign.inputField("CampaignDescription").get<InputField>()->onEndEdit.add([menus](const std::string& text) {
        menus->SetCampaignDescription(text);
    });
    const Ref<InputField> count = campaign.inputField("NumLevels").get<InputField>();
    // The handler ignores the text it is passed, since EnteredNumLevels reads the field itself.
    count->onEndEdit.add([menus](const std::string&) { menus->EnteredNumLevels(); });
    buttons(campaign, menus,
            {{"CampaignEditorButton", &LevelEditorMenus::PressedCampaignEditorButton},
             {"LevelListButton", &LevelEditorMenus::PressedLevelListButton},
             {"CampaignSaveButton", &LevelEditorMenus::PressedCampaignSaveButton},
             {"CampaignLoadButton", &LevelEditorMenus::PressedCampaignLoadButton},
             {"ChunkEditorButton", &LevelEditorMenus::PressedChunkEditorButton},
             {"LevelEditorButton", &LevelEditorMenus::PressedLevelEditorButton}});
    const Widget settings = unused.column("LevelSettings");
    const Widget randomized = settings.group("LevelRandomized");
    randomized.label("Text2", "-");
    buttons(randomized, menus,
            {{"IncreaseButton", &LevelEditorMenus::PressedIncreaseLevelRandomized},
             {"DecreaseButton", &LevelEditorMenus::PressedDecreaseLevelRandomized}});
    const Widget userLevel = settings.group("SelectUserLevel");
    userLevel.label("Text2", "-");
    buttons(userLevel, menus, {{"SelectButton", &LevelEditorMenus::PressedSelectUserLevel}});
    const Widget theme = settings.group("LevelTheme");
    theme.label("Text2", "-");
    buttons(theme, menus,
            {{"IncreaseButton", &LevelEditorMenus::PressedIncreaseLevelTheme},
             {"DecreaseButton", &LevelEditorMenus::PressedDecreaseLevelTheme}});
    buttons(settings, menus, {{"LevelSettingsOKButton", &LevelEditorMenus::PressedLevelSettingsOKButton}});
}

void LevelEditorMenus::onCreate() {
    // Taken from this component's own node, so the editor has to sit on the same screen; the
    // forwarding buttons use this handle directly.
    levelEditor = node()->get<LevelEditor>();
    const Ref<Node> unused = findBelow(node(), "Unused");
    campaignEditor = findBelow(unused, "CampaignEditor");
    campaignNameField = partBelow<InputField>(campaignEditor, "CampaignName");
    campaignDescriptionField = partBelow<InputField>(campaignEditor, "CampaignDescription");
    numLevelsField = partBelow<InputField>(campaignEditor, "NumLevels");
    levelSettings = findBelow(unused, "LevelSettings");
    // Three groups each hold a "Text2" label, so the search starts from the group and not from the
    // settings panel.
    levelRandomizedText = partBelow<Label>(findBelow(levelSettings, "LevelRandomized"), "Text2");
    selectUserLevelText = partBelow<Label>(findBelow(levelSettings, "SelectUserLevel"), "Text2");
    levelThemeText = partBelow<Label>(findBelow(levelSettings, "LevelTheme"), "Text2");
}

// Starts a blank campaign. The setters are used so the text boxes are emptied along with the
// stored values, and the count box shows "0". The theme and the userCreated flag keep their
// values.
void LevelEditorMenus::PressedCampaignEditorButton() {
    SetCampaignName("");
    SetCampaignDescription("");
    SetNumLevels(0);
    levelNameList.clear();
    levelThemeList.clear();
    levelList.clear();
}

void LevelEditorMenus::SetCampaignName(std::string newName) {
    // Copied first, because the parameter is moved from below.
    campaignName = newName;
    if (campaignNameField) {
        campaignNameField->setText(std::move(newName));
    }
}

void LevelEditorMenus::SetCampaignDescription(std::string newName) {
    campaignDescription = newName;
    if (campaignDescriptionField) {
        campaignDescriptionField->setText(std::move(newName));
    }
}

void LevelEditorMenus::SetNumLevels(int newNum) {
    numLevels = newNum;
    if (numLevelsField) {
        // Written without notification, since EnteredNumLevels reaches this line while handling an
        // edit of the same field.
        numLevelsField->setText(std::to_string(newNum), engine::Notify::No);
    }
}

void LevelEditorMenus::EnteredNumLevels() {
    // Text that does not parse counts as 0 and is written back, so typing "abc" leaves the box
    // showing "0".
    SetNumLevels(numLevelsField ? engine::parseInt(numLevelsField->text()).value_or(0) : 0);
}

void LevelEditorMenus::PressedLevelListButton() {
    levelEditor->PressedLoadLevelListCampaign();
}

void LevelEditorMenus::PressedCampaignSaveButton() {
    levelEditor->SaveCampaign(true);
}

void LevelEditorMenus::PressedCampaignLoadButton() {
    levelEditor->PressedLoadCampaigns();
}

void LevelEditorMenus::PressedSelectUserLevel() {
    levelEditor->PressedLoadLevels();
}

void LevelEditorMenus::PressedIncreaseLevelRandomized() {
    // There are only two states, so stepping up and stepping down are the same toggle.
    userCreated = !userCreated;
}

void LevelEditorMenus::PressedDecreaseLevelRandomized() {
    userCreated = !userCreated;
}

void LevelEditorMenus::SetLevelThemeText() {
    if (levelThemeText) {
        // Themes count from 0 but their name keys from 1: theme 5 looks up "Floor6Name".
        levelThemeText->text = gc->nameDB->GetName("Floor" + std::to_string(levelTheme + 1) + "Name", "Interface");
    }
}

void LevelEditorMenus::PressedIncreaseLevelTheme() {
    // Wraps past the end: 4 goes to 5, then 5 goes to 0.
    levelTheme = levelTheme >= kLastLevelTheme ? 0 : levelTheme + 1;
    SetLevelThemeText();
}

void LevelEditorMenus::PressedDecreaseLevelTheme() {
    // Wraps the other way: 0 goes to 5.
    levelTheme = levelTheme <= 0 ? kLastLevelTheme : levelTheme - 1;
    SetLevelThemeText();
}

}  // namespace gorvanth
