#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/widgets/recycling_list.h"

namespace gorvanth {

/// Feeds a recycling list with the rows of the list that `menuType` names.
class ScrollerController : public Component, public ListSource {
public:
    Ref<RecyclingList> myScroller;
    std::string menuType;
    /// The cells' templates: the phone edition's, when it has one, and the others'.
    const Template* phoneCellTemplate = nullptr;
    const Template* cellTemplate = nullptr;
    Ref<ScrollingMenu> scrollingMenu;
    Ref<CharacterCreation> characterCreation;

    void onCreate() override;

    void RefreshMenuData(bool justLoadedMenu);
    int GetNumberOfCells(Ref<RecyclingList> listView) override;
    float GetCellViewSize(Ref<RecyclingList> listView, int dataIndex) override;
    Ref<ListCell> GetCellView(Ref<RecyclingList> listView, int dataIndex, int cellIndex) override;
};

/// The rows of the lists that show one text a row.
extern const Template kScrollingMenuRow;
extern const Template kScrollingMenuRowPhone;

}  // namespace gorvanth
