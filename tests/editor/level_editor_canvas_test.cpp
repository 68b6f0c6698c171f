/*
 * Drives the level editor's canvas through its three modes and checks the tile records, the
 * pictures drawn for them and the windows that ask before a mode changes. A mode button raises a
 * yes/no question, yes leads to the chunk's size question or straight to a level, and the canvas
 * is then rebuilt with one record per cell in each layer. The layers have three scales: walls and
 * floors by tile, objects and the like by half tile, chunks by blocks of 16 tiles. Further cases
 * look at how a record saves memory when its cell is empty, at clicks near open windows, at the
 * chunk preview and at the campaign panel.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "camera/camera_script.h"
#include "core/scene_lookup.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_menus.h"
#include "editor/level_editor_tile.h"
#include "engine/base/block_store.h"
#include "engine/base/block_store_ahead.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/screen.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"
#include "level_editor_test.h"
#include "menus/characters/save_character_data.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Sprites = LevelEditorSprites;

TEST_F(LevelEditorTest, OpensOnCampaignsAndANewTwoByTwoChunkFillsItsCanvas) {
    EXPECT_EQ(editor->interfaceTypeText->text, gc->nameDB->GetName("CampaignMode", "Interface"));
    EXPECT_TRUE(editor->campaignMode);

    // The button only asks. The mode changes in PressedYesButton, and the new chunk is made once
    // the size question is answered as well.
    editor->PressedChunksButton();
    EXPECT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoText->text, gc->nameDB->GetName("AreYouSure", "Interface"));
    const Ref<Label> title = editor->yesNoSelection->find("Window/Title")->getInChildren<Label>();
    EXPECT_EQ(title->text, gc->nameDB->GetName("LevelEditorButton", "Interface")) << "the title does not ask it twice";
    editor->PressedYesButton();
    EXPECT_TRUE(editor->initialSelection->activeSelf());
    const Ref<Node> shade = editor->initialSelection->find("Shade");
    EXPECT_TRUE(shade && shade->activeInHierarchy()) << "the size question dims the editor as the others do";
    // Shape 6 is two chunks by two. With 16 tiles to a chunk that gives 32 by 32 wall cells and,
    // at two to a tile, 64 by 64 object cells.
    editor->PressedInitialSelectionOKButton("6");
    runFrames(30);

    EXPECT_FALSE(editor->initialSelection->activeSelf());
    EXPECT_EQ(editor->wallTiles.size(), 32 * 32);
    EXPECT_EQ(editor->objectTiles.size(), 64 * 64);
    EXPECT_EQ(editor->chunkTiles.size(), 100);
    EXPECT_EQ(textOf(editor->chunkSpecialTypeField), "6");
    EXPECT_EQ(textOf(editor->chunkDescriptionField), "None");
    const Sprites& floors = Sprites::floors();
    // The places lie on both sides of the chunk's edge: 31 is its last tile and 32 the first
    // beyond it. The ground runs on to tile 159, the end of a level of ten chunks by 16 tiles.
    for (const auto& [x, y, name] :
         {std::tuple{0, 0, "Extras/3"}, std::tuple{31, 31, "Extras/3"}, std::tuple{32, 0, "GreyTile/0"},
          std::tuple{0, 32, "GreyTile/0"}, std::tuple{159, 159, "GreyTile/0"}}) {
        EXPECT_EQ(spriteAt(editor->tilemapBackground, floors, x, y), name) << x << ", " << y;
    }
    EXPECT_EQ(spriteAt(editor->tilemapDivider, Sprites::interface(), 31, 31), "SelectionBoxBlackSmall");
    // Unlike the background, the divider grid stops at the chunk's edge and leaves the cell beyond
    // without a tile.
    EXPECT_EQ(editor->tilemapDivider->tile(32, 31), engine::kNoTile);
    const Vec3 anchor = gc->playerAgent->node()->position();
    EXPECT_NEAR(anchor.x, 20.12F, 1e-4F);
    EXPECT_NEAR(anchor.y, 10.06F, 1e-4F);
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 0.4F);
}

TEST_F(LevelEditorTest, OnlyChunkModeShowsTheChunksOwnButtons) {
    // Looks for the part below its row and asks whether it is active in the hierarchy, so a part
    // hidden by a parent counts as not shown.
    const auto shown = [&](std::string_view row, std::string_view part) {
        const Ref<Node> holder = findBelow(editor->node(), row);
        return findBelow(holder, part)->activeInHierarchy();
    };
    const auto chunkButtons = [&] {
        return std::tuple{shown("ChunkDescriptionRow", "Caption"), shown("ChunkSpecialTypeRow", "Caption"),
                          findBelow(editor->node(), "LayerHelpButton")->activeInHierarchy()};
    };
    EXPECT_EQ(chunkButtons(), std::tuple(false, false, false)) << "campaign mode";
    EXPECT_FALSE(shown("ChunkDescriptionRow", "ChunkDescription")) << "a campaign keeps no description";
    EXPECT_TRUE(shown("ChunkNameRow", "ChunkName")) << "but has its name";
    newChunk("0");
    EXPECT_EQ(chunkButtons(), std::tuple(true, true, true)) << "chunk mode";
    EXPECT_TRUE(shown("ChunkDescriptionRow", "ChunkDescription"));
    enterLevelMode();
    EXPECT_EQ(chunkButtons(), std::tuple(false, false, false)) << "level mode";
    EXPECT_FALSE(shown("ChunkDescriptionRow", "ChunkDescription")) << "nor does a level";
    // The column's rectangles are read only after two frames, when the switch to level mode has
    // been laid out.
    runFrames(2);
    const Rect column = findBelow(editor->node(), "LevelEditingButtons")->get<RectNode>()->screenRect();
    for (const char* name : {"LevelTitleCaption", "LevelTitle"}) {
        const Rect box = findBelow(editor->node(), name)->get<RectNode>()->screenRect();
        EXPECT_TRUE(box.x >= column.x && box.max().x <= column.max().x) << name << " stands inside the level's column";
    }
}

TEST_F(LevelEditorTest, TheFileMenuHangsOverTheCampaignsBackgroundAndTakesClicks) {
    ASSERT_TRUE(editor->campaignMode);
    waitForFadeIn();  // the editor's opening black lies over its menus until it has faded in
    // Clicks at the button's place on screen instead of calling its handler, so whatever lies on
    // top there gets the press. A background over the menu would make the test fail.
    const auto click = [&](std::string_view name) { clickOnScreen(middleOf(findBelow(editor->node(), name))); };
    click("FileButton");
    ASSERT_TRUE(editor->fileButtons->activeInHierarchy());
    click("NewButton");
    EXPECT_TRUE(editor->yesNoSelection->activeSelf()) << "the press reached the menu's row, not the background";
    EXPECT_EQ(editor->yesNoType, "NewCampaign");
}

TEST_F(LevelEditorTest, EveryShapeButOneByTwoAndTwoByTwoIsOneChunk) {
    struct Row {
        std::string shape;
        Vec2i walls;
        Vec2i objects;
    };
    // Shape 5 is one chunk wide and two high, and 6 is two by two. Every other entry here, even
    // text that is no number, gives a single chunk of 16 by 16 tiles.
    for (const Row& row :
         {Row{"0", {16, 16}, {32, 32}}, Row{"5", {16, 32}, {32, 64}}, Row{"6", {32, 32}, {64, 64}},
          Row{"3", {16, 16}, {32, 32}}, Row{"7", {16, 16}, {32, 32}}, Row{"abc", {16, 16}, {32, 32}}}) {
        newChunk(row.shape);
        EXPECT_EQ(editor->wallTiles.size(), row.walls.x * row.walls.y) << row.shape;
        EXPECT_EQ(editor->floorTiles3.size(), row.walls.x * row.walls.y) << row.shape;
        EXPECT_EQ(editor->itemTiles.size(), row.objects.x * row.objects.y) << row.shape;
        const LevelEditor::Tile last = editor->wallTiles.last();
        // Records are numbered row by row from zero, so the last one carries the count less one
        // and stands in the far corner.
        EXPECT_EQ(last->totalNum, editor->wallTiles.size() - 1);
        EXPECT_EQ(toInt(last->posX), row.walls.x - 1);
        EXPECT_EQ(toInt(last->posY), row.walls.y - 1);
    }
    // Rebuilding many times leaves one canvas worth of records.
    EXPECT_EQ(editor->levelEditorTiles.size(), 4 * 16 * 16 + 5 * 32 * 32 + 100);
}

TEST_F(LevelEditorTest, EachKindOfElementShowsItsPictureOrItsFallback) {
    newChunk("0");
    // Renames the first cell of a layer, has the editor draw it, and reads back the name of the
    // sprite at cell 0, 0. Each call overwrites the one before, so the order of the lines below
    // does not matter within a layer.
    const auto shown = [&](LevelEditor::TileList& tiles, std::string name) {
        const LevelEditor::Tile tile = tiles.first();
        tile->setTileName(std::move(name));
        editor->SetTileImage(tile);
        return tile->spriteCollectionData()->nameOf(tile->tileMap()->tile(0, 0));
    };
    EXPECT_EQ(shown(editor->objectTiles, "Safe"), "Safe");
    EXPECT_EQ(editor->objectTiles.first()->tileMap()->tile(0, 0), 0);
    // An unknown name still gets a picture, and each layer has its own: a trash can for objects,
    // grey tile for floors, the resistance leader for agents.
    EXPECT_EQ(shown(editor->objectTiles, "NoSuchThing"), "TrashCan-Old");
    EXPECT_EQ(shown(editor->objectTiles, "Window"), "Window2");
    EXPECT_EQ(shown(editor->wallTiles, "WallsWood"), "NewWallsWood/1");
    EXPECT_EQ(shown(editor->wallTiles, ""), "WallsNormalDowntown/0");
    EXPECT_EQ(shown(editor->floorTiles, "Normal"), "T_WoodFloor/1");
    EXPECT_EQ(shown(editor->floorTiles, "RedRug"), "T_RedRug/1");
    EXPECT_EQ(shown(editor->floorTiles, "NoSuchFloor"), "GreyTile/1");
    EXPECT_EQ(shown(editor->agentTiles, "CopB"), "Cop2");
    EXPECT_EQ(shown(editor->agentTiles, "Nobody"), "G_ResistanceLeaderS");
    const Shared<SaveCharacterData> custom = makeShared<SaveCharacterData>();
    custom->characterName = "Mildred";
    custom->bodyType = "Hobo";
    // An agent name without a sprite of its own is looked up among the custom characters, and the
    // body type found there picks the picture: Mildred has the body Hobo and shows as HoboS.
    editor->customCharacterList.add(custom);
    EXPECT_EQ(shown(editor->agentTiles, "Mildred"), "HoboS");
    // The light layer draws one marker whatever the name.
    EXPECT_EQ(shown(editor->lightTiles, "Anything"), "PlayerPosition4");
}

TEST_F(LevelEditorTest, ALevelStartsAsBorderWallWithItsEntranceAndExitPlaced) {
    enterLevelMode();
    // The sum for a level of 160 tiles a side: 4 * 160 * 160 + 5 * 320 * 320 + 100 = 614,500.
    EXPECT_EQ(editor->levelEditorTiles.size(), 614'500);
    // Both stand in column 4, the entrance in row 1 and the exit in row 8. Their directions
    // differ, 1 for the entrance and 0 for the exit.
    const LevelEditor::Tile start = cell(editor->chunkTiles, 4, 1);
    const LevelEditor::Tile exit = cell(editor->chunkTiles, 4, 8);
    ASSERT_TRUE(start->chunkMainTile());
    ASSERT_TRUE(exit->chunkMainTile());
    EXPECT_EQ(start->directionY(), 1);
    EXPECT_EQ(exit->directionY(), 0);
    // The two chunks placed at the start do not count as a loaded chunk.
    EXPECT_FALSE(editor->loadedChunkData);
    EXPECT_EQ(spriteAt(editor->tilemapWall, Sprites::walls(), 0, 0), "NewWallsBorder/1");
    EXPECT_EQ(spriteAt(editor->tilemapWall, Sprites::walls(), 159, 159), "NewWallsBorder/1");
    EXPECT_FLOAT_EQ(gc->cameraScript->zoomLevel, 0.1F);
}

TEST_F(LevelEditorTest, EachLevelRecordKnowsItsLayerAndPlaceAndTheChunksComeBackWhole) {
    enterLevelMode();
    struct Layer {
        const LevelEditor::TileList& tiles;
        std::string_view type;
        std::string_view specific;
        // Cells along one side; the layers are square, so the size must be this number squared.
        int columns;
    };
    const Layer layers[] = {
        {editor->wallTiles, "Walls", "Walls", 160},      {editor->floorTiles2, "Floors", "Floors2", 160},
        {editor->floorTiles3, "Floors", "Floors3", 160}, {editor->itemTiles, "Items", "Items", 320},
        {editor->chunkTiles, "Level", "Level", 10},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.specific);
        ASSERT_EQ(layer.tiles.size(), layer.columns * layer.columns);
        // The first cell, one in the second row and the last. With 160 columns the middle index is
        // 163, which is column 163 % 160 = 3 and row 163 / 160 = 1. Mixing up x and y would show
        // there, but not at the two corners.
        for (const int index : {0, layer.columns + 3, layer.tiles.size() - 1}) {
            const LevelEditorTile& tile = *layer.tiles[index];
            EXPECT_EQ(tile.tileType, layer.type);
            EXPECT_EQ(tile.tileTypeSpecific, layer.specific);
            EXPECT_EQ(tile.totalNum, index);
            EXPECT_EQ(tile.posX, static_cast<float>(index % layer.columns));
            EXPECT_EQ(tile.posY, static_cast<float>(index / layer.columns));
        }
    }
    // Back to a chunk and into the level again: one canvas of records, never two.
    editor->PressedChunksButton();
    editor->PressedYesButton();
    editor->PressedInitialSelectionOKButton("0");
    runFrames(2);
    EXPECT_EQ(editor->wallTiles.size(), 16 * 16);
    enterLevelMode();
    EXPECT_EQ(editor->levelEditorTiles.size(), 614'500);
    // The chunk cells are the last layer put in the common list, so both lists must end in the
    // very same record. A rebuilt layer that was not put in the list anew would differ here.
    EXPECT_EQ(editor->levelEditorTiles.last(), editor->chunkTiles.last());
}

/// Ends the process with the code, after a line on what went wrong.
[[noreturn]] void endWith(int code, const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    // _Exit need not flush open streams, so the reason is written out first.
    std::fflush(stderr);
    // Leaves at once, without destructors or exit handlers, so nothing torn down on the way out
    // can change the exit code.
    std::_Exit(code);
}

TEST_F(LevelEditorTest, TheLevelsQuestionMakesTheCanvasRoomReadyAndEvenAnAtOnceYesTakesNoFreshMemory) {
    if constexpr (engine::blockStore::detail::kSanitized) {
        GTEST_SKIP() << "under the address sanitizer every block comes from the general allocator";
    }
    // The room is for the first canvas of a process, before which no block of a level's records waits to be used
    // again; so this runs in a process of its own, the program started again alone, whatever ran before it here.
    // The editor holds no room until the levels question asks for it, and the yes then makes the canvas's records in
    // it, without fresh memory, even a yes that comes at once.
    const auto firstCanvas = [&] {
        runFrames(30);
        // The thirty frames give the editor time to ask for the room too early, if it were to do
        // so on its own.
        if (engine::blockStore::bytesAskedAhead() != 0) {
            endWith(1, "the editor holds the canvas's room before anyone asked for level mode");
        }
        editor->PressedLevelsButton();
        // At once, before the room can be ready: what is not ready yet is cleared as the records come, but in the
        // room, never in fresh memory beside it.
        const std::size_t before = engine::blockStore::freshBytes();
        editor->PressedYesButton();
        runFrames(2);
        if (editor->levelEditorTiles.size() != 614'500) {
            endWith(2, "the canvas holds " + std::to_string(editor->levelEditorTiles.size()) + " records");
        }
        // What else the yes makes may take a slab or two of fresh memory; the canvas itself takes none.
        const std::size_t fresh = engine::blockStore::freshBytes() - before;
        // A fiftieth of the canvas, two per cent, is the allowance for everything else. Records
        // made outside the room would exceed it many times over.
        if (fresh >= levelEditorLevelCanvasBytes() / 50) {
            endWith(3, "the canvas took " + std::to_string(fresh) + " bytes of fresh memory");
        }
        endWith(0, "");
    };
    // In this style the child process starts the test program anew and runs this test up to the
    // statement below, with its SetUp, instead of carrying on from a fork with a used heap.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Every path through the lambda ends in endWith, as a death test also fails if its statement
    // returns. Codes 1 to 3 tell which step went wrong.
    EXPECT_EXIT(firstCanvas(), ::testing::ExitedWithCode(0), "");
}

TEST(LevelEditorTile, ACellMakesRoomForItsElementOnlyForAValueAndEmptyingKeepsOnlyThePlacedChunk) {
    LevelEditorTile cell;
    // Cells without room all refer to one common empty element. Its address is compared, never
    // read, so it tells whether a cell holds an element of its own.
    const LevelEditorTileElement* none = &LevelEditorTile().element();
    // Zero and empty are what an element reads as already: they make no room for one.
    cell.setSpawnChance(0);
    cell.setTileName("");
    cell.setChunkMainTile(false);
    EXPECT_EQ(&cell.element(), none);
    EXPECT_EQ(cell.spawnChance(), 0);
    EXPECT_TRUE(cell.tileName().empty());

    cell.setTileName("Crate");
    cell.setSpawnChance(40);
    cell.setExtraVarString2("Hat");
    cell.setRotation(1);
    cell.setChunkID(7);
    cell.setDescription("Lake");
    EXPECT_NE(&cell.element(), none);
    // On a cell that has room, zero has to be written. Skipping it as the default, as on an empty
    // cell, would leave the 40 standing.
    cell.setSpawnChance(0);
    EXPECT_EQ(cell.spawnChance(), 0);
    EXPECT_EQ(cell.tileName(), "Crate");
    EXPECT_EQ(cell.extraVarString2(), "Hat");
    // A new cell still reads empty, which shows that the values above went into the cell's own
    // element and not into the common one.
    EXPECT_EQ(LevelEditorTile().tileName(), "");

    // Emptied, the element's values go and the chunk placed on the cell stays.
    cell.emptyElement();
    EXPECT_TRUE(cell.tileName().empty());
    EXPECT_TRUE(cell.extraVarString2().empty());
    EXPECT_EQ(cell.rotation(), 0);
    EXPECT_EQ(cell.chunkID(), 7);
    EXPECT_EQ(cell.description(), "Lake");
    // With nothing of a chunk to keep, the cell gives the room back.
    cell.setChunkID(0);
    cell.setDescription({});
    cell.emptyElement();
    EXPECT_EQ(&cell.element(), none);
}

TEST_F(LevelEditorTest, TheEmptyCellsOfALevelHoldNoRoomForAnElement) {
    enterLevelMode();
    const LevelEditorTileElement* none = &LevelEditorTile().element();
    const auto holding = [&](const LevelEditor::TileList& tiles) {
        return tiles.count([&](const LevelEditor::Tile& tile) { return &tile->element() != none; });
    };
    // A cell can be filled without holding an element of its own, so the filled cells are an upper
    // limit and not the exact number.
    const int filled = editor->levelEditorTiles.count([](const LevelEditor::Tile& tile) { return tile->tileFilled; });
    // The entrance and the exit, and the cells their chunks fill.
    EXPECT_GT(filled, 0);
    EXPECT_LE(holding(editor->levelEditorTiles), filled);
    // Cleared, only the level's cells keep the chunks placed on them.
    editor->ClearAllTiles();
    // Equal totals mean that no layer but the chunks' still holds an element. The two left over
    // belong to the entrance and the exit.
    EXPECT_EQ(holding(editor->levelEditorTiles), holding(editor->chunkTiles));
    EXPECT_EQ(holding(editor->chunkTiles), 2);
}

TEST(TileText, EqualTextsAreOneEntryAndEachGivesItsTextBack) {
    const TileText none;
    const TileText wall("WallNormal");
    // Built from a string here, from a literal above and from a view below: the way a text comes
    // in must not decide which entry it gets.
    const TileText again(std::string("WallNormal"));
    const TileText other(std::string_view("WallWood"));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.str(), "");
    EXPECT_TRUE(TileText("").empty());
    EXPECT_EQ(wall, again);
    EXPECT_FALSE(wall == other);
    EXPECT_EQ(wall.str(), "WallNormal");
    EXPECT_EQ(other.str(), "WallWood");
    // The same address, not just the same letters: equal texts share one stored string.
    EXPECT_EQ(&wall.str(), &again.str());
    // Clearing a copy lets go of the entry for that copy alone. The check on wall at the end shows
    // that the shared text is untouched.
    TileText cleared = wall;
    cleared.clear();
    EXPECT_EQ(cleared, none);
    EXPECT_EQ(wall, "WallNormal");
}

TEST_F(LevelEditorTest, ATwoByTwoChunkOverTheCornerOfAnotherRemovesItWhole) {
    enterLevelMode();
    // Sets by hand the chunk's name and its shape, 6 for two by two, before the cell is clicked.
    setTextOf(editor->tileNameChunk, "Empty22");
    editor->chunkShapelevelMode = 6;
    editor->LeftClickAction(cell(editor->chunkTiles, 2, 3));
    // The clicked cell is the chunk's lower left one, so a click on 2, 3 fills columns 2 and 3 of
    // rows 3 and 4.
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{2, 4}, std::pair{3, 4}}) {
        EXPECT_TRUE(cell(editor->chunkTiles, x, y)->tileFilled);
    }
    // Chunk cell 2, 3 begins at tile 2 * 16 = 32, 3 * 16 = 48. The second place, 40, 60, is 8
    // tiles across and 12 up in the same chunk.
    EXPECT_EQ(cell(editor->floorTiles, 32, 48)->tileName(), "RedRug");
    EXPECT_EQ(cell(editor->floorTiles, 40, 60)->tileName(), "GreenRug");
    EXPECT_FALSE(cell(editor->wallTiles, 40, 60)->tileFilled);

    // The new chunk covers 3, 4 to 4, 5 and shares a single cell with the old one. The old chunk's
    // other three cells must empty too, or a part of a chunk would be left in the level.
    editor->LeftClickAction(cell(editor->chunkTiles, 3, 4));
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{2, 4}}) {
        EXPECT_FALSE(cell(editor->chunkTiles, x, y)->tileFilled) << x << ", " << y;
    }
    EXPECT_TRUE(cell(editor->chunkTiles, 3, 4)->chunkMainTile());
    // Tile 35, 50 lies in chunk cell 2, 3, which the new chunk does not cover, so it is back to
    // bare border wall without a floor.
    EXPECT_EQ(spriteAt(editor->tilemapWall, Sprites::walls(), 35, 50), "NewWallsBorder/1");
    EXPECT_FALSE(cell(editor->floorTiles, 35, 50)->tileFilled);
    // The first tile of the new chunk, 3 * 16 = 48 and 4 * 16 = 64.
    EXPECT_TRUE(cell(editor->floorTiles, 48, 64)->tileFilled);
}

TEST_F(LevelEditorTest, AQuickClickOnALevelCellPlacesItsChunkEvenWhereAWindowJustClosedUnderThePointer) {
    enterLevelMode();
    setTextOf(editor->tileNameChunk, "Empty11");
    // The view glides to the level first.
    runFor(2s);
    // A chunk cell is 16 tiles of 0.64 units, counted from the middle of the first tile.
    constexpr float kChunkUnits = 10.24F;
    // Turns a chunk cell into the world point at its middle. The 0.32 is half a tile, since the
    // origin is the middle of the first tile and not its corner: cell 0 has its centre at 5.12 -
    // 0.32 = 4.8.
    const auto centreOf = [&](int x, int y) {
        return Vec2{(static_cast<float>(x) + 0.5F) * kChunkUnits - 0.32F,
                    (static_cast<float>(y) + 0.5F) * kChunkUnits - 0.32F};
    };
    // Two cells in view, left of the middle of the screen, where the canvas is.
    const Vec2 middle = gc->cameraScript->actualCamera->screenToWorld(engine::Screen::size() / 2);
    // The same sum backwards: half a tile is added before dividing. Taking one off gives a cell to
    // the left, and the second click goes one further left again.
    const int x = toInt((middle.x + 0.32F) / kChunkUnits) - 1;
    const int y = toInt((middle.y + 0.32F) / kChunkUnits);
    // Pressed and let go between two frames, as a quick click comes in a slow frame.
    const auto quickClick = [&](Vec2 at) {
        pointAt(at);
        runFrames(2);
        // No frame runs between the two events, so at the next frame the button is already up. An
        // editor that only asked whether the button is held would miss the click.
        mouseButton(0, true);
        mouseButton(0, false);
        runFrames(2);
    };
    quickClick(centreOf(x, y));
    EXPECT_TRUE(cell(editor->chunkTiles, x, y)->tileFilled);

    editor->PressedChunksButton();
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    // The pointer has to lie over the window for some frames so that overInterface is set. Closing
    // the window then takes away what was under the pointer without the pointer having moved.
    engine::Input::post(engine::MouseMoveEvent{.position = middleOf(editor->yesNoSelection)});
    runFrames(2);
    ASSERT_TRUE(editor->overInterface);
    editor->PressedNoButton();
    quickClick(centreOf(x - 1, y));
    // The flag must have dropped again, or the editor would take the click as meant for its
    // interface and leave the cell empty.
    EXPECT_FALSE(editor->overInterface);
    EXPECT_TRUE(cell(editor->chunkTiles, x - 1, y)->tileFilled);
}

/// While the editor asks a question, neither its bar nor its canvas beside the question takes a click: the question
/// stays as it was until it is answered, and the level keeps its cells.
TEST_F(LevelEditorTest, WhileAQuestionWaitsTheEditorBehindItTakesNoClick) {
    enterLevelMode();
    setTextOf(editor->tileNameChunk, "Empty11");
    runFor(2s);
    constexpr float kChunkUnits = 10.24F;
    // A cell near the left edge of the screen, well clear of the question in the middle.
    const Vec2 screenPoint{engine::Screen::size().x * 0.08F, engine::Screen::size().y / 2};
    const Vec2 world = gc->cameraScript->actualCamera->screenToWorld(screenPoint);
    const int x = toInt((world.x + 0.32F) / kChunkUnits);
    const int y = toInt((world.y + 0.32F) / kChunkUnits);
    // The cell has to be empty beforehand, or the check after the click would prove nothing.
    ASSERT_FALSE(cell(editor->chunkTiles, x, y)->tileFilled);
    editor->PressedChunksButton();
    ASSERT_TRUE(editor->yesNoSelection->activeSelf());
    // Kept for comparison, as a button behind the question could put another question in its place
    // while the window stays open.
    const std::string asked = editor->yesNoType;
    const Rect question = editor->yesNoSelection->get<RectNode>()->screenRect();
    // Makes sure that the point is beside the question before clicking, since a click on the
    // window itself would say nothing about what lies behind it.
    const auto click = [&](Vec2 at) {
        ASSERT_FALSE(question.contains(at));
        clickOnScreen(at);
    };
    click(screenPoint);
    EXPECT_FALSE(cell(editor->chunkTiles, x, y)->tileFilled) << "the click went to the canvas";
    click(middleOf(findBelow(editor->node(), "FileButton")));
    EXPECT_FALSE(editor->fileButtons->activeInHierarchy()) << "the click opened the file menu";
    EXPECT_TRUE(editor->yesNoSelection->activeSelf());
    EXPECT_EQ(editor->yesNoType, asked);
    editor->PressedNoButton();
    EXPECT_FALSE(editor->yesNoSelection->activeSelf());
}

TEST_F(LevelEditorTest, ChunkFramesStepTenPointTwoUnits) {
    // The centre of a two by two chunk is the corner its four cells share: (3 + 1) * 10.2 = 40.8
    // across and (4 + 1) * 10.2 = 51 up.
    const ChunkFrame big = levelEditorChunkFrame(3, 4, 6, 0);
    EXPECT_FLOAT_EQ(big.spriteSize.x, 1.28F);
    EXPECT_FLOAT_EQ(big.centre.x, 40.8F);
    EXPECT_FLOAT_EQ(big.centre.y, 51.0F);
    // Shape 5 stands upright, one chunk wide and two high. A rotation of 1 lays it down, so the
    // width becomes the doubled side.
    const ChunkFrame lying = levelEditorChunkFrame(0, 0, 5, 1);
    EXPECT_FLOAT_EQ(lying.spriteSize.x, 1.28F);
    EXPECT_FLOAT_EQ(lying.spriteSize.y, 0.64F);
    EXPECT_FLOAT_EQ(lying.centre.y, 5.0F);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Draws small made-up chunks into the two preview windows, the list's and the editing panel's, and
// reads single pixels back.
class LevelEditorPreview : public LevelEditorTest {
protected:
    // Makes a chunk that holds nothing but walls of scale 1. Places are measured from the chunk's
    // middle in steps of 64 to a tile, so across 16 tiles -480 is column 0 and 480 is column 15,
    // since (480 + 480) / 64 = 15.
    static Shared<ChunkData> chunkWithWalls(int shape, std::initializer_list<Vec2> places) {
        const Shared<ChunkData> chunk = makeShared<ChunkData>();
        chunk->shape = shape;
        for (const Vec2 place : places) {
            const Shared<SpawnerBasic> wall = makeShared<SpawnerBasic>();
            wall->spawnerType = "Wall";
            wall->myPosX = place.x;
            wall->myPosY = place.y;
            wall->myScaleX = 1;
            wall->myScaleY = 1;
            chunk->spawnerList.add(wall);
        }
        return chunk;
    }

    /// Row 0 is the picture's bottom row.
    bool black(bool editorPreview, int x, int y) const {
        const Ref<Node> box = editorPreview ? editor->chunkPreviewImageEditor : editor->chunkPreviewImage;
        const auto& picture = componentOf<Image>(box->find("ChunkPreviewImageMap"))->texture;
        // The texture counts its rows from the top, so the row is turned over: in a picture 16
        // high, row 0 is read from pixel row 15.
        return picture->pixel(x, picture->height() - 1 - y) == toRgba(Color::black());
    }
};

TEST_F(LevelEditorPreview, APictureShowsTheWallsOfAChunkTurnedAsItWillBePlaced) {
    // Walls in two opposite corners. The pixel beside the first one, checked below, shows that a
    // wall fills one pixel and not the whole row.
    editor->FillChunkPreviewWindow(chunkWithWalls(0, {{-480, -480}, {480, 480}}), false);
    const auto& small = componentOf<Image>(editor->chunkPreviewImage->find("ChunkPreviewImageMap"))->texture;
    EXPECT_EQ(small->width(), 16);
    EXPECT_TRUE(black(false, 0, 0));
    EXPECT_TRUE(black(false, 15, 15));
    EXPECT_FALSE(black(false, 1, 0));

    // An upright 1 x 2 chunk stands in columns 8 to 23; turned, it lies across rows 8 to 23.
    const Shared<ChunkData> tall = chunkWithWalls(5, {{-480, -960}});
    editor->FillChunkPreviewWindow(tall, true);
    EXPECT_TRUE(editor->chunkPreviewImageEditor->activeSelf());
    EXPECT_TRUE(black(true, 8, 1));
    // The turn is read from the panel's rotation field on each fill, so the same chunk has to be
    // drawn again to show it. A quarter turn takes column x, row y of the 32 wide picture to
    // column 31 - y, row x: 8, 1 becomes 30, 8.
    setTextOf(editor->rotationChunk, "1");
    editor->FillChunkPreviewWindow(tall, true);
    EXPECT_TRUE(black(true, 30, 8));
    // The list's picture pays no heed to the panel's turn.
    editor->FillChunkPreviewWindow(tall, false);
    EXPECT_TRUE(black(false, 8, 1));

    // Without a chunk the window is hidden, so no picture of an earlier one stays on show.
    editor->FillChunkPreviewWindow({}, true);
    EXPECT_FALSE(editor->chunkPreviewImageEditor->activeSelf());
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(LevelEditorTest, TheScreenHoldsEveryPartThatTheEditorTakesByName) {
    // The parts are found by name, so a renamed node would leave an empty reference and show up
    // only when the part is first used. Here it is noticed at once.
    for (const Ref<Node> part : {editor->levelEditorTileMaps,
                                 editor->loadingBlocker,
                                 editor->fileButtons,
                                 editor->playSettingsButtons,
                                 editor->modeButtons,
                                 editor->chunkEditingButtons,
                                 editor->levelEditingButtons,
                                 editor->campaignEditingButtons,
                                 editor->chunkPackEditingButtons,
                                 editor->wallInterface,
                                 editor->chunkInterface,
                                 editor->initialSelection,
                                 editor->yesNoSelection,
                                 editor->notification,
                                 editor->helpScreen,
                                 editor->longDescription,
                                 editor->workshopSubmission,
                                 editor->workshopSubmissionOverlay,
                                 editor->loadMenu,
                                 editor->detailsLoad,
                                 editor->chunkPreviewImage,
                                 editor->chunkPreviewImageEditor,
                                 editor->tilemapWallRenderData,
                                 editor->tilemapSelectionBoxRenderData}) {
        EXPECT_TRUE(part);
    }
    // The chunk's own four fields come first, then every field of the panel.
    EXPECT_EQ(editor->inputFieldList.size(), 4 + 61);
    // The count alone would not show a field that was looked up and not found, as an empty
    // reference takes a place in the list too.
    EXPECT_FALSE(editor->inputFieldList.any([](const Ref<InputField>& field) { return !field; }));
    EXPECT_TRUE(editor->rotationChunk->node()->find("Checkbox/CheckedBox2"));
    EXPECT_TRUE(editor->squareSelect && editor->squareSelect2 && editor->longDescriptionText);
    EXPECT_EQ(editor->loadScrollbarPosAll.size(), 100);
    EXPECT_EQ(editor->testingCharacter, "Hobo");
    // Every caption was a key of the "Interface" table.
    for (const Ref<Label> label : editor->node()->getAllInChildren<Label>(Inactive::Include)) {
        EXPECT_FALSE(label->text.starts_with("E_")) << label->node()->name << ": " << label->text;
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(LevelEditorTest, TheHiddenCampaignPanelKeepsItsCountAndWrapsItsThemes) {
    const Ref<LevelEditorMenus> menus = editor->levelEditorMenus;
    ASSERT_TRUE(menus);
    ASSERT_TRUE(menus->numLevelsField);
    EXPECT_EQ(menus->levelEditor, editor);
    // Text that is empty or no number is stored as zero, and the field is rewritten to match, so
    // what it shows and what is stored stay the same.
    for (const auto& [typed, stored, shown] :
         {std::tuple{"12", 12, "12"}, std::tuple{"", 0, "0"}, std::tuple{"many", 0, "0"}}) {
        type(menus->numLevelsField, typed);
        EXPECT_EQ(menus->numLevels, stored) << typed;
        EXPECT_EQ(menus->numLevelsField->text(), shown) << typed;
    }
    type(menus->campaignNameField, "Tour");
    EXPECT_EQ(menus->campaignName, "Tour");
    // Looks for the holder first and then for the button in it, since a name such as
    // IncreaseButton does not say which row it belongs to.
    const auto click = [&](std::string_view holder, std::string_view button) {
        findBelow(findBelow(editor->node(), holder), button)->get<engine::Button>()->onClick();
    };
    // Opening the campaign editor this way starts afresh: the name typed above is gone from both
    // the field and the record, and the count reads zero.
    click("CampaignEditor", "CampaignEditorButton");
    EXPECT_EQ(menus->campaignName, "");
    EXPECT_EQ(menus->campaignNameField->text(), "");
    EXPECT_EQ(menus->numLevelsField->text(), "0");
    click("LevelRandomized", "DecreaseButton");
    EXPECT_TRUE(menus->userCreated);
    // There are six themes, 0 to 5. One step up from 5 comes round to 0, whose caption is
    // Floor1Name, and one step down from 0 goes back to 5.
    menus->levelTheme = 5;
    click("LevelTheme", "IncreaseButton");
    EXPECT_EQ(menus->levelTheme, 0);
    EXPECT_EQ(menus->levelThemeText->text, gc->nameDB->GetName("Floor1Name", "Interface"));
    menus->PressedDecreaseLevelTheme();
    EXPECT_EQ(menus->levelTheme, 5);
}

}  // namespace
}  // namespace gorvanth
