// The names of an agent's looks, equipment and run settings as the bytes that carry them.
// A name's place in its table is wire format: only ever append.
#include "net/name_table.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

// Turns names into small integers and back through one constant table per kind of name, so both
// ends of a connection must hold the same tables in the same order. Each pair of converters shares
// one table, which keeps the two directions in step, and nothing here changes after construction.
// A code says nothing about its own kind, so the reader must pick the converter that matches the
// writer's. The two hair decoders also pass this string as a fallback; it is a named object with
// static storage because the converters return references, and a temporary would not outlive the
// call.
const std::string kNone = "None";

// Skins and plain colours share this one list, so the names must match exactly: "BlackSkin" is the
// 7th entry and "Black" the 19th. "WhiteSkin" comes after the plain colours, and moving it up
// beside the other skins would renumber everything between.
const NameTable kColorNames{"PinkSkin",
                            "PaleSkin",
                            "SuperPaleSkin",
                            "MixedSkin",
                            "GoldSkin",
                            "LightBlackSkin",
                            "BlackSkin",
                            "GorillaSkin",
                            "RobotSkin",
                            "CopBotSkin",
                            "ButlerBotSkin",
                            "AlienSkin",
                            "WerewolfSkin",
                            "ZombieSkin1",
                            "ZombieSkin2",
                            "ZombieSkin3",
                            "ZombieSkin4",
                            "White",
                            "Black",
                            "Grey",
                            "Brown",
                            "Blonde",
                            "Orange",
                            "Red",
                            "Green",
                            "Blue",
                            "Purple",
                            "Pink",
                            "Yellow",
                            "WhiteSkin",
                            "X",
                            "RobotPlayerSkin",
                            "MechSkin"};

// Whole-head looks and masks are listed with the haircuts. "None" is an ordinary entry here, the
// 35th of 37, with its own code apart from its use as a fallback when decoding.
const NameTable kHairTypeNames{"Afro",         "Bald",
                               "Balding",      "BangsLong",
                               "BangsMedium",  "Curtains",
                               "Cutoff",       "FlatLong",
                               "Leia",         "HoboBeard",
                               "MessyLong",    "Military",
                               "Mohawk",       "Normal",
                               "NormalHigh",   "Pompadour",
                               "Ponytail",     "PuffyLong",
                               "PuffyShort",   "Sidewinder",
                               "Spiky",        "SpikyShort",
                               "Suave",        "Wave",
                               "Hoodie",       "SlavemasterMask",
                               "AssassinMask", "GorillaHead",
                               "RobotHead",    "HologramHead",
                               "WerewolfHead", "ButlerBotHead",
                               "CopBotHead",   "AlienHead",
                               "None",         "RobotPlayerHead",
                               "Boy"};

// Unlike the hair styles, this list has no "None" entry, so decoding yields that name only through
// the fallback.
const NameTable kFacialHairTypeNames{"Mustache", "MustacheCircus", "MustacheRedneck", "Beard"};

// The order is not a scale of progress: "Failed" stands between "Accepted" and "Done", so
// comparing codes with less-than does not tell how far a quest has come.
const NameTable kQuestStatusNames{"NotAccepted", "Accepted", "Failed", "Done", "Completed"};

const NameTable kEyesTypeNames{"Eyes", "EyesWide", "EyesNarrow", "EyesCannibal", "EyesZombie", "EyesDead"};

const NameTable kMayorTurnoverNames{"StoleHat",          "Dead",        "Arrested",        "KnockedOut",  "Zombified",
                                    "DeadWithResurrect", "WonElection", "ThreatenedMayor", "AskedForHat", "BoughtHat",
                                    "Enslaved"};

// "Normal" comes first here and in the level types but 14th among the hair types, so equal names
// in different tables need not have equal codes.
const NameTable kSecurityTypeNames{"Normal", "ID", "Weapons", "Laptop", "MayorTrigger"};

const NameTable kLevelTypeNames{"Normal", "HomeBase", "Tutorial", "Attract"};

const NameTable kLevelFeelingNames{"Riot", "Killer",  "HarmAtIntervals", "DropBombs", "FindBombs",         "Zombies",
                                   "Ooze", "WarZone", "Bounty",          "Lockdown",  "StatusEffectChange"};

// The near-alphabetical order is not a rule to keep up. A new hat that sorts before "Fedora" still
// goes after "ThiefHat"; putting it in its sorted place would shift "Fedora" and the twelve names
// behind it.
const NameTable kArmorHeadNames{"CopHat",        "Cop2Hat",       "DoctorHeadLamp", "Fedora",  "FireHelmet", "GasMask",
                                "HackerGlasses", "HardHat",       "HatBlue",        "HatRed",  "Headphones", "MayorHat",
                                "SlaveHelmet",   "SoldierHelmet", "Sunglasses",     "ThiefHat"};

// Body armour is numbered apart from headgear, so a code from one table must not be decoded with
// the other.
const NameTable kArmorNames{"BraceletStrength", "BulletproofVest", "CodPiece",
                            "FireproofSuit",    "MayorBadge",      "MoodRing"};

// The names from "Toss" on break the alphabetical run, and new abilities belong after "LaserGun".
// "Lunge" and "WerewolfLunge" are separate entries, the 10th and the 17th, so neither may stand in
// for the other.
const NameTable kSpecialAbilityNames{"Bite",
                                     "Cannibalize",
                                     "Charge",
                                     "ChloroformHankie",
                                     "Enslave",
                                     "Handcuffs",
                                     "InvisibleLimitedItem",
                                     "Joke",
                                     "Laptop",
                                     "Lunge",
                                     "Possess",
                                     "StealingGlove",
                                     "WaterCannon",
                                     "Toss",
                                     "TutorialAbility",
                                     "WerewolfTransform",
                                     "WerewolfLunge",
                                     "ZombieSpit",
                                     "PowerSap",
                                     "ProtectiveShell",
                                     "MindControl",
                                     "Stomp",
                                     "LaserGun"};

}  // namespace

int ObjectMultAgent::convertColorToInt(std::string_view name) {
    return kColorNames.codeOf(name);
}

// Returns a reference rather than a copy, and passes no fallback, so the table alone decides the
// result for a code it has no name for.
const std::string& ObjectMultAgent::convertIntToColor(int code) {
    return kColorNames.nameOf(code);
}

int ObjectMultAgent::convertHairTypeToInt(std::string_view name) {
    return kHairTypeNames.codeOf(name);
}

// Code 0 is looked up without the fallback, so it gets the table's own answer, while other codes
// are looked up with "None" to fall back on. Merging the two branches would hand the fallback to
// code 0 as well. Since "None" is also a table entry, a decoded "None" does not show which code
// arrived, and encoding it again need not give the same number.
const std::string& ObjectMultAgent::convertIntToHairType(int code) {
    return code == 0 ? kHairTypeNames.nameOf(code) : kHairTypeNames.nameOf(code, kNone);
}

int ObjectMultAgent::convertFacialHairTypeToInt(std::string_view name) {
    return kFacialHairTypeNames.codeOf(name);
}

// Here 0 has no branch of its own and goes through the fallback lookup like any other code, which
// is where this differs from the hair type decoder.
const std::string& ObjectMultAgent::convertIntToFacialHairType(int code) {
    return kFacialHairTypeNames.nameOf(code, kNone);
}

int ObjectMultAgent::convertQuestStatusToInt(std::string_view name) {
    return kQuestStatusNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToQuestStatus(int code) {
    return kQuestStatusNames.nameOf(code);
}

int ObjectMultAgent::convertEyesTypeToInt(std::string_view name) {
    return kEyesTypeNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToEyesType(int code) {
    return kEyesTypeNames.nameOf(code);
}

int ObjectMultAgent::convertMayorTurnoverToInt(std::string_view name) {
    return kMayorTurnoverNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToMayorTurnover(int code) {
    return kMayorTurnoverNames.nameOf(code);
}

int ObjectMultAgent::convertSecurityTypeToInt(std::string_view name) {
    return kSecurityTypeNames.codeOf(name);
}

// Give this only codes made by the security encoder: "Laptop" is also a special ability, and the
// two tables place it 4th and 9th.
const std::string& ObjectMultAgent::convertIntToSecurityType(int code) {
    return kSecurityTypeNames.nameOf(code);
}

int ObjectMultAgent::convertLevelTypeToInt(std::string_view name) {
    return kLevelTypeNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToLevelType(int code) {
    return kLevelTypeNames.nameOf(code);
}

int ObjectMultAgent::convertLevelFeelingToInt(std::string_view name) {
    return kLevelFeelingNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToLevelFeeling(int code) {
    return kLevelFeelingNames.nameOf(code);
}

int ObjectMultAgent::convertArmorHeadToInt(std::string_view name) {
    return kArmorHeadNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToArmorHead(int code) {
    return kArmorHeadNames.nameOf(code);
}

int ObjectMultAgent::convertArmorToInt(std::string_view name) {
    return kArmorNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToArmor(int code) {
    return kArmorNames.nameOf(code);
}

// The lookup goes by the name's text, so renaming an ability in the table also means changing the
// callers that pass the old spelling, even though its place, and so its code on the wire, stays
// the same.
int ObjectMultAgent::convertSpecialAbilityToInt(std::string_view name) {
    return kSpecialAbilityNames.codeOf(name);
}

const std::string& ObjectMultAgent::convertIntToSpecialAbility(int code) {
    return kSpecialAbilityNames.nameOf(code);
}

}  // namespace gorvanth
