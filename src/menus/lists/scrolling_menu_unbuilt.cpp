#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

ScrollingMenu::ScrollingMenu() = default;

ScrollingMenu::~ScrollingMenu() = default;

void ScrollingMenu::OpenScrollingMenu() NOT_BUILT()

void ScrollingMenu::CloseScrollingMenu() NOT_BUILT()

Routine ScrollingMenu::ScrollingMenuCoroutine() NOT_BUILT({})

void ScrollingMenu::UpdateOtherVisibleMenus(std::string myMenuType) NOT_BUILT()

void ScrollingMenu::DoDetailsScroll(float scrollDelta) NOT_BUILT()

void ScrollingMenu::CountdownFinished() NOT_BUILT()

Ref<Selectable> ScrollingMenu::GetSelectable(int & curSelectedChild) NOT_BUILT({})

void ScrollingMenu::GetTraitsUpgradeTrait() NOT_BUILT()

void ScrollingMenu::GetTraitsRemoveTrait() NOT_BUILT()

void ScrollingMenu::GetTraitsChangeTraitRandom() NOT_BUILT()

}  // namespace gorvanth
