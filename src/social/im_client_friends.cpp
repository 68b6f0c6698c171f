// Friends, requests, the black list, profiles and statuses.
#include <strophe.h>

#include "social/im_client_connection.h"

namespace gorvanth {
namespace {

// The publish-subscribe node that profiles are published to and queried from. profileXml repeats
// the same text as a literal for the namespace of its element, so changing the constant alone does
// not change what it writes.
constexpr const char* kProfileNode = "gorvanth:profile";
constexpr std::string_view kCustomPrefix = "Tag_Profile_Custom_";

// Puts a custom field's key into its full form, and leaves a key alone that already has the
// prefix: "Level" becomes "Tag_Profile_Custom_Level", and so does "Tag_Profile_Custom_Level".
// Callers may therefore use either form and still reach the same entry.
std::string customKey(std::string_view key) {
    return key.starts_with(kCustomPrefix) ? std::string(key) : std::string(kCustomPrefix) + std::string(key);
}

// Builds the item that modifySelfProfile publishes. profileOf reads the same layout back, so the
// element and attribute names here and there have to change together. The nickname and the custom
// fields are the user's own text and are escaped, as a quote or an angle bracket in them would
// otherwise break the stanza.
std::string profileXml(const ImUserProfile& profile) {
    std::string xml = "<profile xmlns=\"gorvanth:profile\"><nick>" + xmlEscape(profile.nickname) + "</nick>";
    for (const ImCustomString& custom : profile.customs) {
        xml += "<custom key=\"" + xmlEscape(custom.key) + "\" value=\"" + xmlEscape(custom.value) + "\"/>";
    }
    return xml + "</profile>";
}

// The id comes from the caller, because the stored item does not carry it. A profile without a
// nick element gives an empty nickname, not a failure.
ImUserProfile profileOf(std::string user, xmpp_stanza_t* profile) {
    ImUserProfile read{.userId = std::move(user), .nickname = childText(profile, "nick")};
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(profile); child; child = xmpp_stanza_get_next(child)) {
        // Text between the elements is also a child, and the library gives null as its name, so
        // the name is tested before it is compared.
        if (xmpp_stanza_get_name(child) && std::string_view(xmpp_stanza_get_name(child)) == "custom") {
            read.customs.add({.key = attribute(child, "key"), .value = attribute(child, "value")});
        }
    }
    return read;
}

/// The question for a user's profile, the newest item of their profile node; `to` is the escaped address.
std::string profileQuery(const std::string& to) {
    // The "@ID@" stays in the text until request() replaces it. The address is put in as it is,
    // which is why callers escape it first.
    return "<iq type=\"get\" id=\"@ID@\" to=\"" + to +
           "\"><pubsub xmlns=\"http://jabber.org/protocol/pubsub\"><items node=\"" + kProfileNode +
           "\" max_items=\"1\"/></pubsub></iq>";
}

/// Whether the answer is the server's refusal to pass anything of ours on, as it answers for a user who has blocked
/// us. A user without a profile yet answers that the item is not found, which is no refusal.
bool refusesUs(xmpp_stanza_t* answer) {
    // The answer must not be null here: addFriend tests for a timeout before it asks. An error
    // with any other condition, such as an item that is not found, gives false.
    xmpp_stanza_t* error =
        attribute(answer, "type") == "error" ? xmpp_stanza_get_child_by_name(answer, "error") : nullptr;
    return error && xmpp_stanza_get_child_by_name(error, "service-unavailable");
}

// Reads the subscription from this user's side: "to" means that we see the other's presence but
// they do not see ours, "from" is the reverse. An unknown or empty word counts as no relation.
im::Relation relationOf(std::string_view subscription) {
    if (subscription == "both") {
        return im::Relation::Both;
    }
    if (subscription == "to") {
        return im::Relation::OneWay;
    }
    if (subscription == "from") {
        return im::Relation::OtherWay;
    }
    return im::Relation::None;
}

/// Hands the server's answer to a request that only succeeds or fails to the caller's callback.
std::function<void(xmpp_stanza_t*)> plainAnswer(ImClient::Plain done) {
    // Anything but a "result" is a failure, including the null that stands for a timeout or an
    // ended connection; errorCode and errorText are then handed that null. An empty callback is
    // allowed, and addToBlackList uses one for an answer that nobody waits for.
    return [done = std::move(done)](xmpp_stanza_t* answer) {
        if (done) {
            const bool ok = answer && attribute(answer, "type") == "result";
            done(ok ? 0 : errorCode(answer), ok ? "" : errorText(answer));
        }
    };
}

}  // namespace

// Sends one query per user and calls `done` once, when the last one has been settled. Answers may
// come in any order, so each writes to the slot of its user's index. For users a, b and c, where b
// has no profile, the result is a's profile, null, c's profile. A user listed twice is asked for
// twice and fills two slots.
void ImClient::Connection::fetchProfiles(List<std::string> users,
                                         std::function<void(List<std::optional<ImUserProfile>>)> done) {
    struct Gathering {
        List<std::optional<ImUserProfile>> profiles;
        int waiting = 0;
        std::function<void(List<std::optional<ImUserProfile>>)> done;
    };
    // Shared by the answer callbacks, which outlive this call; the last of them to go frees it.
    const auto gathering = std::make_shared<Gathering>();
    gathering->profiles.resize(users.size());
    // The full count is set before the first query goes out, so that no early answer can bring it
    // to zero while others are still to be sent.
    gathering->waiting = users.size();
    gathering->done = std::move(done);
    // Without users no answer would ever arrive to trigger the completion, so it is queued for the
    // next pump. searchFriends relies on this when the id is not among the searched fields.
    if (users.empty()) {
        later([gathering] { gathering->done({}); });
        return;
    }
    for (int index = 0; index < users.size(); ++index) {
        const std::string user = users[index];
        request(profileQuery(xmlEscape(jidOf(user))), [this, gathering, index, user](xmpp_stanza_t* answer) {
            // Walks down the answer one level at a time; an error, a timeout or a missing level
            // leaves `profile` null, and the fallbacks below decide what the slot holds.
            xmpp_stanza_t* pubsub = answer && attribute(answer, "type") == "result"
                                        ? xmpp_stanza_get_child_by_name(answer, "pubsub")
                                        : nullptr;
            xmpp_stanza_t* items = pubsub ? xmpp_stanza_get_child_by_name(pubsub, "items") : nullptr;
            xmpp_stanza_t* item = items ? xmpp_stanza_get_child_by_name(items, "item") : nullptr;
            xmpp_stanza_t* profile = item ? xmpp_stanza_get_child_by_name(item, "profile") : nullptr;
            if (profile) {
                gathering->profiles[index] = profileOf(user, profile);
                // Remembered for later: addToBlackList takes the nickname from here, and a blocked
                // user's slot is filled from here once the server no longer answers for them.
                knownProfiles.set(user, *gathering->profiles[index]);
            } else if (user == userId) {
                // A user who has never been named has no profile yet.
                gathering->profiles[index] = ImUserProfile{.userId = user};
            } else if (blocked.contains(user)) {
                // A blocked user stays on the black list with the profile last read, or at least the id.
                gathering->profiles[index] =
                    knownProfiles.getOr(user, ImUserProfile{.userId = user, .nickname = blockedNicknames.getOr(user)});
            }
            // Counted down for failures and timeouts too, since a null answer also arrives here.
            // Leaving early above this line would keep the whole gathering from completing.
            if (--gathering->waiting == 0) {
                gathering->done(gathering->profiles);
            }
        });
    }
}

// Works in two steps: a look at the other's profile, then the subscription request. The return
// value 0 says only that the look was accepted for sending; `done` with 0 says that the request
// was sent, not that the other side agreed.
int ImClient::addFriend(std::string userId, std::string addWording, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    // Nobody can be their own friend, and an empty id would give an address without a user.
    if (userId.empty() || userId == connection.userId) {
        return im::kBadParameter;
    }
    // The server drops, unseen, a request to a user who has blocked the sender, yet keeps it here as asked, so that
    // the request could never be made again once the block is lifted. Such a user's server answers no question of
    // the sender's, so the request goes out only once a look at their profile was answered.
    const std::string to = xmlEscape(connection.jidOf(userId));
    // Built now and copied into the callback, so the request carries the nickname as it was at the
    // time of the call, even if it changes before the profile answer comes.
    const std::string subscribe = "<presence type=\"subscribe\" to=\"" + to + "\"><status>" + xmlEscape(addWording) +
                                  "</status><nick xmlns=\"http://jabber.org/protocol/nick\">" +
                                  xmlEscape(connection.ownProfile.nickname) + "</nick></presence>";
    connection.request(profileQuery(to), [&connection, subscribe, done](xmpp_stanza_t* answer) {
        // The null test has to come first, because refusesUs reads the answer. A "not found" for a
        // user without a profile passes on to the request, so new users can be added as well.
        if (!answer || refusesUs(answer)) {
            if (done) {
                done(answer ? im::kCodeRefused : im::kCodeTimeout, answer ? "对方拒绝接收" : errorText(answer));
            }
            return;
        }
        connection.sendXml(subscribe);
        if (done) {
            done(0, "");
        }
    });
    return 0;
}

// Removing a roster item also ends the presence subscriptions in both directions, so no separate
// presence stanzas are needed. The local roster is not touched here.
int ImClient::deleteFriends(List<std::string> userIds, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (userIds.empty()) {
        return im::kBadParameter;
    }
    std::string items;
    for (const std::string& user : userIds) {
        items += "<item jid=\"" + xmlEscape(connection.jidOf(user)) + "\" subscription=\"remove\"/>";
    }
    connection.request("<iq type=\"set\" id=\"@ID@\"><query xmlns=\"jabber:iq:roster\">" + items + "</query></iq>",
                       plainAnswer(done));
    return 0;
}

namespace {

// Shared by blocking and unblocking, which differ only in the element's name. `verb` goes into the
// XML unescaped, so it has to be a literal such as "block". The connection may be null; that is
// refused as not initialised.
int changeBlocks(ImClient::Connection* connection, const List<std::string>& userIds, const char* verb,
                 ImClient::Plain done) {
    if (const int refused = unreadyCode(connection)) {
        return refused;
    }
    // More than a formality: in the blocking protocol an unblock element without items lifts every
    // block the user has.
    if (userIds.empty()) {
        return im::kBadParameter;
    }
    std::string items;
    for (const std::string& user : userIds) {
        items += "<item jid=\"" + xmlEscape(connection->jidOf(user)) + "\"/>";
    }
    connection->request(std::string("<iq type=\"set\" id=\"@ID@\"><") + verb + " xmlns=\"urn:xmpp:blocking\">" + items +
                            "</" + verb + "></iq>",
                        plainAnswer(done));
    return 0;
}

// Answers a question from what the client already knows, without asking the server. `read` runs at
// once, inside the call, and the callback gets that snapshot at the next pump, so a change that
// arrives in between is not in it. `read` may use the connection freely, as it runs only after the
// check for null and login.
template <class Data>
int answerFromState(ImClient::Connection* connection, ImClient::Done<Data> done, std::function<Data()> read) {
    if (const int refused = unreadyCode(connection)) {
        return refused;
    }
    Data data = read();
    if (done) {
        connection->later([done, data] { done(0, "", data); });
    }
    return 0;
}

}  // namespace

// Sends the block, then the removal of those blocked users who are in the roster. `done` reports
// on the block alone; the answer to the removal is ignored.
int ImClient::addToBlackList(List<std::string> userIds, Plain done) {
    // This call also checks that there is a connection and a login, so it must stay ahead of
    // everything below that uses connection_.
    const int accepted = changeBlocks(connection_.get(), userIds, "block", std::move(done));
    if (accepted != 0) {
        return accepted;
    }
    // A blocked user is no friend any more: the friendship ends on both sides, after the block, so that the lists
    // that its end refreshes already hold the block.
    std::string items;
    for (const std::string& user : userIds) {
        // The nickname is known only if the profile was read in this session; otherwise an older
        // stored nickname, if there is one, stays as it is.
        if (const ImUserProfile* known = connection_->knownProfiles.find(user)) {
            connection_->blockedNicknames.set(user, known->nickname);
        }
        // Users outside the roster are left out, since there is nothing to remove for them.
        // Blocking a friend and a stranger together blocks both but removes just the friend.
        if (connection_->roster.contains(user)) {
            items += "<item jid=\"" + xmlEscape(connection_->jidOf(user)) + "\" subscription=\"remove\"/>";
        }
    }
    // Blocking strangers only leaves nothing to remove, and then no roster request is sent.
    if (!items.empty()) {
        connection_->request(
            "<iq type=\"set\" id=\"@ID@\"><query xmlns=\"jabber:iq:roster\">" + items + "</query></iq>",
            plainAnswer({}));
    }
    connection_->savePrivateState();
    return 0;
}

int ImClient::deleteFromBlackList(List<std::string> userIds, Plain done) {
    const int accepted = changeBlocks(connection_.get(), userIds, "unblock", std::move(done));
    if (accepted == 0) {
        for (const std::string& user : userIds) {
            connection_->blockedNicknames.remove(user);
        }
        connection_->savePrivateState();
    }
    return accepted;
}

// A friend is a contact with the subscription "both"; one-sided contacts and open requests are
// left out. The records carry the id alone, so names and custom fields have to be read with
// getUserProfiles.
int ImClient::getFriendList(Done<List<ImFriendProfile>> done) {
    Connection* connection = connection_.get();
    return answerFromState<List<ImFriendProfile>>(connection, std::move(done), [connection] {
        List<ImFriendProfile> friends;
        for (const auto& [user, contact] : connection->roster) {
            if (contact.subscription == "both") {
                friends.add({.userId = user, .profile = {.userId = user}});
            }
        }
        return friends;
    });
}

// As with the friends, the records hold the id alone. getUserProfiles can still give a blocked
// user's last known profile or stored nickname.
int ImClient::getBlackList(Done<List<ImFriendProfile>> done) {
    Connection* connection = connection_.get();
    return answerFromState<List<ImFriendProfile>>(connection, std::move(done), [connection] {
        List<ImFriendProfile> blocked;
        for (const std::string& user : connection->blocked) {
            blocked.add({.userId = user, .profile = {.userId = user}});
        }
        return blocked;
    });
}

namespace {

/// The requests in the order they came: those from others not yet answered, or those of this user asked and not
/// yet answered, or answered by the other side and not yet returned.
List<ImPendency> allPendencies(const ImClient::Connection& connection, int type) {
    List<ImPendency> pendencies;
    // A request whose sender has meanwhile become a friend both ways is skipped, even if it is
    // still held in pendingIn.
    if (type == im::kPendencyComeIn) {
        for (const auto& [user, pendency] : connection.pendingIn) {
            const auto* contact = connection.roster.find(user);
            if (!contact || contact->subscription != "both") {
                pendencies.add(pendency);
            }
        }
        return pendencies;
    }
    for (const auto& [user, contact] : connection.roster) {
        // Asking means that the other side has not answered. "to" means that they agreed but have
        // not subscribed to us, so the friendship is still one-sided.
        if (contact.asking || contact.subscription == "to") {
            pendencies.add({.userId = user, .nickname = contact.name, .addWording = connection.userId});
        }
    }
    return pendencies;
}

// Cuts a page out of the full list, with `startSeq` as a zero-based index. Of five requests, a
// start of 3 and a page size of 10 give those at 3 and 4; a start of 5 or more gives an empty
// page.
List<ImPendency> pageOf(const List<ImPendency>& all, std::uint64_t startSeq, int pageSize) {
    List<ImPendency> page;
    // The comparison is made in 64 bits, so a very large start ends the loop before the index is
    // narrowed to int.
    for (std::uint64_t index = startSeq; index < static_cast<std::uint64_t>(all.size()) && page.size() < pageSize;
         ++index) {
        page.add(all[static_cast<int>(index)]);
    }
    return page;
}

}  // namespace

// The arguments are checked before the connection, so a wrong type or a page size below 1 is
// reported as a bad parameter even when nobody is logged in. The list is built anew for each call,
// so requests that come or go between two calls shift the later pages.
int ImClient::getPendencies(int type, std::uint64_t startSeq, int pageSize, Done<List<ImPendency>> done) {
    Connection* connection = connection_.get();
    if ((type != im::kPendencyComeIn && type != im::kPendencySendOut) || pageSize < 1) {
        return im::kBadParameter;
    }
    return answerFromState<List<ImPendency>>(connection, std::move(done), [connection, type, startSeq, pageSize] {
        return pageOf(allPendencies(*connection, type), startSeq, pageSize);
    });
}

// Answers with presence stanzas, which bring no reply of their own. `done` therefore tells whether
// a request from that user was held here, not whether the server accepted the answer.
int ImClient::handleFriendRequest(std::string userId, int action, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (userId.empty() || (action != im::kResponseAgreeAndAdd && action != im::kResponseReject)) {
        return im::kBadParameter;
    }
    const std::string to = xmlEscape(connection.jidOf(userId));
    // Taken out before anything is sent, and its result kept: a second call for the same user
    // finds nothing and completes with the not-found code, though its stanza still goes out.
    const bool pending = connection.pendingIn.remove(userId);
    if (action == im::kResponseReject) {
        connection.sendXml("<presence type=\"unsubscribed\" to=\"" + to + "\"/>");
        if (pending) {
            // Queued like the completion, so the handler does not run inside the caller's own
            // call. It is queued before `done`.
            connection.later([&connection, userId] {
                if (connection.events->requestsDeleted) {
                    connection.events->requestsDeleted({userId});
                }
            });
        }
    } else {
        connection.sendXml("<presence type=\"subscribed\" to=\"" + to + "\"/>");
        const auto* contact = connection.roster.find(userId);
        const bool subscribed = contact && (contact->subscription == "to" || contact->subscription == "both");
        // Asks back only if we neither see the other's presence nor have asked for it. A stranger,
        // or a contact with "from" and no open question, gets a request; a contact with "to" does
        // not, because our approval alone completes the friendship.
        if (!subscribed && !(contact && contact->asking)) {
            // A friendship goes both ways: the answer asks back, in the requester's own words.
            connection.sendXml("<presence type=\"subscribe\" to=\"" + to + "\"><status>" + xmlEscape(userId) +
                               "</status><nick xmlns=\"http://jabber.org/protocol/nick\">" +
                               xmlEscape(connection.ownProfile.nickname) + "</nick></presence>");
        }
    }
    if (done) {
        connection.later([done, pending] { done(pending ? 0 : im::kCodeNotFound, pending ? "" : "没有这条好友申请"); });
    }
    return 0;
}

int ImClient::modifyFriendProfile(std::string userId, ImFriendChange change, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    // Setting a roster item for an unknown address would create a new contact, so the user has to
    // be in the roster already.
    if (!connection.roster.contains(userId)) {
        return im::kBadParameter;
    }
    connection.request("<iq type=\"set\" id=\"@ID@\"><query xmlns=\"jabber:iq:roster\"><item jid=\"" +
                           xmlEscape(connection.jidOf(userId)) + "\" name=\"" + xmlEscape(change.remark.value_or("")) +
                           "\"/></query></iq>",
                       plainAnswer(done));
    return 0;
}

// Takes each keyword as a complete user id and reads that user's profile; parts of an id find
// nothing. A search that leaves out the id field still succeeds, with an empty list at the next
// pump.
int ImClient::searchFriends(List<std::string> keywords, List<int> fields, Done<List<ImFriendSearchResult>> done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (keywords.empty()) {
        return im::kBadParameter;
    }
    // The server keeps no directory of nicknames: a search finds users by their id.
    List<std::string> users;
    if (fields.contains(im::kSearchUserId)) {
        users = keywords;
    }
    connection.fetchProfiles(users, [done](List<std::optional<ImUserProfile>> profiles) {
        List<ImFriendSearchResult> results;
        for (const std::optional<ImUserProfile>& profile : profiles) {
            // Ids without a profile drop out here, and so do queries that timed out; the code
            // stays 0 in both cases.
            if (profile) {
                results.add(
                    {.userId = profile->userId,
                     .friendProfile = {.userId = profile->userId, .customs = profile->customs, .profile = *profile}});
            }
        }
        if (done) {
            done(0, "", results);
        }
    });
    return 0;
}

// Gives one result per id in the order asked, duplicates included. An id that is not in the roster
// gets the relation None, so a stranger is no error.
int ImClient::checkFriendType(List<std::string> userIds, Done<List<ImRelationResult>> done) {
    Connection* connection = connection_.get();
    if (userIds.empty()) {
        return im::kBadParameter;
    }
    return answerFromState<List<ImRelationResult>>(connection, std::move(done), [connection, userIds] {
        List<ImRelationResult> results;
        for (const std::string& user : userIds) {
            const auto* contact = connection->roster.find(user);
            results.add({.userId = user, .relation = contact ? relationOf(contact->subscription) : im::Relation::None});
        }
        return results;
    });
}

// The list holds the profiles found and may be shorter than the list of ids. Asking for a, b and c
// when b has none gives a and c, so results have to be matched by their userId, not by position.
int ImClient::getUserProfiles(List<std::string> userIds, Done<std::optional<List<ImUserProfile>>> done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (userIds.empty()) {
        return im::kBadParameter;
    }
    connection.fetchProfiles(userIds, [done](List<std::optional<ImUserProfile>> profiles) {
        List<ImUserProfile> found;
        for (const std::optional<ImUserProfile>& profile : profiles) {
            if (profile) {
                found.add(*profile);
            }
        }
        if (done) {
            done(0, "", found);
        }
    });
    return 0;
}

// Answered from the presence already received, one status per id in the order asked, without a
// question to the server.
int ImClient::getUserStatuses(List<std::string> userIds, Done<std::optional<List<ImUserStatus>>> done) {
    Connection* connection = connection_.get();
    if (userIds.empty()) {
        return im::kBadParameter;
    }
    return answerFromState<std::optional<List<ImUserStatus>>>(connection, std::move(done), [connection, userIds] {
        List<ImUserStatus> statuses;
        for (const std::string& user : userIds) {
            statuses.add(connection->statusOf(user));
        }
        return std::optional<List<ImUserStatus>>(statuses);
    });
}

// The server stores the profile as a whole, so the change is first merged into the full own
// profile. Fields that the change does not name keep their value.
int ImClient::modifySelfProfile(ImProfileChange change, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    ImUserProfile merged = connection.ownProfile;
    if (change.nickname) {
        merged.nickname = *change.nickname;
    }
    for (const ImCustomString& custom : change.customs) {
        // Compared in the full form, so that setting "Level" replaces the value held under
        // "Tag_Profile_Custom_Level" instead of adding a second entry.
        const std::string key = customKey(custom.key);
        const int index = merged.customs.findIndex([&](const ImCustomString& held) { return held.key == key; });
        if (index >= 0) {
            merged.customs[index].value = custom.value;
        } else {
            merged.customs.add({.key = key, .value = custom.value});
        }
    }
    // The next change builds on this one, even before the server has confirmed it.
    const ImUserProfile before = std::exchange(connection.ownProfile, merged);
    // The fixed item id makes a new publication replace the former one, which fits the query for a
    // single item. The open access model lets users read the profile without a subscription to its
    // owner, as a search for a stranger needs.
    connection.request(
        std::string(
            "<iq type=\"set\" id=\"@ID@\"><pubsub xmlns=\"http://jabber.org/protocol/pubsub\"><publish node=\"") +
            kProfileNode + "\"><item id=\"current\">" + profileXml(merged) +
            "</item></publish><publish-options><x xmlns=\"jabber:x:data\" type=\"submit\"><field var=\"FORM_TYPE\" "
            "type=\"hidden\"><value>http://jabber.org/protocol/pubsub#publish-options</value></field><field "
            "var=\"pubsub#access_model\"><value>open</value></field></x></publish-options></pubsub></iq>",
        [&connection, merged, before, done](xmpp_stanza_t* answer) {
            const bool ok = answer && attribute(answer, "type") == "result";
            if (!ok && connection.ownProfile.nickname == merged.nickname) {
                connection.ownProfile.nickname = before.nickname;
            }
            if (ok) {
                // Raised before the presence is sent, so that the presence can already be built
                // with the new number.
                ++connection.ownProfileVersion;
                // Friends learn of the change from the next presence.
                connection.sendOwnPresence();
                if (connection.events->selfInfoUpdated) {
                    connection.events->selfInfoUpdated(merged);
                }
            }
            if (done) {
                done(ok ? 0 : errorCode(answer), ok ? "" : errorText(answer));
            }
        });
    return 0;
}

// Takes effect locally at once and goes out as presence, which the server does not confirm; `done`
// therefore reports 0 at the next pump.
int ImClient::setSelfStatus(ImUserStatus status, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    connection.ownStatus = std::move(status);
    // Whatever id the caller put into the status is replaced, as this is always the status of the
    // logged-in user.
    connection.ownStatus.userId = connection.userId;
    connection.sendOwnPresence();
    if (done) {
        connection.later([done] { done(0, ""); });
    }
    return 0;
}

}  // namespace gorvanth
