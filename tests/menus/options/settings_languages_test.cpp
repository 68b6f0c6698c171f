// The languages panel and the stream-vote panel: a language chosen on the title or during a run, the players'
// translations, and the chat account that the vote panel keeps.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/options/options_menu_test.h"
#include "platform/twitch_chat_client.h"
#include "platform/twitch_functions.h"
#include "save/save_load.h"
#include "save/settings_save_data.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class SettingsLanguagesTest : public OptionsMenuTest {
protected:
    static std::string textOf(std::string_view row, std::string_view child) {
        return part(row)->find(child)->get<Label>()->text;
    }
    static Ref<InputField> field(std::string_view name) { return part(name)->get<InputField>(); }

    void openFromHub(std::string_view hubRow) {
        press(menu().titleScreen ? "SettingsButton" : "ReadThisButton");
        press(hubRow);
    }
};

TEST_F(SettingsLanguagesTest, ALanguageChosenOnTheTitleBuildsItAgainWithThePanelOpen) {
    startOnTitle();
    openFromHub("LanguagesButton");
    ASSERT_TRUE(menu().settingsLanguages->activeSelf());
    EXPECT_EQ(selected(), "EnglishButton");
    EXPECT_EQ(menu().curNumChoices, 10);
    runFrames(2);
    EXPECT_EQ(textOf("FanTranslationsOnButton", "Text2"), "Off");
    EXPECT_EQ(textOf("GermanButton", "Text"), "Deutsch");

    press("GermanButton");
    EXPECT_EQ(session().gameLanguage, "german");
    EXPECT_TRUE(session().newLanguageNextLevel);
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settingsLanguages->activeSelf(); }, 30s));
    EXPECT_TRUE(menu().settings->activeSelf());
    EXPECT_EQ(session().gameLanguage, "german");

    // The current language again still goes round.
    press("GermanButton");
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settingsLanguages->activeSelf(); }, 30s));
    press("DoneButtonLanguages");
    EXPECT_EQ(selected(), "LanguagesButton");
    EXPECT_TRUE(gc->saveLoad->savingSettings);
}

// Each language's row, under the pointer, names in the panel's hint line the language it plays in; the hint of the
// first row, shown as the panel opens, does not stay under the others.
TEST_F(SettingsLanguagesTest, TheHintLineNamesTheLanguageOfTheRowUnderThePointer) {
    startOnTitle();
    openFromHub("LanguagesButton");
    runFrames(2);
    const Rect list = part(menu().settingsLanguages, "ScrollView")->get<RectNode>()->screenRect();
    int pointedAt = 0;
    for (const char* row : {"ChineseButton", "GermanButton", "SpanishButton", "BrazilianButton", "RussianButton",
                            "FrenchButton", "KoreanButton", "EnglishButton"}) {
        const Rect shape = part(row)->get<RectNode>()->screenRect();
        if (!list.contains(shape.center())) {
            continue;
        }
        ++pointedAt;
        engine::Input::post(engine::MouseMoveEvent{.position = shape.center()});
        runFrames(2);
        const std::string hint = menu().instructionText->text;
        EXPECT_EQ(hint, gc->nameDB->GetName(std::string(row) + "_Instr", "Interface")) << row;
        EXPECT_FALSE(hint.empty()) << row;
    }
    EXPECT_GE(pointedAt, 6) << "the rows in view";
}

TEST_F(SettingsLanguagesTest, DuringARunTheChangeWaitsForTheNextFloor) {
    startInArena();
    menu().OpenMainMenu();
    openFromHub("LanguagesButton");
    session().gameLanguage = "german";
    press("EnglishButton");
    EXPECT_EQ(session().gameLanguage, "english");
    ASSERT_TRUE(menu().notification->activeSelf());
    EXPECT_EQ(menu().notification->find("Text")->get<Label>()->text, "Takes effect on the next floor.");
    EXPECT_TRUE(gc->saveLoad->savingSettings);
    runFrames(3);
    EXPECT_TRUE(levelIsPlayable()) << "no return to the title";
    press("OKButton");

    press("FanTranslationsOnButton");
    EXPECT_TRUE(session().fanTranslationsOn);
    EXPECT_FALSE(menu().notification->activeSelf()) << "it waits a frame";
    runFrames(3);
    EXPECT_TRUE(menu().notification->activeSelf());
    EXPECT_EQ(menu().notificationType, "TakesEffectNextLevel");
    EXPECT_TRUE(session().newLanguageNextLevel);
    // The captions go round the buttons that are shown: the phone's own buttons of the pause menu stay away.
    for (const char* phoneOnly : {"ReadThisButton_IOS", "ReloadButton"}) {
        EXPECT_FALSE(part(phoneOnly)->activeSelf()) << phoneOnly;
    }
}

// Chosen during a run, the language holds from the next floor on in the pause menu and its panels too, which the
// floor's build leaves standing: their buttons and headings speak it, and a button whose caption is another text
// than its own keeps that text.
TEST_F(SettingsLanguagesTest, ALanguageChosenDuringARunWordsThePauseMenuOnTheNextFloor) {
    startInArena();
    menu().OpenMainMenu();
    const auto fullScreen = [this] {
        runFrames(2);
        return part(menu().settingsGraphics, "FullScreenButton")->find("Text")->get<Label>()->text;
    };
    openFromHub("GraphicsButton");
    ASSERT_EQ(fullScreen(), "Full Screen");
    tap(Key::Escape);
    press("LanguagesButton");
    press("GermanButton");
    press("OKButton");
    for (int step = 0; step < 5 && menu().onMenuReal; ++step) {
        tap(Key::Escape);
    }
    ASSERT_FALSE(menu().onMenuReal);
    ASSERT_EQ(textOf("Quit", "Text"), "Quit") << "the floor played on in English";

    goToNextFloor();
    ASSERT_EQ(gc->nameDB->language, "german");
    tap(Key::Escape);
    ASSERT_TRUE(menu().onMenuReal);
    const struct {
        const char* button;
        const char* key;
    } captions[] = {{"ResumeGame", "ResumeGame"},
                    {"StartNewGame", "EndGameButton"},
                    {"SettingsButton", "QuitToMainMenuButton"},
                    {"ReadThisButton", "SettingsButton"},
                    {"GiveFeedback", "GiveFeedback"},
                    {"Quit", "Quit"}};
    for (const auto& row : captions) {
        EXPECT_EQ(textOf(row.button, "Text"), gc->nameDB->GetName(row.key, "Interface")) << row.button;
    }
    press("ReadThisButton");
    EXPECT_EQ(part(menu().settings, "TitleText")->get<Label>()->text, "- Einstellungen -");
    press("GraphicsButton");
    EXPECT_EQ(fullScreen(), "Vollbild");
}

// The Chinese edition is a start option: it shows its own language without taking the place of the player's choice,
// which a later start without it shows again.
TEST_F(SettingsLanguagesTest, AChineseStartLeavesTheChosenLanguageToTheStartsAfterIt) {
    // Each start ends as a player's does who went through the first start's pickers: both files are written.
    const auto quitAndStart = [this](StartOptions options) {
        gc->saveLoad->SaveSettings();
        gc->saveLoad->SaveTechSettings(true);
        runFrames(3);
        restartProgram();
        startOnTitle(options);
    };
    startSettings = [](SettingsSaveData& settings) { settings.gameLanguage = "german"; };
    startOnTitle({.chinese = true});
    EXPECT_EQ(session().gameLanguage, "schinese");
    startSettings = nullptr;
    quitAndStart({});
    EXPECT_EQ(session().gameLanguage, "german");

    // A language chosen in the Chinese edition is the player's choice too.
    quitAndStart({.chinese = true});
    EXPECT_EQ(session().gameLanguage, "schinese");
    openFromHub("LanguagesButton");
    press("FrenchButton");
    ASSERT_TRUE(runUntil([] { return titleIsShowing() && menu().settingsLanguages->activeSelf(); }, 30s));
    quitAndStart({});
    EXPECT_EQ(session().gameLanguage, "french");
}

// A row's note in brackets is one line under the caption, and clear of its letters, whether the row shows a value
// beside its caption or not.
TEST_F(SettingsLanguagesTest, ARowsNoteStandsInOneLineUnderItsCaption) {
    startOnTitle();
    struct Row {
        const char* hubRow;
        const char* row;
    };
    for (const Row row :
         {Row{"LanguagesButton", "FanTranslationsOnButton"}, Row{"TwitchButton", "ResetDefaultsButtonTwitch"},
          Row{"ControlSetupButton", "ControlSetup2Button"}}) {
        openFromHub(row.hubRow);
        runFrames(2);
        const Ref<Node> button = part(row.row);
        const Label& note = *button->find("Text3")->get<Label>();
        const Label& caption = *button->find("Text")->get<Label>();
        ASSERT_FALSE(note.text.empty()) << row.row;
        EXPECT_EQ(note.lineCount(), 1) << row.row << ": " << note.text;
        // The caption's letters stand in the middle of its rectangle; the screen's y grows upward.
        const Rect captionBox = caption.node()->get<RectNode>()->screenRect();
        const float pixels = captionBox.height / caption.node()->get<RectNode>()->height();
        const float lettersBottom = captionBox.center().y - caption.shownSize().y * pixels / 2;
        const Rect noteBox = note.node()->get<RectNode>()->screenRect();
        const float noteTop = noteBox.center().y + note.shownSize().y * pixels / 2;
        EXPECT_LE(noteTop, lettersBottom) << row.row << ": the note reaches into the caption";
        menu().OpenMainMenu();
        runFrames(2);
    }
}

TEST_F(SettingsLanguagesTest, TheVotePanelStoresTheAccountInLowerCaseAndTheTokenAsTyped) {
    startOnTitle();
    openFromHub("TwitchButton");
    ASSERT_TRUE(menu().settingsTwitch->activeSelf());
    EXPECT_EQ(selected(), "TwitchOnButton");
    EXPECT_EQ(menu().curNumChoices, 10);
    EXPECT_EQ(field("TwitchOAuthField")->contentType, ContentType::Password);
    EXPECT_EQ(field("TwitchNameField")->placeholder->text, "Account name");
    field("TwitchNameField")->setText("StreamerOne");
    field("TwitchChannelField")->setText("MyChannel");
    field("TwitchOAuthField")->setText("AbC123");
    press("DoneButtonTwitch");
    EXPECT_EQ(session().twitchName, "streamerone");
    EXPECT_EQ(session().twitchChannel, "mychannel");
    EXPECT_EQ(session().twitchOAuth, "AbC123");
    EXPECT_EQ(selected(), "TwitchButton");
    EXPECT_TRUE(gc->saveLoad->savingSettings);
    EXPECT_TRUE(gc->twitchFunctions->chatClient->joinedChannel.empty()) << "voting is off";
}

TEST_F(SettingsLanguagesTest, APastedTokenIsKeptWholeWhileTheNamesStayShort) {
    startOnTitle();
    openFromHub("TwitchButton");
    const std::string token = "oauth:" + std::string(30, 'k');
    const std::string longName(40, 'n');
    for (const auto& [name, typed] : {std::pair{"TwitchOAuthField", token}, std::pair{"TwitchNameField", longName}}) {
        field(name)->focus();
        Input::post(TextEvent{.text = typed});
        runFrames(2);
        field(name)->unfocus();
    }
    press("DoneButtonTwitch");
    EXPECT_EQ(session().twitchOAuth, token);
    EXPECT_EQ(session().twitchName, longName.substr(0, 32));
}

TEST_F(SettingsLanguagesTest, VoteRowsStepWithinTheirBoundsAndTheResetKeepsTheFields) {
    startOnTitle();
    openFromHub("TwitchButton");
    struct Case {
        int from;
        bool right;
        int to;
    };
    for (const Case& row :
         {Case{190, true, 190}, Case{10, false, 10}, Case{30, false, 20}, Case{179, true, 189}, Case{180, true, 180}}) {
        session().twitchVoteDuration = row.from;
        row.right ? menu().PressedIncreaseTwitchVoteDuration() : menu().PressedDecreaseTwitchVoteDuration();
        EXPECT_EQ(session().twitchVoteDuration, row.to) << row.from;
        EXPECT_EQ(textOf("TwitchVoteDurationButton", "Text2"), std::to_string(row.to));
    }
    press("TwitchOnButton");
    press("TwitchTraitsButton");
    EXPECT_EQ(textOf("TwitchOnButton", "Text2"), "On");
    EXPECT_EQ(textOf("TwitchTraitsButton", "Text2"), "Off");
    field("TwitchNameField")->setText("viewer");
    press("ResetDefaultsButtonTwitch");
    EXPECT_FALSE(session().twitchOn);
    EXPECT_TRUE(session().twitchTraits);
    EXPECT_EQ(session().twitchVoteDuration, 30);
    EXPECT_TRUE(session().twitchName.empty());
    press("DoneButtonTwitch");
    EXPECT_EQ(session().twitchName, "viewer") << "the field still shows it";

    // Voting on but no token: nothing signs in.
    press("TwitchButton");
    press("TwitchOnButton");
    field("TwitchChannelField")->setText("somewhere");
    press("DoneButtonTwitch");
    EXPECT_TRUE(gc->twitchFunctions->chatClient->joinedChannel.empty());
}

}  // namespace
}  // namespace gorvanth
