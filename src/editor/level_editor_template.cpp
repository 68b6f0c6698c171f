// The look of the editor's screen: the top bar with its three drop-down groups, the layer buttons down the left, the
// property panel down the right, and the windows that open over the canvas. Every caption is a key of the
// "Interface" table, which the editor's start-up turns into the text. The canvas itself is "LevelEditorTileMaps".
#include "editor/level_editor.h"
#include "editor/level_editor_menus.h"
#include "editor/level_editor_pointer.h"
#include "editor/level_editor_sprites.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/maingui/hud_layout.h"
#include "menus/lists/scroller_controller.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::FrameStyle;
using engine::Widget;
namespace theme = engine::theme;

constexpr float kBarHeight = 56;
constexpr Vec2 kBarButton{200, 44};
constexpr Vec2 kDropButton{260, 44};
constexpr float kLayerColumnWidth = 210;
constexpr Vec2 kLayerButton{190, 48};
constexpr float kPanelWidth = 500;
constexpr float kRowHeight = 40;
constexpr float kCaptionWidth = 150;
/// Wide enough for a key of sixteen letters in the small type, such as "ElectronicPlates".
constexpr float kFieldWidth = 184;
constexpr float kNameWidth = 130;
constexpr float kSmallText = 20;
/// The room under the load list for the line that says where the files are kept, a little less than the list leaves.
constexpr float kLoadListFooting = 56;
/// The chunk's name, description and type above the property panel.
constexpr float kHeaderHeight = 3 * (kRowHeight + 2) + 2 * theme::kGap;

using Action = void (LevelEditor::*)();

/// Calls an operation of the editor; the editor is on the screen's root.
std::function<void()> call(Ref<LevelEditor> editor, Action action) {
    return [editor, action] {
        if (editor) {
            (editor.get()->*action)();
        }
    };
}

/// The pointer over this part is over the editor's interface.
Widget catching(Widget part, Ref<LevelEditor> editor) {
    part.node()->getOrAdd<LevelEditorPointer>()->editor = editor;
    return part;
}

Widget smallButton(Widget parent, std::string name, std::string key, std::function<void()> onClick, Vec2 size) {
    const Widget button = parent.button(std::move(name), std::move(key), std::move(onClick)).size(size);
    button.fontSize(kSmallText).bestFit();
    return button;
}

// The top bar and its groups

struct DropGroup {
    std::string_view name;
    std::string_view key;
    Action onClick;
};

constexpr DropGroup kFileGroup[] = {
    {.name = "NewButton", .key = "New", .onClick = &LevelEditor::PressedNewButton},
    {.name = "SaveButton", .key = "Save", .onClick = &LevelEditor::PressedSave},
    {.name = "LoadButton", .key = "LoadFile", .onClick = &LevelEditor::PressedLoad},
    {.name = "LoadPrefabButton", .key = "LoadPrefab", .onClick = &LevelEditor::PressedLoadPrefab},
    {.name = "LoadDownloadsButton", .key = "LoadDownloads", .onClick = &LevelEditor::PressedLoadDownloads},
};

constexpr DropGroup kModeGroup[] = {
    {.name = "ChunksButton", .key = "Chunks", .onClick = &LevelEditor::PressedChunksButton},
    {.name = "LevelsButton", .key = "Levels", .onClick = &LevelEditor::PressedLevelsButton},
    {.name = "CampaignsButton", .key = "Campaigns", .onClick = &LevelEditor::PressedCampaignsButton},
    {.name = "ChunkPacksButton", .key = "ChunkPacks", .onClick = &LevelEditor::PressedChunkPacksButton},
};

constexpr DropGroup kPlaySettingsGroup[] = {
    {.name = "HelpScreenButtonPlay", .key = "HelpButton", .onClick = nullptr},
    {.name = "LightingButton", .key = "Lighting", .onClick = &LevelEditor::PressedLightingButton},
    {.name = "LevelThemeChunkButton", .key = "LevelThemes", .onClick = &LevelEditor::PressedLoadLevelThemesChunk},
    {.name = "StaticChunkDifficultyButton",
     .key = "Difficulty",
     .onClick = &LevelEditor::PressedStaticChunkDifficultyButton},
    {.name = "TestingCharacterButton", .key = "Character", .onClick = &LevelEditor::PressedLoadCharactersTesting},
};

/// A column of buttons hanging under the bar's button at `left`; closed until that button opens it.
Widget dropGroup(Widget parent, std::string name, float left, std::span<const DropGroup> rows,
                 Ref<LevelEditor> editor) {
    // A column fits the buttons that show, so that a group whose mode hides one has no gap.
    const Widget group = parent.column(std::move(name), theme::kGap / 2).padding({theme::kGap / 2});
    group.frame(FrameStyle::Panel).width(kDropButton.x + theme::kGap).fitHeight();
    group.at(Align::TopLeft, {left, -kBarHeight});
    for (const DropGroup& row : rows) {
        smallButton(group, std::string(row.name), std::string(row.key),
                    row.onClick ? call(editor, row.onClick) : std::function<void()>(), kDropButton);
    }
    catching(group, editor);
    return group.hidden();
}

void buildTopBar(Widget otherText, Widget typeButtons, Ref<LevelEditor> editor) {
    const Widget bar = catching(otherText.panel("TopBar", {0, kBarHeight}).dock(Align::Top, kBarHeight), editor);
    const Widget row = bar.row("Buttons", theme::kGap / 2).padding({theme::kGap / 2});
    smallButton(row, "FileButton", "File", call(editor, &LevelEditor::PressedFileButton), kBarButton);
    smallButton(row, "ModeButton", "Mode", call(editor, &LevelEditor::PressedModeButton), kBarButton);
    smallButton(row, "PlaySettingsButton", "PlaySettings", call(editor, &LevelEditor::PressedPlaySettingsButton),
                kBarButton);
    smallButton(row, "PlayButton", "Play", call(editor, &LevelEditor::PressedPlayButton), kBarButton);
    smallButton(row, "DrawSelectButton", "DrawSelect", call(editor, &LevelEditor::SwitchDrawSelect), kBarButton);
    const Widget help = smallButton(row, "HelpScreenButton", "HelpButton", {}, kBarButton);
    help.get<engine::Button>()->onClick.add([editor] { editor->OpenHelpScreen("Mode"); });
    row.spacer();
    row.label("InterfaceTypeText").width(420).fontSize(theme::kHeadingSize).bold().align(Align::Right).noWrap();

    dropGroup(otherText, "FileButtons", theme::kGap / 2, kFileGroup, editor);
    dropGroup(typeButtons, "ModeButtons", kBarButton.x + theme::kGap, kModeGroup, editor);
    const Widget settings =
        dropGroup(otherText, "PlaySettingsButtons", kBarButton.x * 2 + theme::kGap * 1.5F, kPlaySettingsGroup, editor);
    settings["HelpScreenButtonPlay"].get<engine::Button>()->onClick.add([editor] { editor->OpenHelpScreen("Play"); });
}

// The layer buttons and the mode's own buttons

/// The lists, refreshes and extractions of each mode, under its own settings.
constexpr DropGroup kChunkModeButtons[] = {
    {.name = "RefreshChunksInLevelsButton",
     .key = "RefreshChunksInLevels",
     .onClick = &LevelEditor::PressedRefreshChunksInLevels},
    {.name = "RefreshChunksInCampaignsButton",
     .key = "RefreshChunksInCampaigns",
     .onClick = &LevelEditor::PressedRefreshChunksInCampaigns},
    {.name = "RefreshChunksInChunkPacksButton",
     .key = "RefreshChunksInChunkPacks",
     .onClick = &LevelEditor::PressedRefreshChunksInChunkPacks},
};

constexpr DropGroup kLevelModeButtons[] = {
    {.name = "LevelFeaturesButton", .key = "Features", .onClick = &LevelEditor::PressedLoadLevelFeatures},
    {.name = "LevelThemesButton", .key = "LevelThemes", .onClick = &LevelEditor::PressedLoadLevelThemes},
    {.name = "DisastersButton", .key = "Disaster", .onClick = &LevelEditor::PressedLoadDisasters},
    {.name = "MusicButton", .key = "Music", .onClick = &LevelEditor::PressedLoadMusic},
    {.name = "DifficultyButton", .key = "Difficulty", .onClick = &LevelEditor::PressedLoadDifficulty},
    {.name = "MutatorsLevelButton", .key = "Mutators", .onClick = &LevelEditor::PressedLoadMutatorsLevel},
    {.name = "LoadChunksFileButton", .key = "LoadFile", .onClick = &LevelEditor::PressedLoadChunksFile},
    {.name = "RefreshChunksButton", .key = "RefreshChunks", .onClick = &LevelEditor::PressedRefreshChunks},
    {.name = "ExtractChunksButton", .key = "ExtractChunks", .onClick = &LevelEditor::PressedExtractChunks},
    {.name = "RefreshLevelsInCampaignsButton",
     .key = "RefreshLevelsInCampaigns",
     .onClick = &LevelEditor::PressedRefreshLevelsInCampaigns},
};

constexpr DropGroup kCampaignModeButtons[] = {
    {.name = "CampaignStackButton", .key = "LevelList", .onClick = &LevelEditor::PressedLoadCampaignStack},
    {.name = "ChunkPacksToCampaignButton",
     .key = "ChunkPacks",
     .onClick = &LevelEditor::PressedLoadChunkPacksToCampaign},
    {.name = "MutatorsCampaignButton", .key = "Mutators", .onClick = &LevelEditor::PressedLoadMutatorsCampaign},
    {.name = "CharactersCampaignButton", .key = "Player1", .onClick = &LevelEditor::PressedLoadCharactersCampaign},
    {.name = "CharactersCampaign2Button", .key = "Player2", .onClick = &LevelEditor::PressedLoadCharactersCampaign2},
    {.name = "CharactersCampaign3Button", .key = "Player3", .onClick = &LevelEditor::PressedLoadCharactersCampaign3},
    {.name = "CharactersCampaign4Button", .key = "Player4", .onClick = &LevelEditor::PressedLoadCharactersCampaign4},
    {.name = "RefreshLevelsButton", .key = "RefreshLevels", .onClick = &LevelEditor::PressedRefreshLevels},
    {.name = "RefreshChunkPacksButton", .key = "RefreshChunkPacks", .onClick = &LevelEditor::PressedRefreshChunkPacks},
    {.name = "RefreshCustomCharactersButton",
     .key = "RefreshCustomCharacters",
     .onClick = &LevelEditor::PressedRefreshCustomCharacters},
    {.name = "ExtractLevelsButton", .key = "ExtractLevels", .onClick = &LevelEditor::PressedExtractLevels},
    {.name = "ExtractChunkPacksButton", .key = "ExtractChunkPacks", .onClick = &LevelEditor::PressedExtractChunkPacks},
    {.name = "ExtractCustomCharactersButton",
     .key = "ExtractCustomCharacters",
     .onClick = &LevelEditor::PressedExtractCustomCharacters},
};

constexpr DropGroup kChunkPackModeButtons[] = {
    {.name = "ChunkPackChunksButton", .key = "Chunks", .onClick = &LevelEditor::PressedLoadChunkPackChunks},
    {.name = "RefreshChunksPackButton", .key = "RefreshChunks", .onClick = &LevelEditor::PressedRefreshChunksPack},
    {.name = "ExtractChunksPackButton", .key = "ExtractChunks", .onClick = &LevelEditor::PressedExtractChunksPack},
    {.name = "RefreshChunkPacksInCampaignsButton",
     .key = "RefreshChunkPacksInCampaigns",
     .onClick = &LevelEditor::PressedRefreshChunkPacksInCampaigns},
};

void addModeButtons(Widget column, std::span<const DropGroup> rows, Ref<LevelEditor> editor) {
    for (const DropGroup& row : rows) {
        smallButton(column, std::string(row.name), std::string(row.key), call(editor, row.onClick), kLayerButton);
    }
}

constexpr DropGroup kLayerButtons[] = {
    {.name = "WallsButton", .key = "Walls", .onClick = &LevelEditor::PressedWallsButton},
    {.name = "FloorsButton", .key = "Floors1", .onClick = &LevelEditor::PressedFloorsButton},
    {.name = "Floors2Button", .key = "Floors2", .onClick = &LevelEditor::PressedFloors2Button},
    {.name = "Floors3Button", .key = "Floors3", .onClick = &LevelEditor::PressedFloors3Button},
    {.name = "ObjectsButton", .key = "Objects", .onClick = &LevelEditor::PressedObjectsButton},
    {.name = "AgentsButton", .key = "NPCs", .onClick = &LevelEditor::PressedAgentsButton},
    {.name = "LightsButton", .key = "Lights", .onClick = &LevelEditor::PressedLightsButton},
    {.name = "PatrolPointsButton", .key = "PatrolPoints", .onClick = &LevelEditor::PressedPatrolPointsButton},
    {.name = "ItemsButton", .key = "Items", .onClick = &LevelEditor::PressedItemsButton},
};

/// The column of the mode's own buttons stands left of the property panel, so that the canvas, which the view puts
/// at the left of the screen, is never covered.
Widget buttonColumn(Widget parent, std::string name, Ref<LevelEditor> editor) {
    const Widget column = parent.panel(std::move(name), {kLayerColumnWidth, 0}).dock(Align::Right, kLayerColumnWidth);
    column.rect()->setOffsets({-kPanelWidth - kLayerColumnWidth, 0}, {-kPanelWidth, -kBarHeight});
    return catching(column, editor);
}

void buildLayerButtons(Widget typeButtons, Ref<LevelEditor> editor) {
    const Widget layers = buttonColumn(typeButtons, "ChunkEditingButtons", editor);
    const Widget column = layers.column("Column", theme::kGap / 2).padding({theme::kGap}).align(Align::Top);
    for (const DropGroup& row : kLayerButtons) {
        const Widget button =
            smallButton(column, std::string(row.name), std::string(row.key), call(editor, row.onClick), kLayerButton);
        button.image("ButtonEdges", nullptr, kLayerButton).frame(FrameStyle::Outline).passive().fill();
    }
    addModeButtons(column, kChunkModeButtons, editor);
}

void buildModeButtons(Widget typeButtons, Ref<LevelEditor> editor) {
    const Widget level = buttonColumn(typeButtons, "LevelEditingButtons", editor).hidden();
    const Widget levelColumn = level.column("Column", theme::kGap / 2).padding({theme::kGap}).align(Align::Top);
    // As wide as the field under it, so that the caption stands over the field and inside the column.
    levelColumn.label("LevelTitleCaption", "EnterLevelTitle")
        .width(kLayerButton.x)
        .fontSize(kSmallText)
        .align(Align::Left)
        .noWrap()
        .bestFit();
    const Widget title = levelColumn.inputField("LevelTitle").size({kLayerButton.x, kRowHeight});
    title.get<InputField>()->onEndEdit.add([editor](const std::string&) { editor->SetLevelTitle(); });
    for (const auto& [name, key, action] : {
             std::tuple{"RandomizeLevelContentButton", "RandomizeLevelContent",
                        &LevelEditor::PressedRandomizeLevelContentList},
             std::tuple{"RandomizeQuestsButton", "RandomizeQuests", &LevelEditor::PressedRandomizeQuests},
             std::tuple{"AllowTeleportButton", "AllowTeleport", &LevelEditor::PressedAllowTeleport},
         }) {
        smallButton(levelColumn, name, key, call(editor, action), kLayerButton);
    }
    addModeButtons(levelColumn, kLevelModeButtons, editor);
    const Widget campaign = buttonColumn(typeButtons, "CampaignEditingButtons", editor).hidden();
    const Widget campaignColumn = campaign.column("Column", theme::kGap / 2).padding({theme::kGap}).align(Align::Top);
    smallButton(campaignColumn, "UseOnlyChunkPacksButton", "UseOnlyChunkPacks",
                call(editor, &LevelEditor::PressedUseOnlyChunkPacks), kLayerButton);
    smallButton(campaignColumn, "CampaignWorkshopSubmit", "WorkshopSubmit",
                call(editor, &LevelEditor::OpenWorkshopSubmission), kLayerButton);
    addModeButtons(campaignColumn, kCampaignModeButtons, editor);
    const Widget pack = buttonColumn(typeButtons, "ChunkPackEditingButtons", editor).hidden();
    const Widget packColumn = pack.column("Column", theme::kGap / 2).padding({theme::kGap}).align(Align::Top);
    smallButton(packColumn, "ChunkPackWorkshopSubmit", "WorkshopSubmit",
                call(editor, &LevelEditor::OpenWorkshopSubmission), kLayerButton);
    addModeButtons(packColumn, kChunkPackModeButtons, editor);
    for (const char* backdrop : {"CampaignBackground", "ChunkPackBackground"}) {
        const Widget back = typeButtons.panel(backdrop, {}, FrameStyle::Window);
        back.fill({0, kBarHeight, kPanelWidth + kLayerColumnWidth, 0});
        catching(back, editor).hidden();
    }
}

/// A framed square whose "ChunkPreviewImageMap" shows a chunk's walls.
Widget previewBox(Widget parent, Vec2 size) {
    const Widget box = parent.panel("ChunkPreviewImage", size, FrameStyle::Well);
    box.image("ChunkPreviewImageMap", nullptr, size).fill({theme::kGap / 2}).passive();
    return box;
}

// The property panel

struct FieldRow {
    std::string_view name;
    std::string_view caption;
    Ref<InputField> LevelEditor::* field;
    Action onEndEdit;
    /// The type that the checkbox passes to `CheckedCheckbox`; none for a field without one.
    std::string_view checkbox = {};
    /// Opens the list of values to pick from; the caption is then its button.
    Action picker = nullptr;
};

/// A caption, the field, the field's readable "NameText" beside it and, for an on/off value, the "Checkbox" over it.
void addField(Widget column, const FieldRow& row, Ref<LevelEditor> editor) {
    const Widget line =
        column.row(std::string(row.name) + "Row", theme::kGap / 2).height(kRowHeight).align(Align::Left);
    if (row.picker != nullptr) {
        smallButton(line, "Caption", std::string(row.caption), call(editor, row.picker), {kCaptionWidth, kRowHeight});
    } else {
        line.label("Caption", std::string(row.caption)).width(kCaptionWidth).fontSize(kSmallText).bestFit().noWrap();
    }
    const Widget field = line.inputField(std::string(row.name)).width(kFieldWidth);
    field.fontSize(kSmallText);
    // The typed value in the small type of the rest of the row, so that a chunk's name shows more than a word.
    field["Text"].fontSize(kSmallText);
    const Ref<InputField> input = field.get<InputField>();
    editor.get()->*row.field = input;
    if (row.onEndEdit != nullptr) {
        input->onEndEdit.add([editor, action = row.onEndEdit](const std::string&) { (editor.get()->*action)(); });
    }
    // The readable value stands beside the field: inside it, the field's own mask would hide it. It has a mask of its
    // own instead, so that a long chunk name that cannot shrink enough is cut at the edge of its place, as a field cuts
    // its text, rather than run on past the panel.
    // A name of several words that is too long for the line takes a second one rather than shrinking out of sight
    // (`SetNameText` says which names wrap).
    const Widget name = line.group("NameClip").width(kNameWidth).height(kRowHeight).masked();
    name.label("NameText").fill().fontSize(kSmallText).dim().noWrap().bestFit().align(Align::Left);
    if (!row.checkbox.empty()) {
        const Widget box = field.toggle(
            "Checkbox", "", [editor, type = std::string(row.checkbox)](bool) { editor->CheckedCheckbox(type); });
        box.size({kFieldWidth, kRowHeight}).at(Align::Left);
        // The box speaks for itself: its own caption stays empty.
        box["Label"].get<Label>()->text.clear();
        box.image("CheckedBox2", nullptr, {theme::kGap * 2, theme::kLine * 2}).color(theme::kAccent).passive().hidden();
        field["Text"].node()->setActive(false);
    }
}

using E = LevelEditor;

const FieldRow kWallFields[] = {
    {"TileNameWall", "Walls", &E::tileNameWall, &E::SetTileName, {}, &E::PressedLoadWalls},
    {"SpawnChanceWall", "SpawnChance", &E::spawnChanceWall, &E::SetSpawnChance},
    {"OwnedByIDWall", "OwnedByID", &E::ownedByIDWall, &E::SetOwnedByID},
    {"ExtraVarWall", "WallSpawnSometimes", &E::extraVarWall, &E::SetExtraVar, "ExtraVarWall"},
    {"MultipleInChunkWall", "MultipleInChunk", &E::multipleInChunkWall, &E::SetMultipleInChunk},
};

const FieldRow kFloorFields[] = {
    {"TileNameFloor", "Floors", &E::tileNameFloor, &E::SetTileName, {}, &E::PressedLoadFloors},
    {"SpawnChanceFloor", "SpawnChance", &E::spawnChanceFloor, &E::SetSpawnChance},
    {"OwnedByIDFloor", "OwnedByID", &E::ownedByIDFloor, &E::SetOwnedByID},
    {"ExtraVarFloor", "ExtraVar", &E::extraVarFloor, &E::SetExtraVar},
    {"MultipleInChunkFloor", "MultipleInChunk", &E::multipleInChunkFloor, &E::SetMultipleInChunk},
    {"PrisonFloor", "PrisonID", &E::prisonFloor, &E::SetPrison},
    {"LayerFloor", "Layer", &E::layerFloor, &E::SetFloorLayer},
    {"DirectionFloor", "Direction", &E::directionFloor, &E::SetDirection, {}, &E::PressedLoadDirectionList},
};

const FieldRow kObjectFields[] = {
    {"TileNameObject", "Objects", &E::tileNameObject, &E::SetTileName, {}, &E::PressedLoadObjects},
    {"SpawnChanceObject", "SpawnChance", &E::spawnChanceObject, &E::SetSpawnChance},
    {"ImportantObject", "Important", &E::importantObject, &E::SetImportant, "ImportantObject"},
    {"OwnedByIDObject", "OwnedByID", &E::ownedByIDObject, &E::SetOwnedByID},
    {"ExtraVarObject", "ExtraVar", &E::extraVarObject, &E::SetExtraVar, {}, &E::PressedLoadExtraVarList},
    {"ExtraVarStringObject",
     "ExtraVarString",
     &E::extraVarStringObject,
     &E::SetExtraVarString,
     {},
     &E::PressedLoadExtraVarStringList},
    {"ExtraVarString2Object",
     "ExtraVarString2",
     &E::extraVarString2Object,
     &E::SetExtraVarString2,
     {},
     &E::PressedLoadExtraVarString2List},
    {"ExtraVarString3Object",
     "ExtraVarString3",
     &E::extraVarString3Object,
     &E::SetExtraVarString3,
     {},
     &E::PressedLoadExtraVarString3List},
    {"DirectionObject", "Direction", &E::directionObject, &E::SetDirection, {}, &E::PressedLoadDirectionList},
    {"OneOfEachSceneObject", "OneOfEachScene", &E::oneOfEachSceneObject, &E::SetOneOfEachScene},
};

const FieldRow kAgentFields[] = {
    {"TileNameAgent", "NPCs", &E::tileNameAgent, &E::SetTileName, {}, &E::PressedLoadAgents},
    {"SpawnChanceAgent", "SpawnChance", &E::spawnChanceAgent, &E::SetSpawnChance},
    {"SpawnChance2Agent", "SpawnChance2", &E::spawnChance2Agent, &E::SetSpawnChance2},
    {"SpawnChance3Agent", "SpawnChance3", &E::spawnChance3Agent, &E::SetSpawnChance3},
    {"ImportantAgent", "Important", &E::importantAgent, &E::SetImportant, "ImportantAgent"},
    {"OwnerIDAgent", "OwnerID", &E::ownerIDAgent, &E::SetOwnerID},
    {"ExtraVarAgent", "ExtraVar", &E::extraVarAgent, &E::SetExtraVar},
    {"ItemsAgent",
     "ExtraVarString",
     &E::extraVarStringAgent,
     &E::SetExtraVarString,
     {},
     &E::PressedLoadExtraVarStringList},
    {"ItemsAgent2",
     "ExtraVarString2",
     &E::extraVarString2Agent,
     &E::SetExtraVarString2,
     {},
     &E::PressedLoadExtraVarString2List},
    {"ItemsAgent3",
     "ExtraVarString3",
     &E::extraVarString3Agent,
     &E::SetExtraVarString3,
     {},
     &E::PressedLoadExtraVarString3List},
    {"TalkAgent",
     "TalkAgent",
     &E::extraVarString4Agent,
     &E::SetExtraVarString4,
     {},
     &E::PressedLoadExtraVarString4List},
    {"DefaultGoalAgent", "DefaultGoal", &E::defaultGoalAgent, &E::SetDefaultGoal, {}, &E::PressedLoadGoalList},
    {"ProtectsPropertyAgent",
     "ProtectsProperty",
     &E::protectsPropertyAgent,
     &E::SetProtectsProperty,
     {},
     &E::PressedLoadProtectsProperty},
    {"PatrolNumAgent", "PatrolNum", &E::patrolNumAgent, &E::SetPatrolNum},
    {"DirectionAgent", "Direction", &E::directionAgent, &E::SetDirection, {}, &E::PressedLoadDirectionList},
    {"ScenarioChunkAgent", "ScenarioChunk", &E::scenarioChunkAgent, &E::SetScenarioChunk},
    {"ScenarioChoiceAgent", "ScenarioChoice", &E::scenarioChoiceAgent, &E::SetScenarioChoice},
};

const FieldRow kLightFields[] = {
    {"TileNameLight", "Lights", &E::tileNameLight, &E::SetTileName, {}, &E::PressedLoadLights},
    {"SpawnChanceLight", "SpawnChance", &E::spawnChanceLight, &E::SetSpawnChance},
    {"LightSizeLight", "LightSize", &E::lightSizeLight, &E::SetLightSize},
    {"LightSizeMedXLight", "LightSizeMedX", &E::lightSizeMedXLight, &E::SetLightSizeMedX},
    {"LightSizeMedYLight", "LightSizeMedY", &E::lightSizeMedYLight, &E::SetLightSizeMedY},
    {"OnlyFullLight", "OnlyFull", &E::onlyFullLight, &E::SetOnlyFull, "OnlyFullLight"},
    {"OnlyMedLight", "OnlyMed", &E::onlyMedLight, &E::SetOnlyMed, "OnlyMedLight"},
};

const FieldRow kPatrolPointFields[] = {
    {"TileNamePatrolPoint", "PatrolPoints", &E::tileNamePatrolPoint, &E::SetTileName},
    {"SpawnChancePatrolPoint", "SpawnChance", &E::spawnChancePatrolPoint, &E::SetSpawnChance},
    {"PatrolNumPatrolPoint", "PatrolNum", &E::patrolNumPatrolPoint, &E::SetPatrolNum},
    {"PointNumPatrolPoint", "PointNum", &E::pointNumPatrolPoint, &E::SetPointNum},
};

const FieldRow kItemFields[] = {
    {"TileNameItem", "Items", &E::tileNameItem, &E::SetTileName, {}, &E::PressedLoadItems},
    {"SpawnChanceItem", "SpawnChance", &E::spawnChanceItem, &E::SetSpawnChance},
    {"OwnedByIDItem", "OwnedByID", &E::ownedByIDItem, &E::SetOwnedByID},
    {"ObjectCountItem", "ItemCount", &E::objectCountItem, &E::SetObjectCountNum},
};

const FieldRow kChunkFields[] = {
    {"TileNameChunk", "Chunks", &E::tileNameChunk, nullptr, {}, &E::PressedLoadChunksPrefab},
    {"TileNameChunkSelect", "Chunks", &E::tileNameChunkSelect, &E::SetTileName},
    {"RotationChunk", "Rotation", &E::rotationChunk, &E::SetRotation, "Rotation"},
    {"DirectionXChunk", "DirectionX", &E::directionXChunk, &E::SetDirectionX, "DirectionX"},
    {"DirectionYChunk", "DirectionY", &E::directionYChunk, &E::SetDirectionY, "DirectionY"},
    {"QuestChunk", "Quest", &E::specificQuestChunk, &E::SetQuest, {}, &E::PressedLoadQuests},
};

struct SubPanel {
    std::string_view name;
    std::span<const FieldRow> fields;
};

const SubPanel kSubPanels[] = {
    {"LevelEditorWallInterface", kWallFields},     {"LevelEditorFloorInterface", kFloorFields},
    {"LevelEditorObjectInterface", kObjectFields}, {"LevelEditorAgentInterface", kAgentFields},
    {"LevelEditorLightInterface", kLightFields},   {"LevelEditorPatrolPointInterface", kPatrolPointFields},
    {"LevelEditorItemInterface", kItemFields},     {"LevelEditorChunkInterface", kChunkFields},
};

const FieldRow kChunkHeader[] = {
    {"ChunkName", "EnterFileName", &E::chunkNameField, &E::SetChunkName},
    {"ChunkDescription",
     "xDescription",
     &E::chunkDescriptionField,
     &E::SetChunkDescription,
     {},
     &E::PressedChunkDescriptionButton},
    {"ChunkSpecialType", "SpecialType", &E::chunkSpecialTypeField, nullptr, {}, &E::PressedChunkSpecialTypeButton},
};

/// Right of the canvas: the name, description and type of what is edited, and under them the property panel.
void buildPanel(Widget root, Widget otherText, Ref<LevelEditor> editor) {
    const Widget header = catching(otherText.panel("ChunkHeader", {kPanelWidth, kHeaderHeight}), editor);
    header.at(Align::TopRight, {0, -kBarHeight});
    const Widget headerColumn = header.column("Fields", 2).padding({theme::kGap}).align(Align::TopLeft);
    for (const FieldRow& row : kChunkHeader) {
        addField(headerColumn, row, editor);
    }
    const Widget panel = catching(root.panel("LevelEditorInterfaces", {kPanelWidth, 0}), editor);
    panel.dock(Align::Right, kPanelWidth);
    panel.rect()->setOffsets({-kPanelWidth, 0}, {0, -kBarHeight - kHeaderHeight});
    for (const SubPanel& sub : kSubPanels) {
        const Widget part = panel.group(std::string(sub.name));
        const Widget column = part.column("Fields", 2).padding({theme::kGap, 0, theme::kGap, theme::kGap});
        column.align(Align::TopLeft);
        for (const FieldRow& row : sub.fields) {
            addField(column, row, editor);
        }
        part.hidden();
    }
    const Widget chunk = panel["LevelEditorChunkInterface"];
    chunk.label("ChunkShapeText", "").size({kPanelWidth - 2 * theme::kGap, kRowHeight}).at(Align::Bottom, {0, 290});
    previewBox(chunk, {256, 256}).at(Align::Bottom, {0, theme::kGap}).hidden();
    const Widget help = smallButton(panel, "LayerHelpButton", "HelpButton", {}, {kFieldWidth, kRowHeight});
    help.at(Align::BottomRight, {-theme::kGap, theme::kGap});
    help.get<engine::Button>()->onClick.add([editor] { editor->OpenHelpScreen("Layer"); });
}

// The windows over the canvas

Widget windowOver(Widget root, std::string name, std::string title, Vec2 size, Ref<LevelEditor> editor) {
    const Widget window = root.window(std::move(name), std::move(title), size);
    return catching(window, editor).hidden();
}

/// A question or a notice stands on a shade over the whole screen, which dims the editor and keeps the pointer off its
/// bars and its canvas until it is answered. The shade is drawn first and the window over it, so both stand in a
/// holder of the window's size, which the editor shows and hides.
Widget questionOver(Widget root, std::string name, std::string title, Vec2 size, Ref<LevelEditor> editor) {
    const Widget holder = catching(root.group(std::move(name)).size(size), editor).hidden();
    holder.backdrop("Shade").fill({-theme::kShadeReach});
    return holder.window("Window", std::move(title), size);
}

/// The new chunk's shape is a question like the others: it stands on the shade, and the canvas behind it waits.
void buildInitialSelection(Widget root, Ref<LevelEditor> editor) {
    const Widget window = questionOver(root, "InitialSelection", "ChunkShape", {720, 240}, editor);
    const Widget body = window.column("Body").fillWindow().padding({theme::kPadding});
    body.label("ShapeHint", "ChunkShapeHint").dim().align(Align::Center);
    const Widget shapes = body.row("Shapes");
    for (const auto& [name, key, shape] :
         {std::tuple{"Shape11Button", "ChunkShape11", "0"}, std::tuple{"Shape12Button", "ChunkShape12", "5"},
          std::tuple{"Shape22Button", "ChunkShape22", "6"}}) {
        smallButton(
            shapes, name, key, [editor, shape] { editor->PressedInitialSelectionOKButton(shape); }, kBarButton)
            .weight();
    }
    body.inputField("ChunkShape").height(kRowHeight).hidden();
}

void buildYesNo(Widget root, Ref<LevelEditor> editor) {
    // Titled by the editor: the question itself is often "Are you sure?", which the title would say a second time.
    const Widget window = questionOver(root, "YesNoLevelEditor", "LevelEditorButton", {900, 460}, editor);
    const Widget body = window.column("Body").fillWindow().padding({theme::kPadding});
    body.label("YesNoText", "-").weight().align(Align::Center).bestFit();
    body.label("YesNoWarningText", "-").color(theme::kBad).align(Align::Center).hidden();
    // Neither answer is accented: the keys and the pads come up on No, and an orange Yes beside it would read as the
    // choice that Return presses. The selection's edge alone tells which answer that is.
    const Widget buttons = body.row("Buttons");
    buttons.button("NoButton", "NoButton", call(editor, &LevelEditor::PressedNoButton)).weight();
    buttons.button("YesButton", "YesButton", call(editor, &LevelEditor::PressedYesButton)).weight();
}

void buildNotification(Widget root, Ref<LevelEditor> editor) {
    // A notice comes from every part of the editor, the share button, the play button and the lists as well as the
    // file menu: it is titled by the editor, as the question is.
    const Widget window = questionOver(root, "NotificationLevelEditor", "LevelEditorButton", {820, 400}, editor);
    const Widget body = window.column("Body").fillWindow().padding({theme::kPadding});
    body.label("NotificationText", "-").weight().align(Align::Center).bestFit();
    body.row("Buttons").button("OKButton", "Done", call(editor, &LevelEditor::PressedNotificationOK)).accent().weight();
}

void buildHelpScreen(Widget root, Ref<LevelEditor> editor) {
    const Widget window = windowOver(root, "HelpScreenLevelEditor", "HelpButton", {1100, 860}, editor);
    const Widget scroll = window.scrollView("ScrollView", {}).fillWindow();
    scroll.content().label("HelpScreenText", "-").fontSize(kSmallText + 2);
    const Widget close = window.button("CloseButton", "Close", call(editor, &LevelEditor::CloseHelpScreen));
    close.size({140, 44}).at(Align::TopRight, {-theme::kGap, -theme::kGap});
}

void buildLongDescription(Widget root, Ref<LevelEditor> editor) {
    const Widget window = windowOver(root, "LongDescriptionLevelEditor", "TalkAgent", {900, 520}, editor);
    const Widget body = window.column("Body").fillWindow().padding({theme::kPadding});
    const Widget text = body.inputField("LongDescriptionField").weight();
    text.get<InputField>()->multiLine = true;
    body.row("Buttons").button("DoneButton", "Done", call(editor, &LevelEditor::PressedLongDescriptionOK)).weight();
}

void buildWorkshop(Widget root, Ref<LevelEditor> editor) {
    const Widget window = windowOver(root, "WorkshopSubmission", "WorkshopSubmit", {900, 560}, editor);
    const Widget body = window.column("Body").fillWindow().padding({theme::kPadding});
    body.label("WorkshopContentNameCaption", "WorkshopContentName").fontSize(kSmallText);
    body.inputField("WorkshopContentName").height(kRowHeight);
    body.label("WorkshopContentDescriptionCaption", "xDescription").fontSize(kSmallText);
    body.inputField("WorkshopContentDescription").height(kRowHeight * 2).get<InputField>()->multiLine = true;
    body.toggle("WorkshopPublishAsNew", "WorkshopPublishAsNew");
    // The hint names the folder for the preview picture; it reads across the panel, a long path shrinking to fit.
    body.group("WorkshopContentImage")
        .height(kRowHeight * 2)
        .label("Text", "-")
        .fill()
        .fontSize(kSmallText)
        .bestFit()
        .align(Align::TopLeft)
        .dim();
    body.spacer();
    const Widget buttons = body.row("Buttons");
    buttons.button("CloseButton", "Close", call(editor, &LevelEditor::CloseWorkshopSubmission)).weight();
    buttons.button("WorkshopTosButton", "WorkshopTos", call(editor, &LevelEditor::PressSubmitWorkshopTosButton))
        .weight();
    buttons.button("SubmitButton", "WorkshopSubmit", call(editor, &LevelEditor::PressSubmitWorkshopContent))
        .accent()
        .weight();
    const Widget overlay = catching(root.backdrop("WorkshopSubmissionOverlay"), editor).hidden();
    overlay.label("SubmittingText", "SubmittingToWorkshop").align(Align::Center).fontSize(theme::kHeadingSize);
}

void buildLoadWindow(Widget root, Ref<LevelEditor> editor) {
    const Widget window = windowOver(root, "LevelEditorLoadChunk", "LoadFile", {1300, 900}, editor);
    const Widget list = window.list("ScrollView", {620, 0});
    list.rect()->setOffsets({theme::kGap, theme::kGap + 60}, {theme::kGap + 620, -theme::kHeaderHeight - theme::kGap});
    list.rect()->setAnchors({0, 0}, {0, 1});
    list.node()->find("Scrollbar")->name = "Scrollbar";
    const Ref<ScrollerController> controller = window.group("ScrollerController").add<ScrollerController>();
    controller->myScroller = list.get<RecyclingList>();
    controller->cellTemplate = &kScrollingMenuRow;
    controller->phoneCellTemplate = &kScrollingMenuRowPhone;
    // The details stand above the chunk's map, and their lines start at the top however few they are. The picture,
    // or a light's colour in its place, has the top right corner; the lines keep clear of it as they wrap.
    constexpr float kDetailsPicture = 96;
    const Widget details = window.panel("Details", {620, 420}).at(Align::TopRight, {-theme::kGap, -80});
    const Widget column =
        details.column("Column").padding({theme::kGap, theme::kGap, kDetailsPicture + 2 * theme::kGap, theme::kGap});
    column.heading("DetailsTitle");
    column.label("DetailsText").fontSize(kSmallText).weight().align(Align::TopLeft);
    for (const char* picture : {"DetailsImage", "ColorImage"}) {
        details.image(picture, nullptr, {kDetailsPicture, kDetailsPicture})
            .at(Align::TopRight, {-theme::kGap, -theme::kGap});
    }
    previewBox(window, {300, 300}).at(Align::BottomRight, {-170, 90});
    window.button("LoadChunkCancelButton", "Cancel", call(editor, &LevelEditor::PressedCancelLoad))
        .size({200, 48})
        .at(Align::BottomRight, {-theme::kGap, theme::kGap});
    window.button("LoadChunkExtraButton", "-", call(editor, &LevelEditor::PressedExtraLoad))
        .size({200, 48})
        .at(Align::BottomRight, {-220 - theme::kGap, theme::kGap});
    // It fills the footing under the list, and a long folder's path, deep in a home folder, shrinks to fit there.
    window.label("LevelEditorLoadInstructions", "-")
        .size({620, kLoadListFooting})
        .at(Align::BottomLeft, {theme::kGap, theme::kGap})
        .fontSize(kSmallText)
        .bestFit()
        .dim();
}

/// A box that marks chunk cells on the canvas; the editor moves it under the world's HUD at start-up.
void buildChunkBox(Widget root, std::string name) {
    const Ref<Node> box = Node::create(std::move(name));
    box->setParent(root.node());
    const Ref<SpriteRenderer> renderer = box->add<SpriteRenderer>();
    renderer->setSprite(
        LevelEditorSprites::interface().sheet->tile(LevelEditorSprites::interface().spriteIdByName("ChunkBox")));
    renderer->mode = engine::RenderMode::Unlit;
    renderer->sortingLayer = SortingLayer::Interface;
    // Over the marks of the chunks' missions, which are as large as the chunks they mark: a selected chunk with a
    // mission still shows that it is selected, and a click on it is not taken for one that selects it.
    renderer->sortingOrder = 1;
    box->setActive(false);
}

void buildLevelEditor(Ref<Node> root) {
    const Ref<LevelEditor> editor = root->getOrAdd<LevelEditor>();
    root->getOrAdd<LevelEditorMenus>();
    const Widget screen = Widget(root).canvas(hud_order::kOverPanels).fill();
    // The mode's buttons and backgrounds come first, so that the bar's drop-down groups hang over them.
    const Widget typeButtons = screen.group("ObjectTypeButtons");
    const Widget otherText = screen.group("OtherText");
    buildLayerButtons(typeButtons, editor);
    buildModeButtons(typeButtons, editor);
    buildPanel(screen, otherText, editor);
    buildTopBar(otherText, typeButtons, editor);
    const Widget mode = otherText.label("ModeText").size({600, 60}).at(Align::BottomLeft, {20, 10});
    mode.fontSize(theme::kHeadingSize).bold().outlined().passive();
    buildChunkBox(screen, "ChunkSelectionBox");
    buildChunkBox(screen, "ChunkSelectionBox2");
    screen.backdrop("ExtraBackground").hidden();
    buildInitialSelection(screen, editor);
    buildLoadWindow(screen, editor);
    buildLongDescription(screen, editor);
    buildWorkshop(screen, editor);
    buildHelpScreen(screen, editor);
    buildNotification(screen, editor);
    buildYesNo(screen, editor);
    const Widget blocker = screen.backdrop("LoadingBlocker");
    blocker.label("LoadingText", "Loading").align(Align::Center).fontSize(theme::kTitleSize);
    buildLevelEditorMenusPanel(screen);
}

/// Over every panel: the editor's rubber bands, in the accent colour while selecting and in white while drawing.
void buildOverlay(Ref<Node> root) {
    const Widget screen = Widget(root).screenCanvas(hud_order::kOverPanels);
    for (const auto& [name, color] :
         {std::pair{"SquareSelect", theme::kAccent}, std::pair{"SquareSelect2", theme::kText}}) {
        const Widget band = screen.image(name, nullptr, {0, 0}).frame(FrameStyle::Outline).color(color).passive();
        band.rect()->setAnchors({0, 0}, {0, 0});
        band.hidden();
    }
}

}  // namespace

const Template kLevelEditorTemplate("LevelEditor", buildLevelEditor);
const Template kOverlayTemplate("OverlayGUI", buildOverlay);

}  // namespace gorvanth
