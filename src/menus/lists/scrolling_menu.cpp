/*
 * Opens, fills and closes the list window, with menuType deciding the title, the row count and how
 * a row is filled. onCreate looks up the window's parts; OpenScrollingMenu then resets the
 * details, sets the head and row count, drops the old rows, builds new ones into buttonsData and
 * has the ScrollerController reload. MakeButtonsVisible finishes the opening over the next two
 * frames, restoring selection and scroll position. After a choice, delayed routines open another
 * list, close the personal window or move on to the next level.
 */
#include "menus/lists/scrolling_menu.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "level/building/level_seed.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/widgets/non_clickable_gui.h"
#include "menus/widgets/nugget_slot.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// onCreate copies either the phone pair or the other pair into yOffset and numButtonsOnScreen,
// from which content heights and scroll positions are worked out.
constexpr float kPhoneRowHeight = 76.0f;
constexpr float kRowHeight = 46.0f;
constexpr float kPhoneRowsOnScreen = 6.0f;
constexpr float kRowsOnScreen = 12.0f;
/// A flung list on the phone coasts on longer: it keeps this share of its speed after a second.
constexpr float kPhoneDecelerationRate = 0.25f;
// Row count for a menuType that openHead has no case for; with rows of 46 the content becomes 24 *
// 46 = 1104 high.
constexpr int kOtherListRows = 24;
constexpr float kAfterChoiceWait = 1.0f;
constexpr float kAfterVoteWait = 3.0f;

// Returns an empty Ref when `under` is empty or the path finds nothing, so a lookup may start from
// a part that this window lacks.
template <class T>
Ref<T> partNamed(Ref<Node> under, std::string_view path) {
    const Ref<Node> found = under ? under->find(path) : Ref<Node>();
    return found ? found->get<T>() : Ref<T>();
}

void setActive(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

// Switches the component's whole node. A Ref<Node> argument picks the plain overload above, which
// is the better match, so this one serves labels, scroll views and other components.
template <class T>
void setActive(Ref<T> component, bool active) {
    if (component) {
        component->node()->setActive(active);
    }
}

void setText(Ref<Label> label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// Colour tags of the players' titles.
std::string playerColour(int player) {
    // Player 1 has no case of its own and shares the default with any number outside 2 to 4.
    switch (player) {
        case 2:
            return "<color=#00ff00>";
        case 3:
            return "<color=#ff00ff>";
        case 4:
            return "<color=#ffa500>";
        default:
            return "<color=#00ffff>";
    }
}

struct MenuHead {
    std::string_view type;
    std::string_view title;
};

/// The title key of each list; a list not named keeps the title it had.
constexpr MenuHead kHeads[] = {
    {"Traits", "TraitSelection"},
    {"LevelFeelings", "LevelFeelings"},
    {"Rewards", "RewardSelection"},
    {"UpgradeTrait", "UpgradeTrait"},
    {"RemoveTrait", "RemoveTrait"},
    {"ChangeTraitRandom", "ChangeTraitRandom"},
    {"Items", "ItemUnlocks"},
    {"TraitUnlocks", "TraitUnlocks"},
    {"Loadouts", "Loadouts"},
    {"Challenges", "Challenges"},
    {"Floors", "Floors"},
    {"Achievements", "Achievements"},
    {"CharacterSelect", "CharacterSelectScrolling"},
    {"RewardConfigs", "RewardConfigs"},
    {"TraitConfigs", "TraitConfigs"},
    {"MutatorConfigs", "MutatorConfigs"},
};

bool isConfigType(std::string_view type) {
    return oneOf(type, {"RewardConfigs", "TraitConfigs", "MutatorConfigs"});
}

}  // namespace

ScrollingMenu::ScrollingMenu() = default;

ScrollingMenu::~ScrollingMenu() = default;

void ScrollingMenu::onCreate() {
    // takeParts only looks parts up, so a window without its list has to be built before that
    // call.
    if (!node()->find("ScrollViewNew")) {
        buildScrollingMenuWindow(node());
    }
    takeParts();
    scrollBarFreeItems = 1;
    if ((gc->sessionDataBig->gameLanguage == "schinese" || gc->sessionDataBig->specialCharacterSizeFitting) &&
        detailsText) {
        detailsText->bestFit = false;
    }
    if (gc->phoneVersion) {
        if (instructionMobile) {
            instructionMobile->setActive(true);
            setActive(instructionText, false);
        }
        if (scrollViewNew) {
            scrollViewNew->inertia = true;
            scrollViewNew->decelerationRate = kPhoneDecelerationRate;
        }
        setActive(node()->find("TouchCheckerMobile"), true);
    }
    if (instructionText2) {
        instructionText2OriginalPosition = Vec2(instructionText2->node()->localPosition());
    }
    if (instructionTextImage2) {
        instructionTextImage2OriginalPosition = Vec2(instructionTextImage2->node()->localPosition());
    }
    // The row height is set before shouldScrolldistance, which is derived from it.
    yOffset = gc->phoneVersion ? kPhoneRowHeight : kRowHeight;
    canPressButtons = true;
    numButtonsOnScreen = gc->phoneVersion ? kPhoneRowsOnScreen : kRowsOnScreen;
    if (scrollView) {
        // Half of what remains of the view's height after one row, which is the distance from the
        // top to a centred row: a view 552 high with rows of 46 gives (552 - 46) / 2 = 253.
        shouldScrolldistance = (scrollView->node()->get<RectNode>()->height() - yOffset) / 2;
    }
    guarded("Error finding the ScrollerController: ", this, [&] {
        scrollerController = partNamed<ScrollerController>(node(), "ScrollerController");
        // This names the window as the source of the rows and stays the same for each list; the
        // window's own menuType says which list is open.
        scrollerController->menuType = "ScrollingMenu";
    });
    const GameResources& gr = *gc->gameResources;
    // The sprites are taken by fixed position, so reordering gameResources->gui changes how the
    // rows look.
    solidObjectButton = gr.gui[17];
    solidObjectButtonSelected = gr.gui[29];
    solidObjectButtonLocked = gr.gui[22];
    solidObjectButtonRed = gr.gui[27];
    // The list stays hidden until OpenScrollingMenu switches it on.
    setActive(scrollViewNew, false);
    usingEfficientScroller = true;
}

/// The rows live in the recycling list's view, which stands for both scroll views of the window.
void ScrollingMenu::takeParts() {
    const Ref<Node> window = node();
    canvas = window->get<Canvas>();
    // The node's name alone decides whether this is a player's personal window; renaming the node
    // changes which parts are looked up and where the window is placed.
    isPersonal = window->name.find("Personal") != std::string::npos;
    titleText = partNamed<Label>(window, "ScrollingMenuTitle");
    scrollViewNew = partNamed<ScrollView>(window, "ScrollViewNew");
    scrollView = partNamed<ScrollView>(window, "ScrollView");
    if (!scrollView) {
        scrollView = scrollViewNew;
    }
    scrollViewDetails = partNamed<ScrollView>(window, "Details/ScrollViewDetails");
    content = scrollView ? scrollView->content->node() : Ref<Node>();
    scrollBar = scrollView ? scrollView->verticalBar() : Ref<ScrollBar>();
    details = window->find("Details");
    detailsTitle = partNamed<Label>(details, "DetailsTitle");
    // When detailsTextPro is set it takes the place of detailsText, both here and in the two
    // accessors below.
    if (!detailsTextPro) {
        detailsText = partNamed<Label>(details, "ScrollViewDetails/Viewport/Content/DetailsText");
    }
    detailsImage = partNamed<Image>(details, "DetailsImage");
    instructionText = window->find("InstructionText");
    instructionTextMain = partNamed<Label>(window, "InstructionTextMain");
    const List<Ref<Label>*> labels = {&instructionText1, &instructionText2, &instructionText3};
    const List<Ref<Image>*> images = {&instructionTextImage1, &instructionTextImage2, &instructionTextImage3,
                                      &instructionTextImage4};
    // The index counts from 0 and the node names from 1: i = 0 looks for
    // "InstructionTextPlace1/InstructionText1".
    for (int i = 0; i < labels.size(); i++) {
        *labels[i] =
            partNamed<Label>(instructionText, fmt::format("InstructionTextPlace{0}/InstructionText{0}", i + 1));
    }
    for (int i = 0; i < images.size(); i++) {
        *images[i] = partNamed<Image>(instructionText, fmt::format("InstructionTextImage{}", i + 1));
    }
    moneySlot = partNamed<MoneySlot>(window, "MoneySlot");
    nuggetSlot = partNamed<NuggetSlot>(window, "NuggetSlot");
    // A personal window stops here, so its instructionTextB and configuration parts are not looked
    // up; code that uses them has to allow for empty Refs.
    if (isPersonal) {
        scrollBarDetails = scrollViewDetails ? scrollViewDetails->verticalBar() : Ref<ScrollBar>();
        controlInstructions = window->find("ControlInstructions");
        instructionText4 = partNamed<Label>(instructionText, "InstructionText4");
        instructionTextImage5 = partNamed<Image>(instructionText, "InstructionTextImage5");
        return;
    }
    instructionTextB = window->find("InstructionTextB");
    instructionTextB1 = partNamed<Label>(instructionTextB, "InstructionText1");
    instructionTextB2 = partNamed<Label>(instructionTextB, "InstructionText2");
    instructionTextB3 = partNamed<Label>(instructionTextB, "InstructionText3");
    configButtons = window->find(gc->phoneVersion ? "ConfigButtonsM" : "ConfigButtons");
    configInputField = partNamed<InputField>(configButtons, "ConfigEntryField");
}

// Reads from the same label that setDetailsText writes to, detailsTextPro first, and gives an
// empty string when neither label exists.
std::string ScrollingMenu::DetailsText() const {
    if (detailsTextPro) {
        return detailsTextPro->text;
    }
    return detailsText ? detailsText->text : std::string();
}

void ScrollingMenu::setDetailsText(std::string text) {
    if (detailsTextPro) {
        detailsTextPro->text = std::move(text);
    } else if (detailsText) {
        detailsText->text = std::move(text);
    }
}

// Gives each local player a corner of the screen, except on the phone, where there is one fixed
// place. It reads agent, so the opener must have set that first. The z coordinate is kept in both
// cases.
void ScrollingMenu::placePersonalWindow() {
    const Ref<Node> window = node();
    if (gc->phoneVersion) {
        window->setLocalPosition({-400, 0, window->localPosition().z});
    } else {
        constexpr Vec2 kCorners[] = {{-724, 240}, {428, 240}, {-724, -292}, {428, -292}};
        const int player = agent->isPlayer;
        // The check keeps the index inside kCorners: player 2 takes entry 1, {428, 240}, and a
        // number outside 1 to 4 leaves the window where it was.
        if (player >= 1 && player <= 4) {
            window->setLocalPosition({kCorners[player - 1], window->localPosition().z});
            if ((player == 2 || player == 4) && controlInstructions) {
                const Vec3 place = controlInstructions->localPosition();
                controlInstructions->setLocalPosition({-417, place.y, place.z});
            }
        }
    }
    setActive(controlInstructions, false);
    if (instructionTextMain) {
        const bool keyboard = agent->controllerType == "Keyboard";
        const Ref<Node> line = instructionTextMain->node();
        const Vec3 place = line->localPosition();
        line->setLocalPosition({keyboard ? 197.5f : 180.0f, place.y, place.z});
        const Ref<RectNode> rect = line->get<RectNode>();
        rect->setWidth(keyboard ? 1100.0f : 1040.0f);
    }
}

void ScrollingMenu::prepareDetails() {
    // Cleared before detailsText may be pointed at another label, so that the label used until now
    // does not keep the last list's text.
    setDetailsText("");
    if (!gc->phoneVersion) {
        // The character list has its details label under the window's own ScrollViewDetails, the
        // other lists under Details. If neither path below finds a label, the one already held
        // stays in use.
        const Ref<Node> home = menuType == "CharacterSelect" ? node()->find("ScrollViewDetails") : details;
        if (const Ref<Label> text = partNamed<Label>(home, "DetailsText")) {
            detailsText = text;
        } else if (const Ref<Label> nested = partNamed<Label>(home, "ScrollViewDetails/Viewport/Content/DetailsText")) {
            detailsText = nested;
        }
    }
    const bool shortPane = oneOf(menuType, {"Items", "FreeItems", "Loadouts"});
    if (gc->phoneVersion && detailsTextPro) {
        detailsTextPro->node()->get<RectNode>()->setSizeDelta({280, shortPane ? 256.0f : 424.0f});
    } else if (detailsText) {
        const Ref<RectNode> rect = detailsText->node()->get<RectNode>();
        rect->setSizeDelta({557.3f, shortPane ? 473.0f : 779.0f});
        detailsText->node()->setLocalPosition({0, shortPane ? 1.0f : -76.0f, 0});
    }
}

void ScrollingMenu::openHead() {
    // The title is rewritten from the name table at each opening. The co-op step below wraps
    // whatever text is there, and the three types it handles are all in kHeads, so colour tags do
    // not pile up.
    for (const MenuHead& head : kHeads) {
        if (head.type == menuType && titleText) {
            titleText->text = interfaceText(head.title);
        }
    }
    // The free items are the teleporter's, and the list takes its name.
    if (menuType == "FreeItems" && titleText) {
        titleText->text = gc->nameDB->GetName("ItemTeleporter", "Item");
    }
    const bool coloured = (menuType == "Traits" && gc->coopMode) || (menuType == "Rewards" && gc->coopMode) ||
                          (menuType == "Loadouts" && gc->localCoop());
    if (coloured && titleText) {
        // Rewards tell only player 1 from the others, while the other two lists use a colour for
        // each player.
        const std::string tag = menuType == "Rewards" ? (agent->isPlayer == 1 ? "<color=#00ffff>" : "<color=#00ff00>")
                                                      : playerColour(agent->isPlayer);
        titleText->text = fmt::format("{}{} ({})</color>", tag, titleText->text,
                                      interfaceText(fmt::format("Player{}", agent->isPlayer)));
    }
    if (configButtons && !isConfigType(menuType)) {
        configButtons->setActive(false);
    }
    showSlots();
    if (menuType == "Traits") {
        // The stronger trait is tested first, so an agent with both gets 7 choices, not 5. These
        // are upper limits, as buildRows lowers the count for each offer it cannot fill.
        numButtons = agent->statusEffects->hasTrait("MoreTraitChoices2")
                         ? 7
                         : (agent->statusEffects->hasTrait("MoreTraitChoices") ? 5 : 3);
    } else if (menuType == "LevelFeelings") {
        numButtons = 3;
    } else if (menuType == "Rewards") {
        numButtons = 4;
    } else if (menuType == "UpgradeTrait") {
        // The booth's lists are filled first, because the row count is the size of
        // customTraitList.
        GetTraitsUpgradeTrait();
        numButtons = static_cast<float>(customTraitList.size());
    } else if (menuType == "RemoveTrait") {
        GetTraitsRemoveTrait();
        numButtons = static_cast<float>(customTraitList.size());
    } else if (menuType == "ChangeTraitRandom") {
        GetTraitsChangeTraitRandom();
        numButtons = static_cast<float>(customTraitList.size());
    } else if (menuType == "Challenges") {
        for (const Shared<Unlock>& unlock : gc->sessionDataBig->challengeUnlocks) {
            // This challenge is marked unlocked at each opening of the list, before the entries
            // are sorted.
            if (unlock->unlockName == "NewCharacterEveryLevel") {
                unlock->unlocked = true;
            }
        }
        // The list has one row more than there are challenge unlocks: 20 unlocks give 21 rows.
        numButtons = static_cast<float>(gc->sessionDataBig->challengeUnlocks.size() + 1);
        SortUnlocks(gc->sessionDataBig->challengeUnlocks, "Challenge");
    } else if (menuType == "Items" || menuType == "FreeItems") {
        const List<Shared<Unlock>>& source =
            menuType == "Items" ? gc->sessionDataBig->itemUnlocks : gc->sessionDataBig->freeItemUnlocks;
        numButtons = static_cast<float>(source.size());
        SortUnlocks(source, "Item");
    } else if (menuType == "TraitUnlocks") {
        numButtons = static_cast<float>(gc->sessionDataBig->traitUnlocks.size());
        SortUnlocks(gc->sessionDataBig->traitUnlocks, "Trait");
    } else if (menuType == "Loadouts") {
        if (!hasSetupLoadouts) {
            hasSetupLoadouts = true;
            RefreshLoadouts(false);
        }
        // The flag is raised on the main interface's window even when a personal window is
        // opening, and only for the length of the sort.
        const Ref<ScrollingMenu> first = gc->mainGUI->scrollingMenuScript;
        first->loadingLoadouts = true;
        SortUnlocks(loadoutList, "Loadout");
        first->loadingLoadouts = false;
        numButtons = 6;
    } else if (menuType == "Floors") {
        numButtons = static_cast<float>(Unlock::floorCount);
    } else if (menuType == "Achievements") {
        numButtons = static_cast<float>(Unlock::achievementCount);
    } else if (menuType == "CharacterSelect" || isConfigType(menuType)) {
        openSpecialHead();
    } else {
        numButtons = kOtherListRows;
    }
}

/// The shops show the nuggets, the booth the money. In co-op the first player reads the screen's own counter.
void ScrollingMenu::showSlots() {
    const bool moneyTypes = oneOf(menuType, {"UpgradeTrait", "RemoveTrait", "ChangeTraitRandom"});
    const bool nuggetTypes = oneOf(menuType, {"Items", "TraitUnlocks", "Loadouts"});
    if (moneySlot) {
        moneySlot->node()->setActive(moneyTypes);
        if (moneyTypes) {
            moneySlot->RealStart();
        }
    }
    if (!nuggetSlot) {
        return;
    }
    if (!nuggetTypes) {
        nuggetSlot->node()->setActive(false);
        return;
    }
    // With local co-op the first player's slot stays off and the shared nuggetDisplay is left
    // alone. Otherwise this slot replaces nuggetDisplay, which CloseScrollingMenu switches on
    // again.
    if (gc->localCoop()) {
        nuggetSlot->node()->setActive(agent->isPlayer != 1);
    } else {
        nuggetSlot->node()->setActive(true);
        if (gc->nuggetDisplay) {
            gc->nuggetDisplay->node()->setActive(false);
        }
    }
    nuggetSlot->RealStart();
    nuggetSlot->UpdateNuggetText();
}

// Rows are shared objects, so one may outlive its place in buttonsData. Each is therefore set
// inactive and stripped of its highlight before the list lets go of it.
void ScrollingMenu::retireRows() {
    for (const Shared<ButtonData>& row : buttonsData) {
        row->isActive = false;
        row->scrollingHighlighted4 = false;
        row->interactable = true;
        row->highlightedSprite = solidObjectButton;
    }
    buttonsData.clear();
}

// Makes a row tied to this window and its agent, without adding it to buttonsData; buildRows does
// that and fills in what depends on the list.
Shared<ButtonData> ScrollingMenu::newRow(int rowNum) {
    const Shared<ButtonData> row = makeShared<ButtonData>();
    row->mainGUI = agent->mainGUI;
    row->worldSpaceGUI = agent->worldSpaceGUI;
    row->scrollingMenu = this;
    row->canvas = canvas;
    row->hasCanvas = true;
    row->resizeTextForBestFit = true;
    row->scrollingButtonNum = rowNum;
    row->agent = agent;
    row->menuType = "ScrollingMenu";
    return row;
}

// The caller sets agent and menuType first, since nearly every step reads them. The order matters:
// openHead settles numButtons before the bar and content are sized, and retireRows empties
// buttonsData before buildRows adds to it.
void ScrollingMenu::OpenScrollingMenu() {
    justOpened = true;
    setActive(scrollViewNew, true);
    start(JustOpenedYield(), "JustOpenedYield");
    if (isPersonal) {
        placePersonalWindow();
    }
    agent->addedEndLevelTrait = false;
    prepareDetails();
    if (!isPersonal) {
        for (const Ref<Label> count : {instructionTextB1, instructionTextB2, instructionTextB3}) {
            setText(count, "");
        }
    }
    if (titleText) {
        titleText->color = Color(1, 1, 1, 1);
    }
    openHead();
    if (gc->phoneVersion && scrollView) {
        const float height = scrollView->node()->get<RectNode>()->height();
        // The divisor is the height that does not fit in the view. With 24 rows of 76 in a view
        // 456 high it is 1824 - 456 = 1368, so one row is 76 / 1368, or 1/18 of the bar. A list
        // that fits gets 0, which also avoids dividing by zero.
        const float divisor = yOffset * numButtons - height;
        unitBarValue = divisor > 0 ? yOffset / divisor : 0;
    }
    if (isConfigType(menuType)) {
        showConfigButtonImages();
    }
    if (scrollBar) {
        scrollBar->node()->setActive(numButtons > numButtonsOnScreen);
    }
    retireRows();
    setText(detailsTitle, "");
    setDetailsText("");
    setActive(detailsImage, false);
    SetInstructionText();
    twitchButtonNum = 0;
    usedAttribute = false;
    usedCategory2.clear();
    usedCategory3.clear();
    resetVoteCount();
    timeOnMenu = 0;
    canPressButtons = true;
    if (const Ref<CanvasGroup> group = node()->get<CanvasGroup>()) {
        // A gamepad player's window lets pointer raycasts through, except on the phone, where
        // touch needs them.
        group->blocksRaycasts = agent->controllerType == "Keyboard" || gc->phoneVersion;
    }
    // Cleared before the rows are built and read after them, so that several rows asking for a
    // save lead to a single one.
    needSave = false;
    smallTraitList.clear();
    smallRewardList.clear();
    smallLevelFeelingList.clear();
    totalSize = yOffset * numButtons;
    if (content) {
        const Ref<RectNode> rect = content->get<RectNode>();
        rect->setSizeDelta({rect->sizeDelta().x, totalSize});
    }
    // Started ahead of buildRows, which is fine because the routine waits a frame before it goes
    // through buttonsData.
    start(MakeButtonsVisible(), "MakeButtonsVisible");
    if (menuType == "Traits") {
        const int player = agent->isPlayer;
        // Seeding has to come before buildRows. Random draws made for the offer then repeat if the
        // list is reopened with nothing spent, and change as levels are used up: player 1 at skill
        // level 5 has offset 1 + 5 - 2 = 4 with two levels gained, and 5 with one.
        rng::seed(offsetSeed(gc->loadLevel->randomSeedNum,
                             player + gc->sessionData->skillLevel[player] - agent->skillPoints->levelsGained));
    }
    buildRows();
    // No trait could be offered, so the level-up ends as if the last one had been taken, and the
    // player is not left with an empty list.
    if (menuType == "Traits" && numButtons == 0) {
        afterLastTraitTaken();
    }
    startVote();
    if (needSave) {
        gc->unlocks->SaveUnlockData(true);
    }
    const bool pad = agent->controllerType == "Gamepad";
    if (pad && !buttonsData.empty()) {
        agent->mainGUI->curSelectedChild = 0;
    }
    if (scrollBar) {
        scrollBar->setValue(1);
    }
    writeVoteTexts();
    // Stays true until the end of MakeButtonsVisible, two frames later.
    refreshing = true;
    guarded("Error reloading the list: ", this, [&] {
        scrollerController->RefreshMenuData(true);
        if (scrollBar) {
            scrollBar->setValue(1);
        }
        if (pad && !buttonsData.empty()) {
            agent->mainGUI->curSelectedChild = 0;
        }
    });
}

/// A row that its type drops leaves its place to the next attempt; the trait offer counts every attempt.
void ScrollingMenu::buildRows() {
    int attempt = 0;
    // Each pass either raises rowNum or lowers numButtons, so the loop ends. With 3 rows wanted
    // and the second attempt dropped, attempts 0 and 2 become rows 0 and 1, and numButtons ends at
    // 2.
    for (int rowNum = 0; rowNum < numButtons;) {
        const Shared<ButtonData> row = newRow(rowNum);
        // The row is in buttonsData while it is being filled, and is taken out again if fillRow
        // drops it.
        buttonsData.add(row);
        const bool kept = fillRow(row, rowNum, attempt);
        attempt++;
        if (kept) {
            rowNum++;
            continue;
        }
        buttonsData.remove(row);
        row->isActive = false;
        numButtons--;
    }
}

// Only the trait offer uses the attempt number; after a dropped row it runs ahead of rowNum, so
// FindTrait is not asked for the same number twice. Other lists are filled by row number.
bool ScrollingMenu::fillRow(Shared<ButtonData> row, int rowNum, int attempt) {
    if (menuType == "Traits") {
        const Shared<Unlock> trait = FindTrait(attempt);
        if (!trait) {
            return false;
        }
        // Added only for kept rows, so that an index into smallTraitList is also the row number.
        smallTraitList.add(trait);
        row->scrollingButtonType = trait->unlockName;
        row->scrollingButtonUnlock = trait;
        row->highlightedSprite = solidObjectButton;
        row->interactable = true;
        if (gc->sessionDataBig->twitchOn && gc->sessionDataBig->twitchTraits) {
            twitchButtonNum++;
        }
        RefreshButtonText(rowNum, row);
        return true;
    }
    return fillOtherRow(row, rowNum);
}

void ScrollingMenu::afterLastTraitTaken() {
    guarded("Error clearing the levels gained: ", this, [&] {
        agent->skillPoints->levelsGained = 0;
        int& sessionLevels = gc->sessionData->levelsGained[agent->isPlayer];
        // The main player's session count drops to zero at once, while another local player's goes
        // down by one for each call.
        if (agent == gc->playerAgent) {
            sessionLevels = 0;
        } else {
            sessionLevels--;
        }
    });
    if (gc->localCoop()) {
        start(PersonalMenuDelay(), "PersonalMenuDelay");
    } else {
        levelEndContinuation();
    }
}

// Chooses between a vote on the next level's feeling and going straight on. The vote needs
// live-stream mode, the server's player, a coming level that has a feeling, none chosen yet, and
// nothing that cancels feelings. twitchMode alone stands in for both session settings.
void ScrollingMenu::levelEndContinuation() {
    const SessionDataBig& big = *gc->sessionDataBig;
    const bool twitch = big.twitchOn || gc->twitchMode;
    const bool voteDue = gc->levelFeelingsScript->DoesNextLevelHaveFeeling(false) && twitch &&
                         (big.twitchLevelFeelings || gc->twitchMode) && gc->sessionData->nextLevelFeeling.empty() &&
                         !gc->challenges->contains("NoLevelFeelings") &&
                         !gc->levelFeelingsScript->CanceledAllLevelFeelings() && gc->serverPlayer &&
                         !gc->levelFeelingsScript->GetLevelFeeling().empty();
    if (voteDue) {
        start(ShowMenuDelay("LevelFeelings", gc->playerAgent), "ShowMenuDelay");
    } else {
        start(NextLevelDelay(), "NextLevelDelay");
    }
}

Routine ScrollingMenu::JustOpenedYield() {
    co_await nextFrame();
    justOpened = false;
}

Routine ScrollingMenu::MakeButtonsVisible() {
    const bool freeItems = menuType == "FreeItems";
    // Puts the selected row near the middle; 1 is the top of the list. With 40 rows of 46, 12 on
    // screen and row 20 selected, rows is 46 * 29 = 1334 and offset is (20 - 5) * 46 = 690, giving
    // about 0.48. In such a list rows 0 to 5 clamp to 1. The zero test covers 11 rows, where the
    // division would fail.
    const auto freeItemsPosition = [this] {
        const float rows = yOffset * (numButtons - numButtonsOnScreen + 1);
        const float offset = (static_cast<float>(curSelectedChildFreeItems) - (numButtonsOnScreen / 2 - 1)) * yOffset;
        return rows != 0 ? clamp(1 - offset / rows, 0.0f, 1.0f) : 1.0f;
    };
    const bool pad = agent->controllerType == "Gamepad";
    if (freeItems) {
        setInitialSelectedChildFreeItems = false;
    }
    co_await nextFrame();
    for (const Shared<ButtonData>& row : buttonsData) {
        row->canvasGroupAlpha = 1;
    }
    guarded("Error reloading the list: ", this, [&] { scrollerController->RefreshMenuData(true); });
    if (scrollBar) {
        scrollBar->setValue(1);
    }
    if (freeItems) {
        agent->mainGUI->curSelectedChild = curSelectedChildFreeItems;
        scrollBar->setValue(pad ? freeItemsPosition() : scrollBarFreeItems);
        curSelectedButtonNum = curSelectedChildFreeItems;
    }
    // The bar is set again after another frame, and for the free items the stored selection and
    // position are then applied a second time, over the values just written for ordinary lists.
    co_await nextFrame();
    if (scrollBar) {
        scrollBar->setValue(1);
    }
    const Ref<RecyclingList> list = scrollerController ? scrollerController->myScroller : Ref<RecyclingList>();
    if (pad && !buttonsData.empty() && list) {
        if (const Ref<ListCell> cell = list->cellAt(list->firstVisibleRow())) {
            agent->mainGUI->curSelected = cell->node()->get<Selectable>();
        }
        agent->mainGUI->curSelectedChild = 0;
    }
    if (freeItems) {
        agent->mainGUI->curSelectedChild = curSelectedChildFreeItems;
        if (pad && !gc->phoneVersion) {
            scrollBar->setValue(freeItemsPosition());
            const bool found = guarded("FreeItems Selection Error", this, [&] {
                agent->mainGUI->curSelected = list->cellAt(curSelectedChildFreeItems)->node()->get<Selectable>();
            });
            static_cast<void>(found);
        } else {
            scrollBar->setValue(scrollBarFreeItems);
        }
        // Marks the stored selection as restored; it is false from the start of this routine and
        // again after closing.
        setInitialSelectedChildFreeItems = true;
        curSelectedButtonNum = curSelectedChildFreeItems;
    }
    if (gc->phoneVersion && agent->mainGUI->curSelected) {
        if (const Ref<ButtonHelper> cell = agent->mainGUI->curSelected->node()->get<ButtonHelper>()) {
            cell->PressedScrollingMenuButtonMouse();
        }
    }
    refreshing = false;
}

/// Waits after a choice, longer when a live-stream vote has just run.
Routine ScrollingMenu::ShowMenuDelay(std::string newMenuType, Ref<Agent> myAgent) {
    co_await afterChoiceWait();
    gc->mainGUI->HideScrollingMenu();
    gc->mainGUI->ShowScrollingMenu(newMenuType, {}, myAgent);
}

Routine ScrollingMenu::NextLevelDelay() {
    co_await afterChoiceWait();
    if (gc->serverPlayer) {
        // Both waiting routines are started on loadLevel and not on this window. A client also
        // calls CmdFinishLevelRealMult on its own player's objectMult.
        gc->loadLevel->start(gc->loadLevel->WaitForEveryoneToFinishLevel(), "WaitForEveryoneToFinishLevel");
    } else {
        gc->loadLevel->start(gc->loadLevel->WaitForEveryoneToFinishLevelClient(), "WaitForEveryoneToFinishLevelClient");
        gc->playerAgent->objectMult->CmdFinishLevelRealMult();
    }
}

Routine ScrollingMenu::PersonalMenuDelay() {
    co_await afterChoiceWait();
    agent->mainGUI->HideScrollingMenuPersonal();
}

// Waits 3 seconds if a vote countdown ran and 1 second otherwise. The flag is cleared as it is
// used, so one vote lengthens only one wait.
Routine ScrollingMenu::afterChoiceWait() {
    const bool voteRan = (gc->twitchMode || gc->sessionDataBig->twitchOn) && twitchCountdownWasOn;
    if (voteRan) {
        twitchCountdownWasOn = false;
    }
    co_await seconds(voteRan ? kAfterVoteWait : kAfterChoiceWait);
}

// Undoes what opening changed outside the list. It tests menuType, so it must run before that is
// set to the next list.
void ScrollingMenu::CloseScrollingMenu() {
    hideVotePanel();
    if (oneOf(menuType, {"Items", "Loadouts", "TraitUnlocks"}) && gc->nuggetDisplay) {
        gc->nuggetDisplay->node()->setActive(true);
    }
    if (menuType == "FreeItems") {
        if (scrollBar) {
            // Kept for the next opening, when MakeButtonsVisible puts the bar back here; with a
            // gamepad the position is worked out from the selected row instead, except in its last
            // step on the phone.
            scrollBarFreeItems = scrollBar->value();
        }
        setInitialSelectedChildFreeItems = false;
    }
}

}  // namespace gorvanth
