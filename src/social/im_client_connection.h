// The inside of the messaging client, shared by its sources: the connection, the requests waiting for an answer,
// and what the client knows of its contacts.
#pragma once

#include <chrono>

#include "social/im_client.h"

// The protocol library's handles, as its own header names them; only the sources include that header.
typedef struct _xmpp_ctx_t xmpp_ctx_t;
typedef struct _xmpp_conn_t xmpp_conn_t;
typedef struct _xmpp_stanza_t xmpp_stanza_t;

namespace gorvanth {

/// Escapes a text for XML, attributes included.
std::string xmlEscape(std::string_view text);

/// The text of the first child of that name, or empty.
std::string childText(xmpp_stanza_t* stanza, const char* name);
std::string attribute(xmpp_stanza_t* stanza, const char* name);

struct ImClient::Connection {
    using Clock = std::chrono::steady_clock;

    struct Pending {
        /// Given the answer, or null when the server did not answer in time or the connection ended.
        std::function<void(xmpp_stanza_t*)> answer;
        Clock::time_point deadline;
    };
    struct Contact {
        /// "none", "to", "from" or "both": who sees whose presence.
        std::string subscription = "none";
        /// Our own request is waiting for the other side.
        bool asking = false;
        std::string name;
        std::optional<ImUserStatus> presence;
        std::string profileVersion;
    };
    struct Archived {
        Shared<ImMessage> message;
        /// A read mark names the message it reads; it is no message of the conversation.
        std::string readsId;
        std::int64_t stamp = 0;
    };

    xmpp_ctx_t* ctx = nullptr;
    xmpp_conn_t* conn = nullptr;
    std::uint64_t appId = 0;
    std::string domain;
    std::string userId;
    im::LoginStatus status = im::LoginStatus::NotLoggedIn;
    Plain loginDone;
    Clock::time_point loginDeadline;
    /// The signature of the last login, kept in memory only, to sign in again after the link was lost.
    std::string signature;
    /// When a session whose link was lost tries to sign in again; none while signed in or signed out on purpose.
    std::optional<Clock::time_point> resumeAt;
    /// The friends of a session whose link was lost, to tell what changed once it is back.
    std::optional<List<std::string>> friendsBefore;
    std::int64_t serverOffset = 0;
    int nextId = 0;

    Map<std::string, Pending> iqs;
    Map<std::string, List<Archived>> archiveQueries;
    /// Completions that run at the next pump, never inside the call that made them.
    List<std::function<void()>> due;

    Map<std::string, Contact> roster;
    Map<std::string, ImPendency> pendingIn;
    List<std::string> blocked;
    /// The profiles read in this session, by user: the server answers no query about a user whom this one blocked.
    Map<std::string, ImUserProfile> knownProfiles;
    /// The nicknames of the blocked users as they were when blocked, kept in the private storage for later sessions.
    Map<std::string, std::string> blockedNicknames;
    ImUserProfile ownProfile;
    int ownProfileVersion = 0;
    ImUserStatus ownStatus;
    /// Conversations deleted here, with when: the archive keeps their messages, the lists leave them out.
    Map<std::string, std::int64_t> deletedConvs;

    ImClient::Events* events = nullptr;

    std::string newId() { return "g" + std::to_string(++nextId); }
    std::string jidOf(std::string_view user) const { return imJidNode(user) + "@" + domain; }
    /// The user of an address of our server; empty for anything else.
    std::string userOf(std::string_view jid) const;
    /// The server's clock, in Unix seconds.
    std::int64_t serverNow() const;
    bool loggedIn() const { return status == im::LoginStatus::LoggedIn && conn != nullptr; }

    void sendXml(const std::string& xml);
    /// Sends a request; each "@ID@" of the stanza becomes its id, which its answer and archive pages carry.
    void request(std::string xml, std::function<void(xmpp_stanza_t*)> answer);
    void later(std::function<void()> work) { due.add(std::move(work)); }
    void expireRequests(bool all);
    void disconnect();

    void onConnected();
    /// Tells the friendships begun and ended since `before`, and every friend's presence, after a lost link is back.
    void tellChangesSince(const List<std::string>& before);
    void onIq(xmpp_stanza_t* stanza);
    void onPresence(xmpp_stanza_t* stanza);
    void onMessage(xmpp_stanza_t* stanza);
    void onRosterItem(xmpp_stanza_t* item, bool push);
    void loadPrivateState();
    void savePrivateState();
    void sendOwnPresence();
    ImUserStatus statusOf(std::string_view user) const;
    /// Asks for the profiles; null for those that have none, or no account.
    void fetchProfiles(List<std::string> users, std::function<void(List<std::optional<ImUserProfile>>)> done);
    /// What a history query brought, as records, oldest first, read marks applied.
    List<Shared<ImMessage>> conversationOf(const List<Archived>& archived, std::string_view partner) const;
};

/// What a call that needs the server is refused with: 0 when the client is initialised and logged in, else the code of
/// what is missing.
inline int unreadyCode(const ImClient::Connection* connection) {
    if (connection == nullptr) {
        return im::kNotInitialised;
    }
    return connection->loggedIn() ? 0 : im::kNotLoggedIn;
}

/// The code of an error answer: not found, refused or failed.
int errorCode(xmpp_stanza_t* answer);
std::string errorText(xmpp_stanza_t* answer);

}  // namespace gorvanth
