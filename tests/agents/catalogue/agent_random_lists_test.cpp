// The looks, kinds, pockets and weapons of agents, drawn from their named bags with a controller that runs no level.
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class AgentRandomListsTest : public EngineTest {
protected:
    // The node is switched off before the controller is added, so its parts can be used without
    // the controller starting up. The session data and the selection are attached before the lists
    // are loaded.
    AgentRandomListsTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        gc->sessionData = node->add<SessionData>();
        gc->rnd = node->add<RandomSelection>();
        gc->rnd->LoadRandomness();
    }

    // Counts how often each name comes up. A name that is never drawn has no entry at all, rather
    // than a zero.
    static Map<std::string, int> draw(const std::string& list, const std::string& category, int times) {
        Map<std::string, int> counts;
        for (int draw = 0; draw < times; ++draw) {
            ++counts.getOrAdd(gc->rnd->RandomSelect(list, category));
        }
        return counts;
    }

    // Reads the names straight from the loaded table, without drawing, so no bag is used up.
    static List<std::string> membersOf(std::string_view list) {
        List<std::string> names;
        for (const Shared<RandomElement>& element : gc->rnd->randomListTableStatic[list]->elementList) {
            names.add(element->rName);
        }
        return names;
    }

    Ref<Node> node;
};

TEST_F(AgentRandomListsTest, OneCycleOfAFreshBagGivesEveryNameAsOftenAsItsWeight) {
    struct Row {
        const char* list;
        const char* category;
        // The number of draws that empties the bag once, which is the sum of all its weights.
        // LabSpecimens holds 9 and 1, so 10 draws must give exactly 9 Gorilla and 1 Zombie,
        // whatever their order.
        int cycle;
        // Need not list every name: the three of SkinColor make 52 of its 100 draws. A 0 says that
        // the name must not come up in the whole cycle.
        List<std::pair<std::string, int>> expected;
    };
    const Row rows[] = {
        {"SkinColor", "SkinColors", 100, {{"WhiteSkin", 28}, {"GoldSkin", 12}, {"BlackSkin", 12}}},
        {"FacialHairStyles", "HairTypes", 35, {{"None", 21}, {"MustacheCircus", 2}, {"Beard", 4}}},
        {"LabSpecimens", "Agents", 10, {{"Gorilla", 9}, {"Zombie", 1}}},
        {"SlumsAgent", "Agents", 53, {{"Hobo", 7}, {"DrugDealer", 6}, {"OfficeDrone", 5}}},
        {"UptownHomeAgent", "Agents", 23, {{"UpperCruster", 12}, {"Mafia", 3}, {"OfficeDrone", 5}}},
        {"GuardType", "Agents", 3, {{"Guard", 3}}},
        {"InvaderWeapon1", "AgentWeapons", 34, {{"Empty", 8}, {"Shotgun", 2}, {"Axe", 0}, {"MachineGun", 0}}},
        {"MechPilotTargetWeapon5", "AgentWeapons", 66, {{"Knife", 0}, {"MachineGun", 16}, {"Flamethrower", 8}}},
        {"SoldierArmor3", "AgentWeapons", 12, {{"Empty", 8}, {"SoldierHelmet", 4}}},
        {"Cop2Weapon5", "AgentWeapons", 20, {{"Shotgun", 8}, {"Revolver", 4}, {"MachineGun", 8}}},
        {"Robot1", "Agents", 3, {{"RocketLauncher", 3}}},
        {"Robot2", "Agents", 5, {{"TimeBomb", 5}}},
        {"Robot3", "Agents", 8, {{"Giantizer", 8}}},
    };
    for (const Row& row : rows) {
        // Each row has a list of its own, so its bag is still full here; earlier draws from it
        // would shift the counts.
        const Map<std::string, int> counts = draw(row.list, row.category, row.cycle);
        for (const auto& [name, times] : row.expected) {
            EXPECT_EQ(counts.getOr(name), times) << row.list << ": " << name;
        }
    }
}

TEST_F(AgentRandomListsTest, AListOfListsDrawsAPlainNameFromTheChosenOne) {
    const List<std::string> male = membersOf("MaleStyles");
    const List<std::string> female = membersOf("FemaleStyles");
    ASSERT_EQ(male.size(), 14);
    // 42 draws are three times the 14 male styles. Each result must be a style itself, not the
    // name of the list it came from.
    for (const auto& [style, times] : draw("Bouncer_HairType", "HairTypes", 42)) {
        EXPECT_TRUE(male.contains(style)) << style;
    }
    // Either kind is accepted draw by draw, so a list that gave only male styles would pass the
    // loop; this records that a female one came up too.
    bool drewFemale = false;
    for (const auto& [style, times] : draw("Custom_HairType", "HairTypes", 60)) {
        EXPECT_TRUE(male.contains(style) || female.contains(style)) << style;
        drewFemale = drewFemale || female.contains(style);
    }
    EXPECT_TRUE(drewFemale);
    for (const auto& [colour, times] : draw("Guard_HairColor", "HairColors", 15)) {
        EXPECT_TRUE(membersOf("WildColors").contains(colour)) << colour;
    }
}

TEST_F(AgentRandomListsTest, PocketsAreNumberedByTypeExceptTheMechsFirstAndTheWeaponsByDifficulty) {
    const Map<std::string, Shared<RandomList>>& lists = gc->rnd->randomListTable;
    // The number is joined straight to the name, as in Alien3. The mech's first pockets carry
    // none, so MechFilled is followed by MechFilled2.
    for (const char* name : {"Alien1", "Alien3", "Cop21", "Cop23", "MechFilled", "MechEmpty", "MechFilled2",
                             "CannibalWeaponWarZone", "SoldierWeaponWarZone", "BountyHunterWeapon5", "WorkerArmor5"}) {
        EXPECT_TRUE(lists.contains(name)) << name;
    }
    // The other side of the same rules: no numbered first mech pocket, no weapon list for a sixth
    // difficulty, and war zone weapons for some types only.
    for (const char* name : {"MechFilled1", "MechEmpty1", "GuardWeaponWarZone", "AlienWeapon6"}) {
        EXPECT_FALSE(lists.contains(name)) << name;
    }
    // The category is the one that draws pass along with the list's name, so a list filed under
    // another would not match its callers.
    EXPECT_EQ(lists["Cop2"]->rCategory, "Agents");
    EXPECT_EQ(lists["Cop2Weapon1"]->rCategory, "AgentWeapons");
    EXPECT_EQ(lists["SkinColor"]->rObjectType, "");
}

}  // namespace
}  // namespace gorvanth
