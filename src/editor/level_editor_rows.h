// The rows of the editor's load window, shared by its file lists and its value lists.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditor;

/// The key and label of the row that divides two groups; it sorts before every label.
inline constexpr std::string_view kSeparatorKey = "------------------------";
/// A pick on a key that holds this does nothing.
inline constexpr std::string_view kInertMark = "-----";
/// A list of more entries than this shows its scroll bar.
inline constexpr int kRowsInView = 16;

/// A fresh row with that key, labelled with the key.
Shared<ButtonData> newLoadRow(std::string key, std::string label = {});
/// Shows a row as chosen, or not.
void markLoadRow(ButtonData& row, bool marked);
/// In label order, the separator first.
void sortLoadRows(List<Shared<ButtonData>>& rows);
/// Before the rows are made: the scroll bar, the reset of the old rows and the content's height for `count` entries.
void beginLoadRows(LevelEditor& editor, int count);
/// After the rows are made: numbers them and shows them; `placeScroll` puts the bar where the list was left.
void finishLoadRows(LevelEditor& editor, bool placeScroll);
/// The visible cells show their rows again.
void refreshLoadCells(LevelEditor& editor);

}  // namespace gorvanth
