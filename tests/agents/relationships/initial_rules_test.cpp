// The starting relations that two agents take toward each other when they meet on a floor.
#include <algorithm>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Relations form as the agents spawn, so spawning a pair is all that is needed to apply the rules.
// One table covers both directions because some rules are not mutual: a cop is loyal to an upper
// cruster who stays neutral toward the cop.
TEST_F(GameTest, PeopleOfTheseKindsMeetAsTheRuleBookSays) {
    startInArena("Soldier");
    struct Row {
        const char* first;
        const char* second;
        const char* firstToSecond;
        const char* secondToFirst;
        float hate;  ///< of the first toward the second
    };
    // Hate goes with the relation but not at one fixed strength: the feuds between kinds start at
    // 5, the hologram at 25, and the friendly and neutral rows at 0.
    const Row rows[] = {
        {"Cop", "Cop", "Aligned", "Aligned", 0},
        {"Cop", "Cop2", "Aligned", "Aligned", 0},
        {"CopBot", "Cop2", "Aligned", "Aligned", 0},
        {"Cop2", "Mayor", "Aligned", "Aligned", 0},
        {"Cop", "UpperCruster", "Loyal", "Neutral", 0},
        {"Firefighter", "Firefighter", "Aligned", "Aligned", 0},
        {"Gangbanger", "Gangbanger", "Aligned", "Aligned", 0},
        {"Gangbanger", "GangbangerB", "Hateful", "Hateful", 5},
        {"Mafia", "Mafia", "Aligned", "Aligned", 0},
        {"Gorilla", "Gorilla", "Aligned", "Aligned", 0},
        {"Vampire", "WerewolfB", "Hateful", "Hateful", 5},
        {"Soldier", "Cannibal", "Hateful", "Hateful", 5},
        {"Cannibal", "Cannibal", "Aligned", "Aligned", 0},
        {"Cop2", "Cop2", "Aligned", "Aligned", 0},
        {"CopBot", "Mayor", "Aligned", "Aligned", 0},
        {"Hologram", "Slum", "Hateful", "Hateful", 25},
        {"Slum", "Shopkeeper", "Neutral", "Neutral", 0},
    };
    for (const Row& row : rows) {
        const Ref<Agent> first = spawnAgent(row.first, at(3));
        const Ref<Agent> second = spawnAgent(row.second, at(-3));
        const std::string pair = std::string(row.first) + " and " + row.second;
        EXPECT_EQ(first->relationships->GetRel(second), row.firstToSecond) << pair;
        EXPECT_EQ(second->relationships->GetRel(first), row.secondToFirst) << pair;
        EXPECT_FLOAT_EQ(first->relationships->GetRelHate(second), row.hate) << pair;
        // Each pair is removed, and two frames run, before the next pair arrives, so that no pair
        // has to share the floor with agents of an earlier row.
        first->DestroyMe(true);
        second->DestroyMe(true);
        runFrames(2);
    }
}

// The player gathers traits as the test goes on, and each newcomer is spawned after the trait that
// it should react to. Those already there are not asked again, so a fresh agent is needed for each
// step.
TEST_F(GameTest, PlayersAndRobotsAndShopsMeetAsTheRuleBookSays) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("Robot", at(3));
    EXPECT_EQ(robot->relationships->GetRel(player), "Hateful");
    EXPECT_EQ(player->relationships->GetRel(robot), "Hateful");
    EXPECT_FLOAT_EQ(robot->relationships->GetRelHate(player), 5);

    player->statusEffects->AddTrait("Naked");
    const Ref<Agent> keeper = spawnAgent("Shopkeeper", at(-3));
    EXPECT_EQ(keeper->relationships->GetRel(player), "Annoyed") << "a naked customer gets two strikes";
    // The annoyance is backed by a strike count on the record, so both have to be set together.
    EXPECT_EQ(keeper->relationships->GetRelationship(player)->relStrikes, 2);
    const Ref<Agent> cop = spawnAgent("Cop", at(0, 3));
    EXPECT_EQ(cop->relationships->GetRel(player), "Hateful") << "the law hates the naked";

    // Naked is still on the player here. The same kind that was annoyed before is now friendly,
    // which shows that being likeable outweighs it.
    player->statusEffects->AddTrait("Likeable");
    const Ref<Agent> clerk = spawnAgent("Shopkeeper", at(0, -3));
    EXPECT_EQ(clerk->relationships->GetRel(player), "Friendly") << "a likeable naked person is welcome";
}

// Three traits sit on one player at the same time, and each newcomer must answer to the one that
// concerns its kind. The traits come before the spawns because the relation is worked out on
// arrival.
TEST_F(GameTest, LeadersWinTheirOwnKindOver) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddTrait("MafiaAligned");
    player->statusEffects->AddTrait("GenericAgentsAligned");
    player->statusEffects->AddTrait("MechHateTrait");
    const Ref<Agent> mobster = spawnAgent("Mafia", at(3));
    const Ref<Agent> tramp = spawnAgent("Hobo", at(-3));
    const Ref<Agent> thief = spawnAgent("Thief", at(0, 3));
    const Ref<Agent> bystander = spawnAgent("Slum", at(0, -3));
    EXPECT_EQ(mobster->relationships->GetRel(player), "Aligned");
    EXPECT_EQ(tramp->relationships->GetRel(player), "Loyal");
    // This mark is stored on the record next to the relation type and has to be read separately.
    EXPECT_TRUE(thief->relationships->GetRelationship(player)->mechHate);
    // The slum dweller is the control: no mark and a neutral relation show that none of the three
    // traits reaches everybody.
    EXPECT_FALSE(bystander->relationships->GetRelationship(player)->mechHate);
    EXPECT_EQ(bystander->relationships->GetRel(player), "Neutral");
}

// The memo works through its lifetime: while one exists, facts about agents may be remembered, and
// they are dropped when it goes out of scope. The test runs the same pairing under two memos with
// a change of kind in between.
TEST_F(GameTest, AKindIsRememberedOnlyWhileOneSetUpLasts) {
    startInArena("Soldier");
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    {
        // Must live in its own block. If it were still alive after the renaming, the pairing could
        // go on using the old kind.
        const StartingRelationsMemo memo;
        cop->relationships->SetupRelationshipOriginal(other);
        EXPECT_EQ(cop->relationships->GetRel(other), "Neutral");
    }
    other->setAgentName("Cop");
    other->enforcer = true;
    // A second memo is opened on purpose of the check, since remembering is switched on again and
    // yet the new kind must be found.
    const StartingRelationsMemo memo;
    cop->relationships->SetupRelationshipOriginal(other);
    EXPECT_EQ(cop->relationships->GetRel(other), "Aligned") << "a set-up later on reads the kind again";
}

/// What a newcomer's set-up works out of the agents already there is kept from one newcomer to the next, and must be
/// worked out again once their traits or names have changed.
TEST_F(GameTest, ANewcomerMeetsOthersAsTheyAreNow) {
    startInArena("Soldier");
    const Ref<Agent> host = spawnAgent("Slum", at(3));
    host->statusEffects->AddTrait("HatesScientist");
    const Ref<Agent> renamed = spawnAgent("Slum", at(-3));
    // The handle is not needed, but the arrival is: its set-up works out the facts about the two
    // earlier agents, so that there is something outdated to fall back on when they change.
    spawnAgent("Slum", at(0, 3));
    host->statusEffects->AddTrait("DontHitOwnKind");
    // Both are of the same kind, and the host now spares its own kind. The newcomer becomes
    // friendly only if the trait is read anew.
    const Ref<Agent> guest = spawnAgent("Slum", at(0, -3));
    EXPECT_EQ(guest->relationships->GetRel(host), "Friendly") << "a trait gained since the last newcomer";

    renamed->setAgentName("Cop");
    renamed->enforcer = true;
    const Ref<Agent> cop = spawnAgent("Cop", at(3, 3));
    EXPECT_EQ(cop->relationships->GetRel(renamed), "Aligned") << "a kind taken since the last newcomer";
    // The renamed agent's own view is checked too, because a newcomer's arrival sets the relation
    // in both directions.
    EXPECT_EQ(renamed->relationships->GetRel(cop), "Aligned");
}

/// A set-up that pairs everyone leaves out the pairings that no rule is about. Every pairing of a crowd of the kinds,
/// looks, feuds and owners that the rules name must come out of it as it does from the whole book.
TEST_F(GameTest, PairingsThatASetUpLeavesOutComeOutAsTheWholeBookHasThem) {
    // The same crowd is paired three times: without a memo, with a memo pair by pair, and with a
    // memo a row at a time. The first result is the reference, and the shortcuts may not change a
    // single line of it. A new rule that names another kind, trait or flag needs a member in this
    // crowd, or a pairing wrongly left out would go unnoticed.
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Agent>> crowd{player};
    const auto join = [&](std::string type) {
        // The number of members so far picks a cell in a grid nine wide, so that no two stand on
        // the same spot. Number 10 goes to x = 10 % 9 - 4 = -3 and y = 10 / 9 - 3 = -2.
        const int place = crowd.size();
        crowd.add(gc->spawnerMain->SpawnAgent(at(static_cast<float>(place % 9 - 4), static_cast<float>(place / 9 - 3)),
                                              Ref<PlayfieldObject>(), std::move(type)));
        return crowd.last();
    };
    for (const char* kind : {"Cop",        "Cop2",       "CopBot", "UpperCruster", "Mayor",      "Firefighter",
                             "Bartender",  "Shopkeeper", "Clerk",  "OfficeDrone",  "Scientist",  "Gorilla",
                             "Vampire",    "WerewolfB",  "Slave",  "Slavemaster",  "Gangbanger", "GangbangerB",
                             "Mafia",      "Bouncer",    "Guard",  "Robot",        "Cannibal",   "Soldier",
                             "DrugDealer", "Hologram",   "Hobo",   "Thief",        "Slum"}) {
        join(kind);
    }
    for (const char* trait : {"Likeable", "Likeable2", "Unlikeable", "Naked", "Suspicious", "HatesScientist",
                              "HatesGorilla", "HatesCrepes", "HatesBlahds", "CannibalsNeutral", "DontHitOwnKind",
                              "GenericAgentsAligned", "MafiaAligned", "MechHateTrait", "MustPayCops"}) {
        join("Slum")->statusEffects->AddTrait(trait);
    }
    const Ref<Agent> battler = join("Slum");
    // Two battlers are needed, since a rule about a pair of them cannot show with one.
    battler->arenaBattler = true;
    join("Slum")->arenaBattler = true;
    // Two coworkers and a neighbour under one roof, and shop workers with owners of their own.
    for (const int owner : {4, 4, 5}) {
        const Ref<Agent> worker = join("Slum");
        worker->ownerID = owner;
        worker->setStartingChunk(7);
    }
    // A doorman and a guard for every owner of that roof, whom only their kind's rules are about.
    for (const char* kind : {"Bouncer", "Guard"}) {
        const Ref<Agent> keeper = join(kind);
        keeper->ownerID = 99;
        keeper->setStartingChunk(7);
    }
    // Stays without trait, owner or flag until the very end, where it is changed after the memos
    // are gone.
    const Ref<Agent> passerBy = join("Slum");
    for (int index = 0; index < crowd.size(); ++index) {
        if (oneOf(crowd[index]->agentName(), {"Shopkeeper", "Clerk", "OfficeDrone", "Bartender"})) {
            // The position in the crowd makes each owner different: the shopkeeper at index 8 gets
            // 18. The numbers start above the 4 and 5 used for the workers and stay below the
            // keepers' 99, so no owner is shared by accident.
            crowd[index]->ownerID = 10 + index;
        }
    }
    runFrames(3);

    // Puts the crowd back to where it was before a pairing. Guilt needs its own reset because it
    // is stored on the agent and not in the records; left over from one run, it would show up in
    // the next snapshot and hide a difference.
    const auto startOver = [&] {
        for (const Ref<Agent>& someone : crowd) {
            for (const Shared<Relationship>& record : someone->relationships->RelList) {
                record->RevertRelationship(true);
            }
            someone->objectMultAgent->setMustBeGuilty(false);
        }
    };
    // Goes through ordered pairs, so two agents are set up once from each side. With 53 members
    // that makes 53 * 52 = 2756 calls.
    const auto meetAll = [&] {
        for (const Ref<Agent>& first : crowd) {
            for (const Ref<Agent>& second : crowd) {
                if (first != second) {
                    first->relationships->SetupRelationshipOriginal(second);
                }
            }
        }
    };
    // Turns the state into text, one line per ordered pair in a fixed order, so that two runs can
    // be compared as plain vectors and a failure names the agents involved. A new field that the
    // rules write must be added here, or a difference in it stays invisible.
    const auto relations = [&] {
        std::vector<std::string> lines;
        for (const Ref<Agent>& first : crowd) {
            for (const Ref<Agent>& second : crowd) {
                const Shared<Relationship> record = first->relationships->GetRelationship(second);
                lines.push_back(first->agentName() + " to " + second->agentName() + ": " + record->relType + " " +
                                std::to_string(record->relHate) + " " + std::to_string(record->relStrikes) +
                                (record->secretHate ? " secret" : "") + (record->mechHate ? " mech" : "") +
                                (second->objectMultAgent->mustBeGuilty() ? " guilty" : ""));
            }
        }
        return lines;
    };
    // No memo is alive during this run, so nothing can be remembered or left out, and that makes
    // it the reference.
    startOver();
    meetAll();
    const std::vector<std::string> wholeBook = relations();
    startOver();
    {
        const StartingRelationsMemo memo;
        meetAll();
    }
    EXPECT_EQ(relations(), wholeBook);
    startOver();
    {
        const StartingRelationsMemo memo;
        for (const Ref<Agent>& first : crowd) {
            // The whole crowd is passed, including the agent itself, so one call stands for a full
            // row of the double loop above.
            first->relationships->setUpStartingRelationsWith(crowd);
        }
    }
    EXPECT_EQ(relations(), wholeBook) << "a level's start meets everyone a row at a time";
    // Guards against an empty comparison: if nearly all lines read neutral, the runs would agree
    // without proving anything. A line with a mark such as guilty after the numbers does not end
    // in this text and is counted too.
    EXPECT_GT(std::ranges::count_if(wholeBook,
                                    [](const std::string& line) { return !line.ends_with(": Neutral 0.000000 0"); }),
              100)
        << "the crowd is one that many rules are about";

    // The flag is set after both memos have ended. Had the earlier finding that the passer-by is
    // no battler outlived them, the pair would stay as it was.
    passerBy->arenaBattler = true;
    passerBy->relationships->SetupRelationshipOriginal(battler);
    EXPECT_EQ(passerBy->relationships->GetRel(battler), "Aligned") << "once the set-up is over, flags are read again";
}

// Covers two exceptions that come before the table of kinds. A robot is used because it normally
// hates the player, so a rule applied by mistake would show at once.
TEST_F(GameTest, NothingChangesInTheHomeBaseAndPlayersAreAlwaysAligned) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> robot = spawnAgent("Robot", at(3));
    const std::string floorType = gc->levelType;
    gc->levelType = "HomeBase";
    // Neutral is set by hand, as the two already met as enemies at the spawn. In the home base the
    // set-up must leave that value alone.
    robot->relationships->SetRelInitial(player, "Neutral");
    robot->relationships->SetupRelationshipOriginal(player);
    EXPECT_EQ(robot->relationships->GetRel(player), "Neutral");
    // The floor type is shared by the whole game and has to be back before the next set-up, which
    // would otherwise change nothing.
    gc->levelType = floorType;
    // Having a player colour is enough to make the robot count as a player, and that overrules the
    // hate between robots and players.
    robot->setPlayerColor(2);
    robot->relationships->SetupRelationshipOriginal(player);
    EXPECT_EQ(robot->relationships->GetRel(player), "Aligned") << "two that count as players";
    EXPECT_EQ(player->relationships->GetRel(robot), "Aligned");
}

// There are two ways to ask: by the name of a kind, before anyone of it exists, and by an actual
// agent, whose traits can be taken into account. The visitor is acceptable at first and is turned
// down after gaining the trait.
TEST_F(GameTest, RescuePairingsAvoidFeuds) {
    startInArena("Soldier");
    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(3));
    const Ref<Agent> visitor = spawnAgent("Slum", at(-3));
    EXPECT_FALSE(gorilla->relationships->RelForRescueQuestOkayMult("Scientist"));
    EXPECT_TRUE(gorilla->relationships->RelForRescueQuestOkayMult("Gangbanger"));
    EXPECT_TRUE(gorilla->relationships->RelForRescueQuestOkay(visitor));
    visitor->statusEffects->AddTrait("HatesGorilla");
    EXPECT_FALSE(gorilla->relationships->RelForRescueQuestOkay(visitor));
    // The hate is on the visitor's side only, yet both orders of asking must refuse.
    EXPECT_FALSE(visitor->relationships->RelForRescueQuestOkay(gorilla)) << "either way round";
}

}  // namespace
}  // namespace gorvanth
