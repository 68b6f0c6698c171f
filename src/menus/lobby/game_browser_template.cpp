// The layout of the room browser: its controls above the list, the column headings, the list with its scroll bar
// and its edge marks, and the templates of a row for the desktop and for the phone. The browser finds every part by
// name and moves some of them by build as it opens.
#include <algorithm>

#include "core/scene_lookup.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "menus/lobby/lobby_template.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/scroll_helpers.h"
#include "net/game_listing.h"

namespace gorvanth {
namespace {

/// The largest panel of the title: it stands over the logo, so that all of it shows, and down to where the other
/// panels end, which it covers.
constexpr Vec2 kBrowserPanelSize{1200, 1000};
constexpr float kBrowserPanelBelowMiddle = 20;
/// The panel's list area: below the title, down to the foot.
constexpr Insets kBrowserPanelList{20, 80, 20, 30};
/// The bottom edge of the hover help over the panel's, below the foot's buttons.
constexpr float kHintUnderFoot = 2;
constexpr float kBrowserContentHeight = 890;
/// The opening places the controls at heights above this point, measured down from the top of the content: the
/// highest of them then stands just below the panel's title.
constexpr float kControlsOriginBelowTop = 305;
constexpr Vec2 kControlSize{900, 60};
constexpr Vec2 kFieldSize{420, 46};
/// The list of rooms, below the controls and above the foot buttons.
constexpr Insets kListArea{20, 310, 20, 150};
constexpr float kHeadingsHeight = 36;
/// Beside the list, for its scroll bar.
constexpr float kScrollBarRoom = 30;
/// The opening places the rows this much left of the middle of the list.
constexpr float kRowsLeftOfMiddle = 20;
constexpr Vec2 kRowSize{1060, 56};
/// The opening stands the first row 30 below the top of the list, a row every 80: a 60-high row shows whole.
constexpr Vec2 kPhoneRowSize{1060, 60};
/// The columns of ours: the relay rows put the players, the title and the host where the opening says.
constexpr float kLockColumn = -470;
constexpr float kVersionColumn = 400;
constexpr float kMemoryColumn = 470;
constexpr Vec2 kFootButtonSize{280, 60};
constexpr Vec2 kMemoryIconSize{27, 21};

using Press = void (MenuGUI::*)();

std::function<void()> onMenu(Ref<MenuGUI> menu, Press press) {
    return [menu, press] {
        if (menu && press) {
            ((*menu).*press)();
        }
    };
}

/// A control of the browser, a full-width row; its value, where it has one, is its "Text2".
Widget browserControl(const Widget& content, Ref<MenuGUI> gui, const char* name, Press press, bool value) {
    const Widget button = menuButton(content, name, onMenu(gui, press)).size(kControlSize);
    if (value) {
        button["Text"].fill(options::kCaptionBesideValue).align(Align::Left);
        button.label("Text2").size({300, 50}).at(Align::Right, {-20, 0}).align(Align::Right);
    }
    return button;
}

/// A row that holds a text field on its right.
Widget fieldRow(const Widget& parent, const char* name, const char* fieldName) {
    const Widget button = menuButton(parent, name).size(kControlSize);
    button["Text"].fill({20, 5, 460, 5}).align(Align::Left);
    const Widget field = button.inputField(fieldName).size(kFieldSize).at(Align::Right, {-20, 0});
    field.get<InputField>()->characterLimit = 32;
    field["Placeholder"].dim();
    typeIntoOnPress(button, field);
    return button;
}

void buildControls(const Widget& content, Ref<MenuGUI> gui, bool phone) {
    float y = -kControlSize.y / 2 - 10;
    const auto place = [&y](const Widget& control) {
        control.at(Align::Top, {0, y});
        y -= kControlSize.y;
    };
    place(browserControl(content, gui, "RegionButton", &MenuGUI::PressedIncreaseRegion, true));
    const Widget search = fieldRow(content, "MultFilterSpecific", "ClientPlayerNameField");
    place(search);
    // The store builds' switches between a search by room name and one by host name.
    const Widget searchField = below(search, "ClientPlayerNameField");
    searchField.arrowButton("Button", "<").size({40, 40}).at(Align::Left, {-50, 0});
    searchField.arrowButton("Button2", ">").size({40, 40}).at(Align::Right, {50, 0});
    const Ref<MenuGUI> menu = gui;
    const Ref<InputField> title = searchField.get<InputField>();
    title->onSubmitted.add([menu](const std::string&) {
        if (menu) {
            menu->AddMultFilterSpecific();
            menu->RefreshMatchesWith7152Check();
        }
    });
    place(browserControl(content, gui, "FilterButton", &MenuGUI::PressedIncreaseFilter, true));
    if (!phone) {
        place(browserControl(content, gui, "RefreshGamesButton", &MenuGUI::PressedRefreshMatches, false));
    }
    const Widget clientName = fieldRow(content, "ClientPlayerNameButton", "ClientPlayerNameField");
    clientName.at(Align::Bottom, {0, 80});
    if (phone) {
        // The phone asks for the name in its own row, and its region reaches only the log.
        clientName.hidden();
        below(content, "RegionButton").hidden();
    }
    below(content, "ClientPlayerNameButton")["ClientPlayerNameField"].get<InputField>()->onValueChanged.add(
        [menu](const std::string&) {
            if (menu) {
                menu->TextChangedClientName();
            }
        });
}

void buildHeadings(const Widget& browser, Ref<MenuGUI> gui) {
    // Over the list, with its middle over that of the rows, so that each heading stands over its column.
    const Widget headings = browser.group("GameBrowserHeadings")
                                .dock(Align::Top, kHeadingsHeight, {0, 0, kScrollBarRoom + 2 * kRowsLeftOfMiddle, 0});
    // The opening moves some headings by their middles.
    headings.rect()->setPivot({0.5F, 0.5F});
    headings.rect()->setAnchoredPosition({headings.rect()->anchoredPosition().x, -kHeadingsHeight / 2});
    struct Heading {
        const char* name;
        const char* filter;
        float x;
        float width;
    };
    const Heading columns[] = {
        {"PasswordProtectedHeading", "PasswordProtected", kLockColumn, 56},
        {"NumPlayersHeading", "NumPlayers", -300, 100},
        {"GameNameHeading", "GameName", -150, 200},
        {"HostNameHeading", "HostName", 40, 180},
        {"LevelNameHeading", "LevelName", 180, 100},
        {"MutatorsHeading", "Mutators", 280, 100},
        {"VersionNumHeading", "VersionNum", kVersionColumn, 100},
    };
    const Ref<MenuGUI> menu = gui;
    for (const Heading& column : columns) {
        const std::string filter = column.filter;
        const Widget heading = headings
                                   .button(column.name, "",
                                           [menu, filter] {
                                               if (menu) {
                                                   menu->PressedFilterHeading(filter);
                                               }
                                           })
                                   .size({column.width, kHeadingsHeight})
                                   .at(Align::Center, {column.x, 0});
        // Laid out at twice its size and shown at half, as the opening's fitting expects: twice as high too, so that
        // the letters keep their size rather than shrink to the heading's own height.
        const Widget text = heading["Text"].fitWidth().height(2 * kHeadingsHeight).fontSize(36);
        text.node()->setLocalScale({0.5F, 0.5F, 1});
    }
}

void buildFoot(const Widget& content, Ref<MenuGUI> gui, bool phone) {
    const Widget foot = phone ? content.group("MobileSwitch").fill() : content;
    const auto footButton = [&](const char* name, Press press, float x) {
        menuButton(foot, name, onMenu(gui, press)).size(kFootButtonSize).at(Align::Bottom, {x, 10});
    };
    footButton("QuickJoinButton", &MenuGUI::PressedQuickJoin, 300);
    footButton("GoBackButtonMultiplayerJoin", &MenuGUI::PressedCloseMultiplayerJoin, phone ? -300 : 0);
    if (phone) {
        footButton("RefreshGamesButton", &MenuGUI::PressedRefreshMatches, 0);
        const Widget name = fieldRow(foot, "HostPlayerNameButton", "HostPlayerNameField").size({600, 60});
        name.at(Align::Bottom, {0, 80});
        // The name that the phone joins by is checked as the host's is.
        const Ref<InputField> typed = below(name, "HostPlayerNameField").get<InputField>();
        const Ref<MenuGUI> checking = gui;
        typed->onEndEdit.add([checking, typed](const std::string&) {
            if (checking) {
                checking->AfterInputNick2(typed);
            }
        });
        // The room rules of the phone's list.
        const Ref<MenuGUI> menu = gui;
        for (const auto& [rule, x] : {std::pair{"MatchRuleAll", -220.0F}, std::pair{"MatchRuleNoPass", 220.0F}}) {
            const std::string filter = rule;
            menuButton(content, rule,
                       [menu, filter] {
                           if (menu) {
                               menu->PressedFilterHeading(filter);
                           }
                       })
                .size({400, 60})
                .at(Align::Top, {x, -50});
        }
    }
}

void buildList(const Widget& content, Ref<MenuGUI> gui) {
    const Widget browser = below(content, "GameBrowser");
    browser.fill(kListArea);
    buildHeadings(browser, gui);
    const Widget list = browser["ScrollView"];
    list.fill({0, kHeadingsHeight, kScrollBarRoom, 0});
    list.group("top").size({10, 2}).at(Align::Top);
    list.group("bottom").size({10, 2}).at(Align::Bottom);
    browser.scrollBar("Scrollbar").dock(Align::Right, 24, {0, kHeadingsHeight, 0, 0});
}

// The row templates

void addRowTexts(const Widget& row, float height) {
    const auto text = [&](const char* name, float x, float width) {
        return row.label(name).size({width, height}).at(Align::Center, {x, 0}).align(Align::Center).passive();
    };
    text("PasswordProtected", kLockColumn, 80).fontSize(18);
    row.image("Lock", Sprites::get("CharacterSelect", "Lock"), {28, 28}).at(Align::Center, {kLockColumn, 0}).hidden();
    text("NumPlayers", -300, 100);
    // A long name stays on one line, smaller, rather than break inside a word or stand over the rows beside.
    text("GameName", -150, 200).noWrap().bestFit(GameListing::kSmallestNameSize);
    text("HostName", 40, 180).noWrap().bestFit(GameListing::kSmallestNameSize);
    text("LevelName", 180, 100);
    text("MutatorName", 280, 100);
    text("VersionNum", kVersionColumn, 80);
    // One icon a memory class, each in the same spot in a colour of its own.
    for (const auto& [icon, color] :
         {std::pair{"low", theme::kBad}, std::pair{"Mid", theme::kAccent}, std::pair{"High", theme::kGood}}) {
        row.image(icon, Sprites::get("Interface", "MemoryChip"), kMemoryIconSize)
            .at(Align::Center, {kMemoryColumn, 0})
            .color(color)
            .hidden();
    }
}

void buildRow(Ref<Node> root, Vec2 size) {
    const Widget row = Widget(root).size(size).at(Align::Top, {0, -size.y / 2});
    row.rect()->setPivot({0.5F, 0.5F});
    row.asButton("", FrameStyle::Row);
    // A row has no caption of its own: its columns say what it is.
    root->find("Text")->name = "RowCaption";
    addRowTexts(row, size.y);
    const Ref<GameListing> listing = root->add<GameListing>();
    listing->textNeedPassWord = row["PasswordProtected"].get<Label>();
    listing->textNumPlayers = row["NumPlayers"].get<Label>();
    listing->textGameName = row["GameName"].get<Label>();
    listing->textHostName = row["HostName"].get<Label>();
    listing->textLevelName = row["LevelName"].get<Label>();
    listing->textMutatorName = row["MutatorName"].get<Label>();
    listing->textVersionNum = row["VersionNum"].get<Label>();
    listing->low = root->find("low");
    listing->Mid = root->find("Mid");
    listing->High = root->find("High");
    root->add<MenuButtonHelper>();
    const Ref<Node> self = root;
    root->get<Button>()->onClick.add([self] {
        if (const Ref<MenuButtonHelper> helper = self ? self->get<MenuButtonHelper>() : Ref<MenuButtonHelper>()) {
            helper->PressedJoinMatch();
        }
    });
}

void buildDesktopRow(Ref<Node> root) {
    buildRow(root, kRowSize);
}

/// The phone's row shows a lock for a password and passes drags on to the list.
void buildPhoneRow(Ref<Node> root) {
    buildRow(root, kPhoneRowSize);
    const Ref<GameListing> listing = root->get<GameListing>();
    listing->imagePassWordLock = root->find("Lock")->get<Image>();
    root->add<ScrollDragSender>();
}

const Template kGameListing("GameListing", buildDesktopRow);
const Template kGameListingPhone("GameListingM", buildPhoneRow);

}  // namespace

void placeGameBrowser(Ref<Node> panel) {
    const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>();
    const Ref<RectNode> around = rect && panel->parent() ? panel->parent()->get<RectNode>() : Ref<RectNode>();
    if (!rect || !around) {
        return;
    }
    // A little below the middle the browser covers the logo on a 16:9 screen. A taller screen would show the tops of
    // the letters above it, so unless the logo has room above it the browser's top rises to where it stands on 16:9,
    // and its foot stays where the other panels end.
    const float height = around->height();
    const float top = (height - kBrowserPanelSize.y) / 2 + kBrowserPanelBelowMiddle;
    const float rise = top >= kPanelTopBelowLogo ? 0 : std::max(0.0F, (height - kReferenceCanvasSize.y) / 2);
    rect->setSize({kBrowserPanelSize.x, kBrowserPanelSize.y + rise});
    rect->setAnchoredPosition({rect->anchoredPosition().x, rise / 2 - kBrowserPanelBelowMiddle});
}

void buildGameBrowserRows(const Widget& menu, Ref<MenuGUI> gui) {
    gui->gameListingPrefab = "GameListing";
    gui->gameListingPrefabM = "GameListingM";
    const bool phone = options::phoneLayout();
    const Widget panel = menu["MultiplayerJoin"];
    panel.size(kBrowserPanelSize).at(Align::Center, {0, -kBrowserPanelBelowMiddle});
    panel["ScrollView"].fill(kBrowserPanelList);
    // The foot's buttons take the room over the panel's bottom edge, so the hover help stands under them.
    panel["InstructionText"].at(Align::Bottom, {0, kHintUnderFoot});
    const Widget content = panelContent(panel);
    content.dock(Align::Top, kBrowserContentHeight);
    content.rect()->setPivot({0.5F, 1 - kControlsOriginBelowTop / kBrowserContentHeight});
    content.rect()->setAnchoredPosition({0, -kControlsOriginBelowTop});
    buildControls(content, gui, phone);
    buildList(content, gui);
    buildFoot(content, gui, phone);
}

}  // namespace gorvanth
