// The help screen: a page of rich text for the test-play settings, for the mode, or for the layer in use.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/slider.h"

namespace gorvanth {
namespace {

/// One piece of a page.
struct Piece {
    // Entry uses both label and help, Paragraph uses label alone, and the other three carry
    // neither because pieceText supplies their texts itself. A new kind needs its own case there.
    enum class Kind { Entry, Paragraph, Tips, Keys, LightSizes };
    Kind kind;
    std::string_view label = {};
    std::string_view help = {};
};

using K = Piece::Kind;

constexpr Piece entry(std::string_view label, std::string_view help) {
    return {.kind = K::Entry, .label = label, .help = help};
}

constexpr Piece paragraph(std::string_view key) {
    return {.kind = K::Paragraph, .label = key};
}

/// The key that switches between drawing and selecting. The character select's text for its random-character key
/// would name Delete here, which in the editor deletes the selection, so the editor names its own key.
constexpr std::string_view kToolSwitchKey = "Space";

constexpr Piece kTips{.kind = K::Tips};
constexpr Piece kKeys{.kind = K::Keys};

// pieces does not own its elements: the array behind it lives as long as the Page that was
// initialised from the braces. Copying a Page copies only the reference to that array, so a page
// built inside a function must be turned into text before that function returns.
struct Page {
    std::string_view title;
    std::initializer_list<Piece> pieces;
};

const Page kPlayPage{"Play",
                     {entry("Character", "Help_Character"), entry("LightingButton", "Help_Lighting"),
                      entry("Difficulty", "Help_Difficulty")}};
const Page kLevelPage{
    "Levels",
    {kKeys, entry("LeftClickTo", "Help_LeftClickLevels"), entry("RightClickTo", "Help_RightClickLevels"),
     entry("Rotation", "Help_Rotation"), entry("Direction", "Help_DirectionXY")}};
const Page kChunkPage{"Chunks",
                      {kKeys, entry("LeftClickTo", "Help_LeftClick"), entry("RightClickTo", "Help_RightClick"),
                       entry("Shift", "Help_Shift"), entry("Ctrl", "Help_Ctrl"), kTips, paragraph("Help_ChunkTip2"),
                       paragraph("Help_ChunkTip3")}};

struct LayerPage {
    std::string_view layer;
    Page page;
};

// layer is compared with the editor's currentInterface, while the page's title is a text key of
// its own: the Agents row is headed by the text for NPCs. An interface that needs help must have a
// row here under exactly that string.
const LayerPage kLayerPages[] = {
    {"Walls",
     {"Walls",
      {entry("SpawnChance", "Help_SpawnChance"), entry("OwnedByID", "Help_OwnedByID"),
       entry("WallSpawnSometimes", "Help_WallSpawnSometimes"), entry("MultipleInChunk", "Help_MultipleInChunkID")}}},
    {"Floors",
     {"Floors",
      {entry("SpawnChance", "Help_SpawnChance"), entry("OwnedByID", "Help_OwnedByID"),
       entry("MultipleInChunk", "Help_MultipleInChunkID"), entry("PrisonID", "Help_PrisonID"),
       entry("Layer", "Help_Layer"), kTips, paragraph("Help_FloorTip1"), paragraph("Help_FloorTip2")}}},
    {"Objects",
     {"Objects",
      {entry("SpawnChance", "Help_SpawnChance"), entry("Important", "Help_Important"),
       entry("OwnedByID", "Help_OwnedByID"), entry("Direction", "Help_Direction"), kTips, paragraph("Help_ObjectTip1"),
       paragraph("Help_ObjectTip2")}}},
    {"Agents",
     {"NPCs",
      {entry("SpawnChance", "Help_SpawnChanceAgent"), entry("Important", "Help_Important"),
       entry("OwnerID", "Help_OwnerID"), entry("DefaultGoal", "Help_DefaultGoal"),
       entry("ProtectsProperty", "Help_ProtectsProperty"), entry("TalkAgent", "Help_TalkAgent"),
       entry("Direction", "Help_Direction")}}},
    {"Lights",
     {"Lights",
      {entry("SpawnChance", "Help_SpawnChance"),
       entry("LightSize", "Help_LightSize"),
       {.kind = K::LightSizes},
       entry("OnlyFull", "Help_OnlyFull"),
       entry("OnlyMed", "Help_OnlyMed")}}},
    {"PatrolPoints",
     {"PatrolPoints",
      {entry("SpawnChance", "Help_SpawnChance"), entry("PatrolNum", "Help_PatrolID2"),
       entry("PointNum", "Help_PatrolPoint")}}},
    {"Items",
     {"Items",
      {entry("SpawnChance", "Help_SpawnChance"), entry("OwnedByID", "Help_OwnedByID"),
       entry("ItemCount", "Help_ItemCount")}}},
};

// The label goes in as it stands and the help is a key to look up. Callers therefore translate a
// label first when it is a key, as pieceText does for Entry, while literal key names such as A, S,
// D, W are passed straight in.
std::string entryText(std::string_view label, std::string_view help) {
    return "\n\n<color=yellow>" + std::string(label) + ":</color> " + interfaceText(help);
}

std::string pieceText(const Piece& piece) {
    switch (piece.kind) {
        case K::Entry:
            return entryText(interfaceText(piece.label), piece.help);
        case K::Paragraph:
            return "\n\n" + interfaceText(piece.label);
        case K::Tips:
            return "\n\n<color=#00ffff>" + interfaceText("Help_Tips") + ":</color>";
        case K::Keys:
            return entryText("A, S, D, W", "Help_ASDW") +
                   entryText(interfaceText("StartingMouseWheel") + ", Z, X", "Help_Zoom") +
                   entryText(kToolSwitchKey, "Help_Space");
        case K::LightSizes:
            return entryText(interfaceText("LightSizeMedX") + ", " + interfaceText("LightSizeMedY"),
                             "Help_LightSizeXY");
    }
    // Reached only for a value outside the enumeration, since the cases above return.
    return {};
}

// Separators belong to the pieces, which begin with two line breaks, so a page with no pieces is
// its title alone.
std::string pageText(const Page& page) {
    std::string text = "<color=#00ffff>" + interfaceText(page.title) + "</color>";
    for (const Piece& piece : page.pieces) {
        text += pieceText(piece);
    }
    return text;
}

bool storeBuild() {
    return gc->usingUWP || gc->usingUWPFake || gc->usingGDK;
}

// The flags are tested in a fixed order, level first, and the chunk page is what remains when none
// is set. The last paragraph for campaigns and chunk packs is added after the page because it
// depends on the build.
std::string modePage(const LevelEditor& editor) {
    if (editor.levelMode) {
        return pageText(kLevelPage);
    }
    if (editor.campaignMode) {
        const Page campaign{"Campaigns", {paragraph("LoadCampaignButton_Instr")}};
        return pageText(campaign) + (storeBuild() ? "" : pieceText(paragraph("Help_Campaigns1")));
    }
    if (editor.chunkPacksMode) {
        const Page packs{
            "ChunkPacks",
            {paragraph("LoadChunkPackButton_Instr"), paragraph("Help_ChunkPacks1"), paragraph("Help_ChunkPacks2")}};
        return pageText(packs) + (storeBuild() ? "" : pieceText(paragraph("Help_ChunkPacks3")));
    }
    return pageText(kChunkPage);
}

// Gives empty text when no row matches, and the help screen then opens blank.
std::string layerPage(const LevelEditor& editor) {
    for (const LayerPage& row : kLayerPages) {
        if (row.layer == editor.currentInterface) {
            return pageText(row.page);
        }
    }
    return {};
}

}  // namespace

void LevelEditor::OpenHelpScreen(std::string helpScreenType) {
    HideTopMenus();
    setShown(helpScreen, true);
    helpScreenText->text.clear();
    if (helpScreenType == "Play") {
        helpScreenText->text = pageText(kPlayPage);
    } else if (helpScreenType == "Mode") {
        helpScreenText->text = modePage(*this);
    } else {
        // Any other type string, an empty one included, means the page of the layer in use.
        helpScreenText->text = layerPage(*this);
    }
    // A value of 1 is the end that scrollWindows moves towards when the wheel turns up, so a page
    // opens at its beginning wherever the last one was left.
    scrollBarHelp->setValue(1);
}

void LevelEditor::CloseHelpScreen() {
    setShown(helpScreen, false);
}

}  // namespace gorvanth
