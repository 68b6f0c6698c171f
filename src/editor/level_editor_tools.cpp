// Drawing and selecting on a chunk's layers, and the cell operations that loading and saving use.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_sprites.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "level/content/spawner_basic.h"

namespace gorvanth {
namespace {

using Setter = void (LevelEditor::*)();

/// Drawing stamps the panel's values in this order.
constexpr Setter kDrawSetters[] = {
    &LevelEditor::SetTileName,         &LevelEditor::SetSpawnChance,     &LevelEditor::SetSpawnChance2,
    &LevelEditor::SetSpawnChance3,     &LevelEditor::SetOwnedByID,       &LevelEditor::SetOwnerID,
    &LevelEditor::SetExtraVar,         &LevelEditor::SetExtraVarString,  &LevelEditor::SetExtraVarString2,
    &LevelEditor::SetExtraVarString3,  &LevelEditor::SetExtraVarString4, &LevelEditor::SetImportant,
    &LevelEditor::SetDirection,        &LevelEditor::SetOneOfEachScene,  &LevelEditor::SetMultipleInChunk,
    &LevelEditor::SetPrison,           &LevelEditor::SetFloorLayer,      &LevelEditor::SetPatrolNum,
    &LevelEditor::SetPointNum,         &LevelEditor::SetObjectCountNum,  &LevelEditor::SetDefaultGoal,
    &LevelEditor::SetProtectsProperty, &LevelEditor::SetLightSize,       &LevelEditor::SetLightSizeMedX,
    &LevelEditor::SetLightSizeMedY,    &LevelEditor::SetOnlyFull,        &LevelEditor::SetOnlyMed,
};

// Both flags have to be off. The click handlers and SwitchDrawSelect ask this, so a campaign or a
// chunk pack never gets as far as placing or erasing a cell by mouse.
bool editsCanvas(const LevelEditor& editor) {
    return !editor.campaignMode && !editor.chunkPacksMode;
}

/// The caption of a tool, which a campaign or a chunk pack, having no canvas to draw on, goes without.
std::string modeCaption(const LevelEditor& editor, std::string_view key) {
    return editsCanvas(editor) ? interfaceText(key) : std::string();
}

/// A wall or floor record is marked on the half-tile grid of the marks at twice its cell.
Vec2i markCell(const LevelEditorTile& tile) {
    // A wall at cell (3, 5) is marked at (6, 10), while an object there is marked at (3, 5).
    // SelectTile and DeselectTile both come through here, so a mark is cleared from the same place
    // it was set on.
    const int scale = tile.tileType == "Walls" || tile.tileType == "Floors" ? 2 : 1;
    return {toInt(tile.posX) * scale, toInt(tile.posY) * scale};
}

void drawInChunk(LevelEditor& editor, const LevelEditor::Tile& tile) {
    const bool wallOrFloor = editor.currentInterface == "Walls" || editor.currentInterface == "Floors";
    // Only a wall or a floor may be drawn over a cell that is already filled. On the other layers
    // the old element has to be erased first, or the click changes nothing.
    if (tile->tileFilled && !wallOrFloor) {
        return;
    }
    if (editor.GetTileName().empty() && editor.currentInterface != "PatrolPoints") {
        return;
    }
    tile->tileFilled = true;
    // The setters take no tile, so the cell is handed to them through the selection for the length
    // of the loop. It is added directly because SelectTile would also draw a selection mark.
    // EnterDrawMode empties the selection on entry, which keeps earlier picks from being stamped
    // as well.
    editor.selectedTiles.add(tile);
    for (const Setter setter : kDrawSetters) {
        (editor.*setter)();
    }
    editor.selectedTiles.remove(tile);
}

struct TypeLayer {
    std::string_view spawnerType;
    std::string_view layer;
};

// Turns the singular type of a saved record into the plural layer name that the cells carry;
// markCell compares against these same names. A type with no row here leaves the cell's tileType
// as it was.
constexpr TypeLayer kSpawnerLayers[] = {
    {"Object", "Objects"},
    {"Wall", "Walls"},
    {"Floor", "Floors"},
    {"Agent", "Agents"},
    {"Item", "Items"},
    {"Light", "Lights"},
    {"PatrolPoint", "PatrolPoints"},
};

/// Several saved variants of one element at one place fold into one cell, each difficulty's chance in its field.
void foldScenario(LevelEditorTile& tile, const SpawnerBasic& spawner) {
    // Relies on copyProperties having just put the record's own chance into spawnChance. Say a
    // ScenarioDifficulty2 record with chance 40 and no second chance comes first: 40 moves to
    // spawnChance2 and spawnChance drops to 0. A ScenarioDifficulty1 record with chance 70 then
    // sets spawnChance to 70 and leaves the 40 alone, giving 70 and 40.
    if (spawner.scenarioChoice == "ScenarioDifficulty1") {
        tile.setSpawnDifficulty1(true);
        tile.setSpawnChance(spawner.spawnChance);
    } else if (spawner.scenarioChoice == "ScenarioDifficulty2" && spawner.spawnChance2 == 0) {
        tile.setSpawnChance2(tile.spawnChance());
        if (!tile.spawnDifficulty1()) {
            tile.setSpawnChance(0);
        }
    } else if (spawner.scenarioChoice == "ScenarioDifficulty3" && spawner.spawnChance3 == 0) {
        tile.setSpawnChance3(tile.spawnChance());
        if (!tile.spawnDifficulty1()) {
            tile.setSpawnChance(0);
        }
    }
    tile.setScenarioChoice(spawner.scenarioChoice);
}

void copyProperties(LevelEditorTile& tile, const SpawnerBasic& spawner) {
    tile.setSpawnChance(spawner.spawnChance);
    // The second and third chances are filled only while they are 0, so that a value folded in
    // from an earlier record of the same cell survives the next one. The other properties here
    // take the latest record's value.
    if (tile.spawnChance2() == 0) {
        tile.setSpawnChance2(spawner.spawnChance2);
    }
    if (tile.spawnChance3() == 0) {
        tile.setSpawnChance3(spawner.spawnChance3);
    }
    tile.setImportant(spawner.important ? 1 : 0);
    tile.setOwnerID(spawner.ownerID);
    tile.setOwnedByID(spawner.ownedByID);
    tile.setMultipleInChunk(spawner.multipleInChunk);
    tile.setPrison(spawner.prison);
    tile.setFloorLayer(spawner.floorLayer);
    tile.setProtectsProperty(spawner.protectsProperty);
    tile.setPatrolNum(spawner.patrolNum);
    tile.setPointNum(spawner.pointNum);
    tile.setObjectCount(spawner.itemCount);
    tile.setOneOfEachScene(spawner.oneOfEachScene);
    tile.setDirection(spawner.direction);
    tile.setDefaultGoal(spawner.defaultGoal);
    tile.setLightSize(spawner.lightSize);
    tile.setLightSizeMedX(spawner.lightSizeMedX);
    tile.setLightSizeMedY(spawner.lightSizeMedY);
    tile.setOnlyFull(spawner.onlyFull ? 1 : 0);
    tile.setOnlyMed(spawner.onlyMed ? 1 : 0);
}

}  // namespace

void LevelEditor::EnterDrawMode() {
    // Runs while the old mode is still set, so that drawing starts with nothing selected.
    ClearSelections(false);
    mode = "Draw";
    modeText->text = modeCaption(*this, "DrawMode");
    if (!levelMode) {
        return;
    }
    GetTile();
    setShown(tileNameChunkSelect->node()->parent(), false);
    setShown(specificQuestChunk->node()->parent(), false);
    // These four chunk fields belong to drawing and the two above to selecting. EnterSelectMode
    // swaps them the other way, so a field added to one method needs its counterpart in the other.
    for (const Ref<InputField> field : {tileNameChunk, directionXChunk, directionYChunk, rotationChunk}) {
        setShown(field->node()->parent(), true);
    }
    FillChunkPreviewWindow(loadedChunkData, true);
}

void LevelEditor::EnterSelectMode() {
    mode = "Select";
    modeText->text = modeCaption(*this, "SelectMode");
    if (!levelMode) {
        return;
    }
    GetTile();
    setShown(tileNameChunkSelect->node()->parent(), true);
    setShown(specificQuestChunk->node()->parent(), true);
    for (const Ref<InputField> field : {tileNameChunk, directionXChunk, directionYChunk, rotationChunk}) {
        setShown(field->node()->parent(), false);
    }
    setShown(chunkPreviewImageEditor, false);
}

void LevelEditor::SwitchDrawSelect() {
    if (editsCanvas(*this)) {
        if (mode == "Draw") {
            EnterSelectMode();
        } else {
            EnterDrawMode();
        }
    } else if (mode != "Draw") {
        // With no canvas there is nothing to select: the switch can lead into Draw but not out of
        // it.
        EnterDrawMode();
    }
}

void LevelEditor::LeftClickAction(Tile myTile) {
    // A click over the panels is theirs; a band's cells lie on the canvas wherever the pointer let go of it.
    if (!myTile || !editsCanvas(*this) || (overInterface && !placingStartTiles && !usingSquare)) {
        return;
    }
    if (mode == "Draw") {
        if (levelMode) {
            placeChunk(myTile);
        } else {
            drawInChunk(*this, myTile);
        }
        return;
    }
    // A plain click on a selected cell leaves it selected. With deselecting on, DeselectTile runs
    // whether or not the cell was in the selection.
    const bool selected = selectedTiles.contains(myTile);
    if (!selected) {
        if (deselecting) {
            DeselectTile(myTile, true);
        } else {
            SelectTile(myTile, true);
        }
    } else if (deselecting) {
        DeselectTile(myTile, true);
    }
}

void LevelEditor::RightClickAction(Tile myTile) {
    if (overInterface && !usingSquare) {
        return;
    }
    // Comes before the tile check, so a right click in Select mode drops the whole selection even
    // where there is no cell under the pointer.
    if (mode == "Select") {
        ClearSelections(false);
        return;
    }
    if (mode != "Draw" || !myTile || !editsCanvas(*this)) {
        return;
    }
    if (myTile->tileFilled) {
        myTile->tileFilled = false;
        if (levelMode) {
            ClearTileLevelMode(myTile);
        } else if (myTile->tileMap()) {
            myTile->tileMap()->clearTile(toInt(myTile->posX), toInt(myTile->posY));
        }
    }
    if (!levelMode && myTile->tileMap()) {
        myTile->tileMap()->build();
    }
}

void LevelEditor::SelectTile(Tile myTile, bool doInterfaceUpdate) {
    if (!myTile->tileFilled) {
        return;
    }
    // In level mode one chunk at a time is selected, so the previous one goes first. An empty cell
    // has already returned above and does not disturb the selection.
    if (levelMode) {
        ClearSelections(false);
    }
    selectedTiles.add(myTile);
    if (levelMode) {
        SelectTileLevelModeGraphics(myTile);
    } else {
        const Vec2i mark = markCell(*myTile);
        tilemapSelectionBox->setTile(mark.x, mark.y, 0, interfaceSprites->spriteIdByName("SelectionBoxSmall"));
    }
    if (doInterfaceUpdate) {
        UpdateInterface(false);
    }
}

// A cell whose tileFilled is already false is ignored and stays in selectedTiles. Code that
// empties a selected cell therefore has to deselect it first, as DeleteSelections does.
void LevelEditor::DeselectTile(Tile myTile, bool doInterfaceUpdate) {
    if (!myTile->tileFilled) {
        return;
    }
    selectedTiles.remove(myTile);
    if (levelMode) {
        setShown(chunkSelectionBox2, false);
        setTextOf(tileNameChunkSelect, "");
        SetNameText(tileNameChunkSelect, "", "Interface");
        setTextOf(specificQuestChunk, "None");
        SetNameText(specificQuestChunk, "None", "Interface");
    } else {
        const Vec2i mark = markCell(*myTile);
        tilemapSelectionBox->clearTile(mark.x, mark.y);
    }
    if (doInterfaceUpdate) {
        UpdateInterface(false);
    }
}

void LevelEditor::ClearSelections(bool setDefaults) {
    // Each pass fetches the first entry afresh because DeselectTile shrinks the list. If the size
    // has not changed, the entry is removed by hand; otherwise the loop would meet it again and
    // never end.
    while (!selectedTiles.empty()) {
        const Tile first = selectedTiles.first();
        const int before = selectedTiles.size();
        DeselectTile(first, false);
        if (selectedTiles.size() == before) {
            // An empty record is ignored by the deselection; the selection holds only filled ones.
            selectedTiles.remove(first);
        }
    }
    UpdateInterface(setDefaults);
}

void LevelEditor::SelectAll(Tile selectedTile) {
    if (!selectedTile) {
        return;
    }
    TileList* tiles = layerTiles(currentLayer);
    if (tiles == nullptr) {
        return;
    }
    const std::string name = selectedTile->tileName();
    // Matches by name on the current layer alone. SelectTile and DeselectTile skip empty cells,
    // and both are told not to refresh the panel, which happens once after the loop.
    for (int index = 0; index < tiles->size(); ++index) {
        const Tile tile = (*tiles)[index];
        if (tile->tileName() != name) {
            continue;
        }
        const bool selected = selectedTiles.contains(tile);
        if (!selected && !deselecting) {
            SelectTile(tile, false);
        } else if (deselecting) {
            DeselectTile(tile, false);
        }
    }
    UpdateInterface(false);
}

void LevelEditor::DeleteSelections() {
    Tile last;
    while (!selectedTiles.empty()) {
        const Tile tile = selectedTiles.first();
        DeselectTile(tile, false);
        // DeselectTile has already done this for a filled cell. An empty one it leaves in place,
        // and without this line the loop would not end.
        selectedTiles.remove(tile);
        tile->tileFilled = false;
        if (levelMode) {
            ClearTileLevelMode(tile);
        } else if (tile->tileMap()) {
            tile->tileMap()->clearTile(toInt(tile->posX), toInt(tile->posY));
        }
        last = tile;
    }
    // One rebuild after the loop follows the clearing of however many cells there were; it goes to
    // the map of the last one.
    if (!levelMode && last && last->tileMap()) {
        last->tileMap()->build();
    }
    UpdateInterface(false);
}

LevelEditor::Tile LevelEditor::FillTile(Tile myTile, Shared<SpawnerBasic> mySpawner) {
    const SpawnerBasic& spawner = *mySpawner;
    myTile->setTileName(spawner.spawnerName);
    myTile->setExtraVar(spawner.extraVar);
    myTile->setExtraVarString(spawner.extraVarString);
    myTile->setExtraVarString2(spawner.extraVarString2);
    myTile->setExtraVarString3(spawner.extraVarString3);
    myTile->setExtraVarString4(spawner.extraVarString4);
    if (!levelMode) {
        // copyProperties has to come first, because foldScenario moves the chance it has just
        // written. In level mode neither runs, and the record's chances and flags are not taken
        // over.
        copyProperties(*myTile, spawner);
        foldScenario(*myTile, spawner);
    }
    for (const TypeLayer& row : kSpawnerLayers) {
        if (row.spawnerType == spawner.spawnerType) {
            myTile->tileType = row.layer;
        }
    }
    myTile->tileFilled = true;
    SetTileImage(myTile);
    return myTile;
}

bool LevelEditor::CompareTiles(const LevelEditorTile& tile1, const LevelEditorTile& tile2) {
    const auto key = [](const LevelEditorTile& tile) {
        const LevelEditorTileElement& element = tile.element();
        // std::tie compares the listed values in turn without copying them. The cell's position is
        // not among them, so equal content at different places counts as equal. A property added
        // to the element has to be added here too, or cells that differ only in it pass as the
        // same.
        return std::tie(tile.tileFilled, tile.tileType, element.tileName, element.spawnChance, element.spawnChance2,
                        element.spawnChance3, element.important, element.ownedByID, element.ownerID, element.extraVar,
                        element.extraVarString, element.extraVarString2, element.extraVarString3,
                        element.extraVarString4, element.multipleInChunk, element.prison, element.floorLayer,
                        element.protectsProperty, element.patrolNum, element.pointNum, element.objectCount,
                        element.oneOfEachScene, element.direction, element.defaultGoal, element.lightSize,
                        element.lightSizeMedX, element.lightSizeMedY, element.onlyFull, element.onlyMed,
                        element.rotation, element.directionX, element.directionY, element.specificQuest,
                        element.scenarioChunk, element.scenarioChoice);
    };
    return key(tile1) == key(tile2);
}

}  // namespace gorvanth
