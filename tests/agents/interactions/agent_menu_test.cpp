// The menus that agents offer, and what their buttons do, in the running game.
#include "agents/interactions/agent_menu.h"

#include "agents/agent.h"
#include "agents/catalogue/agent_types.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class AgentMenuTest : public GameTest {
protected:
    // Looks up the price by the position of the key, since labels and prices are parallel lists. A
    // missing button and a button without a price entry both give -1, so a test for a price above
    // 0 fails for either.
    static int priceOf(const Ref<Agent>& agent, std::string_view key) {
        const int at = agent->buttons.indexOf(std::string(key));
        return at < 0 || at >= agent->buttonPrices.size() ? -1 : agent->buttonPrices[at];
    }
};

struct TypeCase {
    const char* type;
    const char* key;
    bool priced;
};

TEST_F(AgentMenuTest, EachTypeOffersItsOwnButtonsWhenTalkedTo) {
    const TypeCase cases[] = {
        {"Doctor", "Heal", true},
        {"Doctor", "AdministerBloodBag", false},
        {"Soldier", "HireAsProtection", true},
        {"Thief", "AssistMe", true},
        {"Hobo", "AssistMe", true},
        {"Scientist", "Identify", true},
        {"Cop", "BribeCops", true},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const TypeCase& row : cases) {
        const Ref<Agent> agent = spawnAgent(row.type, at(1));
        agent->Interact(player);
        EXPECT_TRUE(agent->buttons.contains(row.key)) << row.type << " offers " << row.key;
        // Compares two truth values, so an unpriced row also fails if a price turns up. That the
        // button exists at all is checked separately above, because priceOf gives -1 for a missing
        // one.
        EXPECT_EQ(priceOf(agent, row.key) > 0, row.priced) << row.type << " " << row.key;
        EXPECT_TRUE(player->worldSpaceGUI->openedObjectButtons) << row.type << "'s menu is shown";
        agent->StopInteraction();
        EXPECT_FALSE(player->worldSpaceGUI->openedObjectButtons);
        // The next row spawns its agent at the same spot, so this one has to be gone by then.
        agent->DestroyMe(true);
    }
}

TEST_F(AgentMenuTest, ADoctorHealsForHisPriceAndTurnsAHealthyPlayerAwayForFree) {
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "Money", 500);
    const Ref<Agent> doctor = spawnAgent("Doctor", at(1));
    doctor->Interact(player);
    const int price = priceOf(doctor, "Heal");
    ASSERT_GT(price, 0);
    doctor->PressedButton("Heal", price);
    EXPECT_EQ(cash(player), 500) << "nothing to heal, nothing to pay";
    EXPECT_FALSE(doctor->interactingAgent) << "the press closes the talk";

    player->statusEffects->ChangeHealth(-40);
    // The first press closed the talk, so it has to be opened again before the second one. The
    // price is still the one read in the first talk, and this time it is charged, because 40
    // health is missing.
    doctor->Interact(player);
    doctor->PressedButton("Heal", price);
    EXPECT_EQ(cash(player), 500 - price);
    EXPECT_FLOAT_EQ(player->health, player->healthMax);
}

TEST_F(AgentMenuTest, LoansComeInFiftiesUpToADebtOfTwoHundred) {
    const Ref<Agent> player = startInArena("Soldier");
    // Outside a bank the clerk offers nothing, so the presses go straight to his menu's record.
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    AgentInteractions& menu = *clerk->agentInteractions;
    // Each loan is 50, so the first four presses bring the debt to 50, 100, 150 and 200. The fifth
    // must be refused, leaving both cash and debt at 200.
    for (int i = 0; i < 5; ++i) {
        menu.PressedButton(clerk, player, "BorrowMoney", 0);
    }
    EXPECT_EQ(cash(player), 200);
    // The player number in isPlayer counts from 1 and the debt list from 0, hence the subtraction.
    EXPECT_EQ(gc->sessionData->debtAmount[player->isPlayer - 1], 200);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("InDebt"));

    // Interact was not called on this clerk, so the partner of the talk is set by hand before
    // paying back. The payment takes the price passed in, 200 - 150 = 50, and the debt is expected
    // to be cleared whole.
    clerk->interactingAgent = player;
    menu.PressedButton(clerk, player, "PayBackDebt", 150);
    EXPECT_EQ(cash(player), 50);
    EXPECT_EQ(gc->sessionData->debtAmount[player->isPlayer - 1], 0);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("InDebt"));
}

TEST_F(AgentMenuTest, AnAssistantWillNotJoinAPlayerWhoAlreadyHasAFollower) {
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "Money", 500);
    const Ref<Agent> follower = spawnAgent("Hobo", at(-1));
    // The two fields are set directly instead of going through a hire, so the player has a
    // follower while the 500 in cash stays untouched and any charge by the thief would show.
    follower->hasFollowing = true;
    follower->following = player;
    const Ref<Agent> thief = spawnAgent("Thief", at(1));
    thief->Interact(player);
    thief->PressedButton("AssistMe", 40);
    EXPECT_EQ(cash(player), 500) << "a refusal takes nothing";
    EXPECT_FALSE(thief->interactingAgent);
}

TEST_F(AgentMenuTest, AnActionSentByNameRunsItsHandlerWithTheSenderUnlessABaseTookIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(2));
    // The flag stands for an action that a base handler has already dealt with. The first call has
    // to skip its own handler and clear the flag; if the flag stayed set, the same action sent
    // again below would be swallowed too.
    hobo->noMoreObjectActions = true;
    hobo->ObjectAction("AlignWithMe", "", -999, player, {});
    EXPECT_NE(hobo->relationships->GetRelCode(player), relStatus::Aligned) << "a consumed action does nothing";
    EXPECT_FALSE(hobo->noMoreObjectActions) << "and leaves the flag cleared";

    // An unknown name has to pass without effect, and in particular without blocking the valid
    // action that follows it.
    hobo->ObjectAction("NoSuchAction", "", -999, player, {});
    hobo->ObjectAction("AlignWithMe", "", -999, player, {});
    EXPECT_EQ(hobo->relationships->GetRelCode(player), relStatus::Aligned);
}

TEST_F(AgentMenuTest, EveryTypeOfAgentTakesEveryButtonItOffersWithoutAFault) {
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "Money", 5000);
    for (const char* item : {"Beer", "Wrench", "Saw", "HiringVoucher", "FreeItemVoucher", "BloodBag"}) {
        give(player, item, 3);
    }
    for (const AgentType& type : agentTypes()) {
        if (type.name == "ObjectAgent") {
            continue;
        }
        const Ref<Agent> agent = spawnAgent(std::string(type.name), at(1));
        ASSERT_TRUE(agent) << type.name;
        agent->Interact(player);
        // A copy, because pressing a button can close or rebuild the menu and so change the
        // agent's own list while the loop is still going through it.
        const List<std::string> keys = agent->buttons;
        for (const std::string& key : keys) {
            // A press can kill the agent or remove it altogether, so this is asked before each
            // further key.
            if (!agent || agent->dead()) {
                break;
            }
            // Many presses end the talk, so it is opened again for the next key. The agent may
            // refuse by now, which is why the press itself is guarded by a second check.
            if (!agent->interactingAgent) {
                agent->Interact(player);
            }
            if (agent->interactingAgent) {
                // The reopened menu need not hold the key that was copied earlier, nor a price for
                // it. The key is pressed all the same, with a price of 0, so a button that has
                // gone stale must be taken without a fault too.
                const int at = agent->buttons.indexOf(key);
                agent->PressedButton(key, at >= 0 && at < agent->buttonPrices.size() ? agent->buttonPrices[at] : 0);
            }
            runFrames(5);
            // A line with no text of its own shows its key; every line the menus and deals say has one.
            for (const Ref<Agent>& speaker : gc->agentList) {
                const std::string shown =
                    speaker->hasTalkText && speaker->talkText ? speaker->talkText->TextString() : std::string();
                EXPECT_FALSE(shown.starts_with("E_"))
                    << speaker->agentName() << " says " << shown << " after " << type.name << "'s " << key;
            }
            if (agent && agent->interactingAgent) {
                agent->StopInteraction();
            }
            // A button may have opened the inventory or moved the player, so both are put back
            // before the next key is tried from the same place.
            player->mainGUI->HideInventory();
            place(player, at(0));
        }
        expectGuards(0);
        if (agent) {
            agent->DestroyMe(true);
        }
        runFrames(2);
    }
}

struct HealthCostCase {
    const char* key;
    float healthBefore;
    float healthAfter;
};

TEST_F(AgentMenuTest, GivingBloodOrARevivalNeverCostsThePayersLastHealthPoint) {
    // The 50-health rows show the full cost, 10 for a transfusion and 30 for a revival. The others
    // cannot afford it and end at 1: with 4 health a transfusion takes 3, and with 1 it takes
    // nothing.
    const HealthCostCase cases[] = {
        {"TransfuseBlood", 50, 40},  {"TransfuseBlood", 4, 1},   {"TransfuseBlood", 1, 1},
        {"ReviveBodyguard", 50, 20}, {"ReviveBodyguard", 10, 1},
    };
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hurt = spawnAgent("Musician", at(1));
    for (const HealthCostCase& row : cases) {
        hurt->statusEffects->ChangeHealth(-(hurt->health - 10));
        // ChangeHealth takes a difference, so the wanted value minus the present one sets the
        // health exactly. The patient is brought to 10 in the same way above, so that each row
        // starts with someone hurt.
        player->statusEffects->ChangeHealth(row.healthBefore - player->health);
        ASSERT_FLOAT_EQ(player->health, row.healthBefore);
        hurt->agentInteractions->PressedButton(hurt, player, row.key, 0);
        EXPECT_FLOAT_EQ(player->health, row.healthAfter) << row.key << " at " << row.healthBefore;
        EXPECT_FALSE(player->dead());
    }
}

TEST_F(AgentMenuTest, AFollowerLeftStandingSomewhereCanBeCalledBackAndAMindControlledOneTakesGifts) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    hobo->SetEmployer(player);
    hobo->relationships->SetRel(player, "Aligned");
    hobo->job = "GoHere";
    hobo->Interact(player);
    EXPECT_TRUE(hobo->buttons.contains("FollowMe"));
    EXPECT_TRUE(hobo->buttons.contains("StandGuard"));
    EXPECT_TRUE(hobo->buttons.contains("GiveItem"));
    EXPECT_FALSE(hobo->buttons.contains("AllFollow")) << "only one is waiting";
    hobo->StopInteraction();

    const Ref<Agent> cop = spawnAgent("Cop", at(-1));
    cop->oma->setMindControlled(true);
    cop->Interact(player);
    EXPECT_TRUE(cop->buttons.contains("GiveItem"));
    EXPECT_FALSE(cop->buttons.contains("BribeCops")) << "a mind-controlled agent offers no trade of its type";
}

/// The entries of a shown menu, without the button that closes it.
List<std::string> listed(const Ref<Agent>& agent) {
    // Works on a copy, so taking out the closing entry leaves the agent's own menu as it is.
    List<std::string> keys = agent->buttons;
    keys.remove("Done");
    return keys;
}

struct PlayerListCase {
    const char* key;
    const char* listType;
};

TEST_F(AgentMenuTest, TheHostsKickAndBanButtonsTurnItsOwnMenuIntoAListOfTheOtherPlayersIds) {
    const Ref<Agent> host = startInArena("Soldier", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    const Ref<Agent> guest = gc->playerAgentList[1];
    guest->agentRealName = "Guest";
    guest->objectMult->NetworkplayerUniqueID("Guest#2");
    // The host talks to itself here: its own node becomes the interaction object and the button
    // type is set to Emote before Interact builds the menu. Both are set again on each opening,
    // because the type is emptied when a menu closes.
    const auto openEmotes = [&] {
        host->interactionHelper->interactionObject = host->node();
        host->personalObjectButtonsType = "Emote";
        host->Interact(host);
    };
    openEmotes();
    EXPECT_FALSE(host->buttons.contains("KickEmote")) << "only an internet game has players to kick";
    host->StopInteraction();

    gc->sessionDataBig->multGameType = "Internet";
    for (const PlayerListCase row : {PlayerListCase{"KickEmote", "Kick"}, PlayerListCase{"BanEmote", "Ban"}}) {
        // The kick in the first pass leaves this flag set, so without the reset the check after
        // the ban would pass by itself.
        guest->clientQuitting = false;
        openEmotes();
        ASSERT_TRUE(host->buttons.contains(row.key));
        host->PressedButton(row.key, 0);
        EXPECT_EQ(host->personalObjectButtonsType, "") << "the press closes the emotes first";
        // The press first closes the emotes, and the list opens a moment later, so time has to run
        // before the new menu can be checked.
        runFor(0.2s);
        EXPECT_EQ(host->personalObjectButtonsType, row.listType);
        EXPECT_EQ(listed(host), List<std::string>{"Guest#2"}) << "the host itself is never listed";
        EXPECT_EQ(host->worldSpaceGUI->objectNameDisplayText->text, gc->nameDB->GetName(row.key, "Interface"));
        host->PressedButton("Guest#2", 0);
        EXPECT_TRUE(guest->clientQuitting) << "the named player is on its way out";
        EXPECT_EQ(host->personalObjectButtonsType, "") << "choosing an entry closes the list";
    }

    guest->agentRealName = "E_";
    openEmotes();
    host->PressedButton("KickEmote", 0);
    runFor(0.2s);
    EXPECT_TRUE(listed(host).empty()) << "a player without a real name is left out";
}

// The text an agent is showing, or an empty string if it shows none, so a silent agent can be
// compared like a speaking one.
std::string said(const Ref<Agent>& agent) {
    return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
}

struct AnnoyedCase {
    int strikes;
    const char* trait;
    bool onOwnGround;
    bool talks;
    bool saysWontTalk;
};

TEST_F(AgentMenuTest, AnAnnoyedAgentTurnsATalkerAwayFromTwoStrikesUnlessItIsAMugger) {
    // The first two rows set the limit between one strike and two. The third gives the player the
    // Mugger trait, which lets the talk happen despite two strikes. In the last the player stands
    // on the shopkeeper's own ground, and the talk is refused without the usual line.
    const AnnoyedCase cases[] = {
        {1, "", false, true, false},
        {2, "", false, false, true},
        {2, "Mugger", false, true, false},
        {2, "", true, false, false},
    };
    constexpr int kOwner = 7;
    const Ref<Agent> player = startInArena("Soldier");
    for (const AnnoyedCase& row : cases) {
        const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(1));
        shopkeeper->ownerID = kOwner;
        // The ground counts as the shopkeeper's own when the tile under the player has the same
        // owner number as the agent, so it is set before the talk begins. Writing 0 otherwise
        // undoes what an earlier row may have left.
        gc->tileInfo->GetTileData(player->tr->position().xy())->owner = row.onOwnGround ? kOwner : 0;
        const std::string trait = row.trait;
        if (!trait.empty()) {
            player->statusEffects->AddTrait(trait);
        }
        shopkeeper->relationships->SetRel(player, "Annoyed");
        shopkeeper->relationships->SetStrikes(player, row.strikes);
        shopkeeper->Interact(player);
        EXPECT_EQ(static_cast<bool>(shopkeeper->interactingAgent), row.talks) << row.strikes << " " << trait;
        EXPECT_EQ(said(shopkeeper) == gc->nameDB->GetName("NA_AnnoyedWontTalk", "Dialogue"), row.saysWontTalk)
            << row.strikes << " " << trait << " " << said(shopkeeper);
        // The player is shared by the rows, so a trait left on would change the outcome of the
        // next one.
        if (!trait.empty()) {
            player->statusEffects->RemoveTrait(trait);
        }
        shopkeeper->DestroyMe(true);
        runFrames(2);
    }
}

TEST_F(AgentMenuTest, AHackFromAfarOffersARobotsButtonsAtOnceForAnInstantHackerAndAfterTheBarOtherwise) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("Robot", at(3));
    player->statusEffects->AddTrait("HackImmediate");
    robot->InteractFar(player);
    EXPECT_TRUE(robot->buttons.contains("TamperRobotAim")) << "an instant hacker needs no bar";
    EXPECT_TRUE(player->worldSpaceGUI->openedObjectButtons);
    robot->StopInteraction();
    runFrames(3);

    player->statusEffects->RemoveTrait("HackImmediate");
    robot->InteractFar(player);
    EXPECT_TRUE(robot->buttons.empty()) << "the bar comes first";
    EXPECT_TRUE(player->isOperating());
    // Waits for the hacking bar to finish, for 10 seconds at most, and ends the test if it has
    // not. The two frames after it give the menu time to come back.
    ASSERT_TRUE(runUntil([&] { return !player->isOperating(); }, 10s));
    runFrames(2);
    EXPECT_TRUE(robot->buttons.contains("TamperRobotAim")) << "and the menu comes back once it is full";
    robot->StopInteraction();

    const Ref<Agent> hobo = spawnAgent("Hobo", at(-3));
    hobo->InteractFar(player);
    EXPECT_TRUE(hobo->buttons.empty()) << "anyone else offers nothing from afar";
    EXPECT_FALSE(player->isOperating());
}

// The extra text beside a button. A missing button or entry gives "(none)", which keeps it apart
// from a button whose extra text is simply empty.
std::string extraOf(const Ref<Agent>& agent, std::string_view key) {
    const int at = agent->buttons.indexOf(std::string(key));
    return at < 0 || at >= agent->buttonsExtra.size() ? std::string("(none)") : agent->buttonsExtra[at];
}

TEST_F(AgentMenuTest, ThreatsAndShakedownsAreSureWithAnAllyOrAWeakenedMark) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("Mugger");
    player->statusEffects->AddTrait("Shakedowner");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    hobo->inventory->DestroyAllItems();
    // With the inventory emptied first, 35 is all the hobo owns, so the amount in the label is
    // known exactly.
    give(hobo, "Money", 35);
    hobo->relationships->SetRel(player, "Aligned");
    hobo->Interact(player);
    EXPECT_EQ(extraOf(hobo, "ThreatenMoney"), " $35 (100%)");
    hobo->StopInteraction();

    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(-1));
    shopkeeper->ownerID = 7;
    ASSERT_TRUE(shopkeeper->CanShakeDown());
    // Brings the shopkeeper to a share of its full health by passing the difference to
    // ChangeHealth. With a maximum of 100 and 42 left, a share of 0.39 gives 39 - 42 = -3.
    const auto healthTo = [&](float share) {
        shopkeeper->statusEffects->ChangeHealth(share * shopkeeper->healthMax - shopkeeper->health);
    };
    healthTo(0.42F);
    shopkeeper->Interact(player);
    // The chance is worked out from the present state instead of being written as a number, so the
    // label is compared with what FindThreat gives at 0.42 of full health. At 0.39 a fixed 100% is
    // expected instead.
    const std::string threatText = MenuBuild::chanceText(shopkeeper->relationships->FindThreat(player, false));
    EXPECT_EQ(extraOf(shopkeeper, "Shakedown"), threatText) << "above four tenths of its health it may refuse";
    shopkeeper->StopInteraction();
    healthTo(0.39F);
    shopkeeper->Interact(player);
    EXPECT_EQ(extraOf(shopkeeper, "Shakedown"), " (100%)") << "at four tenths or less it always pays";
}

TEST_F(AgentMenuTest, AnEmptyMechOffersOilOrASeatOnlyToAPilot) {
    const Ref<Agent> soldier = startInArena("Soldier");
    const Ref<Agent> mech = spawnAgent("MechEmpty", at(1));
    mech->Interact(soldier);
    EXPECT_TRUE(mech->buttons.empty()) << "only a pilot can use it";
    mech->StopInteraction();

    const Ref<Agent> pilot = startInArena("MechPilot");
    const Ref<Agent> wreck = spawnAgent("MechEmpty", at(1));
    wreck->health = 1;
    pilot->inventory->DestroyItem(pilot->inventory->FindItem("OilContainer"));
    wreck->Interact(pilot);
    EXPECT_TRUE(wreck->buttons.empty()) << "no oil to give";
    wreck->StopInteraction();
    give(pilot, "OilContainer");
    wreck->Interact(pilot);
    EXPECT_EQ(listed(wreck), (List<std::string>{"GiveMechOil"}));
    wreck->StopInteraction();
    // The health decides about the seat: at 1 the mech takes oil but cannot be entered, at 20 both
    // are offered. The talk was closed before, as the list is built when the next one opens.
    wreck->health = 20;
    wreck->Interact(pilot);
    EXPECT_EQ(listed(wreck), (List<std::string>{"EnterMech", "GiveMechOil"}));
}

TEST_F(AgentMenuTest, ADownedClientIsRevivedForThirtyHealthOrHalfOfThatForTheHardyOrUnderTheLowHealthRule) {
    struct ReviveCase {
        bool lessHealth;
        bool lowHealth;
        const char* extra;
    };
    // Either reduction halves the cost of 30 to 15. Both together halve it twice, and the half
    // point is dropped: 15 / 2 gives 7.
    const ReviveCase cases[] = {
        {false, false, " - 30HP"}, {false, true, " - 15HP"}, {true, false, " - 15HP"}, {true, true, " - 7HP"}};
    for (const ReviveCase& row : cases) {
        SCOPED_TRACE(row.extra);
        // A new arena for each row, as the rows add a trait to the player and a challenge to the
        // game. The third row relies on this: with LowHealth left over from the second, it would
        // show 7 instead of 15.
        const Ref<Agent> player = startInArena("Soldier");
        player->statusEffects->AddTrait("Bodyguard");
        if (row.lessHealth) {
            player->statusEffects->AddTrait("MusicianTakesLessHealth");
        }
        if (row.lowHealth) {
            gc->challenges->add("LowHealth");
        }
        const Ref<Agent> client = spawnAgent("Musician", at(1));
        client->oma->setBodyGuarded(true);
        // Takes one point more than the client has, which ends below zero whatever its maximum is.
        // The client is marked as guarded before that, so it goes down as somebody's client.
        client->statusEffects->ChangeHealth(-client->health - 1);
        ASSERT_TRUE(client->dead());
        client->Interact(player);
        ASSERT_EQ(listed(client), (List<std::string>{"ReviveBodyguard"}));
        EXPECT_EQ(client->buttonsExtra[0], row.extra);
    }
}

}  // namespace
}  // namespace gorvanth
