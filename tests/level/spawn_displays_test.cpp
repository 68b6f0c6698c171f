// What the spawn service puts above and around things for a moment: effects, rising texts, speech bubbles and the
// icons over people, with the rules that refuse or hide them.
#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "audio/sound_helper.h"
#include "camera/camera_script.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/widgets/status_text.h"
#include "hud/widgets/talk_text.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_info.h"

namespace gorvanth {
namespace {

// Every test here starts in the arena with a player and one worker beside them, and asks the spawn
// service for a display over or near someone. The service answers with a reference to what it
// made, or with an empty one when a rule refuses, so an empty answer is a normal result that
// callers must expect. The rules are switched by flags on gc or on the agent, which are set just
// before the call they are meant to influence.
class SpawnDisplaysTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = startInArena();
        stranger = spawnAgent("Worker", at(2));
        runFrames(2);
    }

    // Read through gc at the moment of the call, so it can be used only once the game has been
    // started.
    static Ref<SpawnerMain> spawner() { return gc->spawnerMain; }

    // Counts the listed helpers by clip name. Empty entries in the list are passed over before
    // their name is read.
    static int playing(std::string_view clipName) {
        return gc->soundHelperList.count([&](const Ref<SoundHelper>& s) { return s && s->clipName == clipName; });
    }

    Ref<Agent> player;
    Ref<Agent> stranger;
};

TEST_F(SpawnDisplaysTest, EffectsAreTurnedNamedAndShrunkByTheirGroupAndBloodCanBeSwitchedOff) {
    const Vec3 spot{at(1), 0};
    // The angle counts for some effects only: the laser trail keeps its 90 degrees, while the
    // smoke below is given the same 90 and stays at 0. The trail's node also loses the ending of
    // the name it was asked for.
    const Ref<Node> trail = spawner()->SpawnParticleEffect("BulletTrailLaser", spot, 90);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->name, "BulletTrail");
    EXPECT_FLOAT_EQ(trail->rotation(), 90);
    const Ref<Node> smoke = spawner()->SpawnParticleEffect("Smoke", spot, 90);
    EXPECT_FLOAT_EQ(smoke->rotation(), 0);
    EXPECT_NE(smoke->name, "BulletTrail");
    EXPECT_FALSE(spawner()->SpawnParticleEffect("NoSuchEffect", spot));

    // With blood off the refusal goes by the particular effect, not by the word Blood at the
    // front: two of these four names are refused and two are still made.
    gc->bloodEnabled = false;
    EXPECT_FALSE(spawner()->SpawnParticleEffect("BloodHit", spot));
    EXPECT_FALSE(spawner()->SpawnParticleEffect("BloodExplosion", spot));
    EXPECT_TRUE(spawner()->SpawnParticleEffect("BloodTrail", spot));
    EXPECT_TRUE(spawner()->SpawnParticleEffect("BloodExplosionGhost", spot));
    gc->bloodEnabled = true;

    // The flag matters while the effect is being made, so it is raised for that one call; the
    // scale of 0.666 stays on the node after the flag is lowered.
    gc->scaledDown = true;
    const Ref<Node> small = spawner()->SpawnParticleEffect("BulletHit", spot, 0, stranger->node());
    gc->scaledDown = false;
    EXPECT_FLOAT_EQ(small->localScale().x, 0.666f);
    EXPECT_EQ(small->parent(), stranger->node());
}

TEST_F(SpawnDisplaysTest, TextsOfOneFrameStackUpwardsAndTheNextFrameStartsAtTheBottomAgain) {
    const float base = stranger->node()->position().y;
    List<Ref<StatusText>> texts;
    for (int text = 0; text < 3; ++text) {
        texts.add(spawner()->SpawnStatusText(stranger, "NPCHealthDown", "5"));
        ASSERT_TRUE(texts.last());
    }
    // Checked in a second loop, after all three exist, to show that a later text does not move an
    // earlier one. The steps are 0.36 each, so the third text stands at 3 * 0.36 = 1.08 above the
    // worker.
    for (int text = 0; text < 3; ++text) {
        EXPECT_NEAR(texts[text]->node()->position().y - base, 0.36f * static_cast<float>(text + 1), 1e-4f);
        EXPECT_EQ(texts[text]->textOffset, text + 1);
        EXPECT_FLOAT_EQ(texts[text]->node()->position().z, Consts::zStatusText);
    }
    // One frame ends the stack. Without that the next text would be the fourth, at 1.44, instead
    // of back at 0.36.
    runFrames(1);
    const Ref<StatusText> later = spawner()->SpawnStatusText(stranger, "Debuff", "Slow");
    EXPECT_NEAR(later->node()->position().y - stranger->node()->position().y, 0.36f, 1e-4f);
    EXPECT_EQ(later->myText->text, "- Slow");
    EXPECT_EQ(later->myText->color, Color::magenta());

    // The switch silences the health number but not the name of a status, so a text can still
    // appear while it is on.
    gc->damageNumbersDisabled = true;
    EXPECT_FALSE(spawner()->SpawnStatusText(stranger, "HealthUp", "5"));
    EXPECT_TRUE(spawner()->SpawnStatusText(stranger, "Buff", "Fast"));
}

TEST_F(SpawnDisplaysTest, APickedUpKeyNamesWhatItOpensUnlessThatHasNoNameAndAnUnknownDrinkIsAQuestion) {
    // The recipe, the item and the extra text travel in the options, and the main text is the
    // thing the key opens. A refused text becomes a plain string, so the comparison fails instead
    // of reading through an empty reference.
    const auto shown = [&](std::string recipe, std::string item, std::string text, std::string extra) {
        const Ref<StatusText> shownText = spawner()->SpawnStatusText(
            player, "ItemPickup", std::move(text),
            {.textDB = std::move(item), .extraText1 = std::move(recipe), .extraText2 = std::move(extra)});
        return shownText ? shownText->myText->text : "(none)";
    };
    // Expected names come from the same database the service uses, so the test does not depend on
    // their wording.
    const std::string key = gc->nameDB->GetName("Key", "Item");
    const std::string door = gc->nameDB->GetName("Door", "Object");
    // Four question marks, written so that no trigraph is read.
    const std::string unknown = fmt::format("{} ({})", gc->nameDB->GetName("Cocktail", "Item"), std::string(4, '?'));
    // An object without a name adds no brackets, and an extra text of "None" counts as no extra
    // text at all. Any other extra, such as "2", gets brackets of its own.
    EXPECT_EQ(shown("ItemPickUpKey", "Key", "NoSuchObjectAnywhere", "None"), key);
    EXPECT_EQ(shown("ItemPickUpKey", "Key", "NoSuchObjectAnywhere", "2"), key + " (2)");
    EXPECT_EQ(shown("ItemPickUpKey", "Key", "Door", ""), key + " (" + door + ")");
    EXPECT_EQ(shown("ItemPickUpKey", "Key", "Door", "None"), key + " (" + door + ")");
    EXPECT_EQ(shown("ItemPickUpCocktailUnidentified", "Cocktail", "Poisoned", ""), unknown);
    EXPECT_EQ(shown("ItemPickUpCocktailUnidentified", "Cocktail", "Poisoned", "3"), unknown + " (3)");
}

TEST_F(SpawnDisplaysTest, APointIsOnTheOnlyCameraWithinThirteenAcrossAndEightUp) {
    const Vec2 camera = player->agentCamera->curPosition;
    EXPECT_TRUE(spawner()->PositionOnCamera(camera + Vec2{-12.9f, -7.9f}));
    // The limits themselves are already outside: 12.9 across passes, 13 does not, and 8 up fails
    // in the same way.
    EXPECT_FALSE(spawner()->PositionOnCamera(camera + Vec2{-13, 0}));
    EXPECT_FALSE(spawner()->PositionOnCamera(camera + Vec2{0, 8}));
}

TEST_F(SpawnDisplaysTest, AnImportantLineHoldsItsBubbleAndAnEmptyLineClosesAnOrdinaryOne) {
    const Ref<TalkText> speech = spawner()->SpawnTalkText(stranger, "Stop right there", true);
    ASSERT_TRUE(speech);
    EXPECT_EQ(stranger->talkText, speech);
    EXPECT_FLOAT_EQ(speech->textTimer, 3);
    // While the important line holds the bubble, an ordinary line and an empty one are both turned
    // away, leaving its words unchanged and its time not cut short.
    EXPECT_FALSE(spawner()->SpawnTalkText(stranger, "Nice day"));
    EXPECT_FALSE(spawner()->SpawnTalkText(stranger, ""));
    EXPECT_EQ(speech->TextString(), "Stop right there");
    EXPECT_GT(speech->textTimer, 1);
    // Another important line takes the bubble over.
    EXPECT_EQ(spawner()->SpawnTalkText(stranger, "Hands up", true), speech);
    EXPECT_EQ(speech->TextString(), "Hands up");

    const Ref<Agent> chatter = spawnAgent("Worker", at(-2));
    EXPECT_FALSE(spawner()->SpawnTalkText(chatter, ""));
    EXPECT_FALSE(chatter->talkText);
    gc->cinematic = true;
    const Ref<TalkText> line = spawner()->SpawnTalkText(chatter, "Hello");
    gc->cinematic = false;
    EXPECT_FLOAT_EQ(line->textTimer, 5);
    // Closing returns nothing, yet it does act: the bubble's timer drops from 5 to 0.0001, so it
    // is left to run out rather than being removed inside this call.
    EXPECT_FALSE(spawner()->SpawnTalkText(chatter, ""));
    EXPECT_FLOAT_EQ(line->textTimer, 0.0001f);
}

TEST_F(SpawnDisplaysTest, AnIndicatorGivesWayOnlyWhereItMayAndAHiddenStrangerShowsOnlySleep) {
    const Ref<StateIndicator> search = spawner()->SpawnStateIndicator(stranger, "Search");
    ASSERT_TRUE(search);
    EXPECT_EQ(playing("AgentInvestigate"), 1);
    EXPECT_FALSE(spawner()->SpawnStateIndicator(stranger, "Search"));
    // Dizziness is set by hand because the stars are asked for directly. The high variant may not
    // replace the search icon, the plain one may.
    stranger->dizzy = true;
    EXPECT_FALSE(spawner()->SpawnStateIndicator(stranger, "DizzyStarsHigh"));
    const Ref<StateIndicator> stars = spawner()->SpawnStateIndicator(stranger, "DizzyStars");
    ASSERT_TRUE(stars);
    EXPECT_EQ(stranger->stateIndicator, stars);
    EXPECT_EQ(stars->curAnim, "DizzyStars");

    const Ref<Agent> hidden = spawnAgent("Worker", at(-2));
    EXPECT_FALSE(spawner()->SpawnStateIndicator(hidden, "NoAnim"));
    // Being unseen stops the icon but not its sound, so the count of clips goes from one to two
    // although nothing is returned.
    hidden->invisible = true;
    EXPECT_FALSE(spawner()->SpawnStateIndicator(hidden, "Search"));
    // It is heard all the same.
    EXPECT_EQ(playing("AgentInvestigate"), 2);
    EXPECT_TRUE(spawner()->SpawnStateIndicator(hidden, "Sleep"));

    // Death is stricter than being hidden: neither the icon nor its sound comes.
    const Ref<Agent> corpse = spawnAgent("Worker", at(0, 2));
    corpse->setDead(true);
    EXPECT_FALSE(spawner()->SpawnStateIndicator(corpse, "StartBattle"));
    EXPECT_EQ(playing("AgentAlert"), 0);
}

TEST_F(SpawnDisplaysTest, LabelsGoOverThePeopleInViewButNotOverPlayerOneTheDeadTheHiddenOrHelpers) {
    const Ref<Agent> corpse = spawnAgent("Worker", at(3, 2));
    const Ref<Agent> hidden = spawnAgent("Worker", at(-3, 2));
    const Ref<Agent> helper = spawnAgent("Worker", at(-3, -2));
    const Ref<Agent> away = spawnAgent("Worker", at(3, -2));
    runFrames(2);
    // All five must already be in the active list, or the missing labels below would prove nothing
    // about the rules.
    for (const Ref<Agent> agent : {stranger, corpse, hidden, helper, away}) {
        ASSERT_TRUE(gc->activeBrainAgentList.contains(agent));
    }
    // One reason for refusal goes to each agent, so every rule is tried by itself. No frame runs
    // between these settings and the call that reads them.
    corpse->setDead(true);
    hidden->invisible = true;
    helper->objectAgent = true;
    away->onCamera = false;
    ASSERT_TRUE(stranger->onCamera);

    spawner()->SpawnAllObjectInfo(player);
    const Ref<ObjectInfo> label = stranger->objectInfo[0];
    ASSERT_TRUE(label);
    EXPECT_EQ(label->myAgent, player);
    EXPECT_EQ(label->otherAgent, stranger);
    EXPECT_TRUE(stranger->showingObjectInfo);
    for (const Ref<Agent> agent : {player, corpse, hidden, helper, away}) {
        EXPECT_FALSE(agent->objectInfo[0]) << describe(agent);
    }
    const int labels = gc->objectInfoList.size();
    spawner()->SpawnAllObjectInfo(player);
    EXPECT_EQ(gc->objectInfoList.size(), labels) << "one label for each viewer";

    // The label is switched off rather than lost, which is why it can still be asked through the
    // old reference.
    spawner()->RemoveAllObjectInfo(player);
    EXPECT_FALSE(label->isActive);
}

}  // namespace
}  // namespace gorvanth
