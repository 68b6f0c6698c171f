/*
 * Supplies the built-in texts, colours, avatar names and quick messages of friends and chat, and
 * answers look-ups in them. The shipped() functions make new records from the values here, and
 * ConfigComponent publishes the four records it was given only when none is missing. Text look-ups
 * have two stages: until tablesRead() holds they answer from the module's own Chinese and English,
 * and afterwards shipped texts are fetched through fixedText. The font part runs texts through the
 * standard font one character at a time, so that their glyphs are there before they are drawn.
 */
#include "social/config_component.h"

#include <stdexcept>

#include "core/game_controller.h"
#include "engine/base/strings.h"
#include "engine/ui/font.h"
#include "engine/ui/text/utf8.h"
#include "text/fixed_texts.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Titles (#T_), buttons (#B_) and descriptions (#D_) of friends and chat. Each is also the interface row "Friends" and
// the key after its "#", which says it in the game's language once the name tables are read.
const List<LocalizeConfigItem> kTexts = {
    {.Key = "#T_NOTICE", .Chinese = "提示", .English = "Notice"},
    {.Key = "#T_CHAT", .Chinese = "聊天", .English = "Chat"},
    {.Key = "#T_ADD_FRIEND", .Chinese = "添加好友", .English = "Add a friend"},
    {.Key = "#T_BLACK_LIST", .Chinese = "黑名单", .English = "Blocked"},
    {.Key = "#T_FRIEND_LIST", .Chinese = "好友列表", .English = "Friends"},
    {.Key = "#T_FRIEND_REQUEST", .Chinese = "好友申请", .English = "Friend requests"},
    {.Key = "#T_RENAME", .Chinese = "修改昵称", .English = "Rename"},
    {.Key = "#T_SELECT_AVATAR", .Chinese = "选择头像", .English = "Choose a picture"},
    {.Key = "#B_BLACK", .Chinese = "拉黑", .English = "Block"},
    {.Key = "#B_SEND", .Chinese = "发送", .English = "Send"},
    {.Key = "#B_SHORT_SEND", .Chinese = "快捷", .English = "Quick"},
    {.Key = "#B_ADD", .Chinese = "添加", .English = "Add"},
    {.Key = "#B_SEARCH", .Chinese = "搜索", .English = "Search"},
    {.Key = "#B_INVITE", .Chinese = "邀请", .English = "Invite"},
    {.Key = "#B_JOIN", .Chinese = "加入", .English = "Join"},
    {.Key = "#B_SEND_MESSAGE", .Chinese = "发消息", .English = "Message"},
    {.Key = "#B_DELETE", .Chinese = "删除", .English = "Remove"},
    {.Key = "#B_FRIEND_ALL_ACCEPT", .Chinese = "全部同意", .English = "Accept all"},
    {.Key = "#B_FRIEND_ALL_REJECT", .Chinese = "全部拒绝", .English = "Decline all"},
    {.Key = "#B_CONFIRM_RENAME", .Chinese = "确认修改", .English = "Rename"},
    {.Key = "#B_CONFIRM", .Chinese = "确定", .English = "OK"},
    {.Key = "#D_NOT_YOUR_FRIEND", .Chinese = "对方还不是你的好友", .English = "This player is not your friend yet"},
    {.Key = "#D_CHAT_PLACEHOLDER", .Chinese = "请输入聊天内容", .English = "Type a message"},
    {.Key = "#D_INPUT_USER_ID", .Chinese = "请输入对方的ID", .English = "Enter the player's id"},
    {.Key = "#D_SEARCH_FRIEND_PLACEHOLDER", .Chinese = "输入ID或昵称搜索", .English = "Search by id or name"},
    {.Key = "#D_EMPTY_REQUEST", .Chinese = "暂无好友申请", .English = "No friend requests"},
    {.Key = "#D_RENAME_RULES",
     .Chinese = "昵称最多7个字，每7天可修改一次",
     .English = "Up to 7 characters; one rename every 7 days"},
    {.Key = "#D_RENAME_PLACEHOLDER", .Chinese = "请输入新昵称", .English = "New name"},
    {.Key = "#D_STATE_ONLINE", .Chinese = "在线", .English = "Online"},
    {.Key = "#D_STATE_INROOM", .Chinese = "房间中", .English = "In a room"},
    {.Key = "#D_STATE_GAMING", .Chinese = "联机中", .English = "Playing online"},
    {.Key = "#D_STATE_OFFLINE", .Chinese = "离线", .English = "Offline"},
};

/// The quick messages in both languages of the module; a player sends them in the language the game speaks, from the
/// interface row `row` once the name tables are read.
struct ShortMessageRow {
    // Links the row to an item of ShortMessageConfig; the look-up goes by this value, not by
    // position.
    ShortMessageType type;
    // Passed to fixedText as it stands, without the "Friends" prefix that GetLocalString puts
    // before its keys.
    std::string_view row;
    std::string_view chinese;
    std::string_view english;
};

// Has one row for each ShortMessageType. A new type needs a row here as well, or the shipped
// configuration answers it with an empty string. The row order is also the order of the shipped
// items.
constexpr ShortMessageRow kShortMessages[] = {
    {.type = ShortMessageType::First, .row = "QuickMessageFirst", .chinese = "你好！", .english = "Hi!"},
    {.type = ShortMessageType::CanHelp,
     .row = "QuickMessageCanHelp",
     .chinese = "需要帮忙吗？",
     .english = "Need a hand?"},
    {.type = ShortMessageType::Waite, .row = "QuickMessageWaite", .chinese = "等我一下！", .english = "Wait for me!"},
    {.type = ShortMessageType::Come, .row = "QuickMessageCome", .chinese = "快过来！", .english = "Over here!"},
    {.type = ShortMessageType::Help, .row = "QuickMessageHelp", .chinese = "救救我！", .english = "Help me!"},
    {.type = ShortMessageType::Rest,
     .row = "QuickMessageRest",
     .chinese = "休息一下吧。",
     .english = "Let's take a break."},
    {.type = ShortMessageType::Stronger,
     .row = "QuickMessageStronger",
     .chinese = "你太强了！",
     .english = "You're too strong!"},
    {.type = ShortMessageType::Thanks, .row = "QuickMessageThanks", .chinese = "谢谢！", .english = "Thanks!"},
    {.type = ShortMessageType::Sorry, .row = "QuickMessageSorry", .chinese = "对不起！", .english = "Sorry!"},
    {.type = ShortMessageType::RunAway, .row = "QuickMessageRunAway", .chinese = "快跑！", .english = "Run!"},
    {.type = ShortMessageType::FightBoss,
     .row = "QuickMessageFightBoss",
     .chinese = "一起打头目！",
     .english = "Let's take the boss together!"},
    {.type = ShortMessageType::AtkLeftEnemy,
     .row = "QuickMessageAtkLeftEnemy",
     .chinese = "打左边的敌人！",
     .english = "Hit the enemy on the left!"},
    {.type = ShortMessageType::AtkMiddleEnemy,
     .row = "QuickMessageAtkMiddleEnemy",
     .chinese = "打中间的敌人！",
     .english = "Hit the enemy in the middle!"},
    {.type = ShortMessageType::AtkRightEnemy,
     .row = "QuickMessageAtkRightEnemy",
     .chinese = "打右边的敌人！",
     .english = "Hit the enemy on the right!"},
};

// Plain ASCII, like the set below it. Characters outside both, Chinese ones for example, get their
// glyphs through OnTextChanged.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigitsAndPunctuation = "0123456789!@#$%^&*()_+-=`~,.{}|[];:'\"?<>";

// A language that is not empty is the sign that the name tables have been read. The order of the
// tests matters, as each pointer is checked before it is followed.
bool tablesRead() {
    return gc && gc->nameDB && !gc->nameDB->language.empty();
}

// Asks for the width of each character and drops the answer; the call is made only so that the
// font has met the character. takeCharacter shortens `text` from the front, which ends the loop,
// and since the view is a local copy the caller's stays whole.
void addGlyphs(std::string_view text) {
    const Font* font = Font::standard();
    while (!text.empty()) {
        static_cast<void>(font->advance(takeCharacter(text), false));
    }
}

}  // namespace

// Searches from the front, so the first of two items with the same key wins. Chinese and
// ChineseSimplified get the Chinese text; any other value, ChineseTraditional included, gets the
// English one.
std::string LocalizeConfig::GetLocalStringByLanguage(std::string_view key, SystemLanguage language) const {
    for (const LocalizeConfigItem& item : Items.items()) {
        if (item.Key == key) {
            const bool chinese = language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
            return chinese ? item.Chinese : item.English;
        }
    }
    // The marker makes a missing key visible on screen: "#T_X" would show as "<NoKey>#T_X".
    return "<NoKey>" + std::string(key);
}

std::string LocalizeConfig::GetLocalString(std::string_view key) const {
    // Once the game has its tables the rule of its fixed texts decides, so that the windows follow the language chosen
    // in the settings; before that, and for a text that the shipped list lacks, the module's own language.
    const auto named = [&](const LocalizeConfigItem& item) { return item.Key == key; };
    // The key must be in both lists: kTexts, because only shipped keys have an interface row, and
    // Items, so that a key the configuration lacks still shows as "<NoKey>". A shipped key whose
    // text was changed in Items therefore shows the change only until the tables are read.
    if (tablesRead() && kTexts.any(named) && Items.any(named)) {
        // Drops the "#" and adds the prefix: "#T_CHAT" becomes "FriendsT_CHAT". substr(1) cannot
        // throw here, because the key has just matched a shipped one and so is not empty.
        return fixedText("Friends" + std::string(key.substr(1)));
    }
    return GetLocalStringByLanguage(key, Language);
}

// Leaves Language at its default, Chinese; whoever builds the module calls SetLanguage afterwards.
Shared<LocalizeConfig> LocalizeConfig::shipped() {
    const Shared<LocalizeConfig> config = makeShared<LocalizeConfig>();
    config->Items = kTexts;
    return config;
}

// None has no configured colour and is always white.
Color ThemeConfig::GetColorByState(IMUserState state) const {
    switch (state) {
        case IMUserState::None:
            return Color::white();
        case IMUserState::Online:
            return OnlineColor;
        case IMUserState::InRoom:
            return InRoomColor;
        case IMUserState::Gaming:
            return GamingColor;
        case IMUserState::Offline:
            return OfflineColor;
    }
    // Reached only by a number cast to the enum that matches no state. A new state needs a case
    // above, or it ends here.
    throw std::out_of_range("state");
}

// Every menu type has its own colour, so there is no neutral answer as there is for None above; an
// unknown value throws.
Color ThemeConfig::GetColorByMenuType(FriendMenuType menuType) const {
    switch (menuType) {
        case FriendMenuType::JOIN_REQUEST:
            return JoinRequestColor;
        case FriendMenuType::DELETE:
            return DeleteColor;
        case FriendMenuType::BLACK:
            return BlackColor;
        case FriendMenuType::REPORT:
            return ReportColor;
    }
    throw std::out_of_range("menuType");
}

// Fills the eight colours that the two look-ups above can return and leaves CurrentTheme at its
// default name.
Shared<ThemeConfig> ThemeConfig::shipped() {
    const Shared<ThemeConfig> theme = makeShared<ThemeConfig>();
    theme->OnlineColor = Color::hex(0x4CD964);
    theme->OfflineColor = Color::hex(0x9A9A9A);
    theme->InRoomColor = Color::hex(0x5AC8FA);
    theme->GamingColor = Color::hex(0xFFB340);
    theme->JoinRequestColor = Color::hex(0x34C759);
    theme->DeleteColor = Color::hex(0xFF3B30);
    theme->BlackColor = Color::hex(0x3A3A3C);
    theme->ReportColor = Color::hex(0xFF9500);
    return theme;
}

Shared<AvatarConfig> AvatarConfig::shipped() {
    const Shared<AvatarConfig> avatars = makeShared<AvatarConfig>();
    // Gives "FriendAvatar0" to "FriendAvatar7", so position and number agree: index 3 is
    // "FriendAvatar3". Users refer to pictures by position, so a new picture belongs at the end;
    // inserting one earlier would change the pictures of existing users.
    for (int index = 0; index < 8; ++index) {
        avatars->Avatars.add("FriendAvatar" + std::to_string(index));
    }
    return avatars;
}

// The first item of the type decides and later ones are not looked at. The type alone is not
// enough to fetch the game's text: the message must also still be a shipped one.
std::string ShortMessageConfig::GetMessageByShortMessageType(ShortMessageType type) const {
    for (const ShortMessageItemConfig& item : ItemConfigs.items()) {
        if (item.MessageType != type) {
            continue;
        }
        // A shipped message is sent in the game's language; one that a configuration changed stays as it is.
        for (const ShortMessageRow& row : kShortMessages) {
            // Both languages are compared, because the items may have been filled in either. "Hi!"
            // and "你好！" both lead to the row "QuickMessageFirst", while a changed "Hello" matches
            // neither and is returned below as it is. Before the tables are read, shipped messages
            // are returned unchanged too.
            if (row.type == type && tablesRead() && (item.Message == row.chinese || item.Message == row.english)) {
                return fixedText(row.row);
            }
        }
        return item.Message;
    }
    return "";
}

// Each item holds one language only, so changing the language later means building the items
// again, as CoreEntry does. LocalizeConfig keeps both and needs only SetLanguage.
Shared<ShortMessageConfig> ShortMessageConfig::shipped(bool chinese) {
    const Shared<ShortMessageConfig> config = makeShared<ShortMessageConfig>();
    for (const ShortMessageRow& row : kShortMessages) {
        config->ItemConfigs.add({.MessageType = row.type, .Message = std::string(chinese ? row.chinese : row.english)});
    }
    return config;
}

// Works on an all-or-nothing rule: the first missing asset is logged and ends the method, so the
// four published fields stay empty together. Only that first one is named, even when several are
// missing.
void ConfigComponent::onCreate() {
    const auto missing = [this](std::string_view field) {
        logError(node()->name + " 配置" + std::string(field) + "为空！请检查引用！");
    };
    if (!localizeConfig) {
        return missing("localizeConfig");
    }
    if (!themeConfig) {
        return missing("themeConfig");
    }
    if (!avatarConfig) {
        return missing("avatarConfig");
    }
    if (!shortMessageConfig) {
        return missing("shortMessageConfig");
    }
    // From here on both names lead to the same record, so a change made through `localizeConfig`
    // is seen through `LocalizeConfig` too. Inside this class the capitalised names mean the
    // fields, not the types.
    LocalizeConfig = localizeConfig;
    ThemeConfig = themeConfig;
    AvatarConfig = avatarConfig;
    ShortMessageConfig = shortMessageConfig;
}

void FontComponent::PreloadNormalCharacters() {
    addGlyphs(kLetters);
    addGlyphs(kDigitsAndPunctuation);
}

// Takes the whole new text, not just the part that changed; characters met before are simply asked
// for again.
void FontComponent::OnTextChanged(std::string_view text) {
    addGlyphs(text);
}

}  // namespace gorvanth
