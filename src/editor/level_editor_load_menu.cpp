// The load window: opening and closing it, its captions, where each list was scrolled to, and the lists of files and
// of built-in chunks.
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_rows.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/slider.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/content/content_files.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// Each list that remembers where it was scrolled to, in the order of its slot.
constexpr std::string_view kScrollSlots[] = {
    "LoadCampaigns",
    "LoadLevels",
    "LoadFile",
    "LoadPrefab",
    "LoadObject",
    "LoadAgent",
    "LoadWall",
    "LoadFloor",
    "LoadLight",
    "LoadChunksPrefab",
    "LoadChunksFile",
    "LoadCampaignStack",
    "LoadLevelListCampaign",
    "LoadLevelFeatures",
    "LoadLevelThemes",
    "LoadLevelThemesChunk",
    "LoadDisasters",
    "LoadMusic",
    "LoadDifficulty",
    "LoadRandomizeLevelContent",
    "LoadMutatorsLevel",
    "LoadMutatorsCampaign",
    "LoadCharactersCampaign",
    "LoadCharactersCampaign2",
    "LoadCharactersCampaign3",
    "LoadCharactersCampaign4",
    "LoadCharactersTesting",
    "LoadGoal",
    "LoadDirection",
    "LoadProtectsProperty",
    "LoadChunkDescription",
    "LoadChunkSpecialType",
    "LoadQuests",
    "LoadChunkPacks",
    "LoadChunkPackChunks",
    "LoadRandomizeQuests",
    "LoadCampaignDownloads",
    "LoadChunkPackDownloads",
    "LoadExtraVarsDoor",
    "LoadExtraVarsFlameGrate",
    "LoadExtraVarsLaserEmitter",
    "LoadExtraVarsElevator",
    "LoadAllowTeleport",
    "LoadExtraVarsStringChest",
    "LoadExtraVarsString2Chest",
    "LoadExtraVarsString3Chest",
    "LoadExtraVarsStringAgentItems",
    "LoadExtraVarsStringAgentItems2",
    "LoadExtraVarsStringAgentItems3",
    "LoadChunkPacksToCampaign",
    "LoadUseOnlyChunkPacks",
    "LoadItem",
};

// Ties a list to its help text. The folder is optional: left empty, no path is added under the
// text.
struct Instruction {
    std::string_view menuType;
    std::string_view key;
    /// For a list of files, the folder it shows.
    std::string_view folder = {};
};

// Lists may share a text key, as the four character lists do. A list without a row here opens with
// an empty help text.
constexpr Instruction kInstructions[] = {
    {"LoadFile", "Help_LoadFile", "/Chunks/"},
    {"LoadChunksFile", "Help_LoadFile", "/Chunks/"},
    {"LoadLevels", "Help_LoadFile", "/Levels/"},
    {"LoadCampaigns", "Help_LoadFile", "/Campaigns/"},
    {"LoadChunkPacks", "Help_LoadFile", "/ChunkPacks/"},
    {"LoadChunkPacksToCampaign", "Help_LoadFile", "/ChunkPacks/"},
    {"LoadCampaignDownloads", "Help_LoadFileDownloads", "/CampaignDownloads/"},
    {"LoadChunkPackDownloads", "Help_LoadFileDownloads", "/ChunkPackDownloads/"},
    {"LoadPrefab", "Help_LoadPrefab"},
    {"LoadChunksPrefab", "Help_LoadPrefab"},
    {"LoadChunkPackChunks", "Help_LoadChunkPackChunks"},
    {"LoadCampaignStack", "Help_LoadCampaignStack"},
    {"LoadLevelFeatures", "Help_LoadLevelFeatures"},
    {"LoadLevelThemes", "Help_LoadLevelThemes"},
    {"LoadDisasters", "Help_LoadDisasters"},
    {"LoadMusic", "Help_LoadMusic"},
    {"LoadDifficulty", "Help_LoadDifficulty"},
    {"LoadQuests", "Help_LoadQuests"},
    {"LoadRandomizeLevelContent", "Help_RandomizeLevelContent"},
    {"LoadRandomizeQuests", "Help_RandomizeQuests"},
    {"LoadAllowTeleport", "Help_AllowTeleport"},
    {"LoadUseOnlyChunkPacks", "Help_UseOnlyChunkPacks"},
    {"LoadMutatorsLevel", "Help_LoadMutatorsLevel"},
    {"LoadMutatorsCampaign", "Help_LoadMutatorsCampaign"},
    {"LoadCharactersCampaign", "Help_LoadCharactersCampaign"},
    {"LoadCharactersCampaign2", "Help_LoadCharactersCampaign"},
    {"LoadCharactersCampaign3", "Help_LoadCharactersCampaign"},
    {"LoadCharactersCampaign4", "Help_LoadCharactersCampaign"},
    {"LoadChunkDescription", "Help_LoadChunkDescription"},
    {"LoadChunkSpecialType", "Help_LoadChunkSpecialType"},
};

/// The lists whose extra button does something, and its caption.
constexpr std::pair<std::string_view, std::string_view> kExtraButtons[] = {
    {"LoadLevelFeatures", "DistrictDefaults"},
    {"LoadMusic", "Play"},
    {"LoadChunkPackChunks", "SelectAll"},
};

/// The lists of several choices close with "Done"; the others with "Cancel".
constexpr std::string_view kDoneLists[] = {
    "LoadLevelFeatures", "LoadMutatorsLevel",   "LoadMutatorsCampaign",     "LoadCampaignStack",
    "LoadMusic",         "LoadChunkPackChunks", "LoadChunkPacksToCampaign",
};

// A linear search that serves the plain arrays of this file as well as the std::array in
// PressedExtraLoad.
template <class Range>
bool holds(const Range& range, std::string_view value) {
    return std::ranges::find(range, value) != std::end(range);
}

void setCaption(Ref<Node> button, const std::string& text) {
    if (const Ref<Label> label = componentOf<Label>(findBelow(button, "Text"))) {
        label->text = text;
    }
}

// Removes what the last row pointed at had described; otherwise the window would open with the
// text and pictures of an entry from another list.
void clearDetails(LevelEditor& editor) {
    editor.detailsTextTitleLoad->text.clear();
    editor.detailsTextDescriptionLoad->text.clear();
    editor.detailsTextImageLoad->setEnabled(false);
    editor.detailsTextImageColor->setEnabled(false);
    setShown(editor.chunkPreviewImage, false);
}

// The extra button is shown only for lists that kExtraButtons names, and its caption is set anew
// each time because one button serves them all: "Play" for the music, "SelectAll" for a pack's
// chunks.
void showButtons(LevelEditor& editor) {
    std::string_view extra;
    for (const auto& [menuType, key] : kExtraButtons) {
        if (menuType == editor.scrollingMenuType) {
            extra = key;
        }
    }
    setShown(editor.loadMenuExtraButton, !extra.empty());
    if (!extra.empty()) {
        setCaption(editor.loadMenuExtraButton, interfaceText(extra));
    }
    setCaption(editor.loadMenuCancelButton,
               interfaceText(holds(kDoneLists, editor.scrollingMenuType) ? "Done" : "Cancel"));
}

/// The lists of saved files, whose window is titled "Load"; every other list chooses a value, and says so.
constexpr std::string_view kFileLists[] = {
    "LoadFile",       "LoadChunksFile",         "LoadLevels", "LoadCampaigns", "LoadCampaignDownloads",
    "LoadChunkPacks", "LoadChunkPackDownloads",
};

void showTitle(LevelEditor& editor) {
    if (const Ref<Label> title = componentOf<Label>(editor.loadMenu ? editor.loadMenu->find("Title") : Ref<Node>())) {
        title->text = interfaceText(holds(kFileLists, editor.scrollingMenuType) ? "LoadFile" : "LevelEditorChoose");
    }
}

// The text is emptied first, so a list without a row does not keep the previous list's help. For
// "LoadLevels" the result is the help text, a line break and the data root followed by "/Levels/".
void showInstructions(LevelEditor& editor) {
    if (!editor.loadInstructions) {
        return;
    }
    editor.loadInstructions->text.clear();
    for (const Instruction& row : kInstructions) {
        if (row.menuType != editor.scrollingMenuType) {
            continue;
        }
        std::string text = interfaceText(row.key);
        if (!row.folder.empty()) {
            text += "\n" + levelEditorDataRoot() + std::string(row.folder);
        }
        editor.loadInstructions->text = text;
    }
}

// The folder is given with a slash at both ends, since it is joined directly to the root and file
// names are joined directly to the result. ensureContentFolder runs before any caller lists the
// contents.
std::string folderUnderRoot(std::string_view folder) {
    const std::string path = levelEditorDataRoot() + std::string(folder);
    ensureContentFolder(path);
    return path;
}

/// "1x2_", "2x2_", "1x1_" or "1x1 (" + the type's text + ")_" for a built-in chunk's label.
std::string shapeLabel(int shape) {
    if (shape == 5) {
        return "1x2_";
    }
    if (shape == 6) {
        return "2x2_";
    }
    // Shapes below 1 have no type text to look up. From here on a shape such as 3 takes its text
    // from the key "ChunkType3"; 5 and 6 have already been answered above.
    if (shape < 1) {
        return "1x1_";
    }
    return "1x1 (" + interfaceText("ChunkType" + std::to_string(shape)) + ")_";
}

// Builds the visible label of a chunk's row. Saved chunks go by their name; built-in ones are
// described by content and shape and numbered, because several share the same description.
std::string chunkRowLabel(const LevelEditor& editor, const ChunkData& chunk, const List<Shared<ButtonData>>& madeRows) {
    const NameDB& names = *gc->nameDB;
    if (editor.scrollingMenuType != "LoadChunksPrefab" && editor.scrollingMenuType != "LoadPrefab") {
        const std::string text = names.GetName(chunk.chunkName, "Object");
        // A looked-up text that contains "E_" is not shown; the chunk's own name takes its place.
        return contains(text, "E_") ? chunk.chunkName : text;
    }
    if (chunk.shape == 11) {
        return interfaceText("LevelEnd");
    }
    if (chunk.shape == 10) {
        return interfaceText("LevelStart");
    }
    // The number counts the rows already made with the same description and shape, so the third
    // such 1x2 chunk ends in "1x2_3". This needs madeRows in the order of the source list, which
    // is why OpenLoadExtra sorts only after all labels exist. Rows without chunk data, such as the
    // separator, are not counted.
    int count = 1;
    for (const Shared<ButtonData>& row : madeRows) {
        if (row->chunkData && row->chunkData->description == chunk.description &&
            row->chunkData->shape == chunk.shape) {
            ++count;
        }
    }
    return names.GetName(chunk.description, "Object") + "_" + shapeLabel(chunk.shape) + std::to_string(count);
}

/// The levels' files, named without their ending ".dat". Only the ending goes: a level whose own name holds ".dat"
/// is listed under the name that opens its file again.
List<std::string> levelFileNames() {
    constexpr std::string_view kEnding = ".dat";
    List<std::string> names;
    for (const std::string& file : contentFilesIn(folderUnderRoot("/Levels/"))) {
        names.add(file.ends_with(kEnding) ? file.substr(0, file.size() - kEnding.size()) : file);
    }
    return names;
}

}  // namespace

// Prepares the window for the current scrollingMenuType, which must therefore be set before this
// call. The window is shown last, when its captions already fit the new list. The rows are filled
// by the caller.
void LevelEditor::ActivateLoadMenu() {
    clearDetails(*this);
    HideTopMenus();
    showTitle(*this);
    showButtons(*this);
    showInstructions(*this);
    setShown(loadMenu, true);
}

void LevelEditor::DeactivateLoadMenu() {
    // The position is stored under the list that is still named by scrollingMenuType, so the
    // window has to be closed before the type changes. Lists without a slot, for which
    // GetScrollBarNum gives -1, are not remembered.
    if (const int slot = GetScrollBarNum(); slot >= 0 && scrollBarLoad && slot < loadScrollbarPosAll.size()) {
        loadScrollbarPosAll[slot] = scrollBarLoad->value();
    }
    // A track started with the music list's "Play" button would otherwise go on after the window
    // has closed.
    if (gc->audioHandler) {
        gc->audioHandler->MusicStop();
    }
    setShown(loadMenu, false);
}

// The place in kScrollSlots is also the index into loadScrollbarPosAll, so inserting a name in the
// middle moves every later list to another stored position.
int LevelEditor::GetScrollBarNum() const {
    for (int slot = 0; slot < static_cast<int>(std::size(kScrollSlots)); ++slot) {
        if (kScrollSlots[slot] == scrollingMenuType) {
            return slot;
        }
    }
    return -1;
}

// Puts the bar back where this list was left, or at 1 when there is no stored position.
Routine LevelEditor::SetScrollBarPlacement() {
    // The wait lets the caller finish: most openers start this routine before they add their rows,
    // and the bar should be set on the filled list. The slot is looked up after the wait, so it is
    // the type at that time that counts.
    co_await nextFrame();
    const int slot = GetScrollBarNum();
    if (scrollBarLoad) {
        scrollBarLoad->setValue(slot >= 0 && slot < loadScrollbarPosAll.size() ? loadScrollbarPosAll[slot] : 1.0F);
    }
}

// Makes all rows opaque one frame later and sets the bar to 1, without regard to any remembered
// position.
Routine LevelEditor::MakeButtonsVisible2() {
    co_await nextFrame();
    for (const Shared<ButtonData>& row : buttonsDataLoad) {
        row->canvasGroupAlpha = 1;
    }
    if (scrollBarLoad) {
        scrollBarLoad->setValue(1);
    }
}

// The buttons that open the lists

void LevelEditor::PressedLoad() {
    loadingPrefab = false;
    if (campaignMode) {
        scrollingMenuType = "LoadCampaigns";
        OpenLoadCampaign();
    } else if (levelMode) {
        scrollingMenuType = "LoadLevels";
        OpenLoadLevel();
    } else if (chunkPacksMode) {
        scrollingMenuType = "LoadChunkPacks";
        OpenLoadChunkPack();
    } else {
        scrollingMenuType = "LoadFile";
        CreateLoadList();
    }
}

void LevelEditor::PressedLoadPrefab() {
    loadingPrefab = true;
    // Built-in chunks are offered only while a single chunk is being edited; in the other three
    // modes no list opens from here.
    if (!levelMode && !campaignMode && !chunkPacksMode) {
        scrollingMenuType = "LoadPrefab";
        CreateLoadListPrefab();
    }
}

// Shows the same built-in chunks as PressedLoadPrefab, but under a type that makes OpenLoadExtra
// add the placeholder rows when a level is being edited.
void LevelEditor::PressedLoadChunksPrefab() {
    scrollingMenuType = "LoadChunksPrefab";
    CreateLoadListPrefab();
}

void LevelEditor::PressedLoadChunksFile() {
    scrollingMenuType = "LoadChunksFile";
    CreateLoadList();
}

// The pack's choice is made from the same saved chunks as "LoadFile"; the separate type changes
// the captions, the extra button and the remembered scroll position.
void LevelEditor::PressedLoadChunkPackChunks() {
    scrollingMenuType = "LoadChunkPackChunks";
    CreateLoadList();
}

void LevelEditor::PressedLoadLevels() {
    scrollingMenuType = "LoadLevels";
    OpenLoadLevel();
}

void LevelEditor::PressedLoadCampaigns() {
    scrollingMenuType = "LoadCampaigns";
    OpenLoadCampaign();
}

void LevelEditor::PressedLoadChunkPackDownloads() {
    scrollingMenuType = "LoadChunkPackDownloads";
    OpenLoadChunkPack();
}

// Opens the same folder as "LoadChunkPacks", but here the type also makes the packs already in the
// campaign appear marked.
void LevelEditor::PressedLoadChunkPacksToCampaign() {
    scrollingMenuType = "LoadChunkPacksToCampaign";
    OpenLoadChunkPack();
}

void LevelEditor::PressedLoadCampaignStack() {
    scrollingMenuType = "LoadCampaignStack";
    CreateCampaignStack();
}

void LevelEditor::PressedLoadLevelListCampaign() {
    scrollingMenuType = "LoadLevelListCampaign";
    OpenLoadLevelListCampaign();
}

void LevelEditor::PressedLoadDownloads() {
    if (campaignMode) {
        scrollingMenuType = "LoadCampaignDownloads";
        OpenLoadCampaign();
    } else {
        scrollingMenuType = "LoadChunkPackDownloads";
        OpenLoadChunkPack();
    }
}

// The lists of files

void LevelEditor::OpenLoadCampaign() {
    ActivateLoadMenu();
    const bool downloads = scrollingMenuType == "LoadCampaignDownloads";
    const List<std::string> folders =
        contentFoldersIn(folderUnderRoot(downloads ? "/CampaignDownloads/" : "/Campaigns/"));
    numButtonsLoad = folders.size();
    start(SetScrollBarPlacement(), "SetScrollBarPlacement");
    beginLoadRows(*this, folders.size());
    for (const std::string& name : folders) {
        buttonsDataLoad.add(newLoadRow(name));
    }
    finishLoadRows(*this, false);
}

// Serves three types: downloads read their own folder, while the plain list and the campaign's
// choice of packs both read "/ChunkPacks/".
void LevelEditor::OpenLoadChunkPack() {
    ActivateLoadMenu();
    const bool downloads = scrollingMenuType == "LoadChunkPackDownloads";
    const List<std::string> folders =
        contentFoldersIn(folderUnderRoot(downloads ? "/ChunkPackDownloads/" : "/ChunkPacks/"));
    numButtonsLoad = folders.size();
    start(SetScrollBarPlacement(), "SetScrollBarPlacement");
    beginLoadRows(*this, folders.size());
    for (const std::string& name : folders) {
        const Shared<ButtonData> row = newLoadRow(name);
        // Packs are matched by name, and empty entries in the campaign's list are passed over
        // before their name is read.
        if (scrollingMenuType == "LoadChunkPacksToCampaign" &&
            curChunkPackToCampaignList.any(
                [&](const Shared<ChunkPackData>& pack) { return pack && pack->chunkPackName == name; })) {
            markLoadRow(*row, true);
        }
        buttonsDataLoad.add(row);
    }
    finishLoadRows(*this, false);
}

void LevelEditor::OpenLoadLevel() {
    ActivateLoadMenu();
    List<std::string> names = levelFileNames();
    const bool forSlot = scrollingMenuType == "LoadLevelListCampaign";
    // When the list fills a place in a campaign, "None" is put first. It goes in before the rows
    // are counted, so the counts include it.
    if (forSlot) {
        names.insert(0, "None");
    }
    numButtonsLoad = names.size();
    start(SetScrollBarPlacement(), "SetScrollBarPlacement");
    beginLoadRows(*this, names.size());
    const std::string current =
        forSlot && curStackNum >= 0 && curStackNum < curLevelNameList.size() ? curLevelNameList[curStackNum] : "";
    for (const std::string& name : names) {
        const Shared<ButtonData> row = newLoadRow(name);
        if (forSlot && name == current) {
            markLoadRow(*row, true);
        }
        buttonsDataLoad.add(row);
    }
    finishLoadRows(*this, false);
}

void LevelEditor::OpenLoadLevelListCampaign() {
    ActivateLoadMenu();
    numButtonsLoad = levelFileNames().size();
    start(SetScrollBarPlacement(), "SetScrollBarPlacement");
    beginLoadRows(*this, 0);
    finishLoadRows(*this, false);
}

void LevelEditor::CreateLoadList() {
    const std::string folder = folderUnderRoot("/Chunks/");
    List<Shared<ChunkData>> chunks;
    for (const std::string& file : contentFilesIn(folder)) {
        // A file that yields no chunk is left out, so one unreadable file does not keep the others
        // from being listed.
        if (const Shared<ChunkData> chunk =
                loadContentFile<ChunkData>(folder + file, "Couldn't load chunks data: ", file)) {
            chunks.add(chunk);
        }
    }
    OpenLoadExtra(chunks);
}

// Collects the built-in chunks from both basic lists. "Lake" and "Island" are filtered out of the
// first list only. Without chunkLoadBasic the window still opens, with no chunks in it.
void LevelEditor::CreateLoadListPrefab() {
    List<Shared<ChunkData>> chunks;
    if (chunkLoadBasic) {
        for (const Shared<ChunkData>& chunk : chunkLoadBasic->chunkListBasic) {
            if (chunk->description != "Lake" && chunk->description != "Island") {
                chunks.add(chunk);
            }
        }
        for (const Shared<ChunkData>& chunk : chunkLoadBasic->chunkListBasic2) {
            chunks.add(chunk);
        }
    }
    OpenLoadExtra(chunks);
}

// Fills the window with chunks, saved or built-in. Fixed rows and chunk rows are kept in two lists
// so that each is sorted by itself and the placeholders stay above the chunks.
void LevelEditor::OpenLoadExtra(List<Shared<ChunkData>> myChunkList) {
    ActivateLoadMenu();
    const bool cellEntries = levelMode && scrollingMenuType == "LoadChunksPrefab";
    List<Shared<ButtonData>> fixedRows;
    List<Shared<ButtonData>> chunkRows;
    if (cellEntries) {
        for (const std::string_view key : kPlaceholderChunks) {
            fixedRows.add(newLoadRow(std::string(key), gc->nameDB->GetName(std::string(key), "Object")));
        }
        chunkRows.add(newLoadRow(std::string(kSeparatorKey)));
    }
    // This counts the chunks alone; the row total passed on the next line also includes the
    // placeholders and the separator.
    numButtonsLoad = myChunkList.size();
    beginLoadRows(*this, fixedRows.size() + chunkRows.size() + myChunkList.size());
    for (const Shared<ChunkData>& chunk : myChunkList) {
        // The row keeps chunkName as its key and shows the label, so the wording can change
        // without affecting which chunk is meant. The label is made before the row joins
        // chunkRows, so a chunk does not count itself.
        const Shared<ButtonData> row = newLoadRow(chunk->chunkName, chunkRowLabel(*this, *chunk, chunkRows));
        row->chunkData = chunk;
        // Chunks already in the pack being edited are marked, compared by name because the list
        // was loaded anew and holds other objects.
        if (chunkPacksMode &&
            curChunkPackList.any([&](const Shared<ChunkData>& held) { return held->chunkName == chunk->chunkName; })) {
            markLoadRow(*row, true);
        }
        chunkRows.add(row);
    }
    sortLoadRows(fixedRows);
    sortLoadRows(chunkRows);
    buttonsDataLoad.addAll(fixedRows);
    buttonsDataLoad.addAll(chunkRows);
    finishLoadRows(*this, true);
}

// Lists the campaign's levels in the order of curLevelNameList, with the names held in memory and
// without reading the level folder.
void LevelEditor::CreateCampaignStack() {
    ActivateLoadMenu();
    numButtonsLoad = curLevelNameList.size();
    OpenObjectLoad(curLevelNameList, {}, {});
    start(SetScrollBarPlacement(), "SetScrollBarPlacement");
}

void LevelEditor::PressedCancelLoad() {
    // The level list is opened for one place in the campaign's stack, so cancelling steps back to
    // the stack and leaves the window open. Everywhere else it closes the window.
    if (scrollingMenuType == "LoadLevelListCampaign") {
        PressedLoadCampaignStack();
    } else {
        DeactivateLoadMenu();
    }
}

namespace {

// Rebuilds the pack from the rows instead of adding to it, so chunks that were already chosen do
// not appear twice. A row without chunk data is marked but adds nothing.
void selectAllChunks(LevelEditor& editor) {
    editor.curChunkPackList.clear();
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        markLoadRow(*row, false);
    }
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        markLoadRow(*row, true);
        if (row->chunkData) {
            editor.curChunkPackList.add(row->chunkData);
        }
    }
}

void markDistrictDefaults(LevelEditor& editor) {
    using Defaults = List<std::string> (*)();
    // The position in this table is the theme number, so 0 gives the slums and 2 the park;
    // reordering it would hand out the wrong defaults.
    constexpr Defaults kThemes[] = {
        &LevelEditor::CreateLevelFeatureListSlums,  &LevelEditor::CreateLevelFeatureListIndustrial,
        &LevelEditor::CreateLevelFeatureListPark,   &LevelEditor::CreateLevelFeatureListDowntown,
        &LevelEditor::CreateLevelFeatureListUptown, &LevelEditor::CreateLevelFeatureListMayorVillage,
    };
    // A theme outside 0 to 5 has no defaults, and the button then just clears all the chosen
    // features.
    const int theme = editor.curLevelTheme;
    const List<std::string> defaults =
        theme >= 0 && theme < static_cast<int>(std::size(kThemes)) ? kThemes[theme]() : List<std::string>();
    editor.curLevelFeatures.clear();
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        markLoadRow(*row, false);
    }
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        for (const std::string& feature : defaults) {
            // A default is taken over only when the list has a row for it, so curLevelFeatures and
            // the marked rows always agree after the press. Features chosen by hand before are
            // dropped.
            if (feature == row->scrollingButtonType) {
                markLoadRow(*row, true);
                editor.curLevelFeatures.add(feature);
            }
        }
    }
}

void playChosenMusic(const LevelEditor& editor) {
    if (editor.curLevelMusic == "None" || !gc->audioHandler) {
        return;
    }
    const Map<std::string, const AudioClip*>& tracks = gc->sessionDataBig->musicTrackDic;
    // The track is checked before it is indexed below, so a name that is not in the dictionary
    // leaves the player's clip untouched.
    if (!tracks.contains(editor.curLevelMusic)) {
        return;
    }
    // The clip has to be in place before MusicPlay is called; DeactivateLoadMenu stops the
    // playback again.
    gc->musicPlayer->clip = tracks[editor.curLevelMusic];
    gc->audioHandler->MusicPlay();
}

}  // namespace

// The window's extra button acts by the type of list. The two branches that change marks run on to
// the refresh at the end; the others return early, since they leave the rows as they are.
void LevelEditor::PressedExtraLoad() {
    if (scrollingMenuType == "LoadChunkPackChunks") {
        selectAllChunks(*this);
    } else if (scrollingMenuType == "LoadLevelFeatures") {
        markDistrictDefaults(*this);
    } else if (scrollingMenuType == "LoadMusic") {
        playChosenMusic(*this);
        return;
    } else if (holds(std::array<std::string_view, 5>{"LoadFile", "LoadPrefab", "LoadLevels", "LoadCampaigns",
                                                     "LoadCampaignDownloads"},
                     scrollingMenuType)) {
        PressedNewButton();
        return;
    } else {
        return;
    }
    // The marks were changed in the row data, so both the list and the cells on screen are
    // refreshed to show them.
    if (scrollerControllerLoad) {
        scrollerControllerLoad->RefreshMenuData(false);
    }
    refreshLoadCells(*this);
}

}  // namespace gorvanth
