// A list of any length that has cells only for the rows in view, and uses them again as it scrolls.
// It stands beside a vertical ScrollView, whose content it fills.
#pragma once

#include "engine/ui/layout.h"

namespace gorvanth::engine {

/// On the root of a cell's template.
class ListCell : public Component {
public:
    /// The row that it shows.
    int dataIndex = -1;

    /// Loads the cell again from its row.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    const Template* madeFrom_ = nullptr;
};

/// What a component derives from, besides Component, to feed a list.
class ListSource {
public:
    virtual int GetNumberOfCells(Ref<RecyclingList> listView) = 0;
    virtual float GetCellViewSize(Ref<RecyclingList> listView, int dataIndex) = 0;
    /// Loads and returns a cell from `takeCell`. The list does not loop, so the two indexes are the same.
    virtual Ref<ListCell> GetCellView(Ref<RecyclingList> listView, int dataIndex, int cellIndex) = 0;

protected:
    ~ListSource() = default;
};

struct NearestCell {
    /// Empty when no row is in view.
    Ref<ListCell> cell;
    int row = -1;
    /// It is another row than the one asked for.
    bool moved = false;
};

class RecyclingList final : public LayoutPart {
public:
    /// Between rows.
    float spacing = 0;

    /// The component must be a ListSource. Its rows show from the next `reload`.
    void setSource(Ref<Component> source);
    Ref<ScrollView> scrollView() const;

    /// Asks for the rows anew and scrolls to a position, from 0 at the top to 1 at the bottom.
    void reload(float position = 0);
    void reloadKeepingPosition();
    /// Calls `RefreshCellView` on the cells in view.
    void refreshVisibleCells();
    /// For the source: a spare cell of that template, or a new one.
    Ref<ListCell> takeCell(const Template& cellTemplate);

    int rowCount() const { return rows_.size(); }
    /// -1 when no row is in view.
    int firstVisibleRow() const { return cells_.empty() ? -1 : cells_.first().row; }
    int lastVisibleRow() const { return cells_.empty() ? -1 : cells_.last().row; }
    /// Empty when the row is out of view.
    Ref<ListCell> cellAt(int row) const;
    /// The row's cell, or that of the first or last row in view when it lies above or below.
    NearestCell nearestVisibleCell(int row) const;

    /// Puts a row at the top of the view (0), in its middle (0.5) or at its bottom (1), as far as the ends allow.
    void scrollToRow(int row, float place = 0);

    void onCreate() override;
    void finishLayout() override { updateCells(); }

private:
    struct Row {
        float top = 0;
        float height = 0;
    };
    struct ShownCell {
        int row = 0;
        Ref<ListCell> cell;
    };

    void measureRows();
    void updateCells();
    void recycleOutside(int first, int last);
    Ref<ListCell> showRow(int row);

    Ref<Component> source_;
    List<Row> rows_;
    /// In the order of their rows, without gaps.
    List<ShownCell> cells_;
    List<Ref<ListCell>> spare_;
    /// The row that the source is being asked for.
    int loadingRow_ = -1;
    /// Set while the rows are being changed, when scrolling must not load any.
    bool busy_ = false;
};

}  // namespace gorvanth::engine
