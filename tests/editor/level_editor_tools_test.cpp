// The editor's tools and view beyond the drawing itself: the steps of the view, the cell under a point, the windows
// that the wheel and Escape reach, whole chunks placed over each other on a level, and the settings of a test play.
#include <tuple>

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "editor/level_editor_menus.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level_editor_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Sprites = LevelEditorSprites;

class LevelEditorTools : public LevelEditorTest {
protected:
    Vec3 anchor() const { return gc->playerAgent->node()->position(); }
    void placeAnchor(Vec2 at) const { gc->playerAgent->node()->setPosition({at.x, at.y, anchor().z}); }
    float& zoom() const { return gc->cameraScript->zoomLevel; }

    /// Two built-in chunks of the shape, told apart by name.
    std::pair<Shared<ChunkData>, Shared<ChunkData>> twoBuiltIn(int shape) const {
        List<Shared<ChunkData>> found;
        for (const Shared<ChunkData>& chunk : editor->chunkLoadBasic->chunkListBasic) {
            if (chunk->shape == shape &&
                !found.any([&](const Shared<ChunkData>& other) { return other->chunkName == chunk->chunkName; })) {
                found.add(chunk);
            }
        }
        return {found[0], found[1]};
    }

    /// A chunk of the list, or a placeholder when `data` is none, put down in Draw mode at a level cell.
    void place(const std::string& name, int shape, Shared<ChunkData> data, Vec2i at) {
        editor->loadedChunkData = std::move(data);
        editor->tileNameChunk->setText(name);
        editor->chunkShapelevelMode = shape;
        editor->LeftClickAction(cell(editor->chunkTiles, at.x, at.y));
    }

    bool recordHeld(const std::string& name) const {
        return editor->chunkDataLevelList.any([&](const Shared<ChunkData>& data) { return data->chunkName == name; });
    }

    /// The size that a box's sprite is drawn at, and where its middle is.
    static std::pair<Vec2, Vec2> frameOf(const Ref<Node>& box) {
        const Ref<SpriteRenderer> renderer = box->get<SpriteRenderer>();
        const float side = renderer->sprite()->bounds().width;
        return {{renderer->scale.x * side, renderer->scale.y * side}, {box->position().x, box->position().y}};
    }

    /// Whether the camera draws the upper box after the lower one, where both lie at the same depth.
    static bool drawnOver(const Ref<Node>& upper, const Ref<Node>& lower) {
        const Ref<SpriteRenderer> top = upper->get<SpriteRenderer>();
        const Ref<SpriteRenderer> bottom = lower->get<SpriteRenderer>();
        return std::tuple(top->sortingLayer, top->sortingOrder, top->serial()) >
               std::tuple(bottom->sortingLayer, bottom->sortingOrder, bottom->serial());
    }
};

TEST_F(LevelEditorTools, TheViewZoomsAndScrollsByItsOwnSteps) {
    newChunk("0");
    EXPECT_FLOAT_EQ(zoom(), 0.8F);
    EXPECT_FLOAT_EQ(anchor().x, 9.08F);
    struct Zoom {
        float from;
        bool in;
        float to;
    };
    for (const Zoom& row : {Zoom{0.45F, false, 0.4F}, Zoom{0.95F, true, 1}, Zoom{0.7F, false, 0.6F}}) {
        zoom() = row.from;
        row.in ? editor->ZoomIn() : editor->ZoomOut();
        EXPECT_NEAR(zoom(), row.to, 1e-5F) << row.from;
    }
    // A step is longer the farther out the view is; the limit is tested before the step, which may pass it.
    for (const auto& [level, step] : {std::pair{1.0F, 0.2F}, std::pair{0.1F, 0.74F}}) {
        zoom() = level;
        placeAnchor({14.9F, 5});
        editor->ScrollE();
        EXPECT_NEAR(anchor().x, 14.9F + step, 1e-4F) << level;
        editor->ScrollE();
        EXPECT_NEAR(anchor().x, 14.9F + step, 1e-4F) << level;
    }
    placeAnchor({5, 9.9F});
    editor->ScrollN();
    EXPECT_GT(anchor().y, 10);
    editor->ScrollN();
    EXPECT_NEAR(anchor().y, 9.9F + 0.74F, 1e-4F);

    enterLevelMode();
    zoom() = 0.15F;
    editor->ZoomOut();
    EXPECT_NEAR(zoom(), 0.1F, 1e-5F);
}

TEST_F(LevelEditorTools, TheWheelScrollsAnOpenListInsteadOfZooming) {
    enterLevelMode();
    const float before = zoom();
    editor->PressedLoadChunksPrefab();
    runFrames(2);
    ASSERT_TRUE(editor->loadMenu->activeSelf());
    const int rows = editor->numButtonsLoad;
    ASSERT_GT(rows, 40);
    // Two rows of the list a notch, of the rows that lie beyond the sixteen in view.
    const float step = 2.0F / static_cast<float>(rows + 1 - 16);
    editor->scrollBarLoad->setValue(0.5F);
    engine::Input::post(engine::MouseWheelEvent{.notches = 1});
    runFrames(1);
    EXPECT_NEAR(editor->scrollBarLoad->value(), 0.5F + step, 1e-5F);
    engine::Input::post(engine::MouseWheelEvent{.notches = -1});
    runFrames(1);
    engine::Input::post(engine::MouseWheelEvent{.notches = -1});
    runFrames(1);
    EXPECT_NEAR(editor->scrollBarLoad->value(), 0.5F - step, 1e-5F);
    EXPECT_FLOAT_EQ(zoom(), before);
    // Closed, the list leaves the wheel to the view again.
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->loadMenu->activeSelf());
    engine::Input::post(engine::MouseWheelEvent{.notches = 1});
    runFrames(1);
    EXPECT_GT(zoom(), before);
}

TEST_F(LevelEditorTools, EscapeAnswersTheQuestionNoBeforeItClosesTheHelpPageUnderIt) {
    newChunk("0");
    editor->OpenHelpScreen("Mode");
    editor->OpenYesNoSelection("OverwriteFile", "Hut");
    EXPECT_EQ(editor->yesNoText->text, gc->nameDB->GetName("OverwriteFile", "Interface") + "\nHut.dat");
    editor->recentYesNoChoice = true;
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->yesNoSelection->activeSelf());
    EXPECT_FALSE(editor->recentYesNoChoice);
    EXPECT_TRUE(editor->extraBackground->activeSelf());
    EXPECT_TRUE(editor->helpScreen->activeSelf());
    setShown(editor->extraBackground, false);
    press(engine::Key::Escape);
    EXPECT_FALSE(editor->helpScreen->activeSelf());
}

TEST_F(LevelEditorTools, TheCellUnderAPointFollowsTheLayersGridAndTheChunkThatDrawWouldPlace) {
    newChunk("0");
    editor->PressedFloors3Button();
    EXPECT_EQ(editor->GetTile({0.64F * 3 + 0.3F, 0.64F * 2 - 0.3F, 0}, true), cell(editor->floorTiles3, 3, 2));
    EXPECT_FALSE(editor->GetTile({0.64F * 16, 0, 0}, true));
    editor->PressedObjectsButton();
    EXPECT_EQ(editor->GetTile({0.32F * 30, 0.32F * 5, 0}, true), cell(editor->objectTiles, 30, 5));
    // The last half-tile column of the chunk cannot be pointed at.
    EXPECT_FALSE(editor->GetTile({0.32F * 31, 0.32F * 5, 0}, true));
    EXPECT_FALSE(editor->chunkSelectionBox->activeSelf());

    enterLevelMode();
    editor->chunkShapelevelMode = 6;
    const Vec3 lastColumn{10.24F * 9 + 1, 10.24F * 2 + 1, 0};
    EXPECT_FALSE(editor->GetTile(lastColumn, true));
    editor->EnterSelectMode();
    EXPECT_EQ(editor->GetTile(lastColumn, true), cell(editor->chunkTiles, 9, 2));
}

TEST_F(LevelEditorTools, ChunksPlacedOverEachOtherGoWholeAndTheirRecordsGoWithTheLastCopy) {
    enterLevelMode();
    editor->EnterDrawMode();
    const auto [first, second] = twoBuiltIn(6);
    place(first->chunkName, 6, first, {1, 1});
    place(second->chunkName, 6, second, {2, 2});
    // One corner covered takes the whole of the chunk beneath, whose area turns back into border wall.
    for (const Vec2i at : {Vec2i{1, 1}, Vec2i{2, 1}, Vec2i{1, 2}}) {
        EXPECT_FALSE(cell(editor->chunkTiles, at.x, at.y)->tileFilled) << at.x << ", " << at.y;
    }
    EXPECT_EQ(spriteAt(editor->tilemapWall, Sprites::walls(), 17, 17), "NewWallsBorder/1");
    EXPECT_EQ(cell(editor->chunkTiles, 3, 3)->chunkID(), cell(editor->chunkTiles, 2, 2)->chunkID());
    EXPECT_TRUE(cell(editor->chunkTiles, 2, 2)->chunkMainTile());
    EXPECT_FALSE(recordHeld(first->chunkName));
    EXPECT_TRUE(recordHeld(second->chunkName));

    // A placeholder over it keeps its record until the next chunk of the list is put down.
    place("Randomized22", 6, {}, {2, 2});
    EXPECT_TRUE(recordHeld(second->chunkName));
    place(first->chunkName, 6, first, {6, 5});
    place(first->chunkName, 6, first, {6, 2});
    EXPECT_FALSE(recordHeld(second->chunkName));

    // Two copies: the record stays with the one left, and goes with it.
    editor->RightClickAction(cell(editor->chunkTiles, 7, 6));
    EXPECT_FALSE(cell(editor->chunkTiles, 6, 5)->tileFilled);
    EXPECT_TRUE(recordHeld(first->chunkName));
    editor->RightClickAction(cell(editor->chunkTiles, 6, 2));
    EXPECT_FALSE(recordHeld(first->chunkName));
}

TEST_F(LevelEditorTools, ALevelSelectsOneChunkAtATimeFramedWithItsMissionMarked) {
    enterLevelMode();
    editor->EnterDrawMode();
    const auto [big, other] = twoBuiltIn(6);
    place(big->chunkName, 6, big, {3, 4});
    place(big->chunkName, 6, big, {6, 4});
    editor->EnterSelectMode();
    editor->deselecting = false;
    editor->SelectAll(cell(editor->chunkTiles, 4, 5));
    ASSERT_EQ(editor->selectedTiles.size(), 1);
    editor->SelectTile(cell(editor->chunkTiles, 4, 5), true);
    ASSERT_EQ(editor->selectedTiles.size(), 1);
    const auto [size, centre] = frameOf(editor->chunkSelectionBox2);
    EXPECT_NEAR(size.x, 1.28F, 1e-4F);
    EXPECT_NEAR(size.y, 1.28F, 1e-4F);
    EXPECT_NEAR(centre.x, 40.8F, 1e-4F);
    EXPECT_NEAR(centre.y, 51.0F, 1e-4F);

    editor->selectedTiles = {cell(editor->chunkTiles, 3, 4)};
    editor->specificQuestChunk->setText("Destroy");
    editor->SetQuest();
    ASSERT_EQ(editor->questSelectionBoxes.size(), 1);
    const auto [markSize, markCentre] = frameOf(editor->questSelectionBoxes[0]);
    EXPECT_NEAR(markSize.x, 1.28F, 1e-4F);
    EXPECT_NEAR(markCentre.x, 40.8F, 1e-4F);
    EXPECT_NEAR(markCentre.y, 51.0F, 1e-4F);
    EXPECT_EQ(cell(editor->chunkTiles, 3, 4)->specificQuest(), "Destroy");
    // The frame of the selected chunk and the pointer's box show over the mark, which covers the same cells.
    EXPECT_TRUE(drawnOver(editor->chunkSelectionBox2, editor->questSelectionBoxes[0]));
    EXPECT_TRUE(drawnOver(editor->chunkSelectionBox, editor->questSelectionBoxes[0]));
    editor->specificQuestChunk->setText("None");
    editor->SetQuest();
    EXPECT_TRUE(editor->questSelectionBoxes.empty());
    EXPECT_EQ(cell(editor->chunkTiles, 3, 4)->specificQuest(), "");

    // Delete takes the selected chunk away whole, with its mission; the other copy keeps the record.
    editor->specificQuestChunk->setText("Destroy");
    editor->SetQuest();
    press(engine::Key::Delete);
    EXPECT_TRUE(editor->selectedTiles.empty());
    for (const Vec2i at : {Vec2i{3, 4}, Vec2i{4, 5}}) {
        EXPECT_FALSE(cell(editor->chunkTiles, at.x, at.y)->tileFilled) << at.x << ", " << at.y;
    }
    EXPECT_TRUE(editor->questSelectionBoxes.empty());
    EXPECT_TRUE(cell(editor->chunkTiles, 6, 4)->tileFilled);
    EXPECT_TRUE(recordHeld(big->chunkName));
}

TEST_F(LevelEditorTools, ALoadedCellFoldsTheDifficultyVariantsOfOneElement) {
    newChunk("0");
    const LevelEditor::Tile agent = cell(editor->agentTiles, 4, 4);
    const auto variant = [](std::string choice, int chance) {
        const Shared<SpawnerBasic> spawner = makeShared<SpawnerBasic>();
        spawner->spawnerName = "Cop";
        spawner->spawnerType = "Agent";
        spawner->scenarioChoice = std::move(choice);
        spawner->spawnChance = chance;
        return spawner;
    };
    editor->FillTile(agent, variant("ScenarioDifficulty2", 50));
    EXPECT_EQ(agent->spawnChance(), 0);
    EXPECT_EQ(agent->spawnChance2(), 50);
    editor->FillTile(agent, variant("ScenarioDifficulty1", 100));
    EXPECT_EQ(agent->spawnChance(), 100);
    EXPECT_EQ(agent->spawnChance2(), 50);
    EXPECT_TRUE(agent->tileFilled);

    // Two cells alike but for their place and their chunk's fields are equal; any value of their own tells them apart.
    const LevelEditor::Tile other = cell(editor->agentTiles, 9, 2);
    editor->FillTile(other, variant("ScenarioDifficulty1", 100));
    other->setSpawnChance2(50);
    other->setSpawnDifficulty1(false);
    other->setChunkID(7);
    EXPECT_TRUE(editor->CompareTiles(*agent, *other));
    other->setSpecificQuest("Destroy");
    EXPECT_FALSE(editor->CompareTiles(*agent, *other));
}

TEST_F(LevelEditorTools, TheShapeButtonsAndTheHelpPagesThatHaveNothingToSay) {
    newChunk("6");
    EXPECT_EQ(editor->wallTiles.size(), 32 * 32);
    EXPECT_EQ(textOf(editor->chunkDescriptionField), "None");
    EXPECT_EQ(textOf(editor->chunkSpecialTypeField), "6");
    editor->PressedInitialSelectionOKButton("wide");
    EXPECT_EQ(editor->chunkShape, 0);
    EXPECT_EQ(editor->objectTiles.size(), 32 * 32);
    EXPECT_EQ(textOf(editor->chunkSpecialTypeField), "0");

    // The campaign page of a store build ends with how to load a campaign.
    editor->PressedCampaignsButton();
    editor->PressedYesButton();
    runFrames(2);
    gc->usingUWP = true;
    editor->OpenHelpScreen("Mode");
    EXPECT_TRUE(
        editor->helpScreenText->text.ends_with("\n\n" + gc->nameDB->GetName("LoadCampaignButton_Instr", "Interface")));
    gc->usingUWP = false;

    enterLevelMode();
    editor->OpenHelpScreen("Layer");
    EXPECT_TRUE(editor->helpScreen->activeSelf());
    EXPECT_EQ(editor->helpScreenText->text, "");
}

TEST_F(LevelEditorTools, TheTestPlaySettingsCycleAndTheCampaignPanelKeepsItsNumbers) {
    const auto interface = [](std::string_view key) { return gc->nameDB->GetName(std::string(key), "Interface"); };
    gc->lightingType = "Full";
    for (const auto& [type, key] : {std::pair{"Med", "Medium"}, std::pair{"Full", "Full"}}) {
        editor->PressedLightingButton();
        EXPECT_EQ(gc->lightingType, type);
        EXPECT_EQ(editor->lightingButtonText->text, interface("Lighting") + ": " + interface(key));
    }
    // The editor opens on the easiest of the three, whose button goes on to the next.
    EXPECT_EQ(editor->staticChunkDifficultyText->text, interface("Difficulty") + ": 1");
    for (const int expected : {2, 3, 1}) {
        editor->PressedStaticChunkDifficultyButton();
        EXPECT_EQ(gc->staticChunkDifficulty, expected);
    }
    gc->staticChunkDifficulty = 5;
    editor->PressedStaticChunkDifficultyButton();
    EXPECT_EQ(gc->staticChunkDifficulty, 5);
    EXPECT_EQ(editor->staticChunkDifficultyText->text, interface("Difficulty") + ": 5");

    LevelEditorMenus& menus = *editor->levelEditorMenus;
    menus.levelTheme = 5;
    menus.PressedIncreaseLevelTheme();
    EXPECT_EQ(menus.levelTheme, 0);
    EXPECT_EQ(menus.levelThemeText->text, interface("Floor1Name"));
    menus.PressedDecreaseLevelTheme();
    EXPECT_EQ(menus.levelTheme, 5);
    EXPECT_EQ(menus.levelThemeText->text, interface("Floor6Name"));
    for (const auto& [typed, stored] : {std::pair{"12", 12}, std::pair{"", 0}, std::pair{"many", 0}}) {
        menus.numLevelsField->setText(typed);
        menus.EnteredNumLevels();
        EXPECT_EQ(menus.numLevels, stored) << typed;
        EXPECT_EQ(menus.numLevelsField->text(), std::to_string(stored)) << typed;
    }
}

TEST_F(LevelEditorTools, ThePointerSelectsAllAlikeWithControlBandsHalfTilesAndErasesWhereItDrags) {
    newChunk("0");
    editor->PressedObjectsButton();
    const auto put = [&](Vec2i at, const char* name) {
        const LevelEditor::Tile tile = cell(editor->objectTiles, at.x, at.y);
        tile->tileFilled = true;
        tile->setTileName(name);
        editor->SetTileImage(tile);
        return tile;
    };
    const LevelEditor::Tile chairs[] = {put({4, 2}, "Chair"), put({11, 7}, "Chair"), put({20, 20}, "Chair")};
    const LevelEditor::Tile table = put({6, 4}, "Table");
    const LevelEditor::Tile outside = put({12, 4}, "Table");
    editor->EnterSelectMode();
    runFrames(60);  // until the view has come to rest over the new chunk

    key(engine::Key::LeftControl, true);
    moveTo(halfTileCentre(20, 20));
    mouse(0, true);
    mouse(0, false);
    key(engine::Key::LeftControl, false);
    runFrames(1);
    EXPECT_EQ(editor->selectedTiles.size(), 3);
    for (const LevelEditor::Tile& chair : chairs) {
        EXPECT_TRUE(editor->selectedTiles.contains(chair));
    }

    // A right press clears the selection; a band from wall cell (2, 3) to (5, 1) takes the half tiles 4 ... 11 by
    // 2 ... 7.
    moveTo(tileCentre(9, 9));
    mouse(1, true);
    mouse(1, false);
    EXPECT_TRUE(editor->selectedTiles.empty());
    drag(tileCentre(2, 3), tileCentre(5, 1));
    EXPECT_EQ(editor->selectedTiles.size(), 3);
    for (const LevelEditor::Tile& tile : {chairs[0], chairs[1], table}) {
        EXPECT_TRUE(editor->selectedTiles.contains(tile));
    }
    EXPECT_FALSE(editor->selectedTiles.contains(outside));

    // In Draw mode a right drag erases the objects it passes over, one cell after another.
    editor->EnterDrawMode();
    moveTo(halfTileCentre(4, 2));
    mouse(1, true);
    moveTo(halfTileCentre(5, 3));
    moveTo(halfTileCentre(6, 4));
    mouse(1, false);
    EXPECT_FALSE(chairs[0]->tileFilled);
    EXPECT_FALSE(table->tileFilled);
    EXPECT_TRUE(outside->tileFilled);
    EXPECT_EQ(table->tileName(), "Table") << "an erased cell keeps its values";
}

}  // namespace
}  // namespace gorvanth
