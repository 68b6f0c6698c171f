// The configuration of friends and chat: texts in two languages, the colours of presence and of the friend menu,
// the avatar pictures and the quick messages. The module root's builder sets the four assets.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/im_user_info.h"

namespace gorvanth {

/// The system languages that the texts tell apart, by their engine numbers.
enum class SystemLanguage { English = 10, Chinese = 6, ChineseSimplified = 40, ChineseTraditional = 41 };

struct LocalizeConfigItem {
    std::string Key;
    std::string Chinese;
    std::string English;
};

class LocalizeConfig : public Record {
public:
    SystemLanguage Language = SystemLanguage::Chinese;
    List<LocalizeConfigItem> Items;

    void SetLanguage(SystemLanguage language) { Language = language; }
    /// In the game's language once its name tables are read, otherwise in `Language`.
    std::string GetLocalString(std::string_view key) const;
    /// "<NoKey>" and the key when no item has it.
    std::string GetLocalStringByLanguage(std::string_view key, SystemLanguage language) const;
    /// The game's own texts.
    static Shared<LocalizeConfig> shipped();
};

enum class FriendMenuType { JOIN_REQUEST = 0, DELETE = 1, BLACK = 2, REPORT = 3 };

class ThemeConfig : public Record {
public:
    std::string CurrentTheme = "Theme1";
    Color OnlineColor;
    Color OfflineColor;
    Color InRoomColor;
    Color GamingColor;
    Color JoinRequestColor;
    Color DeleteColor;
    Color BlackColor;
    Color ReportColor;

    Color GetColorByState(IMUserState state) const;
    Color GetColorByMenuType(FriendMenuType menuType) const;
    static Shared<ThemeConfig> shipped();
};

class AvatarConfig : public Record {
public:
    /// Sprite names; a user's avatar index is a position here.
    List<std::string> Avatars;
    static Shared<AvatarConfig> shipped();
};

enum class ShortMessageType {
    First = 0,
    CanHelp = 1,
    Waite = 2,
    Come = 3,
    Help = 4,
    Rest = 5,
    Stronger = 6,
    Thanks = 7,
    Sorry = 8,
    RunAway = 9,
    FightBoss = 10,
    AtkLeftEnemy = 11,
    AtkMiddleEnemy = 12,
    AtkRightEnemy = 13,
};

struct ShortMessageItemConfig {
    ShortMessageType MessageType = ShortMessageType::First;
    std::string Message;
};

class ShortMessageConfig : public Record {
public:
    List<ShortMessageItemConfig> ItemConfigs;
    /// Empty when no item has that type.
    std::string GetMessageByShortMessageType(ShortMessageType type) const;
    /// The shipped quick messages, in Chinese or in English.
    static Shared<ShortMessageConfig> shipped(bool chinese);
};

class ConfigComponent : public Component {
public:
    // Set by the builder of the module root.
    Shared<gorvanth::LocalizeConfig> localizeConfig;
    Shared<gorvanth::ThemeConfig> themeConfig;
    Shared<gorvanth::AvatarConfig> avatarConfig;
    Shared<gorvanth::ShortMessageConfig> shortMessageConfig;

    // Empty until the component has found all four.
    Shared<gorvanth::LocalizeConfig> LocalizeConfig;
    Shared<gorvanth::ThemeConfig> ThemeConfig;
    Shared<gorvanth::AvatarConfig> AvatarConfig;
    Shared<gorvanth::ShortMessageConfig> ShortMessageConfig;

    void onCreate() override;
};

/// Keeps the glyphs of the module's texts ready: Latin letters, digits and punctuation at once, others as texts
/// that lack them appear.
class FontComponent : public Component {
public:
    std::string mainFontAsset;

    void onStart() override { PreloadNormalCharacters(); }
    void PreloadNormalCharacters();
    /// A text of the module changed; glyphs it lacks are added.
    void OnTextChanged(std::string_view text);
};

}  // namespace gorvanth
