// A LAN game started from the command line: this program hosts it, or joins the host at an address. Each goes the way
// that the LAN panels go once the game has come up, with the name, port, address and password given here.
#include <algorithm>
#include <functional>
#include <iterator>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "menus/menu_gui.h"
#include "net/network_manager_b.h"
#include "net/network_manager_uwp.h"
#include "net/network_server.h"
#include "save/save_game.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// What the LAN panels would have been given.
struct LanStart {
    std::string name;
    std::string port;
    std::string address;
    std::string character;
    bool hosting = false;
};

/// What the LAN panels keep in the settings: the name, the floor, the ports and the address the player last used there.
struct LanChoices {
    std::string name;
    std::string levelSetting;
    std::string hostPort;
    std::string address;
    std::string clientPort;

    static LanChoices ofSession() {
        const SessionDataBig& session = *gc->sessionDataBig;
        return {session.multLANPlayerName, session.multLANLevelSetting, session.multHostPort, session.multIPAddress,
                session.multClientPort};
    }

    bool operator==(const LanChoices&) const = default;

    /// The panels' start stores what it was given as the player's choice. The start options are for this game alone:
    /// the settings, and the panels that offer them, keep what the player chose there.
    void putBack() const {
        if (ofSession() == *this) {
            return;
        }
        SessionDataBig& session = *gc->sessionDataBig;
        session.multLANPlayerName = name;
        session.multLANLevelSetting = levelSetting;
        session.multHostPort = hostPort;
        session.multIPAddress = address;
        session.multClientPort = clientPort;
        gc->saveLoad->SaveSettings();
    }
};

/// The floors that the LAN panel offers a hosted game to start on, with the names it gives them; floor 1 is its new
/// game.
constexpr std::pair<int, const char*> kLanStartFloors[] = {
    {kHomeBaseFloor, "HomeBase"}, {1, "NewGame"}, {4, "Floor2"}, {7, "Floor3"}, {10, "Floor4"}, {13, "Floor5"},
};

/// The floor of the start options as the LAN panel names it.
std::string levelSetting(int floor) {
    requireLanStartFloor(floor);
    return std::ranges::find(kLanStartFloors, floor, &std::pair<int, const char*>::first)->second;
}

/// A join that nobody answers says so among the menus, which a start from the command line never opened: the game
/// goes back to them, to the LAN panel that offers this join again, with that notice.
Routine backToTheMenusIfUnanswered() {
    const auto unseen = [] {
        const MenuGUI& menu = *gc->menuGUI;
        return menu.notificationType == "WaitLanLone" && menu.notification && !menu.notification->activeInHierarchy();
    };
    co_await until([unseen] { return levelIsPlayable() || unseen(); });
    if (!levelIsPlayable()) {
        gc->loadLevel->QuitToMainMenu("WaitLanLone");
    }
}

/// The player presses the panel's start once the game has come up, as they would from the title.
Routine pressStartOnceUp(LanStart lan) {
    co_await until([] { return gc->RealStartDone() && gc->menuGUI; });
    MenuGUI& menu = *gc->menuGUI;
    const LanChoices saved = LanChoices::ofSession();
    if (!lan.hosting) {
        // The title asks which saved runs there are as it opens; a guest that joins from here asks for its own, so
        // that one coming back to its host's run takes up its player as the LAN panel's join does.
        gc->saveGame->IsValid(true, true);
        menu.StartLANClient(lan.name, lan.port, lan.address);
        saved.putBack();
        // The panel refuses some names before it joins, as the host's form does.
        if (!menu.notificationType.empty()) {
            giveUpStart(
                fmt::format("cannot join a LAN game: {}", gc->nameDB->GetName(menu.notificationType, "Interface")));
            co_return;
        }
        gc->sessionDataBig->startedLanJoin = {.name = lan.name, .address = lan.address, .port = lan.port};
        gc->start(backToTheMenusIfUnanswered());
        co_await chooseWhenAsked(lan.character);
        co_return;
    }
    if (!menu.LANHostFormAccepted(lan.name, lan.port)) {
        giveUpStart(fmt::format("cannot host a LAN game: {}", gc->nameDB->GetName(menu.notificationType, "Interface")));
        co_return;
    }
    co_await menu.PressedStartLANHostButton2(lan.name, lan.port);
    saved.putBack();
    if (!NetworkServer::active) {
        giveUpStart(fmt::format("cannot host a LAN game on port {}: another program may be using it", lan.port));
        co_return;
    }
    // The host's character is the one of the start options, as if chosen in the character select.
    gc->networkManagerB->nextCharacter[0] = lan.character;
    gc->sessionDataBig->newCharacter = lan.character;
    co_await chooseWhenAsked(lan.character);
}

}  // namespace

void requireLanStartFloor(int floor) {
    if (std::ranges::find(kLanStartFloors, floor, &std::pair<int, const char*>::first) != std::end(kLanStartFloors)) {
        return;
    }
    throw StartError(fmt::format(
        "a LAN game starts where the LAN panel offers, on floor 1, 4, 7, 10 or 13 or at the home base (0), not on {}",
        floor));
}

std::optional<std::string> lanJoinTurnedBack() {
    if (!gc || !gc->menuGUI || levelIsPlayable()) {
        return std::nullopt;
    }
    // A join that nobody answers leaves its notice among menus that a command-line start never opened. Only the
    // notice that says why the game came back counts: another one, opened while the join goes on, is no refusal.
    const MenuGUI& menu = *gc->menuGUI;
    const Ref<Node> notice = menu.notification;
    if (!notice || !notice->activeSelf() || menu.quitReasonNotification.empty() ||
        menu.notificationType != menu.quitReasonNotification) {
        return std::nullopt;
    }
    const Ref<Label> text = componentOf<Label>(findBelow(notice, "Text"));
    return text ? text->text : std::string();
}

namespace {

/// While it says so, the player who chooses by itself keeps the character select open with nothing taken.
std::function<bool()> choiceHeld;

}  // namespace

void holdCharacterChoiceWhile(std::function<bool()> held) {
    choiceHeld = std::move(held);
}

Routine chooseWhenAsked(std::string character) {
    const auto asked = [] {
        const Ref<MainGUI> gui = gc->mainGUI;
        const Ref<CharacterSelect> select = gui ? gui->characterSelectScript : Ref<CharacterSelect>();
        return select && gui->openedCharacterSelect && select->selectedInvSlot[0] && !select->choiceAccepted[0] &&
               select->OpenedForAWhile() && gc->playerAgent;
    };
    while (true) {
        co_await until(asked);
        if (choiceHeld && choiceHeld()) {
            logInfo("The choice of {} waits", character);
            co_await until([] { return !choiceHeld(); });
            // Once let go, the choices are made as they are asked for.
            choiceHeld = {};
            continue;
        }
        CharacterSelect& select = *gc->mainGUI->characterSelectScript;
        select.SetupSlotAgent(CharacterSelect::AgentDisplayCount, character, gc->playerAgent);
        select.AcceptChoice(0);
        co_await until([] { return !gc->mainGUI || !gc->mainGUI->openedCharacterSelect; });
    }
}

// A run started from the title makes the manager there; one started from the command line makes it now.
void makeNetworkManager(std::string_view what) {
    if (!gc->networkManagerUWP) {
        gc->InstantiateNetworkManager();
        const Ref<Node> node = findNode("NetworkManager");
        gc->networkManagerUWP = componentOf<NetworkManagerUWP>(node);
        gc->networkManagerB = componentOf<NetworkManagerB>(node);
    }
    if (!gc->networkManagerUWP || !gc->networkManagerB) {
        throw StartError("there is no network manager to " + std::string(what) + " with");
    }
}

void startLanGame(const StartOptions& options) {
    if (!options.hostLan && options.joinLan.empty()) {
        return;
    }
    SessionDataBig& session = *gc->sessionDataBig;
    session.multGameType = "LAN";
    // Online, the network adds the players, so the controller must not make one of its own as it comes up.
    gc->multiplayerMode = true;
    session.multiplayerMode = true;
    makeNetworkManager("start a LAN game");

    LanStart lan{
        .name = options.playerName.value_or(session.multLANPlayerName.empty() ? "Player" : session.multLANPlayerName),
        .character = options.character,
        .hosting = options.hostLan.has_value()};
    if (options.hostLan) {
        gc->serverPlayer = true;
        gc->networkManagerUWP->maxConnections = options.maxPlayers;
        gc->menuGUI->levelSettingLAN = options.continueRun ? "ResumeSavedGame" : levelSetting(options.floor);
        gc->networkManagerB->savedMatchPassword = options.password;
        lan.port = std::to_string(*options.hostLan);
    } else {
        gc->serverPlayer = false;
        gc->xID = options.password;
        const std::size_t colon = options.joinLan.rfind(':');
        lan.address = options.joinLan.substr(0, colon);
        lan.port = options.joinLan.substr(colon + 1);
    }
    gc->start(pressStartOnceUp(std::move(lan)));
}

}  // namespace gorvanth
