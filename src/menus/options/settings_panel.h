// What every settings panel shares: opening and closing a sub-panel over the hub, the value texts of its rows, and
// the table form in which a panel lists its rows for the menu's layout.
#pragma once

#include <optional>
#include <span>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace gorvanth {

class MenuGUI;

namespace options {

/// The look of a sub-panel as it opens: the row selected first and, where the panel sets them, the rows that pad
/// scrolling counts and the height of its content.
struct PanelOpening {
    std::string_view firstRow;
    std::optional<float> numChoices;
    std::optional<float> contentHeight;
};

/// Content height per row of a settings panel, in layout units.
inline constexpr float kSettingsRowHeight = 80;
/// The lists of the menu's panels start below the panel's title.
inline constexpr Insets kListBelowTitle{20, 90, 20, 100};
/// The lists of the settings panels begin under the title, so that a row scrolled up goes out of sight before it
/// reaches the title, and end above the instruction line.
inline constexpr Insets kSettingsList{20, 125, 20, 80};
/// The instruction line's bottom edge over its panel's, inside the room under the list: a tall panel reaches too
/// near the bottom of the screen for a line under it to be seen.
inline constexpr float kHintLineLift = 20;
inline constexpr float kHintLineHeight = 36;
/// A long hint shrinks to stay on its one line, which has no room for a second above the frame.
inline constexpr float kHintLeastTextSize = 18;
/// A row with a value keeps its caption to the left of the value.
inline constexpr Insets kCaptionBesideValue{20, 5, 200, 5};

void playMenuSound(std::string sound);
/// The menu is being built for the phone; the rows are laid out before the controller is reachable as `gc`.
bool phoneLayout();
std::string interfaceText(std::string_view key);
std::string onOffText(bool on);
/// The lighting after this one, or before it going down: full, medium, none and round again. Another value stays.
std::string steppedLightingType(const std::string& current, bool up);

/// Shows a sub-panel over the hub and selects its first row (the first shown row where an edition lacks it); the
/// caller then writes the row texts.
void openSubPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, const PanelOpening& opening);
/// Shows the panel's scroll bar only when its rows do not all fit in view.
void showBarWhereRowsScroll(Ref<Node> panel);
/// Hides a sub-panel and gives the selection back to its hub row; panels that write settings request both files.
void closeSubPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, std::string_view hubRow, bool writesSettings);

/// Writes a row's value into its value text ("Text2" unless the row names another).
void setRowText(Ref<Node> content, std::string_view row, std::string text, std::string_view child = "Text2");

/// A row of a settings panel: its name, and what a click on it does (the right action).
struct SettingsRow {
    const char* name = "";
    void (MenuGUI::*press)() = nullptr;
    bool hasValue = true;  ///< shows its value
    const char* valueChild = "Text2";
};

/// Gives a row a second, smaller text below its caption, "Text3", for a note on it.
void addNoteText(const Widget& content, std::string_view row);

/// The named rows of a panel's content, which the phone's layout leaves out.
void hideOnPhone(const Widget& content, Ref<MenuGUI> menu, std::initializer_list<const char*> rows);

/// Where the row of that index stands in a panel's content: in the middle of its step, so that a content as high as
/// its steps holds its last row whole.
float rowTop(int index);

/// The row's hint stands in the panel's instruction line while the pointer is over the row.
void hintWhilePointedAt(const Widget& button, Ref<MenuGUI> menu);

/// Places the rows one below the other in the panel's content, the first at the given row.
void placeSettingsRows(const Widget& content, Ref<MenuGUI> menu, std::span<const SettingsRow> rows, int firstIndex = 0);

// The rows of each panel, built into the menu's template.
void buildHubRows(const Widget& menu, Ref<MenuGUI> gui);
void buildGraphicsRows(const Widget& menu, Ref<MenuGUI> gui);
void buildAudioRows(const Widget& menu, Ref<MenuGUI> gui);
void buildGameplayRows(const Widget& menu, Ref<MenuGUI> gui);
void buildLanguageRows(const Widget& menu, Ref<MenuGUI> gui);
void buildStreamVoteRows(const Widget& menu, Ref<MenuGUI> gui);
void buildControlRows(const Widget& menu, Ref<MenuGUI> gui);
void buildOldControlRows(const Widget& menu, Ref<MenuGUI> gui);
void buildFirstStartRows(const Widget& menu, Ref<MenuGUI> gui);
/// The operation panel, which only the phone has.
void buildPhoneRows(const Widget& menu, Ref<MenuGUI> gui);
/// The phone's touch-button size, a slider row of the gameplay panel at the given row.
void buildTouchSizeRow(const Widget& content, int index);
/// The phone's camera distance: a bar that takes the view from its nearest to twice as far.
void buildCameraSizeRow(const Widget& content, int index);

/// The phone's part of the gameplay reset: the fixed stick, full-size buttons and pvp.
void resetPhoneGameplayRows(MenuGUI& menu);
/// The phone's peace row as the preference stands; it changes nothing.
void writePeaceText(MenuGUI& menu);

}  // namespace options
}  // namespace gorvanth
