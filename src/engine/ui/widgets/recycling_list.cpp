/*
 * Keeps the top and height of every row, but cells only for those in view. A reload measures all
 * rows through the source, sizes the content and restores a scroll position; updateCells then
 * finds the rows in view, moves other cells to the spare ones and asks the source for what is
 * missing. Scrolling and the end of a layout lead to updateCells as well, and busy_ keeps these
 * from running inside one another.
 */
#include "engine/ui/widgets/recycling_list.h"

#include <ranges>

#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"

namespace gorvanth::engine {
namespace {

/// A row that shows less than this is out of view.
constexpr float kSliver = 0.5F;

class Raised {
public:
    // Remembers the earlier value instead of assuming false, so an inner one does not lower the
    // flag for an outer one.
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

}  // namespace

void RecyclingList::setSource(Ref<Component> source) {
    if (source && !dynamic_cast<ListSource*>(source.get())) {
        fail("Not a list source: " + describe(source));
    }
    source_ = source;
}

Ref<ScrollView> RecyclingList::scrollView() const {
    return get<ScrollView>();
}

void RecyclingList::onCreate() {
    // The scroll view may outlive the list, hence a Ref that is tested on each call.
    scrollView()->onScrolled.add([list = Ref<RecyclingList>(this)] {
        if (list) {
            list->updateCells();
        }
    });
}

void RecyclingList::reload(float position) {
    {
        const Raised busy(busy_);
        measureRows();
        // The scroll view counts from 1 at the top to 0 at the bottom, the reverse of this
        // parameter.
        scrollView()->setVerticalPosition(1 - clamp01(position));
    }
    // Called directly, since the scroll view announces nothing when its offset stays the same.
    updateCells();
}

void RecyclingList::reloadKeepingPosition() {
    {
        const Raised busy(busy_);
        // Read before measuring, which changes the content's height. If the list became shorter,
        // setOffset clamps it to the new end.
        const Vec2 offset = scrollView()->offset();
        measureRows();
        scrollView()->setOffset(offset);
    }
    updateCells();
}

void RecyclingList::refreshVisibleCells() {
    for (const ShownCell shown : cells_) {
        if (shown.cell) {
            shown.cell->RefreshCellView();
        }
    }
}

Ref<ListCell> RecyclingList::takeCell(const Template& cellTemplate) {
    // Templates are told apart by address, so a template must stay where it is for its cells to be
    // used again.
    Ref<ListCell> cell = spare_.find([&](Ref<ListCell> spare) { return spare && spare->madeFrom_ == &cellTemplate; });
    if (cell) {
        spare_.remove(cell);
    } else {
        cell = instantiate(cellTemplate, {.parent = scrollView()->content->node()})->getOrAdd<ListCell>();
        cell->madeFrom_ = &cellTemplate;
    }
    // Set by showRow just before it asks the source, so takeCell belongs inside GetCellView.
    cell->dataIndex = loadingRow_;
    cell->node()->setActive(true);
    return cell;
}

Ref<ListCell> RecyclingList::cellAt(int row) const {
    return cells_.find([&](const ShownCell& shown) { return shown.row == row; }).cell;
}

NearestCell RecyclingList::nearestVisibleCell(int row) const {
    if (cells_.empty()) {
        return {.row = row};
    }
    const int nearest = clamp(row, firstVisibleRow(), lastVisibleRow());
    return {.cell = cellAt(nearest), .row = nearest, .moved = nearest != row};
}

void RecyclingList::scrollToRow(int row, float place) {
    if (!rows_.empty()) {
        const Row target = rows_[clamp(row, 0, rows_.size() - 1)];
        // A row at 500 of height 50, in a view of 250 with place 0.5, gives 500 - 200 * 0.5 = 400.
        scrollView()->setOffset({0, target.top - (scrollView()->viewport->height() - target.height) * place});
    }
}

void RecyclingList::measureRows() {
    // An empty range, so every cell becomes spare.
    recycleOutside(0, -1);
    rows_.clear();
    auto* source = dynamic_cast<ListSource*>(source_.get());
    const int count = source ? source->GetNumberOfCells(this) : 0;
    float top = 0;
    for (int row = 0; row < count; ++row) {
        rows_.add({top, source->GetCellViewSize(this, row)});
        top += rows_.last().height + spacing;
    }
    // There is no spacing after the last row: three rows of 40 with spacing 10 make 140.
    scrollView()->content->setHeight(count > 0 ? top - spacing : 0);
}

void RecyclingList::updateCells() {
    if (busy_ || !source_) {
        return;
    }
    const Raised busy(busy_);
    const float top = scrollView()->offset().y;
    const float bottom = top + scrollView()->viewport->height();
    const auto countWhile = [&](auto test) {
        const auto rows = std::views::iota(0, rows_.size());
        return static_cast<int>(std::ranges::partition_point(rows, test) - rows.begin());
    };
    // Binary searches, which need tops and bottoms that never decrease from row to row. With rows
    // of 50 and no spacing, an offset of 120 and a view of 200, first is 2 and last is 6.
    const int first = countWhile([&](int row) { return rows_[row].top + rows_[row].height < top + kSliver; });
    const int last = countWhile([&](int row) { return rows_[row].top < bottom - kSliver; }) - 1;

    // Comes before the loop, so that cells leaving the view can serve the rows entering it.
    recycleOutside(first, last);
    bool added = false;
    for (int row = first; row <= last; ++row) {
        const int index = row - first;
        if (index == cells_.size() || cells_[index].row != row) {
            cells_.insert(index, {row, showRow(row)});
            added = true;
        }
    }
    // The content's children are the cells in view, in order, and then the spare ones.
    for (int index = 0; added && index < cells_.size(); ++index) {
        cells_[index].cell->node()->setSiblingIndex(index);
    }
}

void RecyclingList::recycleOutside(int first, int last) {
    // Runs backwards, so that a removal does not shift those still to be visited and the lowest
    // row's cell ends up first among the spares.
    for (int index = cells_.size() - 1; index >= 0; --index) {
        const ShownCell shown = cells_[index];
        if (shown.row < first || shown.row > last || !shown.cell) {
            cells_.removeAt(index);
            if (shown.cell) {
                // Stacked so that a reload gives each row the cell it had, and with it the selection.
                spare_.insert(0, shown.cell);
                shown.cell->node()->setActive(false);
            }
        }
    }
}

Ref<ListCell> RecyclingList::showRow(int row) {
    loadingRow_ = row;
    const Ref<ListCell> cell = dynamic_cast<ListSource&>(*source_).GetCellView(this, row, row);
    const Ref<RectNode> rect = cell->node()->getOrAdd<RectNode>();
    rect->setAnchors({0, 1}, {1, 1});
    // Offsets count down from the content's top edge: a row at 100 of height 40 spans -140 to
    // -100.
    rect->setOffsets({0, -rows_[row].top - rows_[row].height}, {0, -rows_[row].top});
    layOut(cell->node());
    return cell;
}

}  // namespace gorvanth::engine
