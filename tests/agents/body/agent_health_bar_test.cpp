// The health bar that floats over a person for a while after its health changes.
#include "agents/body/agent_health_bar.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Drives the health bar of one non-player agent and reads back its timer, flags, alpha, fill and
// position. ChangeHealth starts the bar and its countdown, and the frames after it do the drawing.
// ChangeHealthBar, UpdateAgentHealthBar and LateUpdateAgentHealthBar are also called directly, so
// that fill, showing and placing can be tested without running frames. Whether a bar is up is held
// twice, in isActive on the bar and agentHealthBarIsActive on the person, and the two have to
// agree.
class AgentHealthBarTest : public GameTest {
protected:
    // Members are initialised in the order they are declared, so the level starts before the
    // person is spawned, and the person exists before its bar is read. These lines cannot change
    // places.
    Ref<Agent> player = startInArena("Soldier");
    Ref<Agent> person = spawnAgent("Slum", at(2));
    Ref<AgentHealthBar> bar = person->agentHealthBar;

    void SetUp() override {
        ASSERT_TRUE(bar);
        runFor(1.5s);  // past the quiet first second of the level
    }

    // The fill is the horizontal scale of dTr, so 0.25 stands for a quarter of full health.
    float fill() const { return bar->dTr->localScale().x; }

    // Clears the timer, both active flags and the alpha at once, so that a bar found active
    // afterwards was raised by the call under test.
    void hide() {
        bar->activeTime = 0;
        bar->isActive = false;
        person->agentHealthBarIsActive = false;
        bar->canvasGroup->alpha = 0;
    }
};

TEST_F(AgentHealthBarTest, AHealthChangeShowsTheBarForFiveSecondsThenItHides) {
    person->health = person->healthMax / 2;
    bar->ChangeHealth();
    EXPECT_TRUE(person->agentHealthBarIsActive);
    EXPECT_FLOAT_EQ(bar->activeTime, 5);
    EXPECT_TRUE(bar->changeHealthWhenVisible) << "the fill waits until the bar shows";

    // ChangeHealth only marks the fill as due; the next frames draw it and clear the mark.
    runFrames(2);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 1);
    EXPECT_NEAR(fill(), 0.5F, 1e-4F);
    EXPECT_FALSE(bar->changeHealthWhenVisible);
    const Vec3 at = bar->tr->position();
    EXPECT_NEAR(at.x, person->tr->position().x, 1e-4F);
    EXPECT_FLOAT_EQ(at.z, -8);
    EXPECT_FLOAT_EQ(bar->tr->localScale().x, 0.72F);

    // Longer than the 5 s countdown, part of which the two frames above have already used.
    runFor(5.5s);
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 0);
    EXPECT_FALSE(person->agentHealthBarIsActive) << "a hidden bar is not updated again";
}

TEST_F(AgentHealthBarTest, PlayersGhostsAndBlockedChangesShowNoBar) {
    person->isPlayer = 2;
    bar->ChangeHealth();
    EXPECT_FALSE(bar->isActive) << "a player's own health change";
    bar->ChangeHealth(true);
    EXPECT_TRUE(bar->isActive) << "another peer's player";
    person->isPlayer = 0;

    // isActive is still true from the call above, so it has to be cleared before the next refusal
    // can be seen.
    hide();
    person->ghost = true;
    bar->ChangeHealth();
    EXPECT_FALSE(bar->isActive);
    person->ghost = false;

    person->cantShowHealthBar = 1;
    bar->ChangeHealth();
    EXPECT_FALSE(bar->isActive);
    // A false second argument gets past cantShowHealthBar but leaves the timer at 0, so this bar
    // shows without a countdown.
    bar->ChangeHealth(true, false);
    EXPECT_TRUE(bar->isActive) << "an information panel shows it all the same";
    EXPECT_FLOAT_EQ(bar->activeTime, 0);
}

TEST_F(AgentHealthBarTest, TheFillIsTheShareOfHealthAndFullWhenThatIsNothingOrUnknown) {
    // 150 of 100 is capped at 1. Nothing or less out of 100 draws a full bar, unless mechEmpty is
    // set, which draws an empty one. A healthMax of 0 gives 1 even with mechEmpty, so no division
    // by zero reaches the scale.
    const struct {
        float health;
        float healthMax;
        bool mechEmpty;
        float fill;
    } cases[] = {
        {25, 100, false, 0.25F}, {150, 100, false, 1}, {0, 100, false, 1}, {-5, 100, false, 1},
        {0, 100, true, 0},       {0, 0, false, 1},     {0, 0, true, 1},
    };
    for (const auto& row : cases) {
        person->health = row.health;
        person->healthMax = row.healthMax;
        person->mechEmpty = row.mechEmpty;
        bar->ChangeHealthBar();
        EXPECT_FLOAT_EQ(fill(), row.fill) << row.health << " of " << row.healthMax << " mech " << row.mechEmpty;
    }
}

TEST_F(AgentHealthBarTest, AWoundedPersonUnderAPlayersPointerKeepsItsBarUp) {
    person->brain->active = true;
    person->onCamera = true;
    person->health = person->healthMax - 1;
    hide();
    for (int pointer : {0, 1}) {
        person->objectSprite->curHighlight[pointer] = "Normal";
        bar->UpdateAgentHealthBar();
        EXPECT_TRUE(bar->isActive) << "highlighted for player " << pointer + 1;
        EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 1);
        person->objectSprite->curHighlight[pointer] = "";
    }
    person->objectSprite->curHighlight[1] = "Normal";
    person->health = person->healthMax;
    bar->UpdateAgentHealthBar();
    EXPECT_FALSE(bar->isActive) << "at full health the pointer is no reason";

    // Fleeing raises the bar even at full health. Leaving the camera then takes it down, although
    // the goal has not changed.
    person->mostRecentGoal = "Flee";
    bar->UpdateAgentHealthBar();
    EXPECT_TRUE(bar->isActive);
    person->onCamera = false;
    bar->UpdateAgentHealthBar();
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(person->agentHealthBarIsActive);
}

TEST_F(AgentHealthBarTest, AGiantsBarStandsAboveItsFeetRatherThanItsSprite) {
    person->onCamera = true;
    const Ref<Node> sprite = person->objectSprite->node();
    const Vec3 feet = person->tr->position();
    bar->LateUpdateAgentHealthBar();
    EXPECT_NEAR(bar->tr->position().y, sprite->position().y + 0.56F + bar->curPosY, 1e-4F);

    // At double size the height is measured from the feet: 0.9 + 0.625 = 1.525 above them, plus
    // curPosY. The x still follows the sprite.
    sprite->setLocalScale({2, 2, 1});
    bar->LateUpdateAgentHealthBar();
    EXPECT_NEAR(bar->tr->position().x, sprite->position().x, 1e-4F);
    EXPECT_NEAR(bar->tr->position().y, feet.y + 0.9F + 0.625F + bar->curPosY, 1e-4F);
}

TEST_F(AgentHealthBarTest, AnObjectsHelperAgentCarriesABarThatNeverShowsAndGoesBackWithIt) {
    const auto helperOf = [&](Vec2 position) {
        const Ref<ObjectReal> turret = gc->spawnerMain->spawnObjectReal(position, {}, "Turret", {});
        runFrames(3);  // it asks for its helper a frame after it starts, and a reused helper restarts a frame later
        return turret;
    };
    // Counts the bars the pool has handed out, so a bar that is leaked or taken twice shows as a
    // difference from before.
    const auto barsOut = [] {
        int taken = 0;
        for (const Ref<AgentHealthBar> each : findAllOfType<AgentHealthBar>()) {
            taken += pool::isTaken(each->node()) ? 1 : 0;
        }
        return taken;
    };
    const int before = barsOut();
    const Ref<ObjectReal> turret = helperOf(at(4, 4));
    const Ref<Agent> helper = turret->objectAgent;
    ASSERT_TRUE(helper && helper->objectAgent);
    const Ref<AgentHealthBar> helperBar = helper->agentHealthBar;
    ASSERT_TRUE(helperBar) << "everyone but a local player takes a bar";
    EXPECT_EQ(helperBar->agent, helper);
    EXPECT_EQ(helperBar->tr->parent(), gc->agentHealthBarNest);
    EXPECT_EQ(barsOut(), before + 1);

    // Being off camera would hide a bar by itself, so that reason is ruled out first.
    helper->onCamera = true;
    helper->statusEffects->ChangeHealth(-10);
    // The same arguments got a bar past cantShowHealthBar; over a helper even they raise nothing.
    helperBar->ChangeHealth(true, false);
    runFrames(3);
    EXPECT_FALSE(helperBar->isActive) << "a hit shows nothing over a thing that acts as a person";
    EXPECT_FALSE(helper->agentHealthBarIsActive);
    EXPECT_FLOAT_EQ(helperBar->canvasGroup->alpha, 0);

    turret->DestroyMe(Ref<PlayfieldObject>());
    runFrames(3);
    ASSERT_FALSE(turret->objectAgent);
    EXPECT_FALSE(helper->agentHealthBar);
    EXPECT_FALSE(pool::isTaken(helperBar->node())) << "the bar went back to the pool with its helper";
    EXPECT_EQ(barsOut(), before);

    // The helper is handed out again to the next turret and takes one bar afresh.
    const Ref<Agent> again = helperOf(at(-4, 4))->objectAgent;
    ASSERT_TRUE(again);
    EXPECT_EQ(again, helper) << "the pool reuses its helper agents";
    ASSERT_TRUE(again->agentHealthBar);
    EXPECT_EQ(again->agentHealthBar->agent, again);
    EXPECT_EQ(barsOut(), before + 1);
}

}  // namespace
}  // namespace gorvanth
