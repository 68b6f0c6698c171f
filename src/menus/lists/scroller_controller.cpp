/*
 * Feeds a recycling list with the rows of whichever list menuType names. RefreshMenuData makes
 * this object the list's source and reloads it, and the list asks back for the row count, the row
 * height and the cells. The rows are looked up afresh for the count and for each cell, so nothing
 * is cached between calls. menuType has to be set first: an unknown name means no reload and a
 * count of 0.
 */
#include "menus/lists/scroller_controller.h"

#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

namespace {

constexpr float kRowHeight = 46.0f;
constexpr float kPhoneRowHeight = 76.0f;

}  // namespace

void ScrollerController::onCreate() {
    // The scrolling menu is looked for on the parent and character creation one level higher.
    // Whichever is missing stays empty, which listRowsNamed allows for.
    if (const Ref<Node> parent = node()->parent()) {
        scrollingMenu = parent->get<ScrollingMenu>();
        if (const Ref<Node> grandparent = parent->parent()) {
            characterCreation = grandparent->get<CharacterCreation>();
        }
    }
    if (!myScroller) {
        // Inactive nodes are included, so the list is found even while it is switched off.
        myScroller = node()->getInChildren<RecyclingList>(Inactive::Include);
    }
    if (gc->phoneVersion && myScroller && myScroller->scrollView()) {
        myScroller->scrollView()->inertia = true;
    }
}

void ScrollerController::RefreshMenuData(bool justLoadedMenu) {
    // Set before any reload, because the reload draws its rows from the source.
    myScroller->setSource(this);
    if (!listRowsNamed(menuType, scrollingMenu, characterCreation)) {
        return;
    }
    if (justLoadedMenu) {
        myScroller->reload(0);
        return;
    }
    // Keeps the view where the list's own bar has it.
    Ref<ScrollBar> bar;
    // The rows were found above, so the owner that this name needs is there and can be used
    // untested.
    if (menuType == "ScrollingMenu") {
        bar = scrollingMenu->scrollBar;
    } else if (menuType == "LevelEditorLoad") {
        bar = gc->levelEditor->scrollBarLoad;
    } else {
        const std::pair<std::string_view, Ref<ScrollBar>> bars[] = {
            {"Load", characterCreation->scrollBarLoad},          {"Traits", characterCreation->scrollBarTraits},
            {"Items", characterCreation->scrollBarItems},        {"Abilities", characterCreation->scrollBarAbilities},
            {"BigQuest", characterCreation->scrollBarBigQuests},
        };
        for (const auto& [name, listBar] : bars) {
            if (name == menuType) {
                bar = listBar;
            }
        }
    }
    // The bar runs opposite to the list's position: a bar at 0.75 reloads at 0.25. Without a bar
    // the list goes to 0.
    myScroller->reload(bar ? 1 - bar->value() : 0);
}

int ScrollerController::GetNumberOfCells(Ref<RecyclingList> /*listView*/) {
    const List<Shared<ButtonData>>* rows = listRowsNamed(menuType, scrollingMenu, characterCreation);
    return rows ? rows->size() : 0;
}

float ScrollerController::GetCellViewSize(Ref<RecyclingList> /*listView*/, int /*dataIndex*/) {
    // Every row has the same height, so the index plays no part.
    return gc->phoneVersion ? kPhoneRowHeight : kRowHeight;
}

Ref<ListCell> ScrollerController::GetCellView(Ref<RecyclingList> listView, int dataIndex, int /*cellIndex*/) {
    // The phone falls back to the ordinary cell when it has no template of its own.
    const Template& source = gc->phoneVersion && phoneCellTemplate ? *phoneCellTemplate : *cellTemplate;
    // Taken before the rows are checked, so that the list gets a cell back on every path.
    const Ref<ListCell> cell = listView->takeCell(source);
    const List<Shared<ButtonData>>* rows = listRowsNamed(menuType, scrollingMenu, characterCreation);
    if (!rows) {
        return cell;
    }
    // Between a list's new rows and the reload that measures them, the view may still ask for a row of the list
    // it showed before; such a row shows nothing until the reload.
    if (dataIndex >= rows->size()) {
        cell->node()->setActive(false);
        return cell;
    }
    if (const Ref<ButtonHelper> helper = cell.as<ButtonHelper>()) {
        helper->RefreshContent((*rows)[dataIndex]);
    }
    return cell;
}

}  // namespace gorvanth
