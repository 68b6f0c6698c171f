// What any world object lets be done to it: a part stripped from a broken machine, and a hack that blows it up.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "support/game_test.h"
#include "weapons/explosion.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Spawned machines are put through the two actions tested here: having a part taken, by way of the
// interaction buttons, and being blown up by a hack. The part tests share the skin quest
// singleton, whose unlock state is cleared first because it decides together with the agent's big
// quest whether the button appears. Each case then places the player beside a new machine, sets
// whether it works, opens it with useNear and reads the buttons, the operating bar and the
// machine's state.
class ObjectActionsTest : public GameTest {
protected:
    // Counts the "Normal" noises within 0.1 units of the machine, so noises made elsewhere in the
    // level do not matter. Empty entries in the list are skipped.
    static int noisesAt(Ref<ObjectReal> machine) {
        return gc->noiseList.count([&](const Ref<Noise>& noise) {
            return noise && noise->type == "Normal" &&
                   distance(noise->tr->position().xy(), machine->curPosition) < 0.1F;
        });
    }
};

TEST_F(ObjectActionsTest, ABrokenMachineOffersItsPartOnlyToThoseStillCollectingAndNotEveryMachineHasOne) {
    const Ref<Agent> player = startInArena("Soldier");
    ASSERT_TRUE(SkinQuests::Instance()->GetQuest("Soldier"));
    SkinQuests::Instance()->GetQuest("Soldier")->UnlockState = false;
    // With no big quest, only the pawn shop machine has a part to offer. The "Alien" quest adds
    // the ATM while the count is 2, and at 3 the ATM offers nothing again.
    const struct {
        const char* machine;
        const char* bigQuest;
        int collected;
        const char* offered;
    } cases[] = {
        {"PawnShopMachine", "", 0, "CollectZuRizPart"},
        {"ATMMachine", "", 0, nullptr},
        {"PawnShopMachine", "Alien", 2, "CollectZuRizPart"},
        {"ATMMachine", "Alien", 2, "CollectZuRizPart"},
        {"ATMMachine", "Alien", 3, nullptr},
    };
    float east = -6;
    for (const auto& [kind, bigQuest, collected, offered] : cases) {
        const Ref<ObjectReal> machine = spawnObject(kind, at(east, 3));
        place(player, at(east, 2));
        east += 3;
        runFrames(2);
        machine->setFunctional(false);
        player->bigQuest = bigQuest;
        // The count is set before the machine is used, because the buttons are read straight after
        // useNear.
        player->oma->NetworkbigQuestObjectCount(collected);
        useNear(player, machine);
        const std::string what = fmt::format("{} {} {}", kind, bigQuest, collected);
        if (offered) {
            EXPECT_EQ(machine->buttons, (List<std::string>{offered, "Done"})) << what;
            EXPECT_EQ(machine->interactingAgent, player) << what;
        } else {
            // With no part to give, the machine does not stay in interaction with the player, so
            // the empty agent is the proof and the rest is printed for diagnosis.
            EXPECT_FALSE(machine->interactingAgent)
                << what << ": the broken machine only says so " << join(machine->buttons, ",")
                << " op=" << player->isOperating() << " count=" << player->oma->bigQuestObjectCount();
        }
        // Ends the interaction before the next case, which uses the same player on another
        // machine.
        machine->StopInteraction();
        runFrames(2);
    }
}

TEST_F(ObjectActionsTest, StrippingAWorkingMachineIsHeardAndAFiveSecondBarLeavesItBroken) {
    const Ref<Agent> player = startInArena("Soldier");
    SkinQuests::Instance()->GetQuest("Soldier")->UnlockState = false;
    const int pointsBefore = SkinQuests::Instance()->GetQuest("Soldier")->Currentunlockcount;
    const struct {
        bool working;
        bool secretly;
        // Only the first case is heard: the second has the secrecy trait, and in the third the
        // machine was already broken.
        bool heard;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    float east = -5;
    int stripped = 0;
    for (const auto& [working, secretly, heard] : cases) {
        const Ref<ObjectReal> machine = spawnObject("PawnShopMachine", at(east, 3));
        place(player, at(east, 2));
        east += 4;
        if (secretly) {
            player->statusEffects->AddTrait("OperateSecretly");
        }
        runFrames(2);
        machine->setFunctional(working);
        useNear(player, machine);
        ASSERT_TRUE(machine->buttons.contains("CollectZuRizPart"));
        // Taken just before the press, so that only noise added by the button itself can count as
        // heard.
        const int noisesBefore = noisesAt(machine);
        machine->PressedButton("CollectZuRizPart");
        EXPECT_EQ(noisesAt(machine) > noisesBefore, heard) << working << secretly;
        // The two waits bracket the bar's end: at 4.8 seconds it is still running and the machine
        // unchanged, at 5.2 seconds both have finished.
        runFor(4.8s);
        EXPECT_TRUE(player->isOperating()) << "the bar runs for five seconds";
        EXPECT_EQ(machine->functional(), working);
        runFor(0.4s);
        EXPECT_FALSE(player->isOperating());
        EXPECT_FALSE(machine->functional()) << "its part is gone";
        EXPECT_FALSE(machine->interactingAgent);
        // Each stripping adds one point, even from a broken machine, so the three cases expect
        // one, two and three above the starting count.
        EXPECT_EQ(SkinQuests::Instance()->GetQuest("Soldier")->Currentunlockcount, pointsBefore + ++stripped);
        if (secretly) {
            // The trait would otherwise carry over to the third case, which is meant to be silent
            // because the machine is broken.
            player->statusEffects->RemoveTrait("OperateSecretly");
        }
    }
}

TEST_F(ObjectActionsTest, AHackBlowsAnOrdinaryMachineUpOnceOnly) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> machine = spawnObject("PawnShopMachine", at(0, 4));
    runFrames(2);
    const auto hackBlasts = [&] {
        return gc->explosionList.count([&](const Ref<Explosion>& blast) {
            // A hack's blast is an ordinary one that angers nobody it hits.
            return blast && blast->noAngerOnHit && blast->realSource == Ref<PlayfieldObject>(machine);
        });
    };
    machine->HackExplode(player);
    // The second call comes in the same frame, while hackExploding is already set, and must add no
    // second blast.
    machine->HackExplode(player);
    EXPECT_TRUE(machine->hackExploding);
    EXPECT_EQ(hackBlasts(), 1);
}

}  // namespace
}  // namespace gorvanth
