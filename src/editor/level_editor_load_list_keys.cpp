// The keys and the pads in the editor's load list. It comes up with nothing selected, so that the pointer's hover
// alone describes rows; the first step of the arrows, a pad's d-pad or stick points at the top row in view. Up and
// down then step through the rows, passing over the separators, and scroll the list to keep the row in view, which
// describes it as the pointer's hover does. A step sideways goes to the window's buttons, and from their left end or
// up back to the row. Return or a pad's confirm picks the row as a click does, or presses the button; a pad's back
// does what Escape does.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/input/input.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/menu_steps.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::PadControl;
using engine::UiEvents;

Ref<RecyclingList> loadList(const LevelEditor& editor) {
    return editor.scrollerControllerLoad ? editor.scrollerControllerLoad->myScroller : Ref<RecyclingList>();
}

/// A separator, on which a pick does nothing.
bool inert(const ButtonData& row) {
    return row.scrollingButtonType.find("-----") != std::string::npos;
}

/// The first row from `from` on in `direction` (1 down, -1 up) that a pick does something on; -1 when none is.
int usableRowFrom(const List<Shared<ButtonData>>& rows, int from, int direction) {
    for (int row = from; row >= 0 && row < rows.size(); row += direction) {
        if (!inert(*rows[row])) {
            return row;
        }
    }
    return -1;
}

/// The window's own buttons, which the steps sideways reach; not the rows, nor the list's scroll bar.
bool isWindowButton(const Ref<Selectable>& control) {
    return control && control->node()->get<Button>() && !control->node()->get<ButtonHelper>();
}

}  // namespace

bool LevelEditor::readLoadListKeys(Vec2 step) {
    const Ref<RecyclingList> list = loadList(*this);
    if (!list) {
        return false;
    }
    // A new list, or the same one built again with other rows, starts with no row pointed at.
    if (loadKeysMenuType != scrollingMenuType || loadKeysRow >= buttonsDataLoad.size() ||
        (loadKeysRow >= 0 && inert(*buttonsDataLoad[loadKeysRow]))) {
        loadKeysMenuType = scrollingMenuType;
        loadKeysRow = -1;
    }
    const Ref<Node> selected = UiEvents::selected();
    const bool inWindow = selected && selected->isChildOf(loadMenu);
    const Ref<ButtonHelper> selectedCell = inWindow ? selected->get<ButtonHelper>() : Ref<ButtonHelper>();
    const bool onButton = inWindow && !selectedCell;

    // The cells are used again for other rows as the list scrolls: the selection stays with the row, on whichever
    // cell shows it, and with none while it is out of view.
    if (loadKeysRow >= 0 && !onButton) {
        const Ref<ListCell> cell = list->cellAt(loadKeysRow);
        if (cell && cell->node() != selected) {
            UiEvents::select(cell->node());
            ShowDetails(cell.as<ButtonHelper>());
        } else if (!cell && selectedCell) {
            UiEvents::select({});
        }
    }
    if (anyPadWentDown(PadControl::B)) {
        return true;
    }
    const auto pointAt = [&](int row) {
        if (row < 0) {
            return;
        }
        loadKeysRow = row;
        UiEvents::setMouseAside();
        if (row <= list->firstVisibleRow()) {
            list->scrollToRow(row, 0);
        } else if (row >= list->lastVisibleRow()) {
            list->scrollToRow(row, 1);
        }
        if (const Ref<ListCell> cell = list->cellAt(row)) {
            UiEvents::select(cell->node());
            ShowDetails(cell.as<ButtonHelper>());
        }
    };
    const int topInView = usableRowFrom(buttonsDataLoad, std::max(list->firstVisibleRow(), 0), 1);
    if (Input::buttonDown("Submit") || anyPadWentDown(PadControl::A)) {
        if (onButton) {
            UiEvents::submit(selected);
        } else if (const Ref<ListCell> cell = loadKeysRow >= 0 ? list->cellAt(loadKeysRow) : Ref<ListCell>()) {
            UiEvents::submit(cell->node());
        } else {
            pointAt(loadKeysRow);
        }
        return false;
    }
    if (step.x == 0 && step.y == 0) {
        return false;
    }
    if (onButton) {
        const Ref<Selectable> from = selected->get<Selectable>();
        const Ref<Selectable> next =
            from ? nearestControlToward(loadMenu, from, step, isWindowButton) : Ref<Selectable>();
        if (next) {
            UiEvents::setMouseAside();
            UiEvents::select(next->node());
        } else if (step.x < 0 || step.y > 0) {
            pointAt(loadKeysRow >= 0 ? loadKeysRow : topInView);
        }
        return false;
    }
    if (loadKeysRow < 0) {
        pointAt(topInView);
        return false;
    }
    if (step.y != 0) {
        const int direction = step.y > 0 ? -1 : 1;
        pointAt(usableRowFrom(buttonsDataLoad, loadKeysRow + direction, direction));
        return false;
    }
    const Ref<Selectable> from = selectedCell ? selectedCell->selectable : Ref<Selectable>();
    const Ref<Selectable> next = from ? nearestControlToward(loadMenu, from, step, isWindowButton) : Ref<Selectable>();
    if (next) {
        UiEvents::setMouseAside();
        UiEvents::select(next->node());
    }
    return false;
}

}  // namespace gorvanth
