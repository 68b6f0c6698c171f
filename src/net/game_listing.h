// One row of the room browser: its texts, the host device's memory icons, and its links to the rows above and below,
// along which a long list switches its rows on as they scroll into view.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class GameListing : public Component {
public:
    Ref<Label> textNeedPassWord;
    /// Optional: without it the password column reads yes or no.
    Ref<Image> imagePassWordLock;
    Ref<Label> textNumPlayers;
    Ref<Label> textGameName;
    Ref<Label> textHostName;
    Ref<Label> textLevelName;
    Ref<Label> textMutatorName;
    Ref<Label> textVersionNum;
    // The host device's memory class
    Ref<Node> low;
    Ref<Node> Mid;
    Ref<Node> High;
    float positionY = 0;

    /// World heights of the list's upper and lower edges, shared by all rows.
    static inline float topY = 0;
    static inline float bottomY = 0;

    Ref<GameListing> topNearby;
    Ref<GameListing> bottomNearby;

    void NeedPassword(bool need);
    Ref<GameListing> TopNearby() const { return topNearby; }
    /// Also links the other row back to this one.
    void TopNearby(Ref<GameListing> row);
    Ref<GameListing> BottomNearby() const { return bottomNearby; }
    void BottomNearby(Ref<GameListing> row);
    /// Switches on the rows upward from this one while they stand below the list's upper edge.
    void AwakeTop();
    /// The same downward, while the rows stand above the lower edge.
    void AwakeBottom();
    /// The host's memory in whole gigabytes: up to 5 low, 6 and 7 middle, 8 and more high.
    void SetState(int memorySize);
    /// Keeps the room's title and the host's name each on one line of its column, once the menu has filled them.
    void FitNames();

    /// The smallest size that a name shrinks to before it is cut short.
    static constexpr float kSmallestNameSize = 18;

private:
    /// The title's column, which the menu may make wider than the room that the players' and the host's columns
    /// leave it on either side of its middle.
    float titleRoom() const;
};

}  // namespace gorvanth
