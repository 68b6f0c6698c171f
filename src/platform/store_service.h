// The desktop store beneath the game's store facade: the account, lobbies, achievements and statistics, and the
// workshop's items. No store runs here, so the default service is absent: it reports itself not initialised and
// answers every question with nothing. A stand-in store, kept in a folder, can take its place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/net/ping.h"

namespace gorvanth {

class StoreService {
public:
    /// The store's answer for a call that went through.
    static constexpr int kResultOK = 1;
    static constexpr int kResultFail = 2;

    struct InstallInfo {
        std::uint64_t sizeOnDisk = 0;
        std::string folder;
        std::uint32_t timeStamp = 0;
    };

    virtual ~StoreService() = default;

    // The account
    virtual bool initialized() { return false; }
    virtual std::string personaName() { return {}; }
    virtual std::uint64_t userId() { return 0; }
    virtual std::string gameLanguage() { return {}; }

    // Lobbies
    virtual void createLobby(int lobbyType, int maxMembers) {}
    virtual void setLobbyData(std::uint64_t lobby, std::string key, std::string value) {}
    virtual std::string lobbyData(std::uint64_t lobby, std::string_view key) { return {}; }
    virtual std::uint64_t lobbyByIndex(int index) { return 0; }
    virtual void requestLobbyData(std::uint64_t lobby) {}
    virtual void leaveLobby(std::uint64_t lobby) {}
    virtual void requestLobbyList() {}
    /// How far away the hosts of the next listed lobbies may be; the filter holds for one list.
    enum class LobbyDistance { Close = 0, Default = 1, Far = 2, Worldwide = 3 };
    virtual void addLobbyListDistanceFilter(LobbyDistance distance) {}
    /// The time to the lobby's host and back in milliseconds, as the store last measured it; -1 when unknown.
    virtual int lobbyPing(std::uint64_t lobby) { return -1; }
    /// Where the store's lobby answers go. They arrive through `poll`.
    struct LobbyListeners {
        std::function<void(bool success, std::uint64_t lobby)> created;
        std::function<void(bool success, std::uint64_t lobby)> entered;
        /// A requested list is ready; `lobbyByIndex` reads it.
        std::function<void(int count)> listed;
        /// The data of a lobby arrived or changed.
        std::function<void(std::uint64_t lobby)> dataUpdated;
        /// The player accepted a friend's invitation into that lobby.
        std::function<void(std::uint64_t lobby, std::uint64_t friendId)> joinRequested;
    };
    virtual void onLobbyEvents(LobbyListeners listeners) {}

    // Friends
    struct Friend {
        std::uint64_t id = 0;
        std::string name;
        bool online = false;
    };
    /// Every friend of the account, in the store's order.
    virtual List<Friend> friends() { return {}; }
    /// Invites a friend into this game; the connect text tells the friend's game where to go. True when the store
    /// took the invitation.
    virtual bool inviteToGame(std::uint64_t friendId, std::string connect) { return false; }
    /// Opens one of the overlay's own dialogs, such as "LobbyInvite".
    virtual void openOverlayDialog(std::string dialog) {}

    // Achievements and statistics
    virtual void setAchievement(std::string name) {}
    virtual void clearAchievement(std::string name) {}
    virtual void storeStats() {}

    // The workshop's items that the player has subscribed to
    virtual List<std::uint64_t> subscribedItems() { return {}; }
    virtual std::uint32_t itemState(std::uint64_t item) { return 0; }
    virtual InstallInfo installInfo(std::uint64_t item) { return {}; }
    /// Called with the application number and the item whenever the store has installed one.
    virtual void onItemInstalled(std::function<void(std::string appId, std::uint64_t item)> listener) {}
    virtual void openOverlayPage(std::string url) {}
    /// The address of an item's page, up to its decimal id.
    virtual std::string itemPageAddress() { return {}; }

    // Sharing an item. The answers come through `poll`, which the facade calls once a frame.
    using CreateDone = std::function<void(int result, std::uint64_t item, bool needsAgreement)>;
    virtual void createItem(std::string appId, int fileType, CreateDone done) {}
    /// The handle of the update; 0 when none could be opened.
    virtual std::uint64_t startItemUpdate(std::string appId, std::uint64_t item) { return 0; }
    /// One of "title", "description", "language", "content", "preview", "previewVideo" and "tags".
    virtual void setItemProperty(std::uint64_t handle, std::string property, std::string value) {}
    virtual void submitItemUpdate(std::uint64_t handle, std::string changeNote, std::function<void(int result)> done) {}
    /// Bytes sent of the update so far.
    virtual std::uint64_t itemUpdateProgress(std::uint64_t handle) { return 0; }
    virtual void poll() {}

    // The overlay's text entry for players on a pad
    /// True when the overlay showed its entry.
    virtual bool showGamepadTextInput(std::string title, std::uint32_t maxCharacters, std::string current) {
        return false;
    }
    /// What the player submitted, cut to that many bytes.
    virtual std::string enteredGamepadText(std::uint32_t maxBytes) { return {}; }
    /// Called with whether the text was submitted whenever the overlay's entry closes.
    virtual void onGamepadTextInputDismissed(std::function<void(bool submitted)> listener) {}

    /// The one service of the program; the absent one until another is installed.
    static StoreService& current();
    static void install(std::unique_ptr<StoreService> service);
};

/// A store of our own in a folder: each sub-folder of it is a subscribed item, a shared item is copied into a new
/// sub-folder and announced to the install listener as installed, and what the account earns is kept in lists that a
/// test can read. It counts every call it is given.
class StandInStore final : public StoreService {
public:
    explicit StandInStore(std::string folder) : folder_(std::move(folder)) {}

    bool initialized() override;
    std::string personaName() override;
    std::uint64_t userId() override;
    std::string gameLanguage() override;
    void createLobby(int lobbyType, int maxMembers) override;
    void setLobbyData(std::uint64_t lobby, std::string key, std::string value) override;
    std::string lobbyData(std::uint64_t lobby, std::string_view key) override;
    std::uint64_t lobbyByIndex(int index) override;
    void requestLobbyData(std::uint64_t lobby) override;
    void leaveLobby(std::uint64_t lobby) override;
    void requestLobbyList() override;
    void addLobbyListDistanceFilter(LobbyDistance distance) override;
    int lobbyPing(std::uint64_t lobby) override;
    void onLobbyEvents(LobbyListeners listeners) override;
    List<Friend> friends() override;
    bool inviteToGame(std::uint64_t friendId, std::string connect) override;
    void openOverlayDialog(std::string dialog) override;
    void setAchievement(std::string name) override;
    void clearAchievement(std::string name) override;
    void storeStats() override;
    List<std::uint64_t> subscribedItems() override;
    std::uint32_t itemState(std::uint64_t item) override;
    InstallInfo installInfo(std::uint64_t item) override;
    void onItemInstalled(std::function<void(std::string appId, std::uint64_t item)> listener) override;
    void openOverlayPage(std::string url) override;
    std::string itemPageAddress() override;
    void createItem(std::string appId, int fileType, CreateDone done) override;
    std::uint64_t startItemUpdate(std::string appId, std::uint64_t item) override;
    void setItemProperty(std::uint64_t handle, std::string property, std::string value) override;
    void submitItemUpdate(std::uint64_t handle, std::string changeNote, std::function<void(int result)> done) override;
    std::uint64_t itemUpdateProgress(std::uint64_t handle) override;
    void poll() override;
    bool showGamepadTextInput(std::string title, std::uint32_t maxCharacters, std::string current) override;
    std::string enteredGamepadText(std::uint32_t maxBytes) override;
    void onGamepadTextInputDismissed(std::function<void(bool submitted)> listener) override;

    /// The overlay's text entry while it is open: its title, its limit and the text it holds.
    struct GamepadEntry {
        std::string title;
        std::uint32_t maxCharacters = 0;
        std::string text;
    };
    std::optional<GamepadEntry> gamepadEntry;
    /// Closes the open entry as a player would: submitting that text, or cancelling without one.
    void finishGamepadEntry(std::optional<std::string> typed);

    // Lobbies. Every lobby of the stand-in is on this machine, so all are close by unless a test says otherwise.
    /// How far a lobby's host is; a lobby not named here is close.
    Map<std::uint64_t, LobbyDistance> lobbyDistances;
    /// Where a lobby's host game listens, "HOST:PORT"; the stand-in times a round trip there when it lists the lobby.
    Map<std::uint64_t, std::string> lobbyHosts;
    /// A friend's invitation into the lobby, accepted as a player would in the overlay.
    void acceptInvitation(std::uint64_t lobby, std::uint64_t friendId);

    // Friends. A test names them; an invitation to one of them is kept with its connect text, and one to anyone else
    // is refused.
    List<Friend> friendList;
    struct Invitation {
        std::uint64_t friendId = 0;
        std::string connect;
    };
    List<Invitation> invitations;
    List<std::string> dialogsOpened;

    /// Makes the next created item ask for the workshop's terms first.
    bool askForAgreement = false;
    /// Makes the store refuse to open an update of an item, as a store does whose workshop is out of reach.
    bool refuseUpdates = false;
    /// The properties that each shared item was given, by item.
    Map<std::uint64_t, Map<std::string, std::string>> items;

    /// Achievements in the order they were set; a cleared one is taken out.
    List<std::string> achievements;
    List<std::string> cleared;
    int statsStored = 0;
    List<std::string> pagesOpened;
    /// Every call of every kind.
    int calls = 0;

private:
    /// The items by id: a shared item's folder is named by its id, the others count from 1 in sorted order.
    Map<std::uint64_t, std::string> folders();

    std::string folder_;
    std::function<void(std::string appId, std::uint64_t item)> installed_;
    /// The application each open update was started for, by handle.
    Map<std::uint64_t, std::string> updateApps_;
    List<std::function<void()>> answers_;
    std::uint64_t nextItem_ = 1000;
    Map<std::uint64_t, std::uint64_t> updates_;
    Map<std::string, std::string> lobbies_;
    List<std::uint64_t> lobbyIds_;
    /// The lobbies of the last list, in its order.
    List<std::uint64_t> listed_;
    LobbyDistance distanceFilter_ = LobbyDistance::Default;
    LobbyListeners lobbyListeners_;
    /// The round trips being timed and those measured, by lobby.
    Map<std::uint64_t, std::shared_ptr<engine::Ping>> pings_;
    std::function<void(bool)> gamepadDismissed_;
    std::string submittedText_;
};

}  // namespace gorvanth
