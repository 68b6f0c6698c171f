// The property panel's setters: each reads its field of the panel in front and writes every selected record. A blank
// field is a mixed one and leaves each record its own value.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_sprites.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/widgets/input_field.h"

namespace gorvanth {
namespace {

using Field = Ref<InputField> LevelEditor::*;
/// The setters of a record's numbers and texts.
using IntMember = void (LevelEditorTile::*)(int);
using TextMember = void (LevelEditorTile::*)(TileText);

/// The field of a setter on one panel.
struct PanelField {
    std::string_view panel;
    Field field;
};

Ref<InputField> fieldFor(const LevelEditor& editor, std::initializer_list<PanelField> fields) {
    // Lets one setter serve several panels: the row whose panel is in front gives the field. A
    // panel that is not listed gives an empty reference.
    for (const PanelField& row : fields) {
        if (row.panel == editor.currentInterface) {
            return editor.*row.field;
        }
    }
    return {};
}

/// What a number setter stores for text that is no number, and the bounds it holds the field to.
struct NumberRule {
    // Used when plainInteger yields nothing for a text that is not blank; a blank text stores
    // nothing at all.
    int badValue = 0;
    /// The field shows the bad value too, as when a floor's owner is reset to 1.
    bool rewritesBadText = false;
    // An unset bound is not checked. A number beyond a set one is moved to it, and the field is
    // rewritten to match.
    std::optional<int> low;
    std::optional<int> high;
};

void writeNumber(LevelEditor& editor, Ref<InputField> field, IntMember member, const NumberRule& rule) {
    const std::string text = textOf(field);
    if (text.empty()) {
        return;
    }
    // Starts as the bad value and is replaced if the text parses. With kChance, "150" is stored
    // and shown as 100, while "abc" stores 0 and stays on screen. With kAtLeastOne, "abc" is
    // stored and shown as 1.
    int value = rule.badValue;
    if (const std::optional<int> typed = plainInteger(text)) {
        value = *typed;
        // The bounds apply to typed numbers only. A bad value skips them, so each rule needs one
        // that lies inside its own range.
        if (rule.low && value < *rule.low) {
            value = *rule.low;
            setTextOf(field, std::to_string(value));
        } else if (rule.high && value > *rule.high) {
            value = *rule.high;
            setTextOf(field, std::to_string(value));
        }
    } else if (rule.rewritesBadText) {
        setTextOf(field, std::to_string(value));
    }
    for (const LevelEditor::Tile& tile : editor.selectedTiles) {
        ((*tile).*member)(value);
    }
}

void writeText(LevelEditor& editor, Ref<InputField> field, TextMember member, bool evenEmpty) {
    // Without this, a setter with evenEmpty called on a panel that lacks the field could clear the
    // records' texts.
    if (!field) {
        return;
    }
    std::string text = textOf(field);
    // evenEmpty decides what an empty field means: true clears the text of every selected record,
    // false leaves each its own.
    if (text.empty() && !evenEmpty) {
        return;
    }
    for (const LevelEditor::Tile& tile : editor.selectedTiles) {
        ((*tile).*member)(text);
    }
}

/// A checkbox holds "0" or "1"; any other text changes nothing.
void writeFlag(LevelEditor& editor, Ref<InputField> field, IntMember member) {
    const std::string text = textOf(field);
    if (text != "0" && text != "1") {
        return;
    }
    for (const LevelEditor::Tile& tile : editor.selectedTiles) {
        ((*tile).*member)(text == "1" ? 1 : 0);
    }
}

// badValue stays 0, so unreadable text sets a chance of 0 and not the panel's default of 100.
constexpr NumberRule kChance{.low = 0, .high = 100};
constexpr NumberRule kNotNegative{.low = 0};
// A typed 0 and unreadable text both end as 1, in the records and in the field.
constexpr NumberRule kAtLeastOne{.badValue = 1, .rewritesBadText = true, .low = 1};

}  // namespace

void LevelEditor::SetTileName() {
    const std::string name = GetTileName();
    Tile last;
    for (const Tile& tile : selectedTiles) {
        // A blank name keeps each record's own, yet the image below is still refreshed for all of
        // them.
        if (!name.empty()) {
            tile->setTileName(name);
        }
        // Follows the rename, so that SetTileImage gets the record under its new name.
        SetTileImage(tile);
        last = tile;
    }
    // The map is built once after the loop, through the last record, and not once per record. An
    // empty selection leaves last empty and skips it.
    if (last && !levelMode && !usingSquare && last->tileMap()) {
        last->tileMap()->build();
    }
}

void LevelEditor::SetSpawnChance() {
    // The Level panel has no chance field, so it is turned away before a field is looked up.
    if (currentInterface != "Level") {
        const Ref<InputField> field = fieldFor(*this, {{"Walls", &LevelEditor::spawnChanceWall},
                                                       {"Floors", &LevelEditor::spawnChanceFloor},
                                                       {"Objects", &LevelEditor::spawnChanceObject},
                                                       {"Agents", &LevelEditor::spawnChanceAgent},
                                                       {"Lights", &LevelEditor::spawnChanceLight},
                                                       {"PatrolPoints", &LevelEditor::spawnChancePatrolPoint},
                                                       {"Items", &LevelEditor::spawnChanceItem}});
        writeNumber(*this, field, &LevelEditorTile::setSpawnChance, kChance);
    }
}

void LevelEditor::SetSpawnChance2() {
    writeNumber(*this, fieldFor(*this, {{"Agents", &LevelEditor::spawnChance2Agent}}),
                &LevelEditorTile::setSpawnChance2, kChance);
}

void LevelEditor::SetSpawnChance3() {
    writeNumber(*this, fieldFor(*this, {{"Agents", &LevelEditor::spawnChance3Agent}}),
                &LevelEditorTile::setSpawnChance3, kChance);
}

void LevelEditor::SetOwnedByID() {
    // A floor's owner is at least 1, while the other panels accept 0. The panel shows a stored 0
    // as 1, so running this on such a floor with the field untouched stores 1.
    if (currentInterface == "Floors") {
        writeNumber(*this, ownedByIDFloor, &LevelEditorTile::setOwnedByID, kAtLeastOne);
        return;
    }
    const Ref<InputField> field = fieldFor(*this, {{"Walls", &LevelEditor::ownedByIDWall},
                                                   {"Objects", &LevelEditor::ownedByIDObject},
                                                   {"Items", &LevelEditor::ownedByIDItem}});
    writeNumber(*this, field, &LevelEditorTile::setOwnedByID, kNotNegative);
}

void LevelEditor::SetOwnerID() {
    writeNumber(*this, fieldFor(*this, {{"Agents", &LevelEditor::ownerIDAgent}}), &LevelEditorTile::setOwnerID,
                kNotNegative);
}

void LevelEditor::SetExtraVar() {
    const Ref<InputField> field = fieldFor(*this, {{"Walls", &LevelEditor::extraVarWall},
                                                   {"Floors", &LevelEditor::extraVarFloor},
                                                   {"Objects", &LevelEditor::extraVarObject},
                                                   {"Agents", &LevelEditor::extraVarAgent}});
    // The empty rule sets no bounds: a number is stored as typed, and unreadable text stores 0
    // without changing the field. A wall's checkbox also comes through here, as "0" or "1".
    writeNumber(*this, field, &LevelEditorTile::setExtraVar, {});
}

void LevelEditor::SetExtraVarString() {
    const Ref<InputField> field = fieldFor(
        *this, {{"Objects", &LevelEditor::extraVarStringObject}, {"Agents", &LevelEditor::extraVarStringAgent}});
    // Passing true makes an emptied field clear the text, so a record can lose it again; a blank
    // number field changes nothing.
    writeText(*this, field, &LevelEditorTile::setExtraVarString, true);
}

void LevelEditor::SetExtraVarString2() {
    const Ref<InputField> field = fieldFor(
        *this, {{"Objects", &LevelEditor::extraVarString2Object}, {"Agents", &LevelEditor::extraVarString2Agent}});
    writeText(*this, field, &LevelEditorTile::setExtraVarString2, true);
}

void LevelEditor::SetExtraVarString3() {
    const Ref<InputField> field = fieldFor(
        *this, {{"Objects", &LevelEditor::extraVarString3Object}, {"Agents", &LevelEditor::extraVarString3Agent}});
    writeText(*this, field, &LevelEditorTile::setExtraVarString3, true);
}

void LevelEditor::SetExtraVarString4() {
    writeText(*this, fieldFor(*this, {{"Agents", &LevelEditor::extraVarString4Agent}}),
              &LevelEditorTile::setExtraVarString4, true);
}

void LevelEditor::SetImportant() {
    const Ref<InputField> field =
        fieldFor(*this, {{"Objects", &LevelEditor::importantObject}, {"Agents", &LevelEditor::importantAgent}});
    writeFlag(*this, field, &LevelEditorTile::setImportant);
}

void LevelEditor::SetDirection() {
    const Ref<InputField> field = fieldFor(*this, {{"Objects", &LevelEditor::directionObject},
                                                   {"Agents", &LevelEditor::directionAgent},
                                                   {"Floors", &LevelEditor::directionFloor}});
    // Does not use writeText because one word is translated: "None" is stored as an empty
    // direction. A blank field returns before that, so it does not count as None.
    const std::string text = textOf(field);
    if (text.empty()) {
        return;
    }
    for (const Tile& tile : selectedTiles) {
        tile->setDirection(text == "None" ? "" : text);
    }
}

void LevelEditor::SetOneOfEachScene() {
    writeText(*this, fieldFor(*this, {{"Objects", &LevelEditor::oneOfEachSceneObject}}),
              &LevelEditorTile::setOneOfEachScene, false);
}

void LevelEditor::SetMultipleInChunk() {
    const Ref<InputField> field =
        fieldFor(*this, {{"Walls", &LevelEditor::multipleInChunkWall}, {"Floors", &LevelEditor::multipleInChunkFloor}});
    writeNumber(*this, field, &LevelEditorTile::setMultipleInChunk, kNotNegative);
}

void LevelEditor::SetPrison() {
    writeNumber(*this, fieldFor(*this, {{"Floors", &LevelEditor::prisonFloor}}), &LevelEditorTile::setPrison,
                kNotNegative);
}

void LevelEditor::SetFloorLayer() {
    // The bounds match the numbers that floorLayerDefault gives, 0 to 2. A typed 5 is stored and
    // shown as 2.
    writeNumber(*this, fieldFor(*this, {{"Floors", &LevelEditor::layerFloor}}), &LevelEditorTile::setFloorLayer,
                {.low = 0, .high = 2});
}

void LevelEditor::SetPatrolNum() {
    // The rule depends on the panel: a patrol point's number starts at 1, while an agent's may be
    // 0, the default that its panel shows.
    if (currentInterface == "PatrolPoints") {
        writeNumber(*this, patrolNumPatrolPoint, &LevelEditorTile::setPatrolNum, kAtLeastOne);
    } else if (currentInterface == "Agents") {
        writeNumber(*this, patrolNumAgent, &LevelEditorTile::setPatrolNum, kNotNegative);
    }
}

void LevelEditor::SetPointNum() {
    writeNumber(*this, fieldFor(*this, {{"PatrolPoints", &LevelEditor::pointNumPatrolPoint}}),
                &LevelEditorTile::setPointNum, kAtLeastOne);
}

void LevelEditor::SetObjectCountNum() {
    writeNumber(*this, fieldFor(*this, {{"Items", &LevelEditor::objectCountItem}}), &LevelEditorTile::setObjectCount,
                kAtLeastOne);
}

void LevelEditor::SetDefaultGoal() {
    writeText(*this, fieldFor(*this, {{"Agents", &LevelEditor::defaultGoalAgent}}), &LevelEditorTile::setDefaultGoal,
              false);
}

void LevelEditor::SetProtectsProperty() {
    const std::string text = textOf(fieldFor(*this, {{"Agents", &LevelEditor::protectsPropertyAgent}}));
    // Stores only the three values for which labelFor has words; a blank or any other text changes
    // nothing.
    if (text == "0" || text == "1" || text == "2") {
        for (const Tile& tile : selectedTiles) {
            // The text is exactly one digit here, so subtracting '0' gives its number: "2" gives
            // 2.
            tile->setProtectsProperty(text[0] - '0');
        }
    }
}

void LevelEditor::SetLightSize() {
    // A typed 0 becomes 1, so this setter never stores 0. A light already holding 0 is shown as 2,
    // and running this with that field untouched stores 2.
    writeNumber(*this, fieldFor(*this, {{"Lights", &LevelEditor::lightSizeLight}}), &LevelEditorTile::setLightSize,
                kAtLeastOne);
}

void LevelEditor::SetLightSizeMedX() {
    // Unlike lightSize, the two medium sizes may be 0.
    writeNumber(*this, fieldFor(*this, {{"Lights", &LevelEditor::lightSizeMedXLight}}),
                &LevelEditorTile::setLightSizeMedX, kNotNegative);
}

void LevelEditor::SetLightSizeMedY() {
    writeNumber(*this, fieldFor(*this, {{"Lights", &LevelEditor::lightSizeMedYLight}}),
                &LevelEditorTile::setLightSizeMedY, kNotNegative);
}

void LevelEditor::SetOnlyFull() {
    writeFlag(*this, fieldFor(*this, {{"Lights", &LevelEditor::onlyFullLight}}), &LevelEditorTile::setOnlyFull);
}

void LevelEditor::SetOnlyMed() {
    writeFlag(*this, fieldFor(*this, {{"Lights", &LevelEditor::onlyMedLight}}), &LevelEditorTile::setOnlyMed);
}

void LevelEditor::SetScenarioChunk() {
    writeText(*this, fieldFor(*this, {{"Agents", &LevelEditor::scenarioChunkAgent}}),
              &LevelEditorTile::setScenarioChunk, false);
}

void LevelEditor::SetScenarioChoice() {
    writeText(*this, fieldFor(*this, {{"Agents", &LevelEditor::scenarioChoiceAgent}}),
              &LevelEditorTile::setScenarioChoice, false);
}

// The rotation and the mirrors act on chunks placed afterwards, and on the preview.
void LevelEditor::SetRotation() {}

// CheckedCheckbox calls a setter for each box in its table, so this one exists to be called; the
// choice itself stays in the field's text.
void LevelEditor::SetDirectionX() {}

void LevelEditor::SetDirectionY() {}

void LevelEditor::SetChunkName() {
    // This setter and the next two store a value of the editor itself, so the selection plays no
    // part and a blank text is stored as blank.
    chunkName = textOf(chunkNameField);
}

void LevelEditor::SetLevelTitle() {
    levelTitle = textOf(levelTitleField);
}

void LevelEditor::SetChunkDescription() {
    chunkDescription = textOf(chunkDescriptionField);
}

// Mission markers over the chunks of a level

void LevelEditor::SetQuest() {
    const std::string text = textOf(specificQuestChunk);
    for (const Tile& tile : selectedTiles) {
        // Reverses showQuest, which displays an empty quest as "None". There is no check for
        // blank, so a blank field clears the quest of the selected chunks too.
        tile->setSpecificQuest(text == "None" ? "" : text);
    }
    // SetQuests only adds markers, so the old ones have to go first or each call would pile up
    // another set.
    ClearQuests();
    SetQuests();
}

void LevelEditor::ClearQuest(Tile tile) {
    // Acts on the chunk passed in, selected or not, and needs a tile that is not empty. The
    // markers are all rebuilt, since their list does not tell which chunk each belongs to.
    tile->setSpecificQuest({});
    ClearQuests();
    SetQuests();
}

void LevelEditor::ClearQuests() {
    for (const Ref<Node> marker : questSelectionBoxes) {
        destroy(marker);
    }
    // Emptied along with the nodes, so that the next call does not destroy the same markers again.
    questSelectionBoxes.clear();
}

void LevelEditor::SetQuests() {
    // Walks chunkTiles and not the selection, so the markers of unselected chunks come back after
    // ClearQuests.
    for (const Tile& tile : chunkTiles) {
        if (tile->specificQuest().empty()) {
            continue;
        }
        // The name has to match kQuestSelectionBoxTemplate below, whose builder adds the
        // SpriteRenderer fetched here.
        const Ref<Node> marker = instantiate("QuestSelectionBox", {.parent = gc->worldSpaceGUIMainTr});
        questSelectionBoxes.add(marker);
        marker->setLocalScale({kChunkFrameScale, kChunkFrameScale, 1});
        const ChunkFrame frame =
            levelEditorChunkFrame(toInt(tile->posX), toInt(tile->posY), tile->chunkShape(), tile->rotation());
        const Ref<SpriteRenderer> renderer = marker->get<SpriteRenderer>();
        // The width serves for both axes, which relies on a square sprite. With a side of 2, a
        // frame of 4 by 2 gives a scale of 2 and 1.
        const float side = renderer->sprite()->bounds().width;
        renderer->scale = {frame.spriteSize.x / side, frame.spriteSize.y / side};
        const Vec3 old = marker->position();
        // Only x and y come from the frame; the marker keeps the depth it already had.
        marker->setPosition({frame.centre.x, frame.centre.y, old.z});
    }
}

namespace {

/// The mark of a mission given to a placed chunk.
void buildQuestSelectionBox(Ref<Node> root) {
    const Ref<SpriteRenderer> renderer = root->add<SpriteRenderer>();
    const LevelEditorSprites& sprites = LevelEditorSprites::interface();
    // The sprite has to be set here, because SetQuests divides by its width right after creating
    // the marker.
    renderer->setSprite(sprites.sheet->tile(sprites.spriteIdByName("ChunkBox")));
    renderer->color = Color{0.3F, 1, 0.4F, 1};
    renderer->mode = engine::RenderMode::Unlit;
    renderer->sortingLayer = SortingLayer::Interface;
}

}  // namespace

// Constructed with the program's other globals, which pairs the name with its builder without a
// call from elsewhere.
const Template kQuestSelectionBoxTemplate("QuestSelectionBox", buildQuestSelectionBox);

}  // namespace gorvanth
