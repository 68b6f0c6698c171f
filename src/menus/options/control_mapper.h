// The two key-binding windows of the control setup: "ControlMapper" for player 1's keyboard and mouse, and
// "ControlMapper2" for the pads of players 1 to 4. Each lists the actions a player binds; pressing a row waits for
// the next key or button of that controller, and closing keeps what was bound.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/input/input_player.h"

namespace gorvanth {

class ControlMapper : public Component {
public:
    /// One action of the list, and the controller whose element binds it.
    struct Row {
        const char* action;
        /// The key of its label in the "Interface" table.
        const char* label;
        engine::ControllerType type;
    };

    /// The pads' window edits the pad map of the player chosen with its player buttons; the keyboard window edits
    /// player 1's keyboard and mouse maps.
    bool padWindow = false;
    int editedPlayer = 0;
    /// The row waiting for its new element, with the frame that asked, so the press that chose it does not count.
    std::optional<int> waitingRow;
    int waitingSince = 0;
    /// The frame in which the last wait ended, and the one in which the window opened.
    int waitEndedAt = -1;
    int openedAt = -1;

    void onUpdate() override;

    /// Shows the window over the menus, with the bindings as they stand.
    void open();
    /// Hides it, and stores the bindings as they are now.
    void close();
    /// Closes it as the menu does, which selects again the row that opened it: Escape and Done leave by this.
    void leave();
    bool isOpen() const;
    /// A row waits for its element, or its wait ended in this frame. The package's own windows show a window over
    /// their page meanwhile; ours show the wait in the row.
    bool waitingForElement() const;
    void selectPlayer(int player);
    /// The row starts waiting for an element; Escape gives up.
    void pressRow(int row);
    /// Writes each row's bound element into its button.
    void refresh();

    const List<Row>& rows() const;
    /// The first binding of the row's action in the edited map, made when the map has none.
    engine::Binding* bindingOf(int row, bool makeMissing);

private:
    engine::InputPlayer& edited() const;
    void updateRows();
    void endWait();
    void padSteps();
    void writeCaptions();
    void bind(int row, const engine::Binding& pressed);
};

}  // namespace gorvanth
