// How a body is drawn from frame to frame: the face for each facing, the poses of the rigid figure, its dressing,
// the splash of water, and what happens when two bodies touch.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Sets a state on an agent by hand, has its AgentHitbox draw, and reads back sprite names, clips,
// rotations and active flags. A body has two drawings: the standing one, made of separately
// animated head, body, arms and legs, and the whole-body figure, which wholeBodyMode 1 brings in
// and SetWBSprites dresses. UpdateAnim chooses between them and moves the contact box to match.
// The later tests leave drawing aside for water, landing, contacts through HitAgent and
// TriggerStay, and the sprite names built by SetupBodyStrings.
class BodyPoseTest : public GameTest {
protected:
    // The brain is switched off so that the agent's own decisions do not alter the state a test
    // has set.
    Ref<Agent> still(std::string type, float east = 2) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(east));
        agent->SetBrainActive(false);
        return agent;
    }

    // MustRefresh comes first so that UpdateAnim redraws even though the facing is the same. The
    // turning test calls UpdateAnim alone, because a new playerDir is reason enough to redraw.
    static void redraw(const Ref<Agent>& agent) {
        agent->agentHitboxScript->MustRefresh();
        agent->agentHitboxScript->UpdateAnim();
    }
};

TEST_F(BodyPoseTest, TurningRedrawsTheFaceAndTheNorthernFacingsShowNoEyes) {
    startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;
    // The index counts the facings clockwise from north: N is 0, NE 1, E 2, SW 5 and NW 7. East
    // comes back after NE to show that the eyes return once they have been cleared.
    const struct {
        const char* facing;
        int index;
        bool eyes;
    } turns[] = {{"E", 2, true}, {"NE", 1, false}, {"E", 2, true}, {"NW", 7, false}, {"SW", 5, true}, {"N", 0, false}};
    for (const auto& turn : turns) {
        thief->playerDir = turn.facing;
        body->UpdateAnim();
        EXPECT_EQ(body->prevDir, turn.facing);
        EXPECT_EQ(body->head->spriteName(), body->headStrings[turn.index]) << turn.facing;
        EXPECT_EQ(body->body->spriteName(), body->agentBodyStrings[turn.index]) << turn.facing;
        // The three northern facings take no name from eyesStrings; their sprite is Clear, and
        // eyesClear records it.
        EXPECT_EQ(body->eyes->spriteName(), turn.eyes ? body->eyesStrings[turn.index] : "Clear") << turn.facing;
        EXPECT_EQ(body->eyesClear, !turn.eyes) << turn.facing;
    }
}

// The body is drawn in the frame's update, before the after-frame pass would first work out the facing: a newcomer
// during play shows the face, and the hair, of the way it stands in the very frame it appears.
TEST_F(BodyPoseTest, SomeoneWhoComesDuringPlayFacesTheWayItStandsFromItsFirstFrame) {
    startInArena();
    const Ref<Agent> slum = gc->spawnerMain->SpawnAgent(at(2), Ref<PlayfieldObject>(), "Slum");
    const std::string facing = Movement::FindAngle8Dir(slum->tr->rotation());
    // Checked before any frame has run, because the first drawing already relies on playerDir.
    EXPECT_EQ(slum->playerDir, facing);
    runFrames(1);
    const AgentHitbox& body = *slum->agentHitboxScript;
    EXPECT_EQ(body.head->spriteName(), "Head" + facing);
    EXPECT_TRUE(body.hair->spriteName().ends_with(facing)) << body.hair->spriteName();
}

TEST_F(BodyPoseTest, EachStateStrikesItsPoseAndADeadSitterLosesItsSeat) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;
    const struct {
        const char* name;
        std::function<void(Agent&)> set;
        const char* clip;  ///< empty: stands on its own legs
        float speed;
        const char* box;
    } rows[] = {
        {"dead in a seat",
         [](Agent& agent) {
             // Death outranks the seat: a sitting direction is set as well, yet the clip is Dead
             // and the lying contact box is used.
             agent.setDead(true);
             agent.oma->setSittingDir(2);
         },
         "Dead", 1, "Dead"},
        {"asleep", [](Agent& agent) { agent.setSleeping(true); }, "Sleep", 1, "Dead"},
        {"asleep and bitten",
         [&](Agent& agent) {
             // The bite outranks sleep: the agent stands on its own legs and keeps the Normal box,
             // unlike the plain sleeper above.
             agent.setSleeping(true);
             agent.objectMult->gettingBitByAgent = player;
         },
         "", 1, "Normal"},
        {"seated east", [](Agent& agent) { agent.oma->setSittingDir(3); }, "Sit-E", 1, "Normal"},
        {"seated north", [](Agent& agent) { agent.oma->setSittingDir(1); }, "Sit-N", 1, "Normal"},
        {"dancing", [](Agent& agent) { agent.setDancing(true); }, "Dance", 0.5F, "Normal"},
        {"arrested", [](Agent& agent) { agent.setArrested(true); }, "", 1, "Normal"},
    };
    for (const auto& row : rows) {
        row.set(*thief);
        // Emptied so that a clip found below was chosen by this redraw. The rows for the standing
        // body expect it to stay empty.
        body->wholeBodyAnimType.clear();
        redraw(thief);
        const bool figure = *row.clip != '\0';
        EXPECT_EQ(body->wholeBodyAnimType, row.clip) << row.name;
        EXPECT_EQ(body->wholeBodyMode, figure ? 1 : 0) << row.name;
        // The two drawings exclude each other: when the figure is on, the standing body's node is
        // off, and the reverse.
        EXPECT_EQ(body->wholeBodyGo->activeSelf(), figure) << row.name;
        EXPECT_EQ(body->bodyAnim->node()->activeSelf(), !figure) << row.name;
        EXPECT_EQ(body->hitBoxType, row.box) << row.name;
        if (figure) {
            EXPECT_EQ(body->wholeBodyAnim->speed, row.speed) << row.name;
        }

        // The rows share one agent, so every state that a row can set is undone here. A new row
        // with another kind of state needs its reset added, or the state leaks into the rows after
        // it.
        thief->setDead(false);
        thief->setSleeping(false);
        thief->setDancing(false);
        thief->setArrested(false);
        thief->oma->setSittingDir(0);
        thief->objectMult->gettingBitByAgent = {};
        redraw(thief);
        EXPECT_EQ(body->wholeBodyMode, 0) << row.name;
        EXPECT_TRUE(body->bodyAnim->node()->activeSelf()) << row.name;
    }
}

TEST_F(BodyPoseTest, AFrozenBodyStandsStillAndThawsOnlyWhatWasStopped) {
    startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;
    thief->frozen = true;
    redraw(thief);
    for (const Ref<Animator>& group : {body->headAnim, body->bodyAnim, body->armsAnim, body->legsAnim}) {
        EXPECT_EQ(group->speed, 0);
    }
    thief->frozen = false;
    // The arms are given a speed while the legs are still at 0. Thawing sets a stopped group back
    // to 1 and leaves a moving one alone, so the legs go from 0 to 1 and the arms keep their 3.
    body->armsAnim->speed = 3;
    redraw(thief);
    EXPECT_EQ(body->legsAnim->speed, 1);
    EXPECT_EQ(body->armsAnim->speed, 3);
}

TEST_F(BodyPoseTest, TheFigureLiesSitsAndSquintsAsItsStateDemands) {
    startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;

    // Dead but still holding a seat: the figure lies, and the held item sits as in a chair.
    thief->setDead(true);
    // The same seat makes a living figure face north, as the next block shows. While the agent is
    // dead it does not: the figure is turned by 90 degrees, with the face to the south-east and
    // dead eyes.
    thief->oma->setSittingDir(1);
    body->SetWBSprites();
    EXPECT_EQ(body->wholeBodyContainer->localRotation(), 90);
    EXPECT_EQ(body->headWB->spriteName(), "HeadSE");
    EXPECT_EQ(body->eyesWB->spriteName(), "EyesDeadSE");
    // 225 is the angle of the held item in the knocked-out pose at the end of this test; holding a
    // seat keeps a dead figure from using it.
    EXPECT_NE(body->heldItemWB->node()->localRotation(), 225);
    thief->setDead(false);

    // Seated facing north, the face is turned away.
    body->SetWBSprites();
    EXPECT_EQ(body->headWB->spriteName(), "HeadN");
    EXPECT_EQ(body->eyesWB->spriteName(), "Clear");
    thief->oma->setSittingDir(0);

    // Arrested while knocked out: face down, eyes narrowed and shown again.
    thief->setArrested(true);
    thief->setKnockedOut(true);
    // Hidden beforehand, so that the check below shows SetWBSprites switching the eyes on and not
    // merely leaving them on.
    body->eyesWBGO->setActive(false);
    body->SetWBSprites();
    // Half a turn away from the 90 degrees of the dead figure, so this one lies on its other side.
    EXPECT_EQ(body->wholeBodyContainer->localRotation(), 270);
    EXPECT_EQ(body->eyesWB->spriteName(), "EyesNarrowE");
    EXPECT_TRUE(body->eyesWBGO->activeSelf());
    EXPECT_EQ(body->heldItemWB->node()->localRotation(), 225);
}

TEST_F(BodyPoseTest, ASkinnedCopInTheChineseEditionLetsItsHairShowWhenSeatedOrDancingButNotLying) {
    startInArena();
    gc->chineseVersion = true;
    const Ref<Agent> cop = still("Cop");
    const Ref<AgentHitbox> body = cop->agentHitboxScript;
    // Without a default head piece there would be nothing for the hair to hide under, and the rows
    // below would test nothing.
    ASSERT_TRUE(cop->inventory->defaultArmorHead && !cop->inventory->defaultArmorHead->IsEmpty());
    cop->setAgentSkinName("Plain");
    const struct {
        const char* pose;
        std::function<void(Agent&)> set;
        bool hairHidden;
    } rows[] = {
        {"lying", [](Agent& agent) { agent.setDead(true); }, true},
        {"seated", [](Agent& agent) { agent.oma->setSittingDir(3); }, false},
        {"dancing", [](Agent& agent) { agent.setDancing(true); }, false},
    };
    for (const auto& row : rows) {
        row.set(*cop);
        // Set before each pose, so a false afterwards must have been written by SetWBSprites. For
        // the lying pose a true means that the flag was left as it was.
        body->cantShowHairUnderHeadPiece = true;
        body->SetWBSprites();
        EXPECT_EQ(body->cantShowHairUnderHeadPiece, row.hairHidden) << row.pose;
        cop->setDead(false);
        cop->setDancing(false);
        cop->oma->setSittingDir(0);
    }
}

TEST_F(BodyPoseTest, ASplashQuietensTheNextAndAnEntryMeanwhileRenewsTheCount) {
    startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;
    body->EnterWater(true);
    EXPECT_TRUE(thief->underWater());
    EXPECT_TRUE(thief->depthMask->activeSelf());
    // An entry sets the count to 2, and a beat every 0.2 s takes one off. At 0.3 s one beat has
    // passed, at 0.2 s, which leaves 1.
    EXPECT_EQ(thief->justPlayedJumpIntoWater, 2);
    runFor(0.3s);
    EXPECT_EQ(thief->justPlayedJumpIntoWater, 1);
    // The count goes down on the same beat, so a second entry is quiet for another 0.2 to 0.4 s.
    body->EnterWater(true);
    EXPECT_EQ(thief->justPlayedJumpIntoWater, 2);
    // 0.45 s after the first entry, the beat at 0.4 s has taken the renewed 2 down to 1. A timer
    // started afresh by the second entry would not have fired before 0.5 s and would still show 2.
    // The beat at 0.6 s then brings the count to 0 before the last reading at 0.65 s.
    runFor(0.15s);
    EXPECT_EQ(thief->justPlayedJumpIntoWater, 1);
    runFor(0.2s);
    EXPECT_EQ(thief->justPlayedJumpIntoWater, 0);

    body->ExitWater(true);
    EXPECT_FALSE(thief->underWater());
    EXPECT_FALSE(thief->depthMask->activeSelf());
    EXPECT_TRUE(body->shadowGO->activeSelf());
}

TEST_F(BodyPoseTest, AJumpThatEndsInWaterSplashesOverAHoleAndOtherwiseComesDownOnLand) {
    startInArena();
    const Ref<Agent> thief = still("Thief");
    const Ref<AgentHitbox> body = thief->agentHitboxScript;
    const struct {
        bool overHole;
        bool swims;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        // Each row has to start dry and in mid-jump, because the first row leaves the agent
        // swimming and LandedInWater clears the jump and the stomp.
        thief->setUnderWater(false);
        thief->jumped = true;
        thief->stomping = true;
        thief->stomping2 = true;
        thief->overHole = row.overHole;
        body->LandedInWater();
        // The hole decides only whether the agent ends up in the water; the flags checked below
        // come out the same in both rows.
        EXPECT_EQ(thief->underWater(), row.swims) << row.overHole;
        EXPECT_FALSE(thief->jumped);
        EXPECT_TRUE(thief->justGotUp);
        EXPECT_TRUE(thief->justLanded);
        EXPECT_FALSE(thief->stomping || thief->stomping2);
        EXPECT_TRUE(thief->justLandedFrame);
        // justLandedFrame is set by the landing and must be gone within two frames.
        runFrames(2);
        EXPECT_FALSE(thief->justLandedFrame);
    }
}

TEST_F(BodyPoseTest, WalkingIntoAShrunkPersonSquashesItButAShrunkWalkerDoesNot) {
    const Ref<Agent> player = startInArena();
    const Ref<AgentHitbox> body = player->agentHitboxScript;
    const Ref<Agent> small = still("Thief");
    small->shrunk = true;
    const float before = small->health;
    player->walking = true;
    body->HitAgent(small->agentColliderNormalGo, false);
    EXPECT_LT(small->health, before);

    const Ref<Agent> other = still("Thief", -2);
    other->shrunk = true;
    // The player is still walking and the other is as shrunk as the first victim was, so the
    // player's own size is what now prevents the squash.
    player->shrunk = true;
    const float untouched = other->health;
    body->HitAgent(other->agentColliderNormalGo, false);
    EXPECT_EQ(other->health, untouched);
}

TEST_F(BodyPoseTest, ASecondElectricTouchWithinHalfASecondHurtsNoMore) {
    const Ref<Agent> player = startInArena();
    const Ref<AgentHitbox> body = player->agentHitboxScript;
    player->statusEffects->AddStatusEffect("ElectroTouch");
    const Ref<Agent> thief = still("Thief");
    thief->health = 1000;
    body->HitAgent(thief->agentColliderNormalGo, false);
    const float afterFirst = thief->health;
    EXPECT_LT(afterFirst, 1000);
    EXPECT_TRUE(body->touchRecentlyHitAgents.contains(thief));
    // At 0.2 s the thief is still listed in touchRecentlyHitAgents, so the touch costs nothing. By
    // 0.7 s the entry has gone and the third touch hurts again.
    runFor(0.2s);
    body->HitAgent(thief->agentColliderNormalGo, false);
    EXPECT_EQ(thief->health, afterFirst);
    runFor(0.5s);
    EXPECT_FALSE(body->touchRecentlyHitAgents.contains(thief));
    body->HitAgent(thief->agentColliderNormalGo, false);
    EXPECT_LT(thief->health, afterFirst);
}

TEST_F(BodyPoseTest, PeopleInEachOthersWayMakeRoomUnlessTheirGoalsHoldThemAndOnlyThePuppetPushesAPlayer) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> pusher = still("Thief");
    const Ref<Agent> pushed = still("Thief", 3);
    // Switches the brains back on after still(), as the goals given below help to decide whether
    // two people make room.
    for (const Ref<Agent>& agent : {pusher, pushed}) {
        agent->brain->active = true;
    }
    const auto boxOf = [](const Ref<Agent>& agent) { return agent->agentColliderNormalGo->get<Collider>(); };
    ASSERT_TRUE(boxOf(pushed));
    // The flag and both speeds are cleared before each contact, or one bump's result would be read
    // as the next one's. The contact goes in through TriggerStay, which takes the other's
    // collider, not its node.
    const auto bump = [&](const Ref<Agent>& other) {
        for (const Ref<Agent>& agent : {pusher, other}) {
            agent->movement->knockBackBumpedRecently = false;
            agent->rb->setVelocity({});
        }
        pusher->agentHitboxScript->TriggerStay(boxOf(other));
    };

    // The outcome depends on the pair and not on the pusher alone: DoJob makes room for DoJob but
    // not for Wander, and Wander makes room for Wander but not for Interact.
    const struct {
        goalType mine;
        goalType theirs;
        bool bumps;
    } rows[] = {
        {goalType::DoJob, goalType::DoJob, true},      {goalType::Wander, goalType::Wander, true},
        {goalType::DoJob, goalType::Wander, false},    {goalType::Guard, goalType::Wander, false},
        {goalType::Wander, goalType::Interact, false},
    };
    for (const auto& row : rows) {
        pusher->brain->Goals = {makeShared<Goal>("Mine", row.mine)};
        pushed->brain->Goals = {makeShared<Goal>("Theirs", row.theirs)};
        bump(pushed);
        EXPECT_EQ(pusher->movement->knockBackBumpedRecently, row.bumps) << static_cast<int>(row.mine);
        EXPECT_EQ(pushed->movement->knockBackBumpedRecently, row.bumps) << static_cast<int>(row.theirs);
    }

    // One who was just knocked about shoves harder.
    pusher->brain->Goals = {makeShared<Goal>("Mine", goalType::Wander)};
    pushed->brain->Goals = {makeShared<Goal>("Theirs", goalType::Wander)};
    bump(pushed);
    const float gentle = pushed->rb->speed();
    EXPECT_GT(gentle, 0);
    pusher->justKnocked = 1;
    bump(pushed);
    // The harder shove is expected at 10 / 1.5, about 6.67 times the gentle speed. The tolerance
    // is a tenth of the gentle speed, so roughly 6.57 to 6.77 times passes.
    EXPECT_NEAR(pushed->rb->speed(), gentle * 10 / 1.5F, gentle * 0.1F);
    pusher->justKnocked = 0;

    // A player makes way only for someone under another's control, and is never pushed back.
    bump(player);
    EXPECT_FALSE(pusher->movement->knockBackBumpedRecently);
    player->brain->active = true;
    player->brain->Goals = {makeShared<Goal>("Theirs", goalType::Wander)};
    pusher->oma->setMindControlled(true);
    bump(player);
    EXPECT_TRUE(pusher->movement->knockBackBumpedRecently);
    // The result is one-sided here: the pusher is knocked back and the player is not, whereas in
    // the rows above both flags agree.
    EXPECT_FALSE(player->movement->knockBackBumpedRecently);
}

TEST_F(BodyPoseTest, BodyNamesFollowTypeEditionAndZombieOrigin) {
    startInArena();
    // In the Chinese edition a Cop wears the Cop_Chinese body, and a Zombie that was a Cop wears
    // it with the edition switched off too. For the Zombie and the Cannibal the narrowed eyes are
    // the same sprites as the open ones, so they do not squint.
    const struct {
        const char* type;
        const char* origin;
        bool chinese;
        const char* bodyName;
        const char* eyes;
        const char* narrow;
        const char* head;
    } rows[] = {
        {"Cop", "", true, "Cop_ChineseN", "EyesN", "EyesNarrowN", "HeadN"},
        {"Cop", "", false, "CopN", "EyesN", "EyesNarrowN", "HeadN"},
        {"Zombie", "Cop", false, "Cop_ChineseN", "EyesZombieN", "EyesZombieN", "HeadN"},
        {"Cannibal", "", false, "CannibalN", "EyesCannibalN", "EyesCannibalN", "HeadCannibalN"},
    };
    gc->phoneVersion = true;
    for (const auto& row : rows) {
        gc->chineseVersion = row.chinese;
        const Ref<Agent> agent = still(row.type);
        // The origin is set only after the spawn, so SetupBodyStrings has to be called again for
        // the names to follow it.
        agent->agentOriginalName = row.origin;
        const Ref<AgentHitbox> body = agent->agentHitboxScript;
        body->SetupBodyStrings();
        // One name for each facing, in the order used when turning, so index 0 ends in N and index
        // 7 in NW.
        ASSERT_EQ(body->agentBodyStrings.size(), 8) << row.type;
        EXPECT_EQ(body->agentBodyStrings[0], row.bodyName) << row.type;
        EXPECT_EQ(body->agentBodyStrings[7].substr(body->agentBodyStrings[7].size() - 2), "NW") << row.type;
        EXPECT_EQ(body->eyesStrings[0], row.eyes) << row.type;
        EXPECT_EQ(body->eyesNarrowStrings[0], row.narrow) << row.type;
        EXPECT_EQ(body->headStrings[0], row.head) << row.type;
        // Removed at once, because the next row's agent is spawned at the same place.
        agent->DestroyMe(true);
    }

    // Someone here to swim is drawn in trunks, whatever its type.
    const Ref<Agent> swimmer = still("Cop");
    swimmer->oma->setDefaultSwimming(true);
    swimmer->agentHitboxScript->SetupBodyStrings();
    // Index 4 is the southern facing. The agent is a Cop, yet it gets the ShapeShifter's body, and
    // shirtless and pantsless are set along with it.
    EXPECT_EQ(swimmer->agentHitboxScript->agentBodyStrings[4], "ShapeShifterS");
    EXPECT_TRUE(swimmer->shirtless);
    EXPECT_TRUE(swimmer->pantsless);
}

}  // namespace
}  // namespace gorvanth
