// Texts on a real floor, in a fan translation and in a language whose column lacks a text.
#include <gmock/gmock.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/skill_bar.h"
#include "menus/characters/character_select.h"
#include "menus/screens/credits_list.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "text/text_table.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

class TranslatedFloorTest : public GameTest {
protected:
    ~TranslatedFloorTest() override {
        nameTables() = NameTables(assetPath("text"));
        NameDB::gotFanTranslations = false;
    }

    static void writeFanFile(std::string_view table, std::string_view records) {
        writeFile(fmt::format("{}/Localization/QDX Names - {}NameDB.csv", dataFolder(), table),
                  fmt::format("STRING_ID,English,Translation\n{}", records));
    }

    static std::string healthCaption(const Ref<Agent>& player) { return player->healthBar->healthText->text; }
};

TEST_F(TranslatedFloorTest, AFanTranslationRenamesTheFloorsTexts) {
    writeFanFile("Interface", "Health,Health,Vie\n");
    writeFanFile("Agent", "Soldier,Soldier,Soldat\n");
    startSettings = [](SettingsSaveData& settings) { settings.fanTranslationsOn = true; };
    Ref<Agent> player = startInArena("Soldier");
    EXPECT_TRUE(healthCaption(player).starts_with("Vie: ")) << healthCaption(player);
    EXPECT_EQ(gc->nameDB->GetName("Soldier", "Agent"), "Soldat");
    // What the fan file lacks stays in the game's own words.
    EXPECT_EQ(gc->nameDB->GetName("Cop", "Agent"), "Cop");
}

// Sprites share the player texts that they read while nothing that the reading depends on has changed.
TEST_F(TranslatedFloorTest, ASpriteReadsThePlayerTextsAsTheyAreWhenItIsMade) {
    writeFanFile("Interface", "PlayerMarker,You,Toi\nPlayerMarker2,P2,J2\n");
    startSettings = [](SettingsSaveData& settings) { settings.fanTranslationsOn = true; };
    startInArena("Soldier");
    const Ref<ObjectSprite> before = spawnAgent("Cop", at(2))->objectSprite;
    EXPECT_EQ(before->playerText, "Toi");
    EXPECT_EQ(before->player2Text, "J2");

    gc->sessionDataBig->fanTranslationsOn = false;
    const Ref<ObjectSprite> after = spawnAgent("Cop", at(-2))->objectSprite;
    EXPECT_EQ(after->playerText, "You");
    EXPECT_EQ(after->player2Text, "P2");
    EXPECT_EQ(before->playerText, "Toi");
}

TEST_F(TranslatedFloorTest, AGermanFloorShowsItsColumnAndEnglishWhereACellIsEmpty) {
    nameTables().AgentNames.Rows[nameTables().AgentNames.rowId("Cop")]._German.clear();
    startInArena("Soldier");
    // A language chosen in the options applies from the next load of the main scene.
    gc->ChangeLanguage("german");
    gc->mustDoSceneChange = true;
    const Ref<Agent> player = goToNextFloor();
    EXPECT_EQ(gc->nameDB->language, "german");
    EXPECT_TRUE(healthCaption(player).starts_with("Gesundheit: ")) << healthCaption(player);
    EXPECT_EQ(gc->nameDB->GetName("Soldier", "Agent"), "Soldat");
    EXPECT_EQ(gc->nameDB->GetName("Cop", "Agent"), "Cop");
}

// Cyrillic and Hangul come from their own columns on a real floor, and a fan file still has the last word.
TEST_F(TranslatedFloorTest, RussianAndKoreanFloorsShowTheirColumnsUntilAFanFileReplacesThem) {
    writeFanFile("Agent", "Soldier,Soldier,Private Joe\n");
    const struct {
        const char* language;
        const char* health;
        const char* soldier;
    } languages[] = {{"russian", "Здоровье: ", "Солдат"}, {"koreana", "체력: ", "군인"}};
    startInArena("Soldier");
    for (const auto& [language, health, soldier] : languages) {
        gc->ChangeLanguage(language);
        gc->mustDoSceneChange = true;
        const Ref<Agent> player = goToNextFloor();
        EXPECT_TRUE(healthCaption(player).starts_with(health)) << language << ": " << healthCaption(player);
        EXPECT_EQ(gc->nameDB->GetName("Soldier", "Agent"), soldier);
        gc->sessionDataBig->fanTranslationsOn = true;
        gc->nameDB->GetTranslations();
        runFrames(2);
        EXPECT_EQ(gc->nameDB->GetName("Soldier", "Agent"), "Private Joe") << language;
        gc->sessionDataBig->fanTranslationsOn = false;
    }
}

TEST_F(TranslatedFloorTest, ALanguageChosenInTheOptionsHoldsOnAFloorBuiltInPlace) {
    startInArena("Soldier");
    gc->ChangeLanguage("german");
    EXPECT_EQ(gc->nameDB->language, "english");
    const Ref<GameController> controller = gc;
    const Ref<Agent> player = goToNextFloor();
    ASSERT_EQ(gc, controller) << "the floor was built by a load of the scene";
    EXPECT_EQ(gc->nameDB->language, "german");
    EXPECT_FALSE(gc->sessionDataBig->newLanguageNextLevel);
    // The HUD and the panels outlive the floor, and the texts that they wrote at their wake follow the language.
    EXPECT_TRUE(healthCaption(player).starts_with("Gesundheit: ")) << healthCaption(player);
    EXPECT_TRUE(player->skillBar->skillName.starts_with("Erfahrung")) << player->skillBar->skillName;
    const Ref<Node> select = gc->mainGUI->characterSelectScript->node();
    EXPECT_EQ(select->find("TitleText")->get<Label>()->text, "Wer fährt nach oben?");
    EXPECT_THAT(gc->mainGUI->creditsListScript->instructionText1->text, testing::HasSubstr("Schneller blättern"));
}

}  // namespace
}  // namespace gorvanth
