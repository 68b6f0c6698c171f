/*
 * Answers friend queries from an empty list, and refuses an invitation with a log line in place of
 * a store's work. Names are looked up in that same list, so an unknown id gives an empty string.
 */
#include "net/chat/store_friends.h"

namespace gorvanth {

List<StoreFriend> StoreFriends::All() {
    return {};
}

std::string StoreFriends::NameOf(std::uint64_t id) {
    for (const StoreFriend& entry : All()) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return {};
}

bool StoreFriends::Invite(std::uint64_t id, const std::string& connect) {
    logInfo("No store takes the invitation of {} to {}.", id, connect);
    return false;
}

void StoreFriends::OpenOverlay(const std::string& dialog) {
    logInfo("No store shows the dialog {}.", dialog);
}

}  // namespace gorvanth
