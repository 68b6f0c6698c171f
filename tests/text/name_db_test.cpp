/*
 * Checks how NameDB turns a key and a table's name into a text: from the column of the game's
 * language, from English where that column is empty, from a fan file while fan translations are
 * on, or as an E_ marker when the lookup fails. Tests write to the settings and table rows
 * directly; speak makes the lookup take up a language, and loadFanFile a fan file. The tables, the
 * fan flag and gc are shared by the whole program, so the fixture puts them back after each test.
 */
#include "text/name_db.h"

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "text/text_localization_helper.h"

namespace gorvanth {
namespace {

/// The lookup needs no more of the game than its settings, so the controller's node stays inactive.
class NameDBTest : public EngineTest {
protected:
    NameDBTest() {
        const auto dormant = Node::create("Controller");
        dormant->setActive(false);
        gc = dormant->add<GameController>();
        // The test and the controller hold the same settings object, so a switch set in a test is
        // the one that the lookup reads.
        settings = gc->sessionDataBig = dormant->add<SessionDataBig>();
        names = gc->nameDB = Node::create("ScriptObject")->add<NameDB>();
        speak("");
    }

    // The tables are read afresh because tests overwrite rows and one drops whole columns. The fan
    // flag is static and would otherwise outlive the NameDB that set it, and tests of the time
    // before the game expect an empty gc.
    ~NameDBTest() override {
        nameTables() = NameTables(assetPath("text"));
        NameDB::gotFanTranslations = false;
        gc = {};
    }

    // The setting alone is not enough: RealAwake carries it into the lookup, so the order of the
    // two lines matters.
    void speak(std::string language) {
        settings->gameLanguage = std::move(language);
        names->RealAwake();
    }

    // Gives the live row, so a write through it changes what the next lookup reads. The key must
    // be listed, as its id is used as an index without a check.
    static NameRow& agentRow(std::string_view key) {
        return nameTables().AgentNames.Rows[nameTables().AgentNames.rowId(key)];
    }

    // The header line is added here, so records hold only key, English and translation. The fan
    // switch stays on afterwards, and a second call for the same table replaces the file before it
    // is read again.
    void loadFanFile(std::string_view table, std::string_view records) {
        writeFile(fmt::format("{}/Localization/QDX Names - {}NameDB.csv", dataFolder(), table),
                  fmt::format("STRING_ID,English,Translation\n{}", records));
        settings->fanTranslationsOn = true;
        names->GetTranslations();
        runFrames(2);
    }

    Ref<SessionDataBig> settings;
    Ref<NameDB> names;
};

TEST_F(NameDBTest, EachLanguageReadsItsColumnAndFallsBackToEnglish) {
    // The cells stand in column order: English, draft translation, Spanish, Chinese, German,
    // Brazilian, French, Russian, Korean. No language below reads the second one.
    agentRow("Thief") = {"en", "draft", "es", "zh", "de", "pt", "fr", "ru", "ko"};
    // A row whose cells of every other language are empty shows its English.
    agentRow("Cop") = {"Cop", "", "", "警察", "", "", "", "", ""};
    const std::pair<const char*, const char*> cases[] = {
        {"", "en"},          {"english", "en"}, {"spanish", "es"}, {"schinese", "zh"}, {"german", "de"},
        {"brazilian", "pt"}, {"french", "fr"},  {"russian", "ru"}, {"koreana", "ko"},  {"latin", "en"}};
    for (const auto& [language, thief] : cases) {
        speak(language);
        EXPECT_EQ(names->GetName("Thief", "Agent"), thief) << language;
        EXPECT_EQ(names->GetName("Cop", "Agent"), std::string_view(language) == "schinese" ? "警察" : "Cop")
            << language;
    }
}

// A room server keeps the texts of its own language, of English and of Chinese; asked in another, a text is English.
TEST_F(NameDBTest, TheLanguageInUseKeepsItsTextsAndTheOthersFallBackToEnglish) {
    // The draft has 43 characters, more than common libraries keep inside the string object, so it
    // takes memory that the capacity check below can see returned.
    agentRow("Thief") = {"en", "a draft long enough to take room of its own", "es", "zh", "de", "pt", "fr", "ru", "ko"};
    const int rows = nameTables().AgentNames.Rows.size();
    speak("german");
    names->KeepOnlyTheLanguageInUse();
    EXPECT_EQ(names->GetName("Thief", "Agent"), "de");
    EXPECT_EQ(nameTables().AgentNames.Rows.size(), rows);
    const std::pair<const char*, const char*> cases[] = {
        {"english", "en"}, {"schinese", "zh"}, {"spanish", "en"}, {"koreana", "en"}};
    for (const auto& [language, thief] : cases) {
        speak(language);
        EXPECT_EQ(names->GetName("Thief", "Agent"), thief) << language;
    }
    // Clearing a string usually keeps its memory; only the capacity of a new string shows that the
    // memory went too.
    EXPECT_EQ(agentRow("Thief")._Translation.capacity(), std::string().capacity()) << "its room is given back";
    EXPECT_NE(names->GetName("Soldier", "Agent"), "E_Soldier") << "every key still has its row";
}

TEST_F(NameDBTest, UnknownKeysGiveMarkersAndOnlyUnexpectedDialogueIsLogged) {
    int errors = 0;
    const int listener = addLogListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    EXPECT_EQ(names->GetName("Teapot", "Item"), "E_Teapot");
    // Keys are told apart by case, and on the next line an unknown table gives the key's marker
    // just as an unknown key does.
    EXPECT_EQ(names->GetName("cop", "Agent"), "E_cop");
    EXPECT_EQ(names->GetName("Cop", "Agents"), "E_Cop");
    EXPECT_EQ(names->GetName("Cop_Idle_9", "Dialogue"), "E_NoDialog");
    EXPECT_EQ(errors, 0);
    // A type's own line may be missing without a word, as Cop_Idle_9 was. A missing NA_ line is an
    // error, so the count goes from 0 to 1.
    EXPECT_EQ(names->GetName("NA_Teapot", "Dialogue"), "E_NoDialog");
    EXPECT_EQ(errors, 1);
    // The listener writes to a local variable, so it has to go before the test returns.
    removeLogListener(listener);
}

TEST_F(NameDBTest, OnlyTheChineseDesktopEditionUsesItsOwnWording) {
    speak("schinese");
    EXPECT_EQ(names->GetName("Cop", "Agent"), "警察");
    gc->chineseVersion = true;
    EXPECT_EQ(names->GetName("Cop", "Agent"), "治安官");
    EXPECT_EQ(names->GetName("CopBot", "Agent"), "巡逻机器人");
    // The edition's own wording sits under the key with "_Chinese" added; for items the key stays
    // as it is.
    EXPECT_EQ(names->ChineseOnlyDescription("Cop"), "Cop_Chinese");
    EXPECT_EQ(names->ChineseOnlyItem("Cop"), "Cop");
    // chineseVersion is still set: the phone flag overrules it.
    gc->phoneVersion = true;
    EXPECT_EQ(names->GetName("Cop", "Agent"), "警察");
    EXPECT_EQ(names->ChineseOnlyAgent("Cop"), "Cop");
}

TEST_F(NameDBTest, TheQuietDialogueRowTellsWhyItHasNone) {
    // Starts with a text so that the success below proves the message is emptied, not merely left
    // alone.
    std::string errorMessage = "stale";
    EXPECT_NE(names->GetRowDialogue("Cop_DontNeedMoney", errorMessage), nullptr);
    EXPECT_EQ(errorMessage, "");
    EXPECT_EQ(names->GetRowDialogue("NA_Teapot", errorMessage), nullptr);
    EXPECT_EQ(errorMessage, "E_NoDialog");
}

TEST_F(NameDBTest, ArchiveTitlesNameAgentsByRow) {
    EXPECT_EQ(names->GetRowIndexAgent("Playerr"), 0);
    // Row numbers are pinned here: a row put in before Cop would make 13 name another agent.
    EXPECT_EQ(names->GetRowIndexAgent("Cop"), 13);
    EXPECT_EQ(names->GetRowIndexAgent("Boy"), 118);
    EXPECT_EQ(names->GetRowIndexAgent("Teapot"), -1);
    // In the game's language, the English where its column is empty.
    names->language = "german";
    // An index outside the rows, -1 or 9999, gives the player's word, so the -1 for an unknown key
    // can be passed straight on.
    EXPECT_EQ(names->GetNameAgent(-1), "Spieler");
    names->language = "schinese";
    EXPECT_EQ(names->GetNameAgent(13), "警察");
    EXPECT_EQ(names->GetNameAgent(-1), "玩家");
    EXPECT_EQ(names->GetNameAgent(9999), "玩家");
    agentRow("Cop")._Chinese.clear();
    EXPECT_EQ(names->GetNameAgent(13), "Cop");
}

TEST_F(NameDBTest, FanFilesReplaceEveryText) {
    // The records end in each of the usual line breaks and once in none. The blank line, the
    // record without a key and the fourth cell must be passed over, while commas, doubled quotes
    // and line breaks inside quotes belong to the text.
    loadFanFile("Item",
                "Banana,Banana,\"Yellow, ripe\"\r\n"
                "Beer,\"Ale, \"\"cold\"\"\",\n\r"
                "\n"
                ",skipped\r"
                "Rock,Rock,\"\",ignored\n"
                "Note,Note,\"two\nlines\"\n"
                "Key,Key,Clef");
    EXPECT_EQ(names->GetName("Banana", "Item"), "Yellow, ripe");
    // Beer's translation is empty without quotes, so the file's English cell is shown.
    EXPECT_EQ(names->GetName("Beer", "Item"), "Ale, \"cold\"");
    // Rock's is empty in quotes, which counts as a text of its own.
    EXPECT_EQ(names->GetName("Rock", "Item"), "");
    EXPECT_EQ(names->GetName("Note", "Item"), "two\nlines");
    EXPECT_EQ(names->GetName("Key", "Item"), "Clef");
    EXPECT_EQ(names->GetName("Axe", "Item"), "Axe");
    EXPECT_EQ(names->GetName("Teapot", "Item"), "E_Teapot");
    EXPECT_EQ(names->GetName("NA_Ahem", "Dialogue"), "Ahem. Is this on?");
    EXPECT_EQ(names->GetName("NA_Teapot", "Dialogue"), "E_NoDialog");
    settings->fanTranslationsOn = false;
    // The switch is read at each lookup; no reload is needed.
    EXPECT_EQ(names->GetName("Banana", "Item"), "Banana");
    // In a language of the tables' own the fan file still has the last word, and without it the column speaks.
    speak("german");
    settings->fanTranslationsOn = true;
    EXPECT_EQ(names->GetName("Banana", "Item"), "Yellow, ripe");
    settings->fanTranslationsOn = false;
    EXPECT_EQ(names->GetName("Banana", "Item"), "Banane");
}

TEST_F(NameDBTest, WithoutFanFilesTheFanSwitchLeavesEveryTextReadableAfterARestartToo) {
    settings->fanTranslationsOn = true;
    for (int start = 0; start < 2; ++start) {
        // Stands for a new start of the program, with the fan switch still on from the last one.
        NameDB::gotFanTranslations = false;
        speak("english");
        runFrames(2);
        EXPECT_EQ(names->GetName("FanTranslationsOnButton", "Interface"), "Fan Translation") << start;
        EXPECT_EQ(names->GetName("Cop", "Agent"), "Cop") << start;
        EXPECT_EQ(names->GetName("Cop_DontNeedMoney", "Dialogue"), names->GetRowDialogue("Cop_DontNeedMoney")->_English)
            << start;
        EXPECT_FALSE(settings->specialCharacterSizeFitting) << start;
    }
}

TEST_F(NameDBTest, AFanFileIsReadUpToItsFirstBadRecord) {
    // The first record lacks its third cell, the second repeats a key. Either ends the reading:
    // Banana keeps "Banane", and Rock, which comes after, keeps the table's text.
    for (const char* bad : {"Beer,Beer\n", "Banana,Banana,Again\n"}) {
        loadFanFile("Item", fmt::format("Banana,Banana,Banane\n{}Rock,Rock,Pierre\n", bad));
        EXPECT_EQ(names->GetName("Banana", "Item"), "Banane") << bad;
        EXPECT_EQ(names->GetName("Rock", "Item"), "Rock") << bad;
    }
}

TEST_F(NameDBTest, AFanFileTooLargeOrNotUtf8IsRefusedWhole) {
    // As long as the limit by itself, so header and first record push the file over it.
    const std::string tooLarge(NameDB::kMaxFanFileBytes, 'x');
    // The first spoiler has a lead byte without its follower, the second an overlong form of a
    // slash; both are invalid UTF-8.
    for (const std::string& spoiler :
         {std::string("Rock,Rock,Pierre\xC3(\n"), std::string("Rock,Rock,Pierre\xC0\xAF\n"), tooLarge}) {
        loadFanFile("Item", "Banana,Banana,Banane\n");
        ASSERT_EQ(names->GetName("Banana", "Item"), "Banane");
        loadFanFile("Item", "Banana,Banana,Banane\n" + spoiler);
        // Not even the good first record counts, and the text from the earlier good file is gone
        // as well.
        EXPECT_EQ(names->GetName("Banana", "Item"), "Banana") << spoiler.size();
    }
}

TEST_F(NameDBTest, FanSwitchesTurnFlagsOnAndOnlyLeavingFanTextsTurnsThemOff) {
    settings->usePolishCharacters = true;
    // TRUE turns its flag on. The empty cell leaves the Polish flag as it was set above, although
    // the English cell says False.
    loadFanFile("Interface", "SpecialCharacterSizeFitting,False,TRUE\nPolishCharacters,False,\n");
    names->RealAwake();
    EXPECT_TRUE(settings->specialCharacterSizeFitting);
    EXPECT_TRUE(settings->usePolishCharacters);
    settings->fanTranslationsOn = false;
    names->RealAwake();
    EXPECT_FALSE(settings->specialCharacterSizeFitting);
    EXPECT_FALSE(settings->usePolishCharacters);
}

TEST_F(NameDBTest, ALocalizedLabelIsFilledEachTimeItIsShown) {
    const auto node = buildNode("Caption", [](Ref<Node> root) {
        root->add<Label>();
        root->add<TextLocalizationHelper>()->textName = "GoBack";
    });
    EXPECT_EQ(node->get<Label>()->text, "Back");
    loadFanFile("Interface", "GoBack,Back,Retour\n");
    // Loading the file does not touch a label already on screen; hiding and showing it fills it
    // again.
    node->setActive(false);
    node->setActive(true);
    EXPECT_EQ(node->get<Label>()->text, "Retour");
}

}  // namespace
}  // namespace gorvanth
