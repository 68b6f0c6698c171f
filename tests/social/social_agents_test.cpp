// What the friend and chat agents make of the messaging client's records.
#include <chrono>

#include "social/chat_sdk_agent.h"
#include "social/friend_sdk_agent.h"
#include "social/im_records.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Feeds hand-built client records to the static conversions of FriendSDKAgent and ChatSDKAgent and
// compares what comes back, so no session, window or frame is involved. The first test turns user
// states both ways and reads the custom profile fields; the second joins a message's text elements
// and turns a history round.
TEST(SocialAgentsTest, StatusesAndProfilesBecomeUserRecords) {
    struct Row {
        std::optional<im::StatusType> type;
        std::string custom;
        IMUserState state;
    };
    // The Online type alone does not make a player Gaming: the custom text beside it decides.
    // NotLoggedIn counts as Offline, while Unknown and an absent type both end as None.
    for (const Row& row :
         {Row{im::StatusType::Online, "IM_CUSTOM_VALUE_GAMING", IMUserState::Gaming},
          Row{im::StatusType::Online, "", IMUserState::Online}, Row{im::StatusType::Offline, "", IMUserState::Offline},
          Row{im::StatusType::NotLoggedIn, "", IMUserState::Offline},
          Row{im::StatusType::Unknown, "", IMUserState::None}, Row{std::nullopt, "", IMUserState::None}}) {
        EXPECT_EQ(FriendSDKAgent::ToUserState({.userId = "u", .statusType = row.type, .customText = row.custom}),
                  row.state);
    }
    IMUserInfo me;
    me.UID = "me";
    me.State = IMUserState::Gaming;
    const ImUserStatus gaming = FriendSDKAgent::ToUserStatus(me);
    // On the way out Gaming travels in the custom text with the type Unknown, unlike the incoming
    // record, where the same text comes with Online.
    EXPECT_EQ(gaming.statusType, im::StatusType::Unknown);
    EXPECT_EQ(gaming.customText, "IM_CUSTOM_VALUE_GAMING");
    me.State = IMUserState::None;
    EXPECT_FALSE(FriendSDKAgent::ToUserStatus(me).statusType) << "the id alone";

    ImUserProfile profile{.userId = "u1", .nickname = "Ann"};
    profile.customs.add({.key = "Tag_Profile_Custom_Avatar", .value = "3"});
    profile.customs.add({.key = "Tag_Profile_Custom_RenameTS", .value = "1700000000"});
    profile.customs.add({.key = "Tag_Profile_Custom_Status", .value = "1_3"});
    const Shared<IMUserInfo> read = FriendSDKAgent::ToUserInfo(profile);
    EXPECT_EQ(read->AvatarIndex, 3);
    EXPECT_EQ(read->RenameTimeStamp, 1700000000);
    EXPECT_EQ(read->RoomState, "1_3");
    // One profile now carries both unreadable entries, and each field falls back to 0 by itself.
    profile.customs[0].value = "three";
    profile.customs[1].key = "RenameTS";
    EXPECT_EQ(FriendSDKAgent::ToUserInfo(profile)->AvatarIndex, 0) << "no number";
    EXPECT_EQ(FriendSDKAgent::ToUserInfo(profile)->RenameTimeStamp, 0) << "read under the long key only";
    EXPECT_FALSE(FriendSDKAgent::ToUserInfo(ImUserProfile{.userId = "u2"})->RoomState);
}

TEST(SocialAgentsTest, AHistoryComesOldestFirstAndTextsJoinInOrder) {
    ImMessage mixed;
    // An element that sets no type counts as text. The one of type 5 is passed over although it
    // holds text.
    mixed.elements = {{.text = "ab"}, {.type = 5, .text = "skip"}, {.text = "cd"}};
    EXPECT_EQ(ChatSDKAgent::GetMessageText(mixed), "abcd");

    // A full history, as the server answers it: newest first.
    List<Shared<ImMessage>> newestFirst;
    for (int index = 999; index >= 0; --index) {
        const auto record = makeShared<ImMessage>();
        record->elements.add({.text = std::to_string(index)});
        // Only 0 to 9 are read, so after the turn the read flag must have moved along with its
        // text.
        record->isRead = index < 10;
        newestFirst.add(record);
    }
    const auto began = std::chrono::steady_clock::now();
    const List<Shared<ChatMessageInfo>> history = ChatSDKAgent::HistoryOf(newestFirst, makeShared<IMUserInfo>());
    const auto took = std::chrono::steady_clock::now() - began;
    ASSERT_EQ(history.size(), 1000);
    EXPECT_EQ(history.first()->Message, "0");
    EXPECT_EQ(history.last()->Message, "999");
    EXPECT_TRUE(history.first()->IsReaded);
    EXPECT_FALSE(history.last()->IsReaded);
    EXPECT_EQ(history.first()->SendTime, 0U);
    // The time is recorded in the report and held to no limit, so a slow machine cannot fail here.
    RecordProperty("history_1000_us",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
}

}  // namespace
}  // namespace gorvanth
