// One-to-one chat of friends and chat on the messaging client's door: sending, receiving, history, read reports and
// conversations. It fills the chat data and hands the game's business messages to their manager.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/chat_mgr.h"

namespace gorvanth {

// Callers can use chat through this interface without knowing ChatSDKAgent. Three queries exist
// twice, plain and with IE_ before the name: both forms take the same arguments and a callback,
// and the IE_ form also returns a Routine. The plain forms return nothing, so their results come
// through the callback alone. Strings and message references are passed by value, so an
// implementation that finishes later does not depend on the caller's copies.
class IChatSDKAgent {
public:
    // Virtual because ChatSDKAgent derives from Component as well: deleting through a pointer to
    // this interface must destroy the whole object.
    virtual ~IChatSDKAgent() = default;
    virtual std::uint64_t GetServerTime() = 0;
    virtual void SendMessage(std::string convId, std::string senderUid, std::string msg,
                             std::function<void(bool)> callback) = 0;
    // `sendTime` is optional, so a missing time can be told from a time of 0.
    virtual void AddNewMsgToChatInfo(std::string convId, std::string senderId, std::string message,
                                     std::optional<std::uint64_t> sendTime, bool isReaded,
                                     Shared<ImMessage> msgRaw) = 0;
    virtual void MsgReportReaded(std::string convId) = 0;
    virtual void MsgReportReaded(std::string convId, Shared<ImMessage> msgRaw) = 0;
    virtual void AddChat(std::string convId) = 0;
    virtual void RemoveChat(std::string convId) = 0;
    virtual void GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback) = 0;
    virtual Routine IE_GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback) = 0;
    virtual void QueryConvList(std::function<void(List<std::string>)> callback) = 0;
    virtual Routine IE_QueryConvList(std::function<void(List<std::string>)> callback) = 0;
    virtual void QueryConvHistoryMessages(std::string convId,
                                          std::function<void(List<Shared<ChatMessageInfo>>)> callback) = 0;
    virtual Routine IE_QueryConvHistoryMessages(std::string convId,
                                                std::function<void(List<Shared<ChatMessageInfo>>)> callback) = 0;
};

class ChatSDKAgent : public Component, public IChatSDKAgent {
public:
    std::uint64_t GetServerTime() override;
    // Default arguments follow the static type: the callback may be left out on a ChatSDKAgent,
    // but a call through IChatSDKAgent must pass one. The default is an empty std::function, which
    // throws std::bad_function_call when called, so it has to be tested first.
    void SendMessage(std::string convId, std::string senderUid, std::string msg,
                     std::function<void(bool)> callback = {}) override;
    void AddNewMsgToChatInfo(std::string convId, std::string senderId, std::string message,
                             std::optional<std::uint64_t> sendTime, bool isReaded, Shared<ImMessage> msgRaw) override;
    void MsgReportReaded(std::string convId) override;
    void MsgReportReaded(std::string convId, Shared<ImMessage> msgRaw) override;
    void AddChat(std::string convId) override;
    void RemoveChat(std::string convId) override;
    // The callback may be left out here too, but not in the IE_ form below.
    void GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback = {}) override;
    Routine IE_GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback) override;
    void QueryConvList(std::function<void(List<std::string>)> callback) override;
    Routine IE_QueryConvList(std::function<void(List<std::string>)> callback) override;
    void QueryConvHistoryMessages(std::string convId,
                                  std::function<void(List<Shared<ChatMessageInfo>>)> callback) override;
    Routine IE_QueryConvHistoryMessages(std::string convId,
                                        std::function<void(List<Shared<ChatMessageInfo>>)> callback) override;

    void RegisterCallbacks();
    void UnRegisterCallbacks();
    void OnReceiveNewMsg(const List<Shared<ImMessage>>& messages);

    /// The texts of the text elements, joined in order.
    static std::string GetMessageText(const ImMessage& message);
    /// What a history answer becomes: records of the partner, oldest first.
    static List<Shared<ChatMessageInfo>> HistoryOf(const List<Shared<ImMessage>>& newestFirst,
                                                   const Shared<IMUserInfo>& partner);

private:
    void HandleNewMsg(const Shared<ImMessage>& message);
    // Both arguments are borrowed for the length of the call; work that runs on later needs its
    // own copies.
    void HandleReceiveBizMessage(const std::string& text, const Shared<ImMessage>& message);
    // Takes the same parameters as AddNewMsgToChatInfo, by value, so that the routine holds no
    // reference to a caller's string while it is under way.
    Routine AddNewMsg(std::string convId, std::string senderId, std::string message,
                      std::optional<std::uint64_t> sendTime, bool isReaded, Shared<ImMessage> msgRaw);
};

}  // namespace gorvanth
