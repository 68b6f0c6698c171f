// The layer buttons down the left, the three drop-down groups of the top bar and the settings of a test play.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"

namespace gorvanth {
namespace {

/// White marks the chosen layer, a quiet blue the others.
constexpr Color kChosenLayer{1, 1, 1, 1};
constexpr Color kOtherLayer{0.25F, 0.4F, 0.85F, 1};

// The edges are found by the child name "ButtonEdges", so renaming that child in the scene stops
// the colouring without any error; a lookup that yields no Image is simply passed over.
void colourEdges(Ref<Node> button, Color color) {
    if (const Ref<Image> edges = componentOf<Image>(findBelow(button, "ButtonEdges"))) {
        edges->color = color;
    }
}

// One row per layer button. The panel and the button are pointers to members, not nodes, so the
// rows can be constants while the nodes are read from the editor at the moment of the press.
struct LayerButton {
    std::string_view interface;
    std::string_view layer;
    Ref<Node> LevelEditor::* panel;
    Ref<Node> LevelEditor::* button;
};

// Common path of the layer buttons: it records the choice, resets every panel and button edge,
// then shows and lights the chosen pair.
void chooseLayer(LevelEditor& editor, const LayerButton& row) {
    editor.currentInterface = row.interface;
    editor.currentLayer = row.layer;
    // This hides all the panels and dims all the layer buttons, so it has to run before the chosen
    // panel is shown and its button lit; the other way round, the press would leave nothing chosen
    // on screen.
    editor.DeactivateInterfaces();
    editor.ClearSelections(true);
    setShown(editor.*row.panel, true);
    colourEdges(editor.*row.button, kChosenLayer);
}

constexpr LayerButton kWalls{"Walls", "Walls", &LevelEditor::wallInterface, &LevelEditor::wallsButton};
constexpr LayerButton kFloors{"Floors", "Floors", &LevelEditor::floorInterface, &LevelEditor::floorsButton};
// The three floor layers share one interface name and one panel and differ in currentLayer and in
// the button that lights up.
constexpr LayerButton kFloors2{"Floors", "Floors2", &LevelEditor::floorInterface, &LevelEditor::floors2Button};
constexpr LayerButton kFloors3{"Floors", "Floors3", &LevelEditor::floorInterface, &LevelEditor::floors3Button};
constexpr LayerButton kObjects{"Objects", "Objects", &LevelEditor::objectInterface, &LevelEditor::objectsButton};
constexpr LayerButton kAgents{"Agents", "Agents", &LevelEditor::agentInterface, &LevelEditor::agentsButton};
constexpr LayerButton kLights{"Lights", "Lights", &LevelEditor::lightInterface, &LevelEditor::lightsButton};
constexpr LayerButton kPatrolPoints{"PatrolPoints", "PatrolPoints", &LevelEditor::patrolPointInterface,
                                    &LevelEditor::patrolPointsButton};
constexpr LayerButton kItems{"Items", "Items", &LevelEditor::itemInterface, &LevelEditor::itemsButton};

/// The owner field of the floors stands in a row of its own, which the second and third layers hide.
void showFloorOwner(LevelEditor& editor, bool shown) {
    if (editor.ownedByIDFloor) {
        setShown(editor.ownedByIDFloor->node()->parent(), shown);
    }
}

/// Opens one group and closes the other two, or closes it when it is open.
void toggleGroup(LevelEditor& editor, Ref<Node> group) {
    // The state is read before HideTopMenus, which closes this group too. Read afterwards, it
    // would always be closed and a second press could never shut the group.
    const bool open = group && group->activeSelf();
    editor.HideTopMenus();
    setShown(group, !open);
}

}  // namespace

void LevelEditor::PressedWallsButton() {
    chooseLayer(*this, kWalls);
}

void LevelEditor::PressedFloorsButton() {
    chooseLayer(*this, kFloors);
    // The owner row has to be shown again here, because a visit to the second or third floor layer
    // leaves it hidden in the shared panel.
    showFloorOwner(*this, true);
}

void LevelEditor::PressedFloors2Button() {
    chooseLayer(*this, kFloors2);
    showFloorOwner(*this, false);
}

void LevelEditor::PressedFloors3Button() {
    chooseLayer(*this, kFloors3);
    showFloorOwner(*this, false);
}

void LevelEditor::PressedObjectsButton() {
    chooseLayer(*this, kObjects);
}

void LevelEditor::PressedAgentsButton() {
    chooseLayer(*this, kAgents);
}

void LevelEditor::PressedLightsButton() {
    chooseLayer(*this, kLights);
}

void LevelEditor::PressedPatrolPointsButton() {
    chooseLayer(*this, kPatrolPoints);
}

void LevelEditor::PressedItemsButton() {
    chooseLayer(*this, kItems);
}

// Puts the layer interface back to nothing chosen. It also hides chunkInterface, which belongs to
// none of the layer buttons, and both chunk selection boxes, so a caller that wants any of these
// visible must show them afterwards.
void LevelEditor::DeactivateInterfaces() {
    for (const Ref<Node> panel : {wallInterface, floorInterface, objectInterface, agentInterface, lightInterface,
                                  patrolPointInterface, itemInterface, chunkInterface}) {
        setShown(panel, false);
    }
    for (const Ref<Node> button : {wallsButton, floorsButton, floors2Button, floors3Button, objectsButton, agentsButton,
                                   lightsButton, patrolPointsButton, itemsButton}) {
        colourEdges(button, kOtherLayer);
    }
    setShown(chunkSelectionBox, false);
    setShown(chunkSelectionBox2, false);
}

void LevelEditor::PressedFileButton() {
    toggleGroup(*this, fileButtons);
}

void LevelEditor::PressedPlaySettingsButton() {
    toggleGroup(*this, playSettingsButtons);
}

void LevelEditor::PressedModeButton() {
    toggleGroup(*this, modeButtons);
}

void LevelEditor::HideFileButtons() {
    setShown(fileButtons, false);
}

void LevelEditor::HidePlaySettingsButtons() {
    setShown(playSettingsButtons, false);
}

void LevelEditor::HideModeButtons() {
    setShown(modeButtons, false);
}

// toggleGroup relies on this covering all three groups, and ActivateLoadMenu uses it to clear the
// top bar; a new drop-down group has to be added here as well.
void LevelEditor::HideTopMenus() {
    HideFileButtons();
    HidePlaySettingsButtons();
    HideModeButtons();
}

void LevelEditor::PressedLightingButton() {
    std::string label = interfaceText("Lighting") + ": ";
    // Any value other than "Full" turns into "Full", so an unknown setting recovers on the first
    // press. The stored value is "Med", while the caption uses the text key "Medium".
    if (gc->lightingType == "Full") {
        gc->lightingType = "Med";
        label += interfaceText("Medium");
    } else {
        gc->lightingType = "Full";
        label += interfaceText("Full");
    }
    lightingButtonText->text = label;
}

void LevelEditor::PressedStaticChunkDifficultyButton() {
    int& difficulty = gc->staticChunkDifficulty;
    // Steps 1, 2, 3 and back to 1. A value outside that range is left as it is and still shown, so
    // a 0 stays 0 however often the button is pressed.
    if (difficulty >= 1 && difficulty <= 3) {
        difficulty = difficulty == 3 ? 1 : difficulty + 1;
    }
    staticChunkDifficultyText->text = interfaceText("Difficulty") + ": " + std::to_string(difficulty);
}

void LevelEditor::PressedRandomizeLevelContentList() {
    // The type is set before the list is made, because the load window picks its title, buttons,
    // help text and remembered scroll position by it. The three methods below keep the same order.
    scrollingMenuType = "LoadRandomizeLevelContent";
    CreateRandomizeLevelContentList();
}

void LevelEditor::PressedRandomizeQuests() {
    scrollingMenuType = "LoadRandomizeQuests";
    CreateRandomizeQuestsList();
}

void LevelEditor::PressedAllowTeleport() {
    scrollingMenuType = "LoadAllowTeleport";
    CreateAllowTeleportList();
}

void LevelEditor::PressedUseOnlyChunkPacks() {
    scrollingMenuType = "LoadUseOnlyChunkPacks";
    CreateUseOnlyChunkPacksList();
}

}  // namespace gorvanth
