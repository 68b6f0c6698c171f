// The menu object "MainMenu": the title and pause buttons and every panel below them. The panels whose rows belong to
// other screens (settings, lobbies, the daily run, custom content) get their rows from those screens' builders.
#pragma once

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace gorvanth {

/// The standard size of a row of a menu list; lists step by its height.
inline constexpr Vec2 kMenuRowSize{500, 70};
inline constexpr float kMenuRowStep = 80;
/// The title and pause buttons stand closer, a row's height apart, so that each edition's frame holds its rows.
inline constexpr float kMainButtonStep = kMenuRowSize.y;

/// A menu button: its caption comes from its name, through the button helper.
Widget menuButton(const Widget& parent, std::string name, std::function<void()> onClick = {});

/// Where the lines of the logo end, measured down from the top of the screen.
inline constexpr float kPanelTopBelowLogo = 240;

/// The size of the menu's tall panels; the settings panels are made shorter where their rows leave room.
inline constexpr Vec2 kMenuPanelSize{760, 820};

/// A closed panel of the menu: its "TitleText", its "InstructionText" and, with `scrolling`, its
/// "ScrollView"/"Content".
Widget menuPanel(const Widget& menu, std::string name, Vec2 size, bool scrolling = true);
/// The same over a shade that covers the whole screen, which dims what lies behind and keeps the pointer off it
/// while the panel stands, as a question's does.
Widget shadedMenuPanel(const Widget& menu, std::string name, Vec2 size);

/// Gives a panel of the menu a new height and stands it where a panel of that height stands.
void resizeMenuPanel(Ref<Node> panel, float height);

/// Where the rows of a panel go.
Widget panelContent(const Widget& panel);

// The rows of the panels that other screens own. Each finds its panels below the menu object by name.
void buildSettingsRows(const Widget& menu);
void buildLobbyRows(const Widget& menu);
void buildDailyRunRows(const Widget& menu);
void buildCustomContentRows(const Widget& menu);

}  // namespace gorvanth
