// The room browser of the store and console builds: their panel layouts, the sort columns of the list, and the rows
// that their own lobbies give.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "net/game_listing.h"
#include "net/network_manager_b.h"
#include "platform/console_functions.h"
#include "platform/steam_gog.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth {

using namespace lobby;

namespace {

/// Where the first row of the older listing form stands on the desktop.
constexpr int kOlderListingOffset = -40;

/// The start of a listing of the older form: its offset on the desktop, and the browser's line for an empty list.
/// False when there is nothing to list.
bool startOlderListing(MenuGUI& menu, bool empty) {
    logInfo("Listing Matches...");
    if (!gc->phoneVersion) {
        menu.matchListingYOffset = kOlderListingOffset;
    }
    if (menu.gameBrowserMessage) {
        menu.gameBrowserMessage->text = empty ? interfaceText("NoGamesFound") : std::string();
    }
    return !empty;
}

/// The phone's order of a listing: each pair of rows is exchanged where `ShouldExchangeMatch` says of their listings.
template <class Row, class ListingOf>
void orderForThePhone(List<Row>& rows, ListingOf listingOf) {
    for (int at = 0; at < rows.size(); ++at) {
        for (int later = at + 1; later < rows.size(); ++later) {
            if (MenuGUI::ShouldExchangeMatch(listingOf(rows[at]), listingOf(rows[later]))) {
                std::swap(rows[at], rows[later]);
            }
        }
    }
}

/// The end of a listing of the older form: every row shows, and the list scrolls.
void finishOlderListing(MenuGUI& menu) {
    for (const Ref<GameListing> row : menu.matchListingArray) {
        row->node()->setActive(true);
    }
    menu.start(menu.SetGameListingScrolling(true));
    menu.pressedQuickJoin = false;
}

Ref<Node> joinControl(const MenuGUI& menu, std::string_view name) {
    return findBelow(menu.multiplayerJoinContent, name);
}

void setLocalY(Ref<Node> node, float y) {
    if (node) {
        const Vec3 at = node->localPosition();
        node->setLocalPosition({at.x, y, at.z});
    }
}

bool gogWithoutMatchmaking() {
    return gc->usingGog && !gc->usingOldMatchmaking;
}

/// A sort column of the desktop's browser, and the columns that the filter button steps to from it.
struct SortStep {
    std::string_view column;
    std::string_view up;
    std::string_view down;
};

/// Every sort column but "None", which stands before the first and after the last. Only the consoles sort by
/// friends, and the older matchmaking shows neither the level nor the challenges.
std::array<SortStep, 8> sortSteps() {
    const bool console = gc->consoleVersion;
    const bool matchmaking = gc->usingOldMatchmaking;
    return {{
        {"PasswordProtected", console ? "Friends" : "NumPlayers", "None"},
        {"Friends", "NumPlayers", "PasswordProtected"},
        {"NumPlayers", "GameName", console ? "Friends" : "PasswordProtected"},
        {"GameName", "HostName", "NumPlayers"},
        {"HostName", matchmaking ? "VersionNum" : "LevelName", "GameName"},
        {"LevelName", "Mutators", "HostName"},
        {"Mutators", "VersionNum", "LevelName"},
        {"VersionNum", "None", matchmaking ? "HostName" : "Mutators"},
    }};
}

/// The sort column after or before this one.
std::string steppedColumn(const std::string& current, bool increase) {
    if (current.empty() || current == "None") {
        return increase ? "PasswordProtected" : "VersionNum";
    }
    for (const SortStep& step : sortSteps()) {
        if (current == step.column) {
            return std::string(increase ? step.up : step.down);
        }
    }
    return current;
}

/// The challenges of a lobby as its row shows them: the first two by name, and "..." for a third.
std::string challengeText(const std::function<std::string(std::string_view)>& value) {
    std::string text;
    const std::string first = value("mutator1");
    if (first.empty()) {
        return text;
    }
    text = gc->nameDB->GetName(first, "Unlock");
    const std::string second = value("mutator2");
    if (!second.empty()) {
        text += ", " + gc->nameDB->GetName(second, "Unlock");
        if (!value("mutator3").empty()) {
            text += "...";
        }
    }
    return text;
}

/// A row from a store or console lobby's values.
void listLobbyRow(MenuGUI& menu, int index, const std::function<std::string(std::string_view)>& value,
                  bool withCustomContent, std::string version, const std::function<void(MenuButtonHelper&)>& mark) {
    const std::string& prefab = gc->phoneVersion ? menu.gameListingPrefabM : menu.gameListingPrefab;
    const Ref<Node> row = instantiate(prefab, {});
    if (const Ref<MenuButtonHelper> helper = row->get<MenuButtonHelper>()) {
        mark(*helper);
    }
    std::string level = value("levelName");
    if (level == "0") {
        level = interfaceText("Home");
    }
    menu.ListIndividualMatch(row, index, value("port"), value("name"), value("hostName"), "", value("password"),
                             value("curPlayers"), value("maxPlayers"), level, challengeText(value), std::move(version),
                             withCustomContent ? value("customContent") : "");
}

}  // namespace

namespace lobby {

void storeBrowserLayout(MenuGUI& menu) {
    const auto select = [&menu](std::string_view control) {
        chooseBeneathNotice(menu, componentOf<Selectable>(joinControl(menu, control)));
    };
    if (gc->switchVersion) {
        select("FilterButton");
        setActiveIfPresent(joinControl(menu, "RegionButton"), false);
        setLocalY(joinControl(menu, "FilterButton"), 200);
        setLocalY(joinControl(menu, "RefreshGamesButton"), 120);
        return;
    }
    if (gogWithoutMatchmaking()) {
        select("FilterButton");
        menu.multFilterSpecificIsHost = false;
        const Ref<InputField> title =
            componentOf<InputField>(findBelow(joinControl(menu, "MultFilterSpecific"), "ClientPlayerNameField"));
        if (title) {
            title->setText("");
            if (title->placeholder) {
                title->placeholder->text = interfaceText("HostPlayerNamePlaceholder");
            }
        }
        const Ref<Node> filter = joinControl(menu, "FilterButton");
        const Ref<Node> search = joinControl(menu, "MultFilterSpecific");
        if (filter && search) {
            const Vec3 filterAt = filter->localPosition();
            filter->setLocalPosition(search->localPosition());
            search->setLocalPosition(filterAt);
        }
        menu.AddMultFilterSpecific();
        setActiveIfPresent(joinControl(menu, "RegionButton"), false);
        setActiveIfPresent(search, true);
        return;
    }
    select("RegionButton");
}

/// Whether the filter is one of the desktop's sort columns, or none. The menus start on the phone's room rule, and a
/// room list that answers before the browser was first opened, as the refresh behind a notification on the LAN panel
/// does, would otherwise store that rule as the desktop's filter: its heading has no text, and no step leads off it.
bool sortColumn(const std::string& filter) {
    return filter == "None" ||
           std::ranges::any_of(sortSteps(), [&filter](const SortStep& step) { return step.column == filter; });
}

void storeFilterText(MenuGUI& menu) {
    if (menu.multFilter.empty() || !sortColumn(menu.multFilter)) {
        menu.multFilter = "None";
    }
    std::string key = menu.multFilter + "Heading";
    if (menu.multFilter == "None" || menu.multFilter == "Mutators") {
        key = menu.multFilter;
    } else if (menu.multFilter == "VersionNum" && gogWithoutMatchmaking()) {
        key = "PingNumHeading";
    }
    if (const Ref<Label> value = componentOf<Label>(findBelow(joinControl(menu, "FilterButton"), "Text2"))) {
        value->text = interfaceText(key);
    }
    menu.FilterMatches();
    gc->sessionDataBig->multFilter = menu.multFilter;
    gc->saveLoad->SaveSettings();
}

void stepSortColumn(MenuGUI& menu, bool increase) {
    playSound("MenuMove");
    menu.justFilteredReverse = false;
    menu.prevMultFilter = menu.multFilter;
    menu.multFilter = steppedColumn(menu.multFilter, increase);
    menu.SetFilterText();
}

void sortMatchRows(MenuGUI& menu) {
    List<Ref<MenuButtonHelper>>& rows = menu.matchHelpers;
    const std::string& filter = menu.multFilter;
    if (filter != "None") {
        rows.sort([](const Ref<MenuButtonHelper>& a, const Ref<MenuButtonHelper>& b) {
            return a && b && a->CompareTo(*b) < 0;
        });
    }
    const bool same = filter == menu.prevMultFilter;
    const auto reverse = [&rows] { rows.reverse(); };
    if (oneOf(filter, {"NumPlayers", "LevelName", "Mutators"})) {
        if (!same) {
            reverse();
        } else if (menu.justFilteredReverse) {
            menu.justFilteredReverse = false;
            reverse();
        } else {
            menu.justFilteredReverse = true;
        }
        return;
    }
    if (same) {
        if (menu.justFilteredReverse) {
            menu.justFilteredReverse = false;
        } else {
            reverse();
            menu.justFilteredReverse = true;
        }
    }
}

}  // namespace lobby

void MenuGUI::ListIndividualMatch(Ref<Node> row, int index, std::string port, std::string gameName,
                                  std::string hostName, std::string hostID, std::string password,
                                  std::string currentPlayers, std::string maxPlayers, std::string level,
                                  std::string challenges, std::string version, std::string customContent) {
    ListIndividualMatch(std::move(row), index, std::move(port), std::move(gameName), std::move(hostName),
                        std::move(hostID), std::move(password), parseInt(currentPlayers).value_or(0),
                        parseInt(maxPlayers).value_or(0), std::move(level), std::move(challenges), std::move(version),
                        std::move(customContent), "");
}

void MenuGUI::ListIndividualMatchSteam(std::uint64_t lobby, int index) {
    const Ref<SteamGog> store = gc->steamGog;
    const auto value = [store, lobby](std::string_view key) {
        return store ? store->GetLobbyData(lobby, key) : std::string();
    };
    const std::string version =
        gogWithoutMatchmaking() && store ? std::to_string(store->GetLobbyPing(lobby)) : value("version");
    listLobbyRow(*this, index, value, true, version,
                 [lobby](MenuButtonHelper& helper) { helper.myMatchSteam = lobby; });
}

void MenuGUI::ListIndividualMatchConsole(int lobby, int index) {
    const Ref<ConsoleFunctions> console = gc->consoleFunctions;
    const auto value = [console, lobby](std::string_view key) {
        return console ? console->GetLobbyData(lobby, key) : std::string();
    };
    listLobbyRow(*this, index, value, false, value("version"),
                 [lobby](MenuButtonHelper& helper) { helper.myMatchConsoleID = lobby; });
}

void MenuGUI::ListMatchesSteam(List<std::uint64_t> lobbies) {
    if (gameBrowserMessage) {
        gameBrowserMessage->text = lobbies.empty() ? interfaceText("NoGamesFound") : "";
    }
    if (!lobbies.empty()) {
        start(SetGameListingScrolling(true));
    }
}

// The older matchmaker's listings

void MenuGUI::ListMatches() {
    gc->networkManagerB->ListMatches();
}

void MenuGUI::ListMatches(List<MatchmakerListing> matches) {
    if (!startOlderListing(*this, matches.empty())) {
        return;
    }
    if (gc->phoneVersion) {
        orderForThePhone(matches, [](const MatchmakerListing& match) { return match; });
    }
    finishOlderListing(*this);
}

void MenuGUI::ListMatches(List<RelayRoom> rooms) {
    if (!startOlderListing(*this, rooms.empty())) {
        return;
    }
    // The phone orders these as it orders every listing of this form; the rooms carry what their rows show.
    if (gc->phoneVersion) {
        orderForThePhone(rooms, [](const RelayRoom& room) {
            return MatchmakerListing{.isPrivate = room.visibility == RoomVisibility::Private,
                                     .currentSize = static_cast<int>(room.playerCount),
                                     .maxSize = static_cast<int>(room.maxPlayers)};
        });
    }
    matchListingArray.clear();
    for (int index = 0; index < rooms.size(); ++index) {
        ListIndividualMatchUnet(rooms[index], index);
    }
    finishOlderListing(*this);
}

bool MenuGUI::ShouldExchangeMatch(const MatchmakerListing& first, const MatchmakerListing& second) {
    if (first.isPrivate != second.isPrivate) {
        return first.isPrivate;
    }
    if (first.currentSize == first.maxSize) {
        return second.currentSize != second.maxSize || first.currentSize < second.currentSize;
    }
    return first.currentSize < second.currentSize;
}

// Joins through the store's and the console's lobbies

void MenuGUI::PressedJoinMatchSteam(std::uint64_t lobby, std::string password, std::string version,
                                    std::string customContent) {
    previousCurSelected = curSelected;
    myCurrentMatchSteam = lobby;
    PressedJoinMatch(std::move(password), "", std::move(customContent));
}

void MenuGUI::PressedJoinMatchConsole(int lobby, std::string password, std::string version) {
    myCurrentMatchConsole = lobby;
    previousCurSelected = curSelected;
    PressedJoinMatch(std::move(password), "", "");
}

namespace {

/// The invitation's lobby as the browser sees it: a relay row that names it, or the store lobby's password.
bool invitedLobbyListed(const MenuGUI& menu, std::uint64_t lobby) {
    if (gc->usingOldMatchmaking) {
        const std::string id = std::to_string(lobby);
        for (const Ref<MenuButtonHelper> row : menu.matchHelpers) {
            if (row && row->myMatch && contains(row->myMatch->name, id)) {
                return true;
            }
        }
        return false;
    }
    return gc->steamGog && !gc->steamGog->GetLobbyData(lobby, "password").empty();
}

}  // namespace

Routine MenuGUI::JoinMatchGalaxyInvite() {
    constexpr int kTries = 50;
    constexpr float kTryEvery = 0.1F;
    const std::uint64_t invited = gc->sessionDataBig->inviteLobby;
    for (int tries = 0; tries < kTries;) {
        const bool canConnect = invitedLobbyListed(*this, invited);
        co_await seconds(kTryEvery);
        ++tries;
        if (!canConnect) {
            continue;
        }
        const auto value = [invited](std::string_view key) {
            return gc->steamGog ? gc->steamGog->GetLobbyData(invited, key) : std::string();
        };
        const std::string password = value("password");
        const std::string version = value("version");
        const std::string customContent = value("customContent");
        if (gc->usingOldMatchmaking) {
            const std::string id = std::to_string(invited);
            for (const Ref<MenuButtonHelper> row : matchHelpers) {
                if (row && row->myMatch && contains(row->myMatch->name, id)) {
                    PressedJoinMatchUnet(*row->myMatch, row->myMatchPassword, row->myMatchVersionNum,
                                         row->myCustomContent, row->myLobbyID, 0);
                    break;
                }
            }
        }
        gc->sessionDataBig->inviteLobby = 0;
        if (!gc->usingOldMatchmaking) {
            PressedJoinMatchSteam(invited, password, version, customContent);
        }
        co_return;
    }
}

// The console account's privilege before a relay join

Routine MenuGUI::PressedJoinMatchUnet2(RelayRoom room, std::string password, std::string version,
                                       std::string customContent, std::string lobbyID, std::uint64_t hostID) {
    const Ref<MenuGUI> self(this);
    return askMultiplayerPrivilege(
        self, fmt::format("CHECK HOST ID: {}", hostID),
        [self, room = std::move(room), password = std::move(password), version = std::move(version),
         customContent = std::move(customContent), lobbyID = std::move(lobbyID)] {
            if (self) {
                self->PressedJoinMatchUnet3(room, password, version, customContent, lobbyID);
            }
        });
}

}  // namespace gorvanth
