/*
 * Fills the load window's list in fixed stages that share the editor's buttonsDataLoad:
 * beginLoadRows drops the old rows and sizes the content, the caller adds rows made by newLoadRow,
 * and finishLoadRows numbers them and has the scroller read them. Sorting belongs before
 * finishLoadRows, because that step writes each row's position into the row. markLoadRow changes
 * only a row's data, so refreshLoadCells has to follow before the cells on screen are asked to
 * show it.
 */
#include "editor/level_editor_rows.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {
namespace {

constexpr float kRowHeight = 46;

const Sprite* plainRowSprite() {
    const Ref<MainGUI> gui = gc->mainGUI;
    return gui && gui->characterCreationScript ? gui->characterCreationScript->solidObjectButton : nullptr;
}

const Sprite* selectedRowSprite() {
    const Ref<MainGUI> gui = gc->mainGUI;
    return gui && gui->scrollingMenuScript ? gui->scrollingMenuScript->solidObjectButtonSelected : nullptr;
}

Ref<RecyclingList> listView(const LevelEditor& editor) {
    return editor.scrollerControllerLoad ? editor.scrollerControllerLoad->myScroller : Ref<RecyclingList>();
}

}  // namespace

Shared<ButtonData> newLoadRow(std::string key, std::string label) {
    const Shared<ButtonData> row = makeShared<ButtonData>();
    row->menuType = "LevelEditorLoad";
    row->isActive = true;
    row->resizeTextForBestFit = true;
    row->agent = gc->playerAgent;
    row->interactable = true;
    row->highlightedSprite = plainRowSprite();
    // Has to come before the next line, which moves the key away; with an empty label the text is
    // a copy of the key.
    row->buttonText = label.empty() ? key : std::move(label);
    row->scrollingButtonType = std::move(key);
    return row;
}

void markLoadRow(ButtonData& row, bool marked) {
    row.scrollingHighlighted = marked;
    row.highlightedSprite = marked ? selectedRowSprite() : plainRowSprite();
}

void sortLoadRows(List<Shared<ButtonData>>& rows) {
    // The separator heads its group whatever the labels below it begin with: a blank or an underscore would otherwise
    // sort before its hyphens.
    rows.sort([](const Shared<ButtonData>& a, const Shared<ButtonData>& b) {
        const bool aHeads = a->scrollingButtonType == kSeparatorKey;
        const bool bHeads = b->scrollingButtonType == kSeparatorKey;
        // Only a pair of one separator and one other row is settled here. Two separators go on to
        // CompareTo, since answering true both ways round would break the strict order a sort
        // needs.
        if (aHeads != bHeads) {
            return aHeads;
        }
        return a->CompareTo(*b) < 0;
    });
}

void beginLoadRows(LevelEditor& editor, int count) {
    if (editor.scrollBarLoad) {
        // 16 entries leave the bar hidden, 17 show it.
        editor.scrollBarLoad->node()->setActive(count > kRowsInView);
    }
    // Rows are shared, so whoever still holds one after the clear finds it inactive and with the
    // plain sprite.
    for (const Shared<ButtonData>& row : editor.buttonsDataLoad) {
        row->isActive = false;
        row->interactable = true;
        row->highlightedSprite = plainRowSprite();
    }
    editor.buttonsDataLoad.clear();
    if (const Ref<RectNode> content = componentOf<RectNode>(editor.contentLoad)) {
        // The height comes from the announced count, not from the list, which is empty here: 20
        // entries give 920.
        content->setHeight(kRowHeight * static_cast<float>(count));
    }
    // The view still counts the old rows: it hears of the bar once the new rows are there.
    if (editor.scrollBarLoad) {
        editor.scrollBarLoad->setValue(1, Notify::No);
    }
    editor.start(editor.MakeButtonsVisible2(), "MakeButtonsVisible2");
}

void finishLoadRows(LevelEditor& editor, bool placeScroll) {
    // The numbers follow the final order from 0, and the refresh below must find them set.
    for (int index = 0; index < editor.buttonsDataLoad.size(); ++index) {
        editor.buttonsDataLoad[index]->scrollingButtonNum = index;
    }
    if (editor.scrollerControllerLoad) {
        editor.scrollerControllerLoad->RefreshMenuData(false);
    }
    if (editor.scrollBarLoad) {
        editor.scrollBarLoad->setValue(1);
    }
    if (placeScroll) {
        editor.start(editor.SetScrollBarPlacement(), "SetScrollBarPlacement");
    }
}

void refreshLoadCells(LevelEditor& editor) {
    if (const Ref<RecyclingList> view = listView(editor)) {
        view->refreshVisibleCells();
    }
}

}  // namespace gorvanth
