// The results of the live-stream votes: a mission's reward, the next floor's disaster, and the end of a count.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "net/object_mult.h"
#include "platform/twitch_functions.h"
#include "quests/quests.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Closes a vote in the list window. CountdownFinished turns the tally into a row number and hands
// that row's button to PushedButton. The reward and disaster handlers ignore presses while
// twitchCountdownOn is set, so the countdown clears it first. Both handlers mark the row, stop
// further presses, announce the winner and start a delayed routine; the reward itself is handed
// over only in HideRewardsDelay, after its wait.
constexpr int kRewardWait = 1;
constexpr int kRewardWaitAfterVote = 3;
/// The time scale that a single player's slow-motion menus leave behind.
constexpr float kSlowMotion = 0.2f;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// The vote panel and the chat name the winner.
void announceWinner(const std::string& name) {
    TwitchFunctions& twitch = *gc->twitchFunctions;
    // The panel text may be absent; the chat message below is posted either way.
    if (twitch.twitchVoteText) {
        twitch.twitchVoteText->text = interfaceText("Winner") + "\n<color=yellow>" + name + "</color> ";
    }
    twitch.PostMessage("/me *** " + interfaceText("TwitchWinnerChat") + ":  " + name + " ***");
}

}  // namespace

void ScrollingMenu::pushedReward(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    if (twitchCountdownOn) {
        return;
    }
    markChosen(myButton, *row, true);
    gc->audioHandler->Play(agent, "ChooseReward");
    canPressButtons = false;
    const Shared<InvItem> item = myButton->scrollingButtonItem;
    // A row without an item looks up an empty name, so the announcement never dereferences a null
    // item.
    announceWinner(gc->nameDB->GetName(item ? item->invItemName : std::string(), "Item"));
    start(HideRewardsDelay(myButton), "HideRewardsDelay");
}

void ScrollingMenu::pushedLevelFeeling(Ref<ButtonHelper> myButton, Shared<ButtonData> row) {
    if (twitchCountdownOn) {
        return;
    }
    markChosen(myButton, *row, true);
    gc->sessionData->nextLevelFeeling = myButton->scrollingButtonLevelFeeling;
    gc->audioHandler->Play(agent, "ChooseDisaster");
    canPressButtons = false;
    // The feeling's name sits inside the key: a feeling "X" is looked up as "LevelFeelingX_Name".
    announceWinner(interfaceText("LevelFeeling" + myButton->scrollingButtonLevelFeeling + "_Name"));
    gc->playerAgent->objectMult->SendChatAnnouncement("ChoseDisaster", myButton->scrollingButtonType, "");
    start(NextLevelDelay(), "NextLevelDelay");
}

void ScrollingMenu::CountdownFinished() {
    twitchCountdownOn = false;
    int winner = gc->twitchFunctions->TallyVote(agent->isPlayer);
    // A tally of -1 names no row, so a random one wins instead.
    if (winner == -1) {
        winner = rng::range(0, buttonsData.size());
    }
    // The list may have no cell for the winning row. The method then logs and returns with the
    // countdown flag already cleared, so the handlers accept presses again.
    const Ref<ListCell> cell = scrollerController->myScroller->cellAt(winner);
    const Ref<ButtonHelper> button = cell ? cell.as<ButtonHelper>() : Ref<ButtonHelper>();
    if (!button) {
        logError(fmt::format("The vote's winner, row {}, has no cell in view", winner));
        return;
    }
    PushedButton(button);
}

Routine ScrollingMenu::HideRewardsDelay(Ref<ButtonHelper> myButton) {
    // The wait compares real-time readings, one second normally and three when either Twitch flag
    // is set.
    const float secondsTime = Time::realTime();
    int mySeconds = kRewardWait;
    if (gc->twitchMode || gc->sessionDataBig->twitchOn) {
        twitchCountdownWasOn = false;
        mySeconds = kRewardWaitAfterVote;
    }
    while (Time::realTime() - secondsTime < static_cast<float>(mySeconds)) {
        co_await nextFrame();
    }
    // The button is tested again because frames have passed; without it there is no item to give,
    // but the menu still closes.
    const Shared<InvItem> item = myButton ? myButton->scrollingButtonItem : Shared<InvItem>();
    // With space the item is added by name and count; otherwise it is dropped, so a full inventory
    // does not lose the reward.
    if (gc->quests->AgentHasSpaceForReward(agent, gc->quests->twitchQuest)) {
        if (item) {
            agent->inventory->AddItem(item->invItemName, item->invItemCount);
            item->ShowPickingUpText(agent);
        }
    } else if (item) {
        agent->inventory->DropNewItem(item);
    }
    gc->mainGUI->HideScrollingMenu();
    // Any one of these restores the selected time scale; slow motion stays only when all four
    // fail.
    const bool fullSpeed = gc->mainGUI->CanSpeedUpAfterScrollingMenu() || gc->localCoop() || gc->multiplayerMode ||
                           !gc->sessionDataBig->slowMotionMenus;
    if (fullSpeed) {
        gc->mainTimeScale = gc->selectedTimeScale;
    } else {
        logError("4444444444444");
        gc->mainTimeScale = kSlowMotion;
    }
    if (gc->twitchFunctions->twitchVote) {
        gc->twitchFunctions->twitchVote->setActive(false);
    }
}

}  // namespace gorvanth
