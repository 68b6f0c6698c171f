// Presses of menu buttons that the dispatch answers itself: the orders aimed with the cursor, the loan's limits, the
// election's refusals, the spoken refusals that cost nothing, the followers' weapons, unknown keys and the home base's
// seed.
#include <cmath>

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Presses buttons by key and reads the result from the agent's interactions record, the session
// data and the words over an agent's head. The talk counts as open while interactingAgent is set,
// so the tests look at that field after a press to see whether the key ended the talk or kept it
// going. Most tests open the talk by hand through press, while those that depend on the offered
// buttons or on an open list call Interact first. Spoken answers are compared with the name
// database, not with fixed wording.
class ButtonDispatchTest : public GameTest {
protected:
    // An agent that has said nothing gives an empty string, so a missing answer shows up as a
    // failed comparison and not as a null access.
    static std::string said(const Ref<Agent>& agent) {
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    }

    static std::string line(std::string_view key) { return gc->nameDB->GetName(key, "Dialogue"); }

    // The talk is opened by setting the field, without Interact, so a key can be pressed even when
    // the agent's menu does not offer it. The field must be set before the dispatch, or a check
    // that the press closed the talk would pass for no reason.
    static void press(const Ref<Agent>& agent, const Ref<Agent>& player, std::string key, int price = 0) {
        agent->interactingAgent = player;
        agent->agentInteractions->PressedButton(agent, player, std::move(key), price);
    }
};

TEST_F(ButtonDispatchTest, EachPressStartsWithNoOrderSoAnAttackAfterAGroupAttackIsForOneFollower) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    // One record serves all four presses, and the test does not clear it between them. A flag that
    // is gone after a press was therefore dropped by that press.
    AgentInteractions& record = *hobo->agentInteractions;
    press(hobo, player, "AllAttack");
    EXPECT_TRUE(record.allAttack);
    EXPECT_EQ(record.interactor, player);
    EXPECT_EQ(hobo->commander, player);
    EXPECT_TRUE(hobo->interactingAgent) << "the targeting mode keeps the talk open";
    // The group flag is still true from the press before. If it survived, this order for one
    // follower would go to the whole group.
    press(hobo, player, "Attack");
    EXPECT_FALSE(record.allAttack);
    EXPECT_EQ(record.interactor, player);
    press(hobo, player, "AllStandGuard");
    EXPECT_TRUE(record.allGoHere);
    EXPECT_FALSE(record.interactor) << "a stand-guard order names no interactor";
    press(hobo, player, "NoSuchButton");
    EXPECT_FALSE(record.allGoHere);
    EXPECT_FALSE(hobo->interactingAgent) << "an unknown key only closes the talk";
}

TEST_F(ButtonDispatchTest, NoLoanIsGivenNearTheTopUnlessTheRunIsEndless) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    // Player numbers start at 1 and the debt list at 0, so player 1 owes debtAmount[0]. The
    // reference lets the test both read the debt and set it for the later presses.
    int& debt = gc->sessionData->debtAmount[player->isPlayer - 1];
    gc->levelTheme = 4;
    press(clerk, player, "BorrowMoney");
    EXPECT_EQ(debt, 0);
    EXPECT_EQ(said(clerk), line("NA_CantBorrowHighFloor"));
    // The level theme stays at 4, so the challenge alone lifts the refusal.
    gc->sessionDataBig->challenges->add("Endless");
    // Each granted press adds 50. From 150 one press reaches 200, and the next one finds the debt
    // at 200 and is turned down.
    debt = 150;
    press(clerk, player, "BorrowMoney");
    EXPECT_EQ(debt, 200) << "a press at 150 is still granted";
    press(clerk, player, "BorrowMoney");
    EXPECT_EQ(debt, 200);
    EXPECT_EQ(said(clerk), line("NA_CantBorrowAnyMore"));
}

TEST_F(ButtonDispatchTest, RunningForOfficeWithNoMayorOrCountingComputerIsRefused) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    // The arena holds just the player and the clerk, so there is neither a mayor nor a computer to
    // count the votes.
    press(clerk, player, "RunForOffice");
    EXPECT_EQ(said(clerk), line("Clerk_MayorComputerBroken"));
    EXPECT_FALSE(clerk->interactingAgent);
}

TEST_F(ButtonDispatchTest, OnlyFollowersAtHandAndNotStandingGuardLeaveTheirWeaponsAtTheDoor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> bouncer = spawnAgent("Bouncer", at(-8, -8));
    struct FollowerCase {
        float reach;  ///< from the bouncer, along the diagonal
        bool standingGuard;
        bool keepsWeapons;
    };
    // The first two rows differ only in standing guard. The last two lie on either side of the
    // reach: a follower at 13.3 gives up its weapon and one at 13.6 keeps it.
    const FollowerCase cases[] = {
        {1.5F, false, false}, {1.5F, true, true}, {13.3F, false, false}, {13.6F, false, true}};
    List<Ref<Agent>> followers;
    for (const FollowerCase& row : cases) {
        const Ref<Agent> follower = spawnAgent("Hobo", at(0, 3));
        follower->SetEmployer(player);
        if (row.standingGuard) {
            follower->jobCode = jobType::GoHere;
        }
        give(follower, "Pistol");
        // Without a weapon to begin with, a follower would seem to have left it at the door.
        ASSERT_TRUE(follower->inventory->HasWeapons());
        followers.add(follower);
    }
    // The talk opens before the followers are moved, and no frame runs between placing them and
    // the press, so they cannot walk away from the distances in the table.
    bouncer->Interact(player);
    for (int i = 0; i < followers.size(); ++i) {
        // Equal steps on both axes give a straight-line distance equal to the reach: 13.3 becomes
        // about 9.40 each way, and the root of 9.40 squared twice is 13.3 again.
        const float step = cases[i].reach / std::sqrt(2.0F);
        place(followers[i], bouncer->tr->position().xy() + Vec2(step, step));
    }
    press(bouncer, player, "FollowersLeaveWeaponsBehind");
    for (int i = 0; i < followers.size(); ++i) {
        EXPECT_EQ(followers[i]->inventory->HasWeapons(), cases[i].keepsWeapons) << "follower " << i;
    }
    EXPECT_TRUE(bouncer->interactingAgent) << "the menu is rebuilt in place";
}

TEST_F(ButtonDispatchTest, TheScientistOpensTheSeedPanelAndClearsAChosenSeed) {
    const Ref<Agent> player = startGame({.character = "Hobo", .floor = 0});
    Ref<Agent> scientist;
    // List entries may be empty, and the player is in the list too, so both are passed over before
    // the name is compared.
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->isPlayer == 0 && agent->agentName() == "Scientist") {
            scientist = agent;
        }
    }
    ASSERT_TRUE(scientist);
    // The seed has to be set before the talk opens, because the ClearSeed button is offered only
    // while a seed is chosen. The second talk below, with the seed gone, does not have it.
    gc->sessionDataBig->userSetSeed = "cobalt7";
    scientist->Interact(player);
    ASSERT_TRUE(scientist->buttons.contains("SetSeed"));
    ASSERT_TRUE(scientist->buttons.contains("ClearSeed"));
    // This goes through the agent itself and names no player, so it relies on the talk that
    // Interact has just opened.
    scientist->PressedButton("ClearSeed", 0);
    EXPECT_TRUE(gc->sessionDataBig->userSetSeed.empty());
    EXPECT_FALSE(scientist->interactingAgent);
    scientist->Interact(player);
    EXPECT_FALSE(scientist->buttons.contains("ClearSeed"));
    scientist->PressedButton("SetSeed", 0);
    // The panel is given a few frames to open before it is checked.
    runFrames(3);
    EXPECT_TRUE(player->mainGUI->openedSetSeed);
    EXPECT_TRUE(scientist->interactingAgent) << "the panel keeps the talk open";
}

/// The lists belong to the home base. Pressed anywhere else, the list stays open after the talk, and the next talk
/// with the one who opened it meets that list when it ends.
TEST_F(ButtonDispatchTest, AListOpenedAwayFromHomeClosesWhenTheNextTalkWithItsOpenerEnds) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    // The same pair goes through all six lists in turn, so a list left open by one key would still
    // be there for the next.
    for (const char* key : {"Loadouts", "Challenges", "Achievements", "UnlockItems", "UnlockTraits", "RewardConfigs"}) {
        SCOPED_TRACE(key);
        hobo->Interact(player);
        press(hobo, player, key);
        runFrames(3);
        EXPECT_FALSE(hobo->interactingAgent);
        // This second talk is the one that matters: the list from the first is still up, and
        // ending this talk with "Done" has to take it down.
        hobo->Interact(player);
        press(hobo, player, "Done");
        runFrames(3);
        EXPECT_FALSE(hobo->interactingAgent);
        EXPECT_FALSE(player->mainGUI->openedScrollingMenu);
    }
    expectGuards(0);
}

// One row of the refusal table: the button, the agent it is pressed on, what makes the press fail,
// and who says which line. The set-up is a plain function pointer, so its lambdas cannot capture
// and get both agents as arguments.
struct RefusalCase {
    const char* key;
    const char* agentType;
    void (*setUp)(const Ref<Agent>& agent, const Ref<Agent>& player);
    bool playerSpeaks;
    const char* type;
};

TEST_F(ButtonDispatchTest, ARefusedPressSaysWhyTakesNothingAndEndsTheTalk) {
    // Each set-up removes the other reasons for a refusal. Players who ask for healing are put at
    // 20 health so that they are not turned away as healthy, and those who need an item are given
    // it. The TransfuseBlood row changes nothing, since full health is itself the reason.
    const RefusalCase cases[] = {
        {"Heal", "Doctor",
         [](const Ref<Agent>&, const Ref<Agent>& player) {
             player->statusEffects->AddTrait("OilRestoresHealth");
             player->health = 20;
         },
         false, "CantHealOil"},
        {"Heal", "Doctor",
         [](const Ref<Agent>&, const Ref<Agent>& player) {
             player->statusEffects->AddTrait("BloodRestoresHealth");
             player->health = 20;
         },
         false, "CantHealVampire"},
        {"UseBloodBag", "Doctor",
         [](const Ref<Agent>&, const Ref<Agent>& player) {
             give(player, "BloodBag");
             player->electronic = true;
             player->health = 20;
         },
         false, "CantHealElectronic"},
        {"GiveBlood", "Doctor",
         [](const Ref<Agent>&, const Ref<Agent>& player) { player->statusEffects->AddTrait("OilRestoresHealth"); },
         true, "CantReviveNoBlood"},
        {"TransfuseBlood", "Musician", [](const Ref<Agent>&, const Ref<Agent>&) {}, false, "HealthFullCantUseItem"},
        {"ReviveBodyguardShampoo", "Musician",
         [](const Ref<Agent>&, const Ref<Agent>& player) {
             give(player, "ResurrectionShampoo");
             player->shapeShifter = true;
             player->possessing = true;
         },
         true, "CantRevivePossessing"},
        {"BribeCops", "Cop", [](const Ref<Agent>&, const Ref<Agent>& player) { player->upperCrusty = true; }, false,
         "DontNeedMoney"},
        {"PutMoneyTowardHome", "Hobo",
         [](const Ref<Agent>&, const Ref<Agent>& player) { player->objectMult->NetworkbigQuestObjectCount(100); }, true,
         "CantPutMoreMoneyTowardHome"},
        {"AssistMe", "Hobo",
         [](const Ref<Agent>&, const Ref<Agent>& player) { player->statusEffects->AddTrait("Unlikeable"); }, false,
         "WontJoinA"},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.key + std::string(" ") + row.type);
        // Every row starts its own arena, so traits and flags set for one refusal do not reach the
        // next.
        const Ref<Agent> player = startInArena("Soldier");
        // The 500 covers the price of 40 many times over, so no row fails for lack of money.
        give(player, "Money", 500);
        const Ref<Agent> agent = spawnAgent(row.agentType, at(1));
        row.setUp(agent, player);
        // Read after the set-up, since some rows lower the health themselves. Taken earlier, it
        // would report their 20 as a loss.
        const float health = player->health;
        press(agent, player, row.key, 40);
        const Ref<Agent> speaker = row.playerSpeaks ? player : agent;
        // The expected line is looked up for the speaker, not by key alone as line does, so it
        // matches whoever is meant to be talking.
        EXPECT_EQ(said(speaker), lineOf(speaker, row.type));
        EXPECT_EQ(cash(player), 500) << "a refusal is free";
        EXPECT_EQ(player->health, health);
        EXPECT_FALSE(agent->interactingAgent);
    }
}

}  // namespace
}  // namespace gorvanth
