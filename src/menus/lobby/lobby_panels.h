// What the lobby panels share: finding their controls, the opening and closing of a panel, and the menu's sounds.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::lobby {

void playSound(std::string_view sound);
std::string interfaceText(std::string_view key);

/// A control of the menu, found anywhere below it; the text fields are found this way too.
Ref<Node> named(const MenuGUI& menu, std::string_view name);
Ref<InputField> fieldNamed(const MenuGUI& menu, std::string_view name);
/// The text of that field, or empty when there is none.
std::string fieldText(const MenuGUI& menu, std::string_view name);
void setFieldText(const MenuGUI& menu, std::string_view name, std::string text);
void setPlaceholder(const MenuGUI& menu, std::string_view field, std::string text);

/// Shows the panel, makes its instruction line the menu's and clears it, clears the hover of the selected control and
/// selects `firstControl` below `content` where it is given.
void openPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, std::string_view firstControl);
/// Hides the panel, clears the hover of every control below its content and selects `openedBy` below `from`.
void closePanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, Ref<Node> from, std::string_view openedBy);
/// Selects a control of the room browser, unless a notice that came up with it holds the selection, as the way back
/// from a kick or a lost game opens them together: then the notice keeps its lit OK, and putting it away hands the
/// selection over to that control.
void chooseBeneathNotice(MenuGUI& menu, Ref<Selectable> control);

// The store and console builds' room browser
/// Step 1.6 of the browser's opening on store and console builds.
void storeBrowserLayout(MenuGUI& menu);
/// The sort column's name on the filter row, then the rows in that order.
void storeFilterText(MenuGUI& menu);
void stepSortColumn(MenuGUI& menu, bool increase);
/// Orders the rows by the sort column, reversing them as the column is chosen again.
void sortMatchRows(MenuGUI& menu);

/// Asks the console account services for the multiplayer privilege, then runs `granted`; a refusal is shown.
Routine askMultiplayerPrivilege(Ref<MenuGUI> menu, std::string logLine, std::function<void()> granted);

/// A join's popup that comes up over a floor in play stands alone: the title's pieces of the menu go while it shows.
/// On the title or in the pause menu it stands over them as usual.
void showAloneOverPlay(MenuGUI& menu, const Ref<Node>& popup);
/// Brings back what `showAloneOverPlay` put away.
void showTitleAgain(MenuGUI& menu);

/// Whether a start control's press waits for the check of a name the player has just typed: a click on the control
/// ends the typing and starts the check in the same moment, and the field shows a blank until the answer comes. The
/// press runs `then` again once every check has answered, or after a while without an answer, unless the player has
/// left `panel` by then; only one press waits at a time.
bool waitForNameChecks(MenuGUI& menu, void (MenuGUI::*then)(), Ref<Node> panel);
/// The same for a press that carries what it was pressed on, as a room's row does.
bool waitForNameChecks(MenuGUI& menu, std::function<void()> then, Ref<Node> panel);

/// The name that a hosting or a join goes by is the one that every panel offers next, also after a restart.
void keepPlayerName(const std::string& name);

/// Only white space, or nothing: a full-width or a no-break space counts as a space does.
bool blank(std::string_view text);

/// A host who resumes the saved online run loads it under the black cover, which takes no presses meanwhile; the store
/// and console builds wait for their save services. The run then goes on at the floor after the saved one.
Routine loadResumedMultGame(Ref<CanvasGroup> cover);

}  // namespace gorvanth::lobby
