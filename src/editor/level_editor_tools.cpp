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

bool editsCanvas(const LevelEditor& editor) {
    return !editor.campaignMode && !editor.chunkPacksMode;
}

/// A wall or floor record is marked on the half-tile grid of the marks at twice its cell.
Vec2i markCell(const LevelEditorTile& tile) {
    const int scale = tile.tileType == "Walls" || tile.tileType == "Floors" ? 2 : 1;
    return {toInt(tile.posX) * scale, toInt(tile.posY) * scale};
}

void drawInChunk(LevelEditor& editor, const LevelEditor::Tile& tile) {
    const bool wallOrFloor = editor.currentInterface == "Walls" || editor.currentInterface == "Floors";
    if (tile->tileFilled && !wallOrFloor) {
        return;
    }
    if (editor.GetTileName().empty() && editor.currentInterface != "PatrolPoints") {
        return;
    }
    tile->tileFilled = true;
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
    if (spawner.scenarioChoice == "ScenarioDifficulty1") {
        tile.spawnDifficulty1 = true;
        tile.spawnChance = spawner.spawnChance;
    } else if (spawner.scenarioChoice == "ScenarioDifficulty2" && spawner.spawnChance2 == 0) {
        tile.spawnChance2 = tile.spawnChance;
        if (!tile.spawnDifficulty1) {
            tile.spawnChance = 0;
        }
    } else if (spawner.scenarioChoice == "ScenarioDifficulty3" && spawner.spawnChance3 == 0) {
        tile.spawnChance3 = tile.spawnChance;
        if (!tile.spawnDifficulty1) {
            tile.spawnChance = 0;
        }
    }
    tile.scenarioChoice = spawner.scenarioChoice;
}

void copyProperties(LevelEditorTile& tile, const SpawnerBasic& spawner) {
    tile.spawnChance = spawner.spawnChance;
    if (tile.spawnChance2 == 0) {
        tile.spawnChance2 = spawner.spawnChance2;
    }
    if (tile.spawnChance3 == 0) {
        tile.spawnChance3 = spawner.spawnChance3;
    }
    tile.important = spawner.important ? 1 : 0;
    tile.ownerID = spawner.ownerID;
    tile.ownedByID = spawner.ownedByID;
    tile.multipleInChunk = spawner.multipleInChunk;
    tile.prison = spawner.prison;
    tile.floorLayer = spawner.floorLayer;
    tile.protectsProperty = spawner.protectsProperty;
    tile.patrolNum = spawner.patrolNum;
    tile.pointNum = spawner.pointNum;
    tile.objectCount = spawner.itemCount;
    tile.oneOfEachScene = spawner.oneOfEachScene;
    tile.direction = spawner.direction;
    tile.defaultGoal = spawner.defaultGoal;
    tile.lightSize = spawner.lightSize;
    tile.lightSizeMedX = spawner.lightSizeMedX;
    tile.lightSizeMedY = spawner.lightSizeMedY;
    tile.onlyFull = spawner.onlyFull ? 1 : 0;
    tile.onlyMed = spawner.onlyMed ? 1 : 0;
}

}  // namespace

void LevelEditor::EnterDrawMode() {
    ClearSelections(false);
    mode = "Draw";
    modeText->text = interfaceText("DrawMode");
    if (!levelMode) {
        return;
    }
    GetTile();
    setShown(tileNameChunkSelect->node()->parent(), false);
    setShown(specificQuestChunk->node()->parent(), false);
    for (const Ref<InputField> field : {tileNameChunk, directionXChunk, directionYChunk, rotationChunk}) {
        setShown(field->node()->parent(), true);
    }
    FillChunkPreviewWindow(loadedChunkData, true);
}

void LevelEditor::EnterSelectMode() {
    mode = "Select";
    modeText->text = interfaceText("SelectMode");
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
        EnterDrawMode();
    }
}

void LevelEditor::LeftClickAction(Tile myTile) {
    if (!myTile || !editsCanvas(*this) || (overInterface && !placingStartTiles)) {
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
    if (overInterface) {
        return;
    }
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
        } else if (myTile->tileMap) {
            myTile->tileMap->clearTile(toInt(myTile->posX), toInt(myTile->posY));
        }
    }
    if (!levelMode && myTile->tileMap) {
        myTile->tileMap->build();
    }
}

void LevelEditor::SelectTile(Tile myTile, bool doInterfaceUpdate) {
    if (!myTile->tileFilled) {
        return;
    }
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
    const std::string name = selectedTile->tileName;
    for (int index = 0; index < tiles->size(); ++index) {
        const Tile tile = (*tiles)[index];
        if (tile->tileName != name) {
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
        selectedTiles.remove(tile);
        tile->tileFilled = false;
        if (levelMode) {
            ClearTileLevelMode(tile);
        } else if (tile->tileMap) {
            tile->tileMap->clearTile(toInt(tile->posX), toInt(tile->posY));
        }
        last = tile;
    }
    if (!levelMode && last && last->tileMap) {
        last->tileMap->build();
    }
    UpdateInterface(false);
}

LevelEditor::Tile LevelEditor::FillTile(Tile myTile, Shared<SpawnerBasic> mySpawner) {
    const SpawnerBasic& spawner = *mySpawner;
    myTile->tileName = spawner.spawnerName;
    myTile->extraVar = spawner.extraVar;
    myTile->extraVarString = spawner.extraVarString;
    myTile->extraVarString2 = spawner.extraVarString2;
    myTile->extraVarString3 = spawner.extraVarString3;
    myTile->extraVarString4 = spawner.extraVarString4;
    if (!levelMode) {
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
        return std::tie(tile.tileFilled, tile.tileType, tile.tileName, tile.spawnChance, tile.spawnChance2,
                        tile.spawnChance3, tile.important, tile.ownedByID, tile.ownerID, tile.extraVar,
                        tile.extraVarString, tile.extraVarString2, tile.extraVarString3, tile.extraVarString4,
                        tile.multipleInChunk, tile.prison, tile.floorLayer, tile.protectsProperty, tile.patrolNum,
                        tile.pointNum, tile.objectCount, tile.oneOfEachScene, tile.direction, tile.defaultGoal,
                        tile.lightSize, tile.lightSizeMedX, tile.lightSizeMedY, tile.onlyFull, tile.onlyMed,
                        tile.rotation, tile.directionX, tile.directionY, tile.specificQuest, tile.scenarioChunk,
                        tile.scenarioChoice);
    };
    return key(tile1) == key(tile2);
}

}  // namespace gorvanth
