#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lets the viewers of a live stream vote in the list menus.
class TwitchFunctions : public Component {
public:
    Array<int, 20> voteCount = {};  ///< five options for each of four players
    Ref<Node> twitchVote;
    Ref<Label> twitchVoteText;
    bool justStartedNewVote = false;

    void SignIn(std::string myName, std::string myChannel, std::string myOAuth);
    void NewVote(float myOptions);
    void CreateVoteText(std::string myText);
    /// The winning option 0-4, or -1 when nobody voted.
    int TallyVote(int playerNum);
    void ShowWinner(std::string winnerName, std::string winnerType, int winnerPlayerNum);
    void PostMessage(std::string myMessage);
};

}  // namespace gorvanth
