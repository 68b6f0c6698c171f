/*
 * Registers random lists of weapons and armour from a fixed table. Each row becomes five lists,
 * named by the row's name plus a difficulty from 1 to 5, and a row with a war zone list gets one
 * more. fillAgentWeapons walks the table once, repeats a row's last list where the row is short,
 * and passes each result to registerWeightedNames, which builds it through gc->rnd. So gc and its
 * rnd must exist before the call. No record is kept of having run, so a second call would register
 * the same names again.
 */
#include "agents/catalogue/random_agent_weapons.h"

#include "agents/catalogue/weighted_names.h"

namespace gorvanth {
namespace {

// How many numbered lists each row yields, whatever the number it spells out. Raising this to 6
// would need no change to the table: each row would gain a list ending in 6, holding the same
// names as the last list it gives.
constexpr int kDifficulties = 5;

// One row of the table. The rows hold vectors, so they are built when the program starts up and
// not at compile time. Code that runs during the start-up of another source file can't rely on
// them being there yet.
struct Arsenal {
    // The stem of the list names, not a full name: "CopWeapon" is registered as "CopWeapon1" to
    // "CopWeapon5". Code that asks for a list must add the number or the "WarZone" ending.
    const char* name;
    /// From difficulty 1 up. The last one given stands for all that follow.
    std::vector<WeightedNames> byDifficulty;
    // Left empty by a row that doesn't give it, which means that no such list is registered. Only
    // the CannibalWeapon and SoldierWeapon rows give one. It stands apart from difficulty: there
    // is one list for the row, not five.
    WeightedNames warZone;
};

/// The order of lists and names decides the run of random numbers, and so what a seed gives.
// clang-format off
const Arsenal kArsenals[] = {
    {"BountyHunterWeapon", {{{"Knife", 4}, {"BaseballBat", 4}, {"Axe", 4}, {"Pistol", 6}, {"Shotgun", 6}}}},
    {"InvaderWeapon", {
        {{"Empty", 8}, {"Knife", 8}, {"BaseballBat", 8}, {"Sword", 4}, {"Axe", 0}, {"Sledgehammer", 0}, {"Pistol", 4},
         {"Shotgun", 2}, {"Revolver", 0}, {"MachineGun", 0}, {"Flamethrower", 0}},
        {{"Empty", 4}, {"Knife", 4}, {"BaseballBat", 8}, {"Sword", 8}, {"Axe", 4}, {"Sledgehammer", 0}, {"Pistol", 8},
         {"Shotgun", 4}, {"Revolver", 0}, {"MachineGun", 0}, {"Flamethrower", 0}},
        {{"Empty", 0}, {"Knife", 4}, {"BaseballBat", 8}, {"Sword", 8}, {"Axe", 8}, {"Sledgehammer", 2}, {"Pistol", 8},
         {"Shotgun", 8}, {"Revolver", 4}, {"MachineGun", 0}, {"Flamethrower", 0}},
        {{"Empty", 0}, {"Knife", 2}, {"BaseballBat", 4}, {"Sword", 4}, {"Axe", 8}, {"Sledgehammer", 4}, {"Pistol", 8},
         {"Shotgun", 8}, {"Revolver", 8}, {"MachineGun", 4}, {"Flamethrower", 2}},
        {{"Empty", 0}, {"Knife", 2}, {"BaseballBat", 4}, {"Sword", 4}, {"Axe", 8}, {"Sledgehammer", 4}, {"Pistol", 12},
         {"Shotgun", 12}, {"Revolver", 12}, {"MachineGun", 6}, {"Flamethrower", 3}},
    }},
    {"MechPilotTargetWeapon", {
        {{"Empty", 1}, {"Knife", 2}, {"BaseballBat", 2}, {"Sword", 0}, {"Axe", 0}, {"Sledgehammer", 0}, {"Pistol", 12},
         {"Shotgun", 6}, {"Revolver", 2}, {"MachineGun", 0}, {"Flamethrower", 0}},
        {{"Empty", 0}, {"Knife", 2}, {"BaseballBat", 2}, {"Sword", 2}, {"Axe", 0}, {"Sledgehammer", 0}, {"Pistol", 8},
         {"Shotgun", 8}, {"Revolver", 4}, {"MachineGun", 0}, {"Flamethrower", 0}},
        {{"Empty", 0}, {"Knife", 0}, {"BaseballBat", 2}, {"Sword", 2}, {"Axe", 2}, {"Sledgehammer", 2}, {"Pistol", 8},
         {"Shotgun", 8}, {"Revolver", 8}, {"MachineGun", 2}, {"Flamethrower", 0}},
        {{"Empty", 0}, {"Knife", 0}, {"BaseballBat", 0}, {"Sword", 2}, {"Axe", 2}, {"Sledgehammer", 2}, {"Pistol", 8},
         {"Shotgun", 8}, {"Revolver", 8}, {"MachineGun", 4}, {"Flamethrower", 2}},
        {{"Empty", 0}, {"Knife", 0}, {"BaseballBat", 0}, {"Sword", 2}, {"Axe", 4}, {"Sledgehammer", 4}, {"Pistol", 8},
         {"Shotgun", 12}, {"Revolver", 12}, {"MachineGun", 16}, {"Flamethrower", 8}},
    }},
    {"AlienWeapon", {{{"Empty", 8}}}},
    {"AssassinWeapon", {{{"Sword", 8}}}},
    {"AthleteWeapon", {{{"Empty", 1}, {"BaseballBat", 1}}, {{"BaseballBat", 8}}}},
    {"BartenderWeapon", {{{"Empty", 8}}, {{"Empty", 8}, {"Shotgun", 8}}, {{"Shotgun", 8}}}},
    {"BouncerWeapon", {
        {{"BaseballBat", 8}},
        {{"BaseballBat", 8}},
        {{"BaseballBat", 8}},
        {{"BaseballBat", 8}, {"Sledgehammer", 8}},
        {{"Sledgehammer", 8}},
    }},
    {"BusinessmanWeapon", {
        {{"Empty", 8}},
        {{"Empty", 8}, {"Axe", 2}},
        {{"Empty", 8}, {"Axe", 3}},
        {{"Empty", 8}, {"Axe", 4}},
    }},
    {"ButlerBotWeapon", {{{"Duster", 8}}}},
    {"CannibalWeapon", {
        {{"Empty", 8}},
        {{"Empty", 6}, {"Knife", 2}, {"Axe", 2}},
        {{"Empty", 4}, {"Axe", 4}},
        {{"Axe", 8}},
    }, {{"Axe", 4}, {"Knife", 4}, {"MachineGun", 2}, {"Revolver", 2}, {"Shotgun", 8}}},
    {"ClerkWeapon", {
        {{"Empty", 1}},
        {{"Empty", 2}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 2}},
    }},
    {"ComedianWeapon", {{{"Empty", 8}}}},
    {"CopWeapon", {
        {{"PoliceBaton", 8}},
        {{"PoliceBaton", 2}, {"Pistol", 1}},
        {{"PoliceBaton", 1}, {"Pistol", 2}},
        {{"Pistol", 8}},
    }},
    {"Cop2Weapon", {{{"PoliceBaton", 8}}, {{"Pistol", 8}}, {{"Shotgun", 8}, {"Revolver", 4}, {"MachineGun", 8}}}},
    {"CopBotWeapon", {
        {{"PoliceBaton", 8}},
        {{"Pistol", 8}},
        {{"Shotgun", 8}, {"Flamethrower", 8}},
        {{"Shotgun", 8}, {"MachineGun", 8}, {"Flamethrower", 8}},
    }},
    {"CourierWeapon", {{{"Empty", 8}}}},
    {"DemolitionistWeapon", {{{"Empty", 8}}, {{"Grenade", 8}}}},
    {"DoctorWeapon", {{{"Empty", 8}}, {{"Empty", 8}}, {{"Empty", 4}}}},
    {"DrugDealerWeapon", {
        {{"Empty", 8}},
        {{"Empty", 1}, {"Knife", 1}, {"BaseballBat", 1}},
        {{"Knife", 2}, {"Pistol", 2}, {"BaseballBat", 1}},
        {{"Pistol", 2}, {"BaseballBat", 1}},
        {{"BaseballBat", 1}, {"Pistol", 3}},
    }},
    {"FirefighterWeapon", {
        {{"Empty", 1}},
        {{"Empty", 1}, {"Axe", 1}, {"Wrench", 1}},
        {{"Axe", 1}, {"Wrench", 1}},
        {{"Axe", 8}},
    }},
    {"GangbangerWeapon", {
        {{"Empty", 2}, {"Knife", 1}},
        {{"Knife", 2}, {"BaseballBat", 1}, {"Pistol", 1}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 1}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 2}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 3}},
    }},
    {"GangbangerBWeapon", {
        {{"Empty", 2}, {"Knife", 1}},
        {{"Knife", 2}, {"BaseballBat", 1}, {"Pistol", 1}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 1}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 2}},
        {{"Knife", 1}, {"BaseballBat", 1}, {"Pistol", 3}},
    }},
    {"GhostWeapon", {{{"Empty", 8}}}},
    {"GorillaWeapon", {{{"Empty", 8}}}},
    {"GuardWeapon", {
        {{"Empty", 1}, {"BaseballBat", 1}},
        {{"BaseballBat", 1}, {"Pistol", 1}},
        {{"BaseballBat", 1}, {"Pistol", 1}},
        {{"Pistol", 1}},
    }},
    {"Guard2Weapon", {
        {{"Empty", 1}, {"BaseballBat", 1}},
        {{"BaseballBat", 1}, {"Pistol", 1}},
        {{"BaseballBat", 1}, {"Pistol", 1}},
        {{"Pistol", 1}},
    }},
    {"HackerWeapon", {{{"Empty", 8}}}},
    {"HoboWeapon", {{{"Empty", 8}}}},
    {"MafiaWeapon", {
        {{"Empty", 2}},
        {{"Knife", 2}},
        {{"Knife", 8}, {"MachineGun", 2}},
        {{"BaseballBat", 2}, {"Shotgun", 3}, {"MachineGun", 3}},
        {{"BaseballBat", 2}, {"Shotgun", 3}, {"Revolver", 3}, {"MachineGun", 3}},
    }},
    {"MayorWeapon", {{{"Empty", 8}}}},
    {"MechPilotWeapon", {{{"Empty", 8}}}},
    {"MechFilledWeapon", {{{"Empty", 8}}}},
    {"MechEmptyWeapon", {{{"Empty", 8}}}},
    {"MusicianWeapon", {{{"Empty", 8}}}},
    {"OfficeDroneWeapon", {
        {{"Empty", 1}},
        {{"Empty", 2}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 1}},
        {{"Empty", 1}, {"Pistol", 2}},
    }},
    {"ResistanceLeaderWeapon", {{{"Empty", 8}}}},
    {"RobotWeapon", {{{"RocketLauncherInf", 1}}}},
    {"RobotPlayerWeapon", {{{"Empty", 8}}}},
    {"ScientistWeapon", {{{"Empty", 1}}, {{"Empty", 1}, {"Knife", 1}}, {{"Empty", 1}, {"Knife", 1}}, {{"Knife", 1}}}},
    {"ShopkeeperWeapon", {{{"Empty", 8}}, {{"Shotgun", 8}}}},
    {"SlaveWeapon", {{{"Empty", 8}}}},
    {"SlavemasterWeapon", {
        {{"Sword", 1}},
        {{"Sword", 1}, {"Axe", 1}},
        {{"Sword", 1}, {"Axe", 1}, {"Sledgehammer", 1}},
        {{"Axe", 1}, {"Sledgehammer", 1}},
        {{"Sledgehammer", 1}},
    }},
    {"SoldierWeapon", {
        {{"Empty", 2}},
        {{"Knife", 2}},
        {{"Knife", 8}, {"MachineGun", 2}},
        {{"Knife", 2}, {"MachineGun", 2}},
        {{"MachineGun", 2}},
    }, {{"MachineGun", 8}}},
    {"SoldierArmor", {
        {{"Empty", 4}},
        {{"Empty", 4}},
        {{"Empty", 8}, {"SoldierHelmet", 4}},
        {{"Empty", 4}, {"SoldierHelmet", 4}},
        {{"SoldierHelmet", 4}},
    }},
    {"ThiefWeapon", {{{"Empty", 8}}, {{"Empty", 1}, {"Crowbar", 1}, {"Knife", 1}}}},
    {"UpperCrusterWeapon", {{{"Empty", 8}}}},
    {"VampireWeapon", {{{"Empty", 8}}}},
    {"WerewolfWeapon", {{{"Empty", 8}}}},
    {"WerewolfBWeapon", {{{"Empty", 8}}}},
    {"WorkerWeapon", {
        {{"Empty", 8}},
        {{"Empty", 1}, {"Axe", 1}, {"Wrench", 1}},
        {{"Axe", 1}},
        {{"Axe", 1}},
        {{"Sledgehammer", 1}},
    }},
    {"WorkerArmor", {{{"Empty", 3}, {"HardHat", 3}}, {{"Empty", 3}, {"HardHat", 3}}, {{"HardHat", 8}}}},
    {"WrestlerWeapon", {{{"Empty", 8}}}},
    {"ZombieWeapon", {{{"Empty", 8}}}},
};
// clang-format on

}  // namespace

// A row's numbered lists are registered in rising order, then its war zone list, and then the next
// row follows. Turning the loops inside out, with difficulty outermost, would change the order of
// the lists even with the table untouched, and so what a seed gives.
void RandomAgentWeapons::fillAgentWeapons() {
    for (const Arsenal& arsenal : kArsenals) {
        // Held as a std::string because both endings are added to it: a bare char pointer plus the
        // literal "WarZone" would not compile.
        const std::string name = arsenal.name;
        // Counts from 1 because the number goes straight into the list name. It is a std::size_t
        // so that std::min below gets two arguments of one type, the other being the vector's
        // size.
        for (std::size_t difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
            // Clamps to the last list given, then turns the 1-based difficulty into an index.
            // BartenderWeapon gives three lists, so difficulties 1, 2 and 3 take indexes 0, 1 and
            // 2, and difficulty 4 gives min(4, 3) - 1 = 2 again, as does 5. A row must give at
            // least one list: with none, the minimum is 0, and taking 1 from it wraps round to a
            // huge unsigned index.
            const WeightedNames& weapons = arsenal.byDifficulty[std::min(difficulty, arsenal.byDifficulty.size()) - 1];
            // The armour rows, SoldierArmor and WorkerArmor, go into the same category as the
            // weapons. Names of weight 0, as in InvaderWeapon, are passed on too and not filtered
            // out.
            registerWeightedNames(name + std::to_string(difficulty), "AgentWeapons", weapons);
        }
        // Without this test each row would get a war zone list, mostly with no elements. As it
        // stands, "SoldierWeaponWarZone" is registered and "CopWeaponWarZone" is not.
        if (!arsenal.warZone.empty()) {
            registerWeightedNames(name + "WarZone", "AgentWeapons", arsenal.warZone);
        }
    }
}

}  // namespace gorvanth
