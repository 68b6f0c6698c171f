// The layout of the player list beside the character sheet: the player page with its rows, the ban page with its
// rows, the way between them, and the confirmation window.
#include "core/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "net/multiplayer_agents_gui.h"

namespace gorvanth {
namespace {

/// Rows enough for the largest room.
constexpr int kPlayerRows = 8;
constexpr Vec2 kPanelSize{720, 520};
constexpr float kRowHeight = 120;
/// Between two rows; each row stands in the middle of its height.
constexpr float kRowGap = 10;
/// Above the first row: half of the page's extra height, the other half lies below the last.
constexpr float kRowsTop = 20;
/// Large enough for a finger at the scale at which the list stands.
constexpr Vec2 kSmallButton{120, 64};
constexpr Vec2 kRowButtons{250, 70};
/// The name reaches from the row's left down to the id, and across to the buttons that the row shows: the host's kick
/// and ban, or the friend button alone. Beside the friend button there is room for the LAN host's address to join at on
/// one line; a longer address shrinks its lines rather than run over the id.
constexpr float kNameBesideHostButtons = 390;
constexpr float kNameBesideFriendButton = 520;
constexpr float kNameHeight = 70;
constexpr float kNameLeastTextSize = 20;
/// The id and the role share the foot of a row, left of its buttons; a platform id has up to twenty digits.
constexpr float kFootTextSize = 20;
/// The list stands at the place of the copy of the floor's statistics beside the first player's character sheet: from
/// the copy's top left corner and as wide as the copy, so that it hides none of the sheet's own text. The copy goes
/// down below it while it shows.
constexpr Vec2 kOverStatsCopy{916, -86};
constexpr float kStatsCopyWidth = 560;
constexpr Vec2 kOkWindowSize{620, 300};

void buildPlayerRow(const Widget& page, MultiplayerAgentsGUI& panel, int index) {
    const Widget row = page.group(fmt::format("AgentGird{}", index))
                           .size({kPanelSize.x - 40, kRowHeight - kRowGap})
                           .at(Align::Top, {0, -kRowsTop - kRowGap / 2 - static_cast<float>(index) * kRowHeight})
                           .frame(FrameStyle::Row);
    const Ref<MultiplayerAgentsGUIGird> gird = row.add<MultiplayerAgentsGUIGird>();
    gird->agentName = row.label("AgentName")
                          .size({kNameBesideFriendButton, kNameHeight})
                          .at(Align::TopLeft, {20, -5})
                          .align(Align::Left)
                          .bestFit(kNameLeastTextSize)
                          .get<Label>();
    gird->nameWidthBesideHostButtons = kNameBesideHostButtons;
    gird->nameWidthBesideFriendButton = kNameBesideFriendButton;
    gird->agentID = row.label("AgentID")
                        .size({280, 30})
                        .at(Align::BottomLeft, {20, 5})
                        .align(Align::Left)
                        .fontSize(kFootTextSize)
                        .noWrap()
                        .get<Label>();
    gird->playerType = row.label("PlayerType")
                           .size({105, 30})
                           .at(Align::BottomLeft, {310, 5})
                           .align(Align::Left)
                           .fontSize(kFootTextSize)
                           .noWrap()
                           .dim()
                           .get<Label>();
    const Ref<MultiplayerAgentsGUIGird> self = gird;
    const Widget lan = row.group("LanRoot").size(kRowButtons).at(Align::Right, {-10, 0});
    gird->lanRoot = lan.node();
    gird->AddFriendButton = lan.button("AddFriendButton", "+",
                                       [self] {
                                           if (self) {
                                               self->AddFriend();
                                           }
                                       })
                                .size(kSmallButton)
                                .at(Align::Right)
                                .get<Button>();
    const Widget host = row.group("HostRoot").size(kRowButtons).at(Align::Right, {-10, 0}).hidden();
    gird->hostRoot = host.node();
    host.button("KickButton", "",
                [self] {
                    if (self) {
                        self->ClickKickPlayer();
                    }
                })
        .size(kSmallButton)
        .at(Align::Left);
    host.button("BanButton", "",
                [self] {
                    if (self) {
                        self->ClickBanPlayer();
                    }
                })
        .size(kSmallButton)
        .at(Align::Right);
    panel.agentGirdList.add(gird);
}

void buildBanUnit(Ref<Node> root) {
    const Widget row = Widget(root).size({kPanelSize.x - 60, 90}).at(Align::Top, {0, -50}).frame(FrameStyle::Row);
    const Ref<BanUnitGUI> unit = root->add<BanUnitGUI>();
    unit->canvasGroup = root->getOrAdd<CanvasGroup>();
    unit->canvasGroup->alpha = 0;
    unit->name = row.label("Name").size({440, 60}).at(Align::Left, {20, 0}).align(Align::Left).get<Label>();
    const Ref<BanUnitGUI> self = unit;
    unit->button = row.button("UnbanButton", "",
                              [self] {
                                  if (self) {
                                      self->Unban();
                                  }
                              })
                       .size({160, 56})
                       .at(Align::Right, {-20, 0})
                       .get<Button>();
}

const Template kBanUnit("BanUnit", buildBanUnit);

}  // namespace

void buildMultiplayerAgentsPanel(const Ref<Node>& parent) {
    const Widget panel =
        Widget(parent).group("MultiplayerAgentsGUI").size(kPanelSize).at(Align::TopLeft, kOverStatsCopy);
    panel.rect()->setPivot({0, 1});
    const float scale = kStatsCopyWidth / kPanelSize.x;
    panel.node()->setLocalScale({scale, scale, 1});
    const Ref<MultiplayerAgentsGUI> gui = panel.add<MultiplayerAgentsGUI>();
    gui->canvasGroup = panel.node()->getOrAdd<CanvasGroup>();
    gui->raycaster = gui->canvasGroup;
    gui->banUnitPrefab = "BanUnit";

    const Widget main = panel.group("MainRect").size(kPanelSize).at(Align::TopLeft).frame(FrameStyle::Window);
    main.rect()->setPivot({0, 1});
    gui->mainRect = main.rect();
    // The page grows to as many rows as fit in its tallest; a room of more players scrolls its rows inside it, and
    // what lies beyond the page is not drawn over the sheet.
    const Widget rowsView = main.group("Rows").fill({0, 0, 0, 0}).masked();
    gui->girdCanvasGroup = rowsView.node()->getOrAdd<CanvasGroup>();
    gui->agentScroll = rowsView.add<ScrollView>();
    gui->agentScroll->viewport = rowsView.rect();
    const Widget rows = rowsView.group("AgentContent").dock(Align::Top, kRowsTop + kRowHeight * kPlayerRows);
    gui->agentScroll->content = rows;
    gui->agentContent = rows.rect();
    gui->agentRowsTop = kRowsTop;
    for (int index = 0; index < kPlayerRows; ++index) {
        buildPlayerRow(rows, *gui, index);
    }
    const Widget quit = main.button("QuitRootMain", "",
                                    [gui] {
                                        if (gui) {
                                            gui->DisplayMode(1);
                                        }
                                    })
                            .size({300, 56})
                            .at(Align::Bottom, {0, 20})
                            .hidden();
    gui->quitRootMain = quit.node();

    const Widget ban = panel.group("BanRect").size(kPanelSize).at(Align::TopLeft).frame(FrameStyle::Window).hidden();
    ban.rect()->setPivot({0, 1});
    gui->banRect = ban.rect();
    const Widget view = ban.group("BanScroll").fill({10, 10, 10, 70}).masked();
    gui->banScroll = view.add<ScrollView>();
    gui->banScroll->viewport = view.rect();
    const Widget content = view.group("BanContent").dock(Align::Top, 100);
    gui->banScroll->content = content;
    gui->banContent = content.rect();
    ban.button("QuitBanList", "",
               [gui] {
                   if (gui) {
                       gui->DisplayMode(0);
                   }
               })
        .size({300, 56})
        .at(Align::Bottom, {0, 10});

    const Widget ok = panel.panel("OkWindow", kOkWindowSize, FrameStyle::Window).at(Align::Center).hidden();
    gui->okWindow = ok.node();
    gui->okName = ok.label("OkName").size({560, 60}).at(Align::Top, {0, -40}).align(Align::Center).get<Label>();
    gui->okText = ok.label("OkText").size({560, 80}).at(Align::Center, {0, 10}).align(Align::Center).get<Label>();
    gui->okButton = ok.button("OkButton", "").size({200, 60}).at(Align::Bottom, {-120, 30}).get<Button>();
    const Ref<Node> window = ok.node();
    ok.button("CancelButton", "",
              [window] {
                  if (window) {
                      window->setActive(false);
                  }
              })
        .size({200, 60})
        .at(Align::Bottom, {120, 30});
}

}  // namespace gorvanth
