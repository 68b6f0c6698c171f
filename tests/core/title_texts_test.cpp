// The fonts of each language, and what the title screen says about the run.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "menus/menu_gui.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// A font once given is kept until the next start, so the cases go from the one that changes nothing. The game's
// name over the title is its logo and keeps its letters.
TEST_F(GameTest, RussianAndTheAlternateFontSwitchEveryInterfaceTextWhileEnglishLeavesThemAlone) {
    struct Case {
        std::string language;
        std::string fontSelection;
        bool switched;
    };
    for (const Case& each :
         {Case{"english", "NormalFont", false}, {"russian", "NormalFont", true}, {"english", "AlternateFont", true}}) {
        startGame();
        gc->sessionDataBig->gameLanguage = each.language;
        gc->sessionDataBig->fontSelection = each.fontSelection;
        gc->ChangeFont();
        // The languages panel writes each language's name in that language's own font.
        const Ref<Node> languages = gc->menuGUI->settingsLanguages;
        const Ref<Node> logo = findBelow(gc->menuGUI->node(), "GameLogo");
        ASSERT_TRUE(logo);
        List<Ref<Label>> labels;
        for (const Ref<Label> label : gc->mainGUI->node()->getAllInChildren<Label>(Inactive::Include)) {
            if (label->node()->isChildOf(logo)) {
                EXPECT_EQ(label->font, nullptr) << label->node()->name;
            } else if (!languages || !label->node()->isChildOf(languages)) {
                labels.add(label);
            }
        }
        ASSERT_GT(labels.size(), 10);
        const int inRussianFont = labels.count([](Ref<Label> label) { return label->font == gc->russianFont; });
        EXPECT_EQ(inRussianFont, each.switched ? labels.size() : 0) << each.language << " " << each.fontSelection;
        EXPECT_EQ(gc->changeFont, each.switched) << each.language << " " << each.fontSelection;
    }
}

// The line under the title names at most three things about the run and trails off; the list beside the menu names
// them all.
TEST_F(GameTest, TheTitleLineOfADailyRunNamesThreeThingsAndTheListBesideTheMenuNamesThemAll) {
    startGame({.mutators = {"NoGuns", "NoMelee"}});
    SessionDataBig& session = *gc->sessionDataBig;
    session.startedGame = true;
    session.dailyRun = true;
    session.dailyRunDate = "2026-12-29";
    session.userSetSeed = "tulip";
    gc->sessionData->charactersExceed = true;
    gc->usingCustomCampaignCharacters = false;
    // The list stands beside the main menu, whose screen brings it.
    gc->menuGUI->node()->addChild("MutatorList")->add<Label>();
    gc->SetDailyRunText();

    const auto text = [](std::string_view key) { return gc->nameDB->GetName(key, "Interface"); };
    const std::string noGuns = gc->unlocks->GetChallengeName("NoGuns");
    const std::string noMelee = gc->unlocks->GetChallengeName("NoMelee");
    EXPECT_EQ(gc->dailyRunText->text, text("DailyRunButton") + " 2026-12-29 - " + text("Seed") + ": tulip, " +
                                          text("CharacterExceeded") + ", " + noGuns + "...");
    ASSERT_TRUE(gc->menuGUI->mutatorList);
    EXPECT_EQ(gc->menuGUI->mutatorList->text,
              text("Seed") + ": tulip\n" + text("CharacterExceeded") + "\n" + noGuns + "\n" + noMelee + "\n\n");
}

}  // namespace
}  // namespace gorvanth
