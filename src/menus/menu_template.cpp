// The layout of the title and pause menu. Its set-up finds each part by name and moves some of them by edition, so the
// names, the paths and the order of the children below matter; the positions are only where the moves start from.
#include "menus/menu_template.h"

#include "camera/quornel_looping_background.h"
#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/screen_helpers.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/feedback_form.h"
#include "menus/screens/logo_menu.h"
#include "menus/screens/mailing_list.h"
#include "menus/widgets/focus_helpers.h"
#include "menus/widgets/follow_button_helper.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/mono_trigger.h"
#include "menus/widgets/nugget_slot.h"
#include "platform/qelv_board.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

constexpr Vec2 kLogoSize{900, 260};
constexpr float kLogoTop = -150;
constexpr float kMainButtonsTop = 20;
/// Six rows and a little room, the frame that the edition layouts resize for fewer.
constexpr Vec2 kMainButtonsFrame{500, 425};
/// The middle of the six rows, where the frame stands.
constexpr float kMainButtonsMiddle = kMainButtonsTop - 2.5F * kMainButtonStep;
constexpr Vec2 kPanelSize = kMenuPanelSize;
constexpr Vec2 kSmallPanelSize{760, 420};
/// The title, the five rows of the first start's screen select and the line under them.
constexpr Vec2 kFirstGraphicsSelectSize{760, 620};
constexpr Vec2 kPopupSize{820, 360};
/// The shade over a paused game: lighter than a question's, so that the floor can still be seen.
constexpr Color kPauseShade = theme::kInk.withAlpha(0.5F);
constexpr float kContentHeight = 640;
constexpr float kTitleTop = -50;
constexpr Vec2 kFollowSize{300, 20};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Vec2 kCreditsAt{-940, -50};
/// From its right edge, a logo as wide as the gap to the credits' left edge.
constexpr Vec2 kPublisherLogoAt{-308, -362};
constexpr Vec2 kPublisherLogoSize{632, 50};
constexpr float kPublisherLogoFont = 30;
/// The colour in which the credits name a firm.
constexpr Color kFirmGreen = Color::bytes(0, 255, 0);
constexpr float kCreditsPageWidth = 700;
constexpr float kCreditsPageScale = 0.5F;
constexpr Insets kCreditsViewMargin{20, 100, 20, 130};
/// The credits' bar stands in the view's right margin, which is as wide as the Chinese lines leave it.
constexpr Insets kCreditsBarMargin{0, 100, 3, 130};
constexpr float kCreditsBarWidth = 14;
constexpr Vec3 kInstructionsAt{-630, -480, 0};
constexpr Color kCreditRed = Color::bytes(255, 165, 0);

/// Each control calls the menu through a handle, so that a control outliving it does nothing.
std::function<void()> onMenu(Ref<MenuGUI> menu, void (MenuGUI::*action)()) {
    return [menu, action] {
        if (menu) {
            ((*menu).*action)();
        }
    };
}

template <class Argument>
std::function<void()> onMenu(Ref<MenuGUI> menu, void (MenuGUI::*action)(Argument), Argument argument) {
    return [menu, action, argument] {
        if (menu) {
            ((*menu).*action)(argument);
        }
    };
}

/// The rows of a list: each named button at its place, a row's height apart from the top.
void placeRows(const Widget& content, std::initializer_list<std::pair<const char*, std::function<void()>>> rows) {
    float y = -kMenuRowStep / 2;
    for (const auto& [name, onClick] : rows) {
        menuButton(content, name, onClick).at(Align::Top, {0, y});
        y -= kMenuRowStep;
    }
}

Widget popupButton(const Widget& popup, std::string name, std::function<void()> onClick, float x) {
    return menuButton(popup, std::move(name), std::move(onClick)).width(260).at(Align::Bottom, {x, 40});
}

/// "ScrollView" with its "Content", which holds rows placed one by one rather than laid out.
Widget scrollingList(const Widget& parent) {
    const Widget list = parent.group("ScrollView").masked();
    // An unseen surface over the whole view takes the pointer, so that the wheel and a drag reach the view between
    // its rows and over a page of plain text, which takes no pointer of its own.
    list.node()->add<Image>()->color = Color::clear();
    const Ref<ScrollView> view = list.add<ScrollView>();
    view->viewport = list.rect();
    view->content = list.group("Content").dock(Align::Top, kContentHeight);
    return list;
}

// The title itself

/// Wide enough that the picture covers a screen of the canvas's own shape wherever its slide takes it.
constexpr Vec2 kSlideSize{2048, 1152};
/// How far to either side of the middle a picture slides.
constexpr Vec2 kSlideReach{64, 0};
/// Seconds that each picture takes to cross, fading in at the start and out at the end.
constexpr float kSlideTime = 12;
constexpr float kSlideFade = 1.5F;
/// Dimmed, so that the logo, the menu and the lines of names stand clear of the floor.
constexpr Color kSlideColor{0.5F, 0.5F, 0.55F, 1};
constexpr const char* kSlides[] = {"Slide1", "Slide2", "Slide3"};

/// Views of floors of the city, sliding and fading behind everything else of the title.
void buildLoopingBackground(const Widget& menu) {
    // It fills the screen with room to slide, and the size keeper holds the pictures' shape on other screens.
    const Vec2 reach = (kSlideSize - kReferenceCanvasSize) / 2.0F;
    const Widget slides = menu.group("LoopingBackground").fill(Insets{-reach.x, -reach.y});
    const Ref<Image> display = slides.node()->add<Image>();
    slides.passive();
    display->snapToPixels = false;
    display->setEnabled(false);
    const Ref<QuornelLoopingBackground> looping = slides.add<QuornelLoopingBackground>();
    for (const char* name : kSlides) {
        looping->pictureNames.add(name);
    }
    looping->display = display;
    looping->originalColor = kSlideColor;
    looping->offset = kSlideReach;
    looping->alphaColor.keys = {{0, 0}, {kSlideFade, 1}, {kSlideTime - kSlideFade, 1}, {kSlideTime, 0}};
    looping->posLerp.keys = {{0, 0}, {kSlideTime, 1}};
    slides.add<BackgroundSizeKeeper>()->_target_xy = kReferenceCanvasSize.y / kReferenceCanvasSize.x;
}

/// The logo rests a little below the top; the intro drops it in from the middle. The blocker hides it until then.
void buildLogo(const Widget& menu) {
    const Widget logo = menu.group("GameLogo").size(kLogoSize).at(Align::Top);
    // It grows and shrinks about its middle.
    logo.rect()->setPivot({0.5F, 0.5F});
    logo.rect()->setAnchoredPosition({0, kLogoTop});
    logo.add<LogoMenu>();
    logo.label("LogoSprite", "GORVANTH").fill().align(Align::Center).fontSize(140).bold().outlined().passive();
    logo.label("LogoChinese", "GORVANTH")
        .fill()
        .align(Align::Center)
        .fontSize(140)
        .bold()
        .outlined()
        .passive()
        .hidden();
    const Widget blocker = menu.group("LogoBlocker").size(kLogoSize).at(Align::Top);
    blocker.rect()->setPivot({0.5F, 0.5F});
    blocker.rect()->setAnchoredPosition({0, kLogoTop});
    blocker.frame(FrameStyle::None).color(kBlack).passive().hidden();
}

/// The buttons of the title and pause menu are direct children of the menu, which the edition layouts move together.
void buildMainButtons(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget frame = menu.group("MainButtons").size(kMainButtonsFrame).at(Align::Center, {0, kMainButtonsMiddle});
    frame.panel("PanelEdges", kMainButtonsFrame + Vec2{10, 10}, FrameStyle::Window).at(Align::Center);
    frame.panel("Image", kMainButtonsFrame, FrameStyle::Panel).at(Align::Center);
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"ResumeGame", onMenu(gui, &MenuGUI::PressedReturnToGame)},
        {"StartNewGame", onMenu(gui, &MenuGUI::PressedRestartGame)},
        {"SettingsButton", onMenu(gui, &MenuGUI::PressedSettings)},
        {"ReadThisButton", onMenu(gui, &MenuGUI::PressedReadThis)},
        {"GiveFeedback", onMenu(gui, &MenuGUI::PressedFeedbackButton)},
        {"Quit", onMenu(gui, &MenuGUI::PressedQuitGame)},
    };
    float y = kMainButtonsTop;
    for (const auto& [name, onClick] : buttons) {
        const Widget button = menuButton(menu, name, onClick).at(Align::Center, {0, y});
        button.get<MenuButtonHelper>()->isMainButton = true;
        y -= kMainButtonStep;
        // The title's first picture draws these captions without stopping to make their letters.
        button["Text"].add<FontCacher>();
    }
    // A phone's app is left by the system, not from the game's menu.
    gui->_objects_need_to_hide_on_moblie_platform.add(menu.node()->find("Quit"));
    menuButton(menu, "ReadThisButton_IOS", onMenu(gui, &MenuGUI::PressedSettings))
        .at(Align::Center, {0, kMainButtonsTop - 3 * kMainButtonStep})
        .hidden();
    menuButton(menu, "ReloadButton", onMenu(gui, &MenuGUI::PressedReloadCurrentLevel))
        .at(Align::Center, {0, kMainButtonsTop - 6 * kMainButtonStep})
        .hidden();
    menuButton(menu, "LogOutButton", onMenu(gui, &MenuGUI::PressedLogOut))
        .at(Align::Center, {0, kMainButtonsTop - 6 * kMainButtonStep})
        .hidden();
    // Over the buttons while the intro plays.
    menu.group("MainButtonsCover")
        .size(kMainButtonsFrame + Vec2{10, 10})
        .at(Align::Center, {0, kMainButtonsMiddle})
        .frame(FrameStyle::None)
        .color(kBlack)
        .hidden();
}

/// The key hints in the lower left corner, one above the other, each a pad's button and its text on its right. A pad
/// player's hints stand at x -100 (the line's own step), which this is built with: the text starts just right of its
/// button, and the whole line stays on the screen.
void buildInstructionLine(const Widget& menu) {
    const Widget line = menu.group("InstructionText").size({600, 130});
    line.node()->setLocalPosition(kInstructionsAt);
    for (int index = 1; index <= 3; ++index) {
        const float y = 45 - 45 * static_cast<float>(index - 1);
        line.label(fmt::format("InstructionText{}", index)).size({260, 40}).at(Align::Center, {-100, y}).outlined();
        line.image(fmt::format("InstructionTextImage{}", index), nullptr, {36, 36}).at(Align::Center, {-260, y});
    }
}

/// The publisher's name as its logo, under the credits' publishing title. It stands by its right edge, so that its
/// left edge lines up with the credits once it has slid in from the right.
void buildPublisherLogo(const Widget& menu) {
    const Widget logo = menu.group("brindleworkLogo").size(kPublisherLogoSize).at(Align::Center);
    logo.rect()->setPivot({1, 0.5F});
    logo.rect()->setAnchoredPosition(kPublisherLogoAt);
    logo.label("LogoText", std::string(CreditsList::Publisher()))
        .fill()
        .color(kFirmGreen)
        .align(Align::Left)
        .fontSize(kPublisherLogoFont)
        .bold()
        .noWrap()
        .outlined()
        .passive();
    logo.node()->setActive(false);
}

/// The web and follow links of the title; the layouts hide or move them, and this game shows none of them.
void buildLinks(const Widget& menu) {
    const Widget website = menu.group("Website CTA").size({400, 120}).at(Align::BottomLeft, {220, 200}).hidden();
    website.label("CTAtext").fill();
    const Widget beta = menu.group("Website CTA Beta").size({400, 120}).at(Align::BottomLeft, {220, 340}).hidden();
    beta.label("CTAtext").fill();
    menuButton(beta, "DownloadBetaButton").at(Align::Bottom).hidden();
    const Widget devlog = menu.group("Devlog CTA").size({400, 60}).at(Align::BottomLeft, {220, 100});
    menuButton(devlog, "LatestDevlogButton").hidden();
    menuButton(menu, "GetSoundtrack").at(Align::BottomRight, {-220, 200}).hidden();
    const Widget follow = menu.group("FollowButtons").size({320, 200}).at(Align::BottomRight, {-180, 0}).hidden();
    float y = 60;
    for (const char* name : {"SteamButton", "WebsiteButton", "Forums", "TwitterButton", "WikiButton", "Discord",
                             "FacebookButton", "DevlogButton", "Troubleshooting"}) {
        menuButton(follow, name)
            .size(kFollowSize + Vec2{0, 0})
            .at(Align::Top, {0, y -= kFollowSize.y})
            .add<FollowButtonHelper>();
    }
    buildPublisherLogo(menu);
}

/// Who made the game, one role a title, at the left of the title screen; the intro slides it in from further right.
/// Also the old single credit line, which the layouts hide, and the measure of the credits panel's text.
void buildCreditLines(const Widget& menu) {
    menu.label("CreditsTitle").size({600, 60}).at(Align::Bottom, {0, 120}).hidden();
    const Widget credits = menu.group("Credits").size({360, 620}).at(Align::Center, kCreditsAt);
    credits.rect()->setPivot({0, 0.5F});
    credits.rect()->setAnchoredPosition(kCreditsAt);
    for (int index = 2; index <= 6; ++index) {
        credits.label(fmt::format("CreditsTitle{}", index))
            .size({360, 110})
            .at(Align::Top, {0, -40 - 120.0F * static_cast<float>(index - 2)})
            .align(Align::Left)
            .fontSize(22)
            .outlined()
            .hidden();
    }
    menu.label("CreditsTextFake").width(700).fitHeight().at(Align::Center).color(kCreditRed).hidden();
}

void buildConsolePrompt(const Widget& menu) {
    const Widget prompt = menu.group("PressInteractConsole").size({600, 60}).at(Align::Bottom, {0, 200}).hidden();
    prompt.label("PressInteractConsoleText").size({480, 60}).at(Align::Center, {40, 0}).outlined();
    prompt.image("PressInteractConsoleImage", nullptr, {48, 48}).at(Align::Center, {-250, 0});
}

/// The phone's announcement board: a button with an unread badge at the top left. It hides itself on the desktop.
void buildBoardButton(const Widget& safe) {
    const Widget board = safe.button("QelvBoardButton", "Notices").size({180, 64}).at(Align::TopLeft, {30, -24});
    board["Text"].add<TextLocalizationHelper>()->textName = "QelvBoardButton";
    const Ref<Qelv_Board> component = board.add<Qelv_Board>();
    component->imageContent = board.image("Badge", nullptr, {20, 20}).at(Align::TopRight, {6, 6}).color(theme::kBad);
    board.get<Button>()->onClick.add([component] {
        if (component) {
            component->OnClick();
        }
    });
}

void buildCorner(const Widget& menu) {
    const Widget safe = menu.safeArea();
    buildBoardButton(safe);
    const Widget nuggets = safe.group("NuggetSlot").size({200, 60}).at(Align::TopRight, {-30, -24}).hidden();
    nuggets.add<NuggetSlot>();
    safe.label("MutatorList").size({600, 300}).at(Align::TopRight, {-30, -100}).align(Align::TopRight).outlined();
    safe.label("CopyrightText", "© The Gorvanth team")
        .size({400, 30})
        .at(Align::BottomRight, {-12, 12})
        .align(Align::Right)
        .dim()
        .passive();
    menu.group("ScrollHelperS").size({10, 10}).at(Align::Bottom, {0, 140});
    menu.group("ScrollHelperN").size({10, 10}).at(Align::Top, {0, -200});
}

// Panels and popups

/// A question or a notice stands on a shade over the whole screen, which dims the menu behind it and keeps the pointer
/// off that menu's buttons until it is answered. The shade is drawn first and the popup's frame over it, so the frame
/// is a child of its own rather than the popup's image.
Widget popupPanel(const Widget& menu, std::string name) {
    const Widget popup =
        menu.image(std::move(name), nullptr, kPopupSize).at(Align::Center).color(Color::clear()).passive().hidden();
    popup.backdrop("Shade").fill({-theme::kShadeReach});
    popup.panel("Frame", kPopupSize, FrameStyle::Window).fill();
    return popup;
}

void buildPopups(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget yesNo = popupPanel(menu, "YesNoScreen");
    // The question stands above the countdown, which stands above the answers.
    yesNo.label("Text").fill({40, 60, 40, 170}).align(Align::Center);
    yesNo.label("CountdownText").size({200, 40}).at(Align::Bottom, {0, 110}).align(Align::Center);
    popupButton(yesNo, "YesButton", onMenu(gui, &MenuGUI::PressedYesButton), -150);
    popupButton(yesNo, "NoButton", onMenu(gui, &MenuGUI::PressedNoButton), 150);

    const Widget notice = popupPanel(menu, "Notification");
    // The message stands above the button, as the question does.
    notice.label("Text").fill({40, 40, 40, 110}).align(Align::Center);
    popupButton(notice, "OKButton", onMenu(gui, &MenuGUI::PressedOKButton), 0);
}

void buildSettingsPanels(const Widget& menu) {
    for (const char* name : {"Settings", "SettingsGraphics", "SettingsAudio", "SettingsGameplay", "SettingsOperation",
                             "SettingsLanguages", "SettingsTwitch"}) {
        menuPanel(menu, name, kPanelSize);
    }
    const Widget controls = menuPanel(menu, "ControlSetup", kPanelSize);
    controls.group("ControlSetup2").hidden();
    const Widget old = menu.group("ControlSetup-Old").fill().hidden();
    old.backdrop("ScreenBlocker").hidden();
}

void buildStartPanels(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget startPanel = menuPanel(menu, "GameStartMenu", kPanelSize);
    // The phone's layout stands the middle of the first row on the top of the list, so that list starts lower.
    const Insets list = options::kListBelowTitle;
    startPanel["ScrollView"].fill(
        options::phoneLayout() ? Insets{list.left, list.top + kMenuRowSize.y / 2, list.right, list.bottom} : list);
    const Widget start = panelContent(startPanel);
    placeRows(start, {
                         {"QuickStartButton", onMenu(gui, &MenuGUI::PressedQuickStart)},
                         {"HomeBaseButton", onMenu(gui, &MenuGUI::PressedHomeBase)},
                         {"MultiplayerMenuButton", onMenu(gui, &MenuGUI::OpenMultiplayerMenu)},
                         {"DailyRunButton", onMenu(gui, &MenuGUI::PressedDailyRunScreen)},
                         {"CustomContentMenuButton", onMenu(gui, &MenuGUI::PressedCustomContentMenu)},
                         {"GoBackButtonGameStartMenu", onMenu(gui, &MenuGUI::PressedCloseGameStartMenu)},
                     });
    start.node()->find("CustomContentMenuButton")->setActive(false);
}

void buildTitlePanels(const Widget& menu, Ref<MenuGUI> gui) {
    menuPanel(menu, "DailyRunScreen", kPanelSize);
    // The credits scroll between the page's title and its Back button, and never under either.
    const Widget creditsPanel = menuPanel(menu, "CreditsMenu", kPanelSize);
    creditsPanel["ScrollView"].fill(kCreditsViewMargin);
    // The bar that a pad's up and down and the wheel move the credits by, as the settings' lists have.
    creditsPanel["ScrollView"].get<ScrollView>()->attach(
        creditsPanel.scrollBar("Scrollbar").dock(Align::Right, kCreditsBarWidth, kCreditsBarMargin).get<ScrollBar>());
    const Widget credits = panelContent(creditsPanel);
    // The page's text is laid out at twice its size and shown at half, and the page's opening places it by a quarter
    // of that height above the top of the content: the pivot makes that its top edge.
    const Widget text =
        credits.label("CreditsText").width(kCreditsPageWidth / kCreditsPageScale).fitHeight().at(Align::Top);
    text.fontSize(theme::kTextSize / kCreditsPageScale).align(Align::Center);
    text.rect()->setPivot({0.5F, 1.5F});
    text.node()->setLocalScale({kCreditsPageScale, kCreditsPageScale, 1});
    // The Chinese edition's text is neither moved nor scaled by the opening, which sizes the content by it as it
    // stands: it hangs from the top of the content at the size it is shown.
    const Widget chinese = credits.label("CreditsText CH").width(kCreditsPageWidth).fitHeight().at(Align::Top);
    chinese.fontSize(theme::kTextSize).align(Align::Center);
    chinese.node()->setActive(false);
    const Widget panel(menu.node()->find("CreditsMenu"));
    // The pad's rules know the page's button by this name: up and down on it scroll the credits.
    menuButton(panel, "DoneButtonCreditsMenu", onMenu(gui, &MenuGUI::PressedCloseCreditsMenu))
        .at(Align::Bottom, {0, 40});
}

/// The custom content's panels open over the multiplayer menu as well as over the game's start, and the game-type
/// panel over the chunk packs' list, so they are drawn after those, in this order.
void buildCustomContentPanels(const Widget& menu, Ref<MenuGUI> gui) {
    menuPanel(menu, "CustomContentMenu", kPanelSize);
    scrollingList(panelContent(menuPanel(menu, "CampaignMenu", kPanelSize)).group("CampaignBrowser").fill());
    scrollingList(panelContent(menuPanel(menu, "ChunkPackMenu", kPanelSize)).group("ChunkPackBrowser").fill());
    const Widget gameType = panelContent(menuPanel(menu, "GameTypeSelect", kSmallPanelSize));
    placeRows(gameType, {
                            {"StartButtonGameType", onMenu(gui, &MenuGUI::PressedGameTypeQuick)},
                            {"StartButtonGameType2", onMenu(gui, &MenuGUI::PressedGameTypeHomeBase)},
                            {"StartBackButtonGameType", onMenu(gui, &MenuGUI::PressedCloseGameTypeSelect)},
                        });
}

/// The character select opens over whichever panel chose the run: the game's start, the lobby, or a campaign or
/// chunk pack of the custom content, which stays open beneath it for the way back. It is drawn after all of them.
void buildCharacterSelect(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget select = menuPanel(menu, "CharacterSelect", kPanelSize, false);
    const Widget body = select.group("Body").size({700, 700}).at(Align::Center, {0, -40});
    // Each player's controller and character, the first player's on top, above the start buttons.
    for (int player = 1; player <= 2; ++player) {
        const float down = 160 * static_cast<float>(player - 1);
        body.group(fmt::format("ControllerSelect{}", player))
            .size({600, 40})
            .at(Align::Top, {0, -down})
            .label("Text")
            .fill()
            .align(Align::Center)
            .dim();
        body.label(fmt::format("CharacterSelectText{}", player))
            .size({600, 50})
            .at(Align::Top, {0, -45 - down})
            .align(Align::Center)
            .fontSize(32);
    }
    placeRows(body.group("StartButtons").size({700, 420}).at(Align::Bottom),
              {
                  {"StartButton", onMenu(gui, &MenuGUI::PressedStartGame, 1)},
                  {"StartButton2", onMenu(gui, &MenuGUI::PressedStartGame, 2)},
                  {"StartButton3", onMenu(gui, &MenuGUI::PressedStartGame, 3)},
                  {"StartButton4", onMenu(gui, &MenuGUI::PressedStartGame, 4)},
                  {"StartBackButton", onMenu(gui, &MenuGUI::PressedCloseCharSelect)},
              });
}

void buildLobbyPanels(const Widget& menu) {
    for (const char* name :
         {"MultiplayerMenu", "MultiplayerHost", "MultiplayerJoin", "MultiplayerLAN", "MultiplayerSettings"}) {
        menuPanel(menu, name, kPanelSize);
    }
    // On the phone, entering the online menu asks the server for its notice, and leaving it puts the notice away.
    const Ref<MonoTrigger> notice = Widget(menu.node()->find("MultiplayerMenu")).add<MonoTrigger>();
    notice->_on_enabled.add([] {
        if (const Ref<MobileControllerManager> touch =
                gc && gc->phoneVersion ? MobileControllerManager::Instance() : Ref<MobileControllerManager>()) {
            touch->CheckServerNotice();
        }
    });
    notice->_on_disabled.add([] {
        if (const Ref<MobileControllerManager> touch =
                gc && gc->phoneVersion ? MobileControllerManager::Instance() : Ref<MobileControllerManager>();
            touch && touch->fakeServerNotice) {
            touch->fakeServerNotice->node()->setActive(false);
        }
    });
    const Widget browser = panelContent(Widget(menu.node()->find("MultiplayerJoin"))).group("GameBrowser").fill();
    browser.label("GameBrowserMessage").size({600, 60}).at(Align::Center).align(Align::Center);
    scrollingList(browser).fill({0, 0, 0, 80});
    for (const char* name : {"MultBetaNotification", "TwitchSignIn"}) {
        menuPanel(menu, name, kSmallPanelSize, false);
    }
    // The password prompt and the wait for an answer to a join or a hosting stand over the browser or the LAN panel
    // as a question does, dimming it.
    shadedMenuPanel(menu, "PasswordEntry", kSmallPanelSize);
    shadedMenuPanel(menu, "Connecting", kSmallPanelSize);
}

void buildFirstStartScreens(const Widget& menu) {
    // The question stands in the middle, above its choices.
    for (const char* name : {"FirstControllerSelect", "FirstLanguageSelect", "FirstUserSelect", "FirstSaveNotification",
                             "FirstControllerSelectConsole"}) {
        menuPanel(menu, name, kPanelSize, false)
            .label("Text1")
            .size({680, 120})
            .at(Align::Top, {0, -110})
            .align(Align::Center);
    }
    // The screen select is titled like the settings panels, with its rows under the title. It is no taller than they
    // need, and stands over the title's buttons, which wait behind it.
    menuPanel(menu, "FirstGraphicsSelect", kFirstGraphicsSelectSize, false).at(Align::Center, {0, kMainButtonsMiddle});
}

void buildSmallPanels(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget readThis = menuPanel(menu, "ReadThis", kPanelSize, false);
    readThis.label("Text").fill({40, 110, 40, 130});
    menuButton(readThis, "DoneButtonReadThis", onMenu(gui, &MenuGUI::CloseReadThis)).at(Align::Bottom, {0, 40});
    const Widget feedback = menuPanel(menu, "Feedback", kPanelSize, false);
    gui->feedbackForm = feedback.add<FeedbackForm>();
    buildFeedbackForm(feedback, gui);
    // The form's help opens over the form.
    const Widget info = menuPanel(menu, "FeedbackInfo", kPanelSize, false);
    info.label("Text").fill({40, 110, 40, 130}).align(Align::Center).add<TextLocalizationHelper>()->textName =
        "FeedbackInfoText";
    menuButton(info, "DoneButtonFeedbackInfo", onMenu(gui, &MenuGUI::CloseFeedbackInfo)).at(Align::Bottom, {0, 40});
    const Widget mailing = menu.group("MailingList").size({600, 200}).at(Align::Bottom, {0, 100});
    gui->mailingList = mailing.group("MailChimpBlob").add<MailingList>();
    buildMailingList(gui->mailingList->node(), gui);
}

/// Covers everything, for the fades into and out of the menu.
void buildBlackScreen(const Widget& menu) {
    const Widget black = menu.group("BlackScreen").fill().alpha(0);
    black.frame(FrameStyle::None).color(kBlack);
    black.get<CanvasGroup>()->blocksRaycasts = false;
}

void buildMainMenu(Ref<Node> root) {
    const Widget menu = Widget(root).fill();
    menu.canvas(hud_order::kMenu);
    menu.add<CanvasGroup>();
    const Ref<MenuGUI> gui = root->add<MenuGUI>();
    menu.add<EventSystemSelectDisplay>();
    // The order of the children is the order of drawing: the slideshow and the title below, the panels above, the black
    // screen on top. Under them all, over a paused game, a shade dims the floor, so that the title and the menu stand
    // clear of the names and labels of the things behind them. The pointer passes through it, as it did before.
    buildLoopingBackground(menu);
    menu.backdrop("PauseShade").fill({-theme::kShadeReach}).color(kPauseShade).passive().hidden();
    // The logo drops in over the middle of the screen, where the black cover hides the buttons while it does: it
    // stands over that cover, whole.
    buildMainButtons(menu, gui);
    buildLogo(menu);
    buildInstructionLine(menu);
    buildLinks(menu);
    buildCreditLines(menu);
    buildConsolePrompt(menu);
    buildCorner(menu);
    buildStartPanels(menu, gui);
    buildTitlePanels(menu, gui);
    buildLobbyPanels(menu);
    buildCustomContentPanels(menu, gui);
    buildCharacterSelect(menu, gui);
    buildSettingsPanels(menu);
    buildSmallPanels(menu, gui);
    buildFirstStartScreens(menu);
    buildPopups(menu, gui);
    buildSettingsRows(menu);
    buildLobbyRows(menu);
    buildDailyRunRows(menu);
    buildCustomContentRows(menu);
    buildBlackScreen(menu);
    // It opens when the title or the pause asks for it.
    root->setActive(false);
}

const Template kMainMenuTemplate("MainMenu", buildMainMenu);
// The arcade cabinet's title has a menu of its own, of the same make.
const Template kDemoMenuTemplate("DemoMenu", buildMainMenu);

}  // namespace

Widget menuButton(const Widget& parent, std::string name, std::function<void()> onClick) {
    const Widget button = parent.button(std::move(name), "", std::move(onClick)).size(kMenuRowSize);
    button.add<MenuButtonHelper>();
    return button;
}

namespace {

/// A tall panel stands lower than the middle, so that the logo above it stays whole.
float dropBelowLogo(float height) {
    return std::max(0.0F, kPanelTopBelowLogo - (kReferenceCanvasSize.y - height) / 2);
}

}  // namespace

namespace {

/// A panel's title above its rows and its help line below them.
void titleAndHelpLines(const Widget& panel, Vec2 size) {
    panel.label("TitleText").size({size.x - 40, 50}).at(Align::Top, {0, kTitleTop}).align(Align::Center).bold();
    panel.label("InstructionText")
        .size({size.x - 40, options::kHintLineHeight})
        .at(Align::Bottom, {0, options::kHintLineLift})
        .align(Align::Center)
        .bestFit(options::kHintLeastTextSize)
        .outlined();
}

}  // namespace

Widget menuPanel(const Widget& menu, std::string name, Vec2 size, bool scrolling) {
    const Widget panel =
        menu.panel(std::move(name), size, FrameStyle::Window).at(Align::Center, {0, -dropBelowLogo(size.y)}).hidden();
    titleAndHelpLines(panel, size);
    if (scrolling) {
        scrollingList(panel).fill({20, 20, 20, 100});
    }
    return panel;
}

Widget shadedMenuPanel(const Widget& menu, std::string name, Vec2 size) {
    const Widget prompt = menu.image(std::move(name), nullptr, size)
                              .at(Align::Center, {0, -dropBelowLogo(size.y)})
                              .color(Color::clear())
                              .passive()
                              .hidden();
    // The shade first and the frame over it, so the frame is a child of its own, as a question's is.
    prompt.backdrop("Shade").fill({-theme::kShadeReach});
    prompt.panel("Frame", size, FrameStyle::Window).fill();
    titleAndHelpLines(prompt, size);
    return prompt;
}

void resizeMenuPanel(Ref<Node> panel, float height) {
    if (const Ref<RectNode> rect = panel ? panel->get<RectNode>() : Ref<RectNode>()) {
        rect->setSize({rect->width(), height});
        rect->setAnchoredPosition({rect->anchoredPosition().x, -dropBelowLogo(height)});
    }
}

Widget panelContent(const Widget& panel) {
    return panel["ScrollView/Content"];
}

}  // namespace gorvanth
