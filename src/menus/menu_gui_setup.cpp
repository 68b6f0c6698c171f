// The menu's one-time set-up: finding its panels by name, taking the session's choices and fitting the layout to the
// edition. Also its life cycle and the reload of the current floor.
#include <algorithm>
#include <optional>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/animated_logo.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/feedback_form.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/mailing_list.h"
#include "menus/widgets/ios_ui_adjust.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/non_clickable_gui.h"
#include "platform/quornel_qelv_sdk.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr float kSelectionBoxBrightnessStart = 215;

// Moving a part keeps its x unless a whole position is given; up adds to the local y.
void moveBy(Ref<Node> node, float up) {
    // An empty node is passed over, so callers hand in a lookup's result unchecked. The move is
    // relative: two calls for one node add up, and several edition steps below count on that.
    if (node) {
        Vec3 position = node->localPosition();
        position.y += up;
        node->setLocalPosition(position);
    }
}

void placeY(Ref<Node> node, float y) {
    if (node) {
        Vec3 position = node->localPosition();
        position.y = y;
        node->setLocalPosition(position);
    }
}

void placeLocal(Ref<Node> node, Vec3 position) {
    if (node) {
        node->setLocalPosition(position);
    }
}

void placeAnchored(Ref<Node> node, Vec2 position) {
    // Only a node with a RectNode is placed here; any other keeps the position it had, which
    // matters where placeLocal has run on it first.
    if (const Ref<RectNode> rect = componentOf<RectNode>(node)) {
        rect->setAnchoredPosition(position);
    }
}

void sizeOf(Ref<Node> node, Vec2 size) {
    if (const Ref<RectNode> rect = componentOf<RectNode>(node)) {
        rect->setSize(size);
    }
}

bool hasHelper(Ref<Node> node) {
    // The node is used without a check, so it must not be empty; the callers pass children taken
    // straight from a parent's list.
    return static_cast<bool>(node->get<MenuButtonHelper>());
}

/// Every child with a button helper moves, from the first child of that name on, or all when none is named.
void moveButtonsFrom(Ref<Node> parent, float up, std::string_view from = {}) {
    if (!parent) {
        return;
    }
    // The flag stays set once the named child is met, so every later sibling counts as reached.
    // When no child bears the name, nothing moves.
    bool reached = from.empty();
    for (const Ref<Node> child : parent->children()) {
        reached = reached || child->name == from;
        // Hidden children move along with the shown ones, so a row shown later still stands in
        // step with its neighbours.
        if (reached && hasHelper(child)) {
            moveBy(child, up);
        }
    }
}

/// The editions' layouts move the settings hub's rows as if they stood in the middle of the panel, from which the
/// rows that an edition hides leave a gap above them; here they hang from the top of their list, under the title, so
/// they go up together until the first shown row stands where every panel's first row stands.
void raiseRowsUnderTheTitle(Ref<Node> content) {
    if (!content) {
        return;
    }
    // Starts empty instead of at 0, because anchored heights under the top of a list are often
    // negative and a 0 would then win over every real row.
    std::optional<float> highest;
    for (const Ref<Node> row : content->children()) {
        if (const Ref<RectNode> rect = row->get<RectNode>(); rect && row->activeSelf()) {
            highest = std::max(highest.value_or(rect->anchoredPosition().y), rect->anchoredPosition().y);
        }
    }
    // The rows are only ever raised: with no shown row, or with the highest one already at the
    // first row's place or above it, nothing changes.
    if (!highest || *highest >= options::rowTop(0)) {
        return;
    }
    // One distance serves all rows, hidden ones too, so their spacing is kept. If the first place
    // were at -40 and the highest shown row at -200, every row would go up by 160.
    const float up = options::rowTop(0) - *highest;
    for (const Ref<Node> row : content->children()) {
        if (const Ref<RectNode> rect = row->get<RectNode>()) {
            rect->setAnchoredPosition(rect->anchoredPosition() + Vec2{0, up});
        }
    }
}

/// The height of a point of the node's frame (its bottom, or its top) over the bottom of the panel, in the panel's
/// own units.
float heightInPanel(Ref<Node> panel, Ref<Node> node, bool top) {
    const Ref<RectNode> frame = componentOf<RectNode>(panel);
    const Ref<RectNode> other = componentOf<RectNode>(node);
    // A missing frame and one without height both give 0, which also guards the division below. A
    // caller cannot tell this 0 from a point that lies right on the panel's bottom.
    if (!frame || !other || frame->height() <= 0) {
        return 0;
    }
    const auto corners = frame->worldCorners();
    // Corner 0 is taken as a bottom corner and corner 1 as a top one. For a panel 800 units tall
    // that spans world heights 100 to 500 the scale is 0.5, so a point at world height 300 lies
    // (300 - 100) / 0.5 = 400 units above the bottom.
    const float scale = (corners[1].y - corners[0].y) / frame->height();
    const auto otherCorners = other->worldCorners();
    return scale > 0 ? ((top ? otherCorners[1].y : otherCorners[0].y) - corners[0].y) / scale : 0;
}

/// How deep the panel's shown rows reach below the top of its content, which scrolls with them.
float depthOfRows(Ref<Node> panel, Ref<Node> content) {
    float deepest = 0;
    if (content) {
        const float contentTop = heightInPanel(panel, content, true);
        for (const Ref<Node> row : content->children()) {
            // A row without a RectNode has to be left out: heightInPanel would answer 0 for it,
            // and it would count as reaching down to the panel's bottom.
            if (row->activeSelf() && row->get<RectNode>()) {
                deepest = std::max(deepest, contentTop - heightInPanel(panel, row, false));
            }
        }
    }
    return deepest;
}

/// Makes a settings panel as tall as its title, its shown rows and its hint line, but no shorter than what it must hide
/// and no taller than the tall panel, past which its rows scroll. Rows that all fit leave nothing to scroll.
float fitPanel(Ref<Node> panel, Ref<Node> content, float least) {
    const float rows = depthOfRows(panel, content);
    const float margins = options::kSettingsList.top + options::kSettingsList.bottom;
    // The bounds must be in order, so least may not exceed the tall panel's height;
    // fitSettingsPanels sees to that. Rows 400 deep with margins of 100 ask for 500, which stands
    // if it lies between the two bounds.
    const float height = std::clamp(rows + margins, least, kMenuPanelSize.y);
    resizeMenuPanel(panel, height);
    const Ref<RectNode> list = componentOf<RectNode>(content);
    // The list is only ever shortened, and only when its rows fit. Were it left taller than the
    // space between the margins, the panel would scroll over empty room.
    if (list && rows <= height - margins && list->sizeDelta().y > height - margins) {
        list->setSizeDelta({list->sizeDelta().x, height - margins});
    }
    return height;
}

/// Each settings panel is as tall as its shown rows ask. A shorter panel still hides what stands behind it: the hub
/// hides the title's (or the pause's) buttons, and a panel opened from the hub hides the hub, which stays open behind
/// it.
void fitSettingsPanels(MenuGUI& menu, Ref<Node> root) {
    float buttons = 0;
    // The hub has to reach from its own top down to the bottom edge of the main buttons' frame.
    // The editions resize that frame, so this must be measured after they have run; without a
    // frame the rows alone decide.
    if (const Ref<Node> frame = root->find("MainButtons/PanelEdges")) {
        buttons = heightInPanel(menu.settings, menu.settings, true) - heightInPanel(menu.settings, frame, false);
    }
    // The cap keeps the lower bound within the clamp in fitPanel. The height that comes back is
    // then the least height of the other panels: with a hub of 600, a panel that asks for 450 gets
    // 600 and one that asks for 700 gets 700, if the tall panel allows it.
    const float hub = fitPanel(menu.settings, menu.settingsContent, std::min(buttons, kMenuPanelSize.y));
    for (const auto& [panel, content] : {std::pair{menu.settingsGraphics, menu.settingsGraphicsContent},
                                         std::pair{menu.settingsAudio, menu.settingsAudioContent},
                                         std::pair{menu.settingsGameplay, menu.settingsGameplayContent},
                                         std::pair{menu.settingsOpration, menu.settingsOprationContent},
                                         std::pair{menu.settingsLanguages, menu.settingsLanguagesContent},
                                         std::pair{menu.settingsTwitch, menu.settingsTwitchContent}}) {
        fitPanel(panel, content, hub);
    }
}

void hide(Ref<Node> parent, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        setActiveIfPresent(findBelow(parent, name), false);
    }
}

/// Lays the active children out again, one step apart; inactive ones leave no gap.
template <class Place>
int relayout(Ref<Node> content, Place place) {
    int row = 0;
    if (content) {
        for (const Ref<Node> child : content->children()) {
            // The row number grows only for shown children, so whatever an edition hides must be
            // hidden before this runs. With the second of three children hidden, the first and
            // third get 0 and 1, and the result is 2.
            if (child->activeSelf()) {
                place(child, static_cast<float>(row++));
            }
        }
    }
    return row;
}

Ref<Node> contentOf(Ref<Node> panel) {
    // An absent panel gives an empty content, which the row helpers then pass over.
    return panel ? panel->find("ScrollView/Content") : Ref<Node>();
}

Ref<Label> labelOf(Ref<Node> node) {
    return componentOf<Label>(node);
}

/// The first text below the node, as the language buttons carry theirs.
void setFirstTextFont(Ref<Node> node, const Font* font) {
    // Inactive nodes are searched too, since the languages panel may well be closed while the menu
    // is being set up.
    if (const Ref<Label> text = node ? node->getInChildren<Label>(Inactive::Include) : Ref<Label>()) {
        text->font = font;
    }
}

}  // namespace

MenuGUI::MenuGUI() = default;

MenuGUI::~MenuGUI() = default;

// Life cycle

void MenuGUI::onEnable() {
    // The request to close holds for one enabling only: it is carried out here and then cleared,
    // so the menu stays open the next time it is enabled.
    if (tutorialClose) {
        CloseMainMenu();
    }
    tutorialClose = false;
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    // The adjuster is looked up until it is found once and then kept. It hangs beside the touch
    // controller's node, not under the menu, so without a touch controller there is nothing to
    // search from.
    if (!IOS_UIAdjust && touch) {
        const Ref<Node> beside = touch->node()->parent();
        // The type needs its namespace here because the member of the same name hides it inside
        // the class.
        IOS_UIAdjust = componentOf<gorvanth::IOS_UIAdjust>(findBelow(beside, "IOS_UIAdjust"));
    }
    if (IOS_UIAdjust) {
        IOS_UIAdjust->OnMainMenuGuiEnable();
    }
}

void MenuGUI::onDisable() {
    onMenu = false;
    onMenuReal = false;
    // The nugget display is made fully opaque again whenever the menu goes away, whatever alpha it
    // was left with. The checks let the menu be disabled when no controller or display is set.
    if (gc && gc->nuggetDisplay) {
        if (const Ref<CanvasGroup> group = gc->nuggetDisplay->node()->get<CanvasGroup>()) {
            group->alpha = 1;
        }
    }
}

void MenuGUI::onUpdate() {
    GamepadNavigation();
    keyboardNavigation();
}

void MenuGUI::Cancel() {}

// The set-up

namespace {

/// Finds the parts of the menu by their fixed names.
struct MenuParts {
    MenuGUI& menu;
    // Filled in from menu when the struct is made from the menu alone, so menu must stay declared
    // before it.
    Ref<Node> root = menu.node();

    Ref<Node> at(std::string_view path) const { return root->find(path); }

    Ref<Node> named(std::string_view name) const { return findBelow(root, name); }

    template <class T>
    Ref<T> component(std::string_view name) const {
        return componentOf<T>(named(name));
    }

    void panel(Ref<Node>& field, std::string_view name) const { field = named(name); }

    void panel(Ref<Node>& field, Ref<Node>& content, std::string_view name) const {
        // The content is looked up from the panel just found, so the two fields always belong
        // together and are both empty when the panel is absent.
        field = named(name);
        content = contentOf(field);
    }

    /// Up to the settings root's content.
    void findFirst() const {
        panel(menu.startNewGame, "StartNewGame");
        panel(menu.resumeGame, "ResumeGame");
        panel(menu.readThis, "ReadThis");
        panel(menu.feedbackInfo, "FeedbackInfo");
        panel(menu.settings, menu.settingsContent, "Settings");
    }

    void findOutsideDemo() const {
        panel(menu.gameStartMenu, menu.gameStartMenuContent, "GameStartMenu");
        panel(menu.dailyRunScreen, menu.dailyRunScreenContent, "DailyRunScreen");
        panel(menu.creditsMenu, menu.creditsMenuContent, "CreditsMenu");
        panel(menu.customContentMenu, menu.customContentMenuContent, "CustomContentMenu");
        panel(menu.campaignMenu, menu.campaignMenuContent, "CampaignMenu");
        panel(menu.chunkPackMenu, menu.chunkPackMenuContent, "ChunkPackMenu");
        panel(menu.multiplayerMenu, menu.multiplayerMenuContent, "MultiplayerMenu");
        panel(menu.multiplayerHost, menu.multiplayerHostContent, "MultiplayerHost");
        panel(menu.multiplayerJoin, menu.multiplayerJoinContent, "MultiplayerJoin");
        panel(menu.multiplayerLAN, menu.multiplayerLANContent, "MultiplayerLAN");
        panel(menu.multiplayerSettings, menu.multiplayerSettingsContent, "MultiplayerSettings");
        // The browsers sit inside the content of their own menus, so these searches must follow
        // the panel lines above that fill those contents.
        menu.gameBrowser = findBelow(menu.multiplayerJoinContent, "GameBrowser");
        menu.gameBrowserScroll = componentOf<ScrollView>(findBelow(menu.gameBrowser, "ScrollView"));
        menu.gameBrowserContent = contentOf(menu.gameBrowser);
        menu.gameBrowserMessage = labelOf(findBelow(menu.gameBrowser, "GameBrowserMessage"));
        menu.campaignBrowser = findBelow(menu.campaignMenuContent, "CampaignBrowser");
        menu.campaignBrowserContent = contentOf(menu.campaignBrowser);
        menu.chunkPackBrowser = findBelow(menu.chunkPackMenuContent, "ChunkPackBrowser");
        menu.chunkPackBrowserContent = contentOf(menu.chunkPackBrowser);
        panel(menu.multBetaNotification, "MultBetaNotification");
        panel(menu.passwordEntry, "PasswordEntry");
        panel(menu.connecting, "Connecting");
        panel(menu.firstLanguageSelect, "FirstLanguageSelect");
        menu.mailingList = componentOf<MailingList>(at("MailingList/MailChimpBlob"));
        panel(menu.twitchSignIn, "TwitchSignIn");
        panel(menu.firstGraphicsSelect, "FirstGraphicsSelect");
        panel(menu.firstUserSelect, "FirstUserSelect");
        menu.nuggetSlot = at("SafeArea/NuggetSlot");
        // A list that is already set is kept, and the lookup by path only fills the gap.
        if (!menu.mutatorList) {
            menu.mutatorList = labelOf(at("SafeArea/MutatorList"));
        }
        panel(menu.scrollHelperS, "ScrollHelperS");
        panel(menu.scrollHelperN, "ScrollHelperN");
        menu.logoMenu = component<LogoMenu>("GameLogo");
        panel(menu.firstSaveNotification, "FirstSaveNotification");
        panel(menu.firstControllerSelectConsole, "FirstControllerSelectConsole");
        panel(menu.websiteCTA, "Website CTA");
        panel(menu.websiteCTABeta, "Website CTA Beta");
        panel(menu.devlogCTA, "Devlog CTA");
        menu.latestDevlogButton = findBelow(menu.devlogCTA, "LatestDevlogButton");
        panel(menu.soundtrackButton, "GetSoundtrack");
        panel(menu.creditsTitle, "CreditsTitle");
        Ref<Label>* const titles[] = {&menu.creditsTitle2, &menu.creditsTitle3, &menu.creditsTitle4,
                                      &menu.creditsTitle5, &menu.creditsTitle6};
        // The scene numbers these titles from 2: index 0 finds CreditsTitle2 and index 4 finds
        // CreditsTitle6. The first title has a field of its own, filled above.
        for (int index = 0; index < 5; ++index) {
            *titles[index] = labelOf(findBelow(named("Credits"), fmt::format("CreditsTitle{}", index + 2)));
        }
        panel(menu.brindleworkLogo, "brindleworkLogo");
        panel(menu.followButtons, "FollowButtons");
        menu.steamButton = at("FollowButtons/SteamButton");
        panel(menu.pressInteractConsole, "PressInteractConsole");
        menu.pressInteractConsoleText = labelOf(findBelow(menu.pressInteractConsole, "PressInteractConsoleText"));
        menu.pressInteractConsoleImage =
            componentOf<Image>(findBelow(menu.pressInteractConsole, "PressInteractConsoleImage"));
    }

    void findRest() const {
        panel(menu.settingsGraphics, menu.settingsGraphicsContent, "SettingsGraphics");
        panel(menu.settingsAudio, menu.settingsAudioContent, "SettingsAudio");
        panel(menu.settingsGameplay, menu.settingsGameplayContent, "SettingsGameplay");
        // The field and the scene spell this panel differently. The string has to match the node's
        // name, or the panel is not found.
        panel(menu.settingsOpration, menu.settingsOprationContent, "SettingsOperation");
        panel(menu.settingsLanguages, menu.settingsLanguagesContent, "SettingsLanguages");
        panel(menu.settingsTwitch, menu.settingsTwitchContent, "SettingsTwitch");
        panel(menu.yesNoScreen, "YesNoScreen");
        panel(menu.notification, "Notification");
        panel(menu.firstControllerSelect, "FirstControllerSelect");
        panel(menu.controlSetup, menu.controlSetupContent, "ControlSetup");
        panel(menu.controlSetupOld, "ControlSetup-Old");
        menu.screenBlocker = at("ControlSetup-Old/ScreenBlocker");
        panel(menu.characterSelect, "CharacterSelect");
        panel(menu.gameTypeSelect, "GameTypeSelect");
        panel(menu.blackScreen, "BlackScreen");
        menu.blackScreenCanvasGroup = componentOf<CanvasGroup>(menu.blackScreen);
        panel(menu.feedbackFormGo, "Feedback");
        menu.feedbackForm = componentOf<FeedbackForm>(menu.feedbackFormGo);
    }

    void findInstructionLine() const {
        panel(menu.mainInstructionText, "InstructionText");
        // A copy of the field, so it has to be taken after the line above has filled it; all six
        // parts are then searched below this one node.
        const Ref<Node> line = menu.mainInstructionText;
        menu.mainInstructionText1 = labelOf(findBelow(line, "InstructionText1"));
        menu.mainInstructionText2 = labelOf(findBelow(line, "InstructionText2"));
        menu.mainInstructionText3 = labelOf(findBelow(line, "InstructionText3"));
        menu.mainInstructionTextImage1 = componentOf<Image>(findBelow(line, "InstructionTextImage1"));
        menu.mainInstructionTextImage2 = componentOf<Image>(findBelow(line, "InstructionTextImage2"));
        menu.mainInstructionTextImage3 = componentOf<Image>(findBelow(line, "InstructionTextImage3"));
    }

    void findKeyBindingWindows() const {
        // These two windows do not hang under the menu's root, so they are searched in the whole
        // scene, and each canvas is then searched below its window.
        menu.controlMapper = findInScene("ControlMapper");
        menu.controlMapper2 = findInScene("ControlMapper2");
        menu.controlMapperCanvas = findBelow(menu.controlMapper, "Canvas");
        menu.controlMapper2Canvas = findBelow(menu.controlMapper2, "Canvas");
    }
};

struct Layout {
    // Works on the fields that MenuParts has filled, so the matching searches must come first.
    // Many steps add to the present position instead of setting one, so a second run would shift
    // the rows again; RealAwake therefore lets the set-up happen once.
    MenuGUI& menu;
    GameController& game;
    Ref<Node> root = menu.node();

    Ref<Node> named(std::string_view name) const { return findBelow(root, name); }

    void webAndFollowObjects() const {
        // The component was found at MailingList/MailChimpBlob, so its parent is the whole mailing
        // list block and not just the form inside it.
        setActiveIfPresent(nodeOf(menu.mailingList) ? nodeOf(menu.mailingList)->parent() : Ref<Node>(), false);
        if (menu.pressInteractConsoleImage) {
            menu.pressInteractConsoleImage->sprite = game.playerControl->buttonA;
        }
        placeY(menu.followButtons, -99);
        // Each language button gets a fixed font, whichever language is in use, so that its name
        // can be drawn in its own script. This needs the languages panel, which findRest looks up,
        // so the method has to run after that.
        const std::pair<const char*, const Font*> fonts[] = {
            {"EnglishButton", game.pixelFont},         {"ChineseButton", game.pixelFont},
            {"KoreanButton", game.pixelFont},          {"GermanButton", game.pixelExpandedFont},
            {"SpanishButton", game.pixelExpandedFont}, {"BrazilianButton", game.pixelExpandedFont},
            {"FrenchButton", game.pixelExpandedFont},  {"RussianButton", game.russianFont},
        };
        for (const auto& [name, font] : fonts) {
            setFirstTextFont(findBelow(menu.settingsLanguages, name), font);
        }
    }

    void fullEdition() const {
        setActiveIfPresent(menu.websiteCTA, false);
        setActiveIfPresent(menu.websiteCTABeta, false);
        setActiveIfPresent(menu.steamButton, false);
        setActiveIfPresent(menu.creditsTitle, false);
        for (const Ref<Label> title :
             {menu.creditsTitle2, menu.creditsTitle3, menu.creditsTitle4, menu.creditsTitle5, menu.creditsTitle6}) {
            setActiveIfPresent(nodeOf(title), true);
        }
        placeY(menu.devlogCTA, -157);
        setActiveIfPresent(menu.soundtrackButton, false);
        placeLocal(menu.soundtrackButton, {657, -200, 0});
        placeAnchored(menu.brindleworkLogo, {-308, -362});
        setActiveIfPresent(menu.brindleworkLogo, true);
        // Only this move may fail; the menu goes on without it.
        if (const Ref<Node> button = findBelow(menu.devlogCTA, "LatestDevlogButton")) {
            // The emptied panel is moved far to the left while its button goes over to the follow
            // buttons. The latestDevlogButton field still refers to the same node, so
            // DisplayLatestDevlog reaches it under its new parent, and consoleEdition can hide it
            // there by name.
            placeLocal(menu.devlogCTA, {-1312, -157, 0});
            if (menu.followButtons) {
                button->setParent(menu.followButtons);
            }
        }
        // The nuggets and mutators belong to a run in progress, so they stay as they are on the
        // title screen and around level editing.
        if (!menu.titleScreen && !game.levelEditing && !game.wasLevelEditing) {
            setActiveIfPresent(menu.nuggetSlot, true);
            setActiveIfPresent(nodeOf(menu.mutatorList), true);
        }
    }

    void storeBuilds() const {
        if (!game.usingUWP && !game.usingUWPFake && !game.usingGDK) {
            return;
        }
        setActiveIfPresent(findBelow(menu.followButtons, "Forums"), false);
        // With the forum entry hidden, the other four are set 20 apart from -6 down to -66. These
        // are absolute places, so the rows' former positions do not matter.
        const std::pair<const char*, float> rows[] = {
            {"TwitterButton", -6}, {"WikiButton", -26}, {"Discord", -46}, {"Troubleshooting", -66}};
        for (const auto& [name, y] : rows) {
            placeLocal(findBelow(menu.followButtons, name), {0.1087799F, y, 0});
        }
    }

    void chineseEdition() const {
        hide(root, {"GiveFeedback", "FollowButtons"});
        // On a console these moves are left out because consoleEdition makes its own for the same
        // rows, and the two would add up.
        if (!game.consoleVersion) {
            for (const Ref<Node> child : root->children()) {
                if (hasHelper(child)) {
                    moveBy(child, -35);
                }
            }
            // The loop has already lowered each entry with a helper by 35. Quit then goes up by
            // 70, which leaves it 35 above its former place if it has a helper, so the entries
            // close in on the hidden one from both sides.
            moveBy(named("Quit"), 70);
            sizeOf(root->find("MainButtons/Image"), {500, 355});
            sizeOf(root->find("MainButtons/PanelEdges"), {510, 365});
        }
        hide(menu.settings, {"TwitchButton", "LanguagesButton"});
        if (!game.consoleVersion) {
            // Two rows are hidden at 80 each, so the last button first goes up by 160. The next
            // line lowers all rows with a helper by half of that, which leaves this one 80 higher
            // and the rest 80 lower, about the same middle.
            moveBy(findBelow(menu.settingsContent, "DoneButtonSettings"), 160);
            moveButtonsFrom(menu.settingsContent, -80);
        }
        hide(menu.settingsGameplay, {"BloodButton"});
        if (!game.consoleVersion) {
            moveGameplayRowsUp();
        }
        showPeaceMode();
    }

    void moveGameplayRowsUp() const {
        if (!menu.settingsGameplayContent) {
            return;
        }
        bool reached = false;
        for (const Ref<Node> child : menu.settingsGameplayContent->children()) {
            // Whichever of the two names comes first in the list starts the move, and every row
            // with a helper from there on goes up by one step of 80 into the hidden row's place.
            reached = reached || oneOf(child->name, {"AlienFXButton", "ProfanityFilterButton"});
            if (reached && hasHelper(child)) {
                moveBy(child, 80);
            }
        }
    }

    void showPeaceMode() const {
        const int peace = prefs::getInt("peace", 0);
        // Any other stored number leaves both the shown text and the flag untouched. With nothing
        // stored the default of 0 applies, so the row reads Off and the flag is false.
        if (peace != 0 && peace != 1) {
            return;
        }
        const Ref<Label> text = labelOf(findBelow(findBelow(menu.settingsGameplayContent, "peace"), "Text2 (1)"));
        if (text) {
            text->text = game.nameDB->GetName(peace == 1 ? "On" : "Off", "Interface");
        }
        QuornelQELVSDK::IsPeaceMode = peace == 1;
    }

    void consoleEdition() const {
        const bool chinese = game.chineseVersion;
        // The Chinese edition has already lost its languages row, so on a console three rows of 80
        // are hidden there and two elsewhere. That gives the 240 and 160 below, and their halves
        // of 120 and 80.
        const auto pick = [chinese](float ifChinese, float otherwise) { return chinese ? ifChinese : otherwise; };
        hide(menu.followButtons, {"SteamButton", "WebsiteButton", "Forums", "TwitterButton", "WikiButton", "Discord",
                                  "FacebookButton", "DevlogButton", "Troubleshooting", "LatestDevlogButton"});
        // The feedback entry stays on xboxVersion, unless chineseEdition has hidden it before.
        if (!game.xboxVersion) {
            hide(root, {"GiveFeedback"});
        }
        hide(root, {"Quit"});
        // Half of the height that goes missing: one hidden entry of 70 lowers the rest by 35, and
        // two lower them by 70. The frame sizes below differ by the same 70, 425 against 355.
        const float down = game.xboxVersion ? 35 : 70;
        for (const Ref<Node> child : root->children()) {
            if (hasHelper(child)) {
                moveBy(child, -down);
            }
        }
        sizeOf(root->find("MainButtons/Image"), game.xboxVersion ? Vec2{500, 425} : Vec2{500, 355});
        sizeOf(root->find("MainButtons/PanelEdges"), game.xboxVersion ? Vec2{510, 435} : Vec2{510, 365});

        const Ref<Node> settings = menu.settingsContent;
        hide(settings, {"GraphicsButton", "TwitchButton"});
        // These moves and the common one three lines on add up. Outside the Chinese edition, for
        // rows with a helper, audio ends where it began (80 - 80), and languages and the done
        // button end 80 higher (160 - 80). In the Chinese edition the done button ends 120 higher
        // (240 - 120).
        moveBy(findBelow(settings, "AudioButton"), 80);
        moveBy(findBelow(settings, "LanguagesButton"), 160);
        moveBy(findBelow(settings, "DoneButtonSettings"), pick(240, 160));
        moveButtonsFrom(settings, -pick(120, 80));

        consoleGameplayRows(pick(240, 160));
        const Ref<Node> multiplayer = menu.multiplayerMenuContent;
        hide(multiplayer, {"MultiplayerLANButton", "MultCustomContentMenuButton"});
        // The two hidden rows leave gaps, so the upper buttons come down one step and the back
        // button goes up one, and the list stays about its middle.
        moveBy(findBelow(multiplayer, "MultiplayerHostButton"), -80);
        moveBy(findBelow(multiplayer, "MultiplayerJoinButton"), -80);
        moveBy(findBelow(multiplayer, "GoBackButtonMultiplayerMenu"), 80);
        consoleControlRows();
        hide(menu.settingsLanguagesContent, {"FanTranslationsOnButton", "FanTranslationsInstructions"});
        moveBy(findBelow(menu.settingsLanguagesContent, "DoneButtonLanguages"), 80);
        hide(menu.settingsAudioContent, {"SoundWhenUnfocusedButton"});
    }

    void consoleGameplayRows(float up) const {
        const Ref<Node> gameplay = menu.settingsGameplayContent;
        hide(gameplay, {"AlienFXButton", "ProfanityFilterButton"});
        if (game.switchVersion) {
            hide(gameplay, {"ChangeSaveSlotButton", "DeleteSaveDataButton"});
        }
        if (!gameplay) {
            return;
        }
        // Rows ahead of the font row keep their places, as the shift is still 0 there. From that
        // row on they go up by the given amount.
        float shift = 0;
        for (const Ref<Node> child : gameplay->children()) {
            if (child->name == "FontSelectionButton") {
                shift = up;
            } else if (game.switchVersion && child->name == "ResetDefaultsButtonGameplay") {
                // On switchVersion the save slot and delete rows are gone too, so the rows from
                // here on climb a further 240. With 160 passed in, that makes 400, and with the
                // Chinese 240 it makes 480.
                shift = up + 240;
            }
            if (shift != 0 && hasHelper(child)) {
                moveBy(child, shift);
            }
        }
    }

    void consoleControlRows() const {
        const Ref<Node> controls = menu.controlSetupContent;
        hide(controls,
             {"ControllerTypeButton", "ControlSetup2Button", "TrackpadModeButton", "CameraSpeedKeyboardButton",
              "ButtonImagesG1Button", "ButtonImagesG2Button", "ButtonImagesG3Button", "ButtonImagesG4Button"});
        if (!controls) {
            return;
        }
        // The amounts come to 80 for each hidden row passed on the way down: 160 for the first two
        // and 640 once all eight are behind. A hidden row such as TrackpadModeButton still serves
        // as a marker, because the loop visits inactive children as well.
        const std::pair<const char*, float> steps[] = {
            {"TrackpadModeButton", 240},  {"CameraSpeedG1Button", 320}, {"CameraSpeedG2Button", 400},
            {"CameraSpeedG3Button", 480}, {"CameraSpeedG4Button", 560}, {"ResetDefaultsButtonControlSetup", 640},
        };
        float up = 160;
        for (const Ref<Node> child : controls->children()) {
            for (const auto& [name, amount] : steps) {
                // The amount holds from a named row until the next named one, so the result
                // depends on the order of the children in the scene. Rows ahead of the first name
                // use the starting 160.
                up = child->name == name ? amount : up;
            }
            if (hasHelper(child)) {
                moveBy(child, up);
            }
        }
    }

    void computerEdition() const {
        const Ref<Node> start = menu.gameStartMenuContent;
        setActiveIfPresent(findBelow(start, "CustomContentMenuButton"), true);
        const std::pair<const char*, float> rows[] = {
            {"QuickStartButton", 280}, {"HomeBaseButton", 200},          {"MultiplayerMenuButton", 120},
            {"DailyRunButton", 40},    {"CustomContentMenuButton", -40}, {"GoBackButtonGameStartMenu", -120},
        };
        // The heights count from the middle of the panel, which stands this far below the top of its list of rows,
        // to which the rows are pinned.
        constexpr float kPanelMiddleBelowListTop = 320;
        for (const auto& [name, y] : rows) {
            // The subtraction turns heights from the middle into heights from the list's top: 280
            // becomes -40 for the quick start row, 200 becomes -120, and so on in steps of 80 down
            // to -440 for the back button.
            placeAnchored(findBelow(start, name), {0, y - kPanelMiddleBelowListTop});
        }
        computerControlRows();
        const Ref<Node> audio = menu.settingsAudioContent;
        moveBy(findBelow(audio, "MusicVolumeButton"), 40);
        moveBy(findBelow(audio, "SFXVolumeButton"), 40);
        // Taken after the move by 40 above, since the rows that follow are hung from this row's
        // new place.
        Ref<Node> previous = findBelow(audio, "SFXVolumeButton");
        for (const char* name : {"SoundWhenUnfocusedButton", "ResetDefaultsButtonAudio", "DoneButtonAudio"}) {
            const Ref<Node> row = findBelow(audio, name);
            // Each row goes 80 below the last one found, so an absent row leaves no gap. With the
            // effects row at 100, the others stand at 20, -60 and -140; without the defaults row,
            // the done button stands at -60.
            if (row && previous) {
                placeY(row, previous->localPosition().y - 80);
            }
            previous = row ? row : previous;
        }
    }

    void computerControlRows() const {
        const Ref<Node> controls = menu.controlSetupContent;
        hide(controls, {"ButtonImagesG2Button", "ButtonImagesG3Button", "ButtonImagesG4Button"});
        if (!controls) {
            return;
        }
        const std::pair<const char*, float> steps[] = {
            {"CameraSpeedKeyboardButton", -80},
            {"CameraSpeedG2Button", 0},
            {"CameraSpeedG3Button", 80},
            {"CameraSpeedG4Button", 160},
            {"ResetDefaultsButtonControlSetup", 240},
        };
        // Empty until the first named row is met, so the rows above it are not moved. From there
        // on the keyboard speed row and its followers go down by 80, and each later name sets an
        // amount 80 higher than the one before.
        std::optional<float> shift;
        for (const Ref<Node> child : controls->children()) {
            for (const auto& [name, amount] : steps) {
                shift = child->name == name ? std::optional(amount) : shift;
            }
            if (shift && hasHelper(child)) {
                moveBy(child, *shift);
            }
        }
        // Comes on top of any shift that the loop has given this row.
        moveBy(findBelow(controls, "ButtonImagesG1Button"), 320);
    }

    void chineseLogo() const {
        setActiveIfPresent(root->find("GameLogo/LogoSprite"), false);
        setActiveIfPresent(root->find("GameLogo/LogoChinese"), true);
        // The running game has a logo of its own outside the menu, and its sprite is swapped only
        // when the node carries both the animation, which holds the Chinese sprite, and the image.
        if (game.mainGUI) {
            const Ref<Node> node = findBelow(game.mainGUI->node(), "AnimatedLogo");
            const Ref<AnimatedLogo> animated = componentOf<AnimatedLogo>(node);
            const Ref<Image> logo = componentOf<Image>(node);
            if (animated && logo) {
                logo->sprite = animated->logoChinese;
            }
        }
    }

    void phoneEdition() const {
        // Has to come first, as the relayouts below count only the rows that are still shown.
        for (const Ref<Node> node : menu._objects_need_to_hide_on_moblie_platform) {
            setActiveIfPresent(node, false);
        }
        // Without its quit button the frame holds a row fewer, and the rows stand in its middle again.
        if (!game.consoleVersion) {
            for (const Ref<Node> child : root->children()) {
                if (hasHelper(child)) {
                    moveBy(child, -kMainButtonStep / 2);
                }
            }
            for (const char* frame : {"MainButtons/Image", "MainButtons/PanelEdges"}) {
                if (const Ref<RectNode> rect = componentOf<RectNode>(root->find(frame))) {
                    rect->setSize(rect->size() - Vec2{0, kMainButtonStep});
                }
            }
        }
        // Sets whole local positions, depth included. The anchored relayout of the same rows
        // further down then replaces the height of each row that has a RectNode.
        relayout(menu.settingsContent, [](Ref<Node> row, float k) { placeLocal(row, {0, 240 - 80 * k, -100}); });
        const int gameplayRows = relayout(menu.settingsGameplayContent, [](Ref<Node> row, float k) {
            placeAnchored(row, {0, options::rowTop(static_cast<int>(k))});
        });
        // The list is made 80 tall for each shown row, so eight rows give 640. fitPanel may still
        // shorten it afterwards when all of them fit.
        if (const Ref<RectNode> content = componentOf<RectNode>(menu.settingsGameplayContent)) {
            content->setSizeDelta({100, 80.0F * static_cast<float>(gameplayRows)});
        }
        // These places replace the ones that computerEdition has given the start menu on a build
        // that is not a console: the shown rows now stand at 0, -100, -200 and on.
        relayout(menu.gameStartMenuContent, [](Ref<Node> row, float k) { placeAnchored(row, {0, -100 * k}); });
        // The top row lands at -80 here, but this is not final for the hub: raiseRowsUnderTheTitle
        // lifts the whole list afterwards if it stands too low.
        relayout(menu.settingsContent, [](Ref<Node> row, float k) { placeAnchored(row, {0, -80 - 100 * k}); });
        relayout(menu.multiplayerMenuContent, [](Ref<Node> row, float k) { placeAnchored(row, {0, 40 - 100 * k}); });
        relayout(menu.settingsAudioContent,
                 [](Ref<Node> row, float k) { placeAnchored(row, {0, options::rowTop(0) - 100 * k}); });
    }
};

}  // namespace

namespace {

void takeSessionChoices(MenuGUI& menu) {
    const SessionDataBig& session = *gc->sessionDataBig;
    // The pairs hold addresses, so the assignment in the loop writes into the menu's own fields.
    for (const auto& [field, value] : {std::pair{&menu.player1Controller, &session.player1Controller},
                                       std::pair{&menu.player2Controller, &session.player2Controller},
                                       std::pair{&menu.lightingType, &session.lightingType},
                                       std::pair{&menu.fontSelection, &session.fontSelection}}) {
        // An empty choice means that the session holds none yet, and the menu then keeps the value
        // it came with.
        if (!value->empty()) {
            *field = *value;
        }
    }
    // In debug mode the menu's own volumes stay in force and the session's are ignored.
    if (!gc->debugMode) {
        menu.musicVol = session.musicVolume;
        menu.SFXVol = session.SFXVolume;
    }
}

}  // namespace

// Runs the set-up in a fixed order: the parts are found, the session's choices taken, the
// editions' layouts laid one over another, and last the rows raised and the panels fitted. gc and
// its session data must exist by now.
void MenuGUI::RealAwake() {
    if (awoken) {
        return;
    }
    // Set before any work is done, so a repeated call does nothing. The relative moves would
    // otherwise be added a second time.
    awoken = true;
    GameController& game = *gc;
    const MenuParts parts{*this};
    const Layout layout{*this, game};
    // The demo goes straight from the title into a game. The routine waits a frame before it
    // presses start, so the rest of this set-up is finished by then.
    if (titleScreen && game.demoMode) {
        game.start(StartDemoInitial());
    }
    parts.findFirst();
    selectionBoxBrightnessStart = kSelectionBoxBrightnessStart;
    // The pulse starts from there.
    selectionBoxBrightness = selectionBoxBrightnessStart;
    if (!game.demoMode) {
        parts.findOutsideDemo();
        // The logo counts as already animated when its animation is turned off or has been played
        // in this session, so coming back to the title does not wait for it again.
        if ((!game.logoAnimationOn || game.sessionDataBig->playedLogoMenuAnimation) && logoMenu) {
            logoMenu->finishedAnimation = true;
        }
    }
    parts.findRest();
    // Waits for findRest, because the language buttons' fonts need the languages panel.
    if (!game.demoMode) {
        layout.webAndFollowObjects();
        layout.fullEdition();
    }
    layout.storeBuilds();
    parts.findInstructionLine();
    takeSessionChoices(*this);
    parts.findKeyBindingWindows();
    ListenToOverlayKeyboard();
    SetupMenuText();
    newCharacter = "Hobo";
    newCharacter2 = "Soldier";
    // The editions can overlap, so their order matters. A Chinese console build runs both of those
    // layouts, and a phone build that is neither console nor demo gets the computer layout first
    // and the phone layout over it.
    if (game.chineseVersion) {
        layout.chineseEdition();
    }
    if (game.consoleVersion) {
        layout.consoleEdition();
    }
    if (!game.consoleVersion && !game.demoMode) {
        layout.computerEdition();
    }
    if (game.chineseVersion) {
        layout.chineseLogo();
    }
    if (game.phoneVersion) {
        layout.phoneEdition();
    }
    // Both closing steps read which rows are shown and where they stand, so they must follow every
    // layout. Raising comes before fitting because it changes the measured depth: rows lifted by
    // 160 reach 160 less deep, and the hub can be that much shorter.
    raiseRowsUnderTheTitle(settingsContent);
    fitSettingsPanels(*this, node());
}

void MenuGUI::PressedReloadCurrentLevel() {
    if (!gc || gc->multiplayerMode) {
        return;
    }
    SessionDataBig& session = *gc->sessionDataBig;
    // The reload goes through NextLevel, so the three counters are first set back by one; a run at
    // curLevel 5 goes in with 4.
    session.curLevel--;
    session.curLevelEndless--;
    session.curLevelActual--;
    logInfo("curlevel{}", session.curLevel);
    logInfo("curLevelEndless{}", session.curLevelEndless);
    logInfo("curlevelActual{}", session.curLevelActual);
    // Keeps curLevel from going below 0: a reload at 0 steps to -1 here and is put back to 0.
    if (session.curLevel < 1) {
        session.curLevel = 0;
    }
    // Set ahead of the call so that the flag already stands while NextLevel runs.
    DontCheckPre = true;
    gc->loadLevel->NextLevel();
}

// The start step: build news kept from an earlier check, and the store's on-screen keyboard

void MenuGUI::onStart() {
    const SessionDataBig& session = *gc->sessionDataBig;
    if (!gc->phoneVersion) {
        // The text "xx" is a marker for a check that found nothing new, an empty text means there
        // is no result to show, and anything else is the build's name as it will be displayed.
        if (session.checkedNewBuildBeta == "xx") {
            DisplayNoNewBuildBeta();
        } else if (!session.checkedNewBuildBeta.empty()) {
            DisplayNewBuildBeta();
        }
        if (!session.latestDevlog.empty() && session.checkedNewBuild != 2) {
            DisplayLatestDevlog();
        }
    }
    if (session.usingSteam && !gc->usingUWP && !gc->usingGDK) {
        // The callback can arrive long after this method has returned, so it holds a Ref and tests
        // it first; once the menu is gone, the dismissal is ignored.
        const Ref<MenuGUI> self(this);
        gamepadTextInputDismissed = [self](bool submitted) {
            if (self) {
                self->OnGamepadTextInputDismissed(submitted);
            }
        };
    }
}

namespace {

void setChildText(Ref<Node> parent, std::string_view child, std::string text) {
    if (const Ref<Label> label = labelOf(findBelow(parent, child))) {
        label->text = std::move(text);
    }
}

}  // namespace

void MenuGUI::DisplayNoNewBuildBeta() {
    setChildText(websiteCTABeta, "CTAtext", "No new dev builds available");
}

void MenuGUI::DisplayNewBuildBeta() {
    // The stored result goes on a line of its own under the heading, and only this branch brings
    // up the download button.
    setChildText(websiteCTABeta, "CTAtext", "Current Dev Build:\n" + gc->sessionDataBig->checkedNewBuildBeta);
    setActiveIfPresent(findBelow(websiteCTABeta, "DownloadBetaButton"), true);
}

void MenuGUI::DisplayLatestDevlog() {
    setActiveIfPresent(latestDevlogButton, true);
    setChildText(latestDevlogButton, "Text", "Devlog Updated " + gc->sessionDataBig->latestDevlog);
}

Routine MenuGUI::StartDemoInitial() {
    co_await nextFrame();
    PressedStartGame(1);
}

// The menu's texts, written once the name tables are ready and again a frame later

void MenuGUI::SetupMenuText() {
    gc->start(SetTextLate());
}

Routine MenuGUI::SetTextLate() {
    // After the wait the menu may no longer exist, so the routine takes a Ref while it surely does
    // and goes through that instead of its own members.
    const Ref<MenuGUI> self(this);
    SetupMenuText2();
    co_await nextFrame();
    // The second pass writes the same labels again, so everything that SetupMenuText2 does must
    // bear repeating: it replaces texts and sets whole positions, and never appends or moves by an
    // amount.
    if (self) {
        self->SetupMenuText2();
    }
}

namespace {

/// "- Title -" from the interface table.
void titleOf(Ref<Node> panel, std::string_view key) {
    // The key is looked up in the language in use, so an entry that reads Settings is shown as "-
    // Settings -". A panel without such a label is left alone.
    setChildText(panel, "TitleText", "- " + gc->nameDB->GetName(key, "Interface") + " -");
}

/// The credited roles in the order of the titles; there is no contact line. The publisher's name stands under the
/// last title as its logo.
constexpr std::string_view kCreditRoles[] = {"GameDevelopment", "MusicAndSoundDesign", "EnvironmentalArt",
                                             "ConsoleDevelopment", "PublishedBy"};

std::string_view creditedNameOf(int title) {
    // The number indexes the roles above, so it must lie between 0 and 4. Number 3 gives the
    // porting firm and the others the team; writeCredits does not ask for 4, whose title carries
    // no name.
    return kCreditRoles[title] == "ConsoleDevelopment" ? CreditsList::PortingFirm() : CreditsList::Team();
}

void writeCredits(MenuGUI& menu) {
    const SessionDataBig& session = *gc->sessionDataBig;
    // Must keep the order and the length of kCreditRoles, since one index serves both. An absent
    // title stays in its slot as an empty reference, and the loops skip it.
    Ref<Label> titles[] = {menu.creditsTitle2, menu.creditsTitle3, menu.creditsTitle4, menu.creditsTitle5,
                           menu.creditsTitle6};
    // This choice of font is provisional: for Chinese, Korean or special size fitting, the block
    // below sets another one over it. German, without that fitting, ends with this font.
    if (!session.gameLanguage.empty() && session.gameLanguage != "english") {
        for (const Ref<Label> title : titles) {
            if (title) {
                title->font = gc->russianFont;
            }
        }
    }
    const bool latin = !oneOf(session.gameLanguage, {"schinese", "koreana"}) && !session.specialCharacterSizeFitting;
    // Also closes the colour opened in front of the role, so that the name below it is drawn in
    // the label's own colour. The larger scripts get an empty line in between.
    const std::string gap = latin ? "</color>\n" : "</color>\n\n";
    if (!latin) {
        // The rows stand from the top of the credits, as the layout places every title.
        const auto rectOf = [](Ref<Label> title) { return title ? title->node()->get<RectNode>() : Ref<RectNode>(); };
        // The first title's x is read once, before any title is moved, and used for all, so the
        // column stays straight.
        const float x = rectOf(titles[0]) ? rectOf(titles[0])->anchoredPosition().x : 0;
        const float rows[] = {-40, -160, -280, -400};
        for (int index = 0; index < 5; ++index) {
            if (titles[index]) {
                titles[index]->font = gc->aansaFont;
            }
            // Four places are given, 120 apart, and the fifth title keeps the one it has; without
            // this test the index would run past the end of rows.
            if (index < 4 && rectOf(titles[index])) {
                rectOf(titles[index])->setAnchoredPosition({x, rows[index]});
            }
        }
    }
    if (gc->demoMode) {
        return;
    }
    for (int index = 0; index < 5; ++index) {
        if (!titles[index]) {
            continue;
        }
        const std::string role = "<color=yellow>" + gc->nameDB->GetName(kCreditRoles[index], "Interface");
        // The first four read as a yellow role with the credited name beneath it, and the last is
        // the role alone.
        titles[index]->text = index < 4 ? role + gap + std::string(creditedNameOf(index)) : role + "</color>";
    }
}

}  // namespace

void MenuGUI::SetupMenuText2() {
    // These panels are for the most part looked up outside the demo only, so their texts are left
    // out there. The settings titles further down are written in either case.
    if (!gc->demoMode) {
        const std::pair<Ref<Node>, std::string_view> panels[] = {
            {gameStartMenu, "GameStartMenu"},
            {dailyRunScreen, "DailyRun"},
            {creditsMenu, "CreditsMenu"},
            {customContentMenu, "CustomContentMenu"},
            {campaignMenu, "CampaignMenu"},
            {chunkPackMenu, "ChunkPackMenu"},
            {multiplayerMenu, "MultiplayerMenu"},
            {multiplayerHost, "MultiplayerHost"},
            {multiplayerJoin, "MultiplayerJoin"},
            {multiplayerLAN, "MultiplayerLAN"},
            {multiplayerSettings, "MultiplayerSettings"},
            {controlSetup, "ControlSetup"},
        };
        // The key is not always the node's name: the daily run's panel is found as DailyRunScreen,
        // but its title is stored under DailyRun.
        for (const auto& [panel, key] : panels) {
            titleOf(panel, key);
        }
        setChildText(firstSaveNotification, "Text1", gc->nameDB->GetName("FirstSaveNotification", "Interface"));
        setChildText(firstControllerSelect, "Text1", gc->nameDB->GetName("FirstControllerSelect", "Interface"));
        setChildText(firstLanguageSelect, "Text1", gc->nameDB->GetName("FirstLanguageSelect", "Interface"));
        // The start panel names its two lines by player and itself by what it asks for.
        titleOf(characterSelect, "NumPlayersHeading");
        setChildText(characterSelect, "Body/ControllerSelect1/Text", gc->nameDB->GetName("Player1", "Interface"));
        setChildText(characterSelect, "Body/ControllerSelect2/Text", gc->nameDB->GetName("Player2", "Interface"));
        setChildText(soundtrackButton, "Text", gc->nameDB->GetName("GetSoundtrack", "Interface"));
        if (pressInteractConsoleText) {
            pressInteractConsoleText->text = gc->nameDB->GetName("StatsInstr1", "Interface");
        }
    }
    // Two panels share the Graphics title, the one in the settings and the one for the first
    // choice of graphics.
    const std::pair<Ref<Node>, std::string_view> settingsPanels[] = {
        {settings, "Settings"},
        {settingsGraphics, "Graphics"},
        {settingsAudio, "Audio"},
        {settingsGameplay, "Gameplay"},
        {settingsLanguages, "Languages"},
        {settingsTwitch, "Twitch"},
        {firstGraphicsSelect, "Graphics"},
    };
    for (const auto& [panel, key] : settingsPanels) {
        titleOf(panel, key);
    }
    writeCredits(*this);
}

}  // namespace gorvanth
