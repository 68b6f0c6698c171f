/*
 * Fills in the parts of a browser row that need logic: the password column, the memory icon, the
 * links between rows and the fitting of long names. Linking a row to its neighbour sets both ends,
 * and the two Awake walks then follow those links to switch rows on. The walks compare world
 * heights with the edges that all rows share, so the edges have to be set before them.
 */
#include "net/game_listing.h"

#include <algorithm>
#include <cmath>

#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/utf8.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr int kMostLowMemoryGB = 5;
constexpr int kMostMiddleMemoryGB = 7;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// A name that is wider than its room shrinks, down to the smallest size, and one that is still too wide then loses
/// letters from its end behind an ellipsis.
void fitToRoom(Label& label, float room) {
    const float wide = label.shownSize().x;
    if (wide > room) {
        // Size 30 in a room of 150 for a text 200 wide gives 22.5, floored to 22.
        label.fontSize = std::max(GameListing::kSmallestNameSize, std::floor(label.shownFontSize() * room / wide));
    }
    std::u32string letters = engine::decodeUtf8(label.text);
    // Measured again after each cut, as the ellipsis takes room too.
    while (label.shownSize().x > room && !letters.empty()) {
        letters.pop_back();
        label.text = engine::encodeUtf8(letters) + "…";
    }
}

}  // namespace

void GameListing::NeedPassword(bool need) {
    // With a lock image, the image and the text take turns: one is active while the other is
    // hidden.
    if (imagePassWordLock) {
        imagePassWordLock->node()->setActive(need);
        if (textNeedPassWord) {
            textNeedPassWord->node()->setActive(!need);
            if (!need) {
                textNeedPassWord->text = interfaceText("None");
            }
        }
        return;
    }
    if (textNeedPassWord) {
        textNeedPassWord->text = interfaceText(need ? "YesButton" : "NoButton");
    }
}

void GameListing::TopNearby(Ref<GameListing> row) {
    topNearby = row;
    if (row) {
        row->bottomNearby = Ref<GameListing>(this);
    }
}

void GameListing::BottomNearby(Ref<GameListing> row) {
    bottomNearby = row;
    if (row) {
        row->topNearby = Ref<GameListing>(this);
    }
}

void GameListing::AwakeTop() {
    // Stops at the first row at or past the edge, so heights must rise along topNearby.
    for (Ref<GameListing> row(this); row && row->node()->position().y < topY; row = row->topNearby) {
        row->node()->setActive(true);
    }
}

void GameListing::AwakeBottom() {
    for (Ref<GameListing> row(this); row && row->node()->position().y > bottomY; row = row->bottomNearby) {
        row->node()->setActive(true);
    }
}

float GameListing::titleRoom() const {
    float room = textGameName->rectNode()->width();
    const float middle = textGameName->node()->localPosition().x;
    for (const Ref<Label>& beside : {textNumPlayers, textHostName}) {
        if (!beside || !beside->node()->activeSelf()) {
            continue;
        }
        const float x = beside->node()->localPosition().x;
        const float half = beside->rectNode()->width() / 2;
        const float gap = x < middle ? middle - (x + half) : (x - half) - middle;
        // The title grows both ways from its middle, so the gap counts twice: a column at 200, 150
        // wide, leaves 125 beside a title at 0, hence 250.
        room = std::min(room, 2 * std::max(gap, 0.0F));
    }
    return room;
}

void GameListing::FitNames() {
    if (textGameName) {
        fitToRoom(*textGameName, titleRoom());
    }
    if (textHostName) {
        fitToRoom(*textHostName, textHostName->rectNode()->width());
    }
}

void GameListing::SetState(int memorySize) {
    const bool isLow = memorySize <= kMostLowMemoryGB;
    const bool isMiddle = !isLow && memorySize <= kMostMiddleMemoryGB;
    for (const auto& [icon, on] :
         {std::pair{low, isLow}, std::pair{Mid, isMiddle}, std::pair{High, !isLow && !isMiddle}}) {
        if (icon) {
            icon->setActive(on);
        }
    }
}

}  // namespace gorvanth
