// The panel beside the load window's list: what the row under the pointer stands for, in words, in a picture, as a
// light's colour or as a small map of a chunk.
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "editor/level_editor.h"
#include "editor/level_editor_rows.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/content/chunk_data.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using SpriteDic = Map<std::string, const Sprite*> GameResources::*;

std::string text(const std::string& key, std::string_view table) {
    return gc->nameDB->GetName(key, std::string(table));
}

// The dictionary is passed as a pointer to a member of GameResources, so one lookup serves items,
// bodies, walls and the rest. A key without a picture gives null, which showPicture accepts.
const Sprite* spriteIn(SpriteDic dic, const std::string& key) {
    const Map<std::string, const Sprite*>& sprites = gc->gameResources.get()->*dic;
    const Sprite* const* found = sprites.find(key);
    return found ? *found : nullptr;
}

// A null sprite switches the image off, so that a row without a picture does not go on showing the
// last one's.
void showPicture(LevelEditor& editor, const Sprite* sprite) {
    editor.detailsTextImageLoad->sprite = sprite;
    editor.detailsTextImageLoad->setEnabled(sprite != nullptr);
}

// Turns off all three kinds of picture but leaves the words alone; callers set or clear those
// themselves.
void hidePictures(LevelEditor& editor) {
    editor.detailsTextImageLoad->setEnabled(false);
    editor.detailsTextImageColor->setEnabled(false);
    setShown(editor.chunkPreviewImage, false);
}

// The result is a plain pointer to a list that the table goes on owning, and null tells
// describeGroup that the key is a single thing.
const RandomList* groupNamed(const std::string& key) {
    const Shared<RandomList>* found = gc->rnd->randomListTableStatic.find(key);
    return found ? found->get() : nullptr;
}

/// A group's members under the "Randomizes" heading; false when the key names no group.
bool describeGroup(LevelEditor& editor, const std::string& key, std::string_view table, bool& stop) {
    const RandomList* group = groupNamed(key);
    if (!group) {
        return false;
    }
    if (group->elementList.empty()) {
        stop = true;
        return true;
    }
    hidePictures(editor);
    std::string members = interfaceText("Randomizes") + ": \n";
    for (const Shared<RandomElement>& element : group->elementList) {
        const std::string name = text(element->rName, table);
        // A looked-up name containing "E_" is not fit to show, so the member's raw key is listed
        // in its place.
        members += (contains(name, "E_") ? element->rName : name) + "\n";
    }
    editor.detailsTextDescriptionLoad->text = members;
    return true;
}

void showAgent(LevelEditor& editor, const std::string& key) {
    // The groups come first in the agent list, above its first separator.
    bool single = false;
    // The walk stops at the key or at the first separator, whichever comes first. With rows "A",
    // separator, "B", the key "A" leaves single false and "B" makes it true, so "B" is never
    // looked up as a group.
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        if (row->scrollingButtonType == key) {
            break;
        }
        if (contains(row->scrollingButtonType, kInertMark)) {
            single = true;
            break;
        }
    }
    if (!single) {
        bool stop = false;
        if (describeGroup(editor, key, "Agent", stop)) {
            return;
        }
        // A key above the separator need not be a group; one that is not gets its body picture
        // like a single agent.
        editor.detailsTextDescriptionLoad->text.clear();
        showPicture(editor, spriteIn(&GameResources::bodyDic, key + "S"));
        return;
    }
    editor.detailsTextDescriptionLoad->text.clear();
    const Sprite* body = spriteIn(&GameResources::bodyDic, key + "S");
    if (!body) {
        // A custom character is listed under its own name, which has no body sprite. Its bodyType
        // supplies the key instead, with the same "S" ending as for the built-in agents.
        const Shared<SaveCharacterData> custom = editor.customCharacterList.find(
            [&](const Shared<SaveCharacterData>& character) { return character->characterName == key; });
        if (custom) {
            body = spriteIn(&GameResources::bodyDic, custom->bodyType + "S");
        }
    }
    showPicture(editor, body);
}

// Walls and floors give the object dictionary as a second place to look, because their lists may
// hold a key that the first one lacks; objects pass null and stop after one search.
void showThing(LevelEditor& editor, const std::string& key, SpriteDic first, SpriteDic second) {
    bool stop = false;
    if (describeGroup(editor, key, "Object", stop)) {
        return;
    }
    editor.detailsTextDescriptionLoad->text.clear();
    const Sprite* sprite = spriteIn(first, key);
    if (!sprite && second != nullptr) {
        sprite = spriteIn(second, key);
    }
    showPicture(editor, sprite);
}

void showLight(LevelEditor& editor, const std::string& key) {
    bool stop = false;
    if (describeGroup(editor, key, "Object", stop)) {
        return;
    }
    // A light is shown as a plain colour, so the sprite and the chunk map are switched off first
    // to keep an earlier row's picture from staying beside it.
    editor.detailsTextDescriptionLoad->text.clear();
    editor.detailsTextImageLoad->setEnabled(false);
    setShown(editor.chunkPreviewImage, false);
    // The colour comes from the spawner, which may not exist; the swatch is then hidden rather
    // than left with the previous light's colour.
    if (!gc->spawnerMain) {
        editor.detailsTextImageColor->setEnabled(false);
        return;
    }
    editor.detailsTextImageColor->setEnabled(true);
    editor.detailsTextImageColor->color = gc->spawnerMain->GetLightColor(key);
}

// Shapes 5 and 6 are the larger chunks and anything below 1 is a plain single cell. The remaining
// shapes are single cells with a named type: shape 3 gives "1x1" and, on the next line, the
// interface text for "ChunkType3".
std::string sizeText(int shape) {
    if (shape == 5) {
        return "1x2";
    }
    if (shape == 6) {
        return "2x2";
    }
    if (shape < 1) {
        return "1x1";
    }
    return "1x1\n" + interfaceText("ChunkType" + std::to_string(shape));
}

// The description may be a key into the name table or free text. If the lookup gives something
// with "E_" in it, the description is shown as it was written.
std::string chunkText(const ChunkData& chunk) {
    const std::string description = text(chunk.description, "Object");
    return (contains(description, "E_") ? chunk.description : description) + "\n" + sizeText(chunk.shape);
}

// The level flag is set just for the "LoadChunksPrefab" list, where the "Empty" and "Randomized"
// rows get a help text in place of a description.
void showChunk(LevelEditor& editor, const ButtonHelper& cell, bool forLevelCell) {
    editor.detailsTextImageLoad->setEnabled(false);
    editor.detailsTextImageColor->setEnabled(false);
    setShown(editor.chunkPreviewImage, true);
    const std::string& key = cell.scrollingButtonType;
    if (forLevelCell && contains(key, "Empty")) {
        editor.detailsTextDescriptionLoad->text = interfaceText("Help_Empty");
    } else if (forLevelCell && contains(key, "Randomized")) {
        editor.detailsTextDescriptionLoad->text = interfaceText("Help_Randomized");
    } else {
        // A row may carry no chunk data; its description is then blank, and the null is passed on
        // to the preview below.
        editor.detailsTextDescriptionLoad->text = cell.chunkData ? chunkText(*cell.chunkData) : std::string();
    }
    editor.FillChunkPreviewWindow(cell.chunkData, false);
}

bool oneOfTypes(std::string_view type, std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, type) != types.end();
}

/// The lists whose rows the panel describes; any other list leaves it as it is.
constexpr std::string_view kDescribedLists[] = {
    "LoadItem",
    "LoadExtraVarsStringChest",
    "LoadExtraVarsString2Chest",
    "LoadExtraVarsString3Chest",
    "LoadExtraVarsStringAgentItems",
    "LoadExtraVarsStringAgentItems2",
    "LoadExtraVarsStringAgentItems3",
    "LoadAgent",
    "LoadObject",
    "LoadWall",
    "LoadFloor",
    "LoadLight",
    "LoadFile",
    "LoadChunksFile",
    "LoadPrefab",
    "LoadChunkPackChunks",
    "LoadChunksPrefab",
    "LoadMutatorsLevel",
    "LoadMutatorsCampaign",
    "LoadDisasters",
    "LoadCampaigns",
    "LoadCampaignDownloads",
    "LoadLevels",
    "LoadLevelListCampaign",
    "LoadChunkPacks",
    "LoadChunkPackDownloads",
    "LoadChunkPacksToCampaign",
    "LoadDirection",
    "LoadGoal",
    "LoadProtectsProperty",
    "LoadExtraVarsDoor",
    "LoadExtraVarsFlameGrate",
    "LoadExtraVarsLaserEmitter",
    "LoadExtraVarsElevator",
    "LoadMusic",
    "LoadQuests",
    "LoadLevelFeatures",
    "LoadLevelThemes",
    "LoadLevelThemesChunk",
    "LoadDifficulty",
    "LoadRandomizeLevelContent",
    "LoadRandomizeQuests",
    "LoadAllowTeleport",
    "LoadUseOnlyChunkPacks",
    "LoadChunkDescription",
    "LoadChunkSpecialType",
    "LoadCharactersCampaign",
    "LoadCharactersCampaign2",
    "LoadCharactersCampaign3",
    "LoadCharactersCampaign4",
    "LoadCharactersTesting",
};

bool holdsType(std::span<const std::string_view> types, std::string_view type) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

void LevelEditor::ShowDetails(Ref<ButtonHelper> myButtonHelper) {
    if (!myButtonHelper) {
        return;
    }
    const ButtonHelper& cell = *myButtonHelper;
    const std::string key = cell.scrollingButtonType;
    // Separator rows stand for nothing, so the whole panel is emptied. This comes before the check
    // of the list type and therefore applies in lists the panel does not otherwise describe.
    if (contains(key, kInertMark)) {
        detailsTextTitleLoad->text.clear();
        detailsTextDescriptionLoad->text.clear();
        hidePictures(*this);
        return;
    }
    const std::string_view type = scrollingMenuType;
    const std::string title = cell.ButtonText();
    if (!holdsType(kDescribedLists, type)) {
        return;
    }
    // The title is set for each described list, including those such as "LoadQuests" that have no
    // branch below and so change nothing else.
    detailsTextTitleLoad->text = title;
    if (oneOfTypes(type, {"LoadItem", "LoadExtraVarsStringChest", "LoadExtraVarsString2Chest",
                          "LoadExtraVarsString3Chest", "LoadExtraVarsStringAgentItems",
                          "LoadExtraVarsStringAgentItems2", "LoadExtraVarsStringAgentItems3"})) {
        showPicture(*this, spriteIn(&GameResources::itemDic, key));
        const std::string description = text(key, "Description");
        // An item without a usable description gets a blank one; unlike a chunk's, its key would
        // tell the reader nothing beyond the title.
        detailsTextDescriptionLoad->text = contains(description, "E_") ? std::string() : description;
    } else if (type == "LoadAgent") {
        showAgent(*this, key);
    } else if (type == "LoadObject") {
        showThing(*this, key, &GameResources::objectDic, nullptr);
    } else if (type == "LoadWall") {
        showThing(*this, key, &GameResources::wallDic, &GameResources::objectDic);
    } else if (type == "LoadFloor") {
        showThing(*this, key, &GameResources::floorDic, &GameResources::objectDic);
    } else if (type == "LoadLight") {
        showLight(*this, key);
    } else if (oneOfTypes(type, {"LoadFile", "LoadChunksFile", "LoadPrefab", "LoadChunkPackChunks"})) {
        showChunk(*this, cell, false);
    } else if (type == "LoadChunksPrefab") {
        showChunk(*this, cell, true);
    } else if (type == "LoadMutatorsLevel") {
        detailsTextDescriptionLoad->text = text("D_" + key, "Unlock");
    } else if (type == "LoadMutatorsCampaign") {
        // Keys containing "NoD_" share a single description, while the others have their own under
        // "D_" plus the key.
        detailsTextDescriptionLoad->text = text(contains(key, "NoD_") ? "NoDisasterDescription" : "D_" + key, "Unlock");
    } else if (type == "LoadDisasters") {
        // The key is built from the disaster's name, so "X" is looked up as "LevelFeelingX_Desc";
        // "None" has no such entry to look for and is left blank.
        detailsTextDescriptionLoad->text =
            key == "None" ? std::string() : text("LevelFeeling" + key + "_Desc", "Description");
    } else if (oneOfTypes(type, {"LoadCampaigns", "LoadCampaignDownloads", "LoadLevels", "LoadLevelListCampaign"})) {
        detailsTextDescriptionLoad->text.clear();
        hidePictures(*this);
    } else if (oneOfTypes(type, {"LoadChunkPacks", "LoadChunkPackDownloads", "LoadChunkPacksToCampaign",
                                 "LoadDirection", "LoadGoal", "LoadProtectsProperty", "LoadExtraVarsDoor",
                                 "LoadExtraVarsFlameGrate", "LoadExtraVarsLaserEmitter", "LoadExtraVarsElevator"})) {
        detailsTextDescriptionLoad->text.clear();
    } else if (type == "LoadMusic") {
        // The row under the pointer is only noted here; curLevelMusic, which SaveLevel writes to
        // the level, stays unchanged.
        tempLevelMusic = key;
    }
}

}  // namespace gorvanth
