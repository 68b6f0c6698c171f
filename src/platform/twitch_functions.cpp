// Live-stream votes: a vote starts when a list opens for the viewers, the chat's numbers are counted, a countdown
// runs on the screen, and when it ends each open list takes its winner, which goes back to the chat.
#include "platform/twitch_functions.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/recycling_list.h"
#include "hud/main_gui.h"
#include "menus/lists/button_data.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"
#include "platform/deployment_settings.h"
#include "platform/twitch_chat_client.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

// Option numbers run on from player to player: 1 to 5 for player 1, 6 to 10 for player 2. Four
// players fill the 20 slots of voteCount.
constexpr int kOptionsPerPlayer = 5;
constexpr int kDebugVoteSeconds = 10;
/// Repeats within this much game time are merged into one, or dropped.
constexpr float kMoment = 0.1f;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string playerMarker(int player) {
    return interfaceText("PlayerMarker" + std::to_string(player));
}

// Looks at the top nodes only, not at their children. The first match wins, and an empty reference
// means none.
Ref<Node> findRoot(std::string_view name) {
    for (const Ref<Node> root : rootNodes()) {
        if (root && root->name == name) {
            return root;
        }
    }
    return {};
}

/// A player's list that is open for the vote, or none.
Ref<ScrollingMenu> openPersonalList(int player) {
    const Ref<MainGUI> gui = gc->mainGUIOf(player);
    return gui && gui->openedScrollingMenuPersonal ? gui->scrollingMenuPersonalScript : Ref<ScrollingMenu>();
}

/// The lists that a vote serves: the shared one, then the players' own in local co-op.
List<std::pair<Ref<ScrollingMenu>, int>> openListsByPlayer() {
    // Only the players' own lists are gathered here, so the result is empty outside local co-op.
    // finishVote and OnChatMessage see to the shared list themselves.
    List<std::pair<Ref<ScrollingMenu>, int>> lists;
    if (!gc->localCoop()) {
        return lists;
    }
    // threePlayer matters only in four-player mode, where it lowers the last player from 4 to 3;
    // otherwise there are two.
    const int last = gc->fourPlayerMode ? (gc->sessionDataBig->threePlayer ? 3 : 4) : 2;
    for (int player = 1; player <= last; ++player) {
        if (const Ref<ScrollingMenu> list = openPersonalList(player)) {
            lists.add({list, player});
        }
    }
    return lists;
}

}  // namespace

// onStart looks these nodes up by name, so "Image", "TwitchVoteText" and "TwitchCountText" must
// stay the same in both places. The panel stays hidden until NewVote shows it.
void buildTwitchVotePanel(Ref<Node> root) {
    // Over the lists that it counts for, in the strip above them.
    constexpr int kOverTheLists = 900;
    const Widget screen(root);
    screen.canvas(kOverTheLists);
    screen.rect()->setAnchors({0, 0}, {1, 1});
    const Widget panel = screen.panel("Image", {760, 84}).at(Align::Top, {0, -4}).passive();
    panel.label("TwitchVoteText").floating().fill({16, 6, 110, 6}).bestFit().passive();
    panel.heading("TwitchCountText").floating().dock(Align::Right, 90, {0, 6, 16, 6}).align(Align::Center).passive();
    root->setActive(false);
}

bool TwitchFunctions::twitchIsOn() const {
    return gc->twitchMode || gc->sessionDataBig->twitchOn;
}

// Finds the panel's parts and joins the chat. The debug join and the signed-in join exclude each
// other through debugMode, so at most one listener is added here.
void TwitchFunctions::onStart() {
    if (!chatClient) {
        chatClient = node()->get<TwitchChatClient>();
    }
    twitchVote = findRoot("TwitchVote");
    // Any part may be absent. Its reference then stays empty, and later uses test for that.
    if (twitchVote) {
        const auto part = [&](std::string_view name) { return twitchVote->findDeep(name); };
        if (const Ref<Node> count = part("TwitchCountText")) {
            twitchCountText = count->get<Label>();
        }
        if (const Ref<Node> text = part("TwitchVoteText")) {
            twitchVoteText = text->get<Label>();
        }
        if (const Ref<Node> image = part("Image")) {
            twitchBackground = image->get<Image>();
        }
    }
    const SessionDataBig& big = *gc->sessionDataBig;
    if (gc->debugMode && chatClient && twitchIsOn()) {
        // The developers' own channel, under a name of theirs and without a token.
        chatClient->listeners.add([self = Ref<TwitchFunctions>(this)](const TwitchChatMessage& msg) {
            // The client keeps its listeners, so this one can be called after the component is
            // gone.
            if (self) {
                self->OnChatMessage(msg);
            }
        });
        chatClient->userName = DeploymentSettings::get("chat.developerName");
        chatClient->oAuth = "";
        chatClient->JoinChannel(DeploymentSettings::get("chat.developerChannel"));
    }
    voteCount = {};
    numOptions = 0;
    // Name, channel and token are all needed; with one of them empty no sign-in is tried.
    if (!gc->debugMode && twitchIsOn() && !big.twitchName.empty() && !big.twitchChannel.empty() &&
        !big.twitchOAuth.empty()) {
        SignIn(big.twitchName, big.twitchChannel, big.twitchOAuth);
    }
    if (twitchVote) {
        twitchVote->setActive(false);
    }
    if (twitchVoteText) {
        twitchVoteText->text = interfaceText("TwitchVote");
    }
}

void TwitchFunctions::SignIn(std::string myName, std::string myChannel, std::string myOAuth) {
    if (!chatClient || !twitchIsOn()) {
        return;
    }
    chatClient->listeners.add([self = Ref<TwitchFunctions>(this)](const TwitchChatMessage& msg) {
        if (self) {
            self->OnChatMessage(msg);
        }
    });
    // The name and the token must be in place before JoinChannel, which reads both for its
    // request.
    chatClient->userName = std::move(myName);
    chatClient->oAuth = std::move(myOAuth);
    chatClient->JoinChannel(std::move(myChannel));
}

// Calls within kMoment of one that got through are dropped. Lists that open together therefore
// share one countdown, one set of counts and the option count of the first call.
void TwitchFunctions::NewVote(float myOptions) {
    if (justStartedNewVote) {
        return;
    }
    numOptions = myOptions;
    // Set before Countdown starts, since that routine shows this number and loops on it.
    timerCount = gc->debugMode ? kDebugVoteSeconds : gc->sessionDataBig->twitchVoteDuration;
    if (twitchVote) {
        twitchVote->setActive(true);
    }
    if (twitchBackground) {
        twitchBackground->node()->setActive(true);
    }
    // A countdown still running ends here without finishVote, so its lists take no winner. Left
    // alone, it would take seconds off the same timerCount as the new one.
    stopRoutine("Countdown");
    start(Countdown(), "Countdown");
    // Voters are cleared along with the counts; a name left behind would bar that viewer from the
    // new vote.
    for (List<std::string>* voters : {&voterList1, &voterList2, &voterList3, &voterList4}) {
        voters->clear();
    }
    voteCount = {};
    justStartedNewVote = true;
    start(ClearAfterAMoment(&TwitchFunctions::justStartedNewVote));
}

// One routine serves all three merging flags through a pointer to member. The caller raises the
// flag before starting it.
Routine TwitchFunctions::ClearAfterAMoment(bool TwitchFunctions::* flag) {
    co_await seconds(kMoment);
    this->*flag = false;
}

/// Ticks once a second of real time, so that slow motion does not stretch the vote.
Routine TwitchFunctions::Countdown() {
    if (twitchCountText) {
        twitchCountText->text = std::to_string(timerCount);
    }
    float lastTick = Time::realTime();
    while (timerCount > 0) {
        co_await nextFrame();
        if (Time::realTime() - lastTick > 1.0f) {
            // Moving on by exactly one second keeps the remainder: a tick due at 11.0 and seen at
            // 11.02 still puts the next at 12.0. After a long stall, one second comes off per
            // frame until the count has caught up.
            lastTick += 1.0f;
            --timerCount;
            if (twitchCountText) {
                twitchCountText->text = std::to_string(timerCount);
            }
        }
    }
    if (twitchCountText) {
        twitchCountText->text = "";
    }
    // timerCount is down to 0 here, so OnChatMessage turns votes away before the lists take their
    // winners.
    finishVote();
}

// Asks which lists are open now, not which were open when the vote began, so one closed in the
// meantime is passed over.
void TwitchFunctions::finishVote() {
    if (gc->mainGUI && gc->mainGUI->openedScrollingMenu) {
        gc->mainGUI->scrollingMenuScript->CountdownFinished();
    }
    for (const auto& [list, player] : openListsByPlayer()) {
        list->CountdownFinished();
    }
}

// Sends at once, without the justPostedMessage gate that PostMessage applies.
void TwitchFunctions::CreateVoteText(std::string myText) {
    if (twitchIsOn() && chatClient) {
        chatClient->SendMessage(gc->sessionDataBig->twitchChannel, std::move(myText));
    }
}

/// The first option number, of the five from `firstOption`, that the text holds. Counts it in the list and in the
/// row's label, and takes the viewer's one vote for that list.
bool TwitchFunctions::countVote(const TwitchChatMessage& msg, Ref<ScrollingMenu> menu, List<std::string>& voters,
                                int firstOption) {
    if (voters.contains(msg.sender)) {
        return false;
    }
    for (int k = 0; k < kOptionsPerPlayer; ++k) {
        // With firstOption 6 and the text "8", k is 2 and slot 7 of voteCount goes up. numOptions
        // limits k as well: with 3 options only k from 0 to 2 can count.
        if (msg.text.find(std::to_string(firstOption + k)) == std::string::npos ||
            numOptions <= static_cast<float>(k)) {
            continue;
        }
        ++voteCount[firstOption + k - 1];
        // The vote stands even when the list has no such row; only the label is left alone.
        if (k < menu->buttonsData.size()) {
            menu->RefreshButtonText(k, menu->buttonsData[k]);
        }
        // Noted only after a hit, so a line without a fitting number leaves the viewer free to
        // vote later.
        voters.add(msg.sender);
        return true;
    }
    return false;
}

void TwitchFunctions::OnChatMessage(const TwitchChatMessage& msg) {
    logInfo("Received Vote: " + msg.text);
    if (timerCount < 1) {
        return;
    }
    if (gc->mainGUI && gc->mainGUI->openedScrollingMenu) {
        const Ref<ScrollingMenu> shared = gc->mainGUI->scrollingMenuScript;
        countVote(msg, shared, voterList1, 1);
        guarded("Error refreshing the vote's rows: ", this,
                [&] { shared->scrollerController->myScroller->refreshVisibleCells(); });
    }
    // Player 1's own list shares voterList1 and the numbers 1 to 5 with the shared list, so a
    // sender counted above is not counted a second time here.
    List<std::string>* const voters[] = {&voterList1, &voterList2, &voterList3, &voterList4};
    for (const auto& [list, player] : openListsByPlayer()) {
        // For player 3 the first number is 5 * 2 + 1 = 11, so that list answers to 11 to 15.
        if (countVote(msg, list, *voters[player - 1], kOptionsPerPlayer * (player - 1) + 1)) {
            guarded("Error refreshing the vote's rows: ", this,
                    [&] { list->scrollerController->myScroller->refreshVisibleCells(); });
        }
    }
}

// playerNum counts from 1: player 2 reads slots 5 to 9. While the shared list is open in local
// co-op, every player reads slots 0 to 4, where that list's votes were counted.
int TwitchFunctions::TallyVote(int playerNum) {
    int first = kOptionsPerPlayer * (playerNum - 1);
    if (gc->localCoop() && gc->mainGUI && gc->mainGUI->openedScrollingMenu) {
        first = 0;
    }
    int best = -1;
    int bestVotes = 0;
    for (int k = 0; k < kOptionsPerPlayer; ++k) {
        const int votes = voteCount[first + k];
        // Without this, an option with no votes would equal the starting bestVotes of 0 and could
        // win the coin toss below.
        if (votes <= 0) {
            continue;
        }
        if (votes > bestVotes) {
            best = k;
            bestVotes = votes;
        } else if (votes == bestVotes && gc->percentChance(50)) {
            // A draw is settled by chance as it is met: with options 0 and 3 alone in front at 4
            // votes each, either wins half the time.
            best = k;
        }
    }
    return best;
}

// The first call starts the panel's text and the chat line; calls within the next kMoment append
// to both. Two winners end up as "player 1 - A | player 2 - B" in a single line, which
// PostWinnersLine closes and sends.
void TwitchFunctions::ShowWinner(std::string winnerName, std::string winnerType, int winnerPlayerNum) {
    const std::string winner = gc->nameDB->GetName(winnerName, winnerType);
    if (!justShowedWinner) {
        if (twitchVoteText) {
            twitchVoteText->text = interfaceText("Winner") + "\n<color=yellow>" + winner + "</color>";
        }
        createdPostMessage =
            "/me *** " + interfaceText("TwitchWinnerChat") + ":  " + playerMarker(winnerPlayerNum) + " - " + winner;
        justShowedWinner = true;
        start(ClearAfterAMoment(&TwitchFunctions::justShowedWinner));
        start(PostWinnersLine(), "PostWinnersLine");
        return;
    }
    if (twitchVoteText) {
        twitchVoteText->text += ", <color=yellow>" + winner + "</color>";
    }
    createdPostMessage += " | " + playerMarker(winnerPlayerNum) + " - " + winner;
}

/// Waits for the other lists that finish on the same tick, so that one line names every player's winner.
Routine TwitchFunctions::PostWinnersLine() {
    co_await seconds(kMoment);
    createdPostMessage += " ***";
    PostMessage(createdPostMessage);
}

// A message that comes within kMoment of the last one is dropped, not queued. The flag goes up
// even when the stream is off and nothing was sent.
void TwitchFunctions::PostMessage(std::string myMessage) {
    if (justPostedMessage) {
        return;
    }
    if (twitchIsOn() && chatClient) {
        chatClient->SendMessage(gc->sessionDataBig->twitchChannel, std::move(myMessage));
    }
    justPostedMessage = true;
    start(ClearAfterAMoment(&TwitchFunctions::justPostedMessage));
}

// voteText is read after the wait, so what is added to it in the meantime goes out too.
// PostMessage gets a copy, which leaves it free to be cleared.
Routine TwitchFunctions::WaitToPostVoteText() {
    co_await seconds(kMoment);
    logInfo("FINAL VOTE TEXT: " + voteText);
    PostMessage(voteText);
    voteText.clear();
}

}  // namespace gorvanth
