#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class TwitchChatClient;
struct TwitchChatMessage;

/// The vote panel at the top of the screen: the options or the winner, and the seconds left.
void buildTwitchVotePanel(Ref<Node> root);

/// Lets the viewers of a live stream vote in the list menus.
class TwitchFunctions : public Component {
public:
    Array<int, 20> voteCount = {};  ///< five options for each of four players
    Ref<Node> twitchVote;
    Ref<Label> twitchVoteText;
    bool justStartedNewVote = false;

    // The vote under way
    float numOptions = 0;
    int timerCount = 0;  ///< seconds left; votes count while it is at least 1
    Ref<Label> twitchCountText;
    Ref<Image> twitchBackground;
    /// Who has voted: the shared list and player 1, then players 2 to 4. One vote each per list.
    List<std::string> voterList1;
    List<std::string> voterList2;
    List<std::string> voterList3;
    List<std::string> voterList4;
    bool justShowedWinner = false;
    bool justPostedMessage = false;
    std::string createdPostMessage;  ///< the winners' line while it is put together
    std::string voteText;
    /// The stream's chat, when the scene has one.
    Ref<TwitchChatClient> chatClient;

    void onStart() override;

    void SignIn(std::string myName, std::string myChannel, std::string myOAuth);
    void NewVote(float myOptions);
    void CreateVoteText(std::string myText);
    /// Counts a viewer's vote in every open list that it can be for.
    void OnChatMessage(const TwitchChatMessage& msg);
    /// The winning option 0-4, or -1 when nobody voted.
    int TallyVote(int playerNum);
    void ShowWinner(std::string winnerName, std::string winnerType, int winnerPlayerNum);
    void PostMessage(std::string myMessage);
    Routine WaitToPostVoteText();

private:
    bool twitchIsOn() const;
    Routine Countdown();
    void finishVote();
    bool countVote(const TwitchChatMessage& msg, Ref<ScrollingMenu> menu, List<std::string>& voters, int firstOption);
    Routine ClearAfterAMoment(bool TwitchFunctions::* flag);
    Routine PostWinnersLine();
};

}  // namespace gorvanth
