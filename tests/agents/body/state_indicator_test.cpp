// The icon over a person that shows it searching, fleeing, sleeping, dizzy or making noise.
#include "agents/body/state_indicator.h"

#include "agents/agent.h"
#include "camera/particle_effect.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/spawner_main.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Members are initialised in the order they are declared: the player's line starts the arena, and
// only then can the person be spawned into it.
class StateIndicatorTest : public GameTest {
protected:
    Ref<Agent> player = startInArena("Soldier");
    Ref<Agent> person = spawnAgent("Slum", at(2));

    // Goes through the spawner, as the game does, so pooling and the setup of a new showing are
    // covered too. It returns a value, so it can only use EXPECT; callers assert the result
    // themselves before using it.
    Ref<StateIndicator> show(std::string name) {
        const Ref<StateIndicator> indicator = gc->spawnerMain->SpawnStateIndicator(person, std::move(name));
        EXPECT_TRUE(indicator);
        return indicator;
    }
};

TEST_F(StateIndicatorTest, EachNameShowsItsIconWithItsAnimationAndSpeed) {
    const Ref<StateIndicator> indicator = show("SearchStatic");
    ASSERT_TRUE(indicator);
    const struct {
        const char* name;
        // Names the field that holds the icon, so the shown sprite is compared with the
        // indicator's own picture and not with a file name.
        const Sprite* StateIndicator::* icon;
        // The animator state is not always the requested name: MusicNotes plays the clip of Sleep
        // at speed 2 instead of 1, and WerewolfAwareness borrows the one of HighVolume with
        // another icon.
        const char* state;
        float speed;
    } cases[] = {
        {"StartBattle", &StateIndicator::startBattleSpr, "StartBattle", 2},
        {"Flee", &StateIndicator::fleeSpr, "Flee", 4},
        {"Sleep", &StateIndicator::sleepSpr, "SleepZAnim", 1},
        {"MusicNotes", &StateIndicator::musicNotesSpr, "SleepZAnim", 2},
        {"HighVolume", &StateIndicator::highVolumeSpr, "HighVolume", 2},
        {"HighVolumeRepeating", &StateIndicator::highVolumeSpr, "HighVolumeRepeating", 2},
        {"Search", &StateIndicator::searchSpr, "Search", 2},
        {"SearchStatic", &StateIndicator::searchSpr, "SearchStatic", 2},
        {"WerewolfAwareness", &StateIndicator::werewolfAwarenessSpr, "HighVolume", 2},
    };
    // One indicator runs through all the rows, so each request must also replace the icon, state
    // and speed left by the row before.
    for (const auto& row : cases) {
        indicator->PlayAnim(row.name);
        EXPECT_EQ(indicator->curAnim, row.name);
        // Without this, an icon that was never loaded would equal an empty image and the next
        // check would pass.
        EXPECT_NE((*indicator).*row.icon, nullptr) << row.name;
        EXPECT_EQ(indicator->image->sprite, (*indicator).*row.icon) << row.name;
        EXPECT_EQ(indicator->animator->state(), row.state) << row.name;
        EXPECT_FLOAT_EQ(indicator->animator->speed, row.speed) << row.name;
    }
}

TEST_F(StateIndicatorTest, AnEndingSearchTurnsTheNextRequestIntoNothing) {
    const Ref<StateIndicator> indicator = show("Search");
    ASSERT_TRUE(indicator);
    // The flag acts only while a search is showing. Search over Search gives NoAnim and keeps the
    // flag; the next Search starts from NoAnim, so it shows; Flee over that search gives NoAnim
    // and clears the flag; the second Flee then shows.
    indicator->setSearchToNoAnim = true;
    indicator->PlayAnim("Search");
    EXPECT_EQ(indicator->curAnim, "NoAnim");
    EXPECT_TRUE(indicator->setSearchToNoAnim) << "a search request keeps the flag";

    indicator->PlayAnim("Search");
    EXPECT_EQ(indicator->curAnim, "Search") << "only a search that shows is ended";
    indicator->PlayAnim("Flee");
    EXPECT_EQ(indicator->curAnim, "NoAnim");
    // A request for something other than a search uses the flag up, which is why the same request
    // works the second time.
    EXPECT_FALSE(indicator->setSearchToNoAnim);
    indicator->PlayAnim("Flee");
    EXPECT_EQ(indicator->curAnim, "Flee");
}

TEST_F(StateIndicatorTest, AnIndicatorBackFromThePoolForgetsThatItsLastSearchWasEnding) {
    const Ref<StateIndicator> first = show("Search");
    ASSERT_TRUE(first);
    // Set right before the release, so the flag is still up when the indicator goes back to the
    // pool.
    first->setSearchToNoAnim = true;
    first->StateIndicatorOff();

    // Whoever searches next with the same icon sees it through to its lasting form.
    const Ref<Agent> other = spawnAgent("Slum", at(-2));
    const Ref<StateIndicator> again = gc->spawnerMain->SpawnStateIndicator(other, "Search");
    // The test depends on getting the same object: a new indicator would have a lowered flag
    // anyway and prove nothing about reuse.
    ASSERT_EQ(again, first) << "the pool hands the indicator out again";
    EXPECT_FALSE(again->setSearchToNoAnim);
    again->PlayAnim("SearchStatic");  // what the search clip asks for as it ends
    EXPECT_EQ(again->curAnim, "SearchStatic");
}

TEST_F(StateIndicatorTest, UnderVeskVisionAnIndicatorFadesWithItsAgentButSleepAndBattleDoNot) {
    gc->challenges->add("VeskVision");
    // Set before anything is shown, because the alpha is read straight after the spawn with no
    // frame between.
    person->veskVisionInvisible = true;
    for (const char* name : {"Sleep", "StartBattle"}) {
        const Ref<StateIndicator> indicator = show(name);
        ASSERT_TRUE(indicator);
        EXPECT_FALSE(indicator->veskVision) << name;
        EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 1) << name;
        // Releases the person's indicator, so the next name begins a showing of its own.
        indicator->StateIndicatorOff();
    }
    const Ref<StateIndicator> indicator = show("HighVolume");
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->veskVision);
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 0);
    person->veskVisionInvisible = false;
    // The alpha follows the agent frame by frame, so the change shows only once a frame has run.
    runFrames(1);
    EXPECT_FLOAT_EQ(indicator->canvasGroup->alpha, 1) << "it comes back with its agent";
    gc->challenges->remove("VeskVision");
}

TEST_F(StateIndicatorTest, DizzyStarsCircleInTwoPairsAndGoWithTheIndicator) {
    person->dizzy = true;
    const Ref<StateIndicator> indicator = show("DizzyStarsHigh");
    ASSERT_TRUE(indicator);
    ASSERT_TRUE(indicator->dizzyStars1);
    ASSERT_TRUE(indicator->dizzyStars2);
    EXPECT_TRUE(indicator->useDizzyStars);
    EXPECT_EQ(indicator->dizzyStars1->parent(), indicator->node());
    // Both pairs share one centre, 10 below the indicator's node.
    for (const Ref<Node>& pair : {indicator->dizzyStars1, indicator->dizzyStars2}) {
        EXPECT_FLOAT_EQ(pair->localPosition().y, -10);
    }
    // Within a pair the stars lie opposite each other around that centre: the first pair 30 to
    // either side, the second 10 above and below, so the four mark a ring 60 wide and 20 high.
    EXPECT_EQ(indicator->dizzyStars1->childAt(0)->localPosition().xy(), Vec2(30, 0));
    EXPECT_EQ(indicator->dizzyStars1->childAt(1)->localPosition().xy(), Vec2(-30, 0));
    EXPECT_EQ(indicator->dizzyStars2->childAt(0)->localPosition().xy(), Vec2(0, 10));
    EXPECT_EQ(indicator->dizzyStars2->childAt(1)->localPosition().xy(), Vec2(0, -10));
    // A second reference, kept because the indicator drops its own on release; it tells whether
    // the node itself was destroyed or merely let go.
    const Ref<Node> stars = indicator->dizzyStars1;

    indicator->StateIndicatorOff();
    EXPECT_FALSE(person->stateIndicator);
    EXPECT_EQ(indicator->prevAnim, "DizzyStarsHigh");
    EXPECT_EQ(indicator->curAnim, "NoAnim");
    EXPECT_FALSE(indicator->dizzyStars1);
    // The indicator forgets its stars at once, but the node's destruction and the return to the
    // pool are checked after a frame has passed.
    runFrames(1);
    EXPECT_FALSE(stars) << "the stars belong to one showing";
    EXPECT_FALSE(indicator->node()->activeSelf()) << "back in the pool";
}

TEST_F(StateIndicatorTest, SparksFollowAnElectrocutedPersonOffScreenWithoutItsIcon) {
    // Far beyond the arena's wall, out of every view.
    place(person, at(40));
    person->electrocuted = true;
    // Frames must pass after the move for onCamera to be brought up to date; the assertion then
    // makes sure the off-screen case is really the one tested.
    runFrames(3);
    ASSERT_FALSE(person->onCamera);
    const Ref<StateIndicator> indicator = show("Electrocuted");
    ASSERT_TRUE(indicator);
    ASSERT_TRUE(indicator->particleEffect);
    // It was lit 0.1 above the feet, and then follows them.
    runFrames(2);
    ASSERT_FALSE(person->onCamera);
    EXPECT_FALSE(indicator->image->enabled()) << "the first sight of an electric indicator shows no icon";
    // The two axes follow different transforms: x the sprite's, y the agent's own, which is at the
    // feet.
    EXPECT_NEAR(indicator->particleEffect->node()->position().x, person->sprTr->position().x, 0.001F);
    EXPECT_NEAR(indicator->particleEffect->node()->position().y, person->tr->position().y, 0.001F);
}

TEST_F(GameTest, InFourSplitViewsAnIndicatorIsDrawnAtFourFifths) {
    // The settings hook has to be in place before startInArena, which starts the game with it.
    startSettings = [](SettingsSaveData& settings) { settings.splitScreenModeFourPlayer = "Split"; };
    startInArena("Soldier", {.players = 4});
    runFor(0.5s);
    // Both are needed for the smaller size: four players, and a screen that is really split.
    ASSERT_TRUE(gc->fourPlayerMode);
    ASSERT_TRUE(gc->splitScreen);
    const Ref<Agent> person = spawnAgent("Slum", at(1));
    const Ref<StateIndicator> indicator = gc->spawnerMain->SpawnStateIndicator(person, "Sleep");
    ASSERT_TRUE(indicator);
    runFrames(2);
    ASSERT_TRUE(person->onCamera);
    EXPECT_FLOAT_EQ(indicator->node()->localScale().x, 0.8F);
    // Measured in world units from the agent's own position, so an agent at y 2 has its icon at
    // 2.64.
    EXPECT_NEAR(indicator->node()->position().y, person->tr->position().y + 0.64F, 0.001F);
}

}  // namespace
}  // namespace gorvanth
