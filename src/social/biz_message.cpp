/*
 * Carries invitations and join requests between friends as coded chat texts. The utility wraps a
 * code and its fields into one text and unwraps it again, and the message classes give the fields
 * names by position. OnReceiveBizMessage queues invitations and join requests and acts at once on
 * answers; OnUpdate then works through the queues, at most one of each per call. Messages sent out
 * stay listed to hold back repeats until they expire, and an invitation also until it is answered.
 */
#include "social/biz_message.h"

#include <charconv>

#include "core/game_controller.h"
#include "engine/io/calendar.h"
#include "menus/menu_gui.h"
#include "net/multi_play_manager.h"
#include "net/relay_room.h"
#include "social/chat_sdk_agent.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"
#include "social/social_events.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_window_data.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr std::string_view kVersion = "xxxx";
// Stands in for the separator inside a field, see WrapBizMessage.
constexpr std::string_view kFullWidthBar = "｜";

struct CodeRow {
    BizMessageCode code;
    std::string_view name;
    int fields;
    /// Where the decimal time stands among the fields; -1 for none.
    int timestampField;
};

// The counts must agree with those the constructors give to takeFields, and the time positions
// with their timeField calls: SendInvite has 8 fields, with the time at index 4. WellFormed tests
// received messages against this table before a constructor sees them.
constexpr CodeRow kCodes[] = {
    {.code = BizMessageCode::None, .name = "None", .fields = 0, .timestampField = -1},
    {.code = BizMessageCode::SendInvite, .name = "SendInvite", .fields = 8, .timestampField = 4},
    {.code = BizMessageCode::RejectInvite, .name = "RejectInvite", .fields = 2, .timestampField = -1},
    {.code = BizMessageCode::AcceptInvite, .name = "AcceptInvite", .fields = 2, .timestampField = -1},
    {.code = BizMessageCode::Join, .name = "Join", .fields = 3, .timestampField = 1},
    {.code = BizMessageCode::ResponseJoin, .name = "ResponseJoin", .fields = 8, .timestampField = 4},
};

const CodeRow& rowOf(BizMessageCode code) {
    for (const CodeRow& row : kCodes) {
        if (row.code == code) {
            return row;
        }
    }
    // A code without a row is treated as None, with no fields, so the None row has to stay first.
    return kCodes[0];
}

std::optional<std::int64_t> decimal(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12" passes, while "", "12x" and a value too large for 64
    // bits give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A time that cannot be read becomes 0 instead of a failure. The index must exist, which
// takeFields has seen to.
std::int64_t timeField(const List<std::string>& fields, int index) {
    return decimal(fields[index]).value_or(0);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // part is not replaced again. The searched part must not be empty: it would match at every
    // place and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

ManagerComponent* manager() {
    return CoreEntry::Manager ? CoreEntry::Manager.get() : nullptr;
}

// Empty while the manager, its friend manager or the player's own record is not there. myId and
// myName turn that into an empty text.
Shared<IMUserInfo> myInfo() {
    ManagerComponent* managers = manager();
    return managers && managers->FriendMgr ? managers->FriendMgr->MyInfo : Shared<IMUserInfo>();
}

std::string myId() {
    const Shared<IMUserInfo> me = myInfo();
    return me ? me->UID : std::string();
}

std::string myName() {
    const Shared<IMUserInfo> me = myInfo();
    return me ? me->Name : std::string();
}

// True also means that gc is set; answerJoinRequest relies on this when it reads the menu
// afterwards.
bool inNetworkGame() {
    return gc && gc->multiplayerMode;
}

/// The room name's fields, split at "^"; missing ones are empty.
std::string roomField(const RelayRoom& room, int index) {
    const List<std::string> fields = split(room.name, '^');
    return index < fields.size() ? fields[index] : std::string();
}

// Field 5 is the host's id in decimal. A missing field, or one that does not begin with a digit,
// leaves 0.
std::uint64_t hostIdOf(const RelayRoom& room) {
    const std::string text = roomField(room, 5);
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// What a room's name holds in place of its password.
constexpr std::string_view kPasswordMark = "x";

/// The password of a found room: its name holds only a mark, so the friend's message gives the password itself.
std::string passwordOf(const RelayRoom& room, const std::string& sentPassword) {
    const std::string field = roomField(room, 4);
    // With "x" in the room's name and "abc" sent, the result is "abc". Any other field counts as
    // the password itself and the sent one is ignored; an empty field means a room without a
    // password.
    return field == kPasswordMark ? sentPassword : field;
}

// Takes what the join needs from fields 2, 3 and 5 of the room's name. Without a MultiPlayManager
// nothing happens and the caller is not told.
void joinRoom(const RelayRoom& room, std::string password) {
    if (const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance()) {
        rooms->WaitUntilCanjoin(room, std::move(password), roomField(room, 3), "", roomField(room, 2), hostIdOf(room),
                                0);
    }
}

/// An answer to an invitation speaks for the player it names only when that player sent it; anyone could write
/// another's id and name into the text.
bool sentBy(std::string_view senderPersonaId, const Shared<ImMessage>& msgRaw) {
    // Without the raw message the sender cannot be checked, so the answer is refused too.
    if (msgRaw && msgRaw->sender == senderPersonaId) {
        return true;
    }
    logWarning("【Biz】丢弃冒名的邀请回应");
    return false;
}

/// A message read off the wire keeps the raw message and its fields, padded or cut to the count its code has.
List<std::string> takeFields(BizMessage& message, List<std::string> fields, int count, Shared<ImMessage> raw) {
    message.MsgRaw = std::move(raw);
    fields.resize(count);
    // Copied after the resize, so Params holds the full count of fields, and the constructors may
    // index the returned list up to count - 1 without a test.
    message.Params = fields;
    return fields;
}

/// What shows when a friend turns an invitation down.
std::string declinedInvitation(const std::string& name) {
    return fixedText("SocialInviteDeclined", {name});
}

}  // namespace

// Whole seconds, the unit of the messages' time fields and of the expiry sum in expire.
std::int64_t unixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(calendarNow().time_since_epoch()).count();
}

std::string_view bizMessageCodeName(BizMessageCode code) {
    return rowOf(code).name;
}

bool IMBizMessageUtil::IsBizMessage(std::string_view msg) {
    const bool blank = msg.find_first_not_of(" \t\r\n") == std::string_view::npos;
    return !blank && msg.starts_with(Prefix) && msg.ends_with(Suffix);
}

std::string IMBizMessageUtil::WrapBizMessage(const BizMessage& bizMessage) {
    return WrapBizMessage(bizMessage.MessageCode(), bizMessage.Params);
}

std::string IMBizMessageUtil::WrapBizMessage(BizMessageCode messageCode, const List<std::string>& parameters) {
    // The code goes out by name, followed by the fields. A refusal from "Ann" with the id "42"
    // becomes the prefix, RejectInvite, "Ann" and "42" with separators between them, and the
    // suffix.
    std::string text = Prefix + std::string(bizMessageCodeName(messageCode)) + SplitChar;
    for (int index = 0; index < parameters.size(); ++index) {
        if (index > 0) {
            text += SplitChar;
        }
        // A separator inside a field, say in a player's name, would add a field at the other end
        // and WellFormed would refuse the message. The full-width bar is not turned back on
        // reading, so the receiver sees that one.
        text += replaceAll(parameters[index], SplitChar, kFullWidthBar);
    }
    return text + Suffix;
}

std::pair<BizMessageCode, List<std::string>> IMBizMessageUtil::UnwrapBizMessage(std::string_view msg) {
    // The length test refuses a text so short that prefix and suffix share characters; the
    // unsigned length of the inner part would wrap round otherwise.
    if (!IsBizMessage(msg) || msg.size() < Prefix.size() + Suffix.size()) {
        return {BizMessageCode::None, {}};
    }
    const std::string_view inner = msg.substr(Prefix.size(), msg.size() - Prefix.size() - Suffix.size());
    List<std::string> pieces = split(inner, '|');
    // Keeps first() and removeAt(0) valid when the split gives no piece.
    if (pieces.empty()) {
        pieces.add("");
    }
    const std::string codeText = pieces.first();
    pieces.removeAt(0);
    BizMessageCode code = BizMessageCode::None;
    for (const CodeRow& row : kCodes) {
        // A code is understood by its name or by its number. An unknown one stays None, which
        // OnReceiveBizMessage drops, though its fields are still returned.
        if (row.name == codeText || std::to_string(static_cast<int>(row.code)) == codeText) {
            code = row.code;
        }
    }
    return {code, pieces};
}

std::string IMBizMessageUtil::GetBizLinkShowMessage(BizMessageCode messageCode, std::string_view msg) {
    return fmt::format("<link={0}><b>{1}</b></link>", bizMessageCodeName(messageCode), msg);
}

int BizMessage::FieldCount(BizMessageCode code) {
    return rowOf(code).fields;
}

bool BizMessage::WellFormed(BizMessageCode code, const List<std::string>& fields) {
    const CodeRow& row = rowOf(code);
    // The count must be exact. The constructors pad or cut in silence, so a message of the wrong
    // length can be told only before one of them has run.
    if (fields.size() != row.fields) {
        return false;
    }
    return row.timestampField < 0 || decimal(fields[row.timestampField]).has_value();
}

// The positions are the wire order: a field moved here alone would be misread by the other side. A
// short list does not fail; its last members stay empty.
SendInviteMessage::SendInviteMessage(List<std::string> fields, Shared<ImMessage> raw) {
    fields = takeFields(*this, std::move(fields), 8, std::move(raw));
    SenderPersonaId = fields[0];
    SenderName = fields[1];
    RoomId = fields[2];
    RoomPassword = fields[3];
    Timestamp = timeField(fields, 4);
    TargetPersonId = fields[5];
    Version = fields[6];
    MapName = fields[7];
}

// Goes through the field list, so that the named members and Params come from the same values.
// Params is what WrapBizMessage sends: a member changed after construction does not reach the
// wire. The map name goes out empty.
SendInviteMessage::SendInviteMessage(std::string senderPersonaId, std::string senderName, std::string roomId,
                                     std::string roomPassword, std::int64_t timestamp, std::string targetPersonId)
    : SendInviteMessage(List<std::string>{senderPersonaId, senderName, roomId, roomPassword, std::to_string(timestamp),
                                          targetPersonId, std::string(kVersion), ""}) {}

// The name comes before the id here, the other way round than in an invitation.
RejectInviteMessage::RejectInviteMessage(std::string senderName, std::string senderPersonaId)
    : RejectInviteMessage(List<std::string>{senderName, senderPersonaId}) {}

RejectInviteMessage::RejectInviteMessage(List<std::string> fields, Shared<ImMessage> raw) {
    fields = takeFields(*this, std::move(fields), 2, std::move(raw));
    SenderName = fields[0];
    SenderPersonaId = fields[1];
}

// Same order as the refusal: name, then id.
AcceptInviteMessage::AcceptInviteMessage(std::string senderName, std::string senderPersonaId)
    : AcceptInviteMessage(List<std::string>{senderName, senderPersonaId}) {}

AcceptInviteMessage::AcceptInviteMessage(List<std::string> fields, Shared<ImMessage> raw) {
    fields = takeFields(*this, std::move(fields), 2, std::move(raw));
    SenderName = fields[0];
    SenderPersonaId = fields[1];
}

// The time stands at index 1, between the two ids, as the table of codes has it.
SendJoinMessage::SendJoinMessage(std::string senderPersonaId, std::int64_t timestamp, std::string targetPersonId)
    : SendJoinMessage(List<std::string>{senderPersonaId, std::to_string(timestamp), targetPersonId}) {}

SendJoinMessage::SendJoinMessage(List<std::string> fields, Shared<ImMessage> raw) {
    fields = takeFields(*this, std::move(fields), 3, std::move(raw));
    SenderPersonaId = fields[0];
    Timestamp = timeField(fields, 1);
    TargetPersonId = fields[2];
}

// Laid out like an invitation, with the room at index 2, its password at 3 and the time at 4. It
// also goes through the field list, so Params and the members agree.
ResponseJoinMessage::ResponseJoinMessage(std::string senderPersonaId, std::string senderName, std::string roomId,
                                         std::string password, std::int64_t timestamp, std::string targetPersonId)
    : ResponseJoinMessage(List<std::string>{senderPersonaId, senderName, roomId, password, std::to_string(timestamp),
                                            targetPersonId, std::string(kVersion), ""}) {}

ResponseJoinMessage::ResponseJoinMessage(List<std::string> fields, Shared<ImMessage> raw) {
    fields = takeFields(*this, std::move(fields), 8, std::move(raw));
    SenderPersonaId = fields[0];
    SenderName = fields[1];
    RoomId = fields[2];
    PassWord = fields[3];
    Timestamp = timeField(fields, 4);
    TargetPersonId = fields[5];
    Version = fields[6];
    MapName = fields[7];
}

// The one way out for all five kinds of message. It needs a live SDKAgent with its ChatSDKAgent.
// This player's id goes along as the sender, apart from the id that stands in the message's
// fields.
void BizMessageManager::send(std::string uid, const BizMessage& message, std::function<void(bool)> callback) {
    // The fields hold room passwords: only the code and the target are written down.
    logInfo("【Biz】发送业务消息=>{} {}", bizMessageCodeName(message.MessageCode()), uid);
    CoreEntry::SDKAgent->ChatSDKAgent->SendMessage(uid, myId(), IMBizMessageUtil::WrapBizMessage(message),
                                                   std::move(callback));
}

void BizMessageManager::SendInviteMessage(std::string uid, Shared<gorvanth::SendInviteMessage> message,
                                          std::function<void(bool)> callback) {
    // Looks for uid among the target ids of the listed messages, so uid and the message's
    // TargetPersonId must name the same player, or repeats are not noticed. A repeat is not sent:
    // the callback hears false before this call returns.
    if (IsInSendOutInviteMessages(uid)) {
        showSocialToast(fixedText("SocialInviteAlreadySent"));
        if (callback) {
            callback(false);
        }
        return;
    }
    // Listed before it is sent, without waiting for what the callback reports.
    sendOutInviteMessages.add(message);
    send(std::move(uid), *message, std::move(callback));
}

// Works like SendInviteMessage with a list of its own. An answer to the request does not take the
// entry out; only expire and Clear do, so a second request to the same player has to wait for the
// expiry.
void BizMessageManager::SendJoinMessage(std::string uid, Shared<gorvanth::SendJoinMessage> message,
                                        std::function<void(bool)> callback) {
    if (IsInSendJoinMessages(uid)) {
        showSocialToast(fixedText("SocialInviteTooSoon"));
        if (callback) {
            callback(false);
        }
        return;
    }
    sendOutJoinMessages.add(message);
    logInfo("发送到目标" + uid + " 发送方" + myId());
    send(std::move(uid), *message, std::move(callback));
}

// Answers are not listed, so nothing here holds back a repeated one. The same goes for refusals
// and for ResponseJoinMessage.
void BizMessageManager::SendAcceptInviteMessage(std::string uid, Shared<AcceptInviteMessage> message,
                                                std::function<void(bool)> callback) {
    send(std::move(uid), *message, std::move(callback));
}

void BizMessageManager::SendRejectInviteMessage(std::string uid, Shared<RejectInviteMessage> message,
                                                std::function<void(bool)> callback) {
    send(std::move(uid), *message, std::move(callback));
}

void BizMessageManager::ResponseJoinMessage(std::string uid, Shared<gorvanth::ResponseJoinMessage> message,
                                            std::function<void(bool)> callback) {
    logInfo("发送到目标" + uid + " 发送方" + myId());
    send(std::move(uid), *message, std::move(callback));
}

// Both tests are needed: the id in the text is only what the writer claims, so it must first equal
// the sender given by the chat service, and then belong to a friend. Without a raw message, a
// manager or a friend manager the result is false.
bool BizMessageManager::FromFriend(std::string_view senderPersonaId, const Shared<ImMessage>& msgRaw) {
    ManagerComponent* managers = manager();
    return msgRaw && msgRaw->sender == senderPersonaId && managers && managers->FriendMgr &&
           managers->FriendMgr->IsMyFriend(senderPersonaId);
}

void BizMessageManager::OnReceiveBizMessage(BizMessageCode messageCode, const List<std::string>& parameters,
                                            Shared<ImMessage> msgRaw) {
    // Has to come before the constructors below, which would pad a short message with empty fields
    // and read a bad time as 0.
    if (messageCode == BizMessageCode::None || !BizMessage::WellFormed(messageCode, parameters)) {
        return;
    }
    switch (messageCode) {
        case BizMessageCode::SendInvite: {
            const auto invitation = makeShared<gorvanth::SendInviteMessage>(parameters, msgRaw);
            if (!FromFriend(invitation->SenderPersonaId, msgRaw)) {
                logWarning("【Biz】丢弃非好友的邀请");
                return;
            }
            receiveInviteMessages.push_back(invitation);
            // Added first and trimmed after, so a full queue loses its oldest invitation and keeps
            // the newest.
            if (static_cast<int>(receiveInviteMessages.size()) > kMostQueued) {
                receiveInviteMessages.pop_front();
            }
            return;
        }
        case BizMessageCode::RejectInvite: {
            const RejectInviteMessage refusal(parameters, msgRaw);
            if (!sentBy(refusal.SenderPersonaId, msgRaw)) {
                return;
            }
            // An answer is dealt with on the spot and marked read here. Invitations and join
            // requests are marked only when OnUpdate takes them from their queue.
            MarkBizMessageReaded(refusal);
            // The one who refuses is the target of the invitation. Taking the entry out lets this
            // player invite them again before the expiry time is over.
            sendOutInviteMessages.removeIf([&](const Shared<gorvanth::SendInviteMessage>& sent) {
                return sent->TargetPersonId == refusal.SenderPersonaId;
            });
            showSocialToast(declinedInvitation(refusal.SenderName));
            return;
        }
        case BizMessageCode::AcceptInvite: {
            const AcceptInviteMessage acceptance(parameters, msgRaw);
            if (!sentBy(acceptance.SenderPersonaId, msgRaw)) {
                return;
            }
            MarkBizMessageReaded(acceptance);
            // As with a refusal, the entry goes so that a new invitation is possible. The player
            // sees no toast; the other side's way into the room does not run through this message.
            sendOutInviteMessages.removeIf([&](const Shared<gorvanth::SendInviteMessage>& sent) {
                return sent->TargetPersonId == acceptance.SenderPersonaId;
            });
            return;
        }
        case BizMessageCode::Join: {
            // Queued without a look at the sender; answerJoinRequest makes those tests when it
            // takes the request out.
            const auto request = makeShared<gorvanth::SendJoinMessage>(parameters, msgRaw);
            const std::lock_guard lock(joinQueueLock);
            receiveJoinMessages.push_back(request);
            if (static_cast<int>(receiveJoinMessages.size()) > kMostQueued) {
                receiveJoinMessages.pop_front();
            }
            return;
        }
        case BizMessageCode::ResponseJoin: {
            const gorvanth::ResponseJoinMessage response(parameters, msgRaw);
            // An answer takes this player into the room it names without asking: only a friend's own answer to
            // this player counts.
            if (!FromFriend(response.SenderPersonaId, msgRaw) || response.TargetPersonId != myId()) {
                logWarning("【Biz】丢弃非好友的加入回应");
                return;
            }
            if (const Ref<MultiPlayManager> rooms = MultiPlayManager::Instance()) {
                // The password is copied into the callback because the response ends with this
                // call, while the room may be found later.
                rooms->Try2JoinFriendMatch(response.RoomId, [password = response.PassWord](const RelayRoom& room) {
                    JoinFoundRoom(room, password);
                });
            }
            if (const Ref<UIComponent> ui = CoreEntry::UI) {
                // Closed at once, whether or not the room is found afterwards.
                for (const UIWindowId window :
                     {UIWindowId::UIFriendListWindow, UIWindowId::UIChatWindow, UIWindowId::UIRenameWindow,
                      UIWindowId::UISelectAvatarWindow, UIWindowId::UIFriendAddUserByInputWindow,
                      UIWindowId::UIFriendRequestWindow, UIWindowId::UIConfirmWindow}) {
                    ui->CloseWindow(window);
                }
            }
            return;
        }
        // Already refused at the top; it stands here so that the switch names this code too.
        case BizMessageCode::None:
            return;
    }
}

std::string BizMessageManager::CurrentRoomPassword() {
    if (!gc || !gc->menuGUI) {
        return "";
    }
    const MenuGUI& menu = *gc->menuGUI;
    // While the menu shows only the mark, the real password is kept in the other field: "x" with
    // "abc" behind it gives "abc". An empty one stays empty, for a room without a password.
    return menu.myCurrentPassword == kPasswordMark ? menu.myRealPassword : menu.myCurrentPassword;
}

void BizMessageManager::JoinInvitedRoom(const RelayRoom& room, const std::string& invitedPassword) {
    const std::string password = passwordOf(room, invitedPassword);
    if (gc && gc->menuGUI) {
        // Kept before the join, so that CurrentRoomPassword can give the real password once the
        // menu holds only the mark.
        gc->menuGUI->myRealPassword = password;
    }
    joinRoom(room, password);
}

// Takes one of three ways: a room without a password is joined at once, so is one whose password
// is already the menu's current one, and for another the password entry opens. TargetPassword is
// set before the choice and so holds in all three.
void BizMessageManager::JoinFoundRoom(const RelayRoom& room, const std::string& answeredPassword) {
    const std::string password = passwordOf(room, answeredPassword);
    TargetPassword = password;
    if (password.empty()) {
        joinRoom(room, "");
        return;
    }
    if (password == CurrentRoomPassword()) {
        joinRoom(room, password);
        return;
    }
    NoPasswordFromJoinMessage = true;
    // Runs after this call has ended, so the room and the password are copied in. True joins the
    // room; false hides the menu again.
    OnClickButtonTrigger = [room, password](bool right) {
        if (right) {
            joinRoom(room, password);
        } else if (gc && gc->menuGUI) {
            gc->menuGUI->node()->setActive(false);
        }
    };
    // Opened last, so that the flag and the trigger are in place before the entry can give its
    // result. The node has to be active for the entry to show.
    if (gc && gc->menuGUI) {
        gc->menuGUI->node()->setActive(true);
        gc->menuGUI->OpenPasswordEntry();
    }
}

// Each call answers at most one join request and opens at most one invitation; the rest wait for
// later calls.
void BizMessageManager::OnUpdate() {
    expire();
    answerJoinRequest();
    showInvitation();
}

void BizMessageManager::expire() {
    const std::int64_t now = unixSecondsNow();
    // Kept up to and including the last second: were the expiry time 60, a message of time 1000
    // would stay at 1060 and go at 1061. Only sent messages expire here, by the time this player
    // wrote into them.
    sendOutInviteMessages.removeIf(
        [&](const Shared<gorvanth::SendInviteMessage>& sent) { return sent->Timestamp + INVITE_EXPIRE_TIME < now; });
    sendOutJoinMessages.removeIf(
        [&](const Shared<gorvanth::SendJoinMessage>& sent) { return sent->Timestamp + INVITE_EXPIRE_TIME < now; });
}

void BizMessageManager::answerJoinRequest() {
    // DequeueMessage reads the front without a test, so an empty queue has to be caught here.
    if (!HasMessage(receiveJoinMessages)) {
        return;
    }
    const Shared<gorvanth::SendJoinMessage> request = DequeueMessage(receiveJoinMessages);
    // Marked before the tests below, so a request that gets no answer is reported as read as well.
    // It has left the queue and is not tried again.
    MarkBizMessageReaded(*request);
    // The answer hands out the room and its password: only to a friend who really asks for themselves, of this
    // player, while there is a game to join.
    if (!FromFriend(request->SenderPersonaId, request->MsgRaw) || request->TargetPersonId != myId() ||
        !inNetworkGame()) {
        logWarning("【Biz】不回应加入请求");
        return;
    }
    // gc is set at this point, as inNetworkGame has tested it; the menu may still be missing, and
    // the room id is then empty.
    const MenuGUI* menu = gc->menuGUI ? gc->menuGUI.get() : nullptr;
    const auto response =
        makeShared<gorvanth::ResponseJoinMessage>(myId(), myName(), menu ? menu->myCurrentLobbyID : "",
                                                  CurrentRoomPassword(), unixSecondsNow(), request->SenderPersonaId);
    ResponseJoinMessage(request->SenderPersonaId, response,
                        [](bool sent) { logInfo(sent ? "回应加入消息成功" : "回应加入消息失败"); });
}

void BizMessageManager::showInvitation() {
    const Ref<UIComponent> ui = CoreEntry::UI;
    // While the window is open the invitations stay in their queue, so a second one does not
    // replace the one the player is reading.
    if (!HasInviteMessage() || (ui && ui->GetWindowVisible(UIWindowId::UIAcceptInviteWindow))) {
        return;
    }
    const Shared<gorvanth::SendInviteMessage> invitation = DequeueInviteMessage();
    MarkBizMessageReaded(*invitation);
    // The window gets its own copy of the fields, as the invitation ends with this call.
    const auto data = makeShared<UIAcceptInviteWindowData>();
    data->SenderPersonaId = invitation->SenderPersonaId;
    data->SenderNickName = invitation->SenderName;
    data->RoomUuid = invitation->RoomId;
    data->RoomPwd = invitation->RoomPassword;
    data->Version = invitation->Version;
    if (ui) {
        ui->OpenWindow(UIWindowId::UIAcceptInviteWindow, data);
    }
}

// Only a player in a network game has a room to invite to. The second value is the reason to show,
// empty when the first is true.
std::pair<bool, std::string> BizMessageManager::CanInvite() {
    if (inNetworkGame()) {
        return {true, ""};
    }
    return {false, fixedText("SocialInviteNotOnline")};
}

// The opposite condition of CanInvite: whoever is in a network game cannot accept. The version
// plays no part in the result.
std::pair<bool, std::string> BizMessageManager::CanAcceptInvite(std::string_view /*version*/) {
    if (inNetworkGame()) {
        return {false, fixedText("SocialAlreadyInOnlineGame")};
    }
    return {true, ""};
}

std::pair<bool, std::string> BizMessageManager::CanReceiveInvite(std::string_view version) {
    return CanAcceptInvite(version);
}

// True from the sending until the entry expires, the invited player answers or Clear runs.
bool BizMessageManager::IsInSendOutInviteMessages(std::string_view personaId) const {
    return sendOutInviteMessages.any(
        [&](const Shared<gorvanth::SendInviteMessage>& sent) { return sent->TargetPersonId == personaId; });
}

bool BizMessageManager::IsInSendJoinMessages(std::string_view personaId) const {
    return sendOutJoinMessages.any(
        [&](const Shared<gorvanth::SendJoinMessage>& sent) { return sent->TargetPersonId == personaId; });
}

// The queue must not be empty; showInvitation asks HasInviteMessage first.
Shared<gorvanth::SendInviteMessage> BizMessageManager::DequeueInviteMessage() {
    Shared<gorvanth::SendInviteMessage> oldest = receiveInviteMessages.front();
    receiveInviteMessages.pop_front();
    return oldest;
}

// The lock is always that of the join queue, whichever queue is passed, so this suits
// receiveJoinMessages only.
bool BizMessageManager::HasMessage(const std::deque<Shared<gorvanth::SendJoinMessage>>& queue) const {
    const std::lock_guard lock(joinQueueLock);
    return !queue.empty();
}

Shared<gorvanth::SendJoinMessage> BizMessageManager::DequeueMessage(
    std::deque<Shared<gorvanth::SendJoinMessage>>& queue) {
    Shared<gorvanth::SendJoinMessage> oldest = queue.front();
    queue.pop_front();
    return oldest;
}

void BizMessageManager::MarkBizMessageReaded(const BizMessage& bizMessage) {
    // A message without a raw one has nothing to report, and without the chat agent there is
    // nobody to report to; both are passed over in silence.
    if (bizMessage.MsgRaw && CoreEntry::SDKAgent && CoreEntry::SDKAgent->ChatSDKAgent) {
        CoreEntry::SDKAgent->ChatSDKAgent->MsgReportReaded(bizMessage.MsgRaw->convId, bizMessage.MsgRaw);
    }
}

std::string BizMessageManager::GetBizMessageShowString(std::string_view message) {
    // Ordinary talk is shown unchanged.
    if (!IMBizMessageUtil::IsBizMessage(message)) {
        return std::string(message);
    }
    const auto [code, fields] = IMBizMessageUtil::UnwrapBizMessage(message);
    if (code == BizMessageCode::SendInvite) {
        // The text has not been through WellFormed, so the map name at index 7 may be missing. A
        // missing and an empty one both lead to the wording without a map.
        const std::string mapName = fields.size() > 7 ? fields[7] : std::string();
        // In the writer's own words, as the line reads to both sides of the talk.
        return mapName.empty() ? fixedText("SocialRoomInviteNoMap") : fixedText("SocialRoomInvite", {mapName});
    }
    if (code == BizMessageCode::RejectInvite) {
        // The first field of a refusal is the name of the player who refused.
        return declinedInvitation(fields.empty() ? std::string() : fields.first());
    }
    // The other codes have no wording of their own and are returned as they came.
    return std::string(message);
}

// Empties both received queues and both lists of sent messages, so after it the same players can
// be invited or asked again at once. What JoinFoundRoom has set, the trigger and the target
// password, stays.
void BizMessageManager::Clear() {
    receiveInviteMessages.clear();
    sendOutInviteMessages.clear();
    {
        // The braces end the lock before the next list is cleared; OnReceiveBizMessage fills the
        // join queue under the same lock.
        const std::lock_guard lock(joinQueueLock);
        receiveJoinMessages.clear();
    }
    sendOutJoinMessages.clear();
}

}  // namespace gorvanth
