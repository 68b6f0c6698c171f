// A campaign-settings panel beside the editor, kept in a hidden branch of its screen. What it holds reaches no file:
// the campaign that the editor saves takes its name, levels and themes from the editor's own campaign mode.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditorMenus : public Component {
public:
    void onCreate() override;

    // The panels, under the editor's hidden "Unused"
    Ref<Node> campaignEditor;
    Ref<InputField> campaignNameField;
    Ref<InputField> campaignDescriptionField;
    Ref<InputField> numLevelsField;
    Ref<Node> levelSettings;
    Ref<Label> levelRandomizedText;
    Ref<Label> selectUserLevelText;
    Ref<Label> levelThemeText;
    Ref<LevelEditor> levelEditor;

    // The campaign being set up
    std::string campaignName;
    std::string campaignDescription;
    int numLevels = 0;
    List<std::string> levelNameList;
    List<int> levelThemeList;
    List<Shared<LevelData>> levelList;
    bool userCreated = false;
    int levelTheme = 0;  ///< 0 to 5

    void PressedCampaignEditorButton();
    void SetCampaignName(std::string newName);
    void SetCampaignDescription(std::string newName);
    void SetNumLevels(int newNum);
    void EnteredNumLevels();
    void PressedLevelListButton();
    void PressedCampaignSaveButton();
    void PressedCampaignLoadButton();
    void PressedIncreaseLevelRandomized();
    void PressedDecreaseLevelRandomized();
    void PressedSelectUserLevel();
    void SetLevelThemeText();
    void PressedIncreaseLevelTheme();
    void PressedDecreaseLevelTheme();
    // These three buttons are there and do nothing.
    void PressedChunkEditorButton() {}
    void PressedLevelEditorButton() {}
    void PressedLevelSettingsOKButton() {}
};

/// Builds the hidden "Unused" branch with the two panels under the editor's screen.
void buildLevelEditorMenusPanel(Ref<Node> screen);

}  // namespace gorvanth
