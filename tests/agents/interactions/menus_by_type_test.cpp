// What agents of one type or another offer when a player talks to them, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// Talks to one kind of agent after another and compares the buttons, prices, extra texts and
// spoken lines that come back. A test sets up the agent's place, relations, belongings or trigger
// state, takes a snapshot of the menu through a short talk, changes one thing and talks again. The
// player is shared by all steps of a test, so effects, goods and relations carry over unless a
// step resets them. Spoken lines are matched back to their dialogue keys, so the tests don't
// depend on the wording.
class MenusByTypeTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
        give(player, "Money", 1000);
    }

    /// Talks to the agent and returns its menu, the buttons with their prices and extra texts; the talk is ended.
    struct Menu {
        // The three lists are parallel: one index gives a button's key, its price and its extra
        // text.
        List<std::string> keys;
        List<int> prices;
        List<std::string> extras;

        // The same key can appear more than once, as when a voucher adds a second hire button, so
        // contains() would not be enough there.
        int count(std::string_view key) const {
            int n = 0;
            for (const std::string& k : keys) {
                n += k == key ? 1 : 0;
            }
            return n;
        }
        std::string extraOf(std::string_view key) const {
            const int at = keys.indexOf(std::string(key));
            return at >= 0 && at < extras.size() ? extras[at] : std::string("<none>");
        }
        // Looks at the first button with this key. -1 means that there is no such button; 0 would
        // not do, because a button added without a price holds 0.
        int priceOf(std::string_view key) const {
            const int at = keys.indexOf(std::string(key));
            return at >= 0 && at < prices.size() ? prices[at] : -1;
        }
    };

    Menu talkTo(const Ref<Agent>& agent) const {
        agent->Interact(player);
        // The lists are taken while the talk is still on, so the result does not depend on what
        // ending it leaves in the agent.
        Menu menu{agent->buttons, agent->buttonPrices, agent->buttonsExtra};
        agent->StopInteraction();
        return menu;
    }

    /// The key of the line that the agent shows, among those given, or what it says when it is none of them. A key
    /// is one of the agent's numbered lines of that kind, its own free-form line, or the common one.
    static std::string saidKey(const Ref<Agent>& agent, std::initializer_list<const char*> keys) {
        const std::string shown = agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : "";
        const auto line = [](const std::string& key) { return gc->nameDB->GetName(key, "Dialogue"); };
        // Keys are tried in the order given and the first match wins. For a Clerk and GenericTalk,
        // the lines Clerk_GenericTalk_1 to Clerk_GenericTalk_9 come first, then the agent's own or
        // common line.
        for (const char* key : keys) {
            const std::string own = agent->agentName() + "_" + key;
            for (int n = 1; n <= 9; ++n) {
                if (line(own + "_" + std::to_string(n)) == shown) {
                    return key;
                }
            }
            if (shown == lineOf(agent, key)) {
                return key;
            }
        }
        // Returning the text itself makes a failed comparison print what the agent really said.
        return shown;
    }

    /// An election trigger of that type, in the state given.
    Ref<EventTriggerFloor> trigger(std::string type, Vec2 where) {
        const Ref<EventTriggerFloor> floor = spawnObject("EventTriggerFloor", where).as<EventTriggerFloor>();
        floor->setTriggerType(std::move(type));
        return floor;
    }
};

TEST_F(MenusByTypeTest, ASlaveOfAnotherOwnerOffersOneHelmetRemovalForEachToolButTheRemoverAlone) {
    const Ref<Agent> owner = spawnAgent("Slavemaster", at(-3));
    const Ref<Agent> slave = spawnAgent("Slave", at(1));
    // Clears the owners it was spawned with, so that the slavemaster is the only one; the link is
    // then entered on both sides.
    slave->ClearSlaveOwners();
    slave->slaveOwners.add(owner);
    owner->slavesOwned.add(slave);
    give(player, "Wrench", 45);
    give(player, "Saw", 12);
    const Menu tools = talkTo(slave);
    // The number in brackets is the amount given above, 45 for the wrench and 12 for the saw.
    EXPECT_EQ(tools.extraOf("RemoveHelmetWrench"), " (45) -30");
    EXPECT_EQ(tools.extraOf("RemoveHelmetSaw"), " (12) -30");
    EXPECT_FALSE(tools.keys.contains("YoureFree"));

    give(player, "SlaveHelmetRemover");
    // The wrench and the saw are still in the inventory, so their buttons vanish because of the
    // remover and not for want of the tools.
    const Menu remover = talkTo(slave);
    EXPECT_TRUE(remover.keys.contains("RemoveHelmetSlaveHelmetRemover"));
    EXPECT_FALSE(remover.keys.contains("RemoveHelmetWrench"));
    EXPECT_FALSE(remover.keys.contains("RemoveHelmetSaw"));
}

TEST_F(MenusByTypeTest, AVoucherAddsASecondHireButtonThatCostsTheVoucher) {
    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(1));
    // Without it the gorilla could not be understood and would keep the hire button back.
    give(player, "Translator");
    const Menu bananas = talkTo(gorilla);
    ASSERT_EQ(bananas.count("HireAsProtection"), 1);
    EXPECT_EQ(bananas.priceOf("HireAsProtection"), 6789) << "a gorilla is hired for a banana";

    give(player, "HiringVoucher");
    const Menu vouchers = talkTo(gorilla);
    ASSERT_EQ(vouchers.count("HireAsProtection"), 2);
    // indexOf finds the first match, so this also proves the order: the voucher's button stands
    // before the other one.
    EXPECT_EQ(vouchers.prices[vouchers.keys.indexOf("HireAsProtection")], 6666) << "the voucher comes first";

    const Ref<Agent> soldier = spawnAgent("Soldier", at(-1));
    const Menu soldiers = talkTo(soldier);
    ASSERT_EQ(soldiers.count("HireAsProtection"), 2);
    EXPECT_EQ(soldiers.prices[soldiers.keys.indexOf("HireAsProtection")], 6666);
    // The second button directly follows the first. The count of 2 asserted above means that an
    // entry after the first one exists, so the index stays in range.
    const int money = soldiers.prices[soldiers.keys.indexOf("HireAsProtection") + 1];
    EXPECT_TRUE(money > 0 && money < 6666) << "then the soldier's own price, " << money;
}

TEST_F(MenusByTypeTest, ACopTakesWhatThePlayerOwesInsteadOfABribe) {
    const Ref<Agent> cop = spawnAgent("Cop", at(1));
    const Menu clean = talkTo(cop);
    EXPECT_TRUE(clean.keys.contains("BribeCops"));
    EXPECT_FALSE(clean.keys.contains("PayCops"));
    // Each debt is taken off again at the end of its round, so the second round sees OweCops2
    // alone.
    for (const char* debt : {"OweCops1", "OweCops2"}) {
        player->statusEffects->AddStatusEffect(debt);
        const Menu owing = talkTo(cop);
        EXPECT_FALSE(owing.keys.contains("BribeCops")) << debt;
        // The button is called PayCops for both debts; only the price key differs, PayCops1 or
        // PayCops2. Comparing through std::string compares the text and not the pointers.
        EXPECT_EQ(owing.priceOf("PayCops"),
                  cop->determineMoneyCost(debt == std::string("OweCops1") ? "PayCops1" : "PayCops2"))
            << debt;
        player->statusEffects->RemoveStatusEffect(debt);
    }
}

TEST_F(MenusByTypeTest, ABankClerkLendsToAnyoneAndChargesTheDebtAsItStandsNow) {
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    clerk->setStartingChunkRealDescription("Bank");
    // Makes sure that the offer comes from the clerk's place and not from a trait of the player.
    ASSERT_FALSE(player->statusEffects->hasTrait("CanBorrowMoney"));
    const Menu fresh = talkTo(clerk);
    EXPECT_TRUE(fresh.keys.contains("BorrowMoney"));
    EXPECT_FALSE(fresh.keys.contains("PayBackDebt"));

    // isPlayer counts from 1 while this array counts from 0, so the first player's debt is at
    // index 0.
    gc->sessionData->debtAmount[player->isPlayer - 1] = 100;
    player->statusEffects->AddStatusEffect("InDebt2");
    const Menu owing = talkTo(clerk);
    // The price is worked out when the talk opens: the 100 still stored becomes 150 at this stage,
    // half as much again.
    EXPECT_EQ(owing.priceOf("PayBackDebt"), 150) << "100 at the second stage";
}

TEST_F(MenusByTypeTest, AnArenaAthleteAnswersByTheStateOfTheFight) {
    const Ref<Agent> athlete = spawnAgent("Athlete", at(1));
    athlete->setStartingChunkRealDescription("Arena");
    const Ref<EventTriggerFloor> floor = spawnObject("EventTriggerFloor", at(-4)).as<EventTriggerFloor>();
    ASSERT_TRUE(floor);
    // The floor that holds the fight's state is put into the athlete's own chunk, which ties the
    // two together.
    floor->setStartingChunk(athlete->startingChunk());
    struct Row {
        const char* state;
        const char* key;  ///< the fight's button, or empty
    };
    // Both buttons are checked in each state, so Initial must offer the sign-up and also not offer
    // the payout; an empty key expects neither.
    for (const Row row : {Row{"Initial", "SignUpToFight"}, Row{"FightSignedUp", ""}, Row{"NeedToPayOut", "PayOutFight"},
                          Row{"FightsOver", ""}}) {
        floor->setTriggerState(row.state);
        const Menu menu = talkTo(athlete);
        for (const char* key : {"SignUpToFight", "PayOutFight"}) {
            EXPECT_EQ(menu.keys.contains(key), std::string_view(row.key) == key) << row.state << " " << key;
        }
    }
}

TEST_F(MenusByTypeTest, ADoormanWithoutADetectorAsksAFeeAtAVenueABribeElsewhereAndTakesADrinkFirst) {
    const Ref<Agent> doorman = spawnAgent("Bouncer", at(1));
    const Ref<Agent> guard = spawnAgent("Guard", at(2));
    // The guard shares the doorman's chunk and owner and protects the property, which makes its
    // relation to the player count as well as the doorman's.
    doorman->setStartingChunk(3);
    guard->setStartingChunk(3);
    doorman->ownerID = 2;
    guard->ownerID = 2;
    guard->oma->setModProtectsProperty(1);
    struct Row {
        const char* place;
        const char* drink;     ///< the talker holds these, or none
        const char* doorman;   ///< the doorman's relation to the talker
        const char* guard;     ///< the guard's
        const char* paidKey;   ///< the money button, or empty for none
        const char* drinkKey;  ///< the drink button, or empty
    };
    // The fourth and fifth rows differ only in the guard: a friendly doorman lets the player in
    // free when the guard is friendly too, and asks for a bribe when the guard is neutral. A
    // submissive doorman asks nothing even with a neutral guard. In the third row both drinks are
    // held but only the beer is offered.
    const Row rows[] = {
        {"Bar", "", "Neutral", "Neutral", "PayEntranceFee", ""},
        {"MusicHall", "Whiskey", "Neutral", "Neutral", "PayEntranceFee", "BribeWhiskey"},
        {"Casino", "Whiskey Beer", "Neutral", "Neutral", "Bribe", "BribeBeer"},
        {"Casino", "", "Friendly", "Friendly", "", ""},
        {"Casino", "", "Friendly", "Neutral", "Bribe", ""},
        {"Casino", "", "Submissive", "Neutral", "", ""},
    };
    for (const Row& row : rows) {
        doorman->setStartingChunkRealDescription(row.place);
        doorman->relationships->SetRel(player, row.doorman);
        guard->relationships->SetRel(player, row.guard);
        for (const char* drink : {"Beer", "Whiskey"}) {
            // Loops because a drink may lie in more than one record; anything left from the row
            // before would bring up a drink button that this row doesn't expect.
            while (const Shared<InvItem> held = player->inventory->FindItem(drink)) {
                player->inventory->DestroyItem(held);
            }
        }
        for (const char* drink : {"Beer", "Whiskey"}) {
            // A substring search, so "Whiskey Beer" gives both drinks and an empty string gives
            // none.
            if (std::string_view(row.drink).find(drink) != std::string_view::npos) {
                give(player, drink);
            }
        }
        // Asked with nobody at the door, the price is the list price; a friend of the doorman pays nine tenths of it.
        const int listPrice = doorman->determineMoneyCost("Bribe");
        const int price =
            std::string_view(row.doorman) == "Friendly" ? toInt(static_cast<float>(listPrice) * 0.9F) : listPrice;
        const Menu menu = talkTo(doorman);
        const std::string at = std::string(row.place) + " " + row.doorman + "/" + row.guard + " " + row.drink;
        for (const char* key : {"PayEntranceFee", "Bribe"}) {
            // -1 stands for a missing button, so this one comparison checks both the price of the
            // expected button and the absence of the other.
            EXPECT_EQ(menu.priceOf(key), key == std::string_view(row.paidKey) ? price : -1) << at << " " << key;
        }
        for (const char* key : {"BribeBeer", "BribeWhiskey"}) {
            EXPECT_EQ(menu.keys.contains(key), key == std::string_view(row.drinkKey)) << at << " " << key;
        }
        if (*row.paidKey == 0) {
            EXPECT_EQ(saidKey(doorman, {"DontNeedMoney"}), "DontNeedMoney") << at;
        }
    }
    player->statusEffects->AddTrait("Suspicious");
    // The last row left the doorman submissive, who asks for no bribe anyway; set back to neutral,
    // the missing button can only come from the trait.
    doorman->relationships->SetRel(player, "Neutral");
    const Menu wary = talkTo(doorman);
    EXPECT_FALSE(wary.keys.contains("Bribe")) << "a suspicious look is turned away at the door";
    EXPECT_EQ(saidKey(doorman, {"WontJoinA"}), "WontJoinA");
}

TEST_F(MenusByTypeTest, TheMayorsOfficeClerkAnswersByTheElectionsState) {
    const Ref<Agent> clerk = spawnAgent("Clerk", at(1));
    clerk->setStartingChunkRealDescription("MayorOffice");
    give(clerk, "MayorBadge");
    const Ref<EventTriggerFloor> count = trigger("MayorElectionResultsPosition", at(-4));
    const Ref<EventTriggerFloor> post = trigger("ClerkElectionResultsPosition", at(-5));

    const Menu open = talkTo(clerk);
    EXPECT_TRUE(open.keys.contains("RunForOffice"));
    EXPECT_EQ(open.priceOf("BribeMayorBadgeMoney"), clerk->determineMoneyCost("BribeMayorBadge"));
    EXPECT_TRUE(open.keys.contains("BribeMayorBadge"));
    // Only the end of the text is compared, because the percentage itself depends on the agents.
    EXPECT_TRUE(open.extraOf("ThreatenMayorBadge").ends_with("%)"));
    EXPECT_EQ(saidKey(clerk, {"GenericTalk"}), "GenericTalk");

    struct Row {
        const char* state;
        int postCount;
        const char* line;  ///< what the clerk says, or empty when it says nothing
        bool results;      ///< offers "GetElectionResults"
    };
    for (const Row row : {Row{"RunningElection", 0, "GetResultsAtPark", false},
                          Row{"RunningElection", 1, "MayorNotReadyForResults", false},
                          Row{"ReadyToAnnounceElectionWinner", 0, "ReadyForElectionWinner", true},
                          Row{"AnnouncingElectionWinner", 0, "", false}}) {
        count->setTriggerState(row.state);
        // The second trigger's count splits one election state in two: RunningElection with 0
        // sends the player to the park, with 1 the mayor is not ready yet.
        post->setTriggerCount(row.postCount);
        constexpr float kLongAgo = -100;
        // An old time set on purpose: a clerk who speaks replaces it, so finding -100 unchanged
        // after the talk proves silence. The shown text alone would not, as it could come from an
        // earlier row.
        clerk->lastSayingTime = kLongAgo;
        const Menu menu = talkTo(clerk);
        EXPECT_EQ(menu.keys.contains("GetElectionResults"), row.results) << row.state;
        EXPECT_FALSE(menu.keys.contains("RunForOffice")) << row.state;
        if (*row.line == 0) {
            EXPECT_EQ(clerk->lastSayingTime, kLongAgo) << row.state;
        } else {
            EXPECT_EQ(saidKey(clerk, {"GetResultsAtPark", "MayorNotReadyForResults", "ReadyForElectionWinner"}),
                      row.line)
                << row.state << " " << row.postCount;
        }
    }
    EXPECT_EQ(clerk->assignedEventTrigger, post) << "the clerk keeps the two triggers once the count is on";
    EXPECT_EQ(clerk->assignedEventTrigger2, count);

    // Once the election is over, whoever won, the player can no longer run, but the badge can
    // still be bribed away.
    for (const char* over : {"ElectionDonePlayer", "ElectionDoneMayor"}) {
        count->setTriggerState(over);
        const Menu done = talkTo(clerk);
        EXPECT_FALSE(done.keys.contains("RunForOffice")) << over;
        EXPECT_TRUE(done.keys.contains("BribeMayorBadge")) << over;
    }
}

TEST_F(MenusByTypeTest, TheMayorHandsTheHatOnlyToTheWinnerAndHearsOthersOnlyWithABadgeOrAsAFriend) {
    const Ref<Agent> mayor = spawnAgent("Mayor", at(1));
    const Menu bareHeaded = talkTo(mayor);
    // Passes with no buttons at all or with nothing but Done.
    EXPECT_TRUE(bareHeaded.keys.empty() || bareHeaded.keys == List<std::string>{"Done"});
    EXPECT_EQ(saidKey(mayor, {"InteractC"}), "InteractC");

    // The mayor wears the hat from here on, and the election trigger exists, so the talks below go
    // past the bare-headed answer.
    mayor->inventory->EquipArmorHead(give(mayor, "MayorHat"), false);
    const Ref<EventTriggerFloor> count = trigger("MayorElectionResultsPosition", at(-4));
    const Menu stranger = talkTo(mayor);
    EXPECT_FALSE(stranger.keys.contains("ThreatenMayor"));
    EXPECT_FALSE(stranger.keys.contains("AskMayorHat"));
    EXPECT_EQ(saidKey(mayor, {"NeedBadge"}), "NeedBadge");

    // The badge is equipped as well as given and stays on for the rest of the test.
    player->inventory->EquipArmor(give(player, "MayorBadge"), false);
    const Menu badged = talkTo(mayor);
    EXPECT_TRUE(badged.extraOf("ThreatenMayor").ends_with("%)"));
    EXPECT_FALSE(badged.keys.contains("AskMayorHat"));

    mayor->relationships->SetRel(player, "Friendly");
    EXPECT_TRUE(talkTo(mayor).keys.contains("AskMayorHat"));
    // Asking for the hat leaves this mark; setting it directly gives the state after a request
    // without the hat changing hands.
    mayor->oma->setDidAsk(true);
    const Menu asked = talkTo(mayor);
    EXPECT_FALSE(asked.keys.contains("AskMayorHat")) << "a mayor already asked is only threatened";
    EXPECT_TRUE(asked.keys.contains("ThreatenMayor"));

    // The state says that a player won and triggerAgent says which one. The hat is now given
    // freely, so the threat goes even though the badge is still on.
    count->setTriggerState("ElectionDonePlayer");
    count->triggerAgent = player;
    const Menu won = talkTo(mayor);
    EXPECT_TRUE(won.keys.contains("MayorGiveHat"));
    EXPECT_FALSE(won.keys.contains("ThreatenMayor"));
    EXPECT_EQ(saidKey(mayor, {"InteractB"}), "InteractB");
}

TEST_F(MenusByTypeTest, AMuggingGangIsPaidInMoneyGoodsOrASlaveAndTheMobSellsItsVotesOnce) {
    const Ref<Agent> mafia = spawnAgent("Mafia", at(1));
    mafia->gang = 7;
    const Menu idle = talkTo(mafia);
    EXPECT_FALSE(idle.keys.contains("MugMoney"));
    EXPECT_EQ(idle.priceOf("ElectionBribe"), mafia->determineMoneyCost("ElectionBribe"));

    // Matches the gang number of the agent being talked to, which turns the same menu into a
    // mugging.
    player->gangMugging = 7;
    const Menu mugging = talkTo(mafia);
    EXPECT_EQ(mugging.priceOf("MugMoney"), mafia->determineMoneyCost("Mug"));
    EXPECT_TRUE(mugging.keys.contains("MugItem"));
    EXPECT_FALSE(mugging.keys.contains("MugSlave"));
    const Ref<Agent> slave = spawnAgent("Slave", at(-2));
    slave->ClearSlaveOwners();
    // Only the slave's own list names the player here, and that is enough to bring up the button.
    slave->slaveOwners.add(player);
    EXPECT_TRUE(talkTo(mafia).keys.contains("MugSlave")) << "a slave of the player is worth a mugging too";

    // This array is indexed by isPlayer itself, unlike debtAmount, which takes isPlayer - 1.
    const int score = gc->sessionData->electionScore[player->isPlayer];
    // talkTo has already ended its talk, so the partner is entered by hand before the button is
    // pressed directly.
    mafia->interactingAgent = player;
    mafia->agentInteractions->PressedButton(mafia, player, "ElectionBribe", mafia->determineMoneyCost("ElectionBribe"));
    EXPECT_EQ(gc->sessionData->electionScore[player->isPlayer], score + 2);
    EXPECT_EQ(player->gangMugging, 0) << "the mob stops mugging the one who bought its votes";
    EXPECT_FALSE(talkTo(mafia).keys.contains("ElectionBribe"));
}

}  // namespace
}  // namespace gorvanth
