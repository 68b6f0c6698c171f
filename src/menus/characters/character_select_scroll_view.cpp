// The titles of the hacker's mascot skin: the platform's own title, and the title of the mascot that a sales channel
// shows in its place. The skin quests keep the platform's title; what a player sees is the channel's.
#include "menus/characters/character_select_scroll_view.h"

#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {

std::string CharacterSelectScrollView::PellwynSkinCNNameFilter(std::string_view title) {
    if (title != kPellwynTitle) {
        return std::string(title);
    }
    if (QuornelQELVSDK::ismorvattegame()) {
        return std::string(kMorvatteTitle);
    }
    if (QuornelQELVSDK::is7152kasto()) {
        return std::string(kDraskolTitle);
    }
    if (QuornelQELVSDK::isskelgin()) {
        return std::string(kSkelginTitle);
    }
    return std::string(title);
}

std::string CharacterSelectScrollView::PellwynSkinCNNameReverseFilter(std::string_view title) {
    if (oneOf(title, {kPellwynTitle, kMorvatteTitle, kDraskolTitle, kSkelginTitle})) {
        return std::string(kPellwynTitle);
    }
    return std::string(title);
}

}  // namespace gorvanth
