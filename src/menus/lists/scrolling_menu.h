#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The list window for choosing traits, items, unlocks, loadouts, challenges and floors.
/// There is a shared one, and a personal one for each local player.
class ScrollingMenu : public Component {
public:
    ScrollingMenu();
    ~ScrollingMenu() override;

    Ref<Agent> agent;
    Ref<PlayfieldObject> otherObject;
    std::string menuType;
    float timeOnMenu = 0.0f;
    float numButtons = 0.0f;
    int curSelectedButtonNum = 0;
    bool canPressButtons = false;
    bool justOpened = false;
    bool hasSetupLoadouts = false;
    bool loadingLoadouts = false;
    bool twitchCountdownOn = false;
    bool twitchCountdownWasOn = false;
    List<Shared<Unlock>> customTraitList;  ///< what the augmentation booth offers

    Ref<ScrollView> scrollView;
    Ref<ScrollView> scrollViewNew;
    Ref<ScrollView> scrollViewDetails;
    Ref<ScrollerController> scrollerController;
    Ref<MoneySlot> moneySlot;
    const Sprite* solidObjectButton = nullptr;
    const Sprite* solidObjectButtonSelected = nullptr;

    void OpenScrollingMenu();
    void CloseScrollingMenu();
    Routine ScrollingMenuCoroutine();
    void UpdateOtherVisibleMenus(std::string myMenuType);
    void DoDetailsScroll(float scrollDelta);
    void CountdownFinished();
    /// The cell that shows that row; the row number may be corrected.
    Ref<Selectable> GetSelectable(int& curSelectedChild);

    // These fill `customTraitList`
    void GetTraitsUpgradeTrait();
    void GetTraitsRemoveTrait();
    void GetTraitsChangeTraitRandom();
};

}  // namespace gorvanth
