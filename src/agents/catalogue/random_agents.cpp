/*
 * Registers the fixed table of agent groups as random lists in the "Agents" category. fillAgents
 * hands each row to registerWeightedNames, which needs gc->rnd to exist by then. There is one list
 * to a row, with no variants by difficulty.
 */
#include "agents/catalogue/random_agents.h"

#include "agents/catalogue/weighted_names.h"

namespace gorvanth {
namespace {

// One row of the table, which becomes one random list.
struct Population {
    // The full list name, used as it stands with nothing added.
    const char* name;
    // A type given without a number has the default weight of 3, not 1. In ParkHomeAgent the
    // weights are 12, 3, 3 and 3, so Cannibal has 12 of the 21 copies. In DowntownAgent a bare
    // Hobo weighs less than a Worker at 5.
    WeightedNames types;
};

/// The order of lists and names decides the run of random numbers, and so what a seed gives.
// clang-format off
const Population kPopulations[] = {
    {"BlueCollars", {{"Bouncer"}, {"Firefighter"}, {"Worker"}}},
    {"BusinessOwners", {{"Shopkeeper"}, {"Bartender"}}},
    {"Creatures", {{"Alien"}, {"Cannibal"}, {"Ghost"}, {"Gorilla"}, {"Vampire"}, {"WerewolfB"}, {"Zombie"}}},
    {"Entertainers", {{"Athlete"}, {"Musician"}}},
    {"Fighters", {{"Guard"}, {"Soldier"}}},
    {"GangbangerType", {{"Gangbanger"}, {"GangbangerB"}}},
    {"GuardType", {{"Guard"}}},
    {"SlumsAgent", {{"Hobo", 7}, {"DrugDealer", 6}, {"Gangbanger", 5}, {"GangbangerB", 5}, {"Thief", 5}, {"Worker", 5},
      {"Scientist", 5}, {"Hacker", 5}, {"Doctor", 5}, {"OfficeDrone", 5}}},
    {"ParkAgent", {{"Hobo", 7}, {"DrugDealer", 2}, {"OfficeDrone", 1}, {"Gorilla", 1}, {"Vampire", 1}}},
    {"ParkHomeAgent", {{"Cannibal", 12}, {"Vampire"}, {"Gorilla"}, {"OfficeDrone"}}},
    {"UptownHomeAgent", {{"UpperCruster", 12}, {"Vampire"}, {"Mafia"}, {"OfficeDrone", 5}}},
    {"CaveAgent", {{"Cannibal"}, {"Gorilla"}}},
    {"DowntownAgent", {{"Hobo"}, {"UpperCruster", 10}, {"DrugDealer", 6}, {"Gangbanger", 5}, {"GangbangerB", 5},
      {"Worker", 5}, {"Scientist", 5}, {"Hacker", 5}, {"Doctor", 5}, {"OfficeDrone", 5}}},
    {"UptownAgent", {{"UpperCruster", 5}, {"Businessman", 5}, {"Scientist", 5}, {"Doctor", 5}, {"Mafia", 5},
      {"OfficeDrone", 5}}},
    {"HideoutAgent", {{"DrugDealer"}, {"Gangbanger"}, {"GangbangerB"}, {"Thief"}}},
    {"HideoutAgentIndustrial", {{"Worker"}}},
    {"Hooligans", {{"DrugDealer"}, {"Gangbanger"}, {"GangbangerB"}, {"Hobo"}, {"Thief"}}},
    {"HooligansNoGangbangers", {{"DrugDealer"}, {"Hobo"}, {"Thief"}}},
    {"LawWorkers", {{"Cop"}, {"Cop2"}}},
    {"LabSpecimens", {{"Gorilla", 9}, {"Zombie", 1}}},
    {"WhiteCollars", {{"Businessman"}, {"Doctor"}, {"OfficeDrone"}, {"Scientist"}}},
    {"Kidnapped", {{"DrugDealer", 6}, {"Worker", 5}, {"Scientist", 5}, {"Hacker", 5}, {"Doctor", 5},
      {"OfficeDrone", 5}}},
    {"ArenaBattler", {{"Wrestler"}}},
};
// clang-format on

}  // namespace

// Goes through the rows in table order and remembers nothing, so calling it twice registers each
// name twice.
void RandomAgents::fillAgents() {
    for (const Population& population : kPopulations) {
        registerWeightedNames(population.name, "Agents", population.types);
    }
}

}  // namespace gorvanth
