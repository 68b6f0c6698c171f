/*
 * Drives the level editor through its panel fields, layer buttons, tools, keys and mouse, then
 * reads back the field texts, the labels beside them and the values stored in the cells. A test
 * first makes a canvas, then chooses a layer, and only then touches cells, because the layer
 * button decides which fields the selection fills and which cells a click or a drag reaches. Cells
 * are either filled by hand and given to SelectTile, or drawn with LeftClickAction or a simulated
 * drag. Selecting copies a cell's values into the panel, while typing writes from the panel into
 * the selected cells. Held keys and open windows are followed by runFrames, so that the editor
 * sees the change before it is checked.
 */
#include "camera/camera_script.h"
#include "core/scene_lookup.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level_editor_content_test.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The helpers agree on their cells: selectTwoAgents fills columns 3 and 6 of row 4, and chanceOf
// reads from that same row, so a test names an agent by its column alone.
class LevelEditorPanel : public LevelEditorContainers {
protected:
    /// Two agents of the chunk, both selected.
    void selectTwoAgents(int chance1, int chance2) {
        newChunk("0");
        // The agents layer is chosen before the cells are selected, so that the selection fills
        // the agents' fields, the ones the tests read and type into.
        editor->PressedAgentsButton();
        for (const auto& [x, chance] : {std::pair{3, chance1}, std::pair{6, chance2}}) {
            const LevelEditor::Tile agent = cell(editor->agentTiles, x, 4);
            agent->tileFilled = true;
            agent->setTileName("Cop");
            agent->setSpawnChance(chance);
            // The second call adds to the selection instead of replacing it, which is why a chance
            // typed later reaches both agents.
            editor->SelectTile(agent, true);
        }
    }

    // Reads the stored value and not the panel's text, since the two may differ: a field showing
    // "abc" goes with a stored 0.
    int chanceOf(int x) const { return cell(editor->agentTiles, x, 4)->spawnChance(); }

    /// Escape opens the pause menu over a mouse button held since before, which is let go under the menu; then the
    /// menu closes.
    void letGoUnderThePauseMenu(int button) {
        // The order matters: the button must still be down when the menu opens and must come up
        // before it closes, so that the editor is not running at the moment of the release.
        press(engine::Key::Escape);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(gc->menuGUI->onMenuReal);
        mouse(button, false);
        gc->menuGUI->CloseMainMenu();
        // Frames pass with the menu gone and the button already up, which gives the editor its
        // chance to notice that the drag is over.
        runFrames(2);
    }
};

// With 50 and 60 selected together there is no single chance to show, so the field is blank, while
// the name both agents share still appears.
TEST_F(LevelEditorPanel, AChanceOnWhichTheSelectionDiffersShowsBlankAndIsKept) {
    selectTwoAgents(50, 60);
    EXPECT_EQ(textOf(editor->spawnChanceAgent), "");
    EXPECT_EQ(textOf(editor->tileNameAgent), "Cop");
    // Typing nothing into the blank field must count as no change. Stored as a number, it would
    // overwrite both the 50 and the 60.
    type(editor->spawnChanceAgent, "");
    EXPECT_EQ(chanceOf(3), 50);
    EXPECT_EQ(chanceOf(6), 60);

    // What is typed, the number both cells then hold, and the text left in the field.
    struct Row {
        std::string typed;
        int stored;
        std::string shown;
    };
    // Numbers are held within 0 to 100 and the field is rewritten to match: 150 becomes 100 and -5
    // becomes 0. Text that is not taken as a number stores 0 but stays in the field as typed. That
    // covers letters, a value too large for a 32-bit int and a number with a space before it. The
    // rows run in order on the same two agents, so each starts from what the last one left.
    for (const Row& row : {Row{"150", 100, "100"}, Row{"70", 70, "70"}, Row{"-5", 0, "0"}, Row{"abc", 0, "abc"},
                           Row{"99999999999", 0, "99999999999"}, Row{" 7", 0, " 7"}}) {
        type(editor->spawnChanceAgent, row.typed);
        EXPECT_EQ(chanceOf(3), row.stored) << row.typed;
        EXPECT_EQ(chanceOf(6), row.stored) << row.typed;
        EXPECT_EQ(textOf(editor->spawnChanceAgent), row.shown) << row.typed;
    }
}

TEST_F(LevelEditorPanel, AFieldShowsTheNameItHoldsWholeAndItsRowStaysInsideThePanel) {
    newChunk("0");
    editor->PressedWallsButton();
    const Ref<InputField> field = editor->tileNameWall;
    // The label inside the field draws the typed text, so its own rectangle is the room that the
    // text has.
    const Ref<Label> text = field->node()->find("Text")->get<Label>();
    for (const char* name : {"WallsNormal", "WallsHideout", "ElectronicPlates"}) {
        field->setText(name);
        runFrames(1);
        // The preferred width is what the text would take on one line. No wider than the rectangle
        // means that the name is neither cut off nor wrapped.
        EXPECT_LE(text->preferredWidth(), text->node()->get<RectNode>()->rect().width) << name;
    }
    const Rect panel = findBelow(editor->node(), "LevelEditorInterfaces")->get<RectNode>()->screenRect();
    // The walk starts at the field's parent, so the caption, the label and any button of the row
    // are measured along with the field. Only the left and right edges are compared; height is
    // not.
    for (const Ref<RectNode> part : field->node()->parent()->getAllInChildren<RectNode>()) {
        const Rect shown = part->screenRect();
        EXPECT_GE(shown.x, panel.x) << part->node()->name;
        EXPECT_LE(shown.x + shown.width, panel.x + panel.width) << part->node()->name;
    }
}

TEST_F(LevelEditorPanel, FloorsAndLightsShowTheirOwnDefaultsAndLimits) {
    newChunk("0");
    editor->PressedFloors2Button();
    // The second floor layer starts on layer 1, while the first, checked further down, starts on
    // 0. The owner's row is hidden here but still holds its default of 1.
    EXPECT_EQ(textOf(editor->layerFloor), "1");
    EXPECT_EQ(textOf(editor->ownedByIDFloor), "1");
    EXPECT_FALSE(editor->ownedByIDFloor->node()->parent()->activeSelf());
    const LevelEditor::Tile floor = cell(editor->floorTiles2, 1, 1);
    floor->tileFilled = true;
    floor->setTileName("Normal");
    editor->SelectTile(floor, true);
    // A layer above the limit is lowered to it: 3 is stored as 2, and the field is rewritten to
    // show 2.
    type(editor->layerFloor, "3");
    EXPECT_EQ(floor->floorLayer(), 2);
    EXPECT_EQ(textOf(editor->layerFloor), "2");
    editor->PressedFloorsButton();
    EXPECT_TRUE(editor->ownedByIDFloor->node()->parent()->activeSelf());
    EXPECT_EQ(textOf(editor->layerFloor), "0");

    editor->PressedLightsButton();
    const LevelEditor::Tile light = cell(editor->lightTiles, 2, 2);
    light->tileFilled = true;
    light->setTileName("Lamp");
    editor->SelectTile(light, true);
    EXPECT_EQ(textOf(editor->lightSizeLight), "2");
    // A light's size has a lower limit of 1, so a typed 0 is raised to 1.
    type(editor->lightSizeLight, "0");
    EXPECT_EQ(light->lightSize(), 1);
}

// An owner of 0 is displayed as 1, so comparing displayed texts would take owners 0 and 1 for
// equal. The blank expected for that pair shows that the stored numbers are what is compared.
TEST_F(LevelEditorPanel, AFloorOwnedByNoneAndOneOwnedByOneDifferThoughBothShowOne) {
    newChunk("0");
    // Pointers to members let one loop body cover floors and lights: the button that opens the
    // layer, its cells, the setter, the field to read, the two values to store and the text
    // expected.
    struct Row {
        void (LevelEditor::*button)();
        LevelEditor::TileList LevelEditor::* tiles;
        void (LevelEditorTile::*set)(int);
        Ref<InputField> LevelEditor::* field;
        int first;
        int second;
        std::string shown;
    };
    for (const Row& row : {
             Row{&LevelEditor::PressedFloorsButton, &LevelEditor::floorTiles, &LevelEditorTile::setOwnedByID,
                 &LevelEditor::ownedByIDFloor, 0, 1, ""},
             Row{&LevelEditor::PressedFloorsButton, &LevelEditor::floorTiles, &LevelEditorTile::setOwnedByID,
                 &LevelEditor::ownedByIDFloor, 0, 0, "1"},
             Row{&LevelEditor::PressedLightsButton, &LevelEditor::lightTiles, &LevelEditorTile::setLightSize,
                 &LevelEditor::lightSizeLight, 0, 2, ""},
         }) {
        ((*editor).*row.button)();
        // The values go to the neighbouring cells 1 and 2 of row 1. The second floor row uses the
        // same cells as the first and overwrites its 1 with 0, so that both owners are 0 and the
        // field shows "1".
        for (const auto& [x, value] : {std::pair{1, row.first}, std::pair{2, row.second}}) {
            const LevelEditor::Tile tile = cell((*editor).*row.tiles, x, 1);
            tile->tileFilled = true;
            tile->setTileName("Normal");
            ((*tile).*row.set)(value);
            editor->SelectTile(tile, true);
        }
        EXPECT_EQ(textOf((*editor).*row.field), row.shown) << row.first << " and " << row.second;
    }
}

TEST_F(LevelEditorPanel, ADoorsVariantIsNamedAndAnUnnamedOneShowsADash) {
    newChunk("0");
    editor->PressedObjectsButton();
    const LevelEditor::Tile door = cell(editor->objectTiles, 2, 2);
    door->tileFilled = true;
    door->setTileName("Door");
    door->setExtraVar(10);
    editor->SelectTile(door, true);
    // The label is looked up afresh on each call, from the row that holds the field, so the same
    // lambda reads the text before and after the refresh.
    const auto label = [&] {
        return componentOf<Label>(editor->extraVarObject->node()->parent()->findDeep("NameText"))->text;
    };
    // Variant 10 has a name, taken from the name table, and the number's row is shown while the
    // row for text stays hidden.
    EXPECT_EQ(label(), gc->nameDB->GetName("PanicRoom", "Interface"));
    EXPECT_TRUE(editor->extraVarObject->node()->parent()->activeSelf());
    EXPECT_FALSE(editor->extraVarStringObject->node()->parent()->activeSelf());
    door->setExtraVar(6);
    // The variant was changed on the tile itself, without going through the panel, so the panel is
    // refreshed before the label is read. Variant 6 has no name and gives the dash.
    editor->UpdateInterface(false);
    EXPECT_EQ(label(), "-");
}

TEST_F(LevelEditorPanel, DrawingStampsThePanelAndOnlyWallsAndFloorsAreDrawnOver) {
    newChunk("0");
    editor->EnterDrawMode();
    type(editor->tileNameWall, "Wood");
    type(editor->spawnChanceWall, "40");
    const LevelEditor::Tile wall = cell(editor->wallTiles, 1, 1);
    // A click in Draw mode copies the panel's values to the cell: the typed name and the typed
    // chance of 40 both arrive.
    editor->LeftClickAction(wall);
    EXPECT_EQ(wall->tileName(), "Wood");
    EXPECT_EQ(wall->spawnChance(), 40);
    type(editor->tileNameWall, "Steel");
    // A wall that is already filled takes the new name, unlike the object below, which keeps the
    // first one it was given.
    editor->LeftClickAction(wall);
    EXPECT_EQ(wall->tileName(), "Steel");

    editor->PressedObjectsButton();
    editor->EnterDrawMode();
    type(editor->tileNameObject, "Safe");
    const LevelEditor::Tile object = cell(editor->objectTiles, 4, 4);
    editor->LeftClickAction(object);
    type(editor->tileNameObject, "Door");
    // The cell already holds a Safe, so this click changes nothing, and it does not select the
    // object either, as the empty selection shows.
    editor->LeftClickAction(object);
    EXPECT_EQ(object->tileName(), "Safe");
    EXPECT_TRUE(editor->selectedTiles.empty());

    editor->PressedPatrolPointsButton();
    editor->EnterDrawMode();
    const LevelEditor::Tile point = cell(editor->patrolPointTiles, 5, 5);
    editor->LeftClickAction(point);
    EXPECT_TRUE(point->tileFilled);
    // The first patrol point drawn gets number 1 without any number having been typed.
    EXPECT_EQ(point->patrolNum(), 1);

    // In Draw mode the right button erases the cell under it.
    editor->RightClickAction(point);
    EXPECT_FALSE(point->tileFilled);
}

TEST_F(LevelEditorPanel, AnErasedCellKeepsItsValuesForWhatABlankFieldDrawsThereNext) {
    newChunk("0");
    editor->PressedAgentsButton();
    editor->EnterDrawMode();
    type(editor->tileNameAgent, "Cop");
    type(editor->spawnChanceAgent, "40");
    type(editor->ownerIDAgent, "3");
    const LevelEditor::Tile agent = cell(editor->agentTiles, 2, 2);
    editor->LeftClickAction(agent);
    // Erasing only clears the filled mark. The chance of 40 and the owner of 3 stay in the cell,
    // and the rest of the test relies on that.
    editor->RightClickAction(agent);
    EXPECT_FALSE(agent->tileFilled);
    EXPECT_EQ(agent->spawnChance(), 40);

    // A blank field means "leave this value alone", so the next drawing fills the cell again
    // without writing a chance or an owner, and the old 40 and 3 come back into use.
    editor->spawnChanceAgent->setText("");
    editor->ownerIDAgent->setText("");
    editor->LeftClickAction(agent);
    EXPECT_TRUE(agent->tileFilled);
    EXPECT_EQ(agent->spawnChance(), 40);
    EXPECT_EQ(agent->ownerID(), 3);
}

// Space still switches the mode in a campaign or a chunk pack, but the text naming the tool stays
// empty there. Only a canvas that can be drawn on names its tool.
TEST_F(LevelEditorPanel, SpaceInACampaignOrAChunkPackNamesNoTool) {
    ASSERT_TRUE(editor->campaignMode);
    press(engine::Key::Space);
    EXPECT_EQ(editor->mode, "Draw");
    EXPECT_EQ(editor->modeText->text, "") << "a campaign has no canvas to draw on";
    newChunk("0");
    EXPECT_EQ(editor->modeText->text, gc->nameDB->GetName("SelectMode", "Interface"));
    editor->PressedChunkPacksButton();
    // Leaving the chunk for the chunk packs raises a question first, and Yes is what carries out
    // the switch.
    editor->PressedYesButton();
    runFrames(2);
    press(engine::Key::Space);
    EXPECT_EQ(editor->mode, "Draw");
    EXPECT_EQ(editor->modeText->text, "");
}

TEST_F(LevelEditorPanel, KeysSwitchToolsShowOneLayerZoomAndCloseTheTopWindow) {
    newChunk("0");
    EXPECT_EQ(editor->mode, "Select");
    press(engine::Key::Space);
    EXPECT_EQ(editor->mode, "Draw");
    EXPECT_EQ(editor->modeText->text, gc->nameDB->GetName("DrawMode", "Interface"));
    press(engine::Key::Space);
    EXPECT_EQ(editor->mode, "Select");

    // Holding Shift shows the current layer alone. On a new chunk that is the walls, so the
    // objects' tilemap is hidden until the key is let go.
    key(engine::Key::LeftShift, true);
    runFrames(1);
    EXPECT_TRUE(editor->showingOneLayer);
    EXPECT_TRUE(editor->tilemapWallRenderData->activeSelf());
    EXPECT_FALSE(editor->tilemapObjectRenderData->activeSelf());
    key(engine::Key::LeftShift, false);
    runFrames(1);
    EXPECT_FALSE(editor->showingOneLayer);
    EXPECT_TRUE(editor->tilemapObjectRenderData->activeSelf());
    // Typing keeps one layer from being chosen, but letting go of the key still brings every layer back.
    key(engine::Key::LeftShift, true);
    runFrames(1);
    editor->tileNameWall->focus();
    key(engine::Key::LeftShift, false);
    runFrames(1);
    EXPECT_FALSE(editor->showingOneLayer);
    // With the name field focused, Shift belongs to the typing and must not hide the other layers.
    key(engine::Key::LeftShift, true);
    runFrames(1);
    EXPECT_FALSE(editor->showingOneLayer);
    key(engine::Key::LeftShift, false);
    editor->tileNameWall->unfocus();
    runFrames(1);

    // The zoom is set directly before each key, so the result does not depend on where the editor
    // started. Z lowers it, from 0.45 to 0.4, and X raises it, from 0.95 to 1.
    gc->cameraScript->zoomLevel = 0.45F;
    press(engine::Key::Z);
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 0.4F);
    gc->cameraScript->zoomLevel = 0.95F;
    press(engine::Key::X);
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 1);

    // Two windows are opened on top of each other: the help screen, then the question raised by
    // the levels button. Escape takes only the upper one and counts as No, so the editor does not
    // enter level mode. The second Escape closes the help.
    editor->OpenHelpScreen("Mode");
    editor->PressedLevelsButton();
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->yesNoSelection->activeSelf());
    EXPECT_FALSE(editor->recentYesNoChoice);
    EXPECT_TRUE(editor->helpScreen->activeSelf());
    EXPECT_FALSE(editor->levelMode);
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->helpScreen->activeSelf());
}

TEST_F(LevelEditorPanel, HeldShiftKeepsTheChosenLayerAloneInViewUntilLetGo) {
    newChunk("0");
    key(engine::Key::LeftShift, true);
    runFrames(1);
    // The layer changes while Shift is still down, so the single visible layer has to move from
    // walls to objects without a new key press.
    editor->PressedObjectsButton();
    runFrames(1);
    EXPECT_TRUE(editor->tilemapObjectRenderData->activeSelf()) << "the layer chosen under the key shows";
    EXPECT_FALSE(editor->tilemapWallRenderData->activeSelf());
    // Let go over a window that takes the keys, the key still brings every layer back once the window is gone.
    editor->PressedLoad();
    ASSERT_TRUE(editor->loadMenu->activeSelf());
    key(engine::Key::LeftShift, false);
    runFrames(1);
    // The key came up while the load window was open. The frame after the window closes is where
    // the editor must find it released and restore the layers.
    editor->PressedCancelLoad();
    runFrames(1);
    EXPECT_FALSE(editor->showingOneLayer);
    EXPECT_TRUE(editor->tilemapWallRenderData->activeSelf());
}

TEST_F(LevelEditorPanel, ARubberBandDraggedOffTheCanvasCoversTheSameCellsFromEitherEnd) {
    // Cells are 0.64 wide and centred on multiples of that, so 0.64 * 6 is the middle of row or
    // column 6. The canvas begins at -0.32, which puts -0.5 just outside it.
    const Vec2 offLeft{-0.5F, 0.64F * 6};
    const Vec2 offBelow{0.64F * 6, -0.5F};
    // The last entry is the direction in which the covered cells run: up column 0 for the left
    // edge, along row 0 for the bottom one. Both drags are made from either end.
    for (const auto& [from, to, along] :
         {std::tuple{tileCentre(0, 2), offLeft, Vec2i{0, 1}}, std::tuple{offLeft, tileCentre(0, 2), Vec2i{0, 1}},
          std::tuple{tileCentre(2, 0), offBelow, Vec2i{1, 0}}, std::tuple{offBelow, tileCentre(2, 0), Vec2i{1, 0}}}) {
        // A new chunk for each drag empties the canvas, so the count below covers the walls of
        // this drag alone.
        newChunk("0");
        editor->EnterDrawMode();
        type(editor->tileNameWall, "Wood");
        drag(from, to);
        int walls = 0;
        for (const LevelEditor::Tile& wall : editor->wallTiles) {
            walls += wall->tileFilled ? 1 : 0;
        }
        // From 2 to 6 inclusive makes five cells. Counting the whole canvas also catches a band
        // that spills into a neighbouring row or column, which the check of single cells would
        // miss.
        EXPECT_EQ(walls, 5) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
        for (int step = 2; step <= 6; ++step) {
            EXPECT_TRUE(cell(editor->wallTiles, step * along.x, step * along.y)->tileFilled) << step;
        }
    }
}

TEST_F(LevelEditorPanel, ARubberBandLetGoOverThePanelsStillCoversItsCellsOfTheCanvas) {
    waitForFadeIn();  // until then the editor's opening black, not its panel, is what the pointer is over
    newChunk("0");
    editor->EnterDrawMode();
    type(editor->tileNameWall, "Wood");
    moveTo(tileCentre(10, 2));
    mouse(0, true);
    const Vec2 panel = middleOf(editor->levelEditorInterfaces);
    moveOnScreenTo(panel);
    // The case only means something if the release really happens over the panels, so this is
    // required before the button is let go.
    ASSERT_TRUE(editor->overInterface);
    mouse(0, false);
    // The release point is turned back into a place on the canvas, since the band must reach as
    // far as the pointer did even though a panel covers that spot.
    const Vec2 end = gc->cameraScript->actualCamera->screenToWorld(panel);
    // Adding half a cell before dividing finds the cell whose centre is nearest: a height of 3.84
    // gives 4.16 / 0.64 = 6.5, so row 6. The result is capped at 15, the last row.
    const int lastRow = std::min(toInt((end.y + 0.32F) / 0.64F), 15);
    // The band must span more than its starting row, otherwise the corner at the last row would
    // prove nothing.
    ASSERT_GT(lastRow, 2);
    for (const auto& [x, y] : {std::pair{10, 2}, std::pair{15, 2}, std::pair{15, lastRow}}) {
        EXPECT_TRUE(cell(editor->wallTiles, x, y)->tileFilled) << x << ", " << y;
    }
    // Column 9 is just left of where the press began and must stay empty.
    EXPECT_FALSE(cell(editor->wallTiles, 9, 2)->tileFilled);
}

TEST_F(LevelEditorPanel, AToolSwitchedMidDragAppliesNoBandOfAnOlderPressAndLeavesNoneDrawn) {
    newChunk("0");
    editor->PressedObjectsButton();
    editor->EnterDrawMode();
    type(editor->tileNameObject, "Safe");
    const LevelEditor::Tile safe = cell(editor->objectTiles, 6, 6);
    editor->LeftClickAction(safe);
    editor->EnterSelectMode();
    // A finished drag in Select mode leaves behind a press at (2, 2). If a later release at (21,
    // 21) were joined to that old press, the band would take in the safe at (6, 6).
    drag(halfTileCentre(2, 2), halfTileCentre(3, 3));
    // The safe has to start unselected, so that finding it selected later can only come from a
    // wrongly applied band.
    editor->ClearSelections(false);

    // Drawing, then selecting while the button is still held: the band of the press before is not applied.
    press(engine::Key::Space);
    ASSERT_EQ(editor->mode, "Draw");
    moveTo(halfTileCentre(20, 20));
    // This press happens in Draw mode and draws an object at (20, 20) at once. It starts no
    // selection band, so switching to Select while it is held gives the release nothing to apply.
    mouse(0, true);
    press(engine::Key::Space);
    ASSERT_EQ(editor->mode, "Select");
    moveTo(halfTileCentre(21, 21));
    EXPECT_FALSE(editor->squareSelect->node()->activeSelf());
    mouse(0, false);
    EXPECT_TRUE(cell(editor->objectTiles, 20, 20)->tileFilled) << "the press drew";
    EXPECT_FALSE(editor->selectedTiles.contains(safe));

    // A band begun in Select mode and let go in Draw mode goes from the screen.
    moveTo(halfTileCentre(2, 2));
    mouse(0, true);
    moveTo(halfTileCentre(9, 9));
    ASSERT_TRUE(editor->squareSelect->node()->activeSelf());
    press(engine::Key::Space);
    ASSERT_EQ(editor->mode, "Draw");
    mouse(0, false);
    // Both band sprites are checked, because the release happens under a different tool from the
    // one that began the band.
    EXPECT_FALSE(editor->squareSelect->node()->activeSelf());
    EXPECT_FALSE(editor->squareSelect2->node()->activeSelf());

    // On the walls a band is a band in either tool: switched mid-drag, it shows as the new tool's alone and draws.
    editor->PressedWallsButton();
    type(editor->tileNameWall, "Wood");
    press(engine::Key::Space);
    ASSERT_EQ(editor->mode, "Select");
    moveTo(tileCentre(1, 1));
    mouse(0, true);
    moveTo(tileCentre(3, 2));
    press(engine::Key::Space);
    ASSERT_EQ(editor->mode, "Draw");
    runFrames(1);
    // On the walls squareSelect2 is the band of Draw mode and squareSelect that of Select mode.
    // After the switch only the first may be visible.
    EXPECT_TRUE(editor->squareSelect2->node()->activeSelf());
    EXPECT_FALSE(editor->squareSelect->node()->activeSelf());
    mouse(0, false);
    // The far corner of the drag is filled, so the release followed the tool in force at that
    // moment and not the one the press began with.
    EXPECT_TRUE(cell(editor->wallTiles, 3, 2)->tileFilled);
    EXPECT_FALSE(editor->squareSelect2->node()->activeSelf());
}

TEST_F(LevelEditorPanel, AButtonLetGoUnderThePauseMenuEndsItsDragSoThePointerAloneErasesNothing) {
    newChunk("0");
    editor->PressedObjectsButton();
    editor->EnterDrawMode();
    type(editor->tileNameObject, "Safe");
    for (int x = 10; x <= 14; ++x) {
        editor->LeftClickAction(cell(editor->objectTiles, x, 10));
    }
    // The erasing press begins at (10, 5), five rows away from the safes, so the press itself
    // removes none of them.
    moveTo(halfTileCentre(10, 5));
    mouse(1, true);
    ASSERT_NO_FATAL_FAILURE(letGoUnderThePauseMenu(1));
    // The pointer passes over the five safes with no button down. If the editor still believed the
    // right button was held, this would erase them.
    for (int x = 10; x <= 14; ++x) {
        moveTo(halfTileCentre(x, 10));
    }
    for (int x = 10; x <= 14; ++x) {
        EXPECT_TRUE(cell(editor->objectTiles, x, 10)->tileFilled) << x;
    }

    // A press begun on the panels (here the walls button, which chooses the layer afresh) and let go under the menu
    // leaves the next band on the canvas whole.
    editor->PressedWallsButton();
    editor->EnterDrawMode();
    moveOnScreenTo(middleOf(editor->wallsButton));
    mouse(0, true);
    ASSERT_NO_FATAL_FAILURE(letGoUnderThePauseMenu(0));
    type(editor->tileNameWall, "Wood");
    // The band must start from this new press at (2, 2). The filled cell at (4, 3) is its opposite
    // corner.
    drag(tileCentre(2, 2), tileCentre(4, 3));
    EXPECT_TRUE(cell(editor->wallTiles, 4, 3)->tileFilled);
}

TEST_F(LevelEditorPanel, EscapeClosesAnOpenTopMenuBeforeItOpensThePauseMenu) {
    newChunk("0");
    // Each pair holds the method that opens a menu and the node that appears, so one loop checks
    // the three menus.
    const std::pair<void (LevelEditor::*)(), Ref<Node> LevelEditor::*> menus[] = {
        {&LevelEditor::PressedFileButton, &LevelEditor::fileButtons},
        {&LevelEditor::PressedPlaySettingsButton, &LevelEditor::playSettingsButtons},
        {&LevelEditor::PressedModeButton, &LevelEditor::modeButtons},
    };
    for (const auto& [open, list] : menus) {
        ((*editor).*open)();
        ASSERT_TRUE(((*editor).*list)->activeSelf());
        press(engine::Key::Escape);
        EXPECT_FALSE(((*editor).*list)->activeSelf());
        // The Escape that closed the menu must be used up by it. Were it passed on, the pause menu
        // would open in the same press.
        EXPECT_FALSE(gc->menuGUI->onMenuReal);
    }
    // With no top menu left open, the same key now reaches the pause menu.
    press(engine::Key::Escape);
    EXPECT_TRUE(gc->menuGUI->onMenuReal);
}

TEST_F(LevelEditorPanel, TheChunkHelpPageNamesTheKeys) {
    newChunk("0");
    editor->OpenHelpScreen("Mode");
    // This is a reference to the label's text and not a copy, so it is read before another page is
    // opened below.
    const std::string& page = editor->helpScreenText->text;
    EXPECT_TRUE(page.starts_with("<color=#00ffff>" + gc->nameDB->GetName("Chunks", "Interface") + "</color>"));
    EXPECT_NE(page.find("<color=yellow>A, S, D, W:</color> " + gc->nameDB->GetName("Help_ASDW", "Interface")),
              std::string::npos);
    EXPECT_NE(page.find("<color=yellow>Space:</color> " + gc->nameDB->GetName("Help_Space", "Interface")),
              std::string::npos);
    editor->OpenHelpScreen("Layer");
    // The layer page is about the layer in use, which on a new chunk is the walls.
    EXPECT_TRUE(
        editor->helpScreenText->text.starts_with("<color=#00ffff>" + gc->nameDB->GetName("Walls", "Interface")));
    editor->OpenHelpScreen("Play");
    EXPECT_NE(editor->helpScreenText->text.find(gc->nameDB->GetName("Help_Lighting", "Interface")), std::string::npos);
}

TEST_F(LevelEditorPanel, ALongTextIsMarkedBesideItsFieldAndTheFirstSignsTextIsTheOneEdited) {
    newChunk("0");
    const auto label = [](const Ref<InputField>& field) {
        return componentOf<Label>(field->node()->parent()->findDeep("NameText"))->text;
    };
    const std::string hasText = gc->nameDB->GetName("HasText", "Interface");

    editor->PressedObjectsButton();
    for (const auto& [x, text] : {std::pair{2, "Keep out"}, std::pair{5, "Welcome"}}) {
        const LevelEditor::Tile sign = cell(editor->objectTiles, x, 2);
        sign->tileFilled = true;
        sign->setTileName("Sign");
        sign->setExtraVarString(text);
    }
    // The button beside a sign's words says that they are its words; a chest's says that it holds things.
    const auto caption = [](const Ref<InputField>& field) {
        return componentOf<Label>(findBelow(field->node()->parent()->find("Caption"), "Text"))->text;
    };
    editor->SelectTile(cell(editor->objectTiles, 2, 2), true);
    // For a sign the words stand in three places that must agree: the field, the mark beside it
    // saying that there is text, and the text that the long text window starts from.
    EXPECT_EQ(textOf(editor->extraVarStringObject), "Keep out");
    EXPECT_EQ(label(editor->extraVarStringObject), hasText);
    EXPECT_EQ(editor->curLongDescriptionText, "Keep out");
    EXPECT_EQ(caption(editor->extraVarStringObject), gc->nameDB->GetName("SignText", "Interface"));
    const LevelEditor::Tile chest = cell(editor->objectTiles, 8, 2);
    chest->tileFilled = true;
    chest->setTileName("ChestBasic");
    // The sign is dropped from the selection first. Together with the chest it would make a
    // selection of two kinds, and the caption would no longer speak for the chest alone.
    editor->ClearSelections(false);
    editor->SelectTile(chest, true);
    EXPECT_EQ(caption(editor->extraVarStringObject), gc->nameDB->GetName("ExtraVarString", "Interface"));
    editor->ClearSelections(false);
    // So does the button of the sign picked for drawing, before any is drawn.
    editor->EnterDrawMode();
    editor->PressedLoadObjects();
    runFrames(2);
    pick("Sign");
    EXPECT_EQ(caption(editor->extraVarStringObject), gc->nameDB->GetName("SignText", "Interface"));
    editor->EnterSelectMode();
    editor->SelectTile(cell(editor->objectTiles, 2, 2), true);
    // Two signs that say different things: the field holds the first one's words, and nothing is marked.
    editor->SelectTile(cell(editor->objectTiles, 5, 2), true);
    EXPECT_EQ(textOf(editor->extraVarStringObject), "Keep out");
    EXPECT_EQ(label(editor->extraVarStringObject), "");
    EXPECT_EQ(editor->curLongDescriptionText, "");

    editor->PressedAgentsButton();
    const LevelEditor::Tile talker = cell(editor->agentTiles, 3, 3);
    talker->tileFilled = true;
    talker->setTileName("Cop");
    talker->setExtraVarString4("Move along");
    editor->SelectTile(talker, true);
    // A person's talk lives in another field, but it uses the same mark and the same current long
    // text as a sign's words.
    EXPECT_EQ(label(editor->extraVarString4Agent), hasText);
    EXPECT_EQ(editor->curLongDescriptionText, "Move along");
    // The layer's defaults carry no talk.
    editor->PressedAgentsButton();
    EXPECT_EQ(textOf(editor->extraVarString4Agent), "");
    EXPECT_EQ(label(editor->extraVarString4Agent), "");
    EXPECT_EQ(editor->curLongDescriptionText, "");
}

TEST_F(LevelEditorPanel, TheLongTextWindowEditsASignsWordsOrAPersonsTalkAndKeepsThemHoweverItCloses) {
    newChunk("0");
    // One window serves both kinds of text, so the same input field is read and written in the
    // sign's half of the test and in the person's.
    const Ref<InputField> longText =
        componentOf<InputField>(findBelow(editor->longDescription, "LongDescriptionField"));
    ASSERT_TRUE(longText);
    const auto label = [](const Ref<InputField>& field) {
        return componentOf<Label>(field->node()->parent()->findDeep("NameText"))->text;
    };
    const std::string hasText = gc->nameDB->GetName("HasText", "Interface");

    // A sign's words, from the button beside its field; OK stores them.
    editor->PressedObjectsButton();
    // The name is set first because the button beside the field depends on the kind of object, and
    // for a sign it opens the long text window.
    editor->tileNameObject->setText("Sign");
    editor->extraVarStringObject->setText("Keep out");
    editor->PressedLoadExtraVarStringList();
    EXPECT_TRUE(editor->longDescription->activeSelf());
    EXPECT_EQ(longText->text(), "Keep out");
    longText->setText("Keep out of the yard");
    editor->PressedLongDescriptionOK();
    EXPECT_FALSE(editor->longDescription->activeSelf());
    EXPECT_EQ(textOf(editor->extraVarStringObject), "Keep out of the yard");
    EXPECT_EQ(label(editor->extraVarStringObject), hasText);
    // Emptied, the field's mark goes.
    editor->PressedLoadExtraVarStringList();
    longText->setText("");
    editor->PressedLongDescriptionOK();
    EXPECT_EQ(label(editor->extraVarStringObject), "");

    // A person's talk; Escape stores it as OK does, and the sign's field is left alone.
    editor->PressedAgentsButton();
    editor->extraVarString4Agent->setText("");
    editor->PressedLoadExtraVarString4List();
    EXPECT_TRUE(editor->longDescription->activeSelf());
    // The window must open with the talk's own empty text, with nothing left over from the sign
    // edited before.
    EXPECT_EQ(longText->text(), "");
    longText->setText("Move along");
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->longDescription->activeSelf());
    EXPECT_EQ(textOf(editor->extraVarString4Agent), "Move along");
    EXPECT_EQ(label(editor->extraVarString4Agent), hasText);
    // The sign's field was emptied above, so talk stored in the wrong field would show up here.
    EXPECT_EQ(textOf(editor->extraVarStringObject), "");
}

TEST_F(LevelEditorPanel, AChunkPickedFromTheLevelIsTheOneThatTheNextClickPlaces) {
    enterLevelMode();
    editor->EnterDrawMode();
    // Sets the three things a click in level mode draws from, namely the chunk's data, its name
    // and its shape, and then clicks the cell.
    const auto place = [&](std::string name, int shape, Shared<ChunkData> data, Vec2i at) {
        editor->loadedChunkData = std::move(data);
        editor->tileNameChunk->setText(std::move(name));
        editor->chunkShapelevelMode = shape;
        editor->LeftClickAction(cell(editor->chunkTiles, at.x, at.y));
    };
    // The chunk comes from the game's own list, and any will do that has shape 0 and something in
    // its spawner list. The test stops if there is none.
    const Shared<ChunkData> real = editor->chunkLoadBasic->chunkListBasic.find(
        [](const Shared<ChunkData>& chunk) { return chunk->shape == 0 && !chunk->spawnerList.empty(); });
    ASSERT_TRUE(real);
    // The rug is placed by name and shape alone, with no data, while the chunk after it brings its
    // own. That leaves the second chunk's data as the current choice when the rug is picked up.
    place("Empty22", 6, {}, {1, 1});
    place(real->chunkName, 0, real, {6, 1});
    // Picked up in Select mode, the rug names itself in the panel while the list's chunk is still the one chosen.
    editor->EnterSelectMode();
    editor->SelectTile(cell(editor->chunkTiles, 1, 1), true);
    EXPECT_EQ(textOf(editor->tileNameChunk), "Empty22");
    editor->EnterDrawMode();
    editor->LeftClickAction(cell(editor->chunkTiles, 3, 5));
    // What the canvas shows is what the level keeps under that name: a rug two chunks by two, saved and loaded so.
    EXPECT_EQ(cell(editor->chunkTiles, 3, 5)->tileName(), "Empty22");
    // The rug was placed at (3, 5) and covers two chunks each way, so (4, 6) is its opposite
    // corner and carries the same name.
    EXPECT_EQ(cell(editor->chunkTiles, 4, 6)->tileName(), "Empty22");
    // A chunk is 16 floor cells on a side, so chunk (3, 5) begins at floor cell (48, 80). Cell
    // (60, 100) falls in chunk (3, 6), since 60 / 16 is 3 and 100 / 16 is 6, and it shows the
    // rug's other colour.
    EXPECT_EQ(cell(editor->floorTiles, 48, 80)->tileName(), "RedRug");
    EXPECT_EQ(cell(editor->floorTiles, 60, 100)->tileName(), "GreenRug");
    // Picking up the rug must also drop the data of the chunk chosen earlier, or the click would
    // place that chunk under the rug's name.
    EXPECT_FALSE(editor->loadedChunkData);

    // A chunk of a file or of the game, picked up, leaves the list's choice as it was.
    place(real->chunkName, 0, real, {8, 3});
    editor->EnterSelectMode();
    editor->SelectTile(cell(editor->chunkTiles, 6, 1), true);
    EXPECT_EQ(textOf(editor->tileNameChunk), real->chunkName);
    EXPECT_TRUE(editor->loadedChunkData == real);

    // A canvas made anew (a level loaded, a new one begun) names no chunk to place, and none is placed unnamed.
    editor->EnterDrawMode();
    ASSERT_TRUE(editor->chunkPreviewImageEditor->activeSelf());
    // Passing true resets the fields as a new canvas does. The name goes blank and the preview
    // disappears, and a click with no name must then leave its cell empty.
    editor->UpdateInterface(true);
    EXPECT_EQ(textOf(editor->tileNameChunk), "");
    EXPECT_FALSE(editor->chunkPreviewImageEditor->activeSelf());
    editor->LeftClickAction(cell(editor->chunkTiles, 8, 6));
    EXPECT_FALSE(cell(editor->chunkTiles, 8, 6)->tileFilled);
}

/// The type of the panel is 20; a label that has to shrink further than this takes a second line instead.
constexpr float kReadableLabel = 16;

/// The longest names of values that the panel shows beside their fields read as well as the fields beside them.
TEST_F(LevelEditorPanel, ALongLabelTakesASecondLineRatherThanShrinkingOutOfSight) {
    newChunk("0");
    const auto nameText = [](const Ref<InputField>& field) {
        return componentOf<Label>(field->node()->parent()->findDeep("NameText"));
    };
    editor->PressedAgentsButton();
    // Frames are run so that the labels are laid out, since the shown font size and the line count
    // depend on the layout.
    runFrames(2);
    const LevelEditor::Tile agent = cell(editor->agentTiles, 3, 4);
    agent->tileFilled = true;
    agent->setTileName("Cop");
    editor->SelectTile(agent, true);
    runFrames(2);
    const Ref<Label> goal = nameText(editor->defaultGoalAgent);
    // These two texts are required first, so that the sizes below are measured on the intended
    // long names and not on an empty label.
    ASSERT_EQ(goal->text, gc->nameDB->GetName("GameChooses", "Interface"));
    const Ref<Label> type = nameText(editor->chunkSpecialTypeField);
    ASSERT_EQ(type->text, gc->nameDB->GetName("ChunkType0", "Interface"));
    for (const Ref<Label>& label : {goal, type}) {
        // The two checks belong together: the text may not shrink below the readable size, and it
        // may not gain room by running to a third line.
        EXPECT_GE(label->shownFontSize(), kReadableLabel) << label->text;
        EXPECT_LE(label->lineCount(), 2) << label->text;
    }
}

TEST_F(LevelEditorPanel, LabelsNameWhatTheSelectionHoldsAndBlankWhereItDiffers) {
    newChunk("0");
    const auto label = [](const Ref<InputField>& field) {
        return componentOf<Label>(field->node()->parent()->findDeep("NameText"))->text;
    };
    const auto shown = [](const Ref<InputField>& field) { return field->node()->parent()->activeSelf(); };
    const auto interface = [](std::string_view key) { return gc->nameDB->GetName(std::string(key), "Interface"); };
    // Agents made here differ only in their column and their item. The property value is 1 on
    // both, so its label must survive a second selection while the item's goes blank.
    const auto agent = [&](int x, std::string item) {
        const LevelEditor::Tile tile = cell(editor->agentTiles, x, 4);
        tile->tileFilled = true;
        tile->setTileName("Cop");
        tile->setExtraVarString(std::move(item));
        tile->setProtectsProperty(1);
        return tile;
    };
    editor->PressedAgentsButton();
    editor->SelectTile(agent(3, "Knife"), true);
    EXPECT_EQ(label(editor->directionAgent), interface("None"));
    EXPECT_EQ(label(editor->defaultGoalAgent), interface("GameChooses"));
    EXPECT_EQ(label(editor->protectsPropertyAgent), interface("Hateful"));
    EXPECT_EQ(label(editor->extraVarStringAgent), gc->nameDB->GetName("Knife", "Item"));
    // A second agent with other items: the field keeps the first one's, its label goes blank, as the direction's.
    editor->SelectTile(agent(6, "Pistol"), true);
    EXPECT_EQ(textOf(editor->extraVarStringAgent), "Knife");
    EXPECT_EQ(label(editor->extraVarStringAgent), "");
    EXPECT_EQ(label(editor->directionAgent), "");
    EXPECT_EQ(label(editor->protectsPropertyAgent), interface("Hateful"));

    // Objects show the fields their kind uses; two kinds at once show none of them.
    editor->PressedObjectsButton();
    // Both kinds of object get the same item text, so the fields that appear or vanish do so
    // because of the kind and not because of the value.
    const auto object = [&](int x, const char* name) {
        const LevelEditor::Tile tile = cell(editor->objectTiles, x, 2);
        tile->tileFilled = true;
        tile->setTileName(name);
        tile->setExtraVarString("Knife");
        return tile;
    };
    editor->SelectTile(object(2, "ChestBasic"), true);
    EXPECT_FALSE(shown(editor->extraVarObject));
    for (const Ref<InputField>& field :
         {editor->extraVarStringObject, editor->extraVarString2Object, editor->extraVarString3Object}) {
        EXPECT_TRUE(shown(field));
    }
    EXPECT_EQ(label(editor->extraVarStringObject), gc->nameDB->GetName("Knife", "Item"));
    // The door joins the chest in the selection. Their names differ, so the name goes blank, and
    // the extra fields are hidden because the two kinds use them differently.
    editor->SelectTile(object(5, "Door"), true);
    EXPECT_EQ(textOf(editor->tileNameObject), "");
    for (const Ref<InputField>& field : {editor->extraVarObject, editor->extraVarStringObject}) {
        EXPECT_FALSE(shown(field));
    }

    // A floor's direction is asked for only on a conveyor belt.
    editor->PressedFloorsButton();
    // With nothing selected the direction's row is hidden. Selecting the belt brings it up, and
    // the stored "E" is shown by its full name.
    EXPECT_FALSE(shown(editor->directionFloor));
    const LevelEditor::Tile belt = cell(editor->floorTiles, 4, 4);
    belt->tileFilled = true;
    belt->setTileName("ConveyorBelt");
    belt->setDirection("E");
    editor->SelectTile(belt, true);
    EXPECT_TRUE(shown(editor->directionFloor));
    EXPECT_EQ(label(editor->directionFloor), interface("East"));
}

}  // namespace
}  // namespace gorvanth
