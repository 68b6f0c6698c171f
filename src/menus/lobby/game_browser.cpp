// The room browser: opening it, asking the lobby for a page of rooms, the title search and its moderation, a row per
// room, the pages and room rules of the phone, the regions, the quick join, and closing it.
#include <charconv>
#include <span>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/lobby/lobby_template.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "menus/widgets/scroll_helpers.h"
#include "net/chat/bad_word_filter.h"
#include "net/fake_server_notice.h"
#include "net/game_listing.h"
#include "net/network_manager_b.h"
#include "platform/qelv_config.h"
#include "platform/steam_gog.h"
#include "platform/text_checker7152.h"
#include "save/save_load.h"
#include "text/fixed_texts.h"

namespace gorvanth {

using namespace lobby;

namespace {

/// Rooms on one page of the phone's list.
constexpr int kRoomsPerPage = 15;
/// The fields of a room's name, up to and including its level.
constexpr int kRoomFieldsToLevel = 7;
// Reading this field needs a name of at least eleven fields, since the count starts at 0; shorter
// names leave the row's custom content empty.
constexpr int kCustomContentField = 10;
constexpr float kPhoneRowStep = 80;
constexpr float kDesktopRowStep = 60;
// Where the desktop's first row stands; ListRelayMatches copies it to matchListingYOffset, and
// FilterMatches counts the further rows down from it.
constexpr float kDesktopFirstRowOffset = -40;
constexpr float kRowX = -20;
// Added once below the rows when the height of the scrolled content is set, not between them.
constexpr float kContentMargin = 10;
constexpr Vec2 kRelayControlSize{900, 60};
/// A room's server is one of its players; a room needs one more to be listed.
constexpr unsigned kFewestListedPlayers = 2;
constexpr Color kRoomFullColor = Color::hex(0xF0584A);

/// The builds whose lobby is the relay's: the phone and the desktop, with the matchmaking flag.
bool relayBuild() {
    return gc->usingOldMatchmaking || gc->usingUWP || gc->usingGDK;
}

Ref<Node> joinControl(const MenuGUI& menu, std::string_view name) {
    return findBelow(menu.multiplayerJoinContent, name);
}

// The title search and the player's name each have a node called ClientPlayerNameField, so the
// field is sought beneath its own control; a search of the whole panel by that name could find the
// wrong one.
Ref<InputField> titleField(const MenuGUI& menu) {
    return componentOf<InputField>(findBelow(joinControl(menu, "MultFilterSpecific"), "ClientPlayerNameField"));
}

Ref<InputField> clientNameField(const MenuGUI& menu) {
    return componentOf<InputField>(findBelow(joinControl(menu, "ClientPlayerNameButton"), "ClientPlayerNameField"));
}

// The phone's join panel keeps the player's name in a field with a host's node name, under
// MobileSwitch. openOnPhone treats its absence as an error.
Ref<InputField> phoneNameField(const MenuGUI& menu) {
    return componentOf<InputField>(
        findBelow(findBelow(joinControl(menu, "MobileSwitch"), "HostPlayerNameButton"), "HostPlayerNameField"));
}

void setValueText(const MenuGUI& menu, std::string_view control, std::string text) {
    if (const Ref<Label> value = componentOf<Label>(findBelow(joinControl(menu, control), "Text2"))) {
        value->text = std::move(text);
    }
}

void setStatus(MenuGUI& menu, std::string text) {
    if (menu.gameBrowserMessage) {
        menu.gameBrowserMessage->text = std::move(text);
    }
}

// Moves a node in its plane and keeps its z, so its depth order stays as the prefab set it. An
// empty node is passed over, which lets callers hand in the result of a lookup unchecked.
void placeAt(Ref<Node> node, Vec2 local) {
    if (node) {
        node->setLocalPosition({local.x, local.y, node->localPosition().z});
    }
}

void sizeTo(Ref<Node> node, Vec2 size) {
    if (const Ref<RectNode> rect = componentOf<RectNode>(node)) {
        rect->setSizeDelta(size);
    }
}

// The whole text must be a number: "501" gives 501, while "501x", an empty text or a number too
// large for 64 bits gives 0. Callers therefore get 0 for a host that can't be read.
std::uint64_t parseId(std::string_view text) {
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

// More lenient than parseId: leading digits are enough, so "12b" gives 12. A text that doesn't
// start with a number, or one that overflows, leaves the 0 it began with.
int parseWhole(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The number marks one request for the list. RefreshMatchesWith7152Check remembers the one it drew
// and compares it when the checker answers, so a refresh made in the meantime shows that the
// answer is late.
int drawRefreshCommand() {
    return engine::rng::range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Declared ahead because ListRelayMatches calls it, while its body stands with the rest of the
// quick join further down.
void quickJoin(MenuGUI& menu, const List<RelayRoom>& rooms);

/// The phone layout of the relay builds' controls and headings, as the list expects them.
void relayLayout(MenuGUI& menu) {
    chooseBeneathNotice(menu, componentOf<Selectable>(joinControl(menu, "RegionButton")));
    setActiveIfPresent(joinControl(menu, "MultFilterSpecific"), true);
    // The relay's search goes by the room's title, so a host search left from before is switched
    // off.
    menu.multFilterSpecificIsHost = false;
    if (const Ref<InputField> title = titleField(menu)) {
        title->setText("");
        if (title->placeholder) {
            title->placeholder->text = interfaceText("HostPlayerNamePlaceholder");
        }
        setActiveIfPresent(title->node()->find("Button"), false);
        setActiveIfPresent(title->node()->find("Button2"), false);
    }
    // Called after the field is emptied, so that multFilterSpecificTitle follows the field and a
    // search from an earlier opening doesn't narrow the new list.
    menu.AddMultFilterSpecific();
    // The heights lie 60 apart, which is the height in kRelayControlSize, so the four controls
    // stack without gaps or overlap. Change the size and the steps together.
    const std::pair<const char*, float> controls[] = {
        {"RegionButton", 260}, {"MultFilterSpecific", 200}, {"FilterButton", 140}, {"RefreshGamesButton", 80}};
    for (const auto& [name, height] : controls) {
        const Ref<Node> control = joinControl(menu, name);
        // The phone's refresh button stands among the buttons at the foot, which keep their places.
        if (control && control == findBelow(joinControl(menu, "MobileSwitch"), name)) {
            continue;
        }
        sizeTo(control, kRelayControlSize);
        placeAt(control, {0, height});
    }
    // The x values -360, -80 and 260 are the same ones that ListIndividualMatchUnet gives to
    // NumPlayers, GameName and HostName, and the two headings hidden here match the two columns
    // hidden there. Moving a heading means moving its column too.
    const Ref<Node> headings = findBelow(menu.gameBrowser, "GameBrowserHeadings");
    setActiveIfPresent(findBelow(headings, "LevelNameHeading"), false);
    setActiveIfPresent(findBelow(headings, "MutatorsHeading"), false);
    placeAt(findBelow(headings, "NumPlayersHeading"), {-360, 0});
    placeAt(findBelow(headings, "GameNameHeading"), {-80, 0});
    placeAt(findBelow(headings, "HostNameHeading"), {260, 0});
}

void writeHeadingTexts(const MenuGUI& menu) {
    const Ref<Node> headings = findBelow(menu.gameBrowser, "GameBrowserHeadings");
    const auto write = [&](std::string_view heading, std::string text) {
        if (const Ref<Label> label = componentOf<Label>(findBelow(findBelow(headings, heading), "Text"))) {
            label->text = std::move(text);
        }
    };
    for (const char* heading :
         {"PasswordProtectedHeading", "NumPlayersHeading", "GameNameHeading", "HostNameHeading", "LevelNameHeading"}) {
        write(heading, interfaceText(heading));
    }
    // This heading's node name isn't its text key, so it stands outside the loop, where one name
    // serves as both.
    write("MutatorsHeading", interfaceText("Mutators"));
    // The last column holds the ping instead of the version for GOG rooms that don't come through
    // the old matchmaking.
    const bool gogPing = gc->usingGog && !gc->usingOldMatchmaking;
    write("VersionNumHeading", interfaceText(gogPing ? "PingNumHeading" : "VersionNumHeading"));
}

/// Step 3 of the opening: the region that the build offers, from the stored one.
void takeStoredRegion(MenuGUI& menu) {
    if (gc->usingGog && !gc->usingOldMatchmaking) {
        return;
    }
    // A reference, so the assignment further down writes the default straight into the session.
    // The translation of a store region is made on the copy and leaves the stored value as it was.
    std::string& stored = gc->sessionDataBig->regionSetting;
    const bool matchmaker = relayBuild();
    std::string region = stored;
    // The store's region names mean nothing to the matchmaker's cycle. A stored "Close" becomes
    // "ClosestRegion" in matchRegion, while the session still holds "Close" until the player steps
    // the region.
    if (matchmaker && oneOf(region, {"Far", "Close", "Worldwide"})) {
        region = "ClosestRegion";
    }
    if (region.empty()) {
        region = matchmaker ? "ClosestRegion" : "Far";
        stored = region;
    }
    menu.matchRegion = region;
    // Must follow the assignment of matchRegion, which it reads. A region outside the build's
    // cycle, such as a stored "US" in a store build, leaves the button's text unchanged.
    menu.SetRegionText();
}

/// The name a store or console build shows for the player, or the refusal when nobody is signed in.
void fillClientNameFromPlatform(MenuGUI& menu) {
    const Ref<InputField> field = clientNameField(menu);
    if (!field || !field->text().empty()) {
        return;
    }
    const auto refuse = [&menu](const char* notification) {
        playSound("CantDo");
        menu.notificationType = notification;
        menu.OpenNotification();
    };
    if (gc->usingUWP || gc->usingUWPFake || gc->usingGDK) {
        if (gc->steamGog && gc->steamGog->LoggedOn()) {
            field->setText(gc->steamGog->GetPersonaName());
        } else {
            refuse("NotLoggedIntoUWP");
        }
    } else if (gc->sessionDataBig->usingSteam) {
        if (gc->steamGog && gc->steamGog->LoggedOn()) {
            field->setText(gc->steamGog->GetPersonaName());
        } else {
            refuse(gc->usingGog ? "NotLoggedIntoGog" : "NotLoggedIntoSteam");
        }
    } else {
        return;
    }
    // Reached after a refusal as well: without a signed-in player the desktop field stays empty
    // and locked, since the name has to come from the account. The phone can still edit it.
    field->interactable = gc->phoneVersion;
}

/// Where players name themselves, the desktop's "Your Name" is the name a join goes by. The menus are made anew on
/// each return from a game, so the field, empty again, shows the name that the last join or hosting went by, which the
/// session keeps while the game runs. Store and console builds take the name from the player's account.
void showSessionName(MenuGUI& menu) {
    const bool accountNames = gc->sessionDataBig->usingSteam || gc->usingUWP || gc->usingUWPFake || gc->usingGDK;
    const Ref<InputField> field = clientNameField(menu);
    if (gc->phoneVersion || gc->consoleVersion || accountNames || !field || !field->text().empty()) {
        return;
    }
    const std::string& last = gc->sessionDataBig->multPlayerName;
    // The session's name comes first; the nick kept in the configuration is used when nobody has
    // joined or hosted since the session began.
    field->setText(last.empty() ? QelvConfig::lastUsedNick() : last, Notify::No);
}

// Runs last in OpenMultiplayerJoin, so its anchored positions for the page control and the search
// replace those that relayLayout gave them.
void openOnPhone(MenuGUI& menu) {
    menu.pressedQuickJoin = false;
    if (const Ref<RectNode> filter = componentOf<RectNode>(joinControl(menu, "FilterButton"))) {
        filter->setAnchoredPosition({0, -240});
    }
    if (const Ref<RectNode> search = componentOf<RectNode>(joinControl(menu, "MultFilterSpecific"))) {
        search->setAnchoredPosition({0, -135});
    }
    const Ref<InputField> name = phoneNameField(menu);
    // The caller catches this and logs it. The browser then stays open, with the phone's name not
    // filled in and the refresh button not chosen.
    if (!name) {
        throw Error("the join panel has no name field of the phone");
    }
    if (name->placeholder) {
        name->placeholder->text = interfaceText("ClientPlayerNamePlaceholder");
    }
    name->setText(QelvConfig::lastUsedNick());
    menu.start(menu.DelaySelectJoinRefreash());
}

}  // namespace

// Opening and refreshing

void MenuGUI::OpenMultiplayerJoin() {
    if (!multiplayerJoin) {
        logWarning("There is no room browser to open");
        return;
    }
    multiplayerJoin->setActive(true);
    placeGameBrowser(multiplayerJoin);
    // The phone's server notice stands beside the online menu, where the wide browser would cover half of it: the
    // browser puts it away as the LAN panel does, and the browser's close lets the next check leave it away.
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        gc->phoneVersion && touch && touch->fakeServerNotice) {
        touch->fakeServerNotice->node()->setActive(false);
    }
    instructionText = componentOf<Label>(findBelow(multiplayerJoin, "InstructionText"));
    if (instructionText) {
        instructionText->text.clear();
    }
    // Has to come before SetFilterText, which on the phone writes multFilter back to the session
    // and saves the settings. The other way round, the menu's own starting value would overwrite
    // the player's stored choice.
    multFilter = gc->sessionDataBig->multFilter;
    guarded("The browser's filter text: ", [this] { SetFilterText(); });
    takeStoredRegion(*this);
    if (const Ref<InputField> name = clientNameField(*this); name && name->placeholder) {
        name->placeholder->text = interfaceText("ClientPlayerNamePlaceholder");
    }
    clearHoverMark(curSelected);
    // Either layout has to be done before the texts and the first request, because relayLayout
    // resets the title that the search uses.
    if (relayBuild()) {
        relayLayout(*this);
    } else {
        storeBrowserLayout(*this);
    }
    writeHeadingTexts(*this);
    // Started after the heading texts are written, since the widths are taken from those texts,
    // one frame later.
    start(SetGameBrowserHeadingsSize(findBelow(gameBrowser, "GameBrowserHeadings")));
    RefreshMatches();
    SetMultCustomContentText();
    // The two calls cover different builds: this one leaves when the name comes from an account,
    // and the next one leaves when it doesn't. Their conditions list the same flags and should be
    // changed together.
    showSessionName(*this);
    fillClientNameFromPlatform(*this);
    if (gc->phoneVersion) {
        try {
            openOnPhone(*this);
        } catch (const std::exception& error) {
            logWarning("The phone's join panel: {}", error.what());
        }
    }
}

// Drops the rows shown and asks for a new list. The rows arrive later through ListRelayMatches, so
// until then the browser shows just the searching message.
void MenuGUI::RefreshMatches() {
    // A new number also makes a title check still under way out of date: its answer no longer
    // starts a refresh of its own.
    refreshCommand = drawRefreshCommand();
    // The host chosen in this block goes into the log line and nowhere else. "ClosestRegion"
    // matches no entry and keeps the general host.
    if (!gc->consoleVersion && (!gc->sessionDataBig->usingSteam || gc->usingOldMatchmaking)) {
        constexpr std::pair<std::string_view, std::string_view> kHosts[] = {
            {"US", "us1-mm.relay.invalid"}, {"EU", "eu1-mm.relay.invalid"}, {"AP", "ap1-mm.relay.invalid"}};
        std::string_view host = "mm.relay.invalid";
        for (const auto& [region, name] : kHosts) {
            if (matchRegion == region) {
                host = name;
            }
        }
        logInfo("Looking for rooms in region {} at {}", matchRegion, host);
    }
    setStatus(*this, interfaceText("SearchingForGames"));
    // matchesGo also holds the hidden rows of rooms with too few players, so they are destroyed
    // here along with the visible ones.
    for (const Ref<Node> row : matchesGo) {
        if (row) {
            destroy(row);
        }
    }
    matchesGo.clear();
    // FilterMatches places a row by its index in this list. Entries left from the old rows would
    // keep their index and push the new rows down.
    matchHelpers.clear();
    gc->networkManagerB->ListMatches();
}

// Cleans the typed title and writes it back to the field, so the player sees what is really
// sought. Relay builds keep it for the request; store builds hand it to the platform as a lobby
// filter on the host's name or the room's name.
void MenuGUI::AddMultFilterSpecific() {
    const Ref<InputField> title = titleField(*this);
    if (!title) {
        return;
    }
    title->setText(QelvConfig::SafeName(title->text()));
    if (relayBuild()) {
        multFilterSpecificTitle = title->text();
    } else if (gc->steamGog) {
        gc->steamGog->AddRequestLobbyListStringFilter(multFilterSpecificIsHost ? "hostName" : "name", title->text());
    }
}

// The title goes to the text checker before it is used in a search. A blank title has nothing to
// check and refreshes at once; otherwise the refresh waits for the answer.
void MenuGUI::RefreshMatchesWith7152Check() {
    if (blank(multFilterSpecificTitle) || multFilterSpecificTitle.find_first_not_of(" \t\r\n") == std::string::npos) {
        RefreshMatches();
        return;
    }
    refreshCommand = drawRefreshCommand();
    const int asked = refreshCommand;
    const std::string sent = multFilterSpecificTitle;
    // The answer can come after the menu is gone, so the callback holds this reference and tests
    // it before touching a member.
    const Ref<MenuGUI> self(this);
    TextChecker7152::Instance()->DoCheck(sent, [self, asked, sent](std::optional<std::string> checked) {
        if (!self) {
            return;
        }
        // No answer counts as an empty title: the list is then refreshed without a title search,
        // and the field is cleared because the text differs from what was sent.
        const std::string text = checked.value_or("");
        // Suppose the check drew 7 and the player refreshed meanwhile, drawing 9. The numbers
        // differ, so this answer neither changes the title sought nor asks for the list again.
        if (asked == refreshCommand) {
            self->multFilterSpecificTitle = text;
            self->RefreshMatches();
        }
        if (text != sent) {
            if (const Ref<InputField> title = titleField(*self)) {
                title->setText(text, Notify::No);
            }
        }
    });
}

void MenuGUI::PressedRefreshMatches() {
    if (const Ref<InputField> title = titleField(*this)) {
        title->setText(multFilterSpecificTitle);
    }
    if (relayBuild()) {
        multFilterSpecificTitle = titleField(*this) ? titleField(*this)->text() : multFilterSpecificTitle;
    } else {
        AddMultFilterSpecific();
    }
    playSound("MenuMove");
    RefreshMatches();
}

void MenuGUI::PressedIncreaseMultFilterSpecific() {
    playSound("MenuMove");
    const Ref<InputField> title = titleField(*this);
    // Read before the field is cleared. If nothing was typed, switching between title and host
    // doesn't change the result, so no new list is needed.
    const bool hadText = title && !title->text().empty();
    if (title) {
        title->setText("");
    }
    multFilterSpecificIsHost = !multFilterSpecificIsHost;
    if (title && title->placeholder) {
        title->placeholder->text = interfaceText("HostPlayerNamePlaceholder");
    }
    if (hadText) {
        // The platform's lobby filters apply to the next request, so the filter has to be set
        // before the refresh.
        AddMultFilterSpecific();
        RefreshMatches();
    }
}

// The rows

void MenuGUI::ListRelayMatches(List<RelayRoom> rooms) {
    if (!gc->phoneVersion) {
        matchListingYOffset = static_cast<int>(kDesktopFirstRowOffset);
    }
    if (rooms.empty()) {
        setStatus(*this, interfaceText("NoGamesFound"));
        // Reads and clears the wish in one step, so the failure is told once and a later list
        // doesn't join a room by surprise.
        if (std::exchange(pressedQuickJoin, false)) {
            notificationType = "Failed2QuickJoin";
            OpenNotification();
        }
        return;
    }
    setStatus(*this, "");
    // topY and bottomY are static, one pair for every row, and are read from the scroll view's two
    // marker nodes before the new rows are made.
    if (gc->phoneVersion && gameBrowserScroll) {
        if (const Ref<Node> top = gameBrowserScroll->node()->find("top")) {
            GameListing::topY = top->position().y;
        }
        if (const Ref<Node> bottom = gameBrowserScroll->node()->find("bottom")) {
            GameListing::bottomY = bottom->position().y;
        }
    }
    // ListIndividualMatch links each new row to the last entry here. Without the clearing, the
    // first new row would be linked to a row of the previous list, which the refresh has
    // destroyed.
    matchListingArray.clear();
    for (int index = 0; index < rooms.size(); ++index) {
        ListIndividualMatchUnet(rooms[index], index);
    }
    // Rows hidden for want of players never enter matchListingArray, so this loop doesn't bring
    // them back. If no row was listed, there is nothing to choose either.
    for (const Ref<GameListing> row : matchListingArray) {
        row->node()->setActive(true);
    }
    if (!matchListingArray.empty()) {
        chooseBeneathNotice(*this, matchListingArray[0]->node()->get<Selectable>());
    }
    if (!start(SetGameListingScrolling(true))) {
        logError("Error doing list scrolling");
    }
    // Left to the end, since joining uses the rooms as received and not the rows. The rooms that
    // got no visible row are passed on as well.
    if (pressedQuickJoin) {
        quickJoin(*this, rooms);
    }
}

// Turns a relay room into a row by taking its name apart at "^". "Den^Ann^77^12^pw^501^0" gives
// the title Den, host Ann, lobby 77, version 12, password pw, host id 501 and level 0. The row
// prefab must have a MenuButtonHelper, which is used unchecked.
void MenuGUI::ListIndividualMatchUnet(RelayRoom room, int index) {
    const std::string& prefab = gc->phoneVersion ? gameListingPrefabM : gameListingPrefab;
    const Ref<Node> row = instantiate(prefab, {});
    if (gc->phoneVersion) {
        if (const Ref<ScrollDragSender> drag = row->get<ScrollDragSender>()) {
            drag->scrollRect = gameBrowserScroll;
        } else {
            logWarning("A row of the room list has nothing to pass its drags on");
        }
    }
    const Ref<MenuButtonHelper> helper = row->get<MenuButtonHelper>();
    helper->myMatch = room;
    setActiveIfPresent(row->find("LevelName"), false);
    setActiveIfPresent(row->find("MutatorName"), false);
    placeAt(row->find("NumPlayers"), {-360, 0});
    placeAt(row->find("GameName"), {-80, 0});
    placeAt(row->find("HostName"), {260, 0});
    sizeTo(row->find("GameName"), {600, 80});

    List<std::string> fields = split(room.name, '^');
    std::string level;
    // A name with fewer than seven fields is treated as having none: seven empty ones take their
    // place, so the fixed indexes below stay in range and the room still gets a row, with blank
    // texts.
    if (fields.size() < kRoomFieldsToLevel) {
        fields.clear();
        for (int field = 0; field < kRoomFieldsToLevel; ++field) {
            fields.add("");
        }
    } else {
        // Level "0" is shown as the home level and an empty one as a dash; other values are the
        // level's own name, cleaned like the rest of the texts.
        level = fields[6] == "0" ? interfaceText("Home") : (fields[6].empty() ? "-" : QelvConfig::SafeName(fields[6]));
    }
    const std::string customContent = fields.size() > kCustomContentField ? fields[kCustomContentField] : "";
    // Anyone can name a room in the lobby; what its row shows of the name shows markup as the letters typed, as our
    // own names do.
    ListIndividualMatch(row, index, "", QelvConfig::SafeName(fields[0]), QelvConfig::SafeName(fields[1]), fields[5],
                        fields[4], static_cast<int>(room.playerCount), static_cast<int>(room.maxPlayers), level, "",
                        QelvConfig::SafeName(fields[3]), customContent, fields[2]);
    if (!start(SetGameListingScrolling(true))) {
        logError("Error doing list scrolling");
    }
}

void MenuGUI::ListIndividualMatch(Ref<Node> row, int index, std::string port, std::string gameName,
                                  std::string hostName, std::string hostID, std::string password, int currentPlayers,
                                  int maxPlayers, std::string level, std::string challenges, std::string version,
                                  std::string customContent, std::string lobbyID) {
    if (currentPlayers < static_cast<int>(kFewestListedPlayers)) {
        // Hidden, and gone with the next list like every row made for this one.
        row->setActive(false);
        matchesGo.add(row);
        return;
    }
    row->setParent(gameBrowserContent);
    row->setLocalScale({1, 1, 1});
    // Both anchors at the top centre of the content make a row's position count from there, so
    // rows placed earlier stay put when the content grows with the next one.
    if (const Ref<RectNode> rect = row->get<RectNode>()) {
        rect->setAnchorMin({0.5F, 1});
        rect->setAnchorMax({0.5F, 1});
    }
    row->name = fmt::format("GameListing{}", index);
    matchesGo.add(row);
    const Ref<MenuButtonHelper> helper = row->get<MenuButtonHelper>();
    // Visible rows alone get this far, so the positions that FilterMatches counts from this list
    // have no gaps for hidden rooms.
    matchHelpers.add(helper);
    if (const Ref<RectNode> content = componentOf<RectNode>(gameBrowserContent)) {
        const float rowHeight = gc->phoneVersion ? kPhoneRowStep : kDesktopRowStep;
        // The width is kept and the height grows with the row's index: index 2 gives 3 * 80 + 10 =
        // 250 on the phone and 3 * 60 + 10 = 190 on the desktop.
        content->setSizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(index + 1) + kContentMargin});
    }
    const Ref<GameListing> listing = row->get<GameListing>();
    // Done before the new row is added, while the last entry is still its neighbour above.
    if (!matchListingArray.empty()) {
        matchListingArray[matchListingArray.size() - 1]->BottomNearby(listing);
    }
    matchListingArray.add(listing);
    listing->NeedPassword(!password.empty());
    if (listing->textNumPlayers) {
        // The server counts among the players, so both numbers are lowered by one: 3 of 9 reads
        // "2/8". The colour compares the unlowered numbers, which gives the same answer.
        listing->textNumPlayers->text = fmt::format("{}/{}", currentPlayers - 1, maxPlayers - 1);
        listing->textNumPlayers->color = currentPlayers < maxPlayers ? Color::white() : kRoomFullColor;
    }
    const auto shown = [](const std::string& text) {
        return gc->consoleVersion ? text : BadWordFilter::ReplaceAll(text, gc->bwfMask, gc->bwfSources);
    };
    if (listing->textGameName) {
        listing->textGameName->text = shown(gameName);
    }
    if (listing->textHostName) {
        listing->textHostName->text = shown(hostName);
    }
    // Called once the game and host names are set, as it fits those texts.
    listing->FitNames();
    if (listing->textLevelName) {
        listing->textLevelName->text = level;
    }
    if (listing->textMutatorName) {
        listing->textMutatorName->text = challenges;
    }
    if (listing->textVersionNum) {
        listing->textVersionNum->text = version;
    }
    listing->SetState(parseWhole(version));
    helper->myMatchPassword = password;
    helper->myMatchVersionNum = version;
    helper->myLobbyID = lobbyID;
    helper->myMatchPort = port;
    helper->myCustomContent = customContent;
    helper->myHostID = parseId(hostID);
    // Rows get their places in FilterMatches and not here, so in these builds the whole list is
    // laid out again after each row.
    if (gc->sessionDataBig->usingSteam || gc->consoleVersion || gc->usingUWP || gc->usingGDK ||
        gc->usingOldMatchmaking) {
        FilterMatches();
    }
}

// Places the rows one below the other. The desktop sorts first; the phone doesn't sort here. With
// the desktop's offset of -40, rows 0, 1 and 2 stand at -40, -100 and -160.
void MenuGUI::FilterMatches() {
    if (gc->phoneVersion) {
        justFilteredReverse = !justFilteredReverse;
    } else {
        sortMatchRows(*this);
    }
    const float step = gc->phoneVersion ? -kPhoneRowStep : -kDesktopRowStep;
    for (int k = 0; k < matchHelpers.size(); ++k) {
        if (matchHelpers[k]) {
            placeAt(matchHelpers[k]->node(),
                    {kRowX, static_cast<float>(matchListingYOffset) + static_cast<float>(k) * step});
        }
    }
    // No frame is waited for here, unlike after new rows are made, because the rows already exist.
    start(SetGameListingScrolling(false));
}

// Quick join

bool MenuGUI::APressedQuickJoin() const {
    return pressedQuickJoin;
}

void MenuGUI::APressedQuickJoin(bool pressed) {
    pressedQuickJoin = pressed;
}

void MenuGUI::PressedQuickJoin() {
    playSound("OpenMenu");
    // Nothing is joined yet. The flag waits for the list that the refresh asks for, and
    // ListRelayMatches acts on it; closing the browser first drops it.
    APressedQuickJoin(true);
    RefreshMatches();
}

namespace {

/// Joins an open room at random, or says that there is none.
void quickJoin(MenuGUI& menu, const List<RelayRoom>& rooms) {
    // Cleared before anything can fail, so one press leads to one attempt, whatever comes of it.
    menu.pressedQuickJoin = false;
    List<MenuGUI::MatchJoinCache> candidates;
    for (const RelayRoom& room : rooms) {
        const List<std::string> fields = split(room.name, '^');
        const std::uint64_t host = fields.size() > 5 ? parseId(fields[5]) : 0;
        if (room.playerCount >= room.maxPlayers) {
            continue;
        }
        // A room with a single player is passed over, unless its host id is this player's own. An
        // id that can't be read counts as 0.
        if (room.playerCount < kFewestListedPlayers && host != QelvConfig::IntUserID()) {
            continue;
        }
        candidates.add({.infoRoom = room,
                        .version = fields.size() > 3 ? fields[3] : "",
                        .lobby = fields.size() > 2 ? fields[2] : "",
                        .host = host});
    }
    if (!candidates.empty()) {
        const MenuGUI::MatchJoinCache& chosen = candidates[engine::rng::range(0, static_cast<int>(candidates.size()))];
        // If the join throws, control falls through to the same notification as when no room was
        // found; a join that starts returns before it.
        try {
            chosen.DoJoin(menu);
            return;
        } catch (const std::exception& error) {
            logError("The quick join could not start: {}", error.what());
        }
    }
    menu.notificationType = "Failed2QuickJoin";
    menu.OpenNotification();
}

}  // namespace

// quickJoin has already taken version, lobby and host from the name when it made the candidate;
// the name is split here once more for its remaining field.
void MenuGUI::MatchJoinCache::DoJoin(MenuGUI& menu) const {
    const List<std::string> fields = split(infoRoom.name, '^');
    const std::string password = fields.size() > 4 ? fields[4] : "";
    menu.myRealPassword = password;
    menu.PressedJoinMatchUnet(infoRoom, password, version, "", lobby, host, false);
}

// Pages, room rules and regions

int MenuGUI::maxPage() const {
    return std::max(1, (totalCount + kRoomsPerPage - 1) / kRoomsPerPage);
}

void MenuGUI::SetFilterText() {
    if (!gc->phoneVersion) {
        storeFilterText(*this);
        return;
    }
    // currentPage counts from 0 and the text from 1, so with 31 rooms the first page reads as 1 of
    // 3.
    setValueText(*this, "FilterButton",
                 fixedText("BrowserPageOf", {std::to_string(currentPage + 1), std::to_string(maxPage())}));
    gc->sessionDataBig->multFilter = multFilter;
    gc->saveLoad->SaveSettings();
}

void MenuGUI::PressedIncreaseFilter() {
    if (!gc->phoneVersion) {
        stepSortColumn(*this, true);
        return;
    }
    playSound("MenuMove");
    justFilteredReverse = false;
    prevMultFilter = multFilter;
    currentPage += 1;
    // Stops at the last page: with three pages the index goes 0, 1, 2 and stays at 2. The list is
    // asked for again even when the page didn't change.
    if (currentPage >= maxPage() - 1) {
        currentPage = maxPage() - 1;
    }
    SetFilterText();
    RefreshMatches();
}

void MenuGUI::PressedDecreaseFilter() {
    if (!gc->phoneVersion) {
        stepSortColumn(*this, false);
        return;
    }
    playSound("MenuMove");
    justFilteredReverse = false;
    prevMultFilter = multFilter;
    currentPage = std::max(0, currentPage - 1);
    SetFilterText();
    RefreshMatches();
}

void MenuGUI::PressedFilterHeading(std::string filter) {
    playSound("MenuMove");
    // The comparison comes before either value changes, so it looks at the previous press. From A
    // with both equal, pressing B keeps the direction and leaves A as the previous filter;
    // pressing B again finds A and B different and resets the direction.
    if (prevMultFilter != multFilter) {
        justFilteredReverse = false;
    }
    prevMultFilter = multFilter;
    multFilter = std::move(filter);
    SetFilterText();
}

namespace {

// The order here is the order in which the region buttons step. The arrays are static, so the
// returned view stays valid after the call.
std::span<const std::string_view> regionCycle() {
    static constexpr std::string_view kMatchmaker[] = {"ClosestRegion", "US", "EU", "AP"};
    static constexpr std::string_view kStore[] = {"Far", "Worldwide", "Close"};
    if (relayBuild()) {
        return kMatchmaker;
    }
    return kStore;
}

}  // namespace

void MenuGUI::SetRegionText() {
    const std::span<const std::string_view> cycle = regionCycle();
    if (std::ranges::find(cycle, matchRegion) == cycle.end()) {
        return;
    }
    if (relayBuild()) {
        // "ClosestRegion" is a text key and is looked up; the short region codes are shown as they
        // are.
        setValueText(*this, "RegionButton", matchRegion == "ClosestRegion" ? interfaceText(matchRegion) : matchRegion);
    } else {
        constexpr std::pair<std::string_view, std::string_view> kStoreRegions[] = {
            {"Far", "RegionFar"}, {"Worldwide", "RegionWorldwide"}, {"Close", "RegionClose"}};
        for (const auto& [region, key] : kStoreRegions) {
            if (matchRegion == region) {
                setValueText(*this, "RegionButton", interfaceText(key));
            }
        }
    }
}

namespace {

void stepRegion(MenuGUI& menu, bool increase) {
    playSound("MenuMove");
    const std::span<const std::string_view> cycle = regionCycle();
    const auto at = std::ranges::find(cycle, menu.matchRegion);
    // A region that isn't in the cycle stays as it is, though it is still stored and saved below.
    if (at != cycle.end()) {
        const int count = static_cast<int>(cycle.size());
        const int index = static_cast<int>(at - cycle.begin());
        // Stepping back adds count - 1 instead of subtracting 1, so the index never goes negative:
        // from "ClosestRegion" at 0, (0 + 3) % 4 gives 3, "AP". Forward from there, (3 + 1) % 4
        // returns to 0.
        menu.matchRegion = std::string(cycle[(index + (increase ? 1 : count - 1)) % count]);
    }
    gc->sessionDataBig->regionSetting = menu.matchRegion;
    menu.SetRegionText();
    gc->saveLoad->SaveSettings();
}

}  // namespace

void MenuGUI::PressedIncreaseRegion() {
    stepRegion(*this, true);
}

void MenuGUI::PressedDecreaseRegion() {
    stepRegion(*this, false);
}

// Timed steps of the panel

Routine MenuGUI::SetGameBrowserHeadingsSize(Ref<Node> headings) {
    // The heading texts were written in the same frame as the start; a frame later their
    // rectangles can reflect the new words.
    co_await nextFrame();
    for (const char* name : {"PasswordProtectedHeading", "NumPlayersHeading", "GameNameHeading", "HostNameHeading",
                             "LevelNameHeading", "MutatorsHeading", "VersionNumHeading"}) {
        const Ref<RectNode> heading = componentOf<RectNode>(findBelow(headings, name));
        const Ref<RectNode> text = heading ? componentOf<RectNode>(heading->node()->find("Text")) : Ref<RectNode>();
        if (heading && text) {
            // Half the text's width plus 20, so a text 200 wide gives a heading of 120. The height
            // isn't touched.
            heading->setSizeDelta({text->rect().width * 0.5F + 20, heading->sizeDelta().y});
        }
    }
}

// Sets the list's scroll bar back to 1. With doYield it does so a frame later, after the rows made
// in this frame; the bar is looked up afresh and may be missing.
Routine MenuGUI::SetGameListingScrolling(bool doYield) {
    if (doYield) {
        co_await nextFrame();
    }
    curScrollBar = componentOf<ScrollBar>(findBelow(gameBrowser, "Scrollbar"));
    if (curScrollBar) {
        curScrollBar->setValue(1);
    }
}

Routine MenuGUI::DelaySelectJoinRefreash() {
    co_await nextFrame();
    if (const Ref<MenuButtonHelper> refresh =
            componentOf<MenuButtonHelper>(findBelow(joinControl(*this, "MobileSwitch"), "RefreshGamesButton"))) {
        // Acts as if the pointer had entered the refresh button, a frame after opening, when the
        // rest of the opening has already made its own selection.
        refresh->onPointerEnter({});
    }
}

// Failures and closing

void MenuGUI::ListMatchesFailed(std::string failReason, bool useDB) {
    // With useDB the reason is a key of the interface texts; without it, the reason is shown word
    // for word.
    setStatus(*this, useDB ? interfaceText(failReason) : failReason);
}

void MenuGUI::CloseMultiplayerJoin() {
    // A quick join whose rooms have not come yet is given up with the browser.
    pressedQuickJoin = false;
    justFilteredReverse = false;
    // The starting value differs by build. Resetting it with the direction means that the next
    // opening doesn't inherit the last heading pressed.
    prevMultFilter = gc->phoneVersion ? "MatchRuleAll" : "None";
    if (multiplayerJoin) {
        closePanel(*this, multiplayerJoin, multiplayerJoinContent, {}, "");
    }
    if (multiplayerMenuContent) {
        // Follows the closing of the panel, so the selection ends on the button of the online menu
        // that leads to the browser, and not on a control that has just been put away.
        setCurrentSelect(componentOf<Selectable>(findBelow(multiplayerMenuContent, "MultiplayerJoinButton")));
    }
}

void MenuGUI::PressedCloseMultiplayerJoin() {
    playSound("OpenMenu");
    // Set before closing, and just for a close by the player's press; code that calls
    // CloseMultiplayerJoin directly doesn't ask for the notice to be passed over.
    FakeServerNotice::SetIgnoreNoticeOnce();
    CloseMultiplayerJoin();
}

}  // namespace gorvanth
