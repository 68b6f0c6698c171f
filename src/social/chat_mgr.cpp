/*
 * Edits the conversation list through linear searches on ConvId. A new message goes through
 * AddNewMsgToChatInfo, which appends it, sets the latest time, counts it if unread, sorts again
 * and sends the update event. Unread state is held twice, as a count in the conversation and as an
 * id in UnreadMessageCovIdList, and ClearChatUnreadMessage resets both together. A conversation
 * must be in the list before its messages are set, added or marked, since those methods look it up
 * with existing.
 */
#include "social/chat_mgr.h"

#include "social/im_user_info.h"
#include "social/social_events.h"

namespace gorvanth {

Shared<ChatInfo> ChatMgr::GetChatInfo(std::string_view convId) const {
    return ChatInfos.find([&](const Shared<ChatInfo>& chat) { return chat->ConvId == convId; });
}

Shared<ChatInfo> ChatMgr::existing(std::string_view convId) const {
    const Shared<ChatInfo> chat = GetChatInfo(convId);
    if (!chat) {
        fail("no conversation with " + std::string(convId));
    }
    return chat;
}

Shared<ChatInfo> ChatMgr::GetOrCreateInfo(std::string convId, Shared<IMUserInfo> userInfo) {
    if (const Shared<ChatInfo> found = GetChatInfo(convId)) {
        return found;
    }
    return CreateChatInfo(std::move(convId), std::move(userInfo));
}

// Needs an id that is not yet listed, as GetOrCreateInfo makes sure: AddChat keeps the first
// record of an id, so a second one would be returned without being in the list.
Shared<ChatInfo> ChatMgr::CreateChatInfo(std::string convId, Shared<IMUserInfo> friendInfo) {
    const Shared<ChatInfo> chat = makeShared<ChatInfo>();
    chat->ConvId = std::move(convId);
    chat->TargetInfo = std::move(friendInfo);
    AddChat(chat->ConvId, chat);
    SortChat();
    return chat;
}

void ChatMgr::AddChat(std::string_view convId, Shared<ChatInfo> chatInfo) {
    if (!ContainsChat(convId)) {
        ChatInfos.add(std::move(chatInfo));
    }
}

// Ascending, so times 50, 0 and 30 end as 0, 30, 50, and a conversation with no new message since
// loading sits in front.
void ChatMgr::SortChat() {
    ChatInfos.sort([](const Shared<ChatInfo>& a, const Shared<ChatInfo>& b) {
        return a->LatestMessageTime < b->LatestMessageTime;
    });
}

void ChatMgr::UpdateChatInfo(std::string_view convId, const List<Shared<ChatMessageInfo>>& messageInfos) {
    existing(convId)->MessageInfos = messageInfos;
    SortChat();
}

void ChatMgr::AddNewMsgToChatInfo(std::string_view convId, Shared<ChatMessageInfo> newMsgInfo, std::uint64_t sendTime) {
    const Shared<ChatInfo> chat = existing(convId);
    // Taken before newMsgInfo is moved into the list, after which the pointer can no longer be
    // relied on.
    const bool read = newMsgInfo->IsReaded;
    chat->MessageInfos.add(std::move(newMsgInfo));
    chat->LatestMessageTime = sendTime;
    if (!read) {
        AddUnreadMessageCount(convId, 1);
    }
    SortChat();
    sendDataUpdated(DataMask::ChatInfo);
}

void ChatMgr::AddUnreadMessageCount(std::string_view convId, int addCount) {
    // What arrives in the conversation on screen is seen at once.
    if (CurrentChatInfo && CurrentChatInfo->ConvId == convId) {
        return;
    }
    existing(convId)->UnreadMessageCount += addCount;
    if (!UnreadMessageCovIdList.contains(std::string(convId))) {
        UnreadMessageCovIdList.add(std::string(convId));
    }
}

void ChatMgr::RemoveChatInfo(std::string_view convId) {
    // RemoveChat touches ChatInfos only; without this step the id would stay in the unread list
    // and GetLatestUnreadConvId could name a removed conversation.
    ClearChatUnreadMessage(convId);
    RemoveChat(convId);
    SortChat();
    sendDataUpdated(DataMask::ChatInfo);
}

void ChatMgr::ClearChatUnreadMessage(std::string_view convId) {
    if (const Shared<ChatInfo> chat = GetChatInfo(convId)) {
        chat->UnreadMessageCount = 0;
    }
    UnreadMessageCovIdList.remove(std::string(convId));
}

void ChatMgr::RemoveChat(std::string_view convId) {
    ChatInfos.removeIf([&](const Shared<ChatInfo>& chat) { return chat->ConvId == convId; });
}

void ChatMgr::UpdateChatUserInfo(Shared<IMUserInfo> userInfo) {
    for (const Shared<ChatInfo>& chat : ChatInfos) {
        if (chat->TargetInfo && chat->TargetInfo->UID == userInfo->UID) {
            chat->TargetInfo = userInfo;
        }
        for (const Shared<ChatMessageInfo>& message : chat->MessageInfos) {
            if (message->SpeakerInfo && message->SpeakerInfo->UID == userInfo->UID) {
                message->SpeakerInfo = userInfo;
            }
        }
    }
    sendDataUpdated(DataMask::ChatInfo);
}

void ChatMgr::SetCurrentChatInfo(std::string uid) {
    // An unknown id leaves no current conversation, while LastChatCovId still takes it.
    CurrentChatInfo = GetChatInfo(uid);
    LastChatCovId = uid;
    ClearChatUnreadMessage(uid);
    SortChat();
    sendDataUpdated(DataMask::ChatInfo);
}

void ChatMgr::ClearUsersChatUnreadMessage(const List<std::string>& convIds) {
    for (const std::string& id : convIds) {
        ClearChatUnreadMessage(id);
    }
    // Sent once for the whole batch, since ClearChatUnreadMessage sends no event itself.
    sendDataUpdated(DataMask::ChatInfo);
}

int ChatMgr::GetTotalUnreadMessageCount() const {
    int total = 0;
    for (const Shared<ChatInfo>& chat : ChatInfos) {
        total += chat->UnreadMessageCount;
    }
    return total;
}

// The conversation that turned unread last, which need not hold the newest message: if A, B and
// then A again get one, this gives B.
std::string ChatMgr::GetLatestUnreadConvId() const {
    return UnreadMessageCovIdList.empty() ? std::string() : UnreadMessageCovIdList.last();
}

void ChatMgr::MarkChatInfoReaded(std::string_view convId) {
    for (const Shared<ChatMessageInfo>& message : existing(convId)->MessageInfos) {
        message->IsReaded = true;
    }
}

void ChatMgr::Clear() {
    CurrentChatInfo = nullptr;
    ChatInfos.clear();
    UnreadMessageCovIdList.clear();
}

}  // namespace gorvanth
