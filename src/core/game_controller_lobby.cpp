// Invitations from the desktop stores: the lobby to join is kept in the session, and the game goes back to the main
// menu, which joins it.
#include <charconv>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "platform/steam_gog.h"

namespace gorvanth {

namespace {

// Only the length of this prefix is used: JoinLobbyAtStartGalaxy cuts that many characters off the
// front, so "lobby_123" becomes "123".
constexpr std::string_view kGalaxyPrefix = "lobby_";
constexpr float kStoreWaitStep = 0.1f;
constexpr int kStoreWaitsAtMost = 50;

/// Empty when the text is not a whole unsigned decimal number.
std::optional<std::uint64_t> lobbyIdOf(std::string_view text) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that is not a digit, so "12ab" leaves end short of
    // the text and is refused. A number too large for 64 bits comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return id;
}

Wait untilOnMenu() {
    return until([] { return gc->menuGUI->onMenu; });
}

// The flag is up only while QuitToMainMenu runs. Whatever happens after that call has to go by
// inviteLobby, which is therefore stored before the quit begins.
void quitForInvitation(std::uint64_t lobby, std::string reason) {
    gc->gettingInvitedToGame = true;
    gc->sessionDataBig->inviteLobby = lobby;
    gc->loadLevel->QuitToMainMenu(std::move(reason));
    gc->gettingInvitedToGame = false;
}

}  // namespace

void GameController::JoinLobbyAtStart(std::string myLobbyString) {
    logInfo("JoinLobbyAtStart: {}", myLobbyString);
    start(JoinLobbyAtStart2(myLobbyString));
}

Routine GameController::JoinLobbyAtStart2(std::string myLobbyString) {
    co_await untilOnMenu();
    logInfo("JoinLobbyAtStart2: {}", myLobbyString);
    const std::optional<std::uint64_t> lobby = lobbyIdOf(myLobbyString);
    if (!lobby) {
        logError("Not a lobby: {}", myLobbyString);
        co_return;
    }
    inviteLobby = *lobby;
    // Nothing quits yet: OnGetLobbyInfo does that, using the inviteLobby stored here.
    steamGog->RequestLobbyData(inviteLobby);
}

void GameController::OnGameLobbyJoinRequested(std::uint64_t lobbyID, std::uint64_t /*friendID*/) {
    logInfo("OnGameLobbyJoinRequested");
    inviteLobby = lobbyID;
    steamGog->RequestLobbyData(inviteLobby);
}

void GameController::OnGetLobbyInfo(std::uint64_t /*lobbyID*/) {
    // Zero stands for no invitation, so lobby data that arrives without one must not end the
    // running game.
    if (inviteLobby == 0) {
        return;
    }
    logInfo("Version: {}", steamGog->GetLobbyData(inviteLobby, "version"));
    quitForInvitation(inviteLobby, "InvitedToMatch");
}

void GameController::JoinLobbyAtStartGalaxy(std::string myLobbyString) {
    // substr throws when its start lies past the end, so a text shorter than the prefix is cut at
    // its own length and gives an empty id, which lobbyIdOf then refuses.
    const std::string id = myLobbyString.substr(std::min(myLobbyString.size(), kGalaxyPrefix.size()));
    logInfo("JoinLobbyAtStartGalaxy: {}", id);
    start(JoinLobbyAtStartGalaxy2(id));
}

Routine GameController::JoinLobbyAtStartGalaxy2(std::string myLobbyString) {
    co_await untilOnMenu();
    logInfo("JoinLobbyAtStartGalaxy2: {}", myLobbyString);
    const std::optional<std::uint64_t> lobby = lobbyIdOf(myLobbyString);
    if (!lobby) {
        logError("Not a lobby: {}", myLobbyString);
        co_return;
    }
    inviteLobbyGalaxy = *lobby;
    co_await nextFrame();
    co_await nextFrame();
    if (usingGog) {
        // At most 50 waits of 0.1 seconds, about five seconds in all; the quit follows whether or
        // not the store came up.
        for (int waited = 0; waited < kStoreWaitsAtMost && !steamGog->Initialized(); ++waited) {
            logInfo("Wait GOG Steam");
            co_await seconds(kStoreWaitStep);
        }
    }
    quitForInvitation(inviteLobbyGalaxy, "InvitedToMatchGalaxy");
}

}  // namespace gorvanth
