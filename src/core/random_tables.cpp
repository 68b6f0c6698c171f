// Lists and elements are made in the order written here. Each insertion takes a random draw, so that order is part of
// what a seed means.
#include "core/random_tables.h"

#include "core/game_controller.h"
#include "core/random_selection.h"

namespace gorvanth {

namespace {

/// How hard a level's scenarios are.
struct LevelDifficulty {
    /// The weights of difficulty 1, 2 and so on.
    std::vector<int> weights;
    /// The fixed difficulty of each of the level's four missions.
    Array<int, 4> quests;
};

// Makes one weighted list for the level and then a list of a single element for each of its
// missions. Level 5 gets ScenarioDifficultyLevel5 with difficulties 1 to 3 at weight 5 each, and
// ScenarioDifficultyLevel5Quest_1, which can only give ScenarioDifficulty2.
void addDifficultyLists(int level, const LevelDifficulty& row) {
    const auto nameOf = [](int difficulty) { return fmt::format("ScenarioDifficulty{}", difficulty); };
    const std::string levelName = fmt::format("ScenarioDifficultyLevel{}", level);
    const Shared<RandomList> list = gc->rnd->CreateRandomList(levelName, "Scenarios", "");
    int difficulty = 0;
    for (const int weight : row.weights) {
        // The place in the weights decides the difficulty, counted from 1: {5, 10} gives
        // difficulty 1 a third of the draws and difficulty 2 the other two thirds. To leave out a
        // difficulty in the middle, its place must be kept with a weight of 0.
        gc->rnd->CreateRandomElement(list, nameOf(++difficulty), weight);
    }
    for (int quest = 0; quest < row.quests.size(); ++quest) {
        const std::string questName = fmt::format("{}Quest_{}", levelName, quest + 1);
        // The row holds only views of these strings. The text from nameOf lives until the end of
        // this statement, and addLists copies the names before then, so the row must not be stored
        // and used later.
        gc->rnd->addLists("Scenarios", "", {{questName, {{nameOf(row.quests[quest]), 1}}}});
    }
}

}  // namespace

// CreateRandomList counts this category among the early ones and enters its lists in the table
// even when an online session brings its own. Numeric names are also stored as numbers for
// GetFastRandom, while a name such as "PurpleRug" is stored as -1. Weights are copies in the bag:
// FloorTilesIndustrial holds 247, so "294" with its weight of 1 turns up once before the bag is
// refilled.
void RandomFloorsWalls::fillFloorsWalls() {
    // clang-format off
    gc->rnd->addLists("RandomFloorWall", "RandomFloorsWalls", {
        {"WallTiles", {{"0", 5}, {"3", 5}, {"4", 5}, {"5", 5}, {"6", 5}}},
        {"HoleTiles", {{"0", 5}, {"14", 5}, {"15", 5}, {"16", 5}, {"17", 5}}},
        {"WaterTiles", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}}},
        {"IceTiles", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}}},
        {"FloorTiles", {{"0", 5}, {"15", 5}, {"16", 5}, {"17", 5}, {"18", 5}}},
        {"FloorTilesMain", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}, {"5", 1}, {"6", 1}, {"7", 1}, {"8", 5},
            {"9", 1}, {"10", 1}, {"11", 1}, {"12", 5}, {"13", 1}, {"130", 1}, {"131", 1}}},
        {"FloorTilesIndustrial", {{"292", 20}, {"293", 2}, {"294", 1}, {"295", 20}, {"296", 20}, {"297", 20},
            {"298", 20}, {"299", 20}, {"300", 20}, {"301", 2}, {"302", 20}, {"303", 2}, {"304", 20}, {"305", 20},
            {"306", 20}, {"307", 20}}},
        {"FloorTilesOutdoor", {{"328", 5}, {"329", 5}, {"330", 5}, {"331", 5}, {"332", 5}, {"333", 5}, {"334", 5},
            {"335", 5}, {"336", 5}, {"337", 5}, {"338", 5}, {"339", 5}, {"340", 5}, {"341", 5}, {"342", 5},
            {"343", 5}}},
        {"FloorTilesDowntown", {{"364", 5}, {"365", 5}, {"366", 5}, {"367", 5}, {"368", 5}, {"369", 1}, {"370", 1},
            {"371", 1}, {"372", 5}, {"373", 1}, {"374", 1}, {"375", 1}, {"376", 5}, {"377", 1}, {"378", 1},
            {"379", 1}}},
        {"FloorTilesWealthy", {{"400", 5}, {"401", 5}, {"402", 5}, {"403", 5}, {"404", 5}, {"405", 1}, {"406", 1},
            {"407", 1}, {"408", 5}, {"409", 1}, {"410", 1}, {"411", 1}, {"412", 5}, {"413", 1}, {"414", 1},
            {"415", 1}}},
        {"FloorTilesMayor", {{"1320", 5}, {"1321", 5}, {"1322", 5}, {"1323", 5}, {"1324", 5}, {"1325", 1}, {"1326", 1},
            {"1327", 1}, {"1328", 5}, {"1329", 1}, {"1330", 1}, {"1331", 1}, {"1332", 5}, {"1333", 1}, {"1334", 1},
            {"1335", 1}}},
        {"FloorTilesBuilding", {{"111", 5}, {"126", 5}, {"127", 5}, {"128", 5}, {"129", 5}}},
        {"FloorTilesNewYear", {{"1452", 5}}},
        {"Rug", {{"PurpleRug", 1}, {"BlueRug", 1}, {"DarkBlueRug", 1}, {"RedRug", 1}}},
        {"Disposal", {{"Hole", 3}, {"FlamePit", 3}}},
        {"QuornelEmptyHolder", {{"0", 1}}},
    });
    // clang-format on
}

// Runs once for a table, since CreateRandomList fails when a name is already there. In
// FumigatingHideout the bag holds 20 entries, so 20 draws from a full bag give "Yes" exactly
// twice; in a streaming world each draw is independent and the 2 in 20 is only a chance.
void RandomScenarios::fillScenarios() {
    // clang-format off
    gc->rnd->addLists("Scenarios", "", {
        {"LevelFeelings", {{"Riot", 1}, {"Killer", 1}, {"HarmAtIntervals", 1}, {"DropBombs", 1}, {"FindBombs", 1},
            {"Zombies", 1}, {"Ooze", 1}, {"WarZone", 1}, {"Bounty", 1}, {"Lockdown", 1}, {"StatusEffectChange", 1}}},
        {"StoreClosed", {{"Open", 8}}},
        {"AlleyAgents", {{"Gangbangers", 5}, {"Junkies", 5}, {"No", 5}}},
        {"FumigatingHideout", {{"Yes", 2}, {"No", 18}}},
        {"DrugDenAgents", {{"Scenario1", 5}, {"Scenario2", 5}, {"Scenario3", 5}, {"Scenario4", 1}}},
        {"ScenarioDifficulty", {{"ScenarioDifficulty1", 5}, {"ScenarioDifficulty2", 5}, {"ScenarioDifficulty3", 5}}},
        {"ScenarioGeneral", {{"Scenario1", 5}}},
    });
    // clang-format on

    const LevelDifficulty levels[] = {
        {{10, 5}, {1, 1, 1, 2}},         {{10, 5}, {1, 2, 2, 2}},      {{5, 10}, {2, 2, 2, 2}},
        {{10, 5}, {2, 2, 3, 3}},         {{5, 5, 5}, {2, 3, 3, 3}},    {{5, 5, 5}, {3, 3, 3, 3}},
        {{5, 5, 5}, {3, 3, 4, 4}},       {{5, 5, 5, 5}, {3, 4, 4, 4}}, {{5, 5, 5, 5}, {3, 4, 5, 5}},
        {{3, 5, 5, 5, 5}, {4, 5, 5, 5}},
    };
    // Levels are numbered by their place in the array, from 1 to 10, so a row put in the middle
    // would rename the lists of the levels after it.
    int level = 0;
    for (const LevelDifficulty& row : levels) {
        addDifficultyLists(++level, row);
    }
    // Stays behind the level lists because its nine insertions take draws too; moving it up would
    // shift the shuffles of the lists it passed. Hideout has 3 of the 9 entries, a third.
    gc->rnd->addLists("Scenarios", "", {{"Level3ChunkHuge", {{"Hideout", 3}, {"NotHideout", 6}}}});
}

// WallsNormal gives Wood 3 times in a bag of 20. WallsStrong and WallsHideout have equal weights
// but separate bags, so draws from one don't use up the other.
void RandomWalls::fillWalls() {
    // clang-format off
    gc->rnd->addLists("Walls", "Wall", {
        {"WallsNormal", {{"Normal", 17}, {"Wood", 3}}},
        {"WallsWeak", {{"Normal", 3}, {"Wood", 3}}},
        {"WallsStrong", {{"Normal", 3}, {"Steel", 3}}},
        {"WallsHideout", {{"Normal", 3}, {"Steel", 3}}},
    });
    // clang-format on
}

// Called by LoadRandomnessEarly, and distinct from RandomObjects::fillObjects, which
// LoadRandomness calls. Its category, "Basic", is an early one as well.
void RandomSelection::fillObjects() {
    addLists("Basic", "Object", {{"Test", {{"TrashCan", 30}, {"Computer", 30}}}, {"", {{"Normal", 30}}}});
}

// Names may lead on to other lists. ImportantObject gives ChestGood in 5 of 15 draws, and
// RandomSelect then draws from ChestGood, where Safe has 5 of 20, so Safe comes out about once in
// twelve. Renaming ChestGood in one place only would end the draw at the bare name.
void RandomObjects::fillObjects() {
    // clang-format off
    gc->rnd->addLists("Objects", "Objects", {
        {"ChestGood", {{"ChestBasic", 15}, {"Safe", 5}}},
        {"ImportantObject", {{"ChestGood", 5}, {"Generator", 5}, {"Crate", 5}}},
        {"ImportantObjectNoChests", {{"Generator", 5}}},
        {"VendingMachine", {{"PawnShopMachine", 9}, {"AmmoDispenser", 9}, {"CloneMachine", 3}, {"SlotMachine", 6},
            {"CapsuleMachine", 3}, {"LoadoutMachine", 3}}},
        {"WellFountain", {{"Well", 9}, {"Fountain", 9}}},
    });
    // clang-format on
}

// Every giver gets its own bag with the same 13 kinds at weight 3, which makes 39 entries and as
// many insertion draws. Adding a kind therefore shifts the draws of all that is filled afterwards.
void RandomQuests::fillQuests() {
    for (const char* giver : {"DrugDealerQuests", "GangbangerQuests", "GangbangerBQuests", "ShopkeeperQuests"}) {
        const Shared<RandomList> list = gc->rnd->CreateRandomList(giver, "Quests", "");
        for (const char* kind :
             {"Deliver", "Destroy", "DestroyAndRetrieve", "Escort", "GiveStatusEffect", "Kill", "KillAndRetrieve",
              "PrisonBreak", "Rescue", "Retrieve", "RestrieveDontKill", "RoughUp", "UseObject"}) {
            gc->rnd->CreateRandomElement(list, kind, 3);
        }
    }
}

// With a weight of 1 each colour is in the bag once, so outside a streaming world five draws from
// a full BarMoodLight give five different colours. The refill shuffles anew, so the last colour of
// one round may also be the first of the next. A list of one element, such as ArenaLight, gives
// the same light each time.
void RandomLights::fillLights() {
    // clang-format off
    gc->rnd->addLists("Lights", "", {
        {"BarLight", {{"WhiteLight", 1}, {"HomeLight", 1}, {"RedLight", 1}, {"PinkLight", 1}, {"BlueLight", 1},
            {"PurpleLight", 1}, {"CyanLight", 1}}},
        {"BarMoodLight", {{"RedLight", 1}, {"PinkLight", 1}, {"BlueLight", 1}, {"PurpleLight", 1}, {"CyanLight", 1}}},
        {"DanceFloorLight", {{"RedLight", 1}, {"PinkLight", 1}, {"BlueLight", 1}, {"PurpleLight", 1},
            {"CyanLight", 1}}},
        {"CasinoLight", {{"RedLight", 1}, {"PinkLight", 1}, {"PurpleLight", 1}}},
        {"ShadyInteriorLight", {{"RedLight", 1}, {"PinkLight", 1}, {"BlueLight", 1}, {"PurpleLight", 1},
            {"CyanLight", 1}}},
        {"ShadyInteriorLightLevel3", {{"CyanGreenLight", 1}, {"GreenLight", 1}}},
        {"HomeLightVaried", {{"HomeLight", 1}}},
        {"PrisonLight", {{"WhiteLight", 1}, {"LabLight", 1}}},
        {"ArenaLight", {{"PinkWhiteLight", 1}}},
        {"PoliceStationLight", {{"WhiteLight", 1}, {"LabLight", 1}, {"BlueLight", 1}, {"CyanLight", 1}}},
        {"CaveLight", {{"CyanLight", 1}, {"LightBlueLight", 1}, {"CyanGreenLight", 1}}},
        {"MilitaryOutpostLight", {{"RedLight", 1}, {"PinkLight", 1}, {"BlueLight", 1}, {"PurpleLight", 1},
            {"CyanLight", 1}}},
    });
    // clang-format on
}

// Weights are shares of their own list's sum and needn't add up to 100: "Yes" has 5 of 8 in
// DoorIsHard2 and 9 of 12 in DoorIsHard4, and the TraitTier4 weights add up to 105. A weight of 0,
// as for "1" in TraitTierSpecial, puts no copy in the bag, so that name is never drawn, though it
// remains in the list's definition.
void RandomOther::fillOther() {
    // clang-format off
    gc->rnd->addLists("Others", "Other", {
        {"AgentSecondItemChance", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}}},
        {"AgentSecondItemChanceLower", {{"0", 3}, {"1", 17}}},
        {"AgentThirdItemChance", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}}},
        {"ObjectSecondItemChance", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}}},
        {"ObjectThirdItemChance", {{"0", 5}, {"1", 5}, {"2", 5}, {"3", 5}}},
        {"AgentMeleeDurability", {{"50", 5}, {"60", 5}, {"70", 5}, {"80", 5}, {"90", 5}, {"100", 5}}},
        {"AgentProjectileBullets", {{"10", 5}, {"9", 5}, {"8", 5}, {"7", 5}}},
        {"DoorIsHard1", {{"No", 5}, {"Yes", 5}}},
        {"DoorIsHard2", {{"No", 3}, {"Yes", 5}}},
        {"DoorIsHard3", {{"No", 3}, {"Yes", 7}}},
        {"DoorIsHard4", {{"No", 3}, {"Yes", 9}}},
        {"DoorIsHard5", {{"Yes", 5}}},
    });
    // clang-format on
    for (const char* kind : {"FireSpewer", "LaserEmitter", "SecurityCam", "SwitchFloor", "Turret"}) {
        // Makes a list for each kind and difficulty, such as TurretSpawnChance3, 25 in all. "Yes"
        // is the sole element, so each draw gives it; the weight of 5 still costs five insertion
        // draws per list, and changing it would alter what later lists get from the same seed.
        for (int difficulty = 1; difficulty <= 5; ++difficulty) {
            gc->rnd->addLists("Others", "Other", {{fmt::format("{}SpawnChance{}", kind, difficulty), {{"Yes", 5}}}});
        }
    }
    // clang-format off
    gc->rnd->addLists("Others", "Other", {
        {"TraitTier1", {{"1", 60}, {"2", 25}, {"3", 10}, {"4", 4}, {"5", 1}}},
        {"TraitTier2", {{"1", 20}, {"2", 40}, {"3", 25}, {"4", 10}, {"5", 5}}},
        {"TraitTier3", {{"1", 5}, {"2", 25}, {"3", 40}, {"4", 25}, {"5", 5}}},
        {"TraitTier4", {{"1", 5}, {"2", 10}, {"3", 20}, {"4", 55}, {"5", 15}}},
        {"TraitTier5", {{"1", 5}, {"2", 5}, {"3", 20}, {"4", 35}, {"5", 35}}},
        {"TraitTierSpecial", {{"1", 0}, {"2", 5}, {"3", 10}, {"4", 70}, {"5", 15}}},
        {"AttributeLevelUp", {{"Endurance", 10}, {"Speed", 10}, {"Melee", 10}, {"Accuracy", 10}}},
    });
    // clang-format on
}

}  // namespace gorvanth
