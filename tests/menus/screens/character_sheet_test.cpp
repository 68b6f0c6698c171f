// The character sheet: what its text says of the player, and the floor's figures beside it.
#include "menus/screens/character_sheet.h"

#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "menus/screens/stats_screen.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Checks the character sheet in two ways. The text tests start from a soldier stripped of traits
// and ability, change the player or the session data, rebuild the sheet through sheetText and
// search the resulting string for words taken from the name table. The panel tests open the sheet
// in play, let time pass and read the labels and positions of the figures beside it.
class CharacterSheetTest : public GameTest {
protected:
    /// A player with no traits and no special ability.
    Ref<Agent> bare() {
        const Ref<Agent> player = startInArena("Soldier");
        // Some of a soldier's traits come with its gear; the sheet only reads the list.
        player->statusEffects->TraitList.clear();
        player->inventory->equippedSpecialAbility = {};
        return player;
    }

    // Hands out the label's own string, not a copy: a later UpdateStats can change what an earlier
    // result reads, so a test that compares two states has to copy the first.
    static const std::string& sheetText(const Ref<Agent>& player) {
        CharacterSheet& sheet = *player->mainGUI->characterSheetScript;
        sheet.UpdateStats();
        return sheet.charText->text;
    }

    static std::string text(const char* key, const char* table = "Interface") {
        return gc->nameDB->GetName(key, table);
    }
};

TEST_F(CharacterSheetTest, WithoutTraitsOrAbilityTheSheetStopsAfterTheFourAttributes) {
    const Ref<Agent> player = bare();
    // The soldier's armour keeps an effect on it.
    ASSERT_FALSE(player->statusEffects->StatusEffectList.empty());
    // Element 0 exists only because of the assertion above. Without an effect on the player, the
    // last check of this test would also prove nothing.
    const std::string effect = player->statusEffects->StatusEffectList[0]->statusEffectName;
    gc->sessionData->skillLevel[1] = 3;
    gc->sessionData->skillPoints[1] = 4321;
    const std::string& body = sheetText(player);
    EXPECT_NE(body.find(text("Level") + " 3\n"), std::string::npos);
    EXPECT_NE(body.find(text("SkillPoints") + ": 4321/6000\n"), std::string::npos) << body;
    // The sheet counts from one while the modifier counts from zero: a modifier of 0 reads "1/4".
    EXPECT_NE(body.find(text("Endurance") + ": " + std::to_string(player->enduranceStatMod + 1) + "/4\n"),
              std::string::npos);
    EXPECT_TRUE(body.ends_with("/4\n")) << "not even the status effects follow: " << body;
    EXPECT_EQ(body.find(gc->nameDB->GetName(effect, "StatusEffect")), std::string::npos);
}

TEST_F(CharacterSheetTest, TraitsOverrideTheirAttributesAndAnActiveEffectIsListedOnce) {
    const Ref<Agent> player = bare();
    StatusEffects& effects = *player->statusEffects;
    effects.AddTrait("BigCollider");
    effects.AddTrait("RollerSkates");
    effects.AddTrait("CantAttack");
    effects.AddStatusEffect("Poisoned", {.showText = false});
    // The same name now stands in both lists, which is what would make the sheet print it twice.
    effects.AddTrait("Poisoned");
    const std::string& body = sheetText(player);
    EXPECT_NE(body.find(text("Speed") + ": " + text("RollerSkates", "StatusEffect") + "\n"), std::string::npos) << body;
    EXPECT_NE(body.find(text("Strength") + ": " + text("CantAttack", "StatusEffect") + "\n"), std::string::npos);
    EXPECT_NE(body.find("- " + text("StatusEffects") + " -"), std::string::npos);
    const std::string poisoned = "<color=#00ffff>" + text("Poisoned", "StatusEffect") + "</color>";
    const size_t first = body.find(poisoned);
    ASSERT_NE(first, std::string::npos);
    // The search resumes one character after the first hit, so a second mention under any later
    // heading is found.
    EXPECT_EQ(body.find(poisoned, first + 1), std::string::npos) << "an active effect is not a trait as well";
    EXPECT_NE(body.find("- " + text("StartingTraits") + " -"), std::string::npos);
}

TEST_F(CharacterSheetTest, TheFiguresBesideTheSheetRunWithTheFloor) {
    const Ref<Agent> player = startInArena("Soldier");
    MainGUI& gui = *player->mainGUI;
    gui.ShowCharacterSheet();
    // The damage comes after the sheet is open, so the "7" below can appear only if the panel
    // keeps refreshing. The loss of 7 is shown without its sign.
    player->statusEffects->ChangeHealth(-7);
    runFor(0.5s);
    const Ref<StatsScreen> copy = gui.characterSheetScript->statsScreen;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->agent, player);
    EXPECT_EQ(copy->damageTaken2->text, "7");
    EXPECT_TRUE(copy->instructionText->text.empty()) << "the floor goes on: there is nothing to continue";
    EXPECT_FALSE(copy->gavePoints);
    gui.HideCharacterSheet();
}

TEST_F(CharacterSheetTest, TheHeadingsFirstWordStandsOverTheFloorsColumnAndItsLastOverTheRuns) {
    const Ref<Agent> player = startInArena("Soldier");
    player->mainGUI->ShowCharacterSheet();
    runFor(1s);
    const StatsScreen& figures = *player->mainGUI->characterSheetScript->statsScreen;
    const auto left = [](const Ref<Label>& label) { return label->node()->get<RectNode>()->worldCorners()[0].x; };
    const float start = left(figures.top);
    // preferredWidth is in the label's own units; the world scale brings it to the units of the
    // corners that it is added to.
    const float width = figures.top->preferredWidth() * figures.top->node()->worldScale().x;
    SCOPED_TRACE(figures.top->text);
    EXPECT_GE(start, left(figures.killed)) << "never left of the row names";
    // The heading is the floor's word, blanks and the run's word: its first half over the floor's column, its
    // second over the run's.
    EXPECT_GE(left(figures.killed2), start);
    // With a heading that starts at 100 and is 200 wide, the floor's column must start from 100 up
    // to just below 200, and the run's between 200 and 300.
    EXPECT_LT(left(figures.killed2), start + width / 2);
    EXPECT_GT(left(figures.killed3), start + width / 2);
    EXPECT_LT(left(figures.killed3), start + width);
}

}  // namespace
}  // namespace gorvanth
