// One-to-one messages: sending, receiving, the archive's history and conversations, and read marks.
#include <ctime>

#include <strophe.h>

#include "social/im_client_connection.h"

namespace gorvanth {
namespace {

// The query sent and the lookup in onMessage must share this namespace; if they differed, archive
// results would fall through to the handling of live messages.
constexpr const char* kMamNs = "urn:xmpp:mam:2";
constexpr const char* kMarkersNs = "urn:xmpp:chat-markers:0";
// The most archive entries getConvList asks for, read marks included; a partner whose last message
// lies further back is not listed.
constexpr int kConversationScan = 1000;

// Reads a UTC stamp such as 1970-01-02T00:00:05Z into seconds since 1970: tm_year becomes 70,
// tm_mon 0, and the result is 86405. Anything after the seconds, such as a fraction or zone, is
// ignored. Text that doesn't yield all six numbers gives 0.
std::int64_t stampOf(std::string_view stamp) {
    std::tm parts{};
    if (std::sscanf(std::string(stamp).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
        return 0;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&parts));
}

// Elements of other types are skipped, so a message without text gives an empty string, which
// conversationOf leaves out.
std::string textOf(const ImMessage& message) {
    std::string text;
    for (const ImElement& element : message.elements) {
        if (element.type == im::kElemText) {
            text += element.text;
        }
    }
    return text;
}

// An empty withJid leaves out the filter form and so queries the whole archive. The empty before
// element asks for the last page, so count limits the result to the newest entries, still ordered
// oldest first within the page.
std::string archiveQuery(std::string_view withJid, int count) {
    std::string form;
    if (!withJid.empty()) {
        form = "<x xmlns=\"jabber:x:data\" type=\"submit\"><field var=\"FORM_TYPE\" type=\"hidden\"><value>" +
               std::string(kMamNs) + "</value></field><field var=\"with\"><value>" + xmlEscape(withJid) +
               "</value></field></x>";
    }
    return "<iq type=\"set\" id=\"@ID@\"><query xmlns=\"" + std::string(kMamNs) + "\" queryid=\"@ID@\">" + form +
           "<set xmlns=\"http://jabber.org/protocol/rsm\"><max>" + std::to_string(count) +
           "</max><before/></set></query></iq>";
}

}  // namespace

void ImClient::Connection::onMessage(xmpp_stanza_t* stanza) {
    if (xmpp_stanza_t* result = xmpp_stanza_get_child_by_ns(stanza, kMamNs)) {
        // Only our own server's archive answers our queries.
        const std::string from = attribute(stanza, "from");
        // The page exists only while its query is outstanding, because the answer handlers remove
        // it. A result that comes later or names another query finds no page and is dropped.
        List<Archived>* page = archiveQueries.find(attribute(result, "queryid"));
        xmpp_stanza_t* forwarded = xmpp_stanza_get_child_by_name(result, "forwarded");
        xmpp_stanza_t* inner = forwarded ? xmpp_stanza_get_child_by_name(forwarded, "message") : nullptr;
        if (!page || !inner || !(from.empty() || userOf(from) == userId)) {
            return;
        }
        xmpp_stanza_t* delay = xmpp_stanza_get_child_by_name(forwarded, "delay");
        Archived archived{.stamp = stampOf(attribute(delay, "stamp"))};
        if (xmpp_stanza_t* displayed = xmpp_stanza_get_child_by_name_and_ns(inner, "displayed", kMarkersNs)) {
            // A read mark is stored as an entry of its own; a non-empty readsId is what tells it
            // from a message later on.
            archived.readsId = attribute(displayed, "id");
        }
        const std::string body = childText(inner, "body");
        const auto message = makeShared<ImMessage>();
        message->sender = userOf(attribute(inner, "from"));
        // The conversation is named after the other side: the recipient for messages we sent, the
        // sender for those we received.
        message->convId = message->sender == userId ? userOf(attribute(inner, "to")) : message->sender;
        message->serverTime = static_cast<std::uint64_t>(archived.stamp);
        message->elements.add({.type = im::kElemText, .text = body});
        message->id = attribute(inner, "id");
        archived.message = message;
        page->add(std::move(archived));
        return;
    }
    const std::string type = attribute(stanza, "type");
    const std::string sender = userOf(attribute(stanza, "from"));
    // Read marks as reportRead sends them have no body, so they stop here when they arrive live;
    // they take effect only when the history is read from the archive.
    if (sender.empty() || type == "error" || !xmpp_stanza_get_child_by_name(stanza, "body") ||
        blocked.contains(sender)) {
        return;
    }
    const auto message = makeShared<ImMessage>();
    message->convId = sender;
    message->sender = sender;
    xmpp_stanza_t* delay = xmpp_stanza_get_child_by_name(stanza, "delay");
    // A message delivered late carries the time it was first sent; without a usable stamp the
    // current server time stands in.
    const std::int64_t stamp = delay ? stampOf(attribute(delay, "stamp")) : 0;
    message->serverTime = static_cast<std::uint64_t>(stamp > 0 ? stamp : serverNow());
    message->isRead = false;
    message->elements.add({.type = im::kElemText, .text = childText(stanza, "body")});
    message->id = attribute(stanza, "id");
    later([this, message] {
        // The handler is tested when the deferred call runs, so one set or cleared in the meantime
        // is respected.
        if (events->newMessages) {
            events->newMessages({message});
        }
    });
}

// Needs the entries oldest first and returns the partner's messages in the same order. Take a
// message from the partner, then my mark, then a second message from the partner: walking back,
// the second is met while readByMe is false and stays unread, the mark sets readByMe, and the
// first comes out read.
List<Shared<ImMessage>> ImClient::Connection::conversationOf(const List<Archived>& archived,
                                                             std::string_view partner) const {
    const std::int64_t deletedAt = deletedConvs.getOr(partner, 0);
    List<Shared<ImMessage>> messages;
    bool readByMe = false;
    bool readByThem = false;
    // From the newest back: a read mark covers everything before it.
    for (int index = archived.size() - 1; index >= 0; --index) {
        const Archived& entry = archived[index];
        // Without a recorded deletion the limit is 0, so entries whose stamp couldn't be read, and
        // is therefore 0, are left out as well.
        if (entry.stamp <= deletedAt || entry.message->convId != partner) {
            continue;
        }
        const bool mine = entry.message->sender == userId;
        // The mark works by its place in the archive; the id it names isn't compared. My mark
        // covers the partner's messages and the partner's mark covers mine, hence the crossed
        // flags below.
        if (!entry.readsId.empty()) {
            (mine ? readByMe : readByThem) = true;
            continue;
        }
        if (textOf(*entry.message).empty()) {
            continue;
        }
        entry.message->isRead = mine ? readByThem : readByMe;
        messages.add(entry.message);
    }
    messages.reverse();
    return messages;
}

int ImClient::sendMessage(std::string convId, const ImMessage& message, Plain done) {
    // Must come before connection_ is dereferenced. A nonzero code is returned at once, and done
    // is then never called.
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (convId.empty() || message.convType != im::kConvTypeC2C) {
        return im::kBadParameter;
    }
    // Only the text, the recipient and a new id are sent; the sender and time held in the message
    // are not used. The markable element invites the recipient's client to send back a read mark.
    connection.sendXml("<message type=\"chat\" to=\"" + xmlEscape(connection.jidOf(convId)) + "\" id=\"" +
                       connection.newId() + "\"><body>" + xmlEscape(textOf(message)) + "</body><markable xmlns=\"" +
                       kMarkersNs + "\"/></message>");
    // Reports that the message was handed to the connection, without waiting for any answer from
    // the server.
    if (done) {
        connection.later([done] { done(0, ""); });
    }
    return 0;
}

int ImClient::getMessageList(std::string convId, int count, Done<List<Shared<ImMessage>>> done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (convId.empty() || count <= 0) {
        return im::kBadParameter;
    }
    // Has to equal the id that replaces @ID@ in the query, since onMessage finds the page by
    // queryid. Nothing may take another id between this line and request().
    const std::string id = "g" + std::to_string(connection.nextId + 1);
    connection.archiveQueries.set(id, {});
    connection.request(archiveQuery(connection.jidOf(convId), count),
                       [&connection, id, convId, done](xmpp_stanza_t* answer) {
                           // The results have been gathered by onMessage by the time the answer
                           // arrives. The page is taken out and its entry removed before any early
                           // return, so a failed query or a missing callback leaves nothing
                           // behind.
                           const List<Connection::Archived> page = connection.archiveQueries.getOr(id);
                           connection.archiveQueries.remove(id);
                           if (!done) {
                               return;
                           }
                           if (!answer || attribute(answer, "type") != "result") {
                               done(errorCode(answer), errorText(answer), {});
                               return;
                           }
                           List<Shared<ImMessage>> newestFirst = connection.conversationOf(page, convId);
                           newestFirst.reverse();
                           // Also reached when the page held only read marks or messages from
                           // before the deletion. IMEntry::GetMsgList counts this code as success.
                           if (newestFirst.empty()) {
                               done(im::kCodeNoMessages, "", newestFirst);
                               return;
                           }
                           done(0, "", newestFirst);
                       });
    return 0;
}

int ImClient::getConvList(Done<List<ImConvInfo>> done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    const std::string id = "g" + std::to_string(connection.nextId + 1);
    connection.archiveQueries.set(id, {});
    connection.request(archiveQuery("", kConversationScan), [&connection, id, done](xmpp_stanza_t* answer) {
        const List<Connection::Archived> page = connection.archiveQueries.getOr(id);
        connection.archiveQueries.remove(id);
        if (!done) {
            return;
        }
        if (!answer || attribute(answer, "type") != "result") {
            done(errorCode(answer), errorText(answer), {});
            return;
        }
        // The most recent conversation first, each once.
        List<ImConvInfo> conversations;
        List<std::string> seen;
        // Walks from the newest entry back. With messages from bob, amy and bob again, the result
        // is bob, amy. Marks are passed over, so a mark alone doesn't bring a conversation into
        // the list.
        for (int index = page.size() - 1; index >= 0; --index) {
            const std::string& partner = page[index].message->convId;
            if (partner.empty() || !page[index].readsId.empty() || seen.contains(partner) ||
                page[index].stamp <= connection.deletedConvs.getOr(partner, 0)) {
                continue;
            }
            seen.add(partner);
            conversations.add({.convId = partner});
        }
        done(0, "", conversations);
    });
    return 0;
}

int ImClient::deleteConv(std::string convId, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    if (convId.empty()) {
        return im::kBadParameter;
    }
    // Nothing is deleted from the archive: getMessageList and getConvList hide entries up to this
    // time. After a deletion at 500 an entry stamped 500 is hidden and one stamped 501 brings the
    // conversation back.
    connection.deletedConvs.set(convId, serverTime());
    connection.savePrivateState();
    if (done) {
        connection.later([done] { done(0, ""); });
    }
    return 0;
}

int ImClient::reportRead(std::string convId, Shared<ImMessage> message, Plain done) {
    if (const int refused = unreadyCode(connection_.get())) {
        return refused;
    }
    Connection& connection = *connection_;
    // The mark has to name the message it refers to, so a message without an id is refused.
    if (convId.empty() || !message || message->id.empty()) {
        return im::kBadParameter;
    }
    connection.sendXml("<message type=\"chat\" to=\"" + xmlEscape(connection.jidOf(convId)) + "\" id=\"" +
                       connection.newId() + "\"><displayed xmlns=\"" + kMarkersNs + "\" id=\"" +
                       xmlEscape(message->id) + "\"/></message>");
    if (done) {
        connection.later([done] { done(0, ""); });
    }
    return 0;
}

}  // namespace gorvanth
