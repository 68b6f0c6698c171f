// Deals with people in the running game: bribes, hires, threats, loans, slaves and their helmets, couriers and oil.
#include <vector>

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/atm_machine.h"

namespace gorvanth {
namespace {

// The money slot is null for an agent with no cash item, so that case counts as zero instead of
// being dereferenced.
int money(const Ref<Agent>& agent) {
    return agent->inventory->money ? agent->inventory->money->invItemCount : 0;
}

// Relationships are kept per direction: this is how the first agent regards the second. Swapping
// the arguments asks a different question, for example how the player regards the doorman.
std::string rel(const Ref<Agent>& from, const Ref<Agent>& to) {
    return from->relationships->GetRel(to);
}

/// The seconds an effect was given for when it began.
int grantedTime(const Ref<Agent>& agent, std::string_view effectName) {
    // The first effect with the name wins, so a test that grants the same effect twice has to
    // remove the old one first. The -1 for an absent effect can't be mistaken for a granted number
    // of seconds.
    for (const Shared<StatusEffect>& effect : agent->statusEffects->StatusEffectList) {
        if (effect->statusEffectName == effectName) {
            return effect->startTime;
        }
    }
    return -1;
}

/// Lets the agent's menu stand open for the player, as talking to it does.
void talkTo(const Ref<Agent>& agent, const Ref<Agent>& player) {
    // Both fields are set by hand because these tests call the deal methods directly instead of
    // going through Interact. They set them again before a second deal with the same agent, so
    // that its result does not hang on what the first deal left open.
    agent->interactingAgent = player;
    agent->mainGUI = player->mainGUI;
}

// The same call is made twice and only the relationship differs: the first takes 30 and turns
// Neutral into Friendly, the second finds him Friendly and must leave the balance where it was.
TEST_F(GameTest, ABribeTakesTheMoneyAndWinsTheDoormanOverButIsRefusedOnceHeIsFriendly) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> doorman = spawnAgent("Bouncer", at(2));
    give(player, "Money", 100);
    // Read after the gift, so cash the character may start with does not matter to the comparisons
    // below.
    const int before = money(player);
    // A doorman who started out friendly would refuse the first bribe just as he refuses the
    // second.
    ASSERT_EQ(rel(doorman, player), "Neutral");
    talkTo(doorman, player);

    doorman->agentInteractions->Bribe(doorman, player, "Money", 30);
    EXPECT_EQ(money(player), before - 30);
    EXPECT_EQ(rel(doorman, player), "Friendly");

    talkTo(doorman, player);
    doorman->agentInteractions->Bribe(doorman, player, "Money", 30);
    EXPECT_EQ(money(player), before - 30) << "a friendly doorman with no guard to win takes nothing";
}

// BribeCops has to reach the player and whoever the player employs, while an agent employed by the
// dummy agent must stay out. The second half reuses the same cop and player for the debt stages.
TEST_F(GameTest, ABribedCopLetsThePlayersPartyBeAndPayingOffADebtToTheCopsClearsOneStage) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> cop = spawnAgent("Cop", at(2));
    const Ref<Agent> hireling = spawnAgent("Hobo", at(-2));
    const Ref<Agent> placeholder = spawnAgent("Hobo", at(-3));
    hireling->SetEmployer(player);
    // With a null dummy agent the placeholder would merely be unemployed, and its missing effect
    // would say nothing about dummy employers.
    ASSERT_TRUE(gc->dummyAgent);
    placeholder->SetEmployer(gc->dummyAgent);
    cop->agentInteractions->BribeCops(cop, player);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("AboveTheLaw"));
    EXPECT_TRUE(hireling->statusEffects->hasStatusEffect("AboveTheLaw"));
    EXPECT_FALSE(placeholder->statusEffects->hasStatusEffect("AboveTheLaw")) << "no real party leader stands behind it";

    // Both stages are put on together so that PayCops has a choice: one call must take off
    // OweCops1 and leave OweCops2 in place.
    player->statusEffects->AddStatusEffect("OweCops1");
    player->statusEffects->AddStatusEffect("OweCops2");
    cop->agentInteractions->PayCops(cop, player);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("OweCops1"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("OweCops2")) << "one debt is paid at a time";
}

// The item name passed to Bribe decides what is paid. Here it is a drink with an amount of 0, and
// the cost shows up in the stack, which goes from 2 to 1.
TEST_F(GameTest, ABribeInADrinkNeedsTheDrinkAndTakesOne) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> doorman = spawnAgent("Bouncer", at(2));
    talkTo(doorman, player);
    // This first try relies on the player starting with no beer; a relationship still at Neutral
    // shows that the missing item stopped the deal.
    doorman->agentInteractions->Bribe(doorman, player, "Beer", 0);
    EXPECT_EQ(rel(doorman, player), "Neutral") << "no beer, no deal";

    give(player, "Beer", 2);
    talkTo(doorman, player);
    doorman->agentInteractions->Bribe(doorman, player, "Beer", 0);
    EXPECT_EQ(rel(doorman, player), "Friendly");
    ASSERT_TRUE(player->inventory->FindItem("Beer"));
    EXPECT_EQ(player->inventory->FindItem("Beer")->invItemCount, 1);
}

// Each row builds a doorman, a guard, a hobo and two doors in a chunk of their own, then checks
// the spoken line, who turned friendly and which door opened. The spoken line and the effect are
// separate: in the Bar row the doorman says only CanPass, yet the guard still becomes Friendly.
TEST_F(GameTest, AWonDoormanNamesTheCompanyAndTheGuardsButNeverTheGuardsOfAVenueAndOpensItsGuardedDoors) {
    const Ref<Agent> player = startInArena("Soldier");
    // The place is the description of the doorman's starting chunk, the two flags say whether the
    // hobo works for the player and whether the guard protects property, and the last field is the
    // key of the expected line.
    struct Row {
        const char* place;
        bool hireling;
        bool guard;
        const char* said;
    };
    const Row rows[] = {
        {"Casino", false, false, "CanPass"},
        {"Casino", true, false, "CanPassGroup"},
        {"Casino", false, true, "CanPassProtector"},
        {"Casino", true, true, "CanPassGroupProtector"},
        {"Bar", false, true, "CanPass"},
        {"DanceClub", true, true, "CanPassGroup"},
        {"DeportationCenter", true, true, "CanPassDeportationCenter"},
    };
    // Raised before use, so the seven rows run in chunks 11 to 17 and no two rows share one.
    int chunk = 10;
    for (const Row& row : rows) {
        ++chunk;
        const Ref<Agent> doorman = spawnAgent("Bouncer", at(2));
        doorman->setStartingChunk(chunk);
        doorman->ownerID = 3;
        doorman->setStartingChunkRealDescription(row.place);
        const Ref<Agent> guard = spawnAgent("Guard", at(3));
        // The guard shares the doorman's chunk and owner ID in all rows, which leaves the
        // protects-property mark below as the only thing that decides whether he is won over.
        guard->setStartingChunk(chunk);
        guard->ownerID = 3;
        guard->oma->setModProtectsProperty(row.guard ? 1 : 0);
        const Ref<Agent> hireling = spawnAgent("Hobo", at(-2));
        if (row.hireling) {
            hireling->SetEmployer(player);
        }
        const Ref<Door> guarded = spawnObject("Door", at(0, 3)).as<Door>();
        const Ref<Door> plain = spawnObject("Door", at(0, -3)).as<Door>();
        for (const Ref<Door>& door : {guarded, plain}) {
            door->setStartingChunk(chunk);
        }
        // This value is the only difference between the two doors, so it alone accounts for one
        // letting the player in and the other not.
        guarded->extraVar = 2;

        // Called directly, without a payment or an open menu, because only the consequences of a
        // bribe are under test here.
        doorman->agentInteractions->SuccessfulBribe(doorman, player);
        const std::string shown = doorman->talkText ? doorman->talkText->TextString() : "";
        EXPECT_EQ(shown, lineOf(doorman, row.said)) << row.place << " " << row.hireling << row.guard;
        EXPECT_EQ(rel(guard, player), row.guard ? "Friendly" : "Neutral") << row.place;
        EXPECT_EQ(rel(doorman, hireling), row.hireling ? "Friendly" : "Neutral") << row.place;
        EXPECT_TRUE(guarded->canComeIn) << row.place;
        EXPECT_FALSE(plain->canComeIn) << row.place;

        // Employment is ended before the agents vanish so that no hobo stays in the player's
        // party. A party member left from one row would change the line in the next, as CanPass
        // and CanPassGroup differ by just that.
        for (const Ref<Agent>& agent : {doorman, guard, hireling}) {
            agent->SetEmployer({});
            agent->statusEffects->Vanish();
        }
        for (const Ref<Door>& door : {guarded, plain}) {
            door->DestroyMe(false);
        }
        // Gives the removals time to take effect before the next row spawns at the same positions.
        runFor(0.3s);
    }
}

// Follows one hireling from Neutral to Loyal and, once let go, to Friendly, with a refused second
// hire in between while the first still follows.
TEST_F(GameTest, AHireTakesThePriceAndMakesAFollowerAndASecondHireIsRefused) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> first = spawnAgent("Thief", at(2));
    const Ref<Agent> second = spawnAgent("Thief", at(-2));
    give(player, "Money", 100);
    const int before = money(player);
    ASSERT_EQ(rel(first, player), "Neutral");

    talkTo(first, player);
    first->agentInteractions->QualifyHireAsProtection(first, player, 30);
    EXPECT_EQ(money(player), before - 30);
    // The price is gone as soon as the call returns, but the employment is waited for, up to two
    // seconds, because it need not be in place yet.
    ASSERT_TRUE(runUntil([&] { return first->employer == player; }, 2s));
    EXPECT_EQ(first->following, player);
    EXPECT_EQ(rel(first, player), "Loyal");
    EXPECT_EQ(first->job, "Follow");

    talkTo(second, player);
    second->agentInteractions->QualifyHireAsProtection(second, player, 30);
    // As a hire may complete some time after the call, checking for an employer at once could miss
    // a late join.
    runFor(0.5s);
    EXPECT_EQ(money(player), before - 30) << "refused above the limit, and nothing paid";
    EXPECT_FALSE(second->employer);

    first->agentInteractions->LetGo(first, player);
    EXPECT_FALSE(first->employer);
    EXPECT_FALSE(first->following);
    EXPECT_EQ(rel(first, player), "Friendly") << "a loyal hireling parts as a friend";
}

// One reason for a refusal: setUp puts a fresh agent into the state that blocks the hire, and why
// labels the row when a check fails.
struct HireRefusal {
    const char* why;
    std::function<void(Agent&)> setUp;
};

// The player has the money and no followers, so the state set on the agent is the only obstacle.
// The hurt row divides by 2.6: a maximum of 100 would leave about 38.5 health.
TEST_F(GameTest, TheDismissedThePrisonerAndTheBadlyHurtWillNotBeHired) {
    const HireRefusal cases[] = {
        {"dismissed", [](Agent& agent) { agent.dismissed = true; }},
        {"prisoner", [](Agent& agent) { agent.prisoner = 1; }},
        {"hurt", [](Agent& agent) { agent.health = agent.healthMax / 2.6F; }},
    };
    const Ref<Agent> player = startInArena("Soldier");
    give(player, "Money", 100);
    for (const HireRefusal& row : cases) {
        // A new agent for each row keeps the state of an earlier one, such as being dismissed,
        // from causing the next refusal.
        const Ref<Agent> hiree = spawnAgent("Soldier", at(2));
        row.setUp(*hiree);
        const int before = money(player);
        talkTo(hiree, player);
        hiree->agentInteractions->QualifyHireAsProtection(hiree, player, 30);
        runFor(0.2s);
        EXPECT_EQ(money(player), before) << row.why;
        EXPECT_FALSE(hiree->employer) << row.why;
    }
}

// The traits are those the leader has during the row, followers is how many agents already follow
// before the offer, and joins is whether one more is accepted.
struct HireLimit {
    std::vector<const char*> traits;
    int followers;
    bool joins;
};

// The rows come in pairs around each limit. Without traits one follower fits, as 0 accepts and 1
// refuses; MoreFollowers makes it three, as 2 accepts and 3 refuses; ZombieArmy makes it five.
// Likeable overrides Unlikeable, and MoreFollowers overrides NoFollowers.
TEST_F(GameTest, TheHiringLimitDependsOnTheLeadersTraitsAndTheRaisedLimitsWinOverDislike) {
    const HireLimit cases[] = {
        {{}, 0, true},
        {{}, 1, false},
        {{"MoreFollowers"}, 2, true},
        {{"MoreFollowers"}, 3, false},
        {{"ZombieArmy"}, 4, true},
        {{"ZombieArmy"}, 5, false},
        {{"Unlikeable"}, 0, false},
        {{"Unlikeable", "Likeable"}, 0, true},
        {{"NoFollowers"}, 0, false},
        {{"NoFollowers", "MoreFollowers"}, 1, true},
    };
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Agent>> crowd;
    // Five is the highest follower count in the table; a row with more would need a larger crowd.
    for (int i = 0; i < 5; ++i) {
        crowd.add(spawnAgent("Hobo", at(static_cast<float>(i - 2), -4)));
    }
    for (const HireLimit& row : cases) {
        for (const char* trait : row.traits) {
            player->statusEffects->AddTrait(trait);
        }
        // The whole crowd is set anew for each row. With 3 followers, agents 0 to 2 follow and 3
        // and 4 are released with a null reference. None of them is ever employed, so the refusals
        // show that followers count towards the limit.
        for (int i = 0; i < crowd.size(); ++i) {
            crowd[i]->SetFollowing(i < row.followers ? player : Ref<Agent>());
        }
        const Ref<Agent> hiree = spawnAgent("Thief", at(3));
        talkTo(hiree, player);
        // A price of 0 keeps the player's money from having a say in the outcome.
        hiree->agentInteractions->QualifyHireAsProtection(hiree, player, 0);
        runFrames(3);
        const std::string what =
            std::string(row.traits.empty() ? "" : row.traits[0]) + " with " + std::to_string(row.followers);
        EXPECT_EQ(hiree->employer == player, row.joins) << what;
        // A hiree who stayed would count as one more follower in the next row and push it over its
        // limit.
        if (hiree->employer) {
            hiree->agentInteractions->LetGo(hiree, player);
        }
        // Traits have to come off again, since a leftover MoreFollowers would let the later
        // NoFollowers row succeed.
        for (const char* trait : row.traits) {
            player->statusEffects->RemoveTrait(trait);
        }
    }
}

// The outcome of a threat varies from try to try, so the test repeats it with new holders and
// checks whichever result came up. It passes only when both results have been seen.
TEST_F(GameTest, AThreatEitherHandsTheKeyOverOrTurnsTheHolderHostile) {
    const Ref<Agent> player = startInArena("Soldier");
    int handedOver = 0;
    int turnedHostile = 0;
    // Stops as soon as both outcomes have occurred; the cap of 30 turns an outcome that never
    // comes into a failed check at the end instead of an endless loop.
    for (int attempt = 0; attempt < 30 && (handedOver == 0 || turnedHostile == 0); ++attempt) {
        const Ref<Agent> holder = spawnAgent("Shopkeeper", at(3, static_cast<float>(attempt % 5)));
        give(holder, "Key");
        // Keys from earlier successful threats stay with the player, so a failed one is judged by
        // an unchanged count and not by the absence of a key.
        const int keysBefore = player->inventory->HasItem("Key") ? player->inventory->FindItem("Key")->invItemCount : 0;
        talkTo(holder, player);
        holder->agentInteractions->ThreatenKey(holder, player);
        // Whether the holder still has the key tells which way the threat went, and so which
        // relationship to expect.
        const bool kept = holder->inventory->HasItem("Key");
        if (kept) {
            turnedHostile++;
            EXPECT_EQ(rel(holder, player), "Hateful");
            const int keysAfter =
                player->inventory->HasItem("Key") ? player->inventory->FindItem("Key")->invItemCount : 0;
            EXPECT_EQ(keysAfter, keysBefore) << "a failed threat takes nothing";
        } else {
            handedOver++;
            EXPECT_EQ(rel(holder, player), "Submissive");
            EXPECT_TRUE(player->inventory->HasItem("Key"));
        }
        // The holder is killed after either outcome, so that hateful ones don't gather around the
        // player during later attempts.
        holder->statusEffects->ChangeHealth(-1000);
        runFor(0.2s);
    }
    EXPECT_GT(handedOver, 0);
    EXPECT_GT(turnedHostile, 0);
}

// The sum borrowed, the debt effect the player has, whether the CanBorrowMoney trait applies, and
// the whole amount that must be owed.
struct DebtCase {
    int borrowed;
    const char* stage;
    bool favoured;
    int owed;
};

// The expected sums fit a factor for each stage: 50 at InDebt is 62.5, owed as 62; 150 at InDebt2
// is 225, or 180 when favoured; 200 at InDebt3 is 350, or 260 when favoured.
TEST_F(GameTest, ADebtGrowsWithItsStageAndLessForAFavouredBorrower) {
    const DebtCase cases[] = {
        {0, "", false, 0},           {50, "", false, 50},
        {50, "InDebt", false, 62},   {150, "InDebt2", false, 225},
        {150, "InDebt2", true, 180}, {200, "InDebt3", false, 350},
        {200, "InDebt3", true, 260},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const DebtCase& row : cases) {
        // Debts are stored by player number minus one, so player 1 uses slot 0. Investments, in
        // the next test, are indexed by the player number itself; mixing the two up reads another
        // slot.
        gc->sessionData->debtAmount[player->isPlayer - 1] = row.borrowed;
        const std::string stage = row.stage;
        if (!stage.empty()) {
            player->statusEffects->AddStatusEffect(stage, {.showText = false, .dontPrevent = true});
        }
        if (row.favoured) {
            player->statusEffects->AddTrait("CanBorrowMoney");
        }
        EXPECT_EQ(player->CalculateDebt(), row.owed) << row.borrowed << " " << stage << " " << row.favoured;
        // Stage and trait are taken off after the check, or the next row would run with two stages
        // at once or with a discount it should not have.
        if (!stage.empty()) {
            player->statusEffects->RemoveStatusEffect(stage, {.showText = false});
        }
        if (row.favoured) {
            player->statusEffects->RemoveTrait("CanBorrowMoney");
        }
    }
}

TEST_F(GameTest, PayingTheDebtBackSendsTheStalkingGangAwayAndSharesPayOutAtTheStockPrice) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> clerk = spawnAgent("Clerk", at(2));
    const Ref<Agent> assassin = spawnAgent("Assassin", at(-4));
    const Ref<Agent> bystander = spawnAgent("Hobo", at(0, 4));
    // The shared number ties the assassin to the gang stalking the player. The bystander is given
    // no gang number here and shows that the others are left alone.
    assassin->gang = 41;
    player->gangStalking = 41;
    clerk->agentInteractions->PayBackDebt(clerk, player);
    runFor(0.5s);
    // Either state counts as gone, because the agent may already have been dropped from the list
    // after half a second.
    EXPECT_TRUE(assassin->disappeared() || !gc->agentList.contains(assassin));
    EXPECT_FALSE(bystander->disappeared());

    // Starting from zero makes the total after both payments exactly 100 + 50 = 150.
    gc->sessionData->investment[player->isPlayer] = 0;
    clerk->agentInteractions->InvestMoney(clerk, player, 100);
    clerk->agentInteractions->InvestMoney(clerk, player, 50);
    EXPECT_EQ(gc->sessionData->investment[player->isPlayer], 150);
    const int before = money(player);
    // The expected payout is asked of the game before withdrawing, so the test holds whatever the
    // stock price is at that moment.
    const int worth = gc->FindStockMoney(150);
    clerk->agentInteractions->WithdrawInvestment(clerk, player);
    EXPECT_EQ(gc->sessionData->investment[player->isPlayer], 0);
    EXPECT_EQ(money(player), before + worth);
}

// Ownership is recorded on both sides, in the slave's list of owners and in the owner's list of
// slaves, so the test sets up both for the seller and checks both for the buyer.
TEST_F(GameTest, ABoughtSlaveWearsAHelmetTiedToTheBuyersRemoteAndFreeingItRemovesTheHelmetQuietly) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> seller = spawnAgent("Slavemaster", at(2));
    const Ref<Agent> slave = spawnAgent("Slave", at(3));
    slave->ClearSlaveOwners();
    slave->slaveOwners.add(seller);
    seller->slavesOwned.add(slave);
    // The slave may already have spawned with a helmet; a second one would make it unclear which
    // of them FindItem returns.
    if (!slave->inventory->HasItem("SlaveHelmet")) {
        give(slave, "SlaveHelmet");
    }
    give(player, "Money", 200);
    const int before = money(player);

    talkTo(seller, player);
    seller->agentInteractions->GiveSlave(seller, player, true, 0, 100, false, false);
    EXPECT_EQ(money(player), before - 100);
    ASSERT_TRUE(runUntil([&] { return slave->slaveOwners.size() == 1 && slave->slaveOwners[0] == player; }, 2s));
    EXPECT_TRUE(player->slavesOwned.contains(slave));
    EXPECT_EQ(rel(slave, player), "Submissive");
    const Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet");
    const Shared<InvItem> remote = player->inventory->FindItem("SlaveHelmetRemote");
    ASSERT_TRUE(helmet);
    ASSERT_TRUE(remote);
    // Checked before the comparison because two items that both had the code 0 would also compare
    // equal.
    EXPECT_NE(helmet->tiedToItemCode, 0);
    EXPECT_EQ(helmet->tiedToItemCode, remote->tiedToItemCode);
    EXPECT_TRUE(seller->gotSlaveLegit);

    talkTo(slave, player);
    slave->agentInteractions->YoureFree(slave, player);
    // The slave's survival is checked after half a second of play, so that a death that comes a
    // little later is caught too.
    runFor(0.5s);
    EXPECT_TRUE(slave->slaveOwners.empty());
    EXPECT_FALSE(slave->inventory->HasItem("SlaveHelmet"));
    EXPECT_FALSE(slave->dead()) << "freeing never blows the helmet up";
    EXPECT_EQ(slave->formerSlaveOwner, player);
}

// Covers two refusals that look alike from outside: a paid request with no slave to hand over, and
// a free request when the gift has already been made.
TEST_F(GameTest, ASellerOutOfSlavesSellsNothingAndAFreeSlaveIsGivenOnlyOnce) {
    const Ref<Agent> player = startInArena("Soldier", {});
    const Ref<Agent> seller = spawnAgent("Slavemaster", at(2));
    // Any slave that already belongs to this seller is released first, since a single one would
    // let the sale go through. Null entries in the agent list are skipped.
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->slaveOwners.contains(seller)) {
            other->ClearSlaveOwners();
        }
    }
    give(player, "Money", 200);
    const int before = money(player);
    talkTo(seller, player);
    seller->agentInteractions->GiveSlave(seller, player, true, 0, 100, false, false);
    EXPECT_EQ(money(player), before) << "no slave, no sale";

    // The flag stands for an earlier gift. The seller really owns a slave this time, so the
    // refusal can't come from having none.
    seller->gaveFreeSlave = true;
    const Ref<Agent> slave = spawnAgent("Slave", at(3));
    slave->ClearSlaveOwners();
    slave->slaveOwners.add(seller);
    talkTo(seller, player);
    seller->agentInteractions->GiveSlave(seller, player, false, 0, 0, false, false);
    runFor(0.5s);
    EXPECT_TRUE(slave->slaveOwners.contains(seller)) << "a second free slave is refused";
}

// The rows work out at 1.5 health a unit. Four units give 6 and are used up; with twelve, the
// missing 15 health takes 10 units and leaves 2, so oil is not spent beyond full health.
TEST_F(GameTest, OilRepairsAMechByTheUnitUntilItRunsOut) {
    struct OilCase {
        int units;
        float missing;
        float gained;
        int left;
    };
    const OilCase cases[] = {
        {4, 15, 6, 0},
        {12, 15, 15, 2},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const OilCase& row : cases) {
        const Ref<Agent> mech = spawnAgent("Soldier", at(2));
        mech->health = mech->healthMax - row.missing;
        const float before = mech->health;
        const Shared<InvItem> oil = give(player, "OilContainer", row.units);
        // Set outright, so the stack holds exactly the units of the row whatever the giving did to
        // the count.
        oil->invItemCount = row.units;
        mech->agentInteractions->GiveMechOil(mech, player);
        EXPECT_FLOAT_EQ(mech->health, std::min(before + row.gained, mech->healthMax)) << row.units;
        EXPECT_EQ(
            player->inventory->FindItem("OilContainer") ? player->inventory->FindItem("OilContainer")->invItemCount : 0,
            row.left)
            << row.units;
        // Leftover oil is thrown away so that it can't add to the stack of a following row.
        if (player->inventory->FindItem("OilContainer")) {
            player->inventory->DestroyItem(player->inventory->FindItem("OilContainer"));
        }
    }
}

// The last two rows share the distance of 64 and the two deliveries made, so the trait alone
// accounts for the rise from 13 to 16 seconds.
TEST_F(GameTest, ACourierLegBuysTimeByDistanceLessWithEachDelivery) {
    struct LegCase {
        int made;
        float distance;
        bool moreTime;
        int seconds;
    };
    const LegCase cases[] = {
        {0, 12.8F, false, 10},
        {2, 64, false, 13},
        {2, 64, true, 16},
    };
    const Ref<Agent> player = startInArena("Soldier");
    for (const LegCase& row : cases) {
        player->deliveriesMade = row.made;
        if (row.moreTime) {
            player->statusEffects->AddTrait("MoreTimeForDeliveries");
        }
        // The clock of the previous leg must go first, because grantedTime returns the first
        // effect of that name and could report the old time.
        player->statusEffects->RemoveStatusEffect("DeliverPackage", {.showText = false});
        player->agentInteractions->FoundCourierPackageDistance(row.distance, player, true, 0, false);
        EXPECT_EQ(grantedTime(player, "DeliverPackage"), row.seconds) << row.distance;
        EXPECT_TRUE(player->inventory->HasItem("CourierPackage"));
        if (row.moreTime) {
            player->statusEffects->RemoveTrait("MoreTimeForDeliveries");
        }
    }
}

// The pay fits 5 plus 2 for each delivery already made: 5 with none and 9 with two. A broken
// package pays 0 but still raises the number of deliveries and closes the receiver's part like an
// intact one.
TEST_F(GameTest, AReceiverPaysMoreForEachDeliveryAndABrokenPackageEarnsNothing) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ATMMachine> machine = spawnObject("ATMMachine", at(-6)).as<ATMMachine>();
    ASSERT_TRUE(machine);
    struct DeliveryCase {
        int made;
        bool broken;
        int pay;
    };
    for (const DeliveryCase row : {DeliveryCase{2, false, 9}, DeliveryCase{0, false, 5}, DeliveryCase{2, true, 0}}) {
        const Ref<Agent> receiver = spawnAgent("Worker", at(2));
        receiver->oma->setHasCourierPackage(true);
        give(player, row.broken ? "CourierPackageBroken" : "CourierPackage");
        player->deliveriesMade = row.made;
        // One machine serves all rows, so it is reset here; otherwise the flag from the first
        // delivery would satisfy the check in the later ones.
        machine->setReadyForDelivery(false);
        const int before = money(player);
        receiver->agentInteractions->GetCourierPackage(receiver, player, 0, false);
        EXPECT_EQ(money(player) - before, row.pay) << row.made << (row.broken ? " broken" : "");
        EXPECT_FALSE(player->inventory->HasItem("CourierPackage"));
        EXPECT_FALSE(player->inventory->HasItem("CourierPackageBroken"));
        EXPECT_EQ(player->deliveriesMade, row.made + 1);
        EXPECT_FALSE(receiver->oma->hasCourierPackage());
        EXPECT_TRUE(receiver->oma->previouslyHadCourierPackage());
        EXPECT_TRUE(machine->readyForDelivery());
        // Removed so that the next row's receiver is the only one standing at that position.
        receiver->DestroyMe(true);
    }
}

// Only one player's package is reported broken, yet the effect has to end for both.
TEST_F(GameTest, AFailedDeliveryStopsEveryCouriersClock) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    for (const Ref<Agent>& courier : gc->playerAgentList) {
        // No game time passes between this and the check, so the 30 seconds can't run out by
        // themselves and only the failed delivery can have ended the effect.
        courier->statusEffects->AddStatusEffect("DeliverPackage", {.showText = false, .specificTime = 30});
    }
    const Ref<Agent> receiver = spawnAgent("Worker", at(2));
    receiver->agentInteractions->DeliverPackageBroken(receiver, player);
    for (const Ref<Agent>& courier : gc->playerAgentList) {
        EXPECT_FALSE(courier->statusEffects->hasStatusEffect("DeliverPackage"));
    }
}

}  // namespace
}  // namespace gorvanth
