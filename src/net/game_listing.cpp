#include "net/game_listing.h"

#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

constexpr int kMostLowMemoryGB = 5;
constexpr int kMostMiddleMemoryGB = 7;

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

}  // namespace

void GameListing::NeedPassword(bool need) {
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
    for (Ref<GameListing> row(this); row && row->node()->position().y < topY; row = row->topNearby) {
        row->node()->setActive(true);
    }
}

void GameListing::AwakeBottom() {
    for (Ref<GameListing> row(this); row && row->node()->position().y > bottomY; row = row->bottomNearby) {
        row->node()->setActive(true);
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
