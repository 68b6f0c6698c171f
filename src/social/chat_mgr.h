// The one-to-one conversations of the logged-in user, in memory: one per partner, with its messages, its unread
// count and its latest time, the conversation the chat window shows, and the order in which unread ones came.
#pragma once

#include <cstdint>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/im_records.h"

namespace gorvanth {

enum class BizMessageCode : int {
    None = 0,
    SendInvite = 1,
    RejectInvite = 2,
    AcceptInvite = 3,
    Join = 4,
    ResponseJoin = 5
};

class ChatMessageInfo : public Record {
public:
    Shared<IMUserInfo> SpeakerInfo;
    /// As sent; an invitation keeps its whole wrapped text.
    std::string Message;
    std::uint64_t SendTime = 0;
    bool IsReaded = false;
    /// The received record, to report it read; empty for a message this client added after sending it.
    Shared<ImMessage> MessageRaw;
    gorvanth::BizMessageCode BizMessageCode = gorvanth::BizMessageCode::None;
};

class ChatInfo : public Record {
public:
    /// The partner's user id.
    std::string ConvId;
    Shared<IMUserInfo> TargetInfo;
    /// Oldest first.
    List<Shared<ChatMessageInfo>> MessageInfos;
    int UnreadMessageCount = 0;
    /// Server time of the latest message added; 0 for a conversation that has had none since it was loaded.
    std::uint64_t LatestMessageTime = 0;
};

class ChatMgr : public Record {
public:
    Shared<ChatInfo> CurrentChatInfo;
    /// By latest time, the most recent last.
    List<Shared<ChatInfo>> ChatInfos;
    /// Conversations with unread messages, each once, in the order they first got one.
    List<std::string> UnreadMessageCovIdList;
    std::string LastChatCovId;

    Shared<ChatInfo> GetChatInfo(std::string_view convId) const;
    Shared<ChatInfo> GetOrCreateInfo(std::string convId, Shared<IMUserInfo> userInfo);
    Shared<ChatInfo> CreateChatInfo(std::string convId, Shared<IMUserInfo> friendInfo);
    void AddChat(std::string_view convId, Shared<ChatInfo> chatInfo);
    void SortChat();
    /// The history as the server keeps it; it counts nothing unread.
    void UpdateChatInfo(std::string_view convId, const List<Shared<ChatMessageInfo>>& messageInfos);
    void AddNewMsgToChatInfo(std::string_view convId, Shared<ChatMessageInfo> newMsgInfo, std::uint64_t sendTime);
    void AddUnreadMessageCount(std::string_view convId, int addCount);
    void RemoveChatInfo(std::string_view convId);
    void ClearChatUnreadMessage(std::string_view convId);
    void RemoveChat(std::string_view convId);
    void UpdateChatUserInfo(Shared<IMUserInfo> userInfo);
    void SetCurrentChatInfo(std::string uid);
    void ClearCurrentChatInfo() { CurrentChatInfo = nullptr; }
    void ClearUsersChatUnreadMessage(const List<std::string>& convIds);
    int GetTotalUnreadMessageCount() const;
    bool HasUnreadMessage() const { return !UnreadMessageCovIdList.empty(); }
    /// Empty when none.
    std::string GetLatestUnreadConvId() const;
    bool ContainsChat(std::string_view convId) const { return static_cast<bool>(GetChatInfo(convId)); }
    int GetChatInfoCount() const { return ChatInfos.size(); }
    void MarkChatInfoReaded(std::string_view convId);
    /// Forgets the conversations; the last one opened is kept.
    void Clear();

private:
    /// The conversation, which the caller must have made.
    Shared<ChatInfo> existing(std::string_view convId) const;
};

}  // namespace gorvanth
