/*
 * Drives the buttons of in-game panels from setup to press. A list cell gets its row through
 * RefreshContent, which copies the record's state and then has DoUpdate set the look; other
 * buttons find their interface and player in RealStart. In each frame onUpdate measures the
 * labels, picks the background and takes the selected button's input, and onLateUpdate then sizes
 * the object buttons. Presses on rows end at the list's owner, other presses in PushButton, which
 * goes by the node's name. The width measures are static and shared by all helpers, so measuring
 * has to come before sizing.
 */
#include "menus/lists/button_helper.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

/// A press counts once the list has been open this long, unless time stands still.
constexpr float kPressDelay = 0.75f;
/// The background's alpha in every state.
constexpr float kBackgroundAlpha = 192.0f / 255.0f;

/// Object buttons are at least this wide, with this much room beside the widest label.
constexpr float kLeastButtonWidth = 233;
constexpr float kButtonMargin = 50;
/// The phone counts every label at least this wide.
constexpr float kPhoneLabelWidth = 480;
/// A measure beyond this is taken for a mistake, and the buttons fall back to their least width.
constexpr float kMostLabelWidth = 2000;
// Given in the doubled unit of labelWidth: 62 * 0.5 + 50 = 81, which the least width of 233 then
// overrides.
constexpr float kFallbackLabelWidth = 62;

/// The world-space interface of the player named by the button's fourth ancestor, for a button placed outside it.
Ref<WorldSpaceGUI> worldSpaceGUIOfAncestor(Ref<Node> button) {
    Ref<Node> ancestor = button;
    // The climb starts at the button itself, so four steps end at its parent's parent's parent's
    // parent. A shorter chain leaves the ancestor null.
    for (int up = 0; up < 4 && ancestor; up++) {
        ancestor = ancestor->parent();
    }
    if (!ancestor) {
        return {};
    }
    const Ref<Agent> players[] = {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
    // Names count from 1 and the array from 0: "WorldSpaceGUIP3" matches at i = 2 and gives the
    // interface of playerAgent3.
    for (int i = 0; i < 4; i++) {
        if (ancestor->name == fmt::format("WorldSpaceGUIP{}", i + 1) && players[i]) {
            return players[i]->worldSpaceGUI;
        }
    }
    return {};
}

// The comparison is strict, so a list open for exactly 0.75 still refuses the press. A time scale
// of 0 opens the window at once, since a timer that runs on scaled time would stand still below
// the delay.
bool pressWindowOpen(float timeOnMenu) {
    return timeOnMenu > kPressDelay || Time::timeScale() == 0;
}

/// The quest sheet of the first player or the menu is in front: the list takes no presses.
bool somethingInFront() {
    // Looks at the first player's sheet whichever player presses. Each link is tested before it is
    // followed, so an interface that does not exist yet counts as not in front.
    const Ref<MainGUI> firstGUI = gc->playerAgent ? gc->playerAgent->mainGUI : Ref<MainGUI>();
    const bool questSheetShown = firstGUI && firstGUI->questSheetScript && firstGUI->questSheetScript->canvasEnabled;
    const bool menuOpen = gc->mainGUI && gc->mainGUI->menuGUI && gc->mainGUI->menuGUI->onMenu;
    return questSheetShown || menuOpen;
}

/// The rows of the list that a cell or a feeder names, or null for a list it does not know.
List<Shared<ButtonData>>* rowsOf(std::string_view menuType, Ref<ScrollingMenu> menu, Ref<CharacterCreation> creation) {
    // The result points into the owner's own list and is no copy, so callers look it up again each
    // time instead of keeping it.
    if (menuType == "ScrollingMenu") {
        return menu ? &menu->buttonsData : nullptr;
    }
    if (menuType == "LevelEditorLoad") {
        return gc->levelEditor ? &gc->levelEditor->buttonsDataLoad : nullptr;
    }
    // The five names below belong to character creation, so without it none of them can match and
    // its members must not be addressed.
    if (!creation) {
        return nullptr;
    }
    const std::pair<std::string_view, List<Shared<ButtonData>>*> lists[] = {
        {"Load", &creation->buttonsDataLoad},          {"Traits", &creation->buttonsDataTraits},
        {"Items", &creation->buttonsDataItems},        {"Abilities", &creation->buttonsDataAbilities},
        {"BigQuest", &creation->buttonsDataBigQuests},
    };
    for (const auto& [name, rows] : lists) {
        if (name == menuType) {
            return rows;
        }
    }
    return nullptr;
}

constexpr float kRowTextInset = 14;
constexpr engine::Insets kRowSlice{3, 3, 3, 3};
/// The place of the plain row's look, unselected, among the interface's sprites.
constexpr int kPlainRowSprite = 18;

}  // namespace

// Puts the background, the button and the helper on the root itself and the label on a child. The
// parts are handed straight to the helper, whose takeParts looks only for those still empty.
void buildListRow(Ref<Node> root, Vec2 size, void (ButtonHelper::*press)()) {
    const Widget row = Widget(root).size(size);
    const Ref<Image> background = row.add<Image>();
    background->slice = kRowSlice;
    const Ref<Button> control = row.add<Button>();
    // The pointer's hover swaps the background for the row's highlighted one; every other state keeps the one the
    // row's state chose.
    control->transition = engine::Transition::SpriteSwap;
    background->widget = control;
    // The child's name matters: takeParts finds a label by "Text".
    const Widget text = row.label("Text").floating().fill({kRowTextInset, 2, kRowTextInset, 2}).bestFit();
    text.get<Label>()->wraps = false;
    text.passive();
    ButtonHelper& helper = *row.add<ButtonHelper>();
    // A row that can never be pressed and carries no mark keeps the look it starts with: a plain row, not a bare tint
    // that its words are lost on.
    background->sprite = gc->gameResources->gui[kPlainRowSprite];
    helper.image = background;
    helper.button = control;
    // The button doubles as the selectable, which isSelection compares with the interface's
    // current selection.
    helper.selectable = control;
    helper.myText = text.get<Label>();
    // The handler keeps a reference to the helper and tests it first, so a click with no helper
    // behind it does nothing. The member pointer lets each kind of list choose its own press
    // method.
    control->onClick.add([cell = Ref<ButtonHelper>(&helper), press] {
        if (cell) {
            ((*cell).*press)();
        }
    });
}

// Opens the lookup to other files, so that the cells here and ScrollerController read the same
// rows for the same name.
List<Shared<ButtonData>>* listRowsNamed(std::string_view menuType, Ref<ScrollingMenu> menu,
                                        Ref<CharacterCreation> creation) {
    return rowsOf(menuType, menu, creation);
}

void ButtonHelper::onCreate() {
    canvas = node()->get<Canvas>();
    // A canvas on the button itself wins; otherwise the one two levels up is taken, and the parent
    // between them is not searched.
    if (!canvas && node()->parent() && node()->parent()->parent()) {
        canvas = node()->parent()->parent()->get<Canvas>();
    }
    // Remembers whether there is a canvas to obey: updates stop while it is switched off, and a
    // button without one is not held back.
    hasCanvas = static_cast<bool>(canvas);
    takeParts();
    const GameResources& gr = *gc->gameResources;
    // Pairs the address of each sprite field with its index in the interface's sprites. The first
    // two are the layout's defaults, which takePlayerColours may replace later, so this has to run
    // before RealStart.
    const std::pair<const Sprite**, int> sprites[] = {
        {&solidObjectButton, 17},
        {&solidObjectButton2, kPlainRowSprite},
        {&solidObjectButtonSelected, 29},
        {&solidObjectButtonSelected2, 30},
        {&solidObjectButtonLocked, 22},
        {&solidObjectButtonLocked2, 23},
        {&solidObjectButtonRed, 27},
        {&solidObjectButtonRed2, 28},
        {&solidObjectButtonGrey, 51},
        {&solidObjectButtonGrey2, 52},
        {&edgesNoTop, 36},
        {&edgesNoTopOrBottom, 37},
        {&edgesNoBottom, 34},
    };
    for (const auto& [field, index] : sprites) {
        *field = gr.gui[index];
    }
    // A new button starts every player's measure of the widest label again.
    biggestSize = {};
    revertBiggestSize = {};
    gc->buttonHelpersList.add(this);
}

void ButtonHelper::onEnable() {
    if (!realStarted) {
        start(WaitForGameEvents(), "WaitForGameEvents");
    }
}

Routine ButtonHelper::WaitForGameEvents() {
    while (!gc->gameEventsStarted) {
        co_await nextFrame();
    }
    // Tested again after the wait, because DoUpdate or onLateUpdate may have run RealStart in the
    // meantime.
    if (!realStarted) {
        RealStart();
    }
}

/// The parts that the layout did not hand over. Those built after the helper are found at the start.
void ButtonHelper::takeParts() {
    if (!selectable) {
        selectable = node()->get<Selectable>();
    }
    if (!button) {
        button = node()->get<Button>();
    }
    if (!image) {
        image = node()->get<Image>();
    }
    // Looks for a plain label only when neither kind is known, so a layout that gives just a
    // rich-text label keeps myText empty.
    if (!myText && !myTextPro) {
        if (const Ref<Node> text = node()->find("Text")) {
            myText = text->get<Label>();
        }
    }
    // The rich-text label comes first where both exist, as it does in ButtonText and labelWidth.
    const Ref<Label> label = myTextPro ? myTextPro : myText;
    // The rects are taken anew on every call, unlike the parts above, since the label may have
    // been found only just now.
    myTextRect = label ? label->node()->get<RectNode>() : Ref<RectNode>();
    myRect = node()->get<RectNode>();
    if (const Ref<Node> edges = node()->find("ButtonEdges")) {
        buttonEdgesRect = edges->get<RectNode>();
        if (!buttonEdgesImage) {
            buttonEdgesImage = edges->get<Image>();
        }
    }
    // The second edges are overwritten on every call, and become empty when the child is missing.
    const Ref<Node> edges2 = node()->find("ButtonEdges2");
    buttonEdges2Rect = edges2 ? edges2->get<RectNode>() : Ref<RectNode>();
    buttonEdges2Image = edges2 ? edges2->get<Image>() : Ref<Image>();
}

void ButtonHelper::FindTextPro() {
    if (myTextPro) {
        return;
    }
    // Tries "Text" before "TextPro". Each miss is logged, even if a later try finds the label.
    for (const char* name : {"Text", "TextPro"}) {
        const Ref<Node> child = node()->find(name);
        myTextPro = child ? child->get<Label>() : Ref<Label>();
        if (myTextPro) {
            return;
        }
        logWarning(fmt::format("{} has no rich-text label on its child \"{}\"", node()->name, name));
    }
    // The last resort goes by type alone, whatever the child is called.
    myTextPro = node()->getInChildren<Label>();
    if (!myTextPro) {
        logWarning(node()->name + " has no rich-text label");
    }
}

void ButtonHelper::RealStart() {
    // Both flags are set before the early returns below, so a button that leaves early still
    // counts as started.
    realStarted = true;
    didRealStart = true;
    if (gc->changeFont && myText) {
        gc->SetFont(myText);
    }
    takeParts();
    const std::string& name = node()->name;
    // The text may stand anywhere in the name, so "ItemButton3" stops here and its interface and
    // player are not looked up.
    if (name.find("ItemButton") != std::string::npos) {
        return;
    }
    const Ref<Node> parent = node()->parent();
    // References that are already set are kept; only empty ones are searched for, from the parent
    // upwards.
    if (!mainGUI && parent) {
        mainGUI = parent->getInParent<MainGUI>();
    }
    if (!worldSpaceGUI && parent) {
        worldSpaceGUI = parent->getInParent<WorldSpaceGUI>();
        if (!worldSpaceGUI) {
            worldSpaceGUI = worldSpaceGUIOfAncestor(node());
        }
    }
    // The world-space interface does not hang under the main one, so its buttons take it from there.
    if (!mainGUI && worldSpaceGUI) {
        mainGUI = worldSpaceGUI->mainGUI;
    }
    // The player follows from the interface, so this has to come after both ways of finding it.
    if (mainGUI) {
        agent = mainGUI->agent;
    }
    // List buttons have their interface and player by now but skip the player's colours.
    if (name.find("Scrolling") != std::string::npos || name.find("CharacterCreation") != std::string::npos) {
        return;
    }
    // The player's number picks the colours, so the agent must be known first.
    if (gc->localCoop() && agent) {
        takePlayerColours();
    }
}

/// Players 2 to 4 see their buttons in their own colours; player 1 keeps the layout's.
void ButtonHelper::takePlayerColours() {
    const struct {
        int normal;
        int unselected;
        Color edges;
        Color edges2;
    } kColours[] = {
        {24, 19, Color::bytes(0, 195, 33), Color::bytes(0, 203, 26)},
        {25, 20, Color::bytes(195, 0, 190), Color::bytes(183, 0, 203)},
        {26, 21, Color::bytes(203, 155, 0), Color::bytes(195, 157, 0)},
    };
    const int player = agent->isPlayer;
    // Guards the table index below: any other number would read outside its three entries.
    if (player < 2 || player > 4) {
        return;
    }
    // The table starts with player 2, so player 3 reads entry 1 and gets sprites 25 and 20.
    const auto& colours = kColours[player - 2];
    const GameResources& gr = *gc->gameResources;
    solidObjectButton = gr.gui[colours.normal];
    solidObjectButton2 = gr.gui[colours.unselected];
    if (buttonEdgesImage) {
        buttonEdgesImage->color = colours.edges;
    }
    if (buttonEdges2Image) {
        buttonEdges2Image->color = colours.edges2;
    }
}

// Asks for another RealStart: the next onLateUpdate that gets past its canvas check sees the
// cleared flag and runs it again. realStarted stays set, so DoUpdate goes on working until then.
void ButtonHelper::RealStartB() {
    didRealStart = false;
}

void ButtonHelper::RefreshCellView() {
    const List<Shared<ButtonData>>* rows = rowsOf(menuType, scrollingMenu, characterCreation);
    // The list may have changed since the cell was filled. With 5 rows, index 5 is refused and the
    // cell keeps what it showed.
    if (rows && dataIndex >= 0 && dataIndex < rows->size()) {
        RefreshContent((*rows)[dataIndex]);
    }
}

// Copies a row record into the cell and then sets the look. Cells are used again for other rows,
// so false and empty values are written too; a field left out would still show the row before. The
// record is read untested and must not be null.
void ButtonHelper::RefreshContent(Shared<ButtonData> myData) {
    const ButtonData& data = *myData;
    menuType = data.menuType;
    scrollingButtonType = data.scrollingButtonType;
    node()->setActive(data.isActive);
    scrollingHighlighted = data.scrollingHighlighted;
    scrollingHighlighted2 = data.scrollingHighlighted2;
    scrollingHighlighted3 = data.scrollingHighlighted3;
    scrollingHighlighted4 = data.scrollingHighlighted4;
    if (button) {
        button->interactable = data.interactable;
    }
    mainGUI = data.mainGUI;
    worldSpaceGUI = data.worldSpaceGUI;
    scrollingMenu = data.scrollingMenu;
    characterCreation = data.characterCreation;
    canvas = data.canvas;
    hasCanvas = data.hasCanvas;
    // Keeps the cell out of the label measure and the object-button sizing from now on.
    isScrollingMenuButton = true;
    if (myText) {
        myText->bestFit = data.resizeTextForBestFit;
    }
    scrollingButtonNum = data.scrollingButtonNum;
    agent = data.agent;
    scrollingButtonUnlock = data.scrollingButtonUnlock;
    scrollingButtonItem = data.scrollingButtonItem;
    scrollingButtonTrait = data.scrollingButtonTrait;
    scrollingButtonConfigName = data.scrollingButtonConfigName;
    scrollingButtonAgentName = data.scrollingButtonAgentName;
    scrollingButtonLevelFeeling = data.scrollingButtonLevelFeeling;
    // The group is added when the cell first needs one and found again on later loads.
    node()->getOrAdd<CanvasGroup>()->alpha = static_cast<float>(data.canvasGroupAlpha);
    setButtonText(data.buttonText);
    saveCharacterData = data.saveCharacterData;
    chunkData = data.chunkData;
    levelData = data.levelData;
    campaignData = data.campaignData;
    chunkPackData = data.chunkPackData;
    // The fallback is written into the shared record and not just into this cell, so it is still
    // there when another cell shows the row.
    if (!myData->highlightedSprite && gc->mainGUI && gc->mainGUI->scrollingMenuScript) {
        myData->highlightedSprite = gc->mainGUI->scrollingMenuScript->solidObjectButton;
    }
    if (button) {
        // The editor's load list is stepped through by the keys and the pads as a window's buttons are: the row they
        // select looks as the one under the pointer does.
        const bool keyed = menuType == "LevelEditorLoad";
        button->sprites = {.highlighted = myData->highlightedSprite,
                           .selected = keyed ? myData->highlightedSprite : nullptr};
    }
    // Comes after the copying, because the look depends on the highlights, the button's
    // interactable flag and the agent set above.
    DoUpdate(true);
    // The selected cell may now show a different row, so its details are brought up to date
    // without waiting for the pointer.
    if (isSelection()) {
        guarded("Error in RefreshContent: ", this, [&] { EnteredSlot(); });
    }
}

std::string ButtonHelper::ButtonText() const {
    if (myTextPro) {
        return myTextPro->text;
    }
    return myText ? myText->text : std::string();
}

void ButtonHelper::setButtonText(std::string text) {
    if (myTextPro) {
        myTextPro->text = text;
    }
    // FindTextPro can leave both fields naming the same label, which is then written once. The
    // text is moved only here, at its last use, since the rich-text label above needs its own
    // copy.
    if (myText && myText != myTextPro) {
        myText->text = std::move(text);
    }
}

bool ButtonHelper::isSelection() const {
    // The selection is tested for being set before it is compared. Otherwise a button without a
    // selectable would match an interface that has nothing selected, as both are null.
    return agent && agent->mainGUI && agent->mainGUI->curSelected && agent->mainGUI->curSelected == selectable;
}

void ButtonHelper::DoUpdate(bool onlySetImages) {
    if (hasCanvas && canvas && !canvas->enabled()) {
        return;
    }
    // Normally nothing happens until the game's events have begun, loading is complete and
    // RealStart has run. An open character creation is the exception: its buttons go on
    // regardless, and start themselves first if they have to.
    if (!(gc->gameEventsStarted && gc->loadComplete && realStarted)) {
        if (!gc->mainGUI || !gc->mainGUI->openedCharacterCreation) {
            return;
        }
        if (!realStarted) {
            RealStart();
        }
    }
    // Rows and item buttons do not share the object buttons' common width, so their labels must
    // not widen it.
    if (!isItemButton && !isScrollingMenuButton) {
        measureLabel();
    }
    const bool selected = isSelection();
    if (image) {
        // The first entry that applies wins, so a mark outranks the plain look: a row with both
        // scrollingHighlighted and scrollingHighlighted3 shows the Selected pair. If none applies,
        // the sprite is not touched.
        const std::pair<bool, std::pair<const Sprite*, const Sprite*>> looks[] = {
            {scrollingHighlighted, {solidObjectButtonSelected, solidObjectButtonSelected2}},
            {scrollingHighlighted2, {solidObjectButtonLocked, solidObjectButtonLocked2}},
            {scrollingHighlighted3, {solidObjectButtonRed, solidObjectButtonRed2}},
            {scrollingHighlighted4, {solidObjectButtonGrey, solidObjectButtonGrey2}},
            {button && button->interactable, {solidObjectButton, solidObjectButton2}},
        };
        for (const auto& [applies, sprites] : looks) {
            if (applies) {
                image->sprite = selected ? sprites.first : sprites.second;
                break;
            }
        }
    }
    // The frame's update passes false and may press; RefreshContent passes true, so loading a row
    // into the selected cell cannot press it.
    if (selected && !onlySetImages) {
        takeSelectedInput();
    }
    if (image) {
        // White leaves the sprite's own colours as they are, so only the alpha has an effect.
        image->color = Color(1, 1, 1, kBackgroundAlpha);
    }
}

// Runs only for the selected button, so the agent can be used untested: isSelection has already
// required it.
void ButtonHelper::takeSelectedInput() {
    // A pad has no pointer to enter the button with, so being selected stands in for hovering and
    // shows the details each frame.
    if (agent->controllerType != "Keyboard" && !gc->phoneVersion) {
        EnteredSlot();
    }
    PlayerControl& control = *gc->playerControl;
    const bool free = !somethingInFront();
    // On the keyboard, Return and Enter push a bubble's button as they do every menu's; E is both, and pushes once.
    const bool keyboardSubmit =
        worldSpaceGUI && agent->controllerType == "Keyboard" &&
        (control.pressButtonDown("UISubmit", agent) || control.pressButtonDown("UISubmit2", agent));
    // Players count from 1 and the names of their interact buttons from 0, so player 1 reads entry
    // 0. A button with a world-space interface also waits until timeOnObjectButtons is 0 or less;
    // one without it skips that test.
    if ((control.pressButtonDown(control.interactStr[agent->isPlayer - 1], agent) || keyboardSubmit) && free &&
        (!worldSpaceGUI || worldSpaceGUI->timeOnObjectButtons <= 0)) {
        PushButton();
    }
    // Submit on a pad presses list rows. The keyboard is left out, since its submit is taken above
    // and only for world-space buttons.
    if (control.pressButtonDown("UISubmit", agent) && free && agent->controllerType != "Keyboard") {
        // This path calls the press methods directly instead of going through the button's click,
        // so it has to check the interactable flag itself.
        const bool usable = button && button->interactable;
        if (scrollingMenu && usable) {
            PressedScrollingMenuButton();
        } else if (characterCreation && usable && !gc->mainGUI->characterCreationScript->cantPressButtons) {
            PressedCharacterCreationButton();
        }
    }
}

void ButtonHelper::onUpdate() {
    DoUpdate(false);
}

void ButtonHelper::onLateUpdate() {
    if ((hasCanvas && canvas && !canvas->enabled()) || !gc->gameEventsStarted) {
        return;
    }
    // Catches a button that has not started yet as well as one that RealStartB has sent round
    // again.
    if (!realStarted || !didRealStart) {
        RealStart();
    }
    // Sizing waits for the late update so that the labels measured in this frame's updates can
    // count.
    UpdateButtonSize();
}

/// The width of the label's text, at the label's scale.
float ButtonHelper::labelWidth() const {
    const Ref<Label> label = myTextPro ? myTextPro : myText;
    if (!label) {
        return 0;
    }
    // The result is twice the scaled width: a text 150 wide at scale 1 gives 300. UpdateButtonSize
    // halves it again, so the two factors must change together.
    return label->preferredWidth() * label->node()->localScale().x * 2;
}

// An object button is whatever remains once list buttons, item buttons and the quest button are
// ruled out; no flag marks it as one.
bool ButtonHelper::isObjectButton() const {
    return !scrollingMenu && !characterCreation && !isItemButton && !isScrollingMenuButton &&
           node()->name != "QuestActionButton";
}

/// Each local player's widest label of the frame; the first button of a frame starts the measure afresh.
void ButtonHelper::measureLabel() {
    float width = labelWidth();
    if (gc->phoneVersion) {
        // On the phone a short label still counts as 480, which makes the button at least 480 *
        // 0.5 + 50 = 290 wide. A wider title raises that further.
        width = std::max({width, kPhoneLabelWidth, titleNameWidth});
    }
    // The slot is the player's place in the list, and places past the fourth have none. Only the
    // entry of this button's own local player is changed.
    for (int i = 0; i < gc->playerAgentList.size() && i < biggestSize.size(); i++) {
        if (gc->playerAgentList[i] != agent || !agent || !agent->localPlayer) {
            continue;
        }
        // The flag was left by the last sizing. Dropping the old width lets the buttons narrow
        // again; without this the maximum could only grow.
        if (revertBiggestSize[i]) {
            revertBiggestSize[i] = false;
            biggestSize[i] = 0;
        }
        biggestSize[i] = std::max(biggestSize[i], width);
    }
}

void ButtonHelper::UpdateButtonSize() {
    if (!isObjectButton()) {
        return;
    }
    for (int i = 0; i < gc->playerAgentList.size() && i < biggestSize.size(); i++) {
        if (gc->playerAgentList[i] != agent || !agent || !agent->localPlayer) {
            continue;
        }
        // This button goes by its own label and not by the widest one.
        if (node()->name == "TakeAllButton") {
            const Ref<Label> label = myTextPro ? myTextPro : myText;
            biggestSize[i] = label ? label->preferredWidth() * label->node()->localScale().x * 2 : 0;
        }
        // The flag is cleared here, so a freshly opened button uses the fallback for one sizing
        // and the measured width afterwards.
        if (biggestSize[i] > kMostLabelWidth || justOpened) {
            biggestSize[i] = kFallbackLabelWidth;
            justOpened = false;
        }
        // A measure of 400 gives 400 * 0.5 + 50 = 250. One of 300 gives 200, which is raised to
        // 233.
        const float width = std::max(kLeastButtonWidth, biggestSize[i] * 0.5f + kButtonMargin);
        if (myRect) {
            // The label keeps its margins as the button widens or narrows.
            if (myTextRect && myTextRect != myRect) {
                // Adds the button's change in width to the label, so it must run while myRect
                // still has the old one. When the button goes from 233 to 250, a label of 205
                // becomes 222. The lower bound keeps the width from going negative.
                myTextRect->setWidth(std::max(0.0f, myTextRect->width() + width - myRect->width()));
            }
            myRect->setWidth(width);
            // The edges copy the button's whole size, so they follow once its new width is set.
            for (const Ref<RectNode> edges : {buttonEdgesRect, buttonEdges2Rect}) {
                if (edges) {
                    edges->setSize(myRect->size());
                }
            }
        }
        // Only measureLabel acts on this flag, so the player's other buttons sized in the same
        // frame still read the width.
        revertBiggestSize[i] = true;
    }
}

void ButtonHelper::onPointerEnter(const PointerEvent& /*event*/) {
    // Pads are left out, because their selection and not the pointer opens the slot. On the phone
    // the entry counts even without an agent.
    if (gc->phoneVersion || (agent && agent->controllerType == "Keyboard")) {
        EnteredSlot();
    }
}

void ButtonHelper::onPointerExit(const PointerEvent& /*event*/) {
    // On the phone a slot is also closed from EnteredSlot, when another button takes over the
    // selection.
    if (agent && agent->controllerType == "Keyboard") {
        ExitSlot();
    }
}

void ButtonHelper::EnteredSlot() {
    if (gc->phoneVersion && agent && agent->mainGUI) {
        MainGUI& gui = *agent->mainGUI;
        // Entering a button on the phone also selects it. The previous button is found through
        // curSelected, so its ExitSlot has to run before the new selection is stored; that call
        // empties curSelected, and the assignment below fills it again.
        if (gui.curSelected != selectable) {
            guarded("Error in EnteredSlot: ", this, [&] {
                if (gui.curSelected) {
                    if (const Ref<ButtonHelper> previous = gui.curSelected->node()->get<ButtonHelper>()) {
                        previous->ExitSlot();
                    }
                }
            });
            gui.curSelected = selectable;
        }
    }
    // The first owner that is set shows the details, so a row of the scrolling menu never reaches
    // the editor. The object's tooltip comes last, and only for objects whose buttons have
    // tooltips.
    if (scrollingMenu) {
        scrollingMenu->ShowDetails(this);
    } else if (characterCreation) {
        characterCreation->ShowDetails(this);
    } else if (gc->levelEditing && gc->levelEditor) {
        gc->levelEditor->ShowDetails(this);
    } else if (agent && agent->interactionHelper && agent->interactionHelper->interactionObjectReal &&
               agent->interactionHelper->interactionObjectReal->buttonsHaveTooltips) {
        agent->mainGUI->invInterface->ShowTooltip({0, 0, 0}, {}, node()->name);
    }
}

void ButtonHelper::ExitSlot() {
    if (!agent || !agent->mainGUI) {
        return;
    }
    agent->mainGUI->invInterface->HideTooltip();
    // Gives up the selection only while it is still this button's, so leaving one button does not
    // deselect another.
    if (gc->phoneVersion && agent->mainGUI->curSelected == selectable) {
        agent->mainGUI->curSelected = {};
    }
}

void ButtonHelper::PressedScrollingMenuButtonMouse() {
    // A tap on the phone shows the row's details instead of pressing it, except in level editing,
    // where it goes on to the press.
    if (gc->phoneVersion && !gc->sessionDataBig->levelEditing) {
        EnteredSlot();
        return;
    }
    if (gc->localCoop()) {
        // A click can come from the mouse or from a submit. A mouse button released in this frame
        // settles it for the mouse, and the pads need no check.
        if (Input::mouseUp(0)) {
            PressedScrollingMenuButton();
            return;
        }
        // A pad's submit belongs to that player's own selected row.
        const PlayerControl& control = *gc->playerControl;
        // Entries 1 to 3 are checked in four-player mode and entry 1 alone otherwise. If one of
        // them submits in this frame, the click is dropped here, as takeSelectedInput sees to that
        // player's press.
        const int others = gc->fourPlayerMode ? 3 : 1;
        for (int i = 1; i <= others; i++) {
            if (control.mappedPlayer[i] && control.mappedPlayer[i]->buttonDown("UISubmit")) {
                return;
            }
        }
    }
    PressedScrollingMenuButton();
}

// Sends the press to the row's owner: the scrolling menu if there is one, else the editor during
// level editing, else character creation.
void ButtonHelper::PressedScrollingMenuButton() {
    if (!scrollingMenu) {
        if (gc->levelEditing) {
            gc->levelEditor->PressedScrollingMenuButton(this);
        } else {
            PressedCharacterCreationButton();
        }
        return;
    }
    // The list must have been open long enough and must also accept presses. A press that fails
    // either test is dropped and not kept for later.
    if (pressWindowOpen(scrollingMenu->timeOnMenu) && scrollingMenu->canPressButtons) {
        scrollingMenu->PushedButton(this);
    }
}

void ButtonHelper::PressedCharacterCreationButton() {
    if (!characterCreation) {
        return;
    }
    // The same two conditions, read from character creation's own timer and flag.
    if (pressWindowOpen(characterCreation->timeOnMenu) && characterCreation->canPressButtons) {
        characterCreation->PushedButton(this, false);
    }
}

// Turns the node's name into an action, so renaming such a node cuts its button off. Names are
// compared whole, which keeps "ObjectButton1" apart from "ObjectButton12"; a name that matches
// nothing has no effect.
void ButtonHelper::PushButton() {
    const std::string& name = node()->name;
    for (int i = 1; i <= 4; i++) {
        if (name == fmt::format("ItemButton{}", i)) {
            mainGUI->invInterface->PressedItemButton(i);
            return;
        }
    }
    for (int i = 1; i <= 12; i++) {
        if (name == fmt::format("ObjectButton{}", i)) {
            // The number in the name is passed on as it stands, counted from 1.
            agent->worldSpaceGUI->PressedButton(i);
            return;
        }
    }
    if (name == "TakeAllButton") {
        agent->worldSpaceGUI->TakeAllFromChest();
    } else if (name == "QuestActionButton") {
        // The slot is looked for on the button's parent, and without one the press does nothing.
        if (const Ref<QuestSlot> slot = node()->parent()->get<QuestSlot>()) {
            slot->PushedButton();
        }
    }
}

}  // namespace gorvanth
