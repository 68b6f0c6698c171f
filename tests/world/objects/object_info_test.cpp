// The label over an agent that a player holding the details control sees: its lines, background, fade and return.
#include "world/objects/object_info.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// A label is spawned over an agent for the viewing player, and its text lines, colours and
// backgrounds are read two frames later. Relationships, status effects, ownership and pickpocket
// marks are set on the agent before that, since they decide which lines are filled. The background
// shown follows the number of lines in use, so it serves as a check on the whole layout. The last
// test follows one label through its life, from growing in to leaving the agent and the list of
// labels.
class ObjectInfoTest : public GameTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because starting the arena and spawning the worker
        // build on it.
        GameTest::SetUp();
        player = startInArena("Soldier");
        worker = spawnAgent("Worker", at(2, 1));
    }

    Ref<ObjectInfo> labelOver(Ref<Agent> agent) {
        const Ref<ObjectInfo> label = gc->spawnerMain->SpawnObjectInfo(agent, player);
        runFrames(2);
        return label;
    }

    /// The number of the one background shown, counted from 1, or 0 when not exactly one is.
    static int backgroundShown(const ObjectInfo& label) {
        int shown = 0;
        for (int line = 0; line < ObjectInfo::kLineCount; ++line) {
            if (label.backgroundRect[line]->node()->activeSelf()) {
                shown = shown == 0 ? line + 1 : -1;
            }
        }
        return std::max(shown, 0);
    }

    Ref<Agent> player;
    Ref<Agent> worker;
};

TEST_F(ObjectInfoTest, ANeutralStrangerHasOnlyItsNameOnTheSmallestBackground) {
    const Ref<ObjectInfo> label = labelOver(worker);
    EXPECT_EQ(label->myText[0]->text, worker->agentRealName);
    EXPECT_TRUE(label->myText[1]->text.empty());
    EXPECT_EQ(backgroundShown(*label), 1);
    EXPECT_TRUE(worker->showingObjectInfo);
    // The agent holds the label in the slot of the first player, and the last test checks that
    // this slot is emptied again.
    EXPECT_TRUE(worker->objectInfo[0] == label);
}

TEST_F(ObjectInfoTest, AHostileStrangerWithTwoEffectsShowsItsFeelingAndTheFirstEffect) {
    worker->relationships->SetRel(player, "Hateful");
    worker->statusEffects->AddStatusEffect("Poisoned");
    // Two effects still take a single line: only the first is written out, and the closing dots
    // stand for the rest. With the name and the feeling that makes three lines.
    worker->statusEffects->AddStatusEffect("Slow");
    const Ref<ObjectInfo> label = labelOver(worker);
    EXPECT_EQ(label->myText[1]->color, Color::red());
    EXPECT_TRUE(label->myText[1]->text.starts_with("(")) << label->myText[1]->text;
    EXPECT_EQ(label->myText[2]->color, Color::magenta());
    EXPECT_TRUE(label->myText[2]->text.ends_with("...)")) << label->myText[2]->text;
    EXPECT_EQ(backgroundShown(*label), 3);
}

TEST_F(ObjectInfoTest, APoliceViewerWithTheGloveSeesGuiltAndEmptyPockets) {
    player->enforcer = true;
    player->statusEffects->GiveSpecialAbility("StealingGlove");
    const std::string empty = gc->nameDB->GetName("Empty", "Object");
    // Marks an agent as picked once and left with nothing; both marks are set before the label is
    // made.
    const auto robbed = [](Ref<Agent> agent) {
        agent->pickpocketedTimes = 1;
        agent->oma->setEmptyInventoryPickpocket(true);
    };
    // An owner's hostile guard with two effects fills all four lines, and the pockets join the last one.
    worker->ownerID = 1;
    // Together with the viewer being an enforcer, this brings the guilty mark onto the fourth
    // line.
    worker->noEnforcerAlert = true;
    worker->relationships->SetRel(player, "Hateful");
    worker->statusEffects->AddStatusEffect("Poisoned");
    worker->statusEffects->AddStatusEffect("Slow");
    robbed(worker);
    const Ref<ObjectInfo> full = labelOver(worker);
    EXPECT_EQ(full->myText[0]->color, Color::bytes(255, 225, 0));
    // The line as a whole is orange, so the pockets carry their own colour tag to stay white
    // beside the bracketed word.
    EXPECT_EQ(full->myText[3]->text,
              "(" + gc->nameDB->GetName("Guilty", "Interface") + ") <color=white>" + empty + "</color>");
    EXPECT_EQ(full->myText[3]->color, Color::bytes(255, 155, 0));
    EXPECT_EQ(backgroundShown(*full), 4);

    // A neutral stranger without effects has the pockets alone on its second line, unbracketed.
    const Ref<Agent> stranger = spawnAgent("Worker", at(-2, 1));
    robbed(stranger);
    const Ref<ObjectInfo> small = labelOver(stranger);
    EXPECT_EQ(small->myText[0]->color, Color::white());
    // Here the line holds nothing else, so the text needs neither brackets nor a colour tag and
    // the label itself is white.
    EXPECT_EQ(small->myText[1]->text, empty);
    EXPECT_EQ(small->myText[1]->color, Color::white());
    EXPECT_EQ(backgroundShown(*small), 2);
}

// The viewer looks at their own agent. The name moves down to the second line, leaving the first
// to the marker, so two lines are in use.
TEST_F(ObjectInfoTest, APlayersLabelIsTheMarkerAndTheBracketedName) {
    const Ref<ObjectInfo> label = labelOver(player);
    EXPECT_EQ(label->myText[1]->text, "(" + player->agentRealName + ")");
    EXPECT_EQ(backgroundShown(*label), 2);
}

TEST_F(ObjectInfoTest, TheLabelGrowsInHoldsStillWhilePausedAndFadesBackToThePool) {
    const Ref<ObjectInfo> label = labelOver(worker);
    // Half a second is enough for growing in, so opacity, scale and height are at their final
    // values.
    runFor(0.5s);
    EXPECT_FLOAT_EQ(label->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(label->curScale, 1);
    EXPECT_FLOAT_EQ(label->curPosY, 0);
    EXPECT_FLOAT_EQ(label->node()->position().z, -8);

    // Clearing this starts the fade. Time is stopped before a frame passes, so the opacity must
    // still be exactly 1 after five frames.
    label->isActive = false;
    gc->SetTimeScaleZero();
    runFrames(5);
    EXPECT_FLOAT_EQ(label->canvasGroup->alpha, 1);
    // Lets time run again; the fade that was held now completes within half a second.
    gc->mainTimeScale = 1;
    runFor(0.5s);
    EXPECT_FALSE(worker->showingObjectInfo);
    // The agent must let go of the label as it leaves the list, or it would keep pointing at one
    // that may be handed out for someone else.
    EXPECT_FALSE(worker->objectInfo[0]);
    EXPECT_FALSE(gc->objectInfoList.contains(label));
}

}  // namespace
}  // namespace gorvanth
