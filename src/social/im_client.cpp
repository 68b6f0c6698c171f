/*
 * Runs one XMPP session over libstrophe and turns its stanzas into friend, request, presence and
 * profile events. Everything is driven by pump, which lets libstrophe read and write, checks the
 * deadlines and runs the completions queued in due. Queries go through request, which files a
 * callback in iqs under a fresh id; onIq or expireRequests takes it out and calls it. Connection
 * holds the state the handlers share, above all status and roster. init has to come before login,
 * and a sign-in counts as done when the roster request has ended. A lost session is taken up again
 * by resume, from pump.
 */
#include "social/im_client.h"

#include <filesystem>
#include <random>

#include <strophe.h>

#include "engine/io/calendar.h"
#include "platform/deployment_settings.h"
#include "social/im_client_connection.h"

namespace gorvanth {
namespace {

// Matches roster answers and pushes. The query in onConnected spells the same namespace out, so
// the two have to change together; the same holds for kTimeNs.
constexpr const char* kRosterNs = "jabber:iq:roster";
constexpr const char* kPrivateNs = "jabber:iq:private";
// Names the element that the private state is stored under. With another value, loadPrivateState
// would no longer find what was saved before.
constexpr const char* kStateNs = "gorvanth:im:state";
constexpr const char* kTimeNs = "urn:xmpp:time";
// Covers the whole sign-in, from the connect call to the end of the roster request, because status
// stays LoggingIn until then.
constexpr float kLoginSeconds = 10;
/// How long a session whose link was lost waits before each try to sign in again.
constexpr auto kResumeDelay = std::chrono::seconds(3);

// XEP-0106: what an address's node may not hold, and how it is written instead.
constexpr std::pair<char, std::string_view> kEscapes[] = {
    {'\\', "\\5c"}, {' ', "\\20"}, {'"', "\\22"}, {'&', "\\26"}, {'\'', "\\27"},
    {'/', "\\2f"},  {':', "\\3a"}, {'<', "\\3c"}, {'>', "\\3e"}, {'@', "\\40"},
};

bool loopback(std::string_view host) {
    return host == "localhost" || host.starts_with("127.") || host == "::1";
}

std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(calendarNow().time_since_epoch()).count();
}

// Reads a UTC stamp of the form YYYY-MM-DDThh:mm:ss into Unix seconds; whatever follows the
// seconds, such as a fraction or a zone letter, is ignored. Text that is too short or doesn't
// parse gives 0, which onConnected takes as no time at all.
std::int64_t parseStamp(std::string_view stamp) {
    std::tm parts{};
    if (stamp.size() < 19 ||
        std::sscanf(std::string(stamp).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
        return 0;
    }
    // std::tm counts years from 1900 and months from 0, so year 2000 becomes 100 and month 03
    // becomes 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the parts as UTC; mktime would shift them by the machine's own time zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

// Called by libstrophe from within xmpp_run_once. Any event other than a connect is handled as the
// end of the link, both for a session that was running and for a sign-in that failed.
void onConnectionEvent(xmpp_conn_t* /*conn*/, xmpp_conn_event_t event, int /*error*/, xmpp_stream_error_t* streamError,
                       void* userdata) {
    auto& connection = *static_cast<ImClient::Connection*>(userdata);
    if (event == XMPP_CONN_CONNECT) {
        connection.onConnected();
        return;
    }
    // Noted now, because status is overwritten before the sign-in's completion is dealt with
    // below.
    const bool wasLoggingIn = connection.status == im::LoginStatus::LoggingIn;
    if (connection.status == im::LoginStatus::LoggedIn) {
        // The link was lost under a session: it signs in again by itself, as soon as the server answers.
        logWarning("The link to the messaging server was lost; signing in again");
        List<std::string> friends;
        // The friends are copied here because the login that resume makes clears the roster.
        // tellChangesSince later compares this list with the new roster.
        for (const auto& [user, contact] : connection.roster) {
            if (contact.subscription == "both") {
                friends.add(user);
            }
        }
        connection.friendsBefore = std::move(friends);
        connection.resumeAt = ImClient::Connection::Clock::now() + kResumeDelay;
    }
    // Has to come before expireRequests: that calls the roster callback of onConnected with null,
    // which would turn a status of LoggingIn into LoggedIn on a dead link.
    connection.status = im::LoginStatus::NotLoggedIn;
    connection.expireRequests(true);
    if (wasLoggingIn && connection.loginDone) {
        const std::string text = streamError && streamError->text ? streamError->text : "无法连接消息服务器";
        // std::exchange empties loginDone, so the caller hears of this sign-in once even if
        // another path looks at it afterwards.
        connection.later([done = std::exchange(connection.loginDone, {}), text] { done(im::kCodeFailed, text); });
    }
}

// Registered in login without a filter, so it gets stanzas of every kind and sorts them by element
// name; other names are ignored.
int onStanza(xmpp_conn_t* /*conn*/, xmpp_stanza_t* stanza, void* userdata) {
    auto& connection = *static_cast<ImClient::Connection*>(userdata);
    const std::string_view name = xmpp_stanza_get_name(stanza) ? xmpp_stanza_get_name(stanza) : "";
    guarded("Error in the messaging client: ", name, [&] {
        if (name == "iq") {
            connection.onIq(stanza);
        } else if (name == "presence") {
            connection.onPresence(stanza);
        } else if (name == "message") {
            connection.onMessage(stanza);
        }
    });
    // A nonzero result keeps the handler registered; with 0 libstrophe would drop it after the
    // first stanza.
    return 1;
}

}  // namespace

// Makes text fit for both element content and quoted attribute values. Call it once per value: a
// second pass would escape the ampersands written by the first. Bytes of multi-byte UTF-8
// characters match no case and pass through unchanged.
std::string xmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

// Copies the value, since libstrophe's pointer belongs to the stanza. A null stanza and a missing
// attribute both give an empty string, so callers can pass on the result of a failed lookup
// unchecked, but can't tell a missing attribute from an empty one.
std::string attribute(xmpp_stanza_t* stanza, const char* name) {
    const char* value = stanza ? xmpp_stanza_get_attribute(stanza, name) : nullptr;
    return value ? value : "";
}

std::string childText(xmpp_stanza_t* stanza, const char* name) {
    xmpp_stanza_t* child = stanza ? xmpp_stanza_get_child_by_name(stanza, name) : nullptr;
    if (!child) {
        return "";
    }
    // libstrophe returns this text as a fresh allocation, which has to go back through xmpp_free
    // with the stanza's own context; hence the copy before it is freed.
    char* text = xmpp_stanza_get_text(child);
    std::string copy = text ? text : "";
    if (text) {
        xmpp_free(xmpp_stanza_get_context(child), text);
    }
    return copy;
}

// Maps a failed answer to a result code. Null stands for a request that expireRequests ended, so a
// lost link is reported as a timeout as well. Conditions without a case of their own become
// kCodeFailed.
int errorCode(xmpp_stanza_t* answer) {
    if (!answer) {
        return im::kCodeTimeout;
    }
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(answer, "error");
    if (error && xmpp_stanza_get_child_by_name(error, "item-not-found")) {
        return im::kCodeNotFound;
    }
    if (error &&
        (xmpp_stanza_get_child_by_name(error, "forbidden") || xmpp_stanza_get_child_by_name(error, "not-allowed"))) {
        return im::kCodeRefused;
    }
    return im::kCodeFailed;
}

// Gives the name of the first element inside the error, for example item-not-found, and plain
// "error" when there is none to name.
std::string errorText(xmpp_stanza_t* answer) {
    if (!answer) {
        return "消息服务器没有回应";
    }
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(answer, "error");
    xmpp_stanza_t* condition = error ? xmpp_stanza_get_children(error) : nullptr;
    return condition && xmpp_stanza_get_name(condition) ? xmpp_stanza_get_name(condition) : "error";
}

// Writes a user id as the node part of an address: "a b@c" becomes "a\20b\40c". The backslash is
// escaped too, so an id that really contains the text "\40" is written "\5c40" and comes back
// unchanged through imUserIdOfNode.
std::string imJidNode(std::string_view userId) {
    std::string node;
    for (const char c : userId) {
        std::string_view replacement;
        for (const auto& [reserved, escaped] : kEscapes) {
            if (c == reserved) {
                replacement = escaped;
            }
        }
        if (replacement.empty()) {
            node.push_back(c);
        } else {
            node += replacement;
        }
    }
    return node;
}

// Reverses imJidNode in a single pass from left to right. Text already decoded is not looked at
// again, so "\5c40" gives "\40" and not "@". A backslash that starts no known escape is kept as it
// is.
std::string imUserIdOfNode(std::string_view node) {
    std::string userId;
    for (std::size_t at = 0; at < node.size(); ++at) {
        bool replaced = false;
        for (const auto& [reserved, escaped] : kEscapes) {
            if (node.substr(at, escaped.size()) == escaped) {
                userId.push_back(reserved);
                // Skips the rest of the escape; the loop's own step adds the last one. For "a\40b"
                // the match is at 1, at becomes 3, and the next round reads the "b" at 4.
                at += escaped.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            userId.push_back(node[at]);
        }
    }
    return userId;
}

// Turns an address into a user id, dropping the resource after the slash. The result is empty for
// an address without a node, such as the server's own, and for one on another domain, so callers
// treat empty as "not one of our users".
std::string ImClient::Connection::userOf(std::string_view jid) const {
    const std::size_t at = jid.find('@');
    if (at == std::string_view::npos) {
        return "";
    }
    std::string_view host = jid.substr(at + 1);
    host = host.substr(0, host.find('/'));
    return host == domain ? imUserIdOfNode(jid.substr(0, at)) : std::string();
}

// Does nothing without a connection, and only logs XML that can't be parsed. The caller isn't told
// in either case; a query sent through request then ends at its deadline.
void ImClient::Connection::sendXml(const std::string& xml) {
    if (!conn) {
        return;
    }
    xmpp_stanza_t* stanza = xmpp_stanza_new_from_string(ctx, xml.c_str());
    if (!stanza) {
        logError("IM => 无法组成消息");
        return;
    }
    xmpp_send(conn, stanza);
    // Gives up the reference made by parsing; xmpp_send has already written the stanza into its
    // own queue.
    xmpp_stanza_release(stanza);
}

// Sends a query and keeps its callback until the answer comes. The callback gets the stanza for a
// result and for an error alike, and null when the request expired or the link ended, so it has to
// cope with all three.
void ImClient::Connection::request(std::string xml, std::function<void(xmpp_stanza_t*)> answer) {
    const std::string id = newId();
    for (std::size_t slot = xml.find("@ID@"); slot != std::string::npos; slot = xml.find("@ID@", slot)) {
        xml.replace(slot, 4, id);
    }
    // Filed before sending, so that a query that could not be sent still has a deadline and its
    // callback is still called.
    iqs.set(id,
            Pending{.answer = std::move(answer),
                    .deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(kRequestSeconds * 1000))});
    sendXml(xml);
}

// Ends the requests that are past their deadline, or the whole set when the link is gone, by
// calling their callbacks with null.
void ImClient::Connection::expireRequests(bool all) {
    const Clock::time_point now = Clock::now();
    // The ids are gathered first because a callback may call request, which would change iqs in
    // the middle of the walk. Requests added that way are not in this list and stay pending.
    List<std::string> ended;
    for (const auto& [id, pending] : iqs) {
        if (all || pending.deadline < now) {
            ended.add(id);
        }
    }
    for (const std::string& id : ended) {
        const std::function<void(xmpp_stanza_t*)> answer = iqs[id].answer;
        // Removed before the callback runs, so that nothing it does can lead to the same request
        // being answered twice. archiveQueries is keyed by the same ids and must not keep an entry
        // for an ended request.
        iqs.remove(id);
        archiveQueries.remove(id);
        answer(nullptr);
    }
}

// Drops the link and what was learned over it. It can be called without a connection, as login
// does the first time. loginDone is left alone; whoever ends a sign-in has to deal with it.
void ImClient::Connection::disconnect() {
    if (conn) {
        xmpp_disconnect(conn);
        xmpp_conn_release(conn);
        // Null before the callbacks below run, so that one which tries to send finds no connection
        // instead of a released one.
        conn = nullptr;
    }
    // Set before expireRequests for the same reason as in onConnectionEvent: the roster callback
    // must not find LoggingIn.
    status = im::LoginStatus::NotLoggedIn;
    expireRequests(true);
    roster.clear();
    pendingIn.clear();
    blocked.clear();
    deletedConvs.clear();
}

// Starts the queries that fill the new session. Just the roster request decides when the sign-in
// is complete; the time, the blocklist, the private state and the profile may arrive later or fail
// without holding it up.
void ImClient::Connection::onConnected() {
    const auto rosterLoaded = [this](xmpp_stanza_t* answer) {
        xmpp_stanza_t* query = answer ? xmpp_stanza_get_child_by_ns(answer, kRosterNs) : nullptr;
        for (xmpp_stanza_t* item = query ? xmpp_stanza_get_children(query) : nullptr; item;
             item = xmpp_stanza_get_next(item)) {
            // Not a push: the roster is filled silently, or every friend would be announced as new
            // at each sign-in.
            onRosterItem(item, false);
        }
        // This callback also runs with null when disconnect or a lost link ends the request. The
        // status has been changed by then, and the sign-in must not complete.
        if (status != im::LoginStatus::LoggingIn) {
            return;
        }
        status = im::LoginStatus::LoggedIn;
        // After this presence the server starts to send that of the friends, so the roster must be
        // filled first: onPresence ignores users it doesn't find there.
        sendOwnPresence();
        // Set only when a lost session is being resumed, and emptied here so that the comparison
        // is made once. An ordinary login has nothing to compare with.
        if (std::optional<List<std::string>> before = std::exchange(friendsBefore, std::nullopt)) {
            tellChangesSince(*before);
        }
        if (loginDone) {
            later([done = std::exchange(loginDone, {})] { done(0, ""); });
        }
    };
    request("<iq type=\"get\" id=\"@ID@\"><query xmlns=\"urn:xmpp:time\"/></iq>", [this](xmpp_stanza_t* answer) {
        xmpp_stanza_t* time = answer ? xmpp_stanza_get_child_by_ns(answer, kTimeNs) : nullptr;
        const std::int64_t utc = parseStamp(childText(time, "utc"));
        if (utc > 0) {
            // Kept as a difference, so serverNow needs no further query. If the server says 1000
            // while this machine says 940, the offset is 60, and a local 950 later reads as 1010.
            // Without a usable answer the former offset stays.
            serverOffset = utc - unixNow();
        }
    });
    request("<iq type=\"get\" id=\"@ID@\"><blocklist xmlns=\"urn:xmpp:blocking\"/></iq>",
            [this](xmpp_stanza_t* answer) {
                xmpp_stanza_t* list = answer ? xmpp_stanza_get_child_by_name(answer, "blocklist") : nullptr;
                for (xmpp_stanza_t* item = list ? xmpp_stanza_get_children(list) : nullptr; item;
                     item = xmpp_stanza_get_next(item)) {
                    const std::string user = userOf(attribute(item, "jid"));
                    if (!user.empty()) {
                        blocked.addOnce(user);
                    }
                }
            });
    loadPrivateState();
    fetchProfiles({userId}, [this](List<std::optional<ImUserProfile>> profiles) {
        if (profiles.first()) {
            ownProfile = *profiles.first();
        }
    });
    request("<iq type=\"get\" id=\"@ID@\"><query xmlns=\"jabber:iq:roster\"/></iq>", rosterLoaded);
}

// Compares the friends from before the link was lost with the roster just loaded. With a and b
// before and b and c now, c is reported as added, a as deleted, and statuses go out for b and c.
void ImClient::Connection::tellChangesSince(const List<std::string>& before) {
    List<std::string> added;
    List<std::string> ended;
    List<ImUserStatus> statuses;
    for (const auto& [user, contact] : roster) {
        if (contact.subscription != "both") {
            continue;
        }
        if (!before.contains(user)) {
            added.add(user);
        }
        // login cleared the recorded presences along with the roster, so a friend whose presence
        // hasn't arrived yet is reported as NotLoggedIn. onPresence corrects that as soon as it
        // comes.
        statuses.add(statusOf(user));
    }
    for (const std::string& user : before) {
        const Contact* contact = roster.find(user);
        if (!contact || contact->subscription != "both") {
            ended.add(user);
        }
    }
    // What happened while the link was down reaches the lists as the events would have, and every friend's
    // presence as the server knows it now: those who left meanwhile sent nothing that came through.
    later([this, added, ended, statuses] {
        if (!added.empty() && events->friendsAdded) {
            events->friendsAdded(added);
        }
        if (!ended.empty() && events->friendsDeleted) {
            events->friendsDeleted(ended);
        }
        if (!statuses.empty() && events->statusChanged) {
            events->statusChanged(statuses);
        }
    });
}

// Handles answers to our own queries first, then requests made to this client. A result or error
// with an unknown id is dropped, as happens when it arrives after its deadline and the callback
// has already had null.
void ImClient::Connection::onIq(xmpp_stanza_t* stanza) {
    const std::string type = attribute(stanza, "type");
    const std::string id = attribute(stanza, "id");
    if (type == "result" || type == "error") {
        if (Pending* pending = iqs.find(id)) {
            // Copied out, because removing the entry destroys the function it holds, and because
            // the callback may itself add to iqs.
            const std::function<void(xmpp_stanza_t*)> answer = pending->answer;
            iqs.remove(id);
            answer(type == "result" ? stanza : stanza);
        }
        return;
    }
    const std::string from = attribute(stanza, "from");
    // Roster and block changes are taken from the server or from the user's own account. An
    // address on another domain gives an empty id here, which can't equal userId because login
    // refuses an empty one.
    const bool fromOwnServer = from.empty() || from == domain || userOf(from) == userId;
    if (type == "set" && fromOwnServer) {
        if (xmpp_stanza_t* query = xmpp_stanza_get_child_by_ns(stanza, kRosterNs)) {
            for (xmpp_stanza_t* item = xmpp_stanza_get_children(query); item; item = xmpp_stanza_get_next(item)) {
                onRosterItem(item, true);
            }
        }
        if (xmpp_stanza_t* block = xmpp_stanza_get_child_by_name(stanza, "block")) {
            for (xmpp_stanza_t* item = xmpp_stanza_get_children(block); item; item = xmpp_stanza_get_next(item)) {
                blocked.addOnce(userOf(attribute(item, "jid")));
            }
        }
        if (xmpp_stanza_t* unblock = xmpp_stanza_get_child_by_name(stanza, "unblock")) {
            for (xmpp_stanza_t* item = xmpp_stanza_get_children(unblock); item; item = xmpp_stanza_get_next(item)) {
                blocked.remove(userOf(attribute(item, "jid")));
            }
        }
    }
    // XMPP requires a reply to each get or set, even one that is not understood; results and
    // errors returned above and must not be replied to.
    if (type == "get" || type == "set") {
        const bool handled = type == "set" && fromOwnServer;
        sendXml(handled ? "<iq type=\"result\" id=\"" + xmlEscape(id) + "\" to=\"" + xmlEscape(from) + "\"/>"
                        : "<iq type=\"error\" id=\"" + xmlEscape(id) + "\" to=\"" + xmlEscape(from) +
                              "\"><error type=\"cancel\"><service-unavailable "
                              "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
    }
}

// Brings one contact up to date and, for a push, works out the event from the states before and
// after. From "none" to "both" is a friend added; from "both" to anything else, or removed, a
// friend deleted. A push that repeats the known state raises nothing.
void ImClient::Connection::onRosterItem(xmpp_stanza_t* item, bool push) {
    const std::string user = userOf(attribute(item, "jid"));
    if (user.empty()) {
        return;
    }
    // A copy, since the entry is changed or removed below and the old state is still needed for
    // the comparison.
    const Contact before = roster.getOr(user);
    const bool known = roster.contains(user);
    const std::string subscription = attribute(item, "subscription");
    if (subscription == "remove") {
        roster.remove(user);
    } else {
        Contact& contact = roster.getOrAdd(user);
        contact.subscription = subscription.empty() ? "none" : subscription;
        contact.asking = attribute(item, "ask") == "subscribe";
        contact.name = attribute(item, "name");
    }
    if (!push || !events) {
        return;
    }
    const Contact after = roster.getOr(user);
    const bool wasFriend = known && before.subscription == "both";
    const bool isFriend = roster.contains(user) && after.subscription == "both";
    if (!wasFriend && isFriend) {
        // The friendship settles any request this user had sent us, so it must not stay listed as
        // open.
        pendingIn.remove(user);
        later([this, user] {
            if (events->friendsAdded) {
                events->friendsAdded({user});
            }
        });
    } else if (wasFriend && !isFriend) {
        later([this, user] {
            if (events->friendsDeleted) {
                events->friendsDeleted({user});
            }
        });
    } else if (known && before.asking && !after.asking && after.subscription != "to" && !isFriend) {
        // Our request was turned down.
        later([this, user] {
            if (events->requestsDeleted) {
                events->requestsDeleted({user});
            }
        });
    }
}

// Handles friend requests, their withdrawal, and the coming and going of contacts. Users on other
// domains are ignored, and so are the remaining presence types.
void ImClient::Connection::onPresence(xmpp_stanza_t* stanza) {
    const std::string user = userOf(attribute(stanza, "from"));
    if (user.empty() || !events) {
        return;
    }
    const std::string type = attribute(stanza, "type");
    if (type == "subscribe") {
        ImPendency pendency{
            .userId = user, .nickname = childText(stanza, "nick"), .addWording = childText(stanza, "status")};
        // Recorded at once, even without a name, so that stillOpen can tell later whether the
        // request still stands.
        pendingIn.set(user, pendency);
        if (!pendency.nickname.empty()) {
            later([this, pendency] {
                if (events->friendRequests) {
                    events->friendRequests({pendency});
                }
            });
            return;
        }
        // A request that the server asks again by itself, as when its sender signs in while it is still open, comes
        // bare; the sender's name is then read from their profile.
        // A request that was answered, withdrawn or dropped with the session while the name was read is told of no
        // more, also when that happens between the name's arrival and the telling.
        const auto stillOpen = [this](const std::string& sender) { return pendingIn.contains(sender) && loggedIn(); };
        fetchProfiles({user}, [this, pendency, stillOpen](List<std::optional<ImUserProfile>> profiles) mutable {
            if (!stillOpen(pendency.userId)) {
                return;
            }
            if (!profiles.empty() && profiles.first()) {
                pendency.nickname = profiles.first()->nickname;
            }
            // Stored again so that the list of open requests holds the name just read. If the
            // profile gave none, the request is still reported, with an empty nickname.
            pendingIn.set(pendency.userId, pendency);
            later([this, pendency, stillOpen] {
                if (stillOpen(pendency.userId) && events->friendRequests) {
                    events->friendRequests({pendency});
                }
            });
        });
        return;
    }
    // remove tells whether a request was open. An unsubscribe without one falls through to the
    // type check below and ends there, as friendships that end are reported by onRosterItem.
    if (type == "unsubscribe" && pendingIn.remove(user)) {
        later([this, user] {
            if (events->requestsDeleted) {
                events->requestsDeleted({user});
            }
        });
        return;
    }
    if (!type.empty() && type != "unavailable") {
        return;
    }
    Contact* contact = roster.find(user);
    if (!contact) {
        return;
    }
    ImUserStatus status{.userId = user, .statusType = im::StatusType::NotLoggedIn};
    // Starts from the known version, so that a contact going offline, whose presence carries none,
    // doesn't look like a changed profile.
    std::string profileVersion = contact->profileVersion;
    if (type.empty()) {
        xmpp_stanza_t* mark = xmpp_stanza_get_child_by_ns(stanza, "gorvanth:im");
        const std::string kind = attribute(mark, "status");
        // A presence without our mark gives an empty kind and counts as Online, since being sent
        // at all means that the contact is there.
        status.statusType = kind == "2"   ? im::StatusType::Offline
                            : kind == "0" ? im::StatusType::Unknown
                                          : im::StatusType::Online;
        status.customText = childText(stanza, "status");
        profileVersion = attribute(mark, "profile");
    }
    // The first version seen is only recorded: from empty to "5" raises nothing, while from "5" to
    // "6" reports an updated profile.
    const bool profileChanged = !contact->profileVersion.empty() && profileVersion != contact->profileVersion;
    contact->presence = status;
    contact->profileVersion = profileVersion;
    later([this, status, profileChanged] {
        if (events->statusChanged) {
            events->statusChanged({status});
        }
        if (profileChanged && events->friendProfilesUpdated) {
            events->friendProfilesUpdated({ImFriendProfileUpdate{.userId = status.userId}});
        }
    });
}

// Sends what onPresence reads at the other end. An unset status goes out as 1, which is read there
// as Online, and the profile version lets friends notice a change without asking for the profile.
void ImClient::Connection::sendOwnPresence() {
    const int kind = ownStatus.statusType ? static_cast<int>(*ownStatus.statusType) : 1;
    std::string xml = "<presence>";
    if (!ownStatus.customText.empty()) {
        xml += "<status>" + xmlEscape(ownStatus.customText) + "</status>";
    }
    xml += "<x xmlns=\"gorvanth:im\" status=\"" + std::to_string(kind) + "\" profile=\"" +
           std::to_string(ownProfileVersion) + "\"/></presence>";
    sendXml(xml);
}

// Answers from what is already known, without a query. An unset own status counts as Online, the
// same as sendOwnPresence announces.
ImUserStatus ImClient::Connection::statusOf(std::string_view user) const {
    if (user == userId) {
        ImUserStatus own = ownStatus;
        own.userId = std::string(user);
        if (!own.statusType) {
            own.statusType = im::StatusType::Online;
        }
        return own;
    }
    const Contact* contact = roster.find(user);
    if (contact && contact->presence) {
        return *contact->presence;
    }
    // The server passes on the presence of these contacts, so having none recorded means they are
    // not signed in. For anyone else silence says nothing, hence Unknown below.
    if (contact && (contact->subscription == "to" || contact->subscription == "both")) {
        return ImUserStatus{.userId = std::string(user), .statusType = im::StatusType::NotLoggedIn};
    }
    return ImUserStatus{.userId = std::string(user), .statusType = im::StatusType::Unknown};
}

void ImClient::Connection::loadPrivateState() {
    request(std::string("<iq type=\"get\" id=\"@ID@\"><query xmlns=\"") + kPrivateNs + "\"><state xmlns=\"" + kStateNs +
                "\"/></query></iq>",
            [this](xmpp_stanza_t* answer) {
                xmpp_stanza_t* query = answer ? xmpp_stanza_get_child_by_ns(answer, kPrivateNs) : nullptr;
                xmpp_stanza_t* state = query ? xmpp_stanza_get_child_by_ns(query, kStateNs) : nullptr;
                for (xmpp_stanza_t* item = state ? xmpp_stanza_get_children(state) : nullptr; item;
                     item = xmpp_stanza_get_next(item)) {
                    const std::string user = attribute(item, "user");
                    const char* kind = xmpp_stanza_get_name(item);
                    // Whitespace between the elements comes as nodes without a name or attributes,
                    // and is skipped here.
                    if (user.empty() || kind == nullptr) {
                        continue;
                    }
                    if (std::string_view(kind) == "blocked") {
                        blockedNicknames.set(user, attribute(item, "nick"));
                    } else {
                        // Any element not named "blocked" is read as a deleted conversation; a
                        // missing or unreadable time becomes 0.
                        deletedConvs.set(user, std::atoll(attribute(item, "at").c_str()));
                    }
                }
            });
}

// Private storage replaces the stored element as a whole, so both maps are written out in full
// each time, and both must be complete in memory when this is called. The answer is ignored.
void ImClient::Connection::savePrivateState() {
    std::string xml = std::string("<iq type=\"set\" id=\"@ID@\"><query xmlns=\"") + kPrivateNs + "\"><state xmlns=\"" +
                      kStateNs + "\">";
    for (const auto& [user, at] : deletedConvs) {
        xml += "<deleted user=\"" + xmlEscape(user) + "\" at=\"" + std::to_string(at) + "\"/>";
    }
    for (const auto& [user, nickname] : blockedNicknames) {
        xml += "<blocked user=\"" + xmlEscape(user) + "\" nick=\"" + xmlEscape(nickname) + "\"/>";
    }
    request(xml + "</state></query></iq>", [](xmpp_stanza_t*) {});
}

ImClient& ImClient::instance() {
    static ImClient client;
    return client;
}

// Defined here, where Connection is a complete type, as the unique pointer to it needs.
ImClient::ImClient() = default;

ImClient::~ImClient() {
    uninit();
}

bool ImClient::initialised() const {
    return connection_ != nullptr;
}

// A second call while initialised returns 0 and ignores its arguments. Folders that can't be
// created don't make it fail either.
int ImClient::init(std::uint64_t appId, std::string configFolder, std::string logFolder) {
    if (connection_) {
        return 0;
    }
    std::error_code ignored;
    std::filesystem::create_directories(configFolder, ignored);
    std::filesystem::create_directories(logFolder, ignored);
    xmpp_initialize();
    connection_ = std::make_unique<Connection>();
    connection_->ctx = xmpp_ctx_new(nullptr, nullptr);
    connection_->appId = appId;
    // Points at this client's own member, so handlers set or replaced after init take effect as
    // well.
    connection_->events = &events;
    return 0;
}

int ImClient::uninit() {
    if (!connection_) {
        return im::kNotInitialised;
    }
    connection_->disconnect();
    for (const std::function<void()>& work : connection_->due) {
        work();
    }
    // The context may go only after disconnect has released the connection made from it, and
    // xmpp_shutdown comes last as the counterpart of xmpp_initialize in init.
    xmpp_ctx_free(connection_->ctx);
    connection_.reset();
    xmpp_shutdown();
    return 0;
}

// Has to be called regularly: without it nothing is sent or received, no deadline passes and no
// completion runs. Completions are run from here instead of from the stanza handlers, so one that
// calls login or logout doesn't release the connection while libstrophe is still using it.
void ImClient::pump() {
    if (!connection_) {
        return;
    }
    Connection& connection = *connection_;
    if (connection.conn) {
        // A timeout of 0 makes this return at once when nothing is waiting. It comes before the
        // deadline checks, so an answer that has already arrived wins over its own expiry.
        xmpp_run_once(connection.ctx, 0);
    }
    if (connection.resumeAt && connection.status == im::LoginStatus::NotLoggedIn &&
        Connection::Clock::now() > *connection.resumeAt) {
        resume();
    }
    if (connection.status == im::LoginStatus::LoggingIn && Connection::Clock::now() > connection.loginDeadline) {
        connection.disconnect();
        // Tested after disconnect, so that the caller isn't told twice should the closing link
        // have reported the failure already.
        if (connection.loginDone) {
            connection.later(
                [done = std::exchange(connection.loginDone, {})] { done(im::kCodeTimeout, "连接消息服务器超时"); });
        }
    }
    connection.expireRequests(false);
    // A completion may start new calls, whose completions wait for the next pump.
    for (const std::function<void()>& work : std::exchange(connection.due, {})) {
        work();
    }
}

// Starts a sign-in and returns. 0 means only that it was started; the outcome, including a connect
// call that fails at once, reaches done from a later pump. An earlier session is ended first.
int ImClient::login(std::string userId, std::string userSign, Plain done) {
    if (!connection_) {
        return im::kNotInitialised;
    }
    if (userId.empty()) {
        return im::kBadParameter;
    }
    Connection& connection = *connection_;
    connection.disconnect();
    // Cleared after disconnect, so that nothing noted while the old link closed can bring the old
    // session back beside the new one. resume puts friendsBefore back itself.
    connection.resumeAt.reset();
    connection.friendsBefore.reset();
    // Kept so that resume can sign in again without asking the caller.
    connection.signature = userSign;
    connection.domain = DeploymentSettings::get("im.domain");
    const std::string host = DeploymentSettings::get("im.host");
    // An unset or unreadable port gives 0, for which libstrophe takes its default.
    const int port = std::atoi(DeploymentSettings::get("im.port").c_str());
    connection.userId = userId;
    connection.ownProfile = ImUserProfile{.userId = userId};
    connection.ownStatus = ImUserStatus{.userId = userId};
    connection.conn = xmpp_conn_new(connection.ctx);
    // Each device of a player signs in beside the others, under a name of its own.
    std::random_device device;
    const std::string resource = fmt::format("game-{:08x}", device());
    xmpp_conn_set_jid(connection.conn, (connection.jidOf(userId) + "/" + resource).c_str());
    xmpp_conn_set_pass(connection.conn, userSign.c_str());
    // Plain sign-in only on this machine's own loopback; anywhere else the link must be encrypted.
    xmpp_conn_set_flags(connection.conn, loopback(host) ? XMPP_CONN_FLAG_DISABLE_TLS : XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_handler_add(connection.conn, onStanza, nullptr, nullptr, nullptr, &connection);
    connection.status = im::LoginStatus::LoggingIn;
    connection.loginDone = std::move(done);
    connection.loginDeadline =
        Connection::Clock::now() + std::chrono::milliseconds(static_cast<int>(kLoginSeconds * 1000));
    // Without a host, libstrophe finds the server from the domain of the address set above.
    if (xmpp_connect_client(connection.conn, host.empty() ? nullptr : host.c_str(), static_cast<unsigned short>(port),
                            onConnectionEvent, &connection) != XMPP_EOK) {
        connection.status = im::LoginStatus::NotLoggedIn;
        connection.later(
            [done = std::exchange(connection.loginDone, {})] { done(im::kCodeFailed, "无法连接消息服务器"); });
    }
    return 0;
}

// Repeats the last login for a lost session. login resets ownStatus and friendsBefore, so both are
// copied first and put back afterwards; otherwise friends would see a default status, and changes
// during the gap would go unreported.
void ImClient::resume() {
    Connection& connection = *connection_;
    const ImUserStatus ownStatus = connection.ownStatus;
    const std::optional<List<std::string>> friendsBefore = connection.friendsBefore;
    login(connection.userId, connection.signature, [this](int code, const std::string& text) {
        // friendsBefore marks a resumption still under way. A login or logout by the caller clears
        // it, and then no further try is planned. connection_ is tested because uninit may have
        // run in the meantime.
        if (code != 0 && connection_ && connection_->friendsBefore) {
            logWarning("The messaging server is still out of reach ({}); trying again", text);
            connection_->resumeAt = Connection::Clock::now() + kResumeDelay;
        }
    });
    connection.ownStatus = ownStatus;
    connection.friendsBefore = friendsBefore;
}

// Ends the session on purpose. Clearing both fields first keeps pump from signing in again, also
// when a lost session was waiting for its next try.
int ImClient::logout(Plain done) {
    if (!connection_) {
        return im::kNotInitialised;
    }
    connection_->resumeAt.reset();
    connection_->friendsBefore.reset();
    // Keeps onConnectionEvent from taking the closing link for a lost one, which it does when the
    // status is still LoggedIn.
    connection_->status = im::LoginStatus::LoggingOut;
    connection_->disconnect();
    if (done) {
        connection_->later([done] { done(0, ""); });
    }
    return 0;
}

// Empty while a sign-in is still under way and while a lost session waits to resume, although
// Connection still holds the id then.
std::string ImClient::loginUserId() const {
    return connection_ && connection_->loggedIn() ? connection_->userId : std::string();
}

im::LoginStatus ImClient::loginStatus() const {
    return connection_ ? connection_->status : im::LoginStatus::NotLoggedIn;
}

// Before init there is no offset to apply, so this machine's own clock is given.
std::int64_t ImClient::serverTime() const {
    return connection_ ? connection_->serverNow() : unixNow();
}

std::int64_t ImClient::Connection::serverNow() const {
    return unixNow() + serverOffset;
}

std::string ImClient::version() {
    return "gorvanth-im 1.0";
}

}  // namespace gorvanth
