// The lists of values for the properties of an element, a chunk, a level or a campaign: which entries each offers, in
// which order, how they are labelled and which one shows as the current choice.
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_rows.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/widgets/input_field.h"
#include "level/content/content_files.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "progression/unlock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Keys = List<std::string>;

// Keeps the order and any duplicates as given. Each view is copied into a string of its own, so
// the list does not depend on the lifetime of the names passed in.
Keys keys(std::initializer_list<std::string_view> names) {
    Keys list;
    for (const std::string_view name : names) {
        list.add(std::string(name));
    }
    return list;
}

// Takes its list by value, so the shared static lists below can be passed in without gaining a
// separator themselves. An empty list comes back holding the separator alone, which is why
// CreateCharacterList checks for emptiness before calling.
Keys withSeparator(Keys rest) {
    rest.insert(0, std::string(kSeparatorKey));
    return rest;
}

// Built on the first call and shared from then on, like the other lists of this kind below. The
// order written here is not the order on screen, because OpenObjectLoad sorts the object rows. A
// key that the "Object" table has no text for is shown as it stands.
const Keys& objectKinds() {
    static const Keys kinds = keys({
        "AirConditioner",
        "AlarmButton",
        "Altar",
        "AmmoDispenser",
        "ArcadeGame",
        "ATMMachine",
        "AugmentationBooth",
        "Barbecue",
        "BarStool",
        "Bathtub",
        "Bed",
        "Boulder",
        "BoulderSmall",
        "Bush",
        "CapsuleMachine",
        "Chair",
        "Chair2",
        "ChestBasic",
        "CloneMachine",
        "Computer",
        "Counter",
        "Crate",
        "Desk",
        "Door",
        "Elevator",
        "EventTriggerFloor",
        "ExplodingBarrel",
        "FireHydrant",
        "Fireplace",
        "FireSpewer",
        "FlameGrate",
        "FlamingBarrel",
        "GasVent",
        "Generator",
        "Generator2",
        "Gravestone",
        "Jukebox",
        "KillerPlant",
        "Lamp",
        "LaserEmitter",
        "LoadoutMachine",
        "Manhole",
        "Mine",
        "MovieScreen",
        "PawnShopMachine",
        "Plant",
        "Podium",
        "PoliceBox",
        "PoolTable",
        "PowerBox",
        "Refrigerator",
        "Safe",
        "SatelliteDish",
        "SecurityCam",
        "Shelf",
        "Sign",
        "SlimeBarrel",
        "SlimePuddle",
        "SlotMachine",
        "Speaker",
        "Stove",
        "SwitchBasic",
        "SwitchFloor",
        "Table",
        "TableBig",
        "Television",
        "Toilet",
        "TrashCan",
        "Tree",
        "Tube",
        "Turntables",
        "Turret",
        "VendorCart",
        "WaterPump",
        "Well",
        "Window",
    });
    return kinds;
}

// These groups form the first block of the agent list, ahead of the single agent types. The two
// blocks are sorted separately, so a group never ends up among the types.
const Keys& agentGroups() {
    static const Keys groups = keys({
        "BlueCollars",     "BusinessOwners",
        "Creatures",       "Entertainers",
        "Fighters",        "GangbangerType",
        "GuardType",       "SlumsAgent",
        "ParkAgent",       "ParkHomeAgent",
        "UptownHomeAgent", "CaveAgent",
        "DowntownAgent",   "UptownAgent",
        "HideoutAgent",    "HideoutAgentIndustrial",
        "Hooligans",       "HooligansNoGangbangers",
        "LawWorkers",      "LabSpecimens",
        "WhiteCollars",    "Kidnapped",
        "ArenaBattler",
    });
    return groups;
}

// The second block of the agent list. Labels come from the "Agent" table with the key as fallback,
// so a new type without a text still gets a readable row.
const Keys& agentTypes() {
    static const Keys types = keys({
        "Alien",
        "Assassin",
        "Athlete",
        "Bartender",
        "Bouncer",
        "Businessman",
        "Cannibal",
        "Clerk",
        "Comedian",
        "Cop",
        "Cop2",
        "CopBot",
        "RobotPlayer",
        "Doctor",
        "DrugDealer",
        "Firefighter",
        "Gangbanger",
        "GangbangerB",
        "Ghost",
        "Gorilla",
        "Guard",
        "Guard2",
        "Hacker",
        "Hobo",
        "Mafia",
        "Mayor",
        "Musician",
        "OfficeDrone",
        "ResistanceLeader",
        "Robot",
        "Scientist",
        "ShapeShifter",
        "Shopkeeper",
        "Slave",
        "Slavemaster",
        "Soldier",
        "Thief",
        "UpperCruster",
        "Vampire",
        "WerewolfB",
        "Worker",
        "Wrestler",
        "Zombie",
        "Courier",
        "Demolitionist",
        "MechPilot",
    });
    return types;
}

// Follows "Rug" and "Disposal", which stand in a block of their own at the top of the floor list.
const Keys& floorKinds() {
    static const Keys kinds = keys({
        "Normal",
        "MetalFloor",
        "PurpleRug",
        "BlueRug",
        "DarkBlueRug",
        "GreenRug",
        "RedRug",
        "BathroomTile",
        "Checkerboard",
        "Checkerboard2",
        "OfficeFloor",
        "CasinoFloor",
        "HideoutFloor",
        "BankFloor",
        "HospitalFloor",
        "ArmoryFloor",
        "PoliceStationFloor",
        "FactoryFloor",
        "DrugDenFloor",
        "PrisonFloor",
        "CaveFloor",
        "DirtFloor",
        "Bathhouse",
        "DanceFloor",
        "Gym",
        "Mall",
        "Posh",
        "WoodClean",
        "WoodSlats",
        "IceRink",
        "Pool",
        "Canal",
        "CityParkFloor",
        "CleanTiles",
        "DirtyTiles",
        "DanceFloorRaised",
        "CleanTilesRaised",
        "SmallTiles",
        "ElectronicPlates",
        "SolidPlates",
        "Facility",
        "MetalPlates",
        "Muted",
        "Hole",
        "FlamePit",
        "ConveyorBelt",
        "Water",
        "Ice",
        "ArenaFloor",
        "BrickIndoor",
        "ClearFloor",
        "ClearFloor2",
    });
    return kinds;
}

// First block of the light list; the single kinds below form the second. Both are labelled from
// the "Object" table.
const Keys& lightGroups() {
    static const Keys groups = keys({
        "BarLight",
        "BarMoodLight",
        "DanceFloorLight",
        "CasinoLight",
        "ShadyInteriorLight",
        "ShadyInteriorLightLevel3",
        "HomeLightVaried",
        "PrisonLight",
        "ArenaLight",
        "PoliceStationLight",
        "CaveLight",
        "MilitaryOutpostLight",
    });
    return groups;
}

const Keys& lightKinds() {
    static const Keys kinds = keys({
        "DefaultLight", "RedLight",    "WhiteLight",       "PinkLight",      "PinkWhiteLight",   "BlueLight",
        "PurpleLight",  "CyanLight",   "GreenLight",       "CyanGreenLight", "LabLight",         "HomeLight",
        "KitchenLight", "OfficeLight", "HospitalLight",    "BankLight",      "GraveyardLight",   "FarmLight",
        "PoolLight",    "ZooLight",    "PrivateClubLight", "LightBlueLight", "FireStationLight", "ArenaRingLight",
        "LakeLight",    "MallLight",   "TVStationLight",
    });
    return kinds;
}

// A level can have several of these at once, and rowMarked marks each one found in
// curLevelFeatures. The people that also count as features are not here but in the second block
// that CreateLevelFeatureList adds.
const Keys& levelFeatures() {
    static const Keys features = keys({
        "Tracks",        "Tracks1",   "Tracks2",     "Tracks3",  "Tracks4",        "Tracks5",
        "Tracks6",       "Tracks7",   "Tracks8",     "Tracks9",  "FlameGrate",     "LockdownWall",
        "Lake",          "PowerBox",  "SlimeBarrel", "OilSpill", "VendingMachine", "TrashCan",
        "VendorCart",    "PoliceBox", "AlarmButton", "Manhole",  "FireHydrant",    "ExplodingSlimeBarrel",
        "FlamingBarrel", "Barbecue",  "Tree",        "Boulder",  "Bush",           "Mine",
        "BearTrap",      "Lamp",
    });
    return features;
}

// Offered for a single level only; the campaign's list is taken from the session's challenge
// unlocks instead. rowLabel asks the "Unlock" table for these without falling back to the key, so
// a new entry needs a text there.
const Keys& levelChallenges() {
    static const Keys challenges = keys({
        "NoGuns",
        "NoMelee",
        "RocketLaunchers",
        "InfiniteAmmo",
        "InfiniteAmmoNormalWeapons",
        "InfiniteMeleeDurability",
        "LowHealth",
        "HalfHealth",
        "FullHealth",
        "EveryoneHatesYou",
        "SpeedUp",
        "SlowDown",
        "ZombieMutator",
        "VeskVision",
        "ExplodingBodies",
        "NoCops",
        "MixedUpLevels",
        "SupercopsReplaceCops",
        "MoneyRewards",
        "ManyWerewolf",
        "HighCost",
        "AssassinsEveryLevel",
        "DoctorsMoreImportant",
        "BigKnockbackForAll",
        "NoCowards",
        "CannibalsDontAttack",
        "TimeLimit",
        "TimeLimit2",
        "TimeLimitQuestsGiveMoreTime",
        "GorillaTown",
        "NoLimits",
        "ZombiesWelcome",
    });
    return challenges;
}

// Shared by the campaign's character slots and the testing choice. CreateCharacterList copies it
// before putting "PlayerChooses" in front, so the shared list stays unchanged.
const Keys& characters() {
    static const Keys list = keys({
        "Hobo",    "Soldier",      "Gangbanger",  "Thief",    "Shopkeeper", "GangbangerB", "Bartender", "Hacker",
        "Doctor",  "Scientist",    "Gorilla",     "Cop",      "Vampire",    "Wrestler",    "Assassin",  "Comedian",
        "Athlete", "ShapeShifter", "Businessman", "Werewolf", "Cannibal",   "Slavemaster", "Zombie",    "Firefighter",
        "Mafia",   "RobotPlayer",  "Guard",       "Bouncer",  "Alien",      "Courier",     "MechPilot", "Demolitionist",
    });
    return list;
}

// rowLabel looks these up in the "Object" table first and then in "Interface", and shows the bare
// key when both fail.
const Keys& chunkDescriptions() {
    static const Keys list = keys({
        "Cabin",
        "HedgeMaze",
        "MilitaryOutpost",
        "Cave",
        "Greenhouse",
        "Farm",
        "Arena",
        "DanceClub",
        "MusicHall",
        "Arcade",
        "Hotel",
        "IceRink",
        "Mall",
        "MovieTheater",
        "TVStation",
        "CityPark",
        "Church",
        "GatedCommunity",
        "Mansion",
        "Bathhouse",
        "Zoo",
        "PrivateClub",
        "ConfiscationCenter",
        "DeportationCenter",
        "PoliceOutpost",
        "HouseUptown",
        "Pit",
        "FireStation",
        "PodiumPark",
        "MayorOffice",
        "MayorHouse",
        "Apartments",
        "DrugDen",
        "House",
        "OfficeBuilding",
        "Shack",
        "Armory",
        "Bar",
        "Casino",
        "Lab",
        "Bank",
        "Bathroom",
        "Graveyard",
        "Hideout",
        "Hospital",
        "PoliceStation",
        "Prison",
        "Shop",
        "SlaveShop",
        "Generic",
    });
    return list;
}

// The position in this table is the value of curLevelTheme, and one more than it is the number in
// the text key: "Park" is theme 2 and is labelled by "Floor3Name". Reordering the entries would
// therefore change what a stored theme number means. CreateLevelThemeList has to offer the same
// keys, since a key that is absent here is never marked.
constexpr std::string_view kThemes[] = {"Slums", "Industrial", "Park", "Downtown", "Uptown", "MayorVillage"};

/// The lists whose rows keep the order they are given in.
constexpr std::string_view kUnsortedLists[] = {
    "LoadLevelThemes",         "LoadLevelThemesChunk",      "LoadMusic",
    "LoadDifficulty",          "LoadCampaignStack",         "LoadDirection",
    "LoadProtectsProperty",    "LoadRandomizeLevelContent", "LoadRandomizeQuests",
    "LoadExtraVarsDoor",       "LoadExtraVarsLaserEmitter", "LoadExtraVarsElevator",
    "LoadExtraVarsFlameGrate", "LoadAllowTeleport",         "LoadUseOnlyChunkPacks",
};

template <class Range>
bool holds(const Range& range, std::string_view value) {
    return std::ranges::find(range, value) != std::end(range);
}

std::string text(std::string_view key, std::string_view table) {
    return gc->nameDB->GetName(std::string(key), std::string(table));
}

/// The table's text, or the key where the table has none.
std::string textOr(std::string_view key, std::string_view table) {
    std::string found = text(key, table);
    // A lookup counts as failed when the returned text has "E_" anywhere in it, not just at its
    // start. The same test is repeated in rowLabel wherever several tables are tried in turn.
    return contains(found, "E_") ? std::string(key) : found;
}

bool oneOfTypes(std::string_view menuType, std::initializer_list<std::string_view> types) {
    return std::ranges::find(types, menuType) != types.end();
}

// Works from the row's position and not from its key, so it is tied to the order in
// CreateMusicList: one home track, five floors of three tracks, then the last one at 16. Position
// 5 gives floor (5 - 1) / 3 + 1 = 2 and part (5 - 1) % 3 + 1 = 2, which fits "Level2_2". An entry
// inserted in the middle would shift the labels of those after it.
std::string musicLabel(int position) {
    if (position == 0) {
        return interfaceText("HomeBase");
    }
    if (position == 16) {
        return interfaceText("Floor6Name");
    }
    const int floor = (position - 1) / 3 + 1;
    const int part = (position - 1) % 3 + 1;
    return interfaceText("Floor" + std::to_string(floor) + "Name") + " " + std::to_string(part);
}

// The menu type decides which text table a key belongs to, so scrollingMenuType has to be set
// before the rows are made. The position matters for the music list alone.
std::string rowLabel(const LevelEditor& editor, const std::string& key, int position) {
    const std::string_view type = editor.scrollingMenuType;
    if (oneOfTypes(type, {"LoadObject", "LoadWall", "LoadFloor", "LoadLight"})) {
        return textOr(key, "Object");
    }
    if (type == "LoadAgent") {
        return textOr(key, "Agent");
    }
    // The item types are spelled out one by one and have to match the names that openItemList puts
    // together. A type missing here would fall to the end of the function and show bare keys.
    if (oneOfTypes(type, {"LoadItem", "LoadExtraVarsStringChest", "LoadExtraVarsString2Chest",
                          "LoadExtraVarsString3Chest", "LoadExtraVarsStringAgentItems",
                          "LoadExtraVarsStringAgentItems2", "LoadExtraVarsStringAgentItems3"})) {
        return textOr(key, "Item");
    }
    if (oneOfTypes(type, {"LoadQuests", "LoadDirection", "LoadProtectsProperty", "LoadExtraVarsDoor",
                          "LoadExtraVarsFlameGrate", "LoadExtraVarsLaserEmitter", "LoadExtraVarsElevator",
                          "LoadChunkSpecialType"})) {
        return textOr(key, "Interface");
    }
    if (type == "LoadGoal") {
        // Here "None" is worded as the game choosing the goal. If that text is missing, the
        // fallback is the row's own key, "None", and not the substitute; this is why textOr is not
        // used.
        const std::string found = text(key == "None" ? "GameChooses" : key, "Interface");
        return contains(found, "E_") ? key : found;
    }
    if (type == "LoadLevelFeatures") {
        // Features mix objects, people and items under one menu type, so the tables are tried in
        // turn and the first one with a text wins.
        for (const char* table : {"Object", "Agent"}) {
            if (std::string found = text(key, table); !contains(found, "E_")) {
                return found;
            }
        }
        return textOr(key, "Item");
    }
    if (type == "LoadChunkDescription") {
        if (std::string found = text(key, "Object"); !contains(found, "E_")) {
            return found;
        }
        return textOr(key, "Interface");
    }
    if (type == "LoadMutatorsLevel") {
        return text(key, "Unlock");
    }
    if (type == "LoadMutatorsCampaign") {
        // A key with this prefix stands for taking a disaster out. The prefix is cut off to find
        // the disaster's name: "NoD_X" becomes the "Remove" text, " - " and the text of
        // "LevelFeelingX_Name".
        if (contains(key, "NoD_")) {
            return interfaceText("Remove") + " - " +
                   interfaceText("LevelFeeling" + replaceAll(key, "NoD_", "") + "_Name");
        }
        return text(key, "Unlock");
    }
    if (type == "LoadDisasters") {
        return key == "None" ? interfaceText("None") : interfaceText("LevelFeeling" + key + "_Name");
    }
    if (type == "LoadLevelThemes" || type == "LoadLevelThemesChunk") {
        // The number in the text key is the place in kThemes plus one. A key that is not in the
        // table is returned unchanged.
        for (int theme = 0; theme < static_cast<int>(std::size(kThemes)); ++theme) {
            if (kThemes[theme] == key) {
                return interfaceText("Floor" + std::to_string(theme + 1) + "Name");
            }
        }
        return key;
    }
    if (type == "LoadMusic") {
        return musicLabel(position);
    }
    if (type == "LoadDifficulty") {
        // Only the word is translated and the number is cut from the key, so "Difficulty7" reads
        // as the "Difficulty" text followed by " 7".
        return key == "Automatic" ? interfaceText("Automatic")
                                  : interfaceText("Difficulty") + " " + replaceAll(key, "Difficulty", "");
    }
    if (oneOfTypes(
            type, {"LoadRandomizeLevelContent", "LoadRandomizeQuests", "LoadUseOnlyChunkPacks", "LoadAllowTeleport"})) {
        return interfaceText(key);
    }
    if (oneOfTypes(type, {"LoadCharactersCampaign", "LoadCharactersCampaign2", "LoadCharactersCampaign3",
                          "LoadCharactersCampaign4", "LoadCharactersTesting"})) {
        return textOr(key, "Agent");
    }
    // Menu types not named above show their keys untranslated.
    return key;
}

// Returns the row keys that the yes/no lists offer, not their labels, so that rowMarked can
// compare the result with a key directly.
std::string yesOrNo(bool yes) {
    return yes ? "YesButton" : "NoButton";
}

// The first slot is also the answer for any type that is not one of the three numbered ones, so it
// should be asked only for the campaign's character lists, as rowMarked does.
const std::string& campaignCharacter(const LevelEditor& editor) {
    const std::string_view type = editor.scrollingMenuType;
    return type == "LoadCharactersCampaign2"   ? editor.curCampaignCharacter2
           : type == "LoadCharactersCampaign3" ? editor.curCampaignCharacter3
           : type == "LoadCharactersCampaign4" ? editor.curCampaignCharacter4
                                               : editor.curCampaignCharacter;
}

// Compares each list's row keys with the editor's current values. Several rows can be marked for
// features and mutators, which are kept as lists; the other lists hold one value. A menu type
// without a case here, such as "LoadObject", opens with no row marked.
bool rowMarked(const LevelEditor& editor, const std::string& key) {
    const std::string_view type = editor.scrollingMenuType;
    if (type == "LoadChunkSpecialType") {
        // The field holds only the number: "0" corresponds to the "None" row and "12" to
        // "ChunkType12". The text is compared as it is, so an empty field marks nothing.
        const std::string number = textOf(editor.chunkSpecialTypeField);
        return key == (number == "0" ? std::string("None") : "ChunkType" + number);
    }
    if (type == "LoadLevelFeatures") {
        return editor.curLevelFeatures.contains(key);
    }
    if (type == "LoadMutatorsLevel") {
        return editor.curLevelMutators.contains(key);
    }
    if (type == "LoadMutatorsCampaign") {
        return editor.curCampaignMutatorList.contains(key);
    }
    if (type == "LoadDisasters") {
        // An empty string stands for no disaster and has to be turned into the key of the "None"
        // row before comparing.
        return key == (editor.curLevelDisaster.empty() ? std::string("None") : editor.curLevelDisaster);
    }
    if (type == "LoadLevelThemes" || type == "LoadLevelThemesChunk") {
        const int theme = editor.curLevelTheme;
        // The range is checked before indexing, so a theme number outside the table marks no row
        // instead of reading past the end.
        return theme >= 0 && theme < static_cast<int>(std::size(kThemes)) && kThemes[theme] == key;
    }
    if (type == "LoadMusic") {
        return key == (editor.curLevelMusic.empty() ? std::string("None") : editor.curLevelMusic);
    }
    if (type == "LoadDifficulty") {
        // 0 means automatic; any other value n is matched with the row "Difficulty" plus n, so 10
        // marks "Difficulty10".
        return key == (editor.curLevelDifficulty == 0 ? std::string("Automatic")
                                                      : "Difficulty" + std::to_string(editor.curLevelDifficulty));
    }
    if (type == "LoadRandomizeLevelContent") {
        return key == yesOrNo(editor.curRandomizeLevelContent);
    }
    if (type == "LoadRandomizeQuests") {
        return key == yesOrNo(editor.curRandomizeQuests);
    }
    if (type == "LoadUseOnlyChunkPacks") {
        return key == yesOrNo(editor.curUseOnlyChunkPacks);
    }
    if (type == "LoadAllowTeleport") {
        // The value is negated here, unlike in the three yes/no lists above: when curAllowTeleport
        // is true, the "NoButton" row is the marked one.
        return key == yesOrNo(!editor.curAllowTeleport);
    }
    if (oneOfTypes(type, {"LoadCharactersCampaign", "LoadCharactersCampaign2", "LoadCharactersCampaign3",
                          "LoadCharactersCampaign4"})) {
        const std::string& character = campaignCharacter(editor);
        // An empty slot means the choice is left to the player, which has a row of its own.
        return key == (character.empty() ? std::string("PlayerChooses") : character);
    }
    if (type == "LoadCharactersTesting") {
        return key == (editor.testingCharacter.empty() ? std::string("None") : editor.testingCharacter);
    }
    return false;
}

Keys unlockNames(const List<Shared<Unlock>>& unlocks) {
    Keys names;
    for (const Shared<Unlock>& unlock : unlocks) {
        names.add(unlock->unlockName);
    }
    return names;
}

Keys itemsThenMoney() {
    // Money is no unlock and has to be added by hand. The lists that use this are all sorted
    // afterwards, so its place at the end here does not decide where it is shown.
    Keys names = unlockNames(gc->sessionDataBig->freeItemUnlocks);
    names.add("Money");
    return names;
}

// Reads the characters the editor already holds and does not touch the disk. A caller that needs
// the current ones runs readCustomCharacters first.
Keys customCharacterNames(const LevelEditor& editor) {
    Keys names;
    for (const Shared<SaveCharacterData>& character : editor.customCharacterList) {
        names.add(character->characterName);
    }
    return names;
}

/// The characters' folder read afresh: the characters it holds replace those the editor knew.
void readCustomCharacters(LevelEditor& editor) {
    const std::string folder = levelEditorDataRoot() + "/CloudData/Characters/";
    // Returning before the clear keeps the characters known so far when the folder is not
    // available.
    if (!ensureContentFolder(folder)) {
        return;
    }
    editor.customCharacterList.clear();
    for (const std::string& name : contentFoldersIn(folder)) {
        // A character that does not load comes back null and is left out, so customCharacterList
        // gains no null entries and customCharacterNames can use each one directly.
        if (const Shared<SaveCharacterData> character = loadContentFile<SaveCharacterData>(
                contentFileInOwnFolder(folder, name), "Couldn't load chunks data: ", name)) {
            editor.customCharacterList.add(character);
        }
    }
}

}  // namespace

// Turns up to three groups of keys into one run of rows. Group order is kept: the first group goes
// straight into buttonsDataLoad, while the second and third are collected apart and appended at
// the end, so sorting stays within a group. Labels, marks and the choice to sort all depend on
// scrollingMenuType, which has to be set before the call.
void LevelEditor::OpenObjectLoad(List<std::string> group1, List<std::string> group2, List<std::string> group3) {
    beginLoadRows(*this, group1.size() + group2.size() + group3.size());
    List<Shared<ButtonData>> second;
    List<Shared<ButtonData>> third;
    int position = 0;
    const auto make = [&](const std::string& key, List<Shared<ButtonData>>& into) {
        // The label is made with the position counted across all groups in the order given, before
        // any sorting. musicLabel depends on this count.
        const Shared<ButtonData> row = newLoadRow(key, rowLabel(*this, key, position));
        ++position;
        if (rowMarked(*this, key)) {
            markLoadRow(*row, true);
        }
        into.add(row);
    };
    for (const std::string& key : group1) {
        make(key, buttonsDataLoad);
    }
    for (const std::string& key : group2) {
        make(key, second);
    }
    for (const std::string& key : group3) {
        make(key, third);
    }
    // The third group is never sorted. Custom characters in the agent list, for instance, stay in
    // the order in which the editor holds them.
    if (!holds(kUnsortedLists, scrollingMenuType)) {
        sortLoadRows(buttonsDataLoad);
        sortLoadRows(second);
    }
    buttonsDataLoad.addAll(second);
    buttonsDataLoad.addAll(third);
    for (int index = 0; index < buttonsDataLoad.size(); ++index) {
        // Numbered only now, because sorting and joining have moved the rows; a number given while
        // the rows were made could point to a different one.
        buttonsDataLoad[index]->scrollingButtonNum = index;
        if (buttonsDataLoad[index]->scrollingButtonType == "PlayerChooses") {
            // Any "- " in this label is removed after the sort and not before, so the sort still
            // sees the label with it.
            buttonsDataLoad[index]->buttonText = replaceAll(buttonsDataLoad[index]->buttonText, "- ", "");
        }
    }
    finishLoadRows(*this, false);
}

namespace {

/// What every value list does around its keys.
void showValues(LevelEditor& editor, Keys group1, Keys group2 = {}, Keys group3 = {}) {
    // The menu is activated first, then filled, and the scroll bar is placed last, once the rows
    // exist. The groups' sizes have to be read before the groups are moved into OpenObjectLoad,
    // since a moved-from list can no longer be counted on to hold its keys.
    editor.ActivateLoadMenu();
    editor.numButtonsLoad = group1.size() + group2.size() + group3.size();
    editor.OpenObjectLoad(std::move(group1), std::move(group2), std::move(group3));
    editor.start(editor.SetScrollBarPlacement(), "SetScrollBarPlacement");
}

}  // namespace

// The buttons that open the lists

void LevelEditor::PressedLoadObjects() {
    // As in the handlers below, the menu type is set before the list is built. The builder does
    // not set it, and rowLabel, rowMarked and the sorting test would otherwise work with the type
    // of the list opened before.
    scrollingMenuType = "LoadObject";
    CreateObjectList();
}

void LevelEditor::PressedLoadAgents() {
    scrollingMenuType = "LoadAgent";
    CreateAgentList();
}

void LevelEditor::PressedLoadItems() {
    scrollingMenuType = "LoadItem";
    CreateItemList();
}

void LevelEditor::PressedLoadWalls() {
    scrollingMenuType = "LoadWall";
    CreateWallList();
}

void LevelEditor::PressedLoadFloors() {
    scrollingMenuType = "LoadFloor";
    CreateFloorList();
}

void LevelEditor::PressedLoadLights() {
    scrollingMenuType = "LoadLight";
    CreateLightList();
}

void LevelEditor::PressedLoadLevelFeatures() {
    scrollingMenuType = "LoadLevelFeatures";
    CreateLevelFeatureList();
}

void LevelEditor::PressedLoadLevelThemes() {
    scrollingMenuType = "LoadLevelThemes";
    CreateLevelThemeList();
}

void LevelEditor::PressedLoadLevelThemesChunk() {
    // The rows, labels and marked entry are the same as for the level's themes; the menu type
    // alone tells the two lists apart.
    scrollingMenuType = "LoadLevelThemesChunk";
    CreateLevelThemeList();
}

void LevelEditor::PressedLoadDisasters() {
    scrollingMenuType = "LoadDisasters";
    CreateDisasterList();
}

void LevelEditor::PressedLoadMusic() {
    scrollingMenuType = "LoadMusic";
    CreateMusicList();
}

void LevelEditor::PressedLoadDifficulty() {
    scrollingMenuType = "LoadDifficulty";
    CreateDifficultyList();
}

void LevelEditor::PressedLoadQuests() {
    scrollingMenuType = "LoadQuests";
    CreateQuestList();
}

void LevelEditor::PressedLoadMutatorsLevel() {
    scrollingMenuType = "LoadMutatorsLevel";
    CreateMutatorListLevel();
}

void LevelEditor::PressedLoadMutatorsCampaign() {
    scrollingMenuType = "LoadMutatorsCampaign";
    CreateMutatorListCampaign();
}

void LevelEditor::PressedLoadCharactersCampaign() {
    // The four campaign slots share one builder. The number at the end of the type is what leads
    // campaignCharacter to the right slot, and the first slot goes without a number.
    scrollingMenuType = "LoadCharactersCampaign";
    CreateCharacterList();
}

void LevelEditor::PressedLoadCharactersCampaign2() {
    scrollingMenuType = "LoadCharactersCampaign2";
    CreateCharacterList();
}

void LevelEditor::PressedLoadCharactersCampaign3() {
    scrollingMenuType = "LoadCharactersCampaign3";
    CreateCharacterList();
}

void LevelEditor::PressedLoadCharactersCampaign4() {
    scrollingMenuType = "LoadCharactersCampaign4";
    CreateCharacterList();
}

void LevelEditor::PressedLoadCharactersTesting() {
    // CreateCharacterList checks for this very name to leave out the "PlayerChooses" row.
    scrollingMenuType = "LoadCharactersTesting";
    CreateCharacterList();
}

void LevelEditor::PressedLoadGoalList() {
    scrollingMenuType = "LoadGoal";
    CreateGoalList();
}

void LevelEditor::PressedLoadDirectionList() {
    scrollingMenuType = "LoadDirection";
    CreateDirectionList();
}

void LevelEditor::PressedLoadProtectsProperty() {
    scrollingMenuType = "LoadProtectsProperty";
    CreateProtectsPropertyList();
}

void LevelEditor::PressedChunkDescriptionButton() {
    scrollingMenuType = "LoadChunkDescription";
    CreateChunkDescriptionList();
}

void LevelEditor::PressedChunkSpecialTypeButton() {
    // Chunks of these two shapes get a notification in place of the list. Returning before the
    // menu type is set leaves the state of the previous list untouched.
    if (chunkShape == 5 || chunkShape == 6) {
        OpenNotification("SpecialChunksMustBe11");
        return;
    }
    scrollingMenuType = "LoadChunkSpecialType";
    CreateChunkSpecialTypeList();
}

void LevelEditor::PressedLoadExtraVarList() {
    // The object's name decides which list opens, compared exactly with the names in the table.
    // For any other object nothing opens and scrollingMenuType keeps its value. A new kind of
    // object needs a row here, a builder, and its menu type added to rowLabel if its keys are to
    // be translated.
    const std::string kind = textOf(tileNameObject);
    using Builder = void (LevelEditor::*)();
    constexpr std::tuple<std::string_view, std::string_view, Builder> kKinds[] = {
        {"Door", "LoadExtraVarsDoor", &LevelEditor::CreateExtraVarsDoorList},
        {"FlameGrate", "LoadExtraVarsFlameGrate", &LevelEditor::CreateExtraVarsFlameGrateList},
        {"LaserEmitter", "LoadExtraVarsLaserEmitter", &LevelEditor::CreateExtraVarsLaserEmitterList},
        {"Elevator", "LoadExtraVarsElevator", &LevelEditor::CreateExtraVarsElevatorList},
    };
    for (const auto& [objectKind, menuType, builder] : kKinds) {
        if (objectKind == kind) {
            scrollingMenuType = menuType;
            (this->*builder)();
        }
    }
}

namespace {

/// The chest or agent item lists; `slot` is "", "2" or "3".
void openItemList(LevelEditor& editor, const std::string& slot) {
    const std::string kind = textOf(editor.tileNameObject);
    if (editor.currentInterface == "Objects") {
        if (kind == "ChestBasic" || kind == "Safe") {
            // The slot sits in the middle of the chest types but at the end of the agent types
            // below: slot "2" gives "LoadExtraVarsString2Chest" and
            // "LoadExtraVarsStringAgentItems2". Both forms have to match the lists in rowLabel.
            editor.scrollingMenuType = "LoadExtraVarsString" + slot + "Chest";
            editor.CreateExtraVarsStringChestList();
        } else if (kind == "Sign" && slot.empty()) {
            editor.OpenLongDescription("Object");
        }
    } else if (editor.currentInterface == "Agents") {
        editor.scrollingMenuType = "LoadExtraVarsStringAgentItems" + slot;
        editor.CreateExtraVarsStringChestList();
    }
}

}  // namespace

void LevelEditor::PressedLoadExtraVarStringList() {
    openItemList(*this, "");
}

void LevelEditor::PressedLoadExtraVarString2List() {
    openItemList(*this, "2");
}

void LevelEditor::PressedLoadExtraVarString3List() {
    openItemList(*this, "3");
}

void LevelEditor::PressedLoadExtraVarString4List() {
    // The fourth string is free text, so this button opens the text window and not a list of
    // values.
    OpenLongDescription("Agent");
}

// The lists

void LevelEditor::CreateObjectList() {
    // The four general entries stay at the top because they are a group of their own; the single
    // objects follow below the separator.
    showValues(*this, keys({"ChestGood", "ImportantObject", "ImportantObjectNoChests", "VendingMachine"}),
               withSeparator(objectKinds()));
}

void LevelEditor::CreateAgentList() {
    // Custom characters come from the list already in memory; unlike CreateCharacterList, this
    // does not read the folder again. As the third group they are not sorted.
    showValues(*this, agentGroups(), withSeparator(agentTypes()), withSeparator(customCharacterNames(*this)));
}

void LevelEditor::CreateItemList() {
    showValues(*this, itemsThenMoney());
}

void LevelEditor::CreateWallList() {
    // Two blocks: general wall choices first, then the single materials below the separator.
    showValues(
        *this, keys({"WallsNormal", "WallsWeak", "WallsStrong", "WallsHideout"}),
        withSeparator(keys({"Normal", "Border", "Wood", "Steel", "Cave", "Hedge", "Glass", "Bars", "BarbedWire"})));
}

void LevelEditor::CreateFloorList() {
    showValues(*this, keys({"Rug", "Disposal"}), withSeparator(floorKinds()));
}

void LevelEditor::CreateLightList() {
    showValues(*this, lightGroups(), withSeparator(lightKinds()));
}

void LevelEditor::CreateLevelFeatureList() {
    // People are kept in a second block, so sorting does not mix them with the objects. rowLabel
    // finds their names in the "Agent" table.
    showValues(*this, levelFeatures(),
               withSeparator(keys({"Mayor", "Hobo", "Musician", "Cop", "CopBot", "Gangbanger", "Mafia"})));
}

void LevelEditor::CreateLevelThemeList() {
    // Repeats the keys of kThemes. The rows are not sorted, so the districts appear in this order;
    // the two lists have to be changed together.
    showValues(*this, keys({"Slums", "Industrial", "Park", "Downtown", "Uptown", "MayorVillage"}));
}

void LevelEditor::CreateDisasterList() {
    Keys feelings;
    const Map<std::string, Shared<RandomList>>& lists = gc->rnd->randomListTableStatic;
    // find gives a null pointer when the table is absent, and the list then offers "None" alone.
    if (const Shared<RandomList>* found = lists.find("LevelFeelings")) {
        for (const Shared<RandomElement>& element : (*found)->elementList) {
            feelings.add(element->rName);
        }
    }
    showValues(*this, keys({"None"}), feelings);
}

void LevelEditor::CreateMusicList() {
    // Seventeen entries at positions 0 to 16, which is exactly what musicLabel counts on. Not
    // sorted, so they are shown in this order.
    showValues(*this, keys({"Home_Base_v2", "Level1_1", "Level1_2", "Level1_3", "Level2_1", "Level2_2", "Level2_3",
                            "Level3_1", "Level3_2", "Level3_3", "Level4_1", "Level4_2", "Level4_3", "Level5_1",
                            "Level5_2", "Level5_3", "Level6"}));
}

void LevelEditor::CreateDifficultyList() {
    // Kept out of the sorting, since ordering by text would put 10 ahead of 2.
    showValues(*this, keys({"Automatic", "Difficulty1", "Difficulty2", "Difficulty3", "Difficulty4", "Difficulty5",
                            "Difficulty6", "Difficulty7", "Difficulty8", "Difficulty9", "Difficulty10"}));
}

void LevelEditor::CreateQuestList() {
    // "None" and "Random" stand in the first group so that they stay above the real quest types
    // after sorting.
    showValues(*this, keys({"None", "Random"}),
               keys({"Destroy", "DestroyAll", "DestroyAndRetrieve", "FreeSlave", "Kill", "KillAll", "KillAndRetrieve",
                     "PrisonBreak", "Rescue", "Retrieve", "UseAll"}));
}

void LevelEditor::CreateRandomizeLevelContentList() {
    // The four yes/no builders offer the same two rows and do not set a menu type. The caller has
    // to set the right one beforehand, because it alone tells rowMarked which of the editor's
    // switches to compare.
    showValues(*this, keys({"NoButton", "YesButton"}));
}

void LevelEditor::CreateRandomizeQuestsList() {
    showValues(*this, keys({"NoButton", "YesButton"}));
}

void LevelEditor::CreateAllowTeleportList() {
    showValues(*this, keys({"NoButton", "YesButton"}));
}

void LevelEditor::CreateUseOnlyChunkPacksList() {
    showValues(*this, keys({"NoButton", "YesButton"}));
}

void LevelEditor::CreateMutatorListLevel() {
    showValues(*this, levelChallenges());
}

void LevelEditor::CreateMutatorListCampaign() {
    // Follows the session's unlocks, so the rows change with them and need no upkeep here.
    showValues(*this, unlockNames(gc->sessionDataBig->challengeUnlocks));
}

void LevelEditor::CreateCharacterList() {
    // The folder is read each time the list opens, so characters saved since the last time appear
    // and deleted ones disappear.
    readCustomCharacters(*this);
    Keys first = characters();
    // A campaign slot may leave the choice to the player; a test run gets no such row.
    if (scrollingMenuType != "LoadCharactersTesting") {
        first.insert(0, "PlayerChooses");
    }
    const Keys custom = customCharacterNames(*this);
    // With no custom characters the second group stays empty, so that no separator is left at the
    // end of the list.
    showValues(*this, first, custom.empty() ? Keys() : withSeparator(custom));
}

void LevelEditor::CreateGoalList() {
    // The "None" row is in the first group to stay on top, and rowLabel words it as the game
    // choosing.
    showValues(*this, keys({"None"}),
               keys({"Idle", "Guard", "Patrol", "Dance", "IceSkate", "Swim", "ListenToJokeNPC", "Joke", "Sit", "Sleep",
                     "CuriousObject", "Wander", "WanderInOwnedProperty", "WanderFar"}));
}

void LevelEditor::CreateDirectionList() {
    // An unsorted list: "None" comes first and the directions keep this order.
    showValues(*this, keys({"None", "North", "South", "East", "West"}));
}

void LevelEditor::CreateProtectsPropertyList() {
    showValues(*this, keys({"No", "Hostile", "Annoyed"}));
}

void LevelEditor::CreateExtraVarsDoorList() {
    // The keys are shown in this order, since the door list is one of the unsorted ones; a new
    // lock type appears wherever it is inserted.
    showValues(*this, keys({"Normal", "LockedMaterialRandom", "LockedNormal", "LockedSteel", "DoorNoEntry",
                            "LockDetonatorNoRandom", "DetonatorRandom", "LockDetonator", "Arena", "PanicRoom"}));
}

void LevelEditor::CreateExtraVarsFlameGrateList() {
    showValues(*this, keys({"Intermittent", "Constant"}));
}

void LevelEditor::CreateExtraVarsLaserEmitterList() {
    showValues(*this, keys({"Normal", "WeaponDetector", "Explosive", "Alarm"}));
}

void LevelEditor::CreateExtraVarsElevatorList() {
    showValues(*this, keys({"LevelStart", "LevelEnd"}));
}

void LevelEditor::CreateExtraVarsStringChestList() {
    // One builder serves six menu types. The three for agents have "AgentItems" in their names and
    // get a "Randomized" row in addition, while those for chests and safes offer just "None" above
    // the items.
    const bool agentItems = contains(scrollingMenuType, "AgentItems");
    showValues(*this, agentItems ? keys({"None", "Randomized"}) : keys({"None"}), itemsThenMoney());
}

void LevelEditor::CreateChunkDescriptionList() {
    showValues(*this, keys({"None"}), chunkDescriptions());
}

void LevelEditor::CreateChunkSpecialTypeList() {
    // The numbers jump from 4 to 10 and must not be closed up: rowMarked joins "ChunkType" with
    // the number in the chunk's field, so renumbering a key would mark a different row for an
    // existing chunk.
    showValues(*this, keys({"None"}),
               keys({"ChunkType1", "ChunkType2", "ChunkType3", "ChunkType4", "ChunkType10", "ChunkType11",
                     "ChunkType12", "ChunkType13", "ChunkType14", "ChunkType15", "ChunkType16", "ChunkType17",
                     "ChunkType18", "ChunkType19", "ChunkType20", "ChunkType21"}));
}

// The default features of each district

List<std::string> LevelEditor::CreateLevelFeatureListSlums() {
    // Each name in these six district lists also occurs in CreateLevelFeatureList. That has to
    // stay so, because rowMarked compares names exactly and a feature without a row there could
    // not be shown as chosen.
    return keys({"PowerBox", "VendingMachine", "TrashCan", "FireHydrant", "FlamingBarrel", "Lamp", "Hobo", "Cop",
                 "Gangbanger"});
}

List<std::string> LevelEditor::CreateLevelFeatureListIndustrial() {
    return keys({"Tracks", "FlameGrate", "PowerBox", "OilSpill", "VendingMachine", "TrashCan", "FireHydrant",
                 "ExplodingSlimeBarrel", "FlamingBarrel", "Lamp", "Hobo", "Cop", "Gangbanger"});
}

List<std::string> LevelEditor::CreateLevelFeatureListPark() {
    return keys({"Lake", "SlimeBarrel", "VendingMachine", "TrashCan", "VendorCart", "FlamingBarrel", "Barbecue", "Tree",
                 "Boulder", "Bush", "Mine", "BearTrap", "Lamp", "Hobo", "Gangbanger"});
}

List<std::string> LevelEditor::CreateLevelFeatureListDowntown() {
    return keys({"Tracks", "PowerBox", "VendingMachine", "TrashCan", "PoliceBox", "AlarmButton", "Manhole",
                 "FireHydrant", "Lamp", "Hobo", "Cop", "Gangbanger", "Mafia"});
}

List<std::string> LevelEditor::CreateLevelFeatureListUptown() {
    return keys({"LockdownWall", "PowerBox", "VendingMachine", "TrashCan", "PoliceBox", "AlarmButton", "FireHydrant",
                 "Lamp", "Hobo", "Cop", "CopBot"});
}

List<std::string> LevelEditor::CreateLevelFeatureListMayorVillage() {
    return keys({"PowerBox", "VendingMachine", "TrashCan", "FireHydrant", "Lamp", "Mayor", "Hobo", "Cop"});
}

// The long text of a sign or a person

void LevelEditor::OpenLongDescription(std::string descriptionType) {
    // The current interface decides which field is edited, and CloseLongDescription decides again
    // in the same way. The interface must not change while the window is open, or the text would
    // be written to the other field.
    const Ref<InputField> source = currentInterface == "Agents" ? extraVarString4Agent : extraVarStringObject;
    if (longDescriptionText) {
        // Loads the current text without running the window's own handlers, so opening it does not
        // count as an edit.
        longDescriptionText->setText(textOf(source), Notify::No);
    }
    setShown(longDescription, true);
}

void LevelEditor::PressedLongDescriptionOK() {
    CloseLongDescription();
}

void LevelEditor::CloseLongDescription() {
    const Ref<InputField> target = currentInterface == "Agents" ? extraVarString4Agent : extraVarStringObject;
    const std::string typed = longDescriptionText ? longDescriptionText->text() : std::string();
    // setTextOf does not run the field's handlers, so the matching setter has to be called by hand
    // below to pass the new text on. The order matters, as the field must hold the text before the
    // setter runs.
    setTextOf(target, typed);
    if (target == extraVarString4Agent) {
        SetExtraVarString4();
    } else {
        SetExtraVarString();
    }
    // The caption only tells whether there is any text, using "HasText" or nothing, and does not
    // repeat a possibly long passage.
    SetNameText(target, typed.empty() ? "" : "HasText", "Interface");
    setShown(longDescription, false);
}

}  // namespace gorvanth
