// The rows of the lobby panels: the multiplayer menu, the host panel, the LAN panel, the small multiplayer settings
// panel, the beta notice, the connecting popup and the password entry, and the two popups that the lobby asks
// through. The menu finds every part by name; the pad's tables name the rows in the order laid out here.
#include "menus/lobby/lobby_template.h"

#include "core/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/maingui/hud_layout.h"
#include "menus/lobby/ignore_today_popup.h"
#include "menus/lobby/multiplayer_menu_button.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/focus_helpers.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/yes_no_popup.h"

namespace gorvanth {
namespace {

/// The lists start below the panel's title; the host panel's end above its notes.
constexpr Insets kListBelowTitle{20, 90, 20, 40};
constexpr Insets kListAboveNotes{20, 90, 20, 90};
/// The phone lays the multiplayer menu's rows out again from the middle of a short list top, a row apart.
constexpr float kPhoneMenuContentHeight = 230;
/// A field row keeps its caption to the left of its field.
constexpr Insets kCaptionBesideField{20, 5, 260, 5};
constexpr Vec2 kFieldSize{240, 50};
constexpr float kFieldInset = -20;
constexpr Vec2 kValueSize{180, 60};
constexpr Vec2 kNoteSize{700, 26};
/// The bottom edge of the host panel's hover help, a little over the top of its first note.
constexpr float kHintOverNotes = 55 + kNoteSize.y + 4;
constexpr Vec2 kPopupSize{820, 400};
constexpr Vec2 kPopupButtonSize{300, 70};
constexpr Vec2 kCornerCloseSize{56, 56};

using Press = void (MenuGUI::*)();

std::function<void()> onMenu(Ref<MenuGUI> menu, Press press) {
    return [menu, press] {
        if (menu && press) {
            ((*menu).*press)();
        }
    };
}

/// What a row of a lobby panel holds beside its caption.
enum class RowKind { Plain, Field, Value };

struct LobbyRow {
    const char* name = "";
    Press press = nullptr;
    RowKind kind = RowKind::Plain;
    /// The text field of a field row, or the value text of a value row.
    const char* child = "Text2";
};

/// The rows one below the other, from the top of the panel's list.
void placeLobbyRows(const Widget& content, Ref<MenuGUI> menu, std::initializer_list<LobbyRow> rows) {
    float y = -kMenuRowStep / 2;
    for (const LobbyRow& row : rows) {
        const Widget button = menuButton(content, row.name, onMenu(menu, row.press)).at(Align::Top, {0, y});
        if (row.kind != RowKind::Plain) {
            button["Text"]
                .fill(row.kind == RowKind::Field ? kCaptionBesideField : options::kCaptionBesideValue)
                .align(Align::Left);
        }
        if (row.kind == RowKind::Field) {
            const Widget field = button.inputField(row.child).size(kFieldSize).at(Align::Right, {kFieldInset, 0});
            field.get<InputField>()->characterLimit = 32;
            field["Placeholder"].dim();
            typeIntoOnPress(button, field);
        } else if (row.kind == RowKind::Value) {
            button.label(row.child).size(kValueSize).at(Align::Right, {kFieldInset, 0}).align(Align::Right);
        }
        y -= kMenuRowStep;
    }
}

Widget listOf(const Widget& menu, std::string_view panel, Insets insets = kListBelowTitle) {
    menu[std::string(panel) + "/ScrollView"].fill(insets);
    return panelContent(menu[std::string(panel)]);
}

void buildMultiplayerMenu(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = listOf(menu, "MultiplayerMenu");
    placeLobbyRows(content, gui,
                   {
                       {.name = "MultiplayerHostButton", .press = &MenuGUI::PressedMultiplayerHost},
                       {.name = "MultiplayerJoinButton", .press = &MenuGUI::PressedMultiplayerJoin},
                       {.name = "MultiplayerLANButton", .press = &MenuGUI::PressedMultiplayerLAN},
                       {.name = "MultCustomContentMenuButton", .press = &MenuGUI::PressedCustomContentMenu},
                       {.name = "GoBackButtonMultiplayerMenu", .press = &MenuGUI::PressedCloseMultiplayerMenu},
                   });
    // It does nothing in this game; the pad's tables still know where it stands.
    menuButton(content, "MultiplayerSettingsButton", onMenu(gui, &MenuGUI::PressedMultiplayerSettings))
        .at(Align::Top, {0, -kMenuRowStep / 2 - 5 * kMenuRowStep})
        .hidden();
    if (options::phoneLayout()) {
        content.dock(Align::Top, kPhoneMenuContentHeight);
        for (const Ref<Node>& row : content.node()->children()) {
            Widget(row).at(Align::Center);
        }
    }
    const Ref<MultiplayerMenuButton> selector = menu["MultiplayerMenu"].add<MultiplayerMenuButton>();
    selector->menuGUI = gui;
    for (const char* name : {"MultiplayerHostButton", "MultiplayerJoinButton", "MultiplayerLANButton"}) {
        selector->multiplayerButtons.add(below(content, name).get<MenuButtonHelper>());
    }
    menu.label("MultCustomContentText")
        .size({600, 200})
        .at(Align::Left, {40, 0})
        .align(Align::Left)
        .fontSize(22)
        .outlined()
        .passive();
}

void buildHostPanel(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = listOf(menu, "MultiplayerHost", kListAboveNotes);
    placeLobbyRows(
        content, gui,
        {
            {.name = "HostNameButton", .kind = RowKind::Field, .child = "HostNameField"},
            {.name = "HostPlayerNameButton", .kind = RowKind::Field, .child = "HostPlayerNameField"},
            {.name = "HostPasswordButton", .kind = RowKind::Field, .child = "HostPasswordField"},
            {.name = "PlayerLimitButton", .press = &MenuGUI::PressedIncreasePlayerLimit, .kind = RowKind::Value},
            {.name = "LevelHostButton", .press = &MenuGUI::PressedIncreaseLevelHost, .kind = RowKind::Value},
            {.name = "StartHostMatchButton", .press = &MenuGUI::PressedStartHostMatch},
            {.name = "GoBackButtonMultiplayerHost", .press = &MenuGUI::PressedCloseMultiplayerHost},
        });
    // Shown only where a saved online run may be resumed; it stands over the start button.
    menuButton(content, "ResumeHostMatchButton", onMenu(gui, &MenuGUI::PressedResumeHostMatch))
        .at(Align::Top, {0, -kMenuRowStep / 2 - 5 * kMenuRowStep})
        .hidden();
    below(content, "HostNameField").get<InputField>()->characterLimit = 12;
    const Widget panel = menu["MultiplayerHost"];
    gui->mulPvpText1 = panel.label("MulPvpText1").size(kNoteSize).at(Align::Bottom, {0, 55}).fontSize(20).get<Label>();
    gui->mulPvpText2 =
        panel.label("MulPvpText2").size(kNoteSize).at(Align::Bottom, {0, 25}).fontSize(18).dim().get<Label>();
    // The hover help stands over the notes, in the room that the rows leave above them.
    panel["InstructionText"].at(Align::Bottom, {0, kHintOverNotes});
    const Ref<MenuGUI> menuRef = gui;
    const auto bind = [&](const char* field, void (MenuGUI::*ended)()) {
        below(content, field).get<InputField>()->onEndEdit.add([menuRef, ended](const std::string&) {
            if (menuRef) {
                ((*menuRef).*ended)();
            }
        });
    };
    bind("HostNameField", &MenuGUI::AfterInputHostName);
    bind("HostPlayerNameField", &MenuGUI::AfterInputNick);
    const auto changed = [&](const char* field, void (MenuGUI::*handler)()) {
        below(content, field).get<InputField>()->onValueChanged.add([menuRef, handler](const std::string&) {
            if (menuRef) {
                ((*menuRef).*handler)();
            }
        });
    };
    changed("HostNameField", &MenuGUI::TextChangedHostName);
    changed("HostPlayerNameField", &MenuGUI::TextChangedHostPlayerName);
    changed("HostPasswordField", &MenuGUI::TextChangedHostPassword);
}

void buildLanPanel(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = listOf(menu, "MultiplayerLAN");
    placeLobbyRows(content, gui,
                   {
                       {.name = "LANPlayerNameButton", .kind = RowKind::Field, .child = "LANPlayerNameField"},
                       {.name = "LANHostPortButton", .kind = RowKind::Field, .child = "LANHostPortField"},
                       {.name = "LevelLANButton", .press = &MenuGUI::PressedIncreaseLevelLAN, .kind = RowKind::Value},
                       {.name = "StartLANHostButton", .press = &MenuGUI::PressedStartLANHostButton},
                       {.name = "LANClientAddressButton", .kind = RowKind::Field, .child = "LANClientAddressField"},
                       {.name = "LANClientPortButton", .kind = RowKind::Field, .child = "LANClientPortField"},
                       {.name = "StartLANClientButton", .press = &MenuGUI::PressedStartLANClientButton},
                       {.name = "GoBackButtonMultiplayerLAN", .press = &MenuGUI::PressedCloseMultiplayerLAN},
                   });
    // Shown only where a saved LAN run may be resumed; it stands over the start button.
    menuButton(content, "ResumeLANHostButton", onMenu(gui, &MenuGUI::PressedResumeLANHostButton))
        .at(Align::Top, {0, -kMenuRowStep / 2 - 3 * kMenuRowStep})
        .hidden();
    for (const char* field : {"LANHostPortField", "LANClientPortField"}) {
        below(content, field).get<InputField>()->contentType = ContentType::Integer;
    }
    const Ref<MenuGUI> menuRef = gui;
    const Ref<InputField> name = below(content, "LANPlayerNameField").get<InputField>();
    name->onEndEdit.add([menuRef, name](const std::string&) {
        if (menuRef) {
            menuRef->AfterInputNickLan(name);
        }
    });
    name->onValueChanged.add([menuRef](const std::string&) {
        if (menuRef) {
            menuRef->TextChangedLANPlayerName();
        }
    });
}

void buildSmallLobbyPanels(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget settings = listOf(menu, "MultiplayerSettings");
    placeLobbyRows(settings, gui,
                   {
                       {.name = "GameplayButton", .press = &MenuGUI::PressedSettingsGameplay},
                       {.name = "GoBackButtonMultiplayerSettings", .press = &MenuGUI::PressedCloseMultiplayerSettings},
                   });

    const Widget beta = menu["MultBetaNotification"];
    beta.label("Text").fill({40, 90, 40, 120}).align(Align::Center);
    menuButton(beta, "NoThanksButton", onMenu(gui, &MenuGUI::CloseMultBetaNotification)).at(Align::Bottom, {0, 30});

    const Widget connecting = menu["Connecting"];
    connecting.label("Text").fill({40, 90, 40, 120}).align(Align::Center);
    menuButton(connecting, "CancelConnectingButton", onMenu(gui, &MenuGUI::PressedCancelConnectingButton))
        .at(Align::Bottom, {0, 30});

    const Widget password = menu["PasswordEntry"];
    const Widget row = menuButton(password, "EnterPassword").at(Align::Center, {0, 30});
    row["Text"].fill(kCaptionBesideField).align(Align::Left);
    const Widget field = row.inputField("PasswordEntryField").size(kFieldSize).at(Align::Right, {kFieldInset, 0});
    field.get<InputField>()->contentType = ContentType::Integer;
    field.get<InputField>()->characterLimit = 32;
    const Ref<MenuGUI> menuRef = gui;
    field.get<InputField>()->onValueChanged.add([menuRef](const std::string&) {
        if (menuRef) {
            menuRef->TextChangedPasswordEntry();
        }
    });
    menuButton(password, "SubmitPasswordButton", onMenu(gui, &MenuGUI::PressedSubmitPasswordButtonA))
        .at(Align::Bottom, {0, 30});
    // A touch screen has no back key and a mouse needs none: the prompt is left by its close, in the corner as the
    // phone's other windows have it, which does what the back action does.
    password.button("ClosePasswordEntryButton", "X", onMenu(gui, &MenuGUI::CloseCurrentMenu))
        .size(kCornerCloseSize)
        .at(Align::TopRight, {-16, -16})
        .hidden();
}

/// A popup of two buttons over everything, with its message above them.
struct TwoButtonPopup {
    Widget popup;
    Ref<Label> message;
    Ref<Button> first;
    Ref<Button> second;
    Ref<Label> firstText;
    Ref<Label> secondText;
};

/// Its answers are menu buttons, so that the keys and the pad give them as they answer the menu's own questions, and a
/// shade over the whole screen keeps the pointer off the menu behind until one is chosen.
TwoButtonPopup twoButtonPopup(const Widget& menu, std::string name, const char* firstName, const char* secondName) {
    // Left shown: each popup hides itself as it is first set up, and takes its buttons then.
    Widget popup = menu.image(std::move(name), nullptr, kPopupSize).color(Color::clear()).passive();
    popup.at(Align::Center);
    popup.canvas(hud_order::kMenu + 1);
    // The shade first and the frame over it, so the frame is a child of its own.
    popup.backdrop("Shade").fill({-theme::kShadeReach});
    popup.panel("Frame", kPopupSize, FrameStyle::Window).fill();
    TwoButtonPopup parts{.popup = popup};
    parts.message = popup.label("Message").fill({40, 40, 40, 130}).align(Align::Center).get<Label>();
    const auto answer = [&](const char* buttonName, float x) {
        return menuButton(popup, buttonName).size(kPopupButtonSize).at(Align::Bottom, {x, 35});
    };
    const Widget first = answer(firstName, -170);
    const Widget second = answer(secondName, 170);
    parts.first = first.get<Button>();
    parts.second = second.get<Button>();
    parts.firstText = first["Text"].get<Label>();
    parts.secondText = second["Text"].get<Label>();
    return parts;
}

void buildPopups(const Widget& menu) {
    const TwoButtonPopup question = twoButtonPopup(menu, "YesNoPopup", "PopupYesButton", "PopupNoButton");
    const Ref<YesNoPopup> yesNo = question.popup.add<YesNoPopup>();
    yesNo->messageText = question.message;
    yesNo->yesButton = question.first;
    yesNo->noButton = question.second;
    yesNo->yesButtonText = question.firstText;
    yesNo->noButtonText = question.secondText;
    if (YesNoPopup::Instance == yesNo) {
        yesNo->InitializeUI();
    }

    const TwoButtonPopup notice = twoButtonPopup(menu, "IgnoreTodayPopup", "ConfirmButton", "IgnoreTodayButton");
    const Ref<IgnoreTodayPopup> ignore = notice.popup.add<IgnoreTodayPopup>();
    ignore->messageText = notice.message;
    ignore->confirmButton = notice.first;
    ignore->ignoreButton = notice.second;
    ignore->confirmButtonText = notice.firstText;
    ignore->ignoreButtonText = notice.secondText;
    if (IgnoreTodayPopup::_instance == ignore) {
        ignore->ConnectButtons();
    }
}

}  // namespace

void typeIntoOnPress(const Widget& row, const Widget& field) {
    const Ref<InputField> input = field.get<InputField>();
    releaseSelectionWhenTyped(input);
    row.get<Button>()->onClick.add([input] {
        if (input) {
            input->focus();
        }
    });
}

Widget below(const Widget& content, std::string_view name) {
    const Ref<Node> found = findBelow(content.node(), name);
    if (!found) {
        fail(fmt::format("The lobby's rows have no {}", name));
    }
    return Widget(found);
}

void buildLobbyRows(const Widget& menu) {
    const Ref<MenuGUI> gui = menu.node()->get<MenuGUI>();
    buildMultiplayerMenu(menu, gui);
    buildHostPanel(menu, gui);
    buildLanPanel(menu, gui);
    buildSmallLobbyPanels(menu, gui);
    buildGameBrowserRows(menu, gui);
    buildPopups(menu);
}

}  // namespace gorvanth
