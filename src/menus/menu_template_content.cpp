// The rows of the daily-run panel and of the custom-content panels, and the templates of the campaign and chunk-pack
// list entries. The menu finds each part by its name, so the names and parents below matter.
#include "core/scene_lookup.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {
namespace {

constexpr Vec2 kListingSize{600, 56};
constexpr float kButtonsFromBottom = 40;
/// The lists start below their panel's title.
constexpr float kBrowserTop = 90;
constexpr float kBrowserBottom = 190;
constexpr Vec2 kScrollbarSize{24, 420};
/// The chunk-pack menu's foot steps by 50, so its buttons are lower than a menu row.
constexpr Vec2 kFootButtonSize{500, 46};
constexpr Vec2 kChunkPackFootSize{700, 150};
/// The line under a list that names the folders it is read from: the two folders of a long data path take up to four
/// lines, which stand whole above the panel's lower edge.
constexpr Vec2 kFolderLineSize{720, 110};
constexpr float kFolderLineLift = 16;
/// The bottom edge of the hover help, a little over the folder line.
constexpr float kHintOverFolderLine = kFolderLineLift + kFolderLineSize.y + 6;

std::function<void()> onMenu(Ref<MenuGUI> menu, void (MenuGUI::*action)()) {
    return [menu, action] {
        if (menu) {
            ((*menu).*action)();
        }
    };
}

/// The buttons at the foot of a panel's content, the first one highest.
void footButtons(const Widget& content, Ref<MenuGUI> gui,
                 std::initializer_list<std::pair<const char*, void (MenuGUI::*)()>> buttons) {
    float y = kButtonsFromBottom + kMenuRowStep * static_cast<float>(buttons.size() - 1);
    for (const auto& [name, action] : buttons) {
        menuButton(content, name, onMenu(gui, action)).at(Align::Bottom, {0, y});
        y -= kMenuRowStep;
    }
}

/// A desktop entry: a button that names the file and its version and presses through its helper.
void buildListing(Ref<Node> root, const char* nameLabel, void (MenuButtonHelper::*press)(), bool chunkPack) {
    const Widget row = Widget(root).size(kListingSize).at(Align::Top, {0, -kListingSize.y / 2});
    row.asButton("", FrameStyle::Row);
    root->find("Text")->name = nameLabel;
    row.label("VersionNum").size({120, kListingSize.y}).at(Align::Right, {-10, 0}).align(Align::Right).dim();
    const Ref<MenuButtonHelper> helper = root->add<MenuButtonHelper>();
    helper->isChunkPack = chunkPack;
    const Ref<Node> self = root;
    root->get<Button>()->onClick.add([self, press] {
        if (const Ref<MenuButtonHelper> found = self ? self->get<MenuButtonHelper>() : Ref<MenuButtonHelper>()) {
            ((*found).*press)();
        }
    });
}

void buildCampaignListing(Ref<Node> root) {
    buildListing(root, "CampaignName", &MenuButtonHelper::PressedLoadCampaign, false);
}

void buildChunkPackListing(Ref<Node> root) {
    buildListing(root, "ChunkPackName", &MenuButtonHelper::PressedLoadChunkPack, true);
}

const Template kCampaignListing("CampaignListing", buildCampaignListing);
const Template kChunkPackListing("ChunkPackListing", buildChunkPackListing);

/// A list of a browser: its message, its scroll bar, and room below for the panel's buttons.
void shapeBrowser(const Widget& content, const char* browserName, const char* messageName) {
    const Widget browser(content.node()->find(browserName));
    // Below the panel's title, and above its buttons.
    browser.fill({20, kBrowserTop, 20, kBrowserBottom});
    browser.label(messageName).size({600, 60}).at(Align::Center).align(Align::Center);
    browser.scrollBar("Scrollbar").size(kScrollbarSize).at(Align::Right);
}

}  // namespace

void buildDailyRunRows(const Widget& menu) {
    const Ref<MenuGUI> gui = menu.node()->get<MenuGUI>();
    const Widget content = panelContent(Widget(menu.node()->find("DailyRunScreen")));
    content.label("DailyRunInfoText").size({700, 90}).at(Align::Top, {0, -60}).align(Align::Center).fontSize(26);
    content.label("DailyRunMutatorDetailsText").size({700, 220}).at(Align::Top, {0, -140}).align(Align::Center);
    content.label("DailyRunClockText").size({700, 40}).at(Align::Top, {0, -370}).align(Align::Center);
    footButtons(content, gui,
                {{"StartDailyRunButton", &MenuGUI::PressedStartDailyRun},
                 {"GoBackButtonDailyRun", &MenuGUI::PressedCloseDailyRunScreen}});
    // The leaderboard has no service to read; its press only says so.
    menuButton(content, "DailyRunLeaderboardsButton", onMenu(gui, &MenuGUI::PressedDailyRunLeaderboards))
        .at(Align::Bottom, {0, kButtonsFromBottom + kMenuRowStep})
        .hidden();
}

void buildCustomContentRows(const Widget& menu) {
    const Ref<MenuGUI> gui = menu.node()->get<MenuGUI>();
    gui->campaignListingPrefab = "CampaignListing";
    gui->chunkPackListingPrefab = "ChunkPackListing";
    gui->campaignListingPrefabM = "CustomGameToggle";

    const Widget customPanel(menu.node()->find("CustomContentMenu"));
    customPanel["ScrollView"].fill(options::kListBelowTitle);
    const Widget custom = panelContent(customPanel);
    float y = -kMenuRowStep / 2;
    for (const auto& [name, action] : std::initializer_list<std::pair<const char*, void (MenuGUI::*)()>>{
             {"LoadCampaignButton", &MenuGUI::PressedLoadCampaign},
             {"LoadChunkPackButton", &MenuGUI::PressedLoadChunkPack},
             {"LevelEditorButton", &MenuGUI::PressedOpenLevelEditor},
             {"GoBackButtonCustomContentMenu", &MenuGUI::PressedCloseCustomContentMenu},
         }) {
        menuButton(custom, name, onMenu(gui, action)).at(Align::Top, {0, y});
        y -= kMenuRowStep;
    }
    // The store's workshop has no downloads here.
    menuButton(custom, "WorkshopButtonButton").at(Align::Top, {0, y}).hidden();

    // The phone's built-in maps tell of themselves on a pad of their own, over the lists. The pad takes its place as
    // the one pad and then hides itself when it first comes to life; hidden before that, it would never become the
    // pad that the lists' question marks open.
    if (options::phoneLayout()) {
        instantiate("CustomGameInfoPad", {.parent = menu.node()});
    }

    const Widget campaignPanel(menu.node()->find("CampaignMenu"));
    const Widget campaigns = panelContent(campaignPanel);
    shapeBrowser(campaigns, "CampaignBrowser", "CampaignBrowserMessage");
    footButtons(campaigns, gui,
                {{"StartCampaignGame", &MenuGUI::PressedStartSelectedCampaignMenu},
                 {"GoBackCampaignMenu", &MenuGUI::PressedCloseCampaignMenu}});
    campaignPanel.label("CampaignMenuInstructions")
        .size(kFolderLineSize)
        .at(Align::Bottom, {0, kFolderLineLift})
        .align(Align::Center)
        .dim();
    campaignPanel["InstructionText"].at(Align::Bottom, {0, kHintOverFolderLine});

    const Widget packPanel(menu.node()->find("ChunkPackMenu"));
    const Widget packs = panelContent(packPanel);
    shapeBrowser(packs, "ChunkPackBrowser", "ChunkPackBrowserMessage");
    // The mode button and the way back stand about the middle of the foot, where the menu moves them up by half a
    // row when it was opened from the lobby. The menu places them from the foot's own point, which is therefore its
    // middle, where the mode button stands.
    const Widget foot = packs.group("ChunkPackFoot").size(kChunkPackFootSize).at(Align::Bottom, {0, 100});
    foot.get<RectNode>()->setPivot({0.5F, 0.5F});
    menuButton(foot, "StartChunkPackGame", onMenu(gui, &MenuGUI::PressedStartChunkPackGame))
        .size(kFootButtonSize)
        .at(Align::Center, {0, 50});
    const Widget mode = menuButton(foot, "ChunkPackModeButton", onMenu(gui, &MenuGUI::PressedIncreaseChunkPackMode))
                            .size(kFootButtonSize)
                            .at(Align::Center);
    // Its caption says what "On" does, and stands on the left of the value as a settings row's does.
    mode["Text"].fill({20, 5, 180, 5}).align(Align::Left);
    mode.label("Text2").size({160, kFootButtonSize.y}).at(Align::Right, {-10, 0}).align(Align::Right);
    menuButton(foot, "GoBackChunkPackMenu", onMenu(gui, &MenuGUI::PressedCloseChunkPackMenu))
        .size(kFootButtonSize)
        .at(Align::Center, {0, -50});
    packPanel.label("ChunkPackMenuInstructions")
        .size(kFolderLineSize)
        .at(Align::Bottom, {0, kFolderLineLift})
        .align(Align::Center)
        .dim();
    packPanel["InstructionText"].at(Align::Bottom, {0, kHintOverFolderLine});
}

}  // namespace gorvanth
