// Announcements: a key and up to three values travel to every peer, which builds the coloured chat line from its own
// name tables and applies what the key changes (challenges, seed, player-versus-player mode, the elevator's floor, or
// the end of its own game). The server passes on a client's announcement only for the keys that a client may send.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/text/rich_text.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/chatlog.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/scrolling_menu.h"
#include "net/chat/chat_lines.h"
#include "net/chat/room_owner.h"
#include "net/multiplayer_agents_gui.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "net/room_server.h"
#include "progression/unlocks.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// Who may have the server pass an announcement on.
enum class Announcer { Client, RoomOwner, Never };

// Sorts a key by exact, case-sensitive comparison. A key in neither list counts as Never, among
// them "LeftGame", "KickedPlayer", "BannedPlayer", "OwnerLeftRoom" and "newHostPlayer". A new key
// that clients should announce therefore has to be entered here as well as in buildLine. The
// server's own announcements don't pass through this check.
Announcer announcerOf(std::string_view key) {
    static constexpr std::string_view kClientKeys[] = {"AcceptedQuest",
                                                       "AllQuestsComplete",
                                                       "ChoseDisaster",
                                                       "ChoseTrait",
                                                       "CompletedBigQuest",
                                                       "CompletedQuest",
                                                       "DeselectedCharacter",
                                                       "DiedAgent",
                                                       "DiedOther",
                                                       "DiedPlayer",
                                                       "DiedSelf",
                                                       "FailedBigQuest",
                                                       "FailedQuest",
                                                       "FinishedLevel",
                                                       "JoinedGame",
                                                       "JoinedLevel",
                                                       "KnockedOutAgent",
                                                       "KnockedOutOther",
                                                       "KnockedOutPlayer",
                                                       "KnockedOutSelf",
                                                       "LevelUp",
                                                       "NeedsMoreTime",
                                                       "ReadyForNextLevel",
                                                       "RevivedAgent",
                                                       "SelectedCharacter",
                                                       "SelectedCharacterCustom",
                                                       "Suicided",
                                                       "WaitingForTwitchVoteDisasters",
                                                       "WaitingForTwitchVoteTraits",
                                                       "WantsToGo",
                                                       "WonGame"};
    static constexpr std::string_view kRoomOwnerKeys[] = {
        "AddedChallenge", "RemovedChallenge", "ClearedAllChallenges", "AddedSeed",
        "RemovedSeed",    "ChangedPVPMode",   "LoadedNewChallenges"};
    for (const std::string_view known : kClientKeys) {
        if (key == known) {
            return Announcer::Client;
        }
    }
    for (const std::string_view known : kRoomOwnerKeys) {
        if (key == known) {
            return Announcer::RoomOwner;
        }
    }
    return Announcer::Never;
}

std::string T(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

std::string inTable(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(key, table);
}

/// The reason of a death or knock-out, from the table that the number names.
std::string reasonText(std::string_view key, int table) {
    // Table 0 is the interface, 1 the items, and any other number, negative ones included, the
    // objects. The number comes from the fourth value of the death and knock-out keys.
    if (table == 0) {
        return inTable(key, "Interface");
    }
    return inTable(key, table == 1 ? "Item" : "Object");
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

int colourNumber(const std::string& text) {
    // Text that isn't a whole number gives 0, the same value that ownPlayerColour gives when this
    // peer has no player. Comparisons of the two must therefore rule out 0 first.
    return wholeNumber(text).value_or(0);
}

/// The colour of this peer's own player. The server takes a kicked, banned or leaving player's agent away before it
/// says so, and its removal may come in a frame ahead of the saying: the agent then is destroyed here, but readable
/// until the floor's reclaim, and its colour still names it.
int ownPlayerColour() {
    const auto* own = dynamic_cast<const Agent*>(gc->playerAgent.handle().find());
    return own != nullptr ? own->playerColor() : 0;
}

// True while the level loader restarts the game, and false when there is no loader. The receiver
// asks this before it sends its own player to the main menu by colour, so that a restart isn't cut
// short by a leaving or kicked line.
bool restartRuns() {
    return gc->loadLevel && gc->loadLevel->restartingGame;
}

void refreshPlayerList() {
    if (gc->phoneVersion && MultiplayerAgentsGUI::instance) {
        MultiplayerAgentsGUI::instance->DelayRefreashAgents();
    }
}

// Brings the run text and the open challenge menu up to date after the lists have changed. The
// flag says that the super special characters may have changed too; only then, and only on a peer
// that isn't the server, is the character select refreshed.
void refreshChallengeViews(bool superSpecials) {
    gc->SetDailyRunText();
    if (gc->mainGUI && gc->mainGUI->scrollingMenuScript) {
        gc->mainGUI->scrollingMenuScript->UpdateOtherVisibleMenus("Challenges");
    }
    if (!superSpecials || gc->serverPlayer) {
        return;
    }
    try {
        if (gc->mainGUI && gc->mainGUI->characterSelectScript) {
            gc->mainGUI->characterSelectScript->RefreshSuperSpecials();
        }
    } catch (const std::exception&) {
        // The character select reads the list again when it opens.
    }
}

/// The long-lived record takes copies of the controller's lists.
void copyChallengesIntoSession() {
    // Both lists are copied anew, so later changes to the controller's lists don't show in the
    // session record until this runs again. Every branch that adds, removes or clears a challenge
    // has to call it after its change.
    gc->sessionDataBig->challenges = makeShared<List<std::string>>(*gc->challenges);
    gc->sessionDataBig->originalChallenges = makeShared<List<std::string>>(*gc->originalChallenges);
}

/// The elevator's target level of a floor key, or none for any other text.
std::optional<int> floorLevel(std::string_view floor, bool quickGame) {
    static constexpr std::string_view kFloors[] = {"Floor1", "Floor2", "Floor3", "Floor4", "Floor5"};
    for (int index = 0; index < 5; ++index) {
        if (floor == kFloors[index]) {
            // Levels lie three apart, or two in a quick game: "Floor3" has index 2 and gives 1 + 3
            // * 2 = 7, or 1 + 2 * 2 = 5. "Floor1" is level 1 in both.
            return quickGame ? 1 + 2 * index : 1 + 3 * index;
        }
    }
    return std::nullopt;
}

/// The parts from which one announcement's line is built.
struct Line {
    // These three refer to the caller's strings and don't own them, so a Line must not outlive the
    // strings it was built from. Being references, they can't be pointed elsewhere later; a line
    // with another key needs a new Line.
    const std::string& key;
    const std::string& first;
    const std::string& second;
    int number;
    std::string colour;  ///< C
    std::string who;     ///< W, the name as it stands; it is set into the line as plain text

    /// Everything up to and including the key's own text: shape A without its closing tag.
    std::string head(std::string_view textKey) const {
        // The yellow span is left open on purpose, so that a shape can add more to it, as the seed
        // line does with its colon. Whoever calls this must close it.
        return "<color=" + colour + ">" + literalMarkup(who) + " </color><color=yellow>" + T(textKey);
    }
    // Most keys find their text under their own name: "LevelUp" looks up "MultMsg_LevelUp". The
    // overload with a parameter serves keys that borrow the text of another.
    std::string head() const { return head("MultMsg_" + key); }
    std::string shapeA() const { return head() + "</color>"; }
    std::string shapeB(const std::string& x) const { return head() + "</color><color=white> " + x + "</color>"; }
    std::string shapeQ(const std::string& x, std::string_view textKey) const {
        return head(textKey) + "</color><color=white> " + quoted(x) + "</color>";
    }
    std::string shapeQ(const std::string& x) const { return shapeQ(x, "MultMsg_" + key); }
    // Goes on from the head with three more spans: x in white, the joining words t2 in yellow, and
    // y in white. For a death that is the killer, the words between, and the reason.
    std::string shapeR(const std::string& x, const std::string& t2, const std::string& y) const {
        return head() + "</color><color=white> " + x + "</color><color=yellow> " + t2 + " </color><color=white>" + y +
               "</color>";
    }
    // Names no player: the system prefix comes first, then the key's text in yellow.
    std::string shapeS() const { return T("MultSysMsg") + "<color=yellow>" + T("MultMsg_" + key) + "</color>"; }
    std::string fallback() const { return "<color=yellow>" + T("MultMsg_" + key) + "</color> "; }

    /// The Chinese text of a key with its placeholders filled, "[color]" and "[agent1]" last.
    std::string chinese(std::string_view textKey, List<std::pair<std::string_view, std::string>> fills) const {
        // The fills run in order over the whole text, so a value set in by an early fill is
        // scanned again by the later ones. The announcer's name goes in last, and no fill runs
        // over it afterwards. The list is taken by value because the two common fills are added to
        // it here.
        std::string text = T(textKey);
        fills.add({"[color]", colour});
        fills.add({"[agent1]", literalMarkup(who)});
        for (const auto& [placeholder, value] : fills) {
            text = replaceAll(text, placeholder, value);
        }
        return text;
    }
    std::string chinese(List<std::pair<std::string_view, std::string>> fills = {}) const {
        return chinese("MultMsg_" + key + "_cn", std::move(fills));
    }
};

std::string challengeName(const std::string& key) {
    return gc->unlocks->GetChallengeName(key);
}

/// A text that the phone shows in its own words, and the desktop in ours from the interface table.
/// The phone's own words in a Chinese game; every other game says it in the table's words of its language.
std::string phoneOrOurs(std::string_view phone, std::string_view ourKey) {
    return gc->phoneVersion && gameInChinese() ? std::string(phone) : T(ourKey);
}

bool pvpOff(const std::string& first) {
    // Accepts the English or the Chinese word. Any other text, an empty one included, means that
    // the mode is on. The chat line and the switch of the mode itself both ask here, so they can't
    // disagree.
    return first == "Off" || first == "关";
}

/// The line of a key in the edition's form.
std::string buildLine(const Line& line, bool cn) {
    // The first branch that fits the key returns the finished line, and cn chooses between the
    // Chinese template and the coloured shapes. A few keys ignore cn and have one form. What the
    // first and second values mean depends on the key: an interface key, a name, a seed or a
    // reason. Nothing is changed here; the receiver applies the effects.
    const std::string& key = line.key;
    const std::string& first = line.first;
    const std::string& second = line.second;
    if (key == "AcceptedQuest") {
        return cn ? line.chinese({{"[quest]", T(first)}}) : line.shapeQ(T(first));
    }
    if (key == "AddedChallenge" || key == "RemovedChallenge") {
        return cn ? line.chinese({{"[challenge]", challengeName(first)}}) : line.shapeQ(challengeName(first));
    }
    if (key == "AddedSeed") {
        return cn ? line.chinese({{"[seed]", first}}) : line.head() + ": </color><color=white>" + first + "</color>";
    }
    if (key == "AllQuestsComplete" || key == "Suicided") {
        return line.shapeS();
    }
    if (oneOf(key, {"BannedPlayer", "ClearedAllChallenges", "CompletedBigQuest", "DeselectedCharacter",
                    "FailedBigQuest", "FinishedLevel", "KickedPlayer", "NeedsMoreTime", "ReadyForNextLevel",
                    "JoinedGame", "JoinedLevel", "LeftGame", "OwnerLeftRoom", "WonGame"})) {
        return cn ? line.chinese() : line.shapeA();
    }
    if (key == "BannedPlayer2" || key == "KickedPlayer2") {
        // The keys ending in 2 share the text of the plain ones: "KickedPlayer2" shows
        // "MultMsg_KickedPlayer". They differ in the receiver, which takes the player's name from
        // the first value.
        const std::string base = key == "BannedPlayer2" ? "BannedPlayer" : "KickedPlayer";
        return cn ? line.chinese("MultMsg_" + base + "_cn", {}) : line.head("MultMsg_" + base) + "</color>";
    }
    if (key == "ChangedPVPMode") {
        if (cn) {
            // The Chinese edition has a whole sentence for each state and needs no placeholder, so
            // it is looked up directly.
            return T(pvpOff(first) ? "MultMsg_ChangedPVP_off" : "MultMsg_ChangedPVP_on");
        }
        // The host sends its switch as the word "On" or "Off"; each reader sees that word in its own language.
        const std::string mode = oneOf(first, {"On", "Off"}) ? T(first) : first;
        return T("MultSysMsg") + "<color=yellow>" + T("MultMsg_ChangedPVPMode") + mode + "</color>";
    }
    if (key == "ChoseDisaster") {
        return line.head() + "</color><color=white> " + quoted(T("LevelFeeling" + first + "_Name")) + " </color>";
    }
    if (key == "ChoseTrait") {
        const std::string trait = inTable(first, "StatusEffect");
        return cn ? line.chinese({{"[trait]", trait}})
                  : line.head() + "</color><color=white> " + quoted(trait) + " </color><color=yellow>" +
                        T("MultMsg_ChoseTrait2") + "</color>";
    }
    if (key == "CompletedQuest") {
        // In multiplayer a reward of nuggets is worded as going to everyone; other rewards, and
        // single-player ones, use the plain wording.
        const bool everyone = gc->multiplayerMode && second == "Nugget";
        const std::string reward = inTable(second, "Item");
        // A number of 3 shows as "(3)" after the reward; 1 or less shows no count at all.
        const std::string count = line.number > 1 ? "(" + std::to_string(line.number) + ")" : "";
        if (cn) {
            return line.chinese(everyone ? "MultMsg_CompletedQuest2Everyone_cn" : "MultMsg_CompletedQuest_cn",
                                {{"[quest]", T(first)}, {"[reward]", reward + count}});
        }
        const std::string t2 = T(everyone ? "MultMsg_CompletedQuest2Everyone" : "MultMsg_CompletedQuest2");
        return line.head() + "</color><color=white> " + quoted(T(first)) + "</color><color=yellow> " + t2 +
               " </color><color=white>" + reward + "</color>" + (count.empty() ? "" : " " + count);
    }
    if (key == "DiedAgent" || key == "KnockedOutAgent") {
        // The first value is the killer's key in the agent table, the second the key of the
        // reason, and the number tells in which table that reason is found.
        const std::string killer = inTable(first, "Agent");
        const std::string reason = reasonText(second, line.number);
        return cn ? line.chinese({{"[agent2]", killer}, {"[reason]", reason}})
                  : line.shapeR(killer, T("MultMsg_" + key + "2"), reason);
    }
    if (key == "DiedPlayer" || key == "KnockedOutPlayer") {
        const std::string reason = reasonText(second, line.number);
        // The name is made literal for display, but the colour is looked up by the name as it was
        // sent, since the literal form might not match a player.
        return cn ? line.chinese({{"[agent2]", literalMarkup(first)},
                                  {"[reason]", reason},
                                  {"[color2]", ObjectMult::GetChatPlayerColor(first)}})
                  : line.shapeR(literalMarkup(first), T("MultMsg_" + key + "2"), reason);
    }
    if (oneOf(key, {"DiedOther", "DiedSelf", "KnockedOutOther", "KnockedOutSelf"})) {
        // No killer is named for these keys, so the reason moves up into the first value.
        const std::string reason = reasonText(first, line.number);
        return cn ? line.chinese({{"[reason]", reason}}) : line.shapeB(reason);
    }
    if (key == "FailedQuest") {
        if (cn) {
            return line.chinese({{"[quest]", T(first)}, {"[reason]", T(second)}});
        }
        // This form doesn't name the player who failed; only the Chinese template can, through its
        // placeholders.
        return "<color=yellow>" + T("MultMsg_FailedQuest") + "</color><color=white> " + quoted(T(first)) + " - " +
               T(second) + "</color>";
    }
    if (key == "LevelUp") {
        return cn ? line.chinese({{"[lv]", first}}) : line.shapeB(first);
    }
    if (key == "LoadedNewChallenges") {
        // An empty first value stands for a saved configuration instead of a named challenge. Only
        // the Chinese line shows which one was loaded.
        return cn ? line.chinese({{"[challenge]", first.empty() ? phoneOrOurs("配置存档", "MultMsg_SavedConfiguration")
                                                                : challengeName(first)}})
                  : line.shapeA();
    }
    if (key == "RemovedSeed") {
        return cn ? line.chinese({{"[seed]", first}}) : line.shapeA();
    }
    if (key == "RevivedAgent") {
        // The colour is the revived player's; the reviver is the announcer.
        if (cn) {
            std::string text = T("MultMsg_RevivedAgent_cn");
            for (const auto& [placeholder, value] :
                 List<std::pair<std::string_view, std::string>>{{"[color2]", line.colour},
                                                                {"[agent2]", literalMarkup(first)},
                                                                {"[color]", ObjectMult::GetChatPlayerColor(line.who)},
                                                                {"[agent1]", literalMarkup(line.who)}}) {
                // The same ordered filling as in Line::chinese, written out because the two
                // players swap roles: here the line's colour belongs to "[agent2]", and the
                // announcer's colour has to be looked up by name.
                text = replaceAll(text, placeholder, value);
            }
            return text;
        }
        // The copy swaps the names. If Ann announces that she revived Bob, who is Ann and first is
        // Bob; the copy's head then names Bob in the line's colour, and Ann follows in white.
        Line revived = line;
        revived.who = first;
        return revived.shapeB(literalMarkup(line.who));
    }
    if (key == "SelectedCharacter") {
        const std::string role = inTable(first, "Agent");
        if (cn) {
            // When the name found in the table contains "E_", the key itself is shown in its
            // place.
            return line.chinese({{"[role]", contains(role, "E_") ? first : role}});
        }
        const std::string built = line.shapeQ(role);
        return contains(built, "E_") ? line.shapeQ(first) : built;
    }
    if (key == "SelectedCharacterCustom") {
        return cn ? line.chinese("MultMsg_SelectedCharacter_cn", {{"[role]", first}})
                  : line.shapeQ(first, "MultMsg_SelectedCharacter");
    }
    if (key == "WaitingForTwitchVoteDisasters" || key == "WaitingForTwitchVoteTraits") {
        return line.shapeA();
    }
    if (key == "WantsToGo") {
        if (cn) {
            // An empty first value means the town, which only the Chinese line spells out.
            // Otherwise "Name" is appended for the lookup, so "Floor2" is shown by the text of
            // "Floor2Name".
            return line.chinese({{"[map]", first.empty() ? phoneOrOurs("城镇", "MultMsg_Town") : T(first + "Name")}});
        }
        return line.shapeA() + (first.empty() ? "" : " (" + T(first + "Name") + ")");
    }
    if (key == "newHostPlayer") {
        // The phone's words run on from the name; ours stand a blank apart from it.
        const std::string gap = gc->phoneVersion && gameInChinese() ? "" : " ";
        return "<color=#bfff3f>" + literalMarkup(first) + "</color><color=#00FFFF>" + gap +
               phoneOrOurs("已成为当前房间管理员！", "MultMsg_NowRunsTheRoom") + "</color>";
    }
    // A key without a branch still gives a line: its "MultMsg_" text in yellow, with no name and
    // no values.
    return line.fallback();
}

}  // namespace

// Sending -----------------------------------------------------------------------------------------------------------

void ObjectMult::SendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                      int myMessage4) {
    // Outside multiplayer an announcement has no effect at all, so callers needn't check the mode
    // first.
    if (!gc->multiplayerMode) {
        return;
    }
    // The server sends to the peers directly, and its keys and values skip the checks of
    // OnCmdSendChatAnnouncement. A client can only ask the server, which decides whether to pass
    // the announcement on.
    if (gc->serverPlayer) {
        RpcSendChatAnnouncement(myMessage, myMessage2, myMessage3, myMessage4);
    } else {
        CmdSendChatAnnouncement(myMessage, myMessage2, myMessage3, myMessage4);
    }
}

// Runs on the server for a client's request. The key's permission comes first, then the sending
// rate, then the name and the tags are put right, and only what is left goes out to the peers. A
// refused request ends here without an answer to the client.
void ObjectMult::OnCmdSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                           int myMessage4) {
    const Shared<NetworkConnection> from = currentSender();
    // Without a connection, -1 stands in for its number in the log lines; the check of the name
    // further down is then left out too.
    const int connection = from ? from->connectionId : -1;
    switch (announcerOf(myMessage)) {
        case Announcer::Never:
            logWarning("Announcement {} from connection {} is dropped: no client may send it.", myMessage, connection);
            return;
        case Announcer::RoomOwner:
            if (!senderIsRoomOwner()) {
                logWarning("Announcement {} from connection {} is dropped: only the room's owner may send it.",
                           myMessage, connection);
                return;
            }
            break;
        case Announcer::Client:
            break;
    }
    // Asked only after the key has been allowed, so refused keys never get as far as the rate
    // check.
    if (!senderWithinRate("CmdSendChatAnnouncement", kAnnouncementRate)) {
        return;
    }
    // The lines of a player's arrival and win name the player who says so, and a client says so only of itself: the
    // name is the one that the server knows for the component's player. A guest names itself as it typed its name,
    // which the server may have let it go by only in another form; only another name is worth a line.
    if (from && !from->isLocal() && oneOf(myMessage, {"JoinedGame", "JoinedLevel", "WonGame"}) &&
        myMessage2 != playerUniqueID()) {
        // This comparison decides only whether a warning is logged. A name that merely differs by
        // the form in which it was admitted is replaced silently; in both cases the player's known
        // name goes out.
        if (ObjectMultAgent::AdmittedName(myMessage2, netId()) != playerUniqueID()) {
            logWarning(
                "Announcement {} from connection {} names \"{}\", and goes on under its player's own name \"{}\".",
                myMessage, connection, myMessage2, playerUniqueID());
        }
        myMessage2 = playerUniqueID();
    }
    // A player's name is set into every line as plain text, and shows as the player typed it; every other value
    // goes into the markup as it stands, and loses its tags here.
    const bool firstNamesAPlayer =
        oneOf(myMessage, {"DiedPlayer", "KnockedOutPlayer", "RevivedAgent", "JoinedGame", "JoinedLevel", "WonGame"});
    RpcSendChatAnnouncement(myMessage, firstNamesAPlayer ? myMessage2 : withoutTags(myMessage2),
                            withoutTags(myMessage3), myMessage4);
}

// Receiving ---------------------------------------------------------------------------------------------------------

void ObjectMult::OnRpcSendChatAnnouncement(std::string myMessage, std::string myMessage2, std::string myMessage3,
                                           int myMessage4) {
    // The owner of a room leaves it as any player does; only the line says more.
    const bool ownerLeft = myMessage == "OwnerLeftRoom";
    if (ownerLeft) {
        // From here on the key tests treat the owner's leaving as "LeftGame", so its name, colour,
        // sound and effects are the same. Only the flag remembers the difference, for the log and
        // the line.
        myMessage = "LeftGame";
    }
    const std::string& key = myMessage;
    const Ref<Chatlog> log = gc->chatLog;
    // Until the chat log and its scroll bar exist, the announcement ends here: neither the line
    // nor any effect of the key is applied.
    if (!log || !log->scrollBar || !log->scrollBarGo) {
        logInfo("Too Early to send Chat Message " + key);
        return;
    }
    const bool scroll = chatShouldScroll();
    // With these four keys the third value is a colour number, and it colours the name in place of
    // the announcing agent's colour. For a revival it is the colour of the revived player, while
    // the agent here is the reviver.
    const bool fromOwnColour = oneOf(key, {"LeftGame", "KickedPlayer2", "BannedPlayer2", "RevivedAgent"});
    Line line{.key = key,
              .first = myMessage2,
              .second = myMessage3,
              .number = myMessage4,
              .colour = GetChatPlayerColor(fromOwnColour ? colourNumber(myMessage3) : agent->playerColor()),
              .who = playerUniqueID()};
    // For these keys the first value is the name to show. For the others the line names the player
    // of the component that received the call.
    if (oneOf(key, {"BannedPlayer2", "KickedPlayer2", "JoinedGame", "JoinedLevel", "LeftGame", "WonGame"})) {
        line.who = myMessage2;
    }
    logInfo(ownerLeft ? "OwnerLeftRoom" : key);
    // Line holds its key by reference, so this string needs a name and has to live until buildLine
    // has returned.
    const std::string ownerLeftKey = "OwnerLeftRoom";
    std::string text = buildLine(ownerLeft ? Line{.key = ownerLeftKey,
                                                  .first = line.first,
                                                  .second = line.second,
                                                  .number = line.number,
                                                  .colour = line.colour,
                                                  .who = line.who}
                                           : line,
                                 gc->chineseVersion);

    const Ref<Agent> own = gc->playerAgent;
    // True for an announcement by another player's component, and also on a peer that has no
    // player of its own.
    const bool other = agent != own;
    // Says whether the colour number in the third value is this peer's own. The test against 0
    // matters: a peer without a player has 0, and an empty or non-numeric third value also reads
    // as 0, so the two would otherwise match and send that peer to the main menu.
    const bool ownColour = ownPlayerColour() != 0 && ownPlayerColour() == colourNumber(myMessage3);
    bool sound = false;
    if (oneOf(key, {"AllQuestsComplete",
                    "ChoseDisaster",
                    "ChoseTrait",
                    "DeselectedCharacter",
                    "DiedAgent",
                    "DiedOther",
                    "DiedPlayer",
                    "DiedSelf",
                    "KnockedOutAgent",
                    "KnockedOutOther",
                    "KnockedOutPlayer",
                    "KnockedOutSelf",
                    "FinishedLevel",
                    "JoinedGame",
                    "JoinedLevel",
                    "LevelUp",
                    "NeedsMoreTime",
                    "ReadyForNextLevel",
                    "RevivedAgent",
                    "SelectedCharacter",
                    "SelectedCharacterCustom",
                    "WantsToGo",
                    "WonGame",
                    "BannedPlayer",
                    "KickedPlayer"})) {
        // These keys sound only for what others do; a player gets no sound for an announcement of
        // their own.
        sound = other;
    } else if (oneOf(key, {"BannedPlayer2", "KickedPlayer2", "LeftGame"})) {
        // A departure sounds on every peer with a player. Keys in neither list, such as the
        // challenge and seed changes, stay silent.
        sound = true;
    }

    if (key == "AddedChallenge") {
        // A peer that already has the challenge changes and refreshes nothing, so a repeated
        // announcement adds no second entry. Its chat line still appears.
        if (!gc->challenges->contains(myMessage2)) {
            gc->challenges->add(myMessage2);
            gc->originalChallenges->add(myMessage2);
            copyChallengesIntoSession();
            refreshChallengeViews(myMessage2 == "SuperSpecialCharacters");
        }
    } else if (key == "RemovedChallenge") {
        if (gc->challenges->contains(myMessage2)) {
            gc->challenges->remove(myMessage2);
            gc->originalChallenges->remove(myMessage2);
            copyChallengesIntoSession();
            refreshChallengeViews(myMessage2 == "SuperSpecialCharacters");
        }
    } else if (key == "ClearedAllChallenges") {
        gc->challenges->clear();
        gc->originalChallenges->clear();
        copyChallengesIntoSession();
        // The cleared list may have held the super special characters, so the character select is
        // always included.
        refreshChallengeViews(true);
    } else if (key == "AddedSeed") {
        gc->sessionDataBig->userSetSeed = myMessage2;
        gc->SetDailyRunText();
    } else if (key == "RemovedSeed") {
        gc->sessionDataBig->userSetSeed.clear();
        gc->SetDailyRunText();
    } else if (key == "BannedPlayer" || key == "KickedPlayer") {
        if (!other) {
            // The player concerned gets no line about it: an empty text is skipped at the end.
            // After a kick the method returns at once; after a ban it runs on, with no sound
            // because other is false, and still refreshes the quest text.
            text.clear();
            gc->loadLevel->QuitToMainMenu(key == "BannedPlayer" ? "Banned" : "Kicked");
            if (key == "KickedPlayer") {
                return;
            }
        }
        refreshPlayerList();
    } else if (key == "BannedPlayer2" || key == "KickedPlayer2") {
        // Here the component isn't taken to be that of the removed player, so each peer recognises
        // itself by the colour number. A running restart keeps it from quitting.
        if (ownColour && !restartRuns()) {
            gc->loadLevel->QuitToMainMenu(key == "BannedPlayer2" ? "Banned" : "Kicked");
        }
        refreshPlayerList();
    } else if (key == "LeftGame") {
        refreshPlayerList();
        // A peer that is told of its own leaving goes back to the main menu as disconnected,
        // unless a restart is running.
        if (ownColour) {
            logInfo("Disconnected, but not really?");
            if (!restartRuns()) {
                gc->loadLevel->QuitToMainMenu("Disconnected");
            }
        }
    } else if (key == "ChangedPVPMode") {
        gc->pvp = !pvpOff(myMessage2);
    } else if (key == "ChoseDisaster" || key == "ChoseTrait") {
        start(DoPauseLevelEndCountdowns(), "DoPauseLevelEndCountdowns");
    } else if (key == "DeselectedCharacter") {
        if (gc->serverPlayer) {
            // The server takes back the exceeded-points mark before it starts the later check. An
            // agent without custom character data has no mark to take back.
            if (agent->customCharacterData) {
                agent->customCharacterData->exceededPoints = false;
            }
            start(ExceedCheckLate(), "ExceedCheckLate");
        }
    } else if (key == "JoinedGame") {
        // The phone's online rooms are served by room servers, which run as the desktop game does.
        if (gc->serverPlayer && (gc->phoneVersion || RoomServer::request) && MultiplayerAgentsGUI::instance) {
            MultiplayerAgentsGUI::instance->CheckDuplicate();
        }
        refreshPlayerList();
    } else if (key == "WaitingForTwitchVoteDisasters" || key == "WaitingForTwitchVoteTraits") {
        if (own && own->objectMult) {
            // The announcer's agent is noted with this peer's own player, not with the component
            // that received the call.
            own->objectMult->pauseEndLevelCountdowns.add(agent);
        }
    } else if (key == "WantsToGo") {
        if (gc->serverPlayer) {
            // Only the five floor keys move the elevator: "Floor2" sets level 4, or 3 in a quick
            // game. An empty value, the town, leaves the level as it was.
            if (const std::optional<int> level = floorLevel(myMessage2, gc->challenges->contains("QuickGame"))) {
                gc->sessionDataBig->elevatorLevel = *level;
            }
        }
    }

    // The sound is played on this peer's own player, so a peer without one hears nothing.
    if (sound && own) {
        gc->audioHandler->PlayMust(own, "ChatAnnouncement");
    }
    logInfo(text);
    if (!text.empty()) {
        log->AddChatlogText_MulCheck(text, scroll);
    }
    // Done for every key that gets this far, not just the quest ones.
    if (const Ref<QuestText> quests = QuestText::instance) {
        quests->RefreshText();
        quests->StartIE_RefreshText();
    }
}

}  // namespace gorvanth
