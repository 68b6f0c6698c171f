// Invitations and join requests between friends, carried inside one-to-one chat text in a wrapped form: the form,
// the five messages, and the manager that sends them, keeps the pending ones, answers join requests and hands a
// found room to the network session.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/chat_mgr.h"

namespace gorvanth {

struct RelayRoom;

std::string_view bizMessageCodeName(BizMessageCode code);

class IMBizMessageUtil {
public:
    static inline const std::string Prefix = "<7152vexl>";
    static inline const std::string Suffix = "</7152vexl>";
    static inline const std::string SplitChar = "|";

    static bool IsBizMessage(std::string_view msg);
    static std::string WrapBizMessage(const class BizMessage& bizMessage);
    /// A "|" inside a value is written as a full-width bar, so that it cannot move the fields after it.
    static std::string WrapBizMessage(BizMessageCode messageCode, const List<std::string>& parameters);
    /// The code and the fields; (None, no fields) for an ordinary text.
    static std::pair<BizMessageCode, List<std::string>> UnwrapBizMessage(std::string_view msg);
    static std::string GetBizLinkShowMessage(BizMessageCode messageCode, std::string_view msg);
};

class BizMessage : public Record {
public:
    Shared<ImMessage> MsgRaw;
    List<std::string> Params;

    virtual BizMessageCode MessageCode() const = 0;
    /// How many fields the code carries.
    static int FieldCount(BizMessageCode code);
    /// The fields fit the code: their number, and a decimal time where there is one.
    static bool WellFormed(BizMessageCode code, const List<std::string>& fields);

protected:
    const std::string& param(int index) const { return Params[index]; }
};

class SendInviteMessage : public BizMessage {
public:
    SendInviteMessage() = default;
    explicit SendInviteMessage(List<std::string> fields, Shared<ImMessage> raw = {});
    SendInviteMessage(std::string senderPersonaId, std::string senderName, std::string roomId, std::string roomPassword,
                      std::int64_t timestamp, std::string targetPersonId);
    BizMessageCode MessageCode() const override { return BizMessageCode::SendInvite; }

    std::string SenderPersonaId, SenderName, RoomId, RoomPassword;
    std::int64_t Timestamp = 0;
    std::string TargetPersonId, Version, MapName;
};

/// Name first, then id.
class RejectInviteMessage : public BizMessage {
public:
    RejectInviteMessage(std::string senderName, std::string senderPersonaId);
    explicit RejectInviteMessage(List<std::string> fields, Shared<ImMessage> raw = {});
    BizMessageCode MessageCode() const override { return BizMessageCode::RejectInvite; }

    std::string SenderName, SenderPersonaId;
};

/// Name first, then id.
class AcceptInviteMessage : public BizMessage {
public:
    AcceptInviteMessage(std::string senderName, std::string senderPersonaId);
    explicit AcceptInviteMessage(List<std::string> fields, Shared<ImMessage> raw = {});
    BizMessageCode MessageCode() const override { return BizMessageCode::AcceptInvite; }

    std::string SenderName, SenderPersonaId;
};

class SendJoinMessage : public BizMessage {
public:
    SendJoinMessage(std::string senderPersonaId, std::int64_t timestamp, std::string targetPersonId);
    explicit SendJoinMessage(List<std::string> fields, Shared<ImMessage> raw = {});
    BizMessageCode MessageCode() const override { return BizMessageCode::Join; }

    std::string SenderPersonaId;
    std::int64_t Timestamp = 0;
    std::string TargetPersonId;
};

class ResponseJoinMessage : public BizMessage {
public:
    ResponseJoinMessage(std::string senderPersonaId, std::string senderName, std::string roomId, std::string password,
                        std::int64_t timestamp, std::string targetPersonId);
    explicit ResponseJoinMessage(List<std::string> fields, Shared<ImMessage> raw = {});
    BizMessageCode MessageCode() const override { return BizMessageCode::ResponseJoin; }

    std::string SenderPersonaId, SenderName, RoomId, PassWord;
    std::int64_t Timestamp = 0;
    std::string TargetPersonId, Version, MapName;
};

class BizMessageManager : public Record {
public:
    static constexpr int INVITE_EXPIRE_TIME = 20;
    static constexpr int kMostQueued = 100;

    std::deque<Shared<SendInviteMessage>> receiveInviteMessages;
    List<Shared<SendInviteMessage>> sendOutInviteMessages;
    std::deque<Shared<SendJoinMessage>> receiveJoinMessages;
    List<Shared<SendJoinMessage>> sendOutJoinMessages;

    // Shared with the game's password entry.
    /// Set while the password entry asks for the password of a room found through a join answer.
    static inline bool NoPasswordFromJoinMessage = false;
    /// What the password entry runs as it closes: true after the right password.
    static inline std::function<void(bool)> OnClickButtonTrigger;
    static inline std::string TargetPassword;

    void SendInviteMessage(std::string uid, Shared<gorvanth::SendInviteMessage> message,
                           std::function<void(bool)> callback = {});
    void SendJoinMessage(std::string uid, Shared<gorvanth::SendJoinMessage> message,
                         std::function<void(bool)> callback = {});
    void SendAcceptInviteMessage(std::string uid, Shared<AcceptInviteMessage> message,
                                 std::function<void(bool)> callback = {});
    void SendRejectInviteMessage(std::string uid, Shared<RejectInviteMessage> message,
                                 std::function<void(bool)> callback = {});
    void ResponseJoinMessage(std::string uid, Shared<gorvanth::ResponseJoinMessage> message,
                             std::function<void(bool)> callback = {});

    void OnReceiveBizMessage(BizMessageCode messageCode, const List<std::string>& parameters, Shared<ImMessage> msgRaw);
    void OnUpdate();

    static std::pair<bool, std::string> CanInvite();
    static std::pair<bool, std::string> CanAcceptInvite(std::string_view version);
    static std::pair<bool, std::string> CanReceiveInvite(std::string_view version);
    /// The message really comes from `senderPersonaId`, who is a friend.
    static bool FromFriend(std::string_view senderPersonaId, const Shared<ImMessage>& msgRaw);

    bool IsInSendOutInviteMessages(std::string_view personaId) const;
    bool IsInSendJoinMessages(std::string_view personaId) const;
    bool HasInviteMessage() const { return !receiveInviteMessages.empty(); }
    Shared<gorvanth::SendInviteMessage> DequeueInviteMessage();
    bool HasMessage(const std::deque<Shared<gorvanth::SendJoinMessage>>& queue) const;
    Shared<gorvanth::SendJoinMessage> DequeueMessage(std::deque<Shared<gorvanth::SendJoinMessage>>& queue);
    void MarkBizMessageReaded(const BizMessage& bizMessage);
    static std::string GetBizMessageShowString(std::string_view message);
    void Clear();

    /// The password of the room this player is in, as a friend needs it to come in. A room's name holds only a mark
    /// for its password, so this is the password that this player came in with.
    static std::string CurrentRoomPassword();
    /// What the network session calls with the room that a join answer named, and the password that came with it.
    static void JoinFoundRoom(const RelayRoom& room, const std::string& answeredPassword);
    /// What the network session calls with the room of an accepted invitation, and the password that came with it.
    static void JoinInvitedRoom(const RelayRoom& room, const std::string& invitedPassword);

private:
    void send(std::string uid, const BizMessage& message, std::function<void(bool)> callback);
    void expire();
    void answerJoinRequest();
    void showInvitation();

    mutable std::mutex joinQueueLock;
};

/// Now as Unix seconds, UTC.
std::int64_t unixSecondsNow();

}  // namespace gorvanth
