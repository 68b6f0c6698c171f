/*
 * Registers three weighted lists of item names for each agent type in a fixed table, one list per
 * pocket, all under the category "Agents". The table is plain data; the only work is building each
 * list's name from the type and the pocket's number and passing the list on. The weights of the
 * second and third pockets are derived from two shared constants, so changing one of those shifts
 * many rows together.
 */
#include "agents/catalogue/random_agent_items.h"

#include "agents/catalogue/weighted_names.h"
#include "core/random_selection.h"

namespace gorvanth {
namespace {

// The second and third pockets are empty so many times in ten. The rest goes to one name, or in halves to two.
constexpr int kEmpty2 = RandomSelection::emptyStandard2;
// The rest is what 10 leaves after the empty share: an empty share of 6 would leave 4, and halves
// of 2. The division drops a remainder, so with a rest of 3 each half is 1 and the two together
// fall one short. An empty share of 10 would leave a weight of 0.
constexpr int kRest2 = 10 - kEmpty2;
constexpr int kHalf2 = kRest2 / 2;
constexpr int kEmpty3 = RandomSelection::emptyStandard3;
constexpr int kRest3 = 10 - kEmpty3;
constexpr int kHalf3 = kRest3 / 2;

struct Pockets {
    const char* type;
    WeightedNames first;
    // A row that names only its first pocket gets these defaults, so its second and third lists
    // hold nothing but "Empty". They are still registered, and a draw from them finds a list.
    WeightedNames second = {{"Empty", kEmpty2}};
    WeightedNames third = {{"Empty", kEmpty3}};
};

/// The order of lists and names decides the run of random numbers, and so what a seed gives.
const Pockets kPockets[] = {
    {"Alien", {{"Empty"}}},
    {"Assassin", {{"Empty"}}},
    {"Athlete",
     {{"Empty", 6}, {"Steroids"}},
     {{"Empty", kEmpty2}, {"Drugs", kHalf2}, {"Food", kHalf2}},
     {{"Empty", kEmpty3}, {"Food", kRest3}}},
    {"Bartender", {{"Alcohol"}}, {{"Empty", kEmpty2}, {"Alcohol", kRest2}}, {{"Empty", kEmpty3}, {"Drugs", kRest3}}},
    {"Bouncer",
     {{"Alcohol"}, {"Food"}},
     {{"Empty", kEmpty2}, {"Alcohol", kRest2}},
     {{"Empty", kEmpty3}, {"Food", kRest3}}},
    {"Businessman", {{"Drugs"}, {"Food"}}, {{"Food", kEmpty2}}, {{"Empty", kEmpty3}, {"Food", kRest3}}},
    {"ButlerBot", {{"Empty"}}},
    {"Cannibal", {{"Rock"}}},
    {"Caveman", {{"Rock"}}, {{"Empty", kEmpty2}, {"Food", kRest2}}},
    {"Cop", {{"Empty", 10}}, {{"Empty", kEmpty2}, {"Food", kRest2}}, {{"Empty", kEmpty3}, {"Food", kRest3}}},
    {"Cop2", {{"Empty", 10}}, {{"Empty", kEmpty2}, {"Food", kRest2}}, {{"Empty", kEmpty3}, {"Food", kRest3}}},
    {"CopBot", {{"Empty"}}},
    {"Courier", {{"Empty"}}},
    {"Demolitionist", {{"Empty"}}},
    {"Doctor",
     {{"Empty", 6}, {"Medical"}},
     {{"Empty", kEmpty2}, {"Medical", kHalf2}, {"Science", kHalf2}},
     {{"Empty", kEmpty3}, {"Science", kHalf3}, {"Tech", kHalf3}}},
    {"DrugDealer", {{"Drugs"}}, {{"Drugs"}}, {{"Empty", kEmpty3}, {"Drugs", kRest3}}},
    {"Firefighter",
     {{"Empty", 10}},
     {{"Empty", kEmpty2}, {"FireproofSuit", kRest2}},
     {{"Empty", kEmpty3}, {"Medical", kRest3}}},
    {"Gangbanger",
     {{"Alcohol"}, {"Drugs"}},
     {{"Empty", kEmpty2}},
     {{"Empty", kEmpty3}, {"Alcohol", kHalf3}, {"Drugs", kHalf3}}},
    {"GangbangerB",
     {{"Alcohol"}, {"Drugs"}},
     {{"Empty", kEmpty2}},
     {{"Empty", kEmpty3}, {"Alcohol", kHalf3}, {"Drugs", kHalf3}}},
    {"Ghost", {{"Empty", kEmpty2}}},
    {"Gorilla", {{"Empty", 6}, {"Banana"}}},
    {"Guard", {{"Food"}}, {{"Empty", kEmpty2}}, {{"Empty", kEmpty3}, {"Tool", kRest3}}},
    {"Hacker", {{"Tech"}}, {{"Empty", kEmpty2}, {"Science", kRest2}}, {{"Empty", kEmpty3}, {"Tool", kRest3}}},
    {"Hobo", {{"Empty"}, {"Alcohol"}, {"Everyday", 1}}},
    {"MechPilot", {{"Empty"}}},
    {"MechFilled", {{"Empty"}}},
    {"MechEmpty", {{"Empty"}}},
    {"Musician", {{"Food"}, {"Drugs"}, {"Everyday"}}, {{"Empty", kEmpty2}, {"Drugs", kRest2}}},
    {"OfficeDrone", {{"Empty"}, {"Alcohol"}, {"Food"}}, {{"Empty", kEmpty2}, {"Tech", kRest2}}},
    {"ResistanceLeader", {{"Empty", kEmpty3}}, {{"Empty", kEmpty3}}},
    {"Robot", {{"RocketLauncher"}}, {{"TimeBomb", kEmpty2}}, {{"Giantizer", kEmpty3}}},
    {"RobotPlayer", {{"Empty"}}},
    {"Scientist",
     {{"Science"}},
     {{"Empty", kEmpty2}, {"Science", kHalf2}, {"Tech", kHalf2}},
     {{"Empty", kEmpty3}, {"Tech", kRest3}}},
    {"Shopkeeper", {{"Empty", 10}}},
    {"Slave", {{"Rock"}, {"Food"}, {"Lockpick"}}},
    {"Slavemaster", {{"Empty", 10}}},
    {"Soldier",
     {{"Empty"}, {"Grenade"}},
     {{"Empty", kEmpty2}, {"Grenade", kRest2}},
     {{"Empty", kEmpty3}, {"Medical", kRest3}}},
    {"Thief", {{"Empty"}, {"Lockpick"}}, {{"Empty", kEmpty2}}, {{"Empty", kEmpty3}, {"SafeCrackingTool", kRest3}}},
    {"Mafia",
     {{"Alcohol"}, {"Drugs"}},
     {{"Empty", kEmpty2}},
     {{"Empty", kEmpty3}, {"Alcohol", kHalf3}, {"Drugs", kHalf3}}},
    {"Mayor", {{"Empty"}}},
    {"UpperCruster", {{"Empty"}, {"Food"}, {"Everyday", 1}}, {{"Empty", kEmpty2}, {"Tool", kRest2}}},
    {"Vampire", {{"Empty"}}, {{"Empty", kEmpty2}, {"Weird", kRest2}}},
    {"Werewolf", {{"Empty"}}},
    {"WerewolfB", {{"Empty"}}},
    {"Worker",
     {{"Empty", 10}, {"Wrench"}},
     {{"Empty", kEmpty2}, {"Tool", kRest2}},
     {{"Empty", kEmpty3}, {"Medical", kRest3}}},
    {"Zombie", {{"Empty"}}},
};

}  // namespace

// Walks the table from top to bottom and each row from first to third pocket, which fixes the
// order of registration. A new row therefore belongs where it does not disturb that order for
// existing seeds.
void RandomAgentItems::fillAgentItems() {
    for (const Pockets& pockets : kPockets) {
        // Made a `std::string` so that the number can be joined on. "Cop" gives "Cop1", "Cop2" and
        // "Cop3", while the type "Cop2" gives "Cop21", "Cop22" and "Cop23", so the two do not
        // collide.
        const std::string type = pockets.type;
        // Saved runs know the mechs' first lists without a number.
        registerWeightedNames(oneOf(type, {"MechFilled", "MechEmpty"}) ? type : type + "1", "Agents", pockets.first);
        // From the second pocket on the mechs follow the common pattern: "MechFilled" is followed
        // by "MechFilled2" and "MechFilled3".
        registerWeightedNames(type + "2", "Agents", pockets.second);
        registerWeightedNames(type + "3", "Agents", pockets.third);
    }
}

}  // namespace gorvanth
