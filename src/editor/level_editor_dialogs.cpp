// The editor's question, its notifications and the panel where a new chunk's shape is chosen.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/base/block_store_ahead.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

namespace gorvanth {
namespace {

using Action = void (LevelEditor::*)();

// Holds each question's type as a string from the moment it is asked until it is answered.
// OpenYesNoSelection builds the text and stores the type, the info and the asking row in the
// editor; PressedYesButton first tries the answers with extra steps, then looks the type up in the
// table of single operations. Notifications work the same way: the type stored by OpenNotification
// decides what their OK does. A question has to be opened before its answer means anything, since
// the answers take no arguments and read that stored state.
struct YesAnswer {
    std::string_view type;
    Action action;
};

/// The answers that are one operation each. Those that also close the load list, or take the asking row, are below.
constexpr YesAnswer kYesAnswers[] = {
    {"Save", &LevelEditor::PressedSave2},
    {"Levels", &LevelEditor::PressedLevelsButton2},
    {"Campaigns", &LevelEditor::PressedCampaignsButton2},
    {"ChunkPacks", &LevelEditor::PressedChunkPacksButton2},
    {"ExtractChunksYesNo", &LevelEditor::ExtractChunks},
    {"ExtractChunksPackYesNo", &LevelEditor::ExtractChunksPack},
    {"ExtractLevelsYesNo", &LevelEditor::ExtractLevels},
    {"ExtractChunkPacksYesNo", &LevelEditor::ExtractChunkPacks},
    {"ExtractCustomCharactersYesNo", &LevelEditor::ExtractCustomCharacters},
    {"RefreshChunksYesNo", &LevelEditor::RefreshChunks},
    {"RefreshChunksPackYesNo", &LevelEditor::RefreshChunksPack},
    {"RefreshLevelsYesNo", &LevelEditor::RefreshLevels},
    {"RefreshChunkPacksYesNo", &LevelEditor::RefreshChunkPacks},
    {"RefreshCustomCharactersYesNo", &LevelEditor::RefreshCustomCharacters},
    {"RefreshChunksInLevelsYesNo", &LevelEditor::RefreshChunksInLevels},
    {"RefreshChunksInCampaignsYesNo", &LevelEditor::RefreshChunksInCampaigns},
    {"RefreshChunksInChunkPacksYesNo", &LevelEditor::RefreshChunksInChunkPacks},
    {"RefreshLevelsInCampaignsYesNo", &LevelEditor::RefreshLevelsInCampaigns},
    {"RefreshChunkPacksInCampaignsYesNo", &LevelEditor::RefreshChunkPacksInCampaigns},
    {"SubmitWorkshopContent", &LevelEditor::SubmitWorkshopContent},
};

/// Where a question or an extraction writes to.
struct Destination {
    std::string_view type;
    // Appended to the data root as it stands, so it brings its own slashes.
    std::string_view folder;
};

// The type is also the key of the question's text. Both chunk extractions name the same folder, as
// they differ in what is extracted and not in where it goes.
constexpr Destination kExtractions[] = {
    {"ExtractChunksYesNo", "/Chunks/"},
    {"ExtractChunksPackYesNo", "/Chunks/"},
    {"ExtractLevelsYesNo", "/Levels/"},
    {"ExtractChunkPacksYesNo", "/ChunkPacks/"},
    {"ExtractCustomCharactersYesNo", "/CloudData/Characters/"},
};

// These have a text of their own under their type. A type missing here, and from the other cases
// of questionText, is asked with the general "AreYouSure".
constexpr std::string_view kRefreshQuestions[] = {
    "RefreshChunksYesNo",
    "RefreshChunksPackYesNo",
    "RefreshLevelsYesNo",
    "RefreshChunkPacksYesNo",
    "RefreshCustomCharactersYesNo",
    "RefreshChunksInLevelsYesNo",
    "RefreshChunksInCampaignsYesNo",
    "RefreshChunksInChunkPacksYesNo",
    "RefreshLevelsInCampaignsYesNo",
    "RefreshChunkPacksInCampaignsYesNo",
};

/// The notifications that list the files they are about.
constexpr std::string_view kListingNotifications[] = {
    "RefreshedChunks",
    "RefreshedLevels",
    "RefreshedChunkPacks",
    "RefreshedCustomCharacters",
    "RefreshedChunksInLevels",
    "RefreshedChunksInCampaigns",
    "RefreshedChunksInChunkPacks",
    "RefreshedLevelsInCampaigns",
    "RefreshedChunkPacksInCampaigns",
    "ExtractedChunks",
    "ExtractedLevels",
    "ExtractedChunkPacks",
    "ExtractedCustomCharacters",
};

/// Their OK saves the content again, as it was just read back from its files.
constexpr std::string_view kReloadNotifications[] = {"RefreshedChunks", "RefreshedLevels", "RefreshedChunkPacks",
                                                     "RefreshedCustomCharacters"};

bool listed(std::span<const std::string_view> list, std::string_view type) {
    return std::ranges::find(list, type) != list.end();
}

// The modes are tested in order and a chunk is what remains when none is on. The result is shown
// in the save question; nothing is written through it here.
std::string saveFolder(const LevelEditor& editor) {
    if (editor.levelMode) {
        return "/Levels/";
    }
    if (editor.campaignMode) {
        return "/Campaigns/";
    }
    return editor.chunkPacksMode ? "/ChunkPacks/" : "/Chunks/";
}

/// A wall on the border of a chunk may stand in the way of the street that runs past it.
bool wallOnChunkEdge(const LevelEditor& editor) {
    // Cells count from 0, so the last one is 15 or 31. Shape 6 is long both ways and shape 5 in
    // its rows alone: with shape 5 a wall at column 8, row 15 is inside, while one at row 31 is on
    // the edge.
    const int lastColumn = editor.chunkShape == 6 ? 31 : 15;
    const int lastRow = editor.chunkShape == 5 || editor.chunkShape == 6 ? 31 : 15;
    return editor.wallTiles.any([&](const LevelEditor::Tile& tile) {
        const int x = toInt(tile->posX);
        const int y = toInt(tile->posY);
        // The wall layer has a tile for empty cells too, so an unfilled one on the border must not
        // count.
        return tile->tileFilled && (x == 0 || y == 0 || x == lastColumn || y == lastRow);
    });
}

// A toggle that cannot be found counts as off.
bool publishesAsNew(const LevelEditor& editor) {
    const Ref<Toggle> toggle = componentOf<Toggle>(findBelow(editor.workshopSubmission, "WorkshopPublishAsNew"));
    return toggle && toggle->isOn();
}

// Sets warn in the save case and leaves it alone in the others, so the caller must start it at
// false. The info is used by the overwrite question, where it is the file's name without its
// ending.
std::string questionText(LevelEditor& editor, const std::string& type, const std::string& info, bool& warn) {
    if (type == "Save") {
        // The edge matters for a chunk's own walls, so the tiles are not searched in the three
        // other modes.
        warn = !editor.levelMode && !editor.campaignMode && !editor.chunkPacksMode && wallOnChunkEdge(editor);
        // For a chunk named "Alley" the first line ends in "Alley.dat" and the last is the data
        // root followed by "/Chunks/".
        return interfaceText("AreYouSureSave") + " " + textOf(editor.chunkNameField) + ".dat" + "\n" +
               interfaceText("Help_LoadFile") + "\n" + levelEditorDataRoot() + saveFolder(editor);
    }
    if (type == "OverwriteFile") {
        return interfaceText("OverwriteFile") + "\n" + info + ".dat";
    }
    for (const Destination& row : kExtractions) {
        if (row.type == type) {
            return interfaceText(type) + " " + "\n" + levelEditorDataRoot() + std::string(row.folder);
        }
    }
    if (listed(kRefreshQuestions, type)) {
        return interfaceText(type);
    }
    if (type == "SubmitWorkshopContent") {
        std::string text = interfaceText("AreYouSure") + "\n\n" + interfaceText("SubmitWorkshopContentWarning1");
        // An id of 0 means there is no published item to publish apart from, so the second warning
        // is left out whatever the toggle says.
        if (editor.curPublishedFileID != 0 && publishesAsNew(editor)) {
            text += "\n\n" + interfaceText("SubmitWorkshopContentWarning2");
        }
        return text;
    }
    // Types such as "NewChunk" and "LoadLevels" end here.
    return interfaceText("AreYouSure");
}

/// The answers that do more than call one operation; false for the types they do not know.
bool answerYesSpecially(LevelEditor& editor, const std::string& type) {
    // Copied before any operation runs, so the row stays the one that was asked about even if the
    // operation changes the editor's own.
    const Ref<ButtonHelper> row = editor.yesNoButtonHelper;
    if (type == "Chunks") {
        editor.PressedChunksButton2();
        setShown(editor.initialSelection, true);
    } else if (type == "NewChunk") {
        setShown(editor.initialSelection, true);
        editor.DeactivateLoadMenu();
    } else if (type == "NewLevel" || type == "NewCampaign" || type == "NewChunkPack") {
        const Action enter = type == "NewLevel"      ? &LevelEditor::PressedLevelsButton2
                             : type == "NewCampaign" ? &LevelEditor::PressedCampaignsButton2
                                                     : &LevelEditor::PressedChunkPacksButton2;
        (editor.*enter)();
        // The mode is entered first and the load list closed after; the plain "Levels",
        // "Campaigns" and "ChunkPacks" answers enter the same way but leave the list alone.
        editor.DeactivateLoadMenu();
    } else if (type == "LoadLevels") {
        editor.PressedLoadLevelButton(row);
    } else if (type == "LoadCampaigns" || type == "LoadCampaignDownloads") {
        editor.PressedLoadCampaignButton(row);
    } else if (type == "LoadChunkPacks" || type == "LoadChunkPackDownloads") {
        editor.PressedLoadChunkPackButton(row);
    } else if (type == "LoadChunkFromFile") {
        editor.LoadChunkFromFile(editor.yesNoInfo, row);
    } else if (type == "LoadChunkFromPrefab") {
        editor.LoadChunkFromPrefab(editor.yesNoInfo, row);
    } else if (type == "OverwriteFile") {
        // A yes to overwriting writes nothing here. It brings the background back, as the no does,
        // and the choice is left in recentYesNoChoice.
        setShown(editor.extraBackground, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void LevelEditor::OpenYesNoSelection(std::string type, std::string info, Ref<ButtonHelper> buttonHelper) {
    // A yes to these makes a level's canvas, hundreds of thousands of records at once. Their memory is made ready
    // while the question is read, so that the yes does not wait for the system to clear it page by page, and an
    // editor that never goes into level mode holds none of it.
    if (!levelMode && oneOf(type, {"Levels", "NewLevel", "LoadLevels"})) {
        engine::blockStore::prepareAhead(levelEditorLevelCanvasBytes());
    }
    bool warn = false;
    yesNoText->text = questionText(*this, type, info, warn);
    yesNoWarningText->text = interfaceText("ChunkEdgeWarning");
    // Set on each opening, so a warning from an earlier save question does not stay up under
    // another one.
    setShown(yesNoWarningText->node(), warn);
    // The strings are moved away here, after questionText has read them for the last time.
    yesNoType = std::move(type);
    yesNoInfo = std::move(info);
    yesNoButtonHelper = buttonHelper;
    HideTopMenus();
    setShown(yesNoSelection, true);
}

// A type known to neither the special answers nor the table just closes the question. The choice
// is recorded before the operation, so that whatever it runs can already read it.
void LevelEditor::PressedYesButton() {
    recentYesNoChoice = true;
    // The loop below goes on after a match, so it compares with a copy: had the operation changed
    // yesNoType, a later row could match as well and run a second operation.
    const std::string type = yesNoType;
    if (!answerYesSpecially(*this, type)) {
        for (const YesAnswer& answer : kYesAnswers) {
            if (answer.type == type) {
                (this->*answer.action)();
            }
        }
    }
    setShown(yesNoSelection, false);
}

void LevelEditor::PressedNoButton() {
    recentYesNoChoice = false;
    // The one type for which a no has something to do besides closing.
    if (yesNoType == "OverwriteFile") {
        setShown(extraBackground, true);
    }
    setShown(yesNoSelection, false);
}

void LevelEditor::OpenNotification(std::string type, std::string info) {
    setShown(notification, true);
    std::string text = interfaceText(type);
    if (type == "NeedElevator") {
        text += " " + interfaceText("LevelStart");
    }
    if (listed(kListingNotifications, type)) {
        // Joined without a separator, so the caller's list must bring its own line breaks. For
        // other types the info is dropped.
        text += info;
    }
    notificationText->text = text;
    curNotificationType = std::move(type);
    HideTopMenus();
}

// Closing merely hides the panel, so the type is still there to be tested. "RefreshedChunks" goes
// on to PressedSave, while "RefreshedChunksInLevels" ends with the closing.
void LevelEditor::PressedNotificationOK() {
    CloseNotification();
    if (listed(kReloadNotifications, curNotificationType)) {
        PressedSave();
    }
}

void LevelEditor::CloseNotification() {
    setShown(notification, false);
}

// Starts an empty chunk: the selections, name and description are reset before the tiles are made,
// so nothing of the previous chunk is carried into the new one.
void LevelEditor::PressedInitialSelectionOKButton(std::string myShape) {
    setShown(initialSelection, false);
    ClearSelections(false);
    chunkName.clear();
    setTextOf(chunkNameField, "");
    chunkDescription.clear();
    setTextOf(chunkDescriptionField, "None");
    // The field's text and the name shown for it are set apart, so each change of the text is
    // followed by one of the name.
    SetNameText(chunkDescriptionField, "None", "Interface");
    setTextOf(chunkSpecialTypeField, "0");
    SetNameText(chunkSpecialTypeField, "0", "Interface");
    // "5" gives shape 5, and text that is not a number gives 0. The shape is stored before
    // CreateTiles and SetInitialCameraPos run, so both find the new one.
    chunkShape = plainInteger(myShape).value_or(0);
    setTextOf(chunkSpecialTypeField, std::to_string(chunkShape));
    SetNameText(chunkSpecialTypeField, std::to_string(chunkShape), "Interface");
    CreateTiles();
    SetInitialCameraPos();
}

}  // namespace gorvanth
