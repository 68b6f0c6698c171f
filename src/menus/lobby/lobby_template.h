// What the layouts of the lobby panels share.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace gorvanth {

/// A part of a panel's content, however deep it stands; a missing one is a fault of the layout.
Widget below(const Widget& content, std::string_view name);

/// A row that holds a text field gives the field the keys when it is pressed, by the pointer or by Return on the
/// keyboard, so that a player on the keys alone can type there too.
void typeIntoOnPress(const Widget& row, const Widget& field);

/// The room browser's controls, list and row templates.
void buildGameBrowserRows(const Widget& menu, Ref<MenuGUI> gui);
/// Stands the room browser over the logo, or under it where the screen is tall enough to show both whole.
void placeGameBrowser(Ref<Node> panel);

}  // namespace gorvanth
