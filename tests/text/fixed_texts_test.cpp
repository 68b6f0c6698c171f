// Texts worded in Chinese first: their Chinese in a Chinese game, their row's text of the game's language otherwise,
// English where the language has none, on the phone as on the desktop.
#include "text/fixed_texts.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/label.h"
#include "platform/platform_texts.h"
#include "save/archives_manage.h"
#include "social/config_component.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

class FixedTextsTest : public GameTest {
protected:
    ~FixedTextsTest() override { nameTables() = NameTables(assetPath("text")); }
};

TEST_F(FixedTextsTest, EachLanguageShowsItsOwnWordsAndOnlyChineseTheFixedOnes) {
    const struct {
        const char* language;
        bool chinese;
        const char* download;
        const char* slot;
    } languages[] = {
        {"english", false, "Download", "Save 3"},
        {"schinese", true, "下载", "存档 3"},
        {"german", false, "Herunterladen", "Spielstand 3"},
        {"french", false, "Récupérer", "Sauvegarde 3"},
        {"spanish", false, "Bajar", "Partida 3"},
        {"brazilian", false, "Baixar", "Save 3"},
        {"russian", false, "Скачать", "Слот 3"},
        {"koreana", false, "다운로드", "저장 3"},
        {"latin", false, "Download", "Save 3"},
    };
    for (const Edition edition : {Edition::Phone, Edition::Desktop}) {
        startInArena("Soldier", {.edition = edition});
        for (const auto& language : languages) {
            SCOPED_TRACE(
                fmt::format("{} on the {}", language.language, edition == Edition::Phone ? "phone" : "desktop"));
            gc->nameDB->language = language.language;
            EXPECT_EQ(gameInChinese(), language.chinese);
            EXPECT_EQ(fixedText("ArchivesDownload"), language.download);
            EXPECT_EQ(fixedText("ArchivesSlot", {"3"}), language.slot);
        }
        // A language's empty cell shows the English, never the Chinese.
        nameTables().InterfaceNames.Rows[nameTables().InterfaceNames.rowId("ArchivesDownload")]._German.clear();
        gc->nameDB->language = "german";
        EXPECT_EQ(fixedText("ArchivesDownload"), "Download");
        nameTables() = NameTables(assetPath("text"));
    }
}

TEST_F(FixedTextsTest, SlotsTakeTheirValuesInOrderAndAMissingKeySaysWhichItWas) {
    startInArena("Soldier", {.edition = Edition::Phone});
    nameTables().InterfaceNames.Rows[nameTables().InterfaceNames.rowId("ArchivesSlot")]._English = "{1} and {0}, {0}";
    EXPECT_EQ(fixedText("ArchivesSlot", {"a{1}", "b"}), "b and a{1}, a{1}") << "a value is not read again for slots";
    EXPECT_EQ(fixedText("NoSuchFixedText"), "E_NoSuchFixedText");
}

// The friends and chat windows and their quick messages follow the game's language once it has its tables; a message
// that a configuration changed is sent as it stands.
TEST_F(FixedTextsTest, TheFriendsWindowsAndTheQuickMessagesSpeakTheGamesLanguage) {
    startInArena("Soldier", {.edition = Edition::Phone});
    const Shared<LocalizeConfig> texts = LocalizeConfig::shipped();
    texts->SetLanguage(SystemLanguage::English);
    const Shared<ShortMessageConfig> messages = ShortMessageConfig::shipped(false);
    const struct {
        const char* language;
        const char* chat;
        const char* help;
    } languages[] = {
        {"english", "Chat", "Help me!"}, {"schinese", "聊天", "救救我！"}, {"french", "Discussion", "À l'aide\u00a0!"},
        {"russian", "Чат", "Помогите!"}, {"koreana", "채팅", "살려 줘!"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        gc->nameDB->language = language.language;
        EXPECT_EQ(texts->GetLocalString("#T_CHAT"), language.chat);
        EXPECT_EQ(messages->GetMessageByShortMessageType(ShortMessageType::Help), language.help);
    }
    EXPECT_EQ(texts->GetLocalString("#T_NOTHING"), "<NoKey>#T_NOTHING");
    messages->ItemConfigs[0].Message = "Regroup at the bar";
    EXPECT_EQ(messages->GetMessageByShortMessageType(messages->ItemConfigs[0].MessageType), "Regroup at the bar");
}

// A label's colon: French keeps it on its word's line with a no-break space; the Chinese edition has its own.
TEST_F(FixedTextsTest, ALabelsColonIsSetAsTheLanguageSetsIt) {
    for (const bool chinese : {false, true}) {
        startInArena("Soldier", {.chinese = chinese});
        const struct {
            const char* language;
            const char* spaced;
            const char* tight;
            const char* halfWidth;
        } languages[] = {
            {"english", ": ", ":", ": "},
            {"french", "\u00a0: ", "\u00a0:", "\u00a0: "},
            {"german", ": ", ":", ": "},
        };
        for (const auto& language : languages) {
            SCOPED_TRACE(fmt::format("{}{}", language.language, chinese ? " in the Chinese edition" : ""));
            gc->nameDB->language = language.language;
            EXPECT_EQ(labelColon(), chinese ? "\uFF1A" : language.spaced);
            EXPECT_EQ(labelColon({.blankAfter = false}), chinese ? "\uFF1A" : language.tight);
            EXPECT_EQ(labelColon({.fullWidthInChinese = false}), language.halfWidth);
        }
    }
}

// The phone's first screens come before the game's controller: there the edition's language decides.
TEST(FixedTextsBeforeTheGame, TheFirstScreensSpeakTheEditionsLanguage) {
    ASSERT_FALSE(gc);
    const bool was = startWordsInChinese();
    setStartWordsInChinese(true);
    EXPECT_TRUE(gameInChinese());
    EXPECT_EQ(fixedText("PhoneLoggingIn"), "正在登录");
    EXPECT_EQ(fixedText("ArchivesUnlocksCloud", {"12"}), "解锁进度 云端 12项");
    setStartWordsInChinese(false);
    EXPECT_FALSE(gameInChinese());
    EXPECT_EQ(fixedText("PhoneLoggingIn"), "Logging in");
    EXPECT_EQ(fixedText("PhoneLoadingScene"), "Loading the city");
    // An English start's words end with the program: the next start, before it names its edition, is as the first.
    engine::resetEngine();
    EXPECT_TRUE(startWordsInChinese()) << "the Chinese of the module before any start";
    setStartWordsInChinese(was);
}

// A language chosen in the options reaches the cloud archives' panel from the next load of the main scene.
TEST_F(FixedTextsTest, TheCloudArchivesPanelOfAKoreanPhoneIsKorean) {
    startInArena("Soldier", {.edition = Edition::Phone});
    gc->ChangeLanguage("koreana");
    gc->mustDoSceneChange = true;
    goToNextFloor();
    ASSERT_EQ(gc->nameDB->language, "koreana");
    ASSERT_TRUE(ArchivesManage::instance);
    ArchivesManage::instance->ShowUp();
    runFrames(2);
    const auto caption = [](std::string_view button) {
        const Ref<Node> node = findBelow(ArchivesManage::instance->node(), button);
        const Ref<Label> label = node ? componentOf<Label>(findBelow(node, "Text")) : Ref<Label>();
        return label ? label->text : std::string("(none)");
    };
    EXPECT_EQ(caption("Refresh"), "새로고침");
    EXPECT_EQ(caption("Close"), "닫기");
    EXPECT_EQ(ArchivesManage::instance->panelGameLocal->textTip->text, "기기 저장");
}

}  // namespace
}  // namespace gorvanth
