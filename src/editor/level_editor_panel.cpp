// The property panel's refresh: what the selection holds, shown in the fields of the panel in front, with a readable
// label beside each raw value. A value on which the selected records differ shows blank.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Field = Ref<InputField> LevelEditor::*;

/// One field of a panel: what it shows of a record, its default, and its label's table (none for no label). Where the
/// field shows a stand-in for a value, `stored` gives the value itself, which is what the selection is compared by.
struct Shown {
    // A pointer to member, so one constant table serves whichever editor is refreshed; it is
    // resolved with editor.*row.field.
    Field field;
    std::string (*value)(const LevelEditorTile&);
    // Shown only while nothing is selected; a mixed selection shows blank instead.
    std::string_view fallback;
    std::string_view table = {};
    // fillRows then passes the text to SetCheckbox as well: "1" ticks the box, "0" unticks it and
    // blank brings up the mixed mark.
    bool checkbox = false;
    std::string (*stored)(const LevelEditorTile&) = nullptr;
};

// Each use makes a captureless lambda, which converts to the function pointer in Shown. The getter
// runs at refresh time, so the tables hold no record data.
#define SHOW_NUMBER(member) [](const LevelEditorTile& tile) { return std::to_string(tile.member()); }
#define SHOW_TEXT(member) [](const LevelEditorTile& tile) -> std::string { return tile.member(); }

using E = LevelEditor;

// displayTexts returns one text per row in the same order, so a row's position is also its index
// into those texts.
const Shown kWallShown[] = {
    {&E::tileNameWall, SHOW_TEXT(tileName), "", "Object"},
    {&E::spawnChanceWall, SHOW_NUMBER(spawnChance), "100"},
    {&E::ownedByIDWall, SHOW_NUMBER(ownedByID), "0"},
    {&E::extraVarWall, SHOW_NUMBER(extraVar), "0", {}, true},
    {&E::multipleInChunkWall, SHOW_NUMBER(multipleInChunk), "0"},
};

// UpdateInterface addresses two rows here by position: the name at 0 and the floor layer at 6. A
// row added ahead of the layer needs that index changed too, or the layer's default lands in
// another field.
const Shown kFloorShown[] = {
    {&E::tileNameFloor, SHOW_TEXT(tileName), "", "Object"},
    {&E::spawnChanceFloor, SHOW_NUMBER(spawnChance), "100"},
    {&E::ownedByIDFloor,
     [](const LevelEditorTile& tile) { return std::to_string(tile.ownedByID() == 0 ? 1 : tile.ownedByID()); },
     "1",
     {},
     false,
     SHOW_NUMBER(ownedByID)},
    {&E::extraVarFloor, SHOW_NUMBER(extraVar), "0"},
    {&E::multipleInChunkFloor, SHOW_NUMBER(multipleInChunk), "0"},
    {&E::prisonFloor, SHOW_NUMBER(prison), "0"},
    {&E::layerFloor, SHOW_NUMBER(floorLayer), "0"},
    {&E::directionFloor, SHOW_TEXT(direction), "", "Interface"},
};

// arrangeObjectFields reads the name at 0 and extraVarString at 5. The name also has to come
// before extraVarObject: fillRows writes in this order, and variantLabel picks that label from the
// name field's text as it stands at that moment.
const Shown kObjectShown[] = {
    {&E::tileNameObject, SHOW_TEXT(tileName), "", "Object"},
    {&E::spawnChanceObject, SHOW_NUMBER(spawnChance), "100"},
    {&E::importantObject, SHOW_NUMBER(important), "0", {}, true},
    {&E::ownedByIDObject, SHOW_NUMBER(ownedByID), "0"},
    {&E::extraVarObject, SHOW_NUMBER(extraVar), "0", "Interface"},
    {&E::extraVarStringObject, SHOW_TEXT(extraVarString), "", "Item"},
    {&E::extraVarString2Object, SHOW_TEXT(extraVarString2), "", "Item"},
    {&E::extraVarString3Object, SHOW_TEXT(extraVarString3), "", "Item"},
    {&E::oneOfEachSceneObject, SHOW_TEXT(oneOfEachScene), ""},
    {&E::directionObject, SHOW_TEXT(direction), "", "Interface"},
};

// arrangeAgentFields reads extraVarString4 as texts[10], so the number of rows before it matters.
// That row has no table because its label only tells whether there is text, which
// arrangeAgentFields sets itself.
const Shown kAgentShown[] = {
    {&E::tileNameAgent, SHOW_TEXT(tileName), "", "Agent"},
    {&E::spawnChanceAgent, SHOW_NUMBER(spawnChance), "100"},
    {&E::spawnChance2Agent, SHOW_NUMBER(spawnChance2), "0"},
    {&E::spawnChance3Agent, SHOW_NUMBER(spawnChance3), "0"},
    {&E::importantAgent, SHOW_NUMBER(important), "0", {}, true},
    {&E::ownerIDAgent, SHOW_NUMBER(ownerID), "0"},
    {&E::extraVarAgent, SHOW_NUMBER(extraVar), "0"},
    {&E::extraVarStringAgent, SHOW_TEXT(extraVarString), "", "Item"},
    {&E::extraVarString2Agent, SHOW_TEXT(extraVarString2), "", "Item"},
    {&E::extraVarString3Agent, SHOW_TEXT(extraVarString3), "", "Item"},
    {&E::extraVarString4Agent, SHOW_TEXT(extraVarString4), ""},
    {&E::defaultGoalAgent, SHOW_TEXT(defaultGoal), "", "Interface"},
    {&E::protectsPropertyAgent, SHOW_NUMBER(protectsProperty), "0", "Interface"},
    {&E::patrolNumAgent, SHOW_NUMBER(patrolNum), "0"},
    {&E::directionAgent, SHOW_TEXT(direction), "", "Interface"},
};

// A light size of 0 is shown as 2, while the real sizes are compared: lights of 0 and 0 show 2,
// lights of 0 and 2 show blank.
const Shown kLightShown[] = {
    {&E::tileNameLight, SHOW_TEXT(tileName), "", "Object"},
    {&E::spawnChanceLight, SHOW_NUMBER(spawnChance), "100"},
    {&E::lightSizeLight,
     [](const LevelEditorTile& tile) { return std::to_string(tile.lightSize() == 0 ? 2 : tile.lightSize()); },
     "2",
     {},
     false,
     SHOW_NUMBER(lightSize)},
    {&E::lightSizeMedXLight, SHOW_NUMBER(lightSizeMedX), "0"},
    {&E::lightSizeMedYLight, SHOW_NUMBER(lightSizeMedY), "0"},
    {&E::onlyFullLight, SHOW_NUMBER(onlyFull), "0", {}, true},
    {&E::onlyMedLight, SHOW_NUMBER(onlyMed), "0", {}, true},
};

// Both numbers default to 1, the lowest value that their setters store from this panel, whereas an
// agent's patrol number may be 0.
const Shown kPatrolPointShown[] = {
    {&E::tileNamePatrolPoint, SHOW_TEXT(tileName), ""},
    {&E::spawnChancePatrolPoint, SHOW_NUMBER(spawnChance), "100"},
    {&E::patrolNumPatrolPoint, SHOW_NUMBER(patrolNum), "1"},
    {&E::pointNumPatrolPoint, SHOW_NUMBER(pointNum), "1"},
};

const Shown kItemShown[] = {
    {&E::tileNameItem, SHOW_TEXT(tileName), "", "Item"},
    {&E::spawnChanceItem, SHOW_NUMBER(spawnChance), "100"},
    {&E::ownedByIDItem, SHOW_NUMBER(ownedByID), "0"},
    {&E::objectCountItem, SHOW_NUMBER(objectCount), "1"},
};

// These rows go through fillChunkPanel and not fillRows, and their texts reach the fields only
// when the selection has no record in the level's list.
const Shown kChunkShown[] = {
    {&E::rotationChunk, SHOW_NUMBER(rotation), "0", {}, true},
    {&E::directionXChunk, SHOW_NUMBER(directionX), "0", {}, true},
    {&E::directionYChunk, SHOW_NUMBER(directionY), "0", {}, true},
};

#undef SHOW_NUMBER
#undef SHOW_TEXT

struct PanelRows {
    // Has to be spelled as currentInterface holds it; GetTileName and fieldFor compare against the
    // same words.
    std::string_view panel;
    std::span<const Shown> rows;
};

// The spans point at the static tables above, so they stay valid for the whole run. A panel
// without an entry gets no field changed by UpdateInterface.
const PanelRows kPanels[] = {
    {"Walls", kWallShown},   {"Floors", kFloorShown}, {"Objects", kObjectShown},
    {"Agents", kAgentShown}, {"Lights", kLightShown}, {"PatrolPoints", kPatrolPointShown},
    {"Items", kItemShown},   {"Level", kChunkShown},
};

/// The texts of one panel's rows: the first selected record's, blank where another differs, or the defaults.
List<std::string> displayTexts(const LevelEditor& editor, std::span<const Shown> rows) {
    // Gets exactly one text per row, blank ones included, so that texts[i] belongs to rows[i].
    // Skipping a row would shift the fields after it.
    List<std::string> texts;
    for (const Shown& row : rows) {
        if (editor.selectedTiles.empty()) {
            texts.add(std::string(row.fallback));
            continue;
        }
        const LevelEditorTile& first = *editor.selectedTiles.first();
        // An owner of 0 and one of 1 both show as 1 on a floor, yet they differ.
        const auto compared = row.stored != nullptr ? row.stored : row.value;
        // Records are compared as text. For chances of 100, 100 and 50 the first value is "100",
        // the third record differs and the result is blank; for 100 and 100 it is "100".
        const std::string firstValue = compared(first);
        const bool mixed =
            editor.selectedTiles.any([&](const LevelEditor::Tile& tile) { return compared(*tile) != firstValue; });
        // What is shown comes from value even where stored did the comparing: two floors with
        // owner 0 agree on "0" and show "1".
        texts.add(mixed ? std::string() : row.value(first));
    }
    return texts;
}

std::string floorLayerDefault(const LevelEditor& editor) {
    // Layer numbers count from 0, so Floors2 gives 1, Floors3 gives 2 and any other current layer
    // gives 0.
    return editor.currentLayer == "Floors2" ? "1" : editor.currentLayer == "Floors3" ? "2" : "0";
}

void showRow(Ref<InputField> field, bool shown) {
    if (field) {
        // Acts on the field's parent and not on the field alone, so a label that sits beside the
        // field disappears with it.
        setShown(field->node()->parent(), shown);
    }
}

/// Which of the object's extra fields its kind uses. A sign's field holds the first sign's own words, while the long
/// text and the mark beside the field follow the display text, blank when the signs differ.
void arrangeObjectFields(LevelEditor& editor, const List<std::string>& texts) {
    // Blank when the selected objects have different names or nothing is selected; then no kind
    // matches and the four rows below are all hidden.
    const std::string& name = texts[0];
    const bool variants = oneOf(name, {"Door", "FlameGrate", "LaserEmitter", "Elevator"});
    const bool contents = oneOf(name, {"ChestBasic", "Safe"});
    const bool sign = name == "Sign";
    showRow(editor.extraVarObject, variants);
    showRow(editor.extraVarStringObject, contents || sign);
    showRow(editor.extraVarString2Object, contents);
    showRow(editor.extraVarString3Object, contents);
    captionObjectString(editor, sign);
    if (sign) {
        if (!editor.selectedTiles.empty()) {
            // fillRows has already put the display text here, which is blank for differing signs.
            // This replaces it, so it has to run after fillRows.
            setTextOf(editor.extraVarStringObject, editor.selectedTiles.first()->extraVarString());
        }
        const std::string& signText = texts[5];
        editor.curLongDescriptionText = signText;
        editor.SetNameText(editor.extraVarStringObject, signText.empty() ? "" : "HasText", "Interface");
    }
}

/// An agent's item and talk fields show the first record's own texts; their labels follow the display texts, which
/// are the defaults when nothing is selected.
void arrangeAgentFields(LevelEditor& editor, const List<std::string>& texts) {
    // fillRows has blanked the fields on which the agents differ. These lines write the first
    // agent's texts over that and leave the item labels as fillRows set them.
    if (!editor.selectedTiles.empty()) {
        const LevelEditorTile& first = *editor.selectedTiles.first();
        setTextOf(editor.extraVarStringAgent, first.extraVarString());
        setTextOf(editor.extraVarString2Agent, first.extraVarString2());
        setTextOf(editor.extraVarString3Agent, first.extraVarString3());
        setTextOf(editor.extraVarString4Agent, first.extraVarString4());
    }
    const std::string& talk = texts[10];
    editor.curLongDescriptionText = talk;
    editor.SetNameText(editor.extraVarString4Agent, talk.empty() ? "" : "HasText", "Interface");
}

Shared<ChunkData> lastRecordNamed(const LevelEditor& editor, const std::string& name) {
    Shared<ChunkData> found;
    // Runs to the end without stopping at a match, so among records of the same name the last one
    // wins. The result is empty when no name matches.
    for (const Shared<ChunkData>& data : editor.chunkDataLevelList) {
        if (data->chunkName == name) {
            found = data;
        }
    }
    return found;
}

bool isBuiltIn(const LevelEditor& editor, const std::string& name) {
    // This check also covers fillChunkPanel, which dereferences chunkLoadBasic only after
    // isBuiltIn has returned true.
    if (!editor.chunkLoadBasic) {
        return false;
    }
    const auto named = [&](const Shared<ChunkData>& data) { return data->chunkName == name; };
    return editor.chunkLoadBasic->chunkListBasic.any(named) || editor.chunkLoadBasic->chunkListBasic2.any(named);
}

void showQuest(LevelEditor& editor, const std::string& quest) {
    // "None" stands for an empty quest on screen only; SetQuest turns it back into an empty text
    // when it stores the field.
    const std::string shown = quest.empty() ? "None" : quest;
    setTextOf(editor.specificQuestChunk, shown);
    editor.SetNameText(editor.specificQuestChunk, shown, "Interface");
}

/// The chunk panel names the selected chunk, or else the one that a click places.
void fillChunkPanel(LevelEditor& editor, const List<std::string>& texts) {
    // Only the first selected chunk decides the name and quest shown. An empty selection gives an
    // empty Tile, which the checks on first below allow for.
    const LevelEditor::Tile first = editor.selectedTiles.empty() ? LevelEditor::Tile() : editor.selectedTiles.first();
    const Shared<ChunkData> record = first ? lastRecordNamed(editor, first->tileName()) : Shared<ChunkData>();
    if (record) {
        if (isBuiltIn(editor, record->chunkName)) {
            setTextOf(editor.tileNameChunkSelect, first->tileName());
            const int count = builtInChunkCount(*editor.chunkLoadBasic, *record);
            editor.SetNameText(editor.tileNameChunkSelect, builtInChunkLabel(*record, count), "Interface");
        } else {
            editor.SetNameText(editor.tileNameChunkSelect, record->chunkName, "Interface");
        }
        showQuest(editor, first->specificQuest());
        // The rest is for a name without a record in the level's list, so a recorded chunk leaves
        // those fields and loadedChunkData as they were.
        return;
    }
    const std::string name = first ? first->tileName() : "";
    setTextOf(editor.tileNameChunkSelect, "");
    showQuest(editor, "");
    std::string label = name;
    if (!name.empty()) {
        const std::string looked = gc->nameDB->GetName(name, "Object");
        // A lookup result containing "E_" is not shown; the raw name takes its place, as in
        // SetNameText.
        label = contains(looked, "E_") ? name : looked;
    }
    editor.SetNameText(editor.tileNameChunkSelect, label, "Interface");
    setTextOf(editor.tileNameChunk, name);
    editor.SetNameText(editor.tileNameChunk, name, "Interface");
    // That name is the chunk that the next click places. The record chosen from the list before goes with it, so
    // that the cells placed under one name never hold another chunk's elements, which the level would not keep.
    if (!editor.loadedChunkData || editor.loadedChunkData->chunkName != name) {
        editor.loadedChunkData = {};
        setShown(editor.chunkPreviewImageEditor, false);
        // A placeholder's shape follows from its name alone, so the shape mode can be set without
        // a record.
        if (isPlaceholderChunk(name)) {
            editor.chunkShapelevelMode = placeholderChunkShape(name);
        }
    }
    // The Level entry of kPanels uses these same rows, so texts has matching indices.
    for (int index = 0; index < std::ssize(kChunkShown); ++index) {
        setTextOf(editor.*kChunkShown[index].field, texts[index]);
        editor.SetCheckbox(editor.*kChunkShown[index].field, texts[index]);
    }
    showQuest(editor, first ? first->specificQuest() : "");
}

void fillRows(LevelEditor& editor, std::span<const Shown> rows, const List<std::string>& texts) {
    for (int index = 0; index < std::ssize(rows); ++index) {
        const Ref<InputField> field = editor.*rows[index].field;
        setTextOf(field, texts[index]);
        if (rows[index].checkbox) {
            editor.SetCheckbox(field, texts[index]);
        }
        // An empty table means that no label is looked up here; extraVarString4Agent gets its
        // label from arrangeAgentFields instead.
        if (!rows[index].table.empty()) {
            editor.SetNameText(field, texts[index], std::string(rows[index].table));
        }
    }
}

// The labels of particular fields

struct Variant {
    std::string_view object;
    int value;
    std::string_view key;
};

// Maps an object's kind and its extraVar to a label key. Door has no row for 6, so variantLabel
// gives "-" for a door holding 6.
constexpr Variant kVariants[] = {
    {"Door", 0, "Normal"},
    {"Door", 1, "LockedMaterialRandom"},
    {"Door", 2, "DoorNoEntry"},
    {"Door", 3, "LockDetonatorNoRandom"},
    {"Door", 4, "DetonatorRandom"},
    {"Door", 5, "LockDetonator"},
    {"Door", 7, "LockedSteel"},
    {"Door", 8, "LockedNormal"},
    {"Door", 9, "Arena"},
    {"Door", 10, "PanicRoom"},
    {"FlameGrate", 0, "Intermittent"},
    {"FlameGrate", 1, "Constant"},
    {"LaserEmitter", 0, "Normal"},
    {"LaserEmitter", 1, "WeaponDetector"},
    {"LaserEmitter", 2, "Explosive"},
    {"LaserEmitter", 3, "Alarm"},
    {"Elevator", 0, "LevelStart"},
    {"Elevator", 1, "LevelEnd"},
};

std::string variantLabel(const LevelEditor& editor, const std::string& text) {
    const std::string object = textOf(editor.tileNameObject);
    // A kind with no row at all goes to the general name table; "-" is kept for a listed kind
    // whose value is not listed.
    const bool known = std::ranges::any_of(kVariants, [&](const Variant& row) { return row.object == object; });
    if (!known) {
        return gc->nameDB->GetName(text, "Interface");
    }
    const std::optional<int> value = plainInteger(text);
    for (const Variant& row : kVariants) {
        if (row.object == object && value && row.value == *value) {
            return interfaceText(row.key);
        }
    }
    return "-";
}

std::string directionLabel(const LevelEditor& editor, const std::string& text) {
    static constexpr std::pair<std::string_view, std::string_view> kCompass[] = {
        {"N", "North"}, {"S", "South"}, {"E", "East"}, {"W", "West"}};
    for (const auto& [letter, key] : kCompass) {
        if (letter == text) {
            return interfaceText(key);
        }
    }
    // With one record or none, an unmatched text is labelled None. With several it may be a mixed
    // value, so the label stays blank, even if none of them has a direction.
    return editor.selectedTiles.size() <= 1 ? interfaceText("None") : "";
}

std::string labelFor(const LevelEditor& editor, const std::string& fieldName, const std::string& text,
                     const std::string& table) {
    // fieldName is the name of the field's node, as SetNameText passes it, and not that of the
    // editor's member. Renaming a node would send its field to the general lookup at the end.
    if (fieldName == "ProtectsPropertyAgent") {
        return text == "0"   ? interfaceText("NoButton")
               : text == "1" ? interfaceText("Hateful")
               : text == "2" ? interfaceText("Annoyed")
                             : "";
    }
    if (oneOf(fieldName, {"DirectionAgent", "DirectionObject", "DirectionFloor"})) {
        return directionLabel(editor, text);
    }
    if (oneOf(fieldName, {"TileNameChunk", "TileNameChunkSelect"})) {
        return text;
    }
    if (fieldName == "ChunkSpecialType") {
        return interfaceText("ChunkType" + text);
    }
    if (fieldName == "DefaultGoalAgent") {
        return text.empty() || text == "None" ? interfaceText("GameChooses") : interfaceText(text);
    }
    if (fieldName == "ExtraVarObject") {
        return variantLabel(editor, text);
    }
    return gc->nameDB->GetName(text, table);
}

}  // namespace

void LevelEditor::UpdateInterface(bool setDefaults) {
    // Comes before the early return, so the selection box is rebuilt even when the fields are left
    // alone.
    tilemapSelectionBox->build();
    // With nothing selected the fields keep their contents unless the caller asks for defaults;
    // then displayTexts supplies each row's fallback.
    if (selectedTiles.empty() && !setDefaults) {
        return;
    }
    for (const PanelRows& panel : kPanels) {
        if (panel.panel != currentInterface) {
            continue;
        }
        List<std::string> texts = displayTexts(*this, panel.rows);
        if (panel.panel == "Floors" && selectedTiles.empty()) {
            // Row 6 is layerFloor. The layer being edited overrides its fallback of "0": on
            // Floors3 the field starts at 2.
            texts[6] = floorLayerDefault(*this);
        }
        if (panel.panel == "Level") {
            fillChunkPanel(*this, texts);
            return;
        }
        // Has to come before the arrange functions, which overwrite some of these fields and
        // labels.
        fillRows(*this, panel.rows, texts);
        if (panel.panel == "Floors") {
            // Mixed floor names give a blank text, so the direction row shows only when all
            // selected floors are conveyor belts.
            showRow(directionFloor, texts[0] == "ConveyorBelt");
        } else if (panel.panel == "Objects") {
            arrangeObjectFields(*this, texts);
        } else if (panel.panel == "Agents") {
            arrangeAgentFields(*this, texts);
        }
    }
}

void LevelEditor::SetNameText(Ref<InputField> field, std::string text, std::string table) {
    if (!field) {
        return;
    }
    // The label is looked for under the field first, then anywhere below the field's parent. With
    // neither, the method changes nothing.
    Ref<Node> holder = field->node()->find("NameText");
    if (!holder && field->node()->parent()) {
        holder = field->node()->parent()->findDeep("NameText");
    }
    const Ref<Label> label = componentOf<Label>(holder);
    if (!label) {
        return;
    }
    const std::string shown = labelFor(*this, field->node()->name, text, table);
    label->text = contains(shown, "E_") ? text : shown;
    // Words that are too long for the line go on to a second one; a single word, such as a chunk's own name, is never
    // broken there: it is cut at the edge of its place instead.
    label->wraps = contains(label->text, " ");
}

void LevelEditor::SetCheckbox(Ref<InputField> field, std::string text) {
    if (!field) {
        return;
    }
    const Ref<Node> box = field->node()->find("Checkbox");
    if (!box) {
        return;
    }
    // If setting the toggle calls back into CheckedCheckbox, the flag makes that return at once,
    // so a refresh does not count as an edit. Left set, it would make real clicks do nothing too.
    autoToggling = true;
    box->get<engine::Toggle>()->setOn(text == "1");
    autoToggling = false;
    // A blank text leaves the toggle off just as "0" does; this mark tells the two apart.
    setShown(box->find("CheckedBox2"), text.empty());
}

void LevelEditor::CheckedCheckbox(std::string checkboxType) {
    if (autoToggling) {
        return;
    }
    struct Box {
        std::string_view type;
        Field field;
        void (LevelEditor::*setter)();
    };
    // Both Important boxes share SetImportant, which picks its field by the panel in front.
    static constexpr Box kBoxes[] = {
        {"Rotation", &E::rotationChunk, &E::SetRotation},
        {"ExtraVarWall", &E::extraVarWall, &E::SetExtraVar},
        {"OnlyMedLight", &E::onlyMedLight, &E::SetOnlyMed},
        {"OnlyFullLight", &E::onlyFullLight, &E::SetOnlyFull},
        {"DirectionX", &E::directionXChunk, &E::SetDirectionX},
        {"DirectionY", &E::directionYChunk, &E::SetDirectionY},
        {"ImportantAgent", &E::importantAgent, &E::SetImportant},
        {"ImportantObject", &E::importantObject, &E::SetImportant},
    };
    for (const auto& [type, member, setter] : kBoxes) {
        if (type != checkboxType) {
            continue;
        }
        const Ref<InputField> field = this->*member;
        const Ref<Node> box = field->node()->find("Checkbox");
        // Written before the setter runs, because the setters read the field's text and not the
        // toggle.
        setTextOf(field, box->get<engine::Toggle>()->isOn() ? "1" : "0");
        setShown(box->find("CheckedBox2"), false);
        // A click on the box is a confirmed edit of its field.
        (this->*setter)();
        // SetRotation, SetDirectionX and SetDirectionY have empty bodies, so in level mode this
        // call is what brings their change to the preview.
        if (levelMode) {
            FillChunkPreviewWindow(loadedChunkData, true);
        }
    }
}

std::string LevelEditor::GetTileName() const {
    static constexpr std::pair<std::string_view, Field> kNames[] = {
        {"Walls", &E::tileNameWall},   {"Floors", &E::tileNameFloor},      {"Objects", &E::tileNameObject},
        {"Agents", &E::tileNameAgent}, {"Lights", &E::tileNameLight},      {"PatrolPoints", &E::tileNamePatrolPoint},
        {"Items", &E::tileNameItem},   {"Level", &E::tileNameChunkSelect},
    };
    for (const auto& [panel, member] : kNames) {
        if (panel == currentInterface) {
            return textOf(this->*member);
        }
    }
    // SetTileName takes an empty name as leaving the records' names alone.
    return {};
}

}  // namespace gorvanth
