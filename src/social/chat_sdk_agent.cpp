/*
 * Links the chat service behind IMEntry with the conversations in ChatMgr. A received message runs
 * from OnReceiveNewMsg to HandleNewMsg, which hands wrapped business texts to the business manager
 * and passes ordinary texts, like invitations that meet the checks, to AddNewMsg, a routine that
 * waits for the sender and the conversation before it adds the message. Several queries come in
 * pairs: a plain method that answers through a callback, and an IE_ routine that waits for that
 * callback or for the loss of login. CoreEntry::Manager and CoreEntry::SDKAgent must exist before
 * messages arrive.
 */
#include "social/chat_sdk_agent.h"

#include "social/biz_message.h"
#include "social/core_entry.h"
#include "social/friend_sdk_agent.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/sdk_agent_component.h"

namespace gorvanth {
namespace {

ChatMgr& chats() {
    return *CoreEntry::Manager->ChatMgr;
}

FriendSDKAgent& friendAgent() {
    return *CoreEntry::SDKAgent->FriendSDKAgent;
}

// Ends the waits below: after a sign-out an answer may never come, and a routine waiting on its
// flag alone would stay suspended.
bool stillLoggedIn() {
    return IMEntry::GetLoginUserState() == static_cast<int>(im::LoginStatus::LoggedIn);
}

// Held by shared_ptr in both the routine and its callback, so an answer that comes after the
// routine gave up at sign-out still writes to live memory.
struct Flag {
    bool done = false;
};

}  // namespace

// Joins the text elements in their order and skips other kinds; a message without a text element
// gives an empty string.
std::string ChatSDKAgent::GetMessageText(const ImMessage& message) {
    std::string text;
    for (const ImElement& element : message.elements) {
        if (element.type == im::kElemText) {
            text += element.text;
        }
    }
    return text;
}

std::uint64_t ChatSDKAgent::GetServerTime() {
    return static_cast<std::uint64_t>(IMEntry::GetServerTime());
}

void ChatSDKAgent::SendMessage(std::string convId, std::string senderUid, std::string msg,
                               std::function<void(bool)> callback) {
    // Signed out, the service refuses the message and never answers: the sender hears of the failure at once, or a
    // window would wait behind its mask for good.
    const bool refused = !stillLoggedIn();
    IMEntry::SendMsg(std::move(convId), std::move(senderUid), std::move(msg),
                     [callback](bool success, const std::string&) {
                         if (callback) {
                             callback(success);
                         }
                     });
    if (refused && callback) {
        callback(false);
    }
}

void ChatSDKAgent::RegisterCallbacks() {
    logInfo("注册聊天相关回调！");
    const Ref<ChatSDKAgent> self = this;
    // UnRegisterCallbacks names the registration by this target and method name, without the call,
    // so both places must keep the same string.
    IMEntry::RegisterRecvNewMsgCallback({.target = this,
                                         .method = "OnReceiveNewMsg",
                                         .call = [self](const List<Shared<ImMessage>>& messages, const std::string&) {
                                             if (self) {
                                                 self->OnReceiveNewMsg(messages);
                                             }
                                         }});
}

void ChatSDKAgent::UnRegisterCallbacks() {
    logInfo("取消注册聊天相关回调！");
    IMEntry::UnRegisterRecvNewMsgCallback({.target = this, .method = "OnReceiveNewMsg"});
}

void ChatSDKAgent::OnReceiveNewMsg(const List<Shared<ImMessage>>& messages) {
    logInfo("收到新消息条数：{0}", messages.size());
    for (const Shared<ImMessage>& message : messages) {
        HandleNewMsg(message);
    }
}

void ChatSDKAgent::HandleNewMsg(const Shared<ImMessage>& message) {
    const std::string text = GetMessageText(*message);
    const bool read = message->isRead.value_or(false);
    if (IMBizMessageUtil::IsBizMessage(text)) {
        // Business messages carry room passwords: the log names their code and sender only.
        logInfo("收到新消息：senderId:{0} content:{1} sendTime:{2} isReaded:{3}", message->sender,
                bizMessageCodeName(IMBizMessageUtil::UnwrapBizMessage(text).first), message->serverTime.value_or(0),
                read);
        HandleReceiveBizMessage(text, message);
        return;
    }
    logInfo("收到新消息：senderId:{0} content:{1} sendTime:{2} isReaded:{3}", message->sender, text,
            message->serverTime.value_or(0), read);
    // The server time goes on as an optional: the 0 above is for the log only, and AddNewMsg adds
    // no message without a time.
    AddNewMsgToChatInfo(message->convId, message->sender, text, message->serverTime, read, message);
}

void ChatSDKAgent::HandleReceiveBizMessage(const std::string& text, const Shared<ImMessage>& message) {
    const auto [code, fields] = IMBizMessageUtil::UnwrapBizMessage(text);
    if (code == BizMessageCode::SendInvite) {
        const SendInviteMessage invitation(fields, message);
        const auto [allowed, reason] = BizMessageManager::CanReceiveInvite(invitation.Version);
        // A refused invitation ends here and reaches neither the chat nor BizMessageMgr.
        if (!allowed) {
            logError("收到邀请消息，但不处理。原因：" + reason);
            return;
        }
        // An invitation is shown only when it really comes from the friend it names.
        if (BizMessage::WellFormed(code, fields) &&
            BizMessageManager::FromFriend(invitation.SenderPersonaId, message)) {
            AddNewMsgToChatInfo(message->convId, message->sender, text, message->serverTime,
                                message->isRead.value_or(false), message);
        }
    }
    // The check above decides only about the chat entry: an invitation that fails it still comes
    // here, as do the other codes, for which this method adds nothing to the conversation.
    CoreEntry::Manager->BizMessageMgr->OnReceiveBizMessage(code, fields, message);
}

void ChatSDKAgent::AddNewMsgToChatInfo(std::string convId, std::string senderId, std::string message,
                                       std::optional<std::uint64_t> sendTime, bool isReaded, Shared<ImMessage> msgRaw) {
    start(AddNewMsg(std::move(convId), std::move(senderId), std::move(message), sendTime, isReaded, std::move(msgRaw)));
}

// Takes its arguments by value because a coroutine keeps them in its frame across the waits, when
// the caller's objects may be gone; references could dangle.
Routine ChatSDKAgent::AddNewMsg(std::string convId, std::string senderId, std::string message,
                                std::optional<std::uint64_t> sendTime, bool isReaded, Shared<ImMessage> msgRaw) {
    const auto sender = std::make_shared<Shared<IMUserInfo>>();
    co_await friendAgent().IE_GetOrQueryFriendInfo(senderId, [sender](Shared<IMUserInfo> user) { *sender = user; });
    const auto found = std::make_shared<Shared<ChatInfo>>();
    co_await IE_GetOrCreateChatInfo(convId, [found](Shared<ChatInfo> chat) { *found = chat; });
    const Shared<ChatInfo> chat = *found;
    // The conversation is empty when a sign-out ended the wait before an answer. A message without
    // a time stops only here, after its conversation has been created.
    if (!sendTime || !chat) {
        co_return;
    }
    const auto info = makeShared<ChatMessageInfo>();
    info->Message = message;
    info->SpeakerInfo = *sender;
    info->SendTime = *sendTime;
    info->IsReaded = isReaded;
    info->MessageRaw = msgRaw;
    info->BizMessageCode = IMBizMessageUtil::IsBizMessage(message) ? IMBizMessageUtil::UnwrapBizMessage(message).first
                                                                   : BizMessageCode::None;
    chats().AddNewMsgToChatInfo(chat->ConvId, info, *sendTime);
}

// Reports message by message, skipping those already read and those with no received record. Given
// one read message, one unread with a record and one this client sent, only the second is
// reported. IsReaded changes when the service answers, so a second call before then reports that
// message again.
void ChatSDKAgent::MsgReportReaded(std::string convId) {
    logInfo("标记当前对话已读！convId=" + convId);
    const Shared<ChatInfo> chat = chats().GetChatInfo(convId);
    if (!chat) {
        return;
    }
    for (const Shared<ChatMessageInfo>& message : chat->MessageInfos) {
        if (message->IsReaded || !message->MessageRaw) {
            continue;
        }
        const bool business = message->BizMessageCode != BizMessageCode::None;
        logInfo("标记当前消息已读！convId=" + convId +
                " msg=" + (business ? std::string(bizMessageCodeName(message->BizMessageCode)) : message->Message));
        IMEntry::MsgReportReaded(convId, message->MessageRaw,
                                 [message](bool, const std::string&) { message->IsReaded = true; });
    }
}

// Reports a single record and leaves the IsReaded flag of any ChatMessageInfo that holds it
// unchanged; an empty msgRaw is logged as an empty text.
void ChatSDKAgent::MsgReportReaded(std::string convId, Shared<ImMessage> msgRaw) {
    const std::string text = msgRaw ? GetMessageText(*msgRaw) : std::string();
    const bool business = IMBizMessageUtil::IsBizMessage(text);
    logInfo("标记当前对话已读！convId=" + convId + " msgContent=" +
            (business ? std::string(bizMessageCodeName(IMBizMessageUtil::UnwrapBizMessage(text).first)) : text));
    IMEntry::MsgReportReaded(std::move(convId), std::move(msgRaw), [](bool, const std::string&) {});
}

void ChatSDKAgent::AddChat(std::string convId) {
    GetOrCreateChatInfo(std::move(convId));
}

// Asks the service only; the entry in ChatMgr is left alone here.
void ChatSDKAgent::RemoveChat(std::string convId) {
    IMEntry::DeleteConv(std::move(convId));
}

// Runs the callback before returning when the conversation is known, and from the friend query's
// answer otherwise, so a caller must work with either order. The conversation id doubles as the
// partner's user id in that query.
void ChatSDKAgent::GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback) {
    if (const Shared<ChatInfo> found = chats().GetChatInfo(convId)) {
        if (callback) {
            callback(found);
        }
        return;
    }
    friendAgent().GetOrQueryFriendInfo(convId, [convId, callback](Shared<IMUserInfo> partner) {
        // Looks the id up again: two messages from a new partner can both miss above and both
        // start a query, and the second answer must get the conversation that the first one
        // created.
        const Shared<ChatInfo> chat = chats().GetOrCreateInfo(convId, partner);
        if (callback) {
            callback(chat);
        }
    });
}

Routine ChatSDKAgent::IE_GetOrCreateChatInfo(std::string convId, std::function<void(Shared<ChatInfo>)> callback) {
    const auto flag = std::make_shared<Flag>();
    GetOrCreateChatInfo(convId, [flag, callback](Shared<ChatInfo> chat) {
        flag->done = true;
        if (callback) {
            callback(chat);
        }
    });
    // A sign-out can end the wait before the callback has run, so the caller may have no
    // conversation and must check for that, as AddNewMsg does.
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

void ChatSDKAgent::QueryConvList(std::function<void(List<std::string>)> callback) {
    IMEntry::GetConvList([callback](bool success, const std::string&, const std::optional<List<ImConvInfo>>& data) {
        // Stays empty both for a failed query and for a user without conversations, so the
        // callback cannot tell the two apart.
        List<std::string> ids;
        if (success && data) {
            for (const ImConvInfo& conversation : *data) {
                ids.add(conversation.convId);
            }
        }
        if (callback) {
            callback(ids);
        }
    });
}

Routine ChatSDKAgent::IE_QueryConvList(std::function<void(List<std::string>)> callback) {
    const auto flag = std::make_shared<Flag>();
    QueryConvList([flag, callback](List<std::string> ids) {
        flag->done = true;
        if (callback) {
            callback(std::move(ids));
        }
    });
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

List<Shared<ChatMessageInfo>> ChatSDKAgent::HistoryOf(const List<Shared<ImMessage>>& newestFirst,
                                                      const Shared<IMUserInfo>& partner) {
    List<Shared<ChatMessageInfo>> list;
    list.items().reserve(static_cast<std::size_t>(newestFirst.size()));
    for (const Shared<ImMessage>& record : newestFirst) {
        const auto info = makeShared<ChatMessageInfo>();
        info->SpeakerInfo = partner;
        info->Message = GetMessageText(*record);
        info->MessageRaw = record;
        info->IsReaded = record->isRead.value_or(false);
        info->BizMessageCode = IMBizMessageUtil::IsBizMessage(info->Message)
                                   ? IMBizMessageUtil::UnwrapBizMessage(info->Message).first
                                   : BizMessageCode::None;
        list.add(info);
    }
    // The records come newest first while ChatInfo keeps the oldest first: 3, 2, 1 becomes 1, 2,
    // 3.
    list.reverse();
    return list;
}

void ChatSDKAgent::QueryConvHistoryMessages(std::string convId,
                                            std::function<void(List<Shared<ChatMessageInfo>>)> callback) {
    IMEntry::GetMsgList(convId, [convId, callback](bool success, const std::string&,
                                                   const std::optional<List<Shared<ImMessage>>>& data) {
        // A failure gives the callback an empty list but leaves the stored history as it was; a
        // success without data goes on and replaces that history with an empty list.
        if (!success) {
            if (callback) {
                callback({});
            }
            return;
        }
        const List<Shared<ImMessage>> records = data.value_or(List<Shared<ImMessage>>());
        friendAgent().GetOrQueryFriendInfo(convId, [convId, records, callback](Shared<IMUserInfo> partner) {
            // Must come before UpdateChatInfo, which looks the conversation up with existing and
            // calls fail for an unknown id.
            chats().GetOrCreateInfo(convId, partner);
            const List<Shared<ChatMessageInfo>> list = HistoryOf(records, partner);
            chats().UpdateChatInfo(convId, list);
            if (callback) {
                callback(list);
            }
        });
    });
}

Routine ChatSDKAgent::IE_QueryConvHistoryMessages(std::string convId,
                                                  std::function<void(List<Shared<ChatMessageInfo>>)> callback) {
    const auto flag = std::make_shared<Flag>();
    QueryConvHistoryMessages(std::move(convId), [flag, callback](List<Shared<ChatMessageInfo>> list) {
        flag->done = true;
        if (callback) {
            callback(std::move(list));
        }
    });
    // After a successful query the history is already in ChatMgr when the flag is set, so a
    // routine resumed by it can read the messages there.
    co_await until([flag] { return flag->done || !stillLoggedIn(); });
}

}  // namespace gorvanth
