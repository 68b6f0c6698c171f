// The editor coming up: it finds its maps and the parts of its screen by name, puts its captions into the player's
// language and opens in campaign mode.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_menus.h"
#include "editor/level_editor_sprites.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "level/chunk_load_basic.h"
#include "menus/lists/scroller_controller.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// Rows of scroll positions kept for the lists of the load window.
constexpr int kScrollPositionRows = 100;

// Joins the search for a node with the step to its component. The caller has to spell out the
// type, as in partBelow<Label>(other, "ModeText"), since no argument carries it.
template <class T>
Ref<T> partBelow(Ref<Node> parent, std::string_view name) {
    return componentOf<T>(findBelow(parent, name));
}

// Pairs a node's name with the two members it fills. Pointers to members name a field without an
// editor at hand, so the table can be a constant and one loop can fill them all.
struct MapPart {
    std::string_view name;
    Ref<TileMap> LevelEditor::* map;
    Ref<Node> LevelEditor::* renderData;
};

// A new map needs a row here and, below the LevelEditorTileMaps node, a node of exactly that name
// with its render data node under it.
constexpr MapPart kMaps[] = {
    {"LevelEditorBackgroundTiles", &LevelEditor::tilemapBackground, &LevelEditor::tilemapBackgroundRenderData},
    {"LevelEditorFloorTiles", &LevelEditor::tilemapFloor, &LevelEditor::tilemapFloorRenderData},
    {"LevelEditorFloor2Tiles", &LevelEditor::tilemapFloor2, &LevelEditor::tilemapFloor2RenderData},
    {"LevelEditorFloor3Tiles", &LevelEditor::tilemapFloor3, &LevelEditor::tilemapFloor3RenderData},
    {"LevelEditorWallTiles", &LevelEditor::tilemapWall, &LevelEditor::tilemapWallRenderData},
    {"LevelEditorPatrolPointTiles", &LevelEditor::tilemapPatrolPoint, &LevelEditor::tilemapPatrolPointRenderData},
    {"LevelEditorItemTiles", &LevelEditor::tilemapItem, &LevelEditor::tilemapItemRenderData},
    {"LevelEditorLightTiles", &LevelEditor::tilemapLight, &LevelEditor::tilemapLightRenderData},
    {"LevelEditorObjectTiles", &LevelEditor::tilemapObject, &LevelEditor::tilemapObjectRenderData},
    {"LevelEditorAgentTiles", &LevelEditor::tilemapAgent, &LevelEditor::tilemapAgentRenderData},
    {"LevelEditorDividerTiles", &LevelEditor::tilemapDivider, &LevelEditor::tilemapDividerRenderData},
    {"LevelEditorSelectionBoxTiles", &LevelEditor::tilemapSelectionBox, &LevelEditor::tilemapSelectionBoxRenderData},
};

void takeTileMaps(LevelEditor& editor) {
    editor.levelEditorTileMaps = findInScene("LevelEditorTileMaps");
    // The maps are made only when the scene has none. Setting the name makes sure that the next
    // search finds this node and doesn't lead to a second set.
    if (!editor.levelEditorTileMaps) {
        editor.levelEditorTileMaps = instantiate("LevelEditorTileMaps");
        editor.levelEditorTileMaps->name = "LevelEditorTileMaps";
    }
    editor.levelEditorTileMaps->setActive(true);
    for (const MapPart& part : kMaps) {
        const Ref<Node> mapNode = findBelow(editor.levelEditorTileMaps, part.name);
        // The dot binds tighter than the member pointer operator, so this reads as
        // editor.*(part.map): the row picks the member, the editor supplies the object.
        editor.*part.map = componentOf<TileMap>(mapNode);
        // Searched below the map's own node, for example "LevelEditorWallTiles Render Data". The
        // name is turned into a string first because a string_view can't be joined to a literal
        // with a plus.
        editor.*part.renderData = findBelow(mapNode, std::string(part.name) + " Render Data");
    }
    // Taking these addresses builds any collection that hasn't been asked for yet, so its cost
    // falls into the start of the editor. The collections are never freed, which lets the editor
    // keep bare pointers.
    editor.objectSprites = &LevelEditorSprites::objects();
    editor.itemSprites = &LevelEditorSprites::items();
    editor.floorSprites = &LevelEditorSprites::floors();
    editor.wallSprites = &LevelEditorSprites::walls();
    editor.agentSprites = &LevelEditorSprites::agents();
    editor.interfaceSprites = &LevelEditorSprites::interface();
}

void takeTopParts(LevelEditor& editor) {
    const Ref<Node> root = editor.node();
    // The parents come first throughout: fileButtons and playSettingsButtons are found below this
    // node and then serve as the starting points for their own buttons.
    editor.otherText = findBelow(root, "OtherText");
    const Ref<Node> other = editor.otherText;
    editor.fileButtons = findBelow(other, "FileButtons");
    editor.playSettingsButtons = findBelow(other, "PlaySettingsButtons");
    editor.modeText = partBelow<Label>(other, "ModeText");
    editor.drawSelectButton = findBelow(other, "DrawSelectButton");
    editor.interfaceTypeText = partBelow<Label>(other, "InterfaceTypeText");
    editor.playButton = findBelow(other, "PlayButton");
    editor.playSettingsButton = findBelow(other, "PlaySettingsButton");
    editor.helpScreenButton = findBelow(other, "HelpScreenButton");
    editor.chunkDescriptionField = partBelow<InputField>(other, "ChunkDescription");
    editor.chunkSpecialTypeField = partBelow<InputField>(other, "ChunkSpecialType");
    editor.chunkNameField = partBelow<InputField>(other, "ChunkName");
    const Ref<Node> settings = editor.playSettingsButtons;
    editor.helpScreenButtonPlay = findBelow(settings, "HelpScreenButtonPlay");
    editor.lightingButton = findBelow(settings, "LightingButton");
    // Searched from the button itself, because the difficulty button below has a "Text" of its
    // own. From the shared parent the two couldn't be told apart by name.
    editor.lightingButtonText = partBelow<Label>(editor.lightingButton, "Text");
    editor.levelThemeChunkButton = findBelow(settings, "LevelThemeChunkButton");
    editor.staticChunkDifficultyButton = findBelow(settings, "StaticChunkDifficultyButton");
    editor.staticChunkDifficultyText = partBelow<Label>(editor.staticChunkDifficultyButton, "Text");
    editor.loadPrefabButton = findBelow(editor.fileButtons, "LoadPrefabButton");
    editor.loadDownloadsButton = findBelow(editor.fileButtons, "LoadDownloadsButton");
}

// The simpler sibling of MapPart, for parts that are kept as bare nodes. Each table of these
// belongs to one parent, which is passed to takeParts.
struct NodePart {
    std::string_view name;
    Ref<Node> LevelEditor::* field;
};

constexpr NodePart kModeParts[] = {
    {"ChunksButton", &LevelEditor::chunksButton},
    {"LevelsButton", &LevelEditor::levelsButton},
    {"CampaignsButton", &LevelEditor::campaignsButton},
    {"ChunkPacksButton", &LevelEditor::chunkPacksButton},
};

// The buttons for what is being edited within a chunk; they are looked up below
// chunkEditingButtons.
constexpr NodePart kLayerParts[] = {
    {"WallsButton", &LevelEditor::wallsButton},     {"FloorsButton", &LevelEditor::floorsButton},
    {"Floors2Button", &LevelEditor::floors2Button}, {"Floors3Button", &LevelEditor::floors3Button},
    {"ObjectsButton", &LevelEditor::objectsButton}, {"AgentsButton", &LevelEditor::agentsButton},
    {"LightsButton", &LevelEditor::lightsButton},   {"PatrolPointsButton", &LevelEditor::patrolPointsButton},
    {"ItemsButton", &LevelEditor::itemsButton},
};

// Looked up from objectTypeButtons, the same node that modeButtons and chunkEditingButtons are
// found under. The first three of these are starting points for later searches.
constexpr NodePart kTypeParts[] = {
    {"LevelEditingButtons", &LevelEditor::levelEditingButtons},
    {"CampaignEditingButtons", &LevelEditor::campaignEditingButtons},
    {"ChunkPackEditingButtons", &LevelEditor::chunkPackEditingButtons},
    {"CampaignBackground", &LevelEditor::campaignBackground},
    {"ChunkPackBackground", &LevelEditor::chunkPackBackground},
};

constexpr NodePart kInterfaceParts[] = {
    {"LevelEditorWallInterface", &LevelEditor::wallInterface},
    {"LevelEditorFloorInterface", &LevelEditor::floorInterface},
    {"LevelEditorObjectInterface", &LevelEditor::objectInterface},
    {"LevelEditorAgentInterface", &LevelEditor::agentInterface},
    {"LevelEditorLightInterface", &LevelEditor::lightInterface},
    {"LevelEditorPatrolPointInterface", &LevelEditor::patrolPointInterface},
    {"LevelEditorItemInterface", &LevelEditor::itemInterface},
    {"LevelEditorChunkInterface", &LevelEditor::chunkInterface},
};

// Overwrites each member in the table with what the search gives, so the parent has to be found
// before the call.
void takeParts(LevelEditor& editor, Ref<Node> parent, std::span<const NodePart> parts) {
    for (const NodePart& part : parts) {
        editor.*part.field = findBelow(parent, part.name);
    }
}

void takeButtonsAndPanels(LevelEditor& editor) {
    const Ref<Node> root = editor.node();
    editor.objectTypeButtons = findBelow(root, "ObjectTypeButtons");
    editor.modeButtons = findBelow(editor.objectTypeButtons, "ModeButtons");
    takeParts(editor, editor.modeButtons, kModeParts);
    editor.chunkEditingButtons = findBelow(editor.objectTypeButtons, "ChunkEditingButtons");
    takeParts(editor, editor.chunkEditingButtons, kLayerParts);
    takeParts(editor, editor.objectTypeButtons, kTypeParts);
    // Depends on kTypeParts having been taken just above, which sets levelEditingButtons.
    editor.levelTitleField = partBelow<InputField>(editor.levelEditingButtons, "LevelTitle");
    editor.levelEditorInterfaces = findBelow(root, "LevelEditorInterfaces");
    takeParts(editor, editor.levelEditorInterfaces, kInterfaceParts);
}

/// The two chunk boxes mark cells of the world, so they go under the world's HUD.
void takeChunkBoxes(LevelEditor& editor) {
    editor.chunkSelectionBox = findBelow(editor.node(), "ChunkSelectionBox");
    editor.chunkSelectionBox2 = findBelow(editor.node(), "ChunkSelectionBox2");
    // Both boxes are looked up before either is moved. Once they hang under the world's HUD they
    // are no longer below the editor's node, so a search from there wouldn't reach them, and
    // neither does translateCaptions.
    for (const Ref<Node> box : {editor.chunkSelectionBox, editor.chunkSelectionBox2}) {
        if (box) {
            box->setActive(true);
            // Keeping the local placement means that the box takes its position in the world from
            // the new parent.
            box->setParent(gc->worldSpaceGUIMainTr, engine::Keep::Local);
        }
    }
}

void takeWindows(LevelEditor& editor) {
    const Ref<Node> root = editor.node();
    const Ref<Node> overlay = findInScene("OverlayGUI");
    // The two selection squares belong to the overlay and not to the editor's own node, hence the
    // separate search in the scene.
    editor.squareSelect = componentOf<RectNode>(findBelow(overlay, "SquareSelect"));
    editor.squareSelect2 = componentOf<RectNode>(findBelow(overlay, "SquareSelect2"));
    editor.initialSelection = findBelow(root, "InitialSelection");
    editor.chunkShapeField = partBelow<InputField>(editor.initialSelection, "ChunkShape");
    editor.yesNoSelection = findBelow(root, "YesNoLevelEditor");
    editor.yesNoText = partBelow<Label>(editor.yesNoSelection, "YesNoText");
    editor.yesNoWarningText = partBelow<Label>(editor.yesNoSelection, "YesNoWarningText");
    editor.extraBackground = findBelow(root, "ExtraBackground");
    editor.notification = findBelow(root, "NotificationLevelEditor");
    editor.notificationText = partBelow<Label>(editor.notification, "NotificationText");
    editor.helpScreen = findBelow(root, "HelpScreenLevelEditor");
    editor.helpScreenText = partBelow<Label>(findBelow(editor.helpScreen, "ScrollView"), "HelpScreenText");
    editor.scrollBarHelp = partBelow<ScrollBar>(editor.helpScreen, "Scrollbar");
    editor.longDescription = findBelow(root, "LongDescriptionLevelEditor");
    // An input field in spite of its name, as the player types into it. It isn't part of
    // inputFieldList, and neither is chunkShapeField.
    editor.longDescriptionText = partBelow<InputField>(editor.longDescription, "LongDescriptionField");
    editor.workshopSubmission = findBelow(root, "WorkshopSubmission");
    editor.workshopSubmissionOverlay = findBelow(root, "WorkshopSubmissionOverlay");
}

void takeLoadWindow(LevelEditor& editor) {
    const Ref<Node> load = findBelow(editor.node(), "LevelEditorLoadChunk");
    editor.loadMenu = load;
    editor.scrollBarLoad = partBelow<ScrollBar>(load, "Scrollbar");
    editor.scrollViewLoad = findBelow(load, "ScrollView");
    // Its height is set by beginLoadRows, from the number of rows to come.
    editor.contentLoad = findBelow(editor.scrollViewLoad, "Content");
    editor.scrollerControllerLoad = partBelow<ScrollerController>(load, "ScrollerController");
    editor.detailsLoad = findBelow(load, "Details");
    editor.detailsTextTitleLoad = partBelow<Label>(editor.detailsLoad, "DetailsTitle");
    editor.detailsTextDescriptionLoad = partBelow<Label>(editor.detailsLoad, "DetailsText");
    editor.detailsTextImageLoad = partBelow<Image>(editor.detailsLoad, "DetailsImage");
    editor.detailsTextImageColor = partBelow<Image>(editor.detailsLoad, "ColorImage");
    editor.chunkPreviewImage = findBelow(load, "ChunkPreviewImage");
    editor.loadMenuCancelButton = findBelow(load, "LoadChunkCancelButton");
    editor.loadMenuExtraButton = findBelow(load, "LoadChunkExtraButton");
    editor.loadInstructions = partBelow<Label>(load, "LevelEditorLoadInstructions");
    // The details pane starts blank until something fills it. Clearing the two texts here also
    // keeps translateCaptions from looking them up as keys, since it passes over empty texts.
    editor.detailsTextTitleLoad->text.clear();
    editor.detailsTextDescriptionLoad->text.clear();
    // The two images are switched off as components, so their nodes stay active; the chunk preview
    // is switched off as a whole node.
    editor.detailsTextImageLoad->setEnabled(false);
    editor.detailsTextImageColor->setEnabled(false);
    editor.chunkPreviewImage->setActive(false);
    // The same string that newLoadRow writes into each row's menuType; change both together.
    editor.scrollerControllerLoad->menuType = "LevelEditorLoad";
}

/// The store builds that have no workshop of their own lose its buttons.
void hideStoreButtons(LevelEditor& editor) {
    const GameController& game = *gc;
    // With usingUWP or usingGDK set and usingUWPFake not, both blocks run and the two submit
    // buttons go as well as the downloads button. With usingUWPFake set, only the downloads button
    // goes. With none of the three set, all stay.
    if ((game.usingUWP || game.usingGDK) && !game.usingUWPFake) {
        setActiveIfPresent(findBelow(editor.campaignEditingButtons, "CampaignWorkshopSubmit"), false);
        setActiveIfPresent(findBelow(editor.chunkPackEditingButtons, "ChunkPackWorkshopSubmit"), false);
    }
    if (game.usingUWP || game.usingGDK || game.usingUWPFake) {
        setActiveIfPresent(editor.loadDownloadsButton, false);
    }
}

struct FieldPart {
    std::string_view name;
    Ref<InputField> LevelEditor::* field;
};

// The names are those of the nodes in the scene, and some differ from the member they fill:
// "ItemsAgent" goes to extraVarStringAgent, "TalkAgent" to extraVarString4Agent and "QuestChunk"
// to specificQuestChunk. The order of the rows is also their order in inputFieldList.
constexpr FieldPart kPanelFields[] = {
    {"TileNameWall", &LevelEditor::tileNameWall},
    {"SpawnChanceWall", &LevelEditor::spawnChanceWall},
    {"OwnedByIDWall", &LevelEditor::ownedByIDWall},
    {"ExtraVarWall", &LevelEditor::extraVarWall},
    {"MultipleInChunkWall", &LevelEditor::multipleInChunkWall},
    {"TileNameFloor", &LevelEditor::tileNameFloor},
    {"SpawnChanceFloor", &LevelEditor::spawnChanceFloor},
    {"OwnedByIDFloor", &LevelEditor::ownedByIDFloor},
    {"ExtraVarFloor", &LevelEditor::extraVarFloor},
    {"MultipleInChunkFloor", &LevelEditor::multipleInChunkFloor},
    {"PrisonFloor", &LevelEditor::prisonFloor},
    {"LayerFloor", &LevelEditor::layerFloor},
    {"DirectionFloor", &LevelEditor::directionFloor},
    {"TileNameObject", &LevelEditor::tileNameObject},
    {"SpawnChanceObject", &LevelEditor::spawnChanceObject},
    {"ImportantObject", &LevelEditor::importantObject},
    {"OwnedByIDObject", &LevelEditor::ownedByIDObject},
    {"ExtraVarObject", &LevelEditor::extraVarObject},
    {"ExtraVarStringObject", &LevelEditor::extraVarStringObject},
    {"ExtraVarString2Object", &LevelEditor::extraVarString2Object},
    {"ExtraVarString3Object", &LevelEditor::extraVarString3Object},
    {"DirectionObject", &LevelEditor::directionObject},
    {"OneOfEachSceneObject", &LevelEditor::oneOfEachSceneObject},
    {"TileNameAgent", &LevelEditor::tileNameAgent},
    {"SpawnChanceAgent", &LevelEditor::spawnChanceAgent},
    {"SpawnChance2Agent", &LevelEditor::spawnChance2Agent},
    {"SpawnChance3Agent", &LevelEditor::spawnChance3Agent},
    {"ImportantAgent", &LevelEditor::importantAgent},
    {"OwnerIDAgent", &LevelEditor::ownerIDAgent},
    {"ExtraVarAgent", &LevelEditor::extraVarAgent},
    {"ItemsAgent", &LevelEditor::extraVarStringAgent},
    {"ItemsAgent2", &LevelEditor::extraVarString2Agent},
    {"ItemsAgent3", &LevelEditor::extraVarString3Agent},
    {"TalkAgent", &LevelEditor::extraVarString4Agent},
    {"DefaultGoalAgent", &LevelEditor::defaultGoalAgent},
    {"ProtectsPropertyAgent", &LevelEditor::protectsPropertyAgent},
    {"PatrolNumAgent", &LevelEditor::patrolNumAgent},
    {"DirectionAgent", &LevelEditor::directionAgent},
    {"ScenarioChunkAgent", &LevelEditor::scenarioChunkAgent},
    {"ScenarioChoiceAgent", &LevelEditor::scenarioChoiceAgent},
    {"TileNameLight", &LevelEditor::tileNameLight},
    {"SpawnChanceLight", &LevelEditor::spawnChanceLight},
    {"LightSizeLight", &LevelEditor::lightSizeLight},
    {"LightSizeMedXLight", &LevelEditor::lightSizeMedXLight},
    {"LightSizeMedYLight", &LevelEditor::lightSizeMedYLight},
    {"OnlyFullLight", &LevelEditor::onlyFullLight},
    {"OnlyMedLight", &LevelEditor::onlyMedLight},
    {"TileNamePatrolPoint", &LevelEditor::tileNamePatrolPoint},
    {"SpawnChancePatrolPoint", &LevelEditor::spawnChancePatrolPoint},
    {"PatrolNumPatrolPoint", &LevelEditor::patrolNumPatrolPoint},
    {"PointNumPatrolPoint", &LevelEditor::pointNumPatrolPoint},
    {"TileNameItem", &LevelEditor::tileNameItem},
    {"SpawnChanceItem", &LevelEditor::spawnChanceItem},
    {"OwnedByIDItem", &LevelEditor::ownedByIDItem},
    {"ObjectCountItem", &LevelEditor::objectCountItem},
    {"TileNameChunk", &LevelEditor::tileNameChunk},
    {"TileNameChunkSelect", &LevelEditor::tileNameChunkSelect},
    {"RotationChunk", &LevelEditor::rotationChunk},
    {"DirectionXChunk", &LevelEditor::directionXChunk},
    {"DirectionYChunk", &LevelEditor::directionYChunk},
    {"QuestChunk", &LevelEditor::specificQuestChunk},
};

/// The chunk's own fields first, then every field of the panel.
void takeFields(LevelEditor& editor) {
    // Emptied first, so a second start doesn't list the fields twice.
    editor.inputFieldList.clear();
    // These four are filled by takeTopParts and takeButtonsAndPanels, so both must have run;
    // otherwise the list would take in members that aren't set yet.
    for (const Ref<InputField> field :
         {editor.chunkDescriptionField, editor.chunkSpecialTypeField, editor.chunkNameField, editor.levelTitleField}) {
        editor.inputFieldList.add(field);
    }
    for (const FieldPart& part : kPanelFields) {
        // One search covers all the panels, so the ending in names like "SpawnChanceWall" and
        // "SpawnChanceFloor" is what keeps the panels' fields apart.
        editor.*part.field = partBelow<InputField>(editor.levelEditorInterfaces, part.name);
        editor.inputFieldList.add(editor.*part.field);
    }
    editor.chunkShapeText = partBelow<Label>(editor.chunkInterface, "ChunkShapeText");
    // The load window has a "ChunkPreviewImage" too. Searching from the chunk panel gets this one
    // and leaves chunkPreviewImage to the window.
    editor.chunkPreviewImageEditor = findBelow(editor.chunkInterface, "ChunkPreviewImage");
}

/// Every caption holds its key; "-" and empty texts are left as they are.
void translateCaptions(LevelEditor& editor) {
    // Takes in inactive labels as well, because many windows and panels are closed at this point
    // and would otherwise keep showing their keys.
    for (const Ref<Label> label : editor.node()->getAllInChildren<Label>(Inactive::Include)) {
        if (!label->text.empty() && label->text != "-") {
            // The translation overwrites the key, so the label itself no longer knows which key it
            // came from.
            label->text = gc->nameDB->GetName(label->text, "Interface");
        }
    }
}

// Joins a translated caption to a value, in the form "Difficulty: 2". The difficulty is read from
// the game controller, while the lighting caption starts as "Full" whatever was set before.
void labelPlaySettings(LevelEditor& editor) {
    const NameDB& names = *gc->nameDB;
    editor.staticChunkDifficultyText->text =
        names.GetName("Difficulty", "Interface") + ": " + std::to_string(gc->staticChunkDifficulty);
    editor.lightingButtonText->text =
        names.GetName("Lighting", "Interface") + ": " + names.GetName("Full", "Interface");
}

}  // namespace

LevelEditor::LevelEditor() = default;

LevelEditor::~LevelEditor() = default;

void LevelEditor::onCreate() {
    // Taken at creation and outside the levelEditing test in onStart, so the menus are at hand
    // even when the editor doesn't come up.
    levelEditorMenus = node()->get<LevelEditorMenus>();
}

void LevelEditor::onStart() {
    // Outside level editing nothing below runs, so the maps, nodes and fields of the editor keep
    // the values they had. Code that can run in that case has to test them before use.
    if (!gc || !gc->levelEditing) {
        return;
    }
    takeTileMaps(*this);
    // Character, publishing and workshop data go back to empty, so nothing entered before this
    // start carries over.
    customCharacterList.clear();
    curCustomCharacterData = {};
    curCustomCharacterData2 = {};
    curCustomCharacterData3 = {};
    curCustomCharacterData4 = {};
    testingCustomCharacterData = {};
    curPublishedFileID = 0;
    curPublishedFileName.clear();
    workshopTitle.clear();
    workshopDescription.clear();
    submittingWorkshopContent = false;
    loadingBlocker = findBelow(node(), "LoadingBlocker");
    loadingBlocker->setActive(true);
    // The order matters from here on: the later steps search below nodes that the earlier ones
    // store. hideStoreButtons needs loadDownloadsButton and the campaign and chunk pack groups,
    // and takeFields needs the panels.
    takeTopParts(*this);
    takeButtonsAndPanels(*this);
    takeChunkBoxes(*this);
    takeWindows(*this);
    takeLoadWindow(*this);
    hideStoreButtons(*this);
    interfaceTypeText->text = gc->nameDB->GetName("CampaignMode", "Interface");
    takeFields(*this);
    chunkLoadBasic = componentOf<ChunkLoadBasic>(findInScene("ChunkLoadBasic"));
    loadScrollbarPosAll.clear();
    // Fills rows 0 to 99, so a position can be stored by index without growing the list first. 1
    // is also the value beginLoadRows gives the bar for a new list.
    for (int row = 0; row < kScrollPositionRows; ++row) {
        loadScrollbarPosAll.add(1.0F);
    }
    testingCharacter = "Hobo";
    translateCaptions(*this);
    // Follows translateCaptions because it writes finished text; the other way round, "Difficulty:
    // 2" would be looked up as if it were a key.
    labelPlaySettings(*this);
    // Stays last, so that the switch to the campaign mode finds the parts taken, the lists filled
    // and the captions translated, and so that text it writes isn't run through translateCaptions.
    PressedCampaignsButton2();
}

}  // namespace gorvanth
