// The four kinds of thing the editor edits, and the switches between them. Each switch asks first, then clears what
// was edited: nothing is saved.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/content_files.h"
#include "menus/characters/save_character_data.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

// The editor stores the mode as three flags, not as this enum. Chunk is the state in which all
// three are false.
enum class EditMode { Chunk, Level, Campaign, ChunkPack };

// Where the player is moved, in x and y, when level mode opens.
constexpr Vec2 kLevelViewAnchor{86.26F, 54.44F};
constexpr float kLevelZoom = 0.1F;
// Number of "None" entries that fill the level name list of a new campaign.
constexpr int kCampaignSlots = 100;
// Shape numbers matched against ChunkData::shape to pick the built-in entrance and exit chunks.
constexpr int kLevelStartShape = 10;
constexpr int kLevelEndShape = 11;
// Cells are matched by a tile's posX and posY. Both fixed chunks share column 4, in rows 1 and 8.
constexpr Vec2i kStartChunkCell{4, 1};
constexpr Vec2i kEndChunkCell{4, 8};

/// What each mode shows; the steps that differ beyond these are in the entries below.
struct ModeLayout {
    // A key for interfaceText, not the text shown.
    std::string_view caption;
    // Runs CreateTiles and resets the selection boxes. Only the chunk and level layouts ask for
    // it.
    bool rebuildsCanvas;
    /// Chunk mode's own: the description reads "None".
    bool chunkHelpButtons;
    bool drawSelectButton;
    bool playButtons;
    bool prefabButton;
    bool downloadsButton;
    bool campaignBackground;
    // Each background belongs to one mode, so showing one always goes with hiding the other.
    bool packBackground;
    bool chunkSettingsButtons;
    // Local x and y only; setLocalPlace keeps the button's own z.
    Vec2 lightingButtonPlace;
    Vec2 helpButtonPlace;
    bool closesPanels;
    bool emptiesModeText;
};

// Members left out of a layout are false, so each table lists only what its mode turns on.
// Designated initializers must follow the declaration order of ModeLayout.
constexpr ModeLayout kChunkLayout{.caption = "ChunkMode",
                                  .rebuildsCanvas = true,
                                  .chunkHelpButtons = true,
                                  .drawSelectButton = true,
                                  .playButtons = true,
                                  .prefabButton = true,
                                  .chunkSettingsButtons = true,
                                  .lightingButtonPlace = {-154.5F, 930.7F},
                                  .helpButtonPlace = {-154.5F, 890.7F}};
// The lighting and help buttons have a y 80 greater than in chunk mode (1010.7 against 930.7,
// 970.7 against 890.7), which keeps them 40 apart in both.
constexpr ModeLayout kLevelLayout{.caption = "LevelMode",
                                  .rebuildsCanvas = true,
                                  .drawSelectButton = true,
                                  .playButtons = true,
                                  .lightingButtonPlace = {-154.5F, 1010.7F},
                                  .helpButtonPlace = {-154.5F, 970.7F},
                                  .closesPanels = true};
constexpr ModeLayout kCampaignLayout{.caption = "CampaignMode",
                                     .playButtons = true,
                                     .downloadsButton = true,
                                     .campaignBackground = true,
                                     .lightingButtonPlace = {-154.5F, 1010.7F},
                                     .helpButtonPlace = {-154.5F, 970.7F},
                                     .closesPanels = true,
                                     .emptiesModeText = true};
// The one layout without play buttons.
constexpr ModeLayout kPackLayout{.caption = "ChunkPackMode",
                                 .downloadsButton = true,
                                 .packBackground = true,
                                 .lightingButtonPlace = {-154.5F, 1010.7F},
                                 .helpButtonPlace = {-154.5F, 970.7F},
                                 .closesPanels = true,
                                 .emptiesModeText = true};

// True on any of three platform flags, one of which is the simulated UWP setting. It keeps the
// downloads button hidden even where a layout asks for it.
bool storeBuild() {
    return gc->usingUWP || gc->usingUWPFake || gc->usingGDK;
}

/// The steps that every switch takes first.
void enterMode(LevelEditor& editor, EditMode mode) {
    // At most one of these flags is true afterwards. PressedChunksButton depends on this, as it
    // recognises chunk mode by finding none set.
    editor.levelMode = mode == EditMode::Level;
    editor.campaignMode = mode == EditMode::Campaign;
    editor.chunkPacksMode = mode == EditMode::ChunkPack;
    editor.ClearSelections(false);
    editor.HideTopMenus();
    setShown(editor.chunkEditingButtons, mode == EditMode::Chunk);
    setShown(editor.levelEditingButtons, mode == EditMode::Level);
    setShown(editor.campaignEditingButtons, mode == EditMode::Campaign);
    setShown(editor.chunkPackEditingButtons, mode == EditMode::ChunkPack);
    editor.DeactivateLoadMenu();
    // The stored strings and their input fields are separate copies, so both are emptied;
    // otherwise text from the previous mode would remain in one of them.
    editor.chunkName.clear();
    editor.levelTitle.clear();
    editor.chunkDescription.clear();
    setTextOf(editor.chunkNameField, "");
    setTextOf(editor.levelTitleField, "");
    setTextOf(editor.chunkDescriptionField, "");
    // The special type rests at "0", not at an empty string, and its displayed name is set from
    // the same value.
    setTextOf(editor.chunkSpecialTypeField, "0");
    editor.SetNameText(editor.chunkSpecialTypeField, "0", "Interface");
}

void setLocalPlace(Ref<Node> node, Vec2 place) {
    if (node) {
        // The old z is read first so that moving the button in the plane does not change its
        // depth.
        const Vec3 old = node->localPosition();
        node->setLocalPosition({place.x, place.y, old.z});
    }
}

// Brings both boxes back to one chunk frame. Size can sit on the node and on the sprite, so both
// scales are reset.
void resetChunkBoxes(LevelEditor& editor) {
    for (const Ref<Node> box : {editor.chunkSelectionBox, editor.chunkSelectionBox2}) {
        if (box) {
            box->setLocalScale({kChunkFrameScale, kChunkFrameScale, 1});
            box->get<SpriteRenderer>()->scale = {1, 1};
        }
    }
}

// Has to run after enterMode, which blanks the description field; in the other order chunk mode
// would lose the "None" written here.
void applyLayout(LevelEditor& editor, const ModeLayout& layout) {
    if (layout.rebuildsCanvas) {
        editor.CreateTiles();
        resetChunkBoxes(editor);
    }
    // Chunk mode is read from the layout and not from the editor's flags, so the table passed in
    // alone decides what is shown.
    const bool chunkMode = layout.chunkHelpButtons;
    setTextOf(editor.chunkDescriptionField, chunkMode ? "None" : "");
    editor.SetNameText(editor.chunkDescriptionField, chunkMode ? "None" : "", chunkMode ? "Interface" : "Object");
    editor.interfaceTypeText->text = interfaceText(layout.caption);
    // A chunk's own rows and buttons: its description, its special type, and the help on its layers. Nothing else
    // that the editor saves keeps a description, so outside chunk mode its field would stand there unlabelled.
    setShown(findBelow(editor.node(), "ChunkDescriptionRow"), chunkMode);
    setShown(findBelow(editor.node(), "ChunkSpecialTypeRow"), chunkMode);
    setShown(findBelow(editor.node(), "LayerHelpButton"), chunkMode);
    setShown(editor.drawSelectButton, layout.drawSelectButton);
    setShown(editor.playButton, layout.playButtons);
    setShown(editor.playSettingsButton, layout.playButtons);
    setShown(editor.loadPrefabButton, layout.prefabButton);
    // Both conditions must hold: the campaign layout asks for this button, yet with usingGDK set
    // it stays hidden.
    setShown(editor.loadDownloadsButton, layout.downloadsButton && !storeBuild());
    setShown(editor.campaignBackground, layout.campaignBackground);
    setShown(editor.chunkPackBackground, layout.packBackground);
    setShown(editor.levelThemeChunkButton, layout.chunkSettingsButtons);
    setShown(editor.staticChunkDifficultyButton, layout.chunkSettingsButtons);
    setLocalPlace(editor.lightingButton, layout.lightingButtonPlace);
    setLocalPlace(editor.helpScreenButtonPlay, layout.helpButtonPlace);
    if (layout.closesPanels) {
        editor.DeactivateInterfaces();
    }
    if (layout.emptiesModeText) {
        editor.modeText->text.clear();
    }
}

/// Every character in "/CloudData/Characters/" that the editor does not know yet; none is forgotten.
void refreshCustomCharacters(LevelEditor& editor) {
    // Each character has its own folder here, and the folder names drive the loop below. If the
    // folder cannot be ensured, the list stays as it was.
    const std::string folder = levelEditorDataRoot() + "/CloudData/Characters/";
    if (!ensureContentFolder(folder)) {
        return;
    }
    // A character file that cannot be read is skipped, as the editor's lists of characters skip it.
    for (const std::string& name : contentFoldersIn(folder)) {
        const Shared<SaveCharacterData> character = loadContentFile<SaveCharacterData>(
            contentFileInOwnFolder(folder, name), "Couldn't load chunks data: ", name);
        if (!character) {
            continue;
        }
        // Characters are told apart by characterName alone. One already in the list is not
        // replaced by what was just read, and of two files carrying the same name only the first
        // is added.
        const bool known = editor.customCharacterList.any(
            [&](const Shared<SaveCharacterData>& other) { return other->characterName == character->characterName; });
        if (!known) {
            editor.customCharacterList.add(character);
        }
    }
}

// The loop does not stop at a match, so the last one wins: with shapes 10, 3, 10 the third chunk
// is returned. The result is empty when there is no basic list or no chunk of that shape.
Shared<ChunkData> lastBuiltInOfShape(const LevelEditor& editor, int shape) {
    Shared<ChunkData> found;
    if (editor.chunkLoadBasic) {
        for (const Shared<ChunkData>& chunk : editor.chunkLoadBasic->chunkListBasic) {
            if (chunk->shape == shape) {
                found = chunk;
            }
        }
    }
    return found;
}

// Converts each tile's position to integers before comparing, and returns an empty handle when no
// tile lies on the cell.
LevelEditor::Tile levelCell(LevelEditor& editor, Vec2i cell) {
    for (const LevelEditor::Tile& tile : editor.chunkTiles) {
        if (toInt(tile->posX) == cell.x && toInt(tile->posY) == cell.y) {
            return tile;
        }
    }
    return {};
}

// Places a chunk by way of LeftClickAction, so the chunk, its name and its Y direction are put
// into the editor first, as if chosen by hand. With no chunk of that shape the name is empty and
// the click still runs.
void placeFixedChunk(LevelEditor& editor, LevelEditor::Tile cell, int shape, std::string_view mirrorY) {
    editor.loadedChunkData = lastBuiltInOfShape(editor, shape);
    setTextOf(editor.tileNameChunk, editor.loadedChunkData ? editor.loadedChunkData->chunkName : "");
    setTextOf(editor.directionYChunk, std::string(mirrorY));
    editor.LeftClickAction(cell);
}

/// A new level starts with its entrance at the bottom, turned to face up, and its exit near the top.
void placeStartAndEnd(LevelEditor& editor) {
    // Stays set for both placements and is dropped at the end, so LeftClickAction runs under this
    // flag here and ordinary clicks do not.
    editor.placingStartTiles = true;
    const LevelEditor::Tile start = levelCell(editor, kStartChunkCell);
    // The "1" turns the entrance in Y; the exit below is placed with "0", which also leaves the
    // direction field at its unset value.
    placeFixedChunk(editor, start, kLevelStartShape, "1");
    const LevelEditor::Tile end = levelCell(editor, kEndChunkCell);
    // If the canvas has no cell at (4, 8), the exit goes to the entrance's cell.
    placeFixedChunk(editor, end ? end : start, kLevelEndShape, "0");
    // Lets go of the exit chunk and its name, so the editor does not open with it still in hand.
    editor.loadedChunkData = {};
    setTextOf(editor.tileNameChunk, "");
    editor.placingStartTiles = false;
}

// Empties the fields that describe a single cell of the level. Each value is written as text and
// then passed on for its displayed name or checkbox, so the two steps belong together.
void resetLevelCellFields(LevelEditor& editor) {
    setTextOf(editor.tileNameChunkSelect, "");
    editor.SetNameText(editor.tileNameChunkSelect, "", "Interface");
    setTextOf(editor.tileNameChunk, "");
    editor.SetNameText(editor.tileNameChunk, "", "Interface");
    setTextOf(editor.specificQuestChunk, "None");
    editor.SetNameText(editor.specificQuestChunk, "None", "Interface");
    // These three fields hold "0" or another number as text, and the checkbox is set from the same
    // string to keep the two in step.
    for (const Ref<InputField> box : {editor.rotationChunk, editor.directionXChunk, editor.directionYChunk}) {
        setTextOf(box, "0");
        editor.SetCheckbox(box, "0");
    }
    setShown(editor.chunkPreviewImageEditor, false);
}

// Returns level-wide settings to those of an empty level. It runs before the entrance and exit are
// placed, so chunkIDCount is already 0 when the first chunk goes down.
void resetLevelSettings(LevelEditor& editor) {
    editor.curLevelFeatures.clear();
    editor.curLevelMutators.clear();
    editor.curLevelDisaster.clear();
    editor.curLevelTheme = 0;
    editor.curLevelMusic = "None";
    editor.curLevelDifficulty = 0;
    editor.curAllowTeleport = false;
    editor.curRandomizeLevelContent = false;
    editor.curRandomizeQuests = false;
    editor.loadedChunkData = {};
    editor.chunkIDCount = 0;
}

// Forgets the published identity of the previous campaign or pack, so a new one does not carry
// over its file name, version or ID.
void resetSharing(LevelEditor& editor) {
    editor.curPublishedFileName.clear();
    editor.curVersionNum = 0;
    editor.curPublishedFileID = 0;
}

}  // namespace

// Chunk mode has no flag of its own, so this checks the other three. The press only opens the
// question; PressedChunksButton2 makes the switch and asks nothing itself.
void LevelEditor::PressedChunksButton() {
    if (levelMode || campaignMode || chunkPacksMode) {
        OpenYesNoSelection("Chunks");
    }
}

// A press in the mode already open does nothing, which keeps the current work from being cleared.
void LevelEditor::PressedLevelsButton() {
    if (!levelMode) {
        OpenYesNoSelection("Levels");
    }
}

void LevelEditor::PressedCampaignsButton() {
    if (!campaignMode) {
        OpenYesNoSelection("Campaigns");
    }
}

void LevelEditor::PressedChunkPacksButton() {
    if (!chunkPacksMode) {
        OpenYesNoSelection("ChunkPacks");
    }
}

// The only switch that rereads the custom characters. It adds to the existing list, so entering
// the mode repeatedly makes no duplicates.
void LevelEditor::PressedChunksButton2() {
    enterMode(*this, EditMode::Chunk);
    applyLayout(*this, kChunkLayout);
    curLongDescriptionText.clear();
    SetInitialCameraPos();
    refreshCustomCharacters(*this);
}

void LevelEditor::PressedLevelsButton2() {
    enterMode(*this, EditMode::Level);
    // Both shapes are zeroed before applyLayout, because that call rebuilds the canvas through
    // CreateTiles.
    chunkShape = 0;
    chunkShapelevelMode = 0;
    applyLayout(*this, kLevelLayout);
    currentInterface = "Level";
    currentLayer = "Level";
    // Comes after applyLayout, which calls DeactivateInterfaces for this layout.
    setShown(chunkInterface, true);
    resetLevelCellFields(*this);
    resetLevelSettings(*this);
    // The player is moved to the level view only if there is one; its z is kept. The zoom is set
    // either way.
    if (gc->playerAgent) {
        const Vec3 place = gc->playerAgent->node()->position();
        gc->playerAgent->node()->setPosition({kLevelViewAnchor.x, kLevelViewAnchor.y, place.z});
    }
    gc->cameraScript->zoomLevel = kLevelZoom;
    // Goes last: it needs the tiles from applyLayout and would have its chunk fields overwritten
    // by the two resets above.
    placeStartAndEnd(*this);
}

void LevelEditor::PressedCampaignsButton2() {
    enterMode(*this, EditMode::Campaign);
    applyLayout(*this, kCampaignLayout);
    curUseOnlyChunkPacks = false;
    curLevelNameList.clear();
    // The name list always starts with 100 "None" entries, while the list of levels itself starts
    // empty.
    for (int slot = 0; slot < kCampaignSlots; ++slot) {
        curLevelNameList.add("None");
    }
    curLevelList.clear();
    curChunkPackToCampaignList.clear();
    curCampaignMutatorList.clear();
    // Walks pointers to the members, so clearing through them changes the editor's own strings and
    // not copies.
    for (std::string* character :
         {&curCampaignCharacter, &curCampaignCharacter2, &curCampaignCharacter3, &curCampaignCharacter4}) {
        character->clear();
    }
    // A custom character left from the campaign open before would be saved with this one, and its players would
    // start as that character whatever this campaign names.
    for (Shared<SaveCharacterData>* custom :
         {&curCustomCharacterData, &curCustomCharacterData2, &curCustomCharacterData3, &curCustomCharacterData4}) {
        *custom = {};
    }
    resetSharing(*this);
}

void LevelEditor::PressedChunkPacksButton2() {
    enterMode(*this, EditMode::ChunkPack);
    applyLayout(*this, kPackLayout);
    // Chunk packs keep no other settings here, so emptying this list and the sharing details
    // completes the reset.
    curChunkPackList.clear();
    resetSharing(*this);
}

}  // namespace gorvanth
