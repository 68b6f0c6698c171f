// What a pick in the load window does: by the list that is open, it writes a value and closes the window, toggles
// the row in a list of several choices, asks before loading a file, chooses a chunk for a level cell, or moves through
// a campaign's floors.
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_rows.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "level/content/level_data.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

// Routes a picked row by two strings: the type of the open list and the key of the row.
// PressedScrollingMenuButton offers the pair to the single choices, which are held in two tables,
// then to the lists whose rows can be marked, and last to the lists that lead to a question, a
// chunk or a floor; the first that knows the type takes it. The results go into the editor's
// fields, lists and current values. The list type is state as well: picking a floor stores its
// number and changes the type, so that the next pick is read as a level for that floor.
struct Code {
    std::string_view key;
    std::string_view value;
};

/// There is no door code 6.
constexpr Code kDoorCodes[] = {
    {"Normal", "0"},          {"LockedMaterialRandom", "1"}, {"DoorNoEntry", "2"}, {"LockDetonatorNoRandom", "3"},
    {"DetonatorRandom", "4"}, {"LockDetonator", "5"},        {"LockedSteel", "7"}, {"LockedNormal", "8"},
    {"Arena", "9"},           {"PanicRoom", "10"},
};
// Codes are kept as text because they go into input fields: "Constant" puts "1" in the field.
constexpr Code kFlameGrateCodes[] = {{"Intermittent", "0"}, {"Constant", "1"}};
constexpr Code kLaserEmitterCodes[] = {{"Normal", "0"}, {"WeaponDetector", "1"}, {"Explosive", "2"}, {"Alarm", "3"}};
constexpr Code kElevatorCodes[] = {{"LevelStart", "0"}, {"LevelEnd", "1"}};
// "None" has the same code that codeOf gives for an unknown key, so a key missing here acts as no
// protection.
constexpr Code kProtectsPropertyCodes[] = {{"None", "0"}, {"Hostile", "1"}, {"Annoyed", "2"}};

/// The key's code, or "0" for a key the table lacks.
std::string codeOf(std::span<const Code> table, std::string_view key) {
    // "LockedSteel" gives "7" by its row's value. Position plays no part, so a gap in the numbers
    // does no harm.
    for (const Code& row : table) {
        if (row.key == key) {
            return std::string(row.value);
        }
    }
    return "0";
}

// "North" gives "N". An empty key and "None" both give "None", while any other unknown key gives
// the empty text, so the two results can be told apart.
std::string directionCode(std::string_view key) {
    constexpr Code kDirections[] = {{"North", "N"}, {"South", "S"}, {"East", "E"}, {"West", "W"}};
    for (const Code& row : kDirections) {
        if (row.key == key) {
            return std::string(row.value);
        }
    }
    return key.empty() || key == "None" ? "None" : "";
}

// The position is the value stored as the level's theme: "Park" is 2. Reordering the names would
// change what a stored number means.
constexpr std::string_view kThemes[] = {"Slums", "Industrial", "Park", "Downtown", "Uptown", "MayorVillage"};

// Does for a pick what typing into the field would do: sets the text, runs the end-of-edit
// handler, then updates the name shown. The field must exist, as it is dereferenced unchecked.
void write(LevelEditor& editor, Ref<InputField> field, std::string value, std::string table) {
    setTextOf(field, value);
    // Called by hand, with the text read back from the field, so that the handler gets what the
    // field really holds.
    field->onEndEdit(field->text());
    editor.SetNameText(field, std::move(value), std::move(table));
}

// Clears what the previous object left in the extra fields, then shows just the rows the new one
// uses. "Door" shows the code row at "0", "Safe" the three item rows, "Sign" one text row, and an
// object of no such kind shows none.
void pickObject(LevelEditor& editor, const std::string& key) {
    write(editor, editor.tileNameObject, key, "Object");
    write(editor, editor.extraVarObject, "0", "Interface");
    // A sign's first string is its text, not an item, so picking "Sign" leaves what stands there.
    if (key != "Sign") {
        write(editor, editor.extraVarStringObject, "", "Item");
    }
    write(editor, editor.extraVarString2Object, "", "Item");
    write(editor, editor.extraVarString3Object, "", "Item");
    // The parent is switched rather than the field, so that everything else in the row goes with
    // it.
    const auto show = [](Ref<InputField> field, bool shown) { setShown(field->node()->parent(), shown); };
    // These are the objects whose extra value has a table of codes above.
    const bool coded = oneOf(key, {"Door", "FlameGrate", "LaserEmitter", "Elevator"});
    const bool container = oneOf(key, {"ChestBasic", "Safe"});
    const bool sign = key == "Sign";
    show(editor.extraVarObject, coded);
    show(editor.extraVarStringObject, container || sign);
    show(editor.extraVarString2Object, container);
    show(editor.extraVarString3Object, container);
    captionObjectString(editor, sign);
    if (coded) {
        editor.SetNameText(editor.extraVarObject, textOf(editor.extraVarObject), "Interface");
    }
    if (container) {
        for (const Ref<InputField> field :
             {editor.extraVarStringObject, editor.extraVarString2Object, editor.extraVarString3Object}) {
            // All three fields are empty by now; this gives each the name the "Item" table has for
            // an empty slot.
            editor.SetNameText(field, textOf(field), "Item");
        }
    }
    if (sign) {
        // The sign's text is named from "Interface", where the containers' strings are named from
        // "Item".
        editor.SetNameText(editor.extraVarStringObject, textOf(editor.extraVarStringObject), "Interface");
    }
}

// The name and the custom data change together through the two references, so one function serves
// each of the campaign's slots and the test character.
void pickCharacter(LevelEditor& editor, std::string& character, Shared<SaveCharacterData>& custom,
                   const std::string& key) {
    character = key;
    // Emptied first, so a character that is not a custom one does not keep the data of the custom
    // one picked before.
    custom = {};
    for (const Shared<SaveCharacterData>& known : editor.customCharacterList) {
        if (known->characterName == key) {
            // The search goes on after a match, so of two custom characters with the same name the
            // later one is taken.
            custom = known;
        }
    }
}

/// A single choice that writes the picked key into a field: through its table of codes where it has one, and as the
/// empty text for the key that stands for nothing.
struct FieldChoice {
    std::string_view type;
    // A pointer to the member, not the field itself, so the table can be built without an editor
    // and is applied to the one passed in.
    Ref<InputField> LevelEditor::* field;
    // The text table in which SetNameText looks up the name shown for the value.
    std::string_view nameTable;
    // Left empty where the key itself is the value.
    std::span<const Code> codes = {};
    // Left empty where no key stands for nothing; pickField then skips the comparison.
    std::string_view emptyKey = {};
};

// The list's type selects the row, so several rows may write the same field: the four kinds of
// coded object share extraVarObject and differ in their codes.
const FieldChoice kFieldChoices[] = {
    {"LoadAgent", &LevelEditor::tileNameAgent, "Agent"},
    {"LoadItem", &LevelEditor::tileNameItem, "Item"},
    {"LoadWall", &LevelEditor::tileNameWall, "Object"},
    {"LoadLight", &LevelEditor::tileNameLight, "Object"},
    {"LoadGoal", &LevelEditor::defaultGoalAgent, "Interface"},
    {"LoadQuests", &LevelEditor::specificQuestChunk, "Interface"},
    {"LoadExtraVarsDoor", &LevelEditor::extraVarObject, "Interface", kDoorCodes},
    {"LoadExtraVarsFlameGrate", &LevelEditor::extraVarObject, "Interface", kFlameGrateCodes},
    {"LoadExtraVarsLaserEmitter", &LevelEditor::extraVarObject, "Interface", kLaserEmitterCodes},
    {"LoadExtraVarsElevator", &LevelEditor::extraVarObject, "Interface", kElevatorCodes},
    {"LoadProtectsProperty", &LevelEditor::protectsPropertyAgent, "Interface", kProtectsPropertyCodes},
    {"LoadExtraVarsStringChest", &LevelEditor::extraVarStringObject, "Item", {}, "None"},
    {"LoadExtraVarsString2Chest", &LevelEditor::extraVarString2Object, "Item", {}, "None"},
    {"LoadExtraVarsString3Chest", &LevelEditor::extraVarString3Object, "Item", {}, "None"},
    {"LoadExtraVarsStringAgentItems", &LevelEditor::extraVarStringAgent, "Item", {}, "Randomized"},
    {"LoadExtraVarsStringAgentItems2", &LevelEditor::extraVarString2Agent, "Item", {}, "Randomized"},
    {"LoadExtraVarsStringAgentItems3", &LevelEditor::extraVarString3Agent, "Item", {}, "Randomized"},
};

void pickField(LevelEditor& editor, const FieldChoice& choice, const std::string& key) {
    // Codes come first, then the empty key, then the key itself. For a door "Arena" becomes "9",
    // for a chest "None" becomes the empty text, and a goal is written as picked.
    std::string value = !choice.codes.empty()                                ? codeOf(choice.codes, key)
                        : !choice.emptyKey.empty() && key == choice.emptyKey ? std::string()
                                                                             : key;
    write(editor, editor.*choice.field, std::move(value), std::string(choice.nameTable));
}

/// The floor closes the window before it shows the direction row, which only a conveyor belt has.
void pickFloor(LevelEditor& editor, const std::string& key) {
    write(editor, editor.tileNameFloor, key, "Object");
    editor.DeactivateLoadMenu();
    setShown(editor.directionFloor->node()->parent(), key == "ConveyorBelt");
    if (key == "ConveyorBelt") {
        // A direction from an earlier belt is cleared, so a new belt starts without one.
        write(editor, editor.directionFloor, "", "Interface");
    }
}

// The same list serves three fields; the open interface tells which. Any interface other than
// "Objects" and "Floors" writes the agent's direction.
void pickDirection(LevelEditor& editor, const std::string& key) {
    const Ref<InputField> field = editor.currentInterface == "Objects"  ? editor.directionObject
                                  : editor.currentInterface == "Floors" ? editor.directionFloor
                                                                        : editor.directionAgent;
    write(editor, field, directionCode(key), "Interface");
}

void pickChunkSpecialType(LevelEditor& editor, const std::string& key) {
    // "ChunkType5" leaves "5" and so shape 5. "None" is turned into "0", and what is no number
    // also ends as 0.
    const std::string number = key == "None" ? "0" : replaceAll(key, "ChunkType", "");
    editor.chunkShape = plainInteger(number).value_or(0);
    setTextOf(editor.chunkSpecialTypeField, std::to_string(editor.chunkShape));
    editor.SetNameText(editor.chunkSpecialTypeField, std::to_string(editor.chunkShape), "Interface");
}

void pickTheme(LevelEditor& editor, const std::string& key) {
    for (int theme = 0; theme < static_cast<int>(std::size(kThemes)); ++theme) {
        if (kThemes[theme] == key) {
            // A key that is not among the themes leaves the current theme as it was.
            editor.curLevelTheme = theme;
        }
    }
}

/// A single choice that does more than write one field.
struct ActionChoice {
    std::string_view type;
    // A plain function pointer, so the lambdas in the table cannot capture: all they need has to
    // come from the editor and the key.
    void (*pick)(LevelEditor& editor, const std::string& key);
    /// False for the choice that closes the window itself.
    bool closeAfter = true;
};

// Searched after kFieldChoices, so a type present in both would never reach its row here. The two
// theme lists share one function because they set the same value.
const ActionChoice kActionChoices[] = {
    {"LoadObject", pickObject},
    {"LoadFloor", pickFloor, false},
    {"LoadDirection", pickDirection},
    {"LoadChunkDescription",
     [](LevelEditor& editor, const std::string& key) {
         // "None" has its name in another text table than the real descriptions.
         write(editor, editor.chunkDescriptionField, key, key == "None" ? "Interface" : "Object");
     }},
    {"LoadChunkSpecialType", pickChunkSpecialType},
    {"LoadLevelThemes", pickTheme},
    {"LoadLevelThemesChunk", pickTheme},
    {"LoadDisasters", [](LevelEditor& editor, const std::string& key) { editor.curLevelDisaster = key; }},
    {"LoadDifficulty",
     [](LevelEditor& editor, const std::string& key) {
         // "Difficulty3" gives 3. A key without that word, or with no number left after it, gives
         // 0.
         editor.curLevelDifficulty =
             contains(key, "Difficulty") ? plainInteger(replaceAll(key, "Difficulty", "")).value_or(0) : 0;
     }},
    {"LoadRandomizeLevelContent",
     [](LevelEditor& editor, const std::string& key) { editor.curRandomizeLevelContent = key == "YesButton"; }},
    {"LoadRandomizeQuests",
     [](LevelEditor& editor, const std::string& key) { editor.curRandomizeQuests = key == "YesButton"; }},
    {"LoadUseOnlyChunkPacks",
     [](LevelEditor& editor, const std::string& key) { editor.curUseOnlyChunkPacks = key == "YesButton"; }},
    {"LoadAllowTeleport",
     [](LevelEditor& editor, const std::string& key) { editor.curAllowTeleport = key != "YesButton"; }},
    {"LoadCharactersCampaign",
     [](LevelEditor& editor, const std::string& key) {
         // Each slot hands over its own name and its own custom data; mixing the slots would pair
         // one character's name with another's data.
         pickCharacter(editor, editor.curCampaignCharacter, editor.curCustomCharacterData, key);
     }},
    {"LoadCharactersCampaign2",
     [](LevelEditor& editor, const std::string& key) {
         pickCharacter(editor, editor.curCampaignCharacter2, editor.curCustomCharacterData2, key);
     }},
    {"LoadCharactersCampaign3",
     [](LevelEditor& editor, const std::string& key) {
         pickCharacter(editor, editor.curCampaignCharacter3, editor.curCustomCharacterData3, key);
     }},
    {"LoadCharactersCampaign4",
     [](LevelEditor& editor, const std::string& key) {
         pickCharacter(editor, editor.curCampaignCharacter4, editor.curCustomCharacterData4, key);
     }},
    {"LoadCharactersTesting",
     [](LevelEditor& editor, const std::string& key) {
         pickCharacter(editor, editor.testingCharacter, editor.testingCustomCharacterData, key);
     }},
};

/// The single choices: each writes its value, and the window closes after; false for a list of another kind.
bool pickSingle(LevelEditor& editor, const std::string& type, const std::string& key) {
    // The type is looked up by the member named in the last argument. The window closes after the
    // value is written, so the pick is complete by the time anything reacts to the closing.
    if (const auto field = std::ranges::find(kFieldChoices, type, &FieldChoice::type);
        field != std::end(kFieldChoices)) {
        pickField(editor, *field, key);
        editor.DeactivateLoadMenu();
        return true;
    }
    const auto action = std::ranges::find(kActionChoices, type, &ActionChoice::type);
    if (action == std::end(kActionChoices)) {
        // Nothing has been changed at this point, so the caller can offer the same pick to toggle.
        return false;
    }
    action->pick(editor, key);
    if (action->closeAfter) {
        editor.DeactivateLoadMenu();
    }
    return true;
}

const Sprite* cellSprite(const ButtonHelper& cell, bool marked) {
    return marked ? cell.solidObjectButtonSelected : cell.solidObjectButton;
}

// Keeps three things in step: the cell's flag, the sprite of its button and the row of data behind
// it. toggle reads the flag to tell marking from unmarking, so a mark changed elsewhere would turn
// the next pick the wrong way.
void markCell(LevelEditor& editor, ButtonHelper& cell, bool marked) {
    cell.scrollingHighlighted = marked;
    if (cell.button) {
        // Only the highlighted sprite is named here, so the others in the set go back to their
        // defaults.
        cell.button->sprites = {.highlighted = cellSprite(cell, marked)};
    }
    const int index = cell.scrollingButtonNum;
    // A cell may have a number with no row behind it; then the cell alone is changed.
    if (index >= 0 && index < editor.buttonsDataLoad.size()) {
        markLoadRow(*editor.buttonsDataLoad[index], marked);
    }
}

void addToPack(LevelEditor& editor, const Shared<ChunkData>& chunk) {
    // A row without chunk data adds nothing, though its mark has been set by then.
    if (chunk) {
        editor.curChunkPackList.add(chunk);
    }
}

void removeFromPack(LevelEditor& editor, const Shared<ChunkData>& chunk) {
    if (!chunk) {
        return;
    }
    // By name, because the pack may hold another object for the same chunk than the row does, as
    // when the two were loaded separately.
    const int first = editor.curChunkPackList.findIndex(
        [&](const Shared<ChunkData>& held) { return held->chunkName == chunk->chunkName; });
    if (first >= 0) {
        editor.curChunkPackList.removeAt(first);
    }
    // Covers the row's own object where the name search took out a different one first.
    editor.curChunkPackList.remove(chunk);
}

/// The pack of a marked row joins the campaign. The phone's reader knows only the packs that come with the game, so
/// there a player's own pack is read from its file, as its load button reads it. A row whose pack the campaign does
/// not come to hold, as one that cannot be read or that is kept under another name than its folder's, goes unmarked.
void addPackToCampaign(LevelEditor& editor, ButtonHelper& cell, const std::string& key) {
    const Shared<ChunkPackData> pack = gc->menuGUI->LoadFileChunkPack(key, false);
    // The count before loading is the test of success: if it is 2 before and still 2 after, no
    // pack has joined.
    const int held = editor.curChunkPackToCampaignList.size();
    if (pack || gc->phoneVersion) {
        // A pack that was read is asked for by the name it carries. On the phone, where the read
        // may give nothing, the key is used instead.
        editor.LoadChunkPack(pack ? pack->chunkPackName : key, true);
    }
    if (editor.curChunkPackToCampaignList.size() == held) {
        logError("Couldn't load chunk pack data: " + key);
        // Takes back the mark that toggle set before calling, so that the row does not show a pack
        // the campaign lacks.
        markCell(editor, cell, false);
    }
}

/// The lists of several choices: a pick marks or unmarks its row; false for the lists that are not.
bool toggle(LevelEditor& editor, ButtonHelper& cell, const std::string& type, const std::string& key) {
    // Types outside this list must be refused before the cell is touched, or the mark of a row in
    // another kind of list would change.
    if (!oneOf(type, {"LoadLevelFeatures", "LoadMutatorsLevel", "LoadMutatorsCampaign", "LoadChunkPackChunks",
                      "LoadChunkPacksToCampaign", "LoadMusic"})) {
        return false;
    }
    // The flag still holds the state before the pick: an unmarked row is being marked, a marked
    // one unmarked.
    const bool marking = !cell.scrollingHighlighted;
    markCell(editor, cell, marking);
    if (type == "LoadLevelFeatures") {
        // Both arms of the conditional must have the same type, so the result of remove is cast to
        // void to match add.
        marking ? editor.curLevelFeatures.add(key) : void(editor.curLevelFeatures.remove(key));
    } else if (type == "LoadMutatorsLevel") {
        marking ? editor.curLevelMutators.add(key) : void(editor.curLevelMutators.remove(key));
    } else if (type == "LoadMutatorsCampaign") {
        marking ? editor.curCampaignMutatorList.add(key) : void(editor.curCampaignMutatorList.remove(key));
    } else if (type == "LoadChunkPackChunks") {
        marking ? addToPack(editor, cell.chunkData) : removeFromPack(editor, cell.chunkData);
    } else if (type == "LoadChunkPacksToCampaign") {
        if (marking) {
            addPackToCampaign(editor, cell, key);
        } else {
            // Looked up by name, as the row carries the key and not the pack. A pack that is not
            // held is passed over.
            const int first = editor.curChunkPackToCampaignList.findIndex(
                [&](const Shared<ChunkPackData>& pack) { return pack->chunkPackName == key; });
            if (first >= 0) {
                editor.curChunkPackToCampaignList.removeAt(first);
            }
        }
    } else if (type == "LoadMusic") {
        if (marking) {
            // Stored before PressedLoadMusic runs, so that it finds the new choice. Unlike the
            // other lists here, this one holds a single value and closes on marking.
            editor.curLevelMusic = key;
            editor.DeactivateLoadMenu();
            editor.PressedLoadMusic();
        } else {
            editor.curLevelMusic = "None";
            // Unmarking leaves the window open, so the music has to be stopped here.
            gc->audioHandler->MusicStop();
        }
    }
    return true;
}

// Fills the cell's chunk field and sets the shape and data that go with it. A built-in chunk is
// looked up in the library already in memory; any other is read from its file.
void chunkForCell(LevelEditor& editor, ButtonHelper& cell, const std::string& key, bool builtIn) {
    setTextOf(editor.tileNameChunk, key);
    // The label shows the text of the row, which may differ from the key held in the field.
    if (const Ref<Label> label = componentOf<Label>(findBelow(editor.tileNameChunk->node()->parent(), "NameText"))) {
        label->text = cell.ButtonText();
    }
    if (builtIn) {
        if (isPlaceholderChunk(key)) {
            // A placeholder has a shape but no contents, so the shape comes from the key, the data
            // is emptied and there is nothing to preview.
            editor.chunkShapelevelMode = placeholderChunkShape(key);
            editor.loadedChunkData = {};
            setShown(editor.chunkPreviewImageEditor, false);
        } else {
            Shared<ChunkData> found;
            // The library may be absent; the search is then skipped and nothing is found.
            if (const ChunkLoadBasic* library = editor.chunkLoadBasic.get()) {
                for (const List<Shared<ChunkData>>* list :
                     {&library->chunkListBasic, &library->chunkListBasic2, &library->chunkListBasicTemp}) {
                    // The lists are tried in order and the first hit is kept, so a name found in
                    // chunkListBasic hides the same name in the later two.
                    if (!found) {
                        found = list->find([&](const Shared<ChunkData>& chunk) { return chunk->chunkName == key; });
                    }
                }
            }
            if (found) {
                editor.chunkShapelevelMode = found->shape;
                editor.loadedChunkData = found;
                if (editor.levelMode) {
                    editor.FillChunkPreviewWindow(found, true);
                }
            }
            setShown(editor.chunkPreviewImageEditor, true);
        }
    } else {
        const std::optional<std::string> path = findLevelCellChunkFile(key);
        // Without a path no read is tried, and the empty result takes the same way as a failed
        // read.
        const Shared<ChunkData> chunk =
            path ? loadContentFile<ChunkData>(*path, "Couldn't load chunks data: ", key) : Shared<ChunkData>();
        if (chunk) {
            editor.loadedChunkData = chunk;
            editor.chunkShapelevelMode = chunk->shape;
            if (editor.levelMode) {
                editor.FillChunkPreviewWindow(chunk, true);
            }
        } else {
            // A file that cannot be read, or none under the chunk's name, chooses no chunk, rather than leaving the
            // last one under another name.
            editor.loadedChunkData = {};
            setTextOf(editor.tileNameChunk, "");
            editor.SetNameText(editor.tileNameChunk, "", "Interface");
        }
    }
    // Reached from each branch, a failed read included, so the window closes even when no chunk
    // was chosen.
    editor.DeactivateLoadMenu();
}

// Puts a level, "None" or "Random" on the floor picked before, then returns to the list of floors.
// The campaign keeps names by floor and the levels themselves in a separate list, so a level used
// on two floors is held once and must outlast the first change.
void levelForFloor(LevelEditor& editor, const std::string& key) {
    const int floor = editor.curStackNum;
    // Without a valid floor nothing changes and the list of levels stays open.
    if (floor < 0 || floor >= editor.curLevelNameList.size()) {
        return;
    }
    const std::string old = editor.curLevelNameList[floor];
    // A level file that cannot be read changes nothing: the floor keeps its level, which the campaign still holds. So
    // does a file renamed by hand, whose level goes by another name than the floor would look it up by.
    const Shared<LevelData> level = key != "None" && key != "Random" ? editor.LoadFileLevel(key) : Shared<LevelData>();
    if (level && level->levelName != key) {
        logError("Couldn't load level data: " + key);
    }
    // "None" and "Random" have no file, so the lack of a level is no failure for them.
    if (key != "None" && key != "Random" && (!level || level->levelName != key)) {
        // The type goes back before the rows are built; otherwise the next pick would be read as a
        // level again.
        editor.scrollingMenuType = "LoadCampaignStack";
        editor.CreateCampaignStack();
        return;
    }
    // Picking the level the floor already has must not drop it, and a floor that was "None" has
    // none to drop.
    if (key == "None" || (key != old && old != "None")) {
        int uses = 0;
        for (const std::string& name : editor.curLevelNameList) {
            uses += name == old ? 1 : 0;
        }
        // The old level goes only when this floor was its last user. With floors A, B, A, changing
        // the first to C counts two uses and keeps A; changing the second counts one and drops B.
        if (uses <= 1) {
            const int first =
                editor.curLevelList.findIndex([&](const Shared<LevelData>& held) { return held->levelName == old; });
            if (first >= 0) {
                editor.curLevelList.removeAt(first);
            }
        }
    }
    if (level) {
        editor.LoadLevelData(level->levelName, true);
    }
    // Written after the count and the removal, which both need the old name still in its place.
    editor.curLevelNameList[floor] = key;
    editor.scrollingMenuType = "LoadCampaignStack";
    editor.CreateCampaignStack();
}

}  // namespace

// The entry point for each pick. Rows without a helper or with the inert mark in their key are
// ignored altogether, without even the refresh at the end.
void LevelEditor::PressedScrollingMenuButton(Ref<ButtonHelper> myButtonHelper) {
    if (!myButtonHelper) {
        return;
    }
    ButtonHelper& cell = *myButtonHelper;
    // The key and the type are copied, because handlers rebuild the list or change
    // scrollingMenuType while the pick is still being worked on.
    const std::string key = cell.scrollingButtonType;
    if (contains(key, kInertMark)) {
        return;
    }
    const std::string type = scrollingMenuType;
    // The body is empty on purpose: the two calls do the work themselves, and a true from either
    // keeps the branches below from being tried.
    if (pickSingle(*this, type, key) || toggle(*this, cell, type, key)) {
    } else if (oneOf(type, {"LoadLevels", "LoadCampaigns", "LoadCampaignDownloads", "LoadChunkPacks",
                            "LoadChunkPackDownloads"})) {
        // The type of the list is also the type of the question, and the row is kept with it; a
        // yes hands that row to the matching load function.
        OpenYesNoSelection(type, {}, myButtonHelper);
    } else if (type == "LoadFile" || type == "LoadPrefab") {
        PressedChunkButton(myButtonHelper);
    } else if (type == "LoadChunksPrefab") {
        chunkForCell(*this, cell, key, true);
    } else if (type == "LoadChunksFile") {
        chunkForCell(*this, cell, key, false);
    } else if (type == "LoadCampaignStack") {
        // levelForFloor reads this number on the next pick, so it has to be stored before the list
        // of levels opens.
        curStackNum = cell.scrollingButtonNum;
        scrollingMenuType = "LoadLevelListCampaign";
        OpenLoadLevel();
    } else if (type == "LoadLevelListCampaign") {
        levelForFloor(*this, key);
    }
    // Run after whichever branch was taken, as a mark, a closed window or a new list can each
    // change what the cells should show.
    refreshLoadCells(*this);
}

void LevelEditor::PressedChunkButton(Ref<ButtonHelper> cell) {
    // A missing cell, or one without chunk data, gives an empty name rather than stopping the
    // pick.
    const std::string name = cell && cell->chunkData ? cell->chunkData->chunkName : std::string();
    // While the panel for a new chunk is up, the pick loads at once and closes that panel; no
    // question is asked.
    if (initialSelection && initialSelection->activeSelf()) {
        if (loadingPrefab) {
            LoadChunkFromPrefab(name, cell);
        } else {
            LoadChunkFromFile(name, cell);
        }
        setShown(initialSelection, false);
        return;
    }
    // The name travels as the question's info. A yes passes it, with the cell, to the same two
    // load functions that are called directly above.
    OpenYesNoSelection(loadingPrefab ? "LoadChunkFromPrefab" : "LoadChunkFromFile", name, cell);
}

}  // namespace gorvanth
