// The skill bar of a player on a floor that plays.
#include "hud/widgets/skill_bar.h"

#include "camera/camera_script.h"
#include "core/session_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "progression/skill_points.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Awards points to players in a running arena and checks the caption, the panel and the progress
// bar that follow. Captions go through a queue: the second award waits while the first is shown,
// so the texts are read at 0.5, 2 and 4 seconds after both were started. The other tests compare
// the caption's place with the panel beside it, the bar's visibility by number of players, and its
// scale after a level-up. Each reads the bar only after letting game time pass or after asking it
// to refresh its text.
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

// Each player's caption stands beside that player's own panel, toward the middle of the screen, whole on the screen:
// the second player's, whose panel is in the right corner, stands left of it and ends before it.
TEST_F(GameTest, AnAwardCaptionStandsOnTheScreenBesideItsPlayersPanelTowardTheMiddle) {
    startInArena("Soldier", {.players = 2});
    const Rect screen = gc->cameraScript->actualCamera->pixelRect();
    for (const Ref<Agent> player : {gc->playerAgent, gc->playerAgent2}) {
        SkillBar& bar = *player->skillBar;
        bar.StartAnim(100, "CompleteMissionReduced", Color::yellow());
        runFor(0.3s);
        const Ref<Label> caption = bar.skillBarDynamicText;
        const Rect box = caption->node()->get<RectNode>()->screenRect();
        // The text's width is in the label's own units and is scaled to the screen: 200 units in a
        // label 300 wide that covers 150 on the screen make 100.
        const float width = caption->preferredWidth() * box.width / caption->node()->get<RectNode>()->size().x;
        const bool rightAligned = caption->align == engine::Align::TopRight;
        // A right-aligned text ends at the box's right edge, so its left edge is counted back from
        // there: with a box from 400 to 550 and a text of 100 it starts at 450.
        const float left = rightAligned ? box.x + box.width - width : box.x;
        const float right = left + width;
        const Rect panel = bar.node()->parent()->get<RectNode>()->screenRect();
        EXPECT_GE(left, screen.x) << "player " << player->isPlayer;
        EXPECT_LE(right, screen.x + screen.width) << "player " << player->isPlayer;
        if (player->isPlayer == 1) {
            EXPECT_GE(left, panel.x + panel.width);
        } else {
            EXPECT_LE(right, panel.x);
        }
    }
}

TEST_F(GameTest, FourPlayersSeeNoSkillBarNorItsEmptyPanel) {
    // Two players are the control case with everything shown, so that the zeros for four can't
    // come from parts that are never visible.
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
    // Halfway between the two thresholds, so the bar has to end at a scale of about 0.5.
    // Thresholds of 100 and 250, for example, give 175 points.
    gc->sessionData->skillPoints[1] = below + (above - below) / 2;
    bar.StartChange(true);
    bar.UpdateSkillText();
    EXPECT_EQ(bar.skillText->text, fmt::format("{}{}/{}", bar.skillName, below + (above - below) / 2, above));
    runFor(0.2s);
    EXPECT_TRUE(bar.noChanges);
    // The scale during the hold, taken 0.2 seconds in. It must differ from 0.5, or the bar would
    // have been at its goal before the glide began.
    const float held = bar.dTr->localScale().x;
    runFor(0.4s);
    EXPECT_FALSE(bar.noChanges);
    runFor(1s);
    EXPECT_NE(held, 0.5F);
    // By now 1.6 seconds have passed, with the hold over by 0.6; the tolerance also covers the
    // half point lost when the gap between thresholds is odd.
    EXPECT_NEAR(bar.dTr->localScale().x, 0.5F, 0.01F);
}

}  // namespace
}  // namespace gorvanth
