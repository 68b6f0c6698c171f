// The skill bar of a player on a floor that plays.
#include "hud/widgets/skill_bar.h"

#include "core/session_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "progression/skill_points.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AwardCaptionsWaitTheirTurnAndShowTheirSignedAmounts) {
    const Ref<Agent> player = startInArena("Soldier");
    SkillBar& bar = *player->skillBar;
    bar.StartAnim(-20, "Neutralized", Color::red());
    bar.StartAnim(45, "Neutralized", Color::white());
    const std::string name = gc->nameDB->GetName("Neutralized", "Interface");
    EXPECT_EQ(bar.skillBarDynamicText->text, name + "<size=77> -20</size>");
    EXPECT_EQ(bar.skillBarDynamicText->color, Color::red());
    runFor(0.5s);
    EXPECT_EQ(bar.skillBarDynamicText->text, name + "<size=77> -20</size>");
    runFor(1.5s);
    EXPECT_EQ(bar.skillBarDynamicText->text, name + "<size=77> +45</size>");
    runFor(2s);
    EXPECT_EQ(bar.skillBarDynamicText->text, "");
    EXPECT_TRUE(bar.DynamicTextQueue.empty());
}

TEST_F(GameTest, FourPlayersSeeNoSkillBarNorItsEmptyPanel) {
    for (const int players : {2, 4}) {
        const Ref<Agent> player = startInArena("Soldier", {.players = players});
        const SkillBar& bar = *player->skillBar;
        const float shown = players == 4 ? 0 : 1;
        for (const Ref<Node> part :
             {bar.node(), bar.node()->parent(), bar.skillBarLevelNum->node(), bar.skillText->node()}) {
            EXPECT_EQ(part->get<CanvasGroup>()->alpha, shown) << players << " players, " << part->name;
        }
    }
}

TEST_F(GameTest, ALevelUpHoldsTheBarWhileItFlashesThenItGlides) {
    const Ref<Agent> player = startInArena("Soldier");
    SkillBar& bar = *player->skillBar;
    const int level = gc->sessionData->skillLevel[1];
    const int below = player->skillPoints->findLevelThreshold(level - 1);
    const int above = player->skillPoints->findLevelThreshold(level);
    gc->sessionData->skillPoints[1] = below + (above - below) / 2;
    bar.StartChange(true);
    bar.UpdateSkillText();
    EXPECT_EQ(bar.skillText->text, fmt::format("{}{}/{}", bar.skillName, below + (above - below) / 2, above));
    runFor(0.2s);
    EXPECT_TRUE(bar.noChanges);
    const float held = bar.dTr->localScale().x;
    runFor(0.4s);
    EXPECT_FALSE(bar.noChanges);
    runFor(1s);
    EXPECT_NE(held, 0.5F);
    EXPECT_NEAR(bar.dTr->localScale().x, 0.5F, 0.01F);
}

}  // namespace
}  // namespace gorvanth
