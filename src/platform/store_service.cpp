#include "platform/store_service.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "platform/store_keyboard.h"

namespace gorvanth {
namespace {

// Built on first use, so the reset hook below finds it whatever the order in which globals are set
// up. The pointer is never null, which current relies on.
std::unique_ptr<StoreService>& installed() {
    static std::unique_ptr<StoreService> service = std::make_unique<StoreService>();
    return service;
}

// Each run of the engine starts without a store again.
const PhaseHook kAbsentAgain(Phase::Reset, [] { StoreService::install({}); });

/// A stand-in's subscribed item is its sub-folder; its id is the folder's place in the sorted list, from 1.
constexpr std::uint64_t kFirstItem = 1;
constexpr std::uint32_t kInstalledState = 4;
/// Items shared through the stand-in are numbered from here, and their folders named by the number.
constexpr std::uint64_t kFirstShared = 1000;

}  // namespace

StoreService& StoreService::current() {
    return *installed();
}

// An empty pointer brings back the absent service. The former service is destroyed here with its
// undelivered answers, so a reference from current must not be kept across this call.
void StoreService::install(std::unique_ptr<StoreService> service) {
    installed() = service ? std::move(service) : std::make_unique<StoreService>();
}

bool StandInStore::initialized() {
    ++calls;
    return true;
}

std::string StandInStore::personaName() {
    ++calls;
    return "Stand-in Player";
}

std::uint64_t StandInStore::userId() {
    ++calls;
    return 1000001;
}

std::string StandInStore::gameLanguage() {
    ++calls;
    return "english";
}

void StandInStore::createLobby(int /*lobbyType*/, int /*maxMembers*/) {
    ++calls;
    // Counting up from the size skips ids still in use: with lobbies 1 and 3 left, the size
    // suggests 3, which is taken, so the new lobby is 4.
    std::uint64_t lobby = static_cast<std::uint64_t>(lobbyIds_.size()) + 1;
    while (lobbyIds_.contains(lobby)) {
        ++lobby;
    }
    lobbyIds_.add(lobby);
    answers_.add([this, lobby] {
        if (lobbyListeners_.created) {
            lobbyListeners_.created(true, lobby);
        }
    });
}

void StandInStore::setLobbyData(std::uint64_t lobby, std::string key, std::string value) {
    ++calls;
    if (!lobbyIds_.contains(lobby)) {
        lobbyIds_.add(lobby);
    }
    // One flat map holds the data of all lobbies under keys like "3/name". The id is all digits,
    // so the first slash ends it and two lobbies cannot clash.
    lobbies_.set(fmt::format("{}/{}", lobby, key), std::move(value));
}

std::string StandInStore::lobbyData(std::uint64_t lobby, std::string_view key) {
    ++calls;
    return lobbies_.getOr(fmt::format("{}/{}", lobby, key));
}

std::uint64_t StandInStore::lobbyByIndex(int index) {
    ++calls;
    return index >= 0 && index < listed_.size() ? listed_[index] : 0;
}

void StandInStore::requestLobbyData(std::uint64_t lobby) {
    ++calls;
    // An unknown lobby gets no answer at all, so a caller must not wait for one.
    if (!lobbyIds_.contains(lobby)) {
        return;
    }
    answers_.add([this, lobby] {
        if (lobbyListeners_.dataUpdated) {
            lobbyListeners_.dataUpdated(lobby);
        }
    });
}

void StandInStore::leaveLobby(std::uint64_t lobby) {
    ++calls;
    lobbyIds_.remove(lobby);
    listed_.remove(lobby);
}

void StandInStore::addLobbyListDistanceFilter(LobbyDistance distance) {
    ++calls;
    distanceFilter_ = distance;
}

void StandInStore::requestLobbyList() {
    ++calls;
    listed_.clear();
    for (const std::uint64_t lobby : lobbyIds_) {
        const LobbyDistance distance = lobbyDistances.contains(lobby) ? lobbyDistances[lobby] : LobbyDistance::Close;
        // The enum's order is the order of distance: a filter of Default (1) keeps lobbies at
        // Close (0) and Default (1) and drops Far (2) and Worldwide (3).
        if (distance <= distanceFilter_) {
            listed_.add(lobby);
        }
    }
    distanceFilter_ = LobbyDistance::Default;
    for (const std::uint64_t lobby : listed_) {
        if (lobbyHosts.contains(lobby)) {
            pings_.set(lobby, std::make_shared<engine::Ping>(lobbyHosts[lobby], 0));
        }
    }
    answers_.add([this, count = listed_.size()] {
        if (lobbyListeners_.listed) {
            lobbyListeners_.listed(count);
        }
    });
}

int StandInStore::lobbyPing(std::uint64_t lobby) {
    ++calls;
    if (!pings_.contains(lobby)) {
        return -1;
    }
    engine::Ping& ping = *pings_[lobby];
    ping.isDone();
    return ping.time();
}

void StandInStore::onLobbyEvents(LobbyListeners listeners) {
    ++calls;
    lobbyListeners_ = std::move(listeners);
}

void StandInStore::acceptInvitation(std::uint64_t lobby, std::uint64_t friendId) {
    answers_.add([this, lobby, friendId] {
        if (lobbyListeners_.joinRequested) {
            lobbyListeners_.joinRequested(lobby, friendId);
        }
    });
}

List<StoreService::Friend> StandInStore::friends() {
    ++calls;
    return friendList;
}

bool StandInStore::inviteToGame(std::uint64_t friendId, std::string connect) {
    ++calls;
    for (const Friend& known : friendList) {
        if (known.id == friendId) {
            invitations.add({.friendId = friendId, .connect = std::move(connect)});
            return true;
        }
    }
    return false;
}

void StandInStore::openOverlayDialog(std::string dialog) {
    ++calls;
    dialogsOpened.add(std::move(dialog));
}

void StandInStore::setAchievement(std::string name) {
    ++calls;
    if (!achievements.contains(name)) {
        achievements.add(std::move(name));
    }
}

void StandInStore::clearAchievement(std::string name) {
    ++calls;
    // Removal comes first because the next line moves the name away. The clear is recorded even
    // when the achievement was never set.
    achievements.remove(name);
    cleared.add(std::move(name));
}

void StandInStore::storeStats() {
    ++calls;
    ++statsStored;
}

// Scans the folder anew on each call. With the folders "1000", "alpha" and "beta", the first keeps
// 1000 and the others get 1 and 2, since a numbered folder does not advance the count. A new plain
// folder that sorts earlier shifts the ids after it. A number below 1000, such as "12", counts as
// a plain name.
Map<std::uint64_t, std::string> StandInStore::folders() {
    Map<std::uint64_t, std::string> byId;
    std::uint64_t next = kFirstItem;
    for (const std::string& name : engine::listFolders(folder_)) {
        const std::optional<int> shared = parseInt(name);
        byId.set(shared && *shared >= static_cast<int>(kFirstShared) ? static_cast<std::uint64_t>(*shared) : next++,
                 name);
    }
    return byId;
}

List<std::uint64_t> StandInStore::subscribedItems() {
    ++calls;
    return folders().keys();
}

std::uint32_t StandInStore::itemState(std::uint64_t /*item*/) {
    ++calls;
    return kInstalledState;
}

StoreService::InstallInfo StandInStore::installInfo(std::uint64_t item) {
    ++calls;
    const Map<std::uint64_t, std::string> byId = folders();
    if (!byId.contains(item)) {
        return {};
    }
    InstallInfo info{.folder = folder_ + "/" + byId[item]};
    for (const std::string& file : engine::listFiles(info.folder)) {
        info.sizeOnDisk += engine::readFile(info.folder + "/" + file).size();
    }
    return info;
}

void StandInStore::onItemInstalled(std::function<void(std::string appId, std::uint64_t item)> listener) {
    ++calls;
    installed_ = std::move(listener);
}

void StandInStore::openOverlayPage(std::string url) {
    ++calls;
    pagesOpened.add(std::move(url));
}

}  // namespace gorvanth

namespace gorvanth {

std::string StandInStore::itemPageAddress() {
    ++calls;
    return "standin-store://item/";
}

void StandInStore::createItem(std::string /*appId*/, int /*fileType*/, CreateDone done) {
    ++calls;
    // Numbering starts at 1000, the bound that folders uses, so the folder that a later submit
    // names after the item is read back under this id.
    const std::uint64_t item = nextItem_++;
    items.set(item, {});
    // Copied at the request, so changing the flag before the next poll does not alter this answer.
    const bool agreement = askForAgreement;
    answers_.add([done, item, agreement] { done(kResultOK, item, agreement); });
}

std::uint64_t StandInStore::startItemUpdate(std::string appId, std::uint64_t item) {
    ++calls;
    if (refuseUpdates) {
        return 0;
    }
    if (!items.contains(item)) {
        items.set(item, {});
    }
    // Updates are never removed, so the size plus one is unique and never 0, the value for a
    // refusal: the third update gets handle 3.
    const std::uint64_t handle = static_cast<std::uint64_t>(updates_.size()) + 1;
    updates_.set(handle, item);
    updateApps_.set(handle, std::move(appId));
    return handle;
}

void StandInStore::setItemProperty(std::uint64_t handle, std::string property, std::string value) {
    ++calls;
    // An unknown handle, such as the 0 of a refused update, changes nothing. Properties reach the
    // item without waiting for the submit and stay there for its later updates.
    if (const std::uint64_t* item = updates_.find(handle)) {
        items[*item].set(std::move(property), std::move(value));
    }
}

void StandInStore::submitItemUpdate(std::uint64_t handle, std::string /*changeNote*/,
                                    std::function<void(int result)> done) {
    ++calls;
    const std::uint64_t* item = updates_.find(handle);
    int result = kResultFail;
    if (item != nullptr) {
        const std::string content = items[*item].getOr("content");
        const std::string copy = folder_ + "/" + std::to_string(*item);
        // Succeeds only when the item's content property names an existing folder. The files are
        // copied at once; only the answer waits for poll.
        if (!content.empty() && engine::folderExists(content)) {
            engine::makeFolder(copy);
            for (const std::string& file : engine::listFiles(content)) {
                engine::copyFile(content + "/" + file, copy + "/" + file);
            }
            result = kResultOK;
        }
    }
    answers_.add([done, result] { done(result); });
    // The copy is an installed item of the store's folder, and whoever listens for installs hears of it after the
    // answer.
    if (result == kResultOK) {
        // item is not null here, because kResultOK is set only where the handle was found.
        answers_.add([this, app = updateApps_.getOr(handle), item = *item] {
            if (installed_) {
                installed_(app, item);
            }
        });
    }
}

std::uint64_t StandInStore::itemUpdateProgress(std::uint64_t /*handle*/) {
    ++calls;
    return 0;
}

void StandInStore::poll() {
    for (const std::shared_ptr<engine::Ping>& ping : pings_.values()) {
        ping->isDone();
    }
    // Answers given while answering wait for the next poll.
    const List<std::function<void()>> due = std::move(answers_);
    // A moved-from list is not sure to be empty, and leftovers would be delivered a second time by
    // the next poll.
    answers_ = {};
    for (int index = 0; index < due.size(); ++index) {
        due[index]();
    }
}

// The overlay's text entry

bool StandInStore::showGamepadTextInput(std::string title, std::uint32_t maxCharacters, std::string current) {
    ++calls;
    // Title and text are copied here because the call below moves them away.
    gamepadEntry = GamepadEntry{.title = title, .maxCharacters = maxCharacters, .text = current};
    // The overlay's keyboard, in which a player on a pad types the text.
    StoreKeyboard::Open(std::move(title), maxCharacters, std::move(current));
    return true;
}

std::string StandInStore::enteredGamepadText(std::uint32_t maxBytes) {
    ++calls;
    return submittedText_.substr(0, maxBytes);
}

void StandInStore::onGamepadTextInputDismissed(std::function<void(bool submitted)> listener) {
    ++calls;
    gamepadDismissed_ = std::move(listener);
}

void StandInStore::finishGamepadEntry(std::optional<std::string> typed) {
    if (!gamepadEntry) {
        return;
    }
    gamepadEntry.reset();
    StoreKeyboard::Close();
    // Stored before the listener runs, so that the listener can fetch it through
    // enteredGamepadText. An empty string still counts as submitted; only a missing value is a
    // cancel.
    submittedText_ = typed.value_or("");
    if (gamepadDismissed_) {
        gamepadDismissed_(typed.has_value());
    }
}

}  // namespace gorvanth
