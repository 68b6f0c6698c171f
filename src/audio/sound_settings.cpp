/*
 * Builds a table from sound name to settings row and answers lookups from it. Each constant list
 * holds one kind of setting; the add functions walk the lists and write that setting into the row
 * of each name, so a finished row is the sum of the lists that mention its name, over the defaults
 * of SoundSettings. The first lookup runs the five add functions in turn, and later lookups share
 * the finished, constant map. Where two steps write the same field of one name, the later value
 * stays.
 */
#include "audio/sound_settings.h"

namespace gorvanth {
namespace {

/// Names joined by '|' are alternatives, one chosen at each request.
struct ClipChoice {
    // The requested name, which is the key of the row. A clip's own name gets no row by standing
    // in the other column: "Explode" has one, "Explosion" has none.
    std::string_view name;
    // One clip or several. Text without a '|' makes a list of one, which is how the fixed
    // substitutes work.
    std::string_view clips;
};

// A name with no entry here keeps an empty clip list and plays under its own name. An entry
// replaces that rule, so the plain clip takes part only if spelled out: "AgentDie" lists itself
// among its four, while "AgentGiant" can give only its three numbered clips. Only the clip is
// borrowed, with no other setting: "Bite" plays "UseFood", yet slow motion affects it, because the
// noSlowdown flag stands in the row of "UseFood" alone.
constexpr ClipChoice kClipChoices[] = {
    {"AgentDie", "AgentDie|AgentDie1|AgentDie2|AgentDie3"},
    {"AgentGiant", "AgentGiant1|AgentGiant2|AgentGiant3"},
    {"AgentInvestigate", "AgentInvestigate|AgentInvestigate2|AgentInvestigate3"},
    {"AgentJoin", "AgentJoin|AgentJoin2|AgentJoin3"},
    {"AgentKnockOut", "AgentKnockOut|AgentKnockOut2|AgentKnockOut3"},
    {"AgentRuckus", "AgentRuckus|AgentRuckus2|AgentRuckus3"},
    {"BiteCannibal", "BiteCannibal|BiteCannibal2|BiteCannibal3"},
    {"ExplodeMindControl", "ExplodeMindControl|ExplodeMindControl2|ExplodeMindControl3"},
    {"JumpIntoWater", "JumpIntoWater|JumpIntoWater2|JumpIntoWater3"},
    {"LaserGunFire", "LaserGunFire|LaserGunFire2|LaserGunFire3"},
    {"MindControlFire", "MindControlFire|MindControlFire2|MindControlFire3"},
    {"MindControlSuccess", "MindControlSuccess|MindControlSuccess2|MindControlSuccess3"},
    {"SilencedGun", "SilencedGun|SilencedGun2|SilencedGun3"},
    {"Stomp", "Stomp|Stomp2|Stomp3"},
    {"UseItemTeleporter", "UseItemTeleporter|UseItemTeleporter2|UseItemTeleporter3"},
    {"AgentOK", "AgentOK|AgentOK2"},
    {"ChloroformAgent", "ChloroformAgent|ChloroformAgent2"},
    {"ElectroZap", "ElectroZap|ElectroZap2"},
    {"ItemFallInHole", "ItemFallInHole|ItemFallInHole2"},
    {"KillerPlantSnap", "KillerPlantSnap|KillerPlantSnap2"},
    {"LungeSwing", "LungeSwing|LungeSwing2"},
    {"SawBladeHit", "SawBladeHit|SawBladeHit2"},
    {"AgentTalk", "AgentTalk|AgentTalk2|AgentTalk3|AgentTalk4|AgentTalk5"},
    {"MeleeHitMelee", "MeleeHitMelee|MeleeHitMelee2|MeleeHitMelee3|MeleeHitMelee4|MeleeHitMelee5"},
    {"MeleeHitMeleeBlade", "MeleeHitMeleeBlade|MeleeHitMeleeBlade2|MeleeHitMeleeBlade3|MeleeHitMeleeBlade4"},
    {"PourOil", "PourOil|PourOil2|PourOil3|PourOil4|PourOil5"},
    {"AmmoOut", "AmmoOut1|AmmoOut2"},
    {"Boombox", "Boombox1|Boombox2"},
    {"Jukebox", "Boombox1|Boombox2"},
    {"FireworksFire", "FireworksFire1|FireworksFire2|FireworksFire3"},
    {"RevolverFire", "RevolverFire1|RevolverFire2|RevolverFire3"},
    {"WerewolfSlash", "WerewolfSlash1|WerewolfSlash2"},
    {"MeleeHitAgentSmall", "MeleeHitAgentSmall|MeleeHitAgentSmall2|MeleeHitAgentSmall3"},
    {"MeleeHitAgentSmallClients", "MeleeHitAgentSmall|MeleeHitAgentSmall2|MeleeHitAgentSmall3"},
    {"WallDestroyGlass", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"WallDestroyGlassOnClients", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"ExplodeBreakWallGlass", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"ExplodeBreakWallGlassBig", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"ExplodeBreakWallGlassHuge", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"ExplodeBreakWallGlassRidiculous", "WallDestroyGlass|WallDestroyGlass1|WallDestroyGlass2|WallDestroyGlass3"},
    {"ItemFallInHoleATM", "ItemFallInHole|ItemFallInHole2"},
    // Fixed substitutes.
    {"Bite", "UseFood"},
    {"OilChangeHealth", "UseDrink"},
    {"ChainsawSwing", "ChainsawSwing2"},
    {"ChatAnnouncement", "DialogueTextCrawl1"},
    {"ChatCommand", "DialogueTextCrawl1"},
    {"ChatMessage", "DialogueTextCrawl1"},
    {"DialogueTextCrawl", "DialogueTextCrawl6"},
    {"ClickButtonMenu", "ClickButton"},
    {"CourierPackageBreak", "MeleeWeaponBreak"},
    {"Explode", "Explosion"},
    {"ExplodeBig", "Explosion"},
    {"ExplodeHuge", "Explosion"},
    {"ExplodeRidiculous", "Explosion"},
    {"ExplodeEMP", "ExplosionEMP"},
    {"ExplodeBreakWall", "WallDestroy"},
    {"ExplodeBreakWallBig", "WallDestroy"},
    {"ExplodeBreakWallHuge", "WallDestroy"},
    {"ExplodeBreakWallRidiculous", "WallDestroy"},
    {"WallDestroyOnClients", "WallDestroy"},
    {"ExplodeHitSteel", "RocketLauncherHitIndestructible"},
    {"ExplodeHitSteelBig", "RocketLauncherHitIndestructible"},
    {"ExplodeHitSteelHuge", "RocketLauncherHitIndestructible"},
    {"ExplodeHitSteelRidiculous", "RocketLauncherHitIndestructible"},
    {"MeleeHitAgentCutSmallClients", "MeleeHitAgentCutSmall"},
    {"ProtectiveShell", "LungePrepare"},
    {"Spawn", "Teleport"},
    {"SpawnOnClients", "Teleport"},
    {"TrainHitAgent", "MeleeHitAgentLarge"},
    {"TrainHitItem", "BulletHitWall"},
    // Rows whose clips the table lacks: they keep the books and play nothing.
    {"PickUp", "PickUp1|PickUp2|PickUp3"},
    {"Punch", "Punch1|Punch2|Punch3"},
};

/// Each has a "_Long" and a "_Huge" name that plays it.
constexpr std::string_view kAmbiences[] = {"CasinoAmbience",    "CavernAmbience", "ClubMusic",
                                           "GraveyardAmbience", "ParkAmbience",   "SpaAmbience"};

/// Each X has the chain X+"Fire", X+"Loop", X+"End".
constexpr std::string_view kFireChains[] = {"FireExtinguisher", "Flamethrower", "GhostGibber", "LeafBlower",
                                            "ResearchGun",      "WaterBlast",   "WaterCannon"};

/// Pitch drawn from 0.85 to 1.15.
constexpr std::string_view kPitchWide[] = {
    "BulletHitAgent",
    "BushDestroy",
    "ButlerBotClean",
    "ChainsawSwing",
    "FireballHitAgent",
    "ItemHitItem",
    "MeleeHitAgentCutLarge",
    "MeleeHitAgentCutSmall",
    "MeleeHitAgentCutSmallClients",
    "MeleeHitAgentLarge",
    "MeleeHitAgentSmall",
    "MeleeHitAgentSmallClients",
    "MeleeHitMelee",
    "MeleeHitMeleeBlade",
    "RevolverFire",
    "SawBladeHit",
    "SwingWeaponFist",
    "SwingWeaponLarge",
    "SwingWeaponSmall",
    "TrainHitAgent",
    "TranquilizerHitAgent",
    "WaterHit",
    "WaterPistolHitAgent",
    "WerewolfSlash",
    "Whoosh2",
};

/// Pitch drawn from 0.9 to 1.
constexpr std::string_view kPitchLow[] = {
    "LaserGunFire", "MachineGunFire", "PistolFire", "SpitFireball", "TakeMoney",
};

/// Pitch drawn from 0.95 to 1.05.
constexpr std::string_view kPitchNarrow[] = {
    "AgentInvestigate", "AgentJoin",     "AgentJoke",
    "AgentKnockOut",    "AgentLaugh",    "AgentOK",
    "AgentRuckus",      "AgentTalk",     "BulletHitIndestructibleObject",
    "BulletHitObject",  "BulletHitWall", "ChloroformAgent",
    "FireHit",          "FireHitShort",  "SelectItem",
    "TrainHitItem",
};

/// Base volume drawn from 0.8 to 1.
constexpr std::string_view kVolumeDrawn[] = {
    "BulletHitAgent",
    "ButlerBotClean",
    "ChainsawSwing",
    "FireballHitAgent",
    "ItemHitItem",
    "MeleeHitAgentCutLarge",
    "MeleeHitAgentCutSmall",
    "MeleeHitAgentCutSmallClients",
    "MeleeHitAgentLarge",
    "MeleeHitAgentSmall",
    "MeleeHitAgentSmallClients",
    "MeleeHitMelee",
    "MeleeHitMeleeBlade",
    "SawBladeHit",
    "SwingWeaponFist",
    "SwingWeaponLarge",
    "SwingWeaponSmall",
    "TrainHitAgent",
    "TranquilizerHitAgent",
    "WaterHit",
    "WaterPistolHitAgent",
    "WerewolfSlash",
    "Whoosh2",
    "BulletHitIndestructibleObject",
    "BulletHitObject",
    "BulletHitWall",
    "FireHit",
    "FireHitShort",
    "TrainHitItem",
};

/// Flat sounds on the 2D group.
constexpr std::string_view kTwoD[] = {
    "AddTrait",          "BigUnlock",         "CantDo",
    "ChatAnnouncement",  "ChatCommand",       "ChatMessage",
    "ChooseDisaster",    "ChooseReward",      "ClickButtonMenu",
    "CloseMenu",         "Countdown",         "CountdownEnd",
    "DialogueTextCrawl", "FloorClear",        "HideInterface",
    "ItemFallInHoleATM", "LaserGunFireEmpty", "LevelIntro",
    "LevelWarning",      "LockdownWallDown",  "LockdownWallUp",
    "MenuMove",          "OpenMenu",          "QuestAccept",
    "QuestComplete",     "QuestCompleteBig",  "QuestFail",
    "RadiationBlast",    "SelectCharacter",   "SelectCharacter2",
    "SelectCharacter3",  "SelectCharacter4",  "ShowInterface",
    "SplitScreenSwitch", "StatusEffectShift", "Success",
    "TitleScreenLogo",
};

/// Sounds that slow motion leaves alone.
constexpr std::string_view kNoSlowdown[] = {
    "ATMDeposit",
    "AgentAlert",
    "AgentAnnoyed",
    "AgentArrest",
    "AgentEnslave",
    "AgentFlee",
    "AgentGiant",
    "AgentInvestigate",
    "AgentJoin",
    "AgentJoke",
    "AgentKnockOut",
    "AgentLaugh",
    "AgentOK",
    "AgentRevive",
    "AgentReviveZombie",
    "AgentRuckus",
    "AgentShrink",
    "AgentTalk",
    "BeginCombine",
    "BuyItem",
    "BuyUnlock",
    "ChloroformAgent",
    "CombineItem",
    "DeliverPackage",
    "Dizzy",
    "DropItem",
    "EquipArmor",
    "EquipWeapon",
    "ExplodeGiant",
    "Fail",
    "GoInvisible",
    "Grill",
    "GrillOperate",
    "Heal",
    "InstallMalware",
    "Intro_Hit",
    "Intro_Whoosh",
    "LevelUp",
    "LoseStatusEffect",
    "MakeOffering",
    "OilChangeHealth",
    "Operating",
    "OperatingArrest",
    "OperatingElectronicsSuccess",
    "PlayerDeath",
    "PoisonDamage",
    "Poisoned",
    "Recharge",
    "RefillWaterCannon",
    "Rimshot",
    "SatelliteAdjust",
    "SatelliteBroadcast",
    "SecurityShutdown",
    "SelectItem",
    "SlideWhistle",
    "Spawn",
    "SpawnOnClients",
    "SpeechEnding",
    "SpinRecordFail",
    "SpinRecordSuccess",
    "TakeMoney",
    "ThrowMoneyInWell",
    "TripLaser",
    "TripLaser2",
    "UseBlindenizer",
    "UseBooUrn",
    "UseCigarettes",
    "UseCocaine",
    "UseCologne",
    "UseDeliveryApp",
    "UseDrink",
    "UseEarwarpWhistle",
    "UseExplosiveStimulator",
    "UseFireworks",
    "UseFood",
    "UseItemTeleporter",
    "UseMemoryEraser",
    "UseNecronomicon",
    "UseSyringe",
    "UseWalkieTalkie",
    "Win",
    "WithdrawalDamage",
    "WithdrawalStart",
};

// Not the whole set of looping sounds: addFlags adds two music names, and addDistancesAndDelays
// adds the ambiences in all their sizes. The Loop stages of the fire chains stand here and are
// marked again by addFireChains, so taking one out of this list alone changes nothing.
constexpr std::string_view kLooping[] = {
    "AirFiltrationAmbience",
    "Boombox",
    "ChargePrepare",
    "ComputerAmbience",
    "ConveyorBelt",
    "CopBotCam",
    "EscalatorAmbience",
    "FireConstant",
    "FireExtinguisherLoop",
    "FirePersist",
    "FireSpewerFire",
    "FireworksLoop",
    "FlamethrowerLoop",
    "FlamingBarrelCrackle",
    "GasConstant",
    "GeneratorAmbience",
    "GeneratorHiss",
    "GhostGibberLoop",
    "Jukebox",
    "LampPostAmbience",
    "LaserAmbience",
    "LeafBlowerLoop",
    "MineCart",
    "MovieScreen",
    "OverclockedGeneratorAmbience",
    "PowerBox",
    "ProtectiveShell",
    "ResearchGunLoop",
    "RobotWalk",
    "SawBladeRun",
    "TVAmbience",
    "Train",
    "WaterBlastLoop",
    "WaterCannonLoop",
    "WaterFire",
};

// Looping and stopping on death are separate choices: "Boombox", "Jukebox" and "MovieScreen" loop
// but are absent here. The stages of the fire chains are absent too, because addFireChains marks
// them. "FireSpewerFire" and "WaterFire" must be listed: despite their ending they belong to no
// chain, and they loop by themselves.
constexpr std::string_view kStopOnDeath[] = {
    "AgentAlert",
    "AgentAnnoyed",
    "AgentFlee",
    "AgentInvestigate",
    "AgentJoin",
    "AgentJoke",
    "AgentLaugh",
    "AgentOK",
    "AgentRuckus",
    "AgentTalk",
    "AirFiltrationAmbience",
    "ComputerAmbience",
    "ConveyorBelt",
    "CopBotCam",
    "EscalatorAmbience",
    "FireConstant",
    "FirePersist",
    "FireSpewerFire",
    "FlamingBarrelCrackle",
    "GasConstant",
    "GeneratorAmbience",
    "GeneratorHiss",
    "LampPostAmbience",
    "LaserAmbience",
    "MineCart",
    "OverclockedGeneratorAmbience",
    "PowerBox",
    "RobotWalk",
    "SawBladeRun",
    "SecurityCamTurn",
    "TVAmbience",
    "Train",
    "WaterFire",
};

// The Fire and End stages of the fire chains get the same flag from addFireChains.
constexpr std::string_view kCancelSameSound[] = {
    "AgentTalk", "FirePersist", "FireSpewerFire", "QuestFail", "WaterFire",
};

/// Requests that the other peers hear too.
constexpr std::string_view kNetworked[] = {
    "ATMDeposit",
    "AgentAnnoyed",
    "AgentArrest",
    "AgentEnslave",
    "AgentJoke",
    "AgentLaugh",
    "AgentOK",
    "AlarmButton",
    "AmmoOut",
    "AmmoOutLaserGun",
    "ArmedMine",
    "ArmorBreak",
    "BearTrapSnap",
    "BiteCannibal",
    "BloodSuck",
    "BuyItem",
    "ChargeIntoSolidWall",
    "ChargeLaunch",
    "ChargePrepare",
    "ChloroformAgent",
    "ClickButton",
    "CopBotCam",
    "CopBotDetect",
    "CourierPackageBreak",
    "DeliverPackage",
    "DoorKnock",
    "DropItem",
    "ElectroZap",
    "ExplodeMonkeyBarrel",
    "Fail",
    "FallInHole",
    "FloorTrap",
    "GasSpawn",
    "GeneratorHiss",
    "GoInvisible",
    "Grill",
    "GrillOperate",
    "Hack",
    "Hack2",
    "Heal",
    "HighVolume",
    "Hypnotize",
    "InstallMalware",
    "LevelUp",
    "LoseStatusEffect",
    "LungePrepare",
    "LungeSwing",
    "MakeOffering",
    "MeleeHitAgentCutSmallClients",
    "MeleeHitAgentSmallClients",
    "MeleeWeaponBreak",
    "MindControlEnd",
    "MindControlSuccess",
    "OilChangeHealth",
    "Operating",
    "OperatingArrest",
    "OperatingElectronicsSuccess",
    "Paralyzer",
    "PolluteWater",
    "PourOil",
    "ProtectiveShell",
    "QuestAccept",
    "QuestComplete",
    "QuestFail",
    "RapOnWindow",
    "Recharge",
    "RefillWaterCannon",
    "SatelliteAdjust",
    "SatelliteBroadcast",
    "SawBladeHit",
    "SecurityCamSpot",
    "SecurityCamTurn",
    "SecurityShutdown",
    "Singe",
    "Slip",
    "SpawnOnClients",
    "SpinRecordFail",
    "SpinRecordSuccess",
    "SpitMeat",
    "ThrowMoneyInWell",
    "ToiletPurge",
    "ToiletTeleportIn",
    "ToiletTeleportOut",
    "TrainHitAgent",
    "TrainHitItem",
    "TripLaser",
    "TripLaser2",
    "UseBlindenizer",
    "UseBooUrn",
    "UseCigaretteLighter",
    "UseCigarettes",
    "UseCocaine",
    "UseCologne",
    "UseDeliveryApp",
    "UseDrink",
    "UseEarwarpWhistle",
    "UseExplosiveStimulator",
    "UseFireworks",
    "UseFood",
    "UseMemoryEraser",
    "UseNecronomicon",
    "UseSyringe",
    "UseWalkieTalkie",
    "WallDestroyGlassOnClients",
    "WallDestroyOnClients",
    "Win",
    "WindowDamage",
    "ZombieSpitCharge",
};

// One number for one sound name. The list that holds it gives it its meaning: a volume, a distance
// or a delay.
struct NamedValue {
    std::string_view name;
    // A factor in kVolumes, where 1 is the default, world units in kMaxDistances and seconds in
    // kDelays. Distances should be whole numbers, because they end up in an int field.
    float value;
};

/// A fixed base volume.
constexpr NamedValue kVolumes[] = {
    {"SpitMeat", 0.5},
    {"MineCart", 0.6},
    {"ObjectOnFire", 0.6},
    {"PoisonDamage", 0.6},
    {"WithdrawalDamage", 0.6},
    {"Countdown", 0.7},
    {"CountdownEnd", 0.7},
    {"LampPostAmbience", 0.7},
    {"SawBladeRun", 0.7},
    {"TVAmbience", 0.7},
    {"UseExplosiveStimulator", 0.7},
    {"Success", 0.75},
    {"DeliverPackage", 0.8},
    {"FireworksLoop", 0.8},
    {"SecurityCamTurn", 0.8},
    {"UseDeliveryApp", 0.8},
    {"UseFireworks", 0.8},
    {"UseWalkieTalkie", 0.8},
    {"ExplodeWarp", 0.9},
    {"FireSpewerFire", 1.2},
    {"DialogueTextCrawl", 1.5},
    {"Train", 3},
};

// The closed range from which a value is drawn at each request. The ends are stored as written, so
// low must not exceed high.
struct NamedRange {
    std::string_view name;
    float low;
    float high;
};

// Base volumes drawn from a range of the sound's own. This list, kVolumeDrawn and kVolumes fill
// the same two fields and have no name in common. Keep a name in just one of them: if it stood in
// several, this list would win, because it is applied last.
constexpr NamedRange kVolumeRanges[] = {
    {"FireworksFire", 0.6f, 0.8f}, {"LaserGunFire", 0.8f, 0.9f}, {"BushDestroy", 0.9f, 1},
    {"MachineGunFire", 0.9f, 1},   {"PistolFire", 0.9f, 1},      {"SpitFireball", 0.9f, 1},
};

// Sounds that carry a distance other than the default 25. Explosions grow in steps across their
// four families: 35 for Big, 60 for Huge and 100 for Ridiculous, while the plain names, such as
// "Explode", stay at 25. The names in kAmbiences get their distances in addDistancesAndDelays
// instead.
constexpr NamedValue kMaxDistances[] = {
    {"AirFiltrationAmbience", 12},
    {"ComputerAmbience", 12},
    {"FlamingBarrelCrackle", 12},
    {"GeneratorAmbience", 12},
    {"LampPostAmbience", 12},
    {"LaserAmbience", 12},
    {"MovieScreen", 12},
    {"OverclockedGeneratorAmbience", 12},
    {"PowerBox", 12},
    {"SawBladeRun", 12},
    {"TVAmbience", 12},
    {"CopBotCam", 16},
    {"GeneratorHiss", 16},
    {"SecurityCamTurn", 16},
    {"SpitMeat", 16},
    {"Boombox", 18},
    {"ConveyorBelt", 18},
    {"EscalatorAmbience", 18},
    {"FireConstant", 18},
    {"FirePersist", 18},
    {"FireSpewerFire", 18},
    {"FireworksLoop", 18},
    {"GasConstant", 18},
    {"ItemFallInHoleSmall", 18},
    {"PushTrap", 18},
    {"PushTrapHitWall", 18},
    {"PushTrapRetract", 18},
    {"RobotWalk", 18},
    {"WaterFire", 18},
    {"MineCart", 24},
    {"Train", 28},
    {"ExplodeBig", 35},
    {"ExplodeBreakWallBig", 35},
    {"ExplodeBreakWallGlassBig", 35},
    {"ExplodeHitSteelBig", 35},
    {"ExplodeHuge", 60},
    {"ExplodeBreakWallHuge", 60},
    {"ExplodeBreakWallGlassHuge", 60},
    {"ExplodeHitSteelHuge", 60},
    {"ExplodeRidiculous", 100},
    {"ExplodeBreakWallRidiculous", 100},
    {"ExplodeBreakWallGlassRidiculous", 100},
    {"ExplodeHitSteelRidiculous", 100},
};

// Rows outside this list keep a delay of 0. A name that borrows a clip needs its own entry:
// "WallDestroyOnClients" plays the "WallDestroy" clip but reads its delay from its own row.
constexpr NamedValue kDelays[] = {
    {"BushDestroy", 0.1f},
    {"LampDestroy", 0.1f},
    {"ObjectDestroy", 0.1f},
    {"TreeDestroy", 0.1f},
    {"WallDestroy", 0.1f},
    {"WallDestroyGlass", 0.1f},
    {"WallDestroyGlassOnClients", 0.1f},
    {"WallDestroyOnClients", 0.1f},
    {"DoorKnock", 0.35f},
    {"RapOnWindow", 0.35f},
};

// The rows while they are being built. Every write goes through row(), so several lists can add
// their settings to one sound without knowing of each other.
class Table {
public:
    // Gives the row to be changed, adding one with default settings when the name is new. A
    // misspelled name in a list therefore raises no error: it makes an extra row, and the sound
    // that was meant goes without the setting.
    SoundSettings& row(std::string_view name) { return rows_.getOrAdd(std::string(name)); }

    // Applies one change to the row of each listed name. The change must take its row by
    // reference, as the lambdas below do; one that took it by value would edit a copy and leave
    // the table as it was. The span lets lists of different lengths share this method.
    template <class Change>
    void each(std::span<const std::string_view> names, Change change) {
        for (const std::string_view name : names) {
            change(row(name));
        }
    }

    // Refers to the map inside this object, so whoever needs the rows after the Table is gone must
    // copy them.
    const Map<std::string, SoundSettings>& rows() const { return rows_; }

private:
    Map<std::string, SoundSettings> rows_;
};

// Fills realClipNames. The list is assigned, not extended, so of two entries for one name the
// later would replace the earlier.
void addClipChoices(Table& table) {
    for (const ClipChoice& choice : kClipChoices) {
        // "AmmoOut1|AmmoOut2" becomes a list of two clips, and "UseFood" a list of one.
        table.row(choice.name).realClipNames = split(choice.clips, '|');
    }
    // The plain ambience names get no clip list here, since they already play under their own
    // name. Only the sized names need to be led back to it.
    for (const std::string_view ambience : kAmbiences) {
        for (const std::string_view size : {"_Long", "_Huge"}) {
            // "CasinoAmbience" gives the rows "CasinoAmbience_Long" and "CasinoAmbience_Huge",
            // both with the single clip "CasinoAmbience".
            table.row(std::string(ambience) + std::string(size)).realClipNames = {std::string(ambience)};
        }
    }
}

// Fills the ends of the pitch and volume ranges. A sound in none of these lists keeps 1 to 1 and
// so plays at a constant pitch and base volume. The three pitch lists share no name; a name added
// to two of them would take the range applied last.
void addPitchesAndVolumes(Table& table) {
    // std::tie binds both fields of the row by reference, so assigning the pair sets the two ends
    // together.
    table.each(kPitchWide, [](SoundSettings& row) { std::tie(row.pitchLow, row.pitchHigh) = std::pair(0.85f, 1.15f); });
    table.each(kPitchLow, [](SoundSettings& row) { std::tie(row.pitchLow, row.pitchHigh) = std::pair(0.9f, 1.0f); });
    table.each(kPitchNarrow,
               [](SoundSettings& row) { std::tie(row.pitchLow, row.pitchHigh) = std::pair(0.95f, 1.05f); });
    table.each(kVolumeDrawn,
               [](SoundSettings& row) { std::tie(row.volumeLow, row.volumeHigh) = std::pair(0.8f, 1.0f); });
    for (const NamedValue& volume : kVolumes) {
        // Equal ends leave the draw a single possible result: "Train" gets 3 to 3 and so has a
        // base volume of exactly 3. Both calls reach the same row.
        table.row(volume.name).volumeLow = table.row(volume.name).volumeHigh = volume.value;
    }
    for (const NamedRange& range : kVolumeRanges) {
        table.row(range.name).volumeLow = range.low;
        table.row(range.name).volumeHigh = range.high;
    }
}

// Switches flags on and never off, so the order of these steps doesn't matter. A name collects the
// flags of all the lists it is in: "AgentTalk" ends up with noSlowdown, stopOnDeath and
// cancelSameSound.
void addFlags(Table& table) {
    table.each(kTwoD, [](SoundSettings& row) { row.twoDSound = true; });
    table.each(kNoSlowdown, [](SoundSettings& row) { row.noSlowdown = true; });
    table.each(kLooping, [](SoundSettings& row) { row.looping = true; });
    table.each(kStopOnDeath, [](SoundSettings& row) { row.stopOnDeath = true; });
    table.each(kCancelSameSound, [](SoundSettings& row) { row.cancelSameSound = true; });
    // The flag belongs to the requested name, not to the clip. "MeleeHitAgentSmall" and
    // "MeleeHitAgentSmallClients" have the same clips, but only the second is networked, so the
    // choice of name decides whether the other peers hear the hit.
    table.each(kNetworked, [](SoundSettings& row) { row.networked = true; });
    // The only row with this flag, which makes the sound follow the player's music volume instead
    // of the effects volume.
    table.row("SpeechEnding").musicEffect = true;
    // Rows that only keep the books: their clips exist only among sound files.
    table.row("PickUp").twoDSound = true;
    for (const std::string_view name : {"BadMusic1", "BadMusic2"}) {
        table.row(name).looping = true;
    }
}

// Sets how far sounds carry and how long they hold others back. It also makes the ambiences loop,
// since their three sizes are handled together here.
void addDistancesAndDelays(Table& table) {
    for (const NamedValue& distance : kMaxDistances) {
        // The shared NamedValue holds a float, while the row keeps whole world units.
        table.row(distance.name).maxDistance = toInt(distance.value);
    }
    for (const std::string_view ambience : kAmbiences) {
        const std::string name(ambience);
        // The plain and "_Long" names carry equally far, and only "_Huge" reaches further, 20
        // units instead of 16. All three stay below the default of 25.
        table.row(name).maxDistance = 16;
        table.row(name + "_Long").maxDistance = 16;
        table.row(name + "_Huge").maxDistance = 20;
        // None of these names is in kLooping, so without this step the ambiences would play once
        // and end.
        for (const std::string& each : {name, name + "_Long", name + "_Huge"}) {
            table.row(each).looping = true;
        }
    }
    for (const NamedValue& delay : kDelays) {
        table.row(delay.name).delayBeforeOthersCanPlay = delay.value;
    }
}

// Links three sounds by name into one continuous effect. For "WaterCannon", the row
// "WaterCannonFire" names "WaterCannonLoop" as the sound to play when it ends, and the loop names
// "WaterCannonEnd" as the sound to play when it is stopped. The rows only hold these names; they
// start nothing themselves.
void addFireChains(Table& table) {
    for (const std::string_view chain : kFireChains) {
        const std::string name(chain);
        SoundSettings& fire = table.row(name + "Fire");
        // This relies on the Fire stage not looping: it has to reach its end for the next stage to
        // follow. Keep these names out of kLooping.
        fire.playOnEnd = name + "Loop";
        fire.cancelSameSound = true;
        // The Fire row is complete before the next row is asked for, so no reference is used after
        // another row may have been added to the map. Keep that order when adding settings.
        SoundSettings& loop = table.row(name + "Loop");
        loop.looping = true;
        // A looping sound has no end of its own, so the last stage hangs on playOnStop, not on
        // playOnEnd.
        loop.playOnStop = name + "End";
        // Fire and End cancel the same sound, but the Loop stage is left without the flag.
        table.row(name + "End").cancelSameSound = true;
        for (const std::string& part : {name + "Fire", name + "Loop", name + "End"}) {
            // All three stages carry the flag, so the rule holds whichever of them is playing when
            // the owner dies.
            table.row(part).stopOnDeath = true;
        }
    }
}

// Gives the one finished table, built during the first call. A static local is initialised once
// even if several threads arrive together, and a call from another file's static initialiser also
// finds it ready. Nothing changes the map afterwards, so references into it stay valid until the
// program's statics are destroyed.
const Map<std::string, SoundSettings>& settingsTable() {
    static const Map<std::string, SoundSettings> kTable = [] {
        Table table;
        addClipChoices(table);
        addPitchesAndVolumes(table);
        addFlags(table);
        addDistancesAndDelays(table);
        addFireChains(table);
        // The lambda returns by value, so the rows are copied out before the local Table is
        // destroyed. Returning a reference here would leave it pointing into a dead object.
        return table.rows();
    }();
    return kTable;
}

}  // namespace

// Looks the name up without adding a row, so asking for unknown names never makes the table grow.
// "Punch" gives the row with three clips, while "punch" gives the default row: no clip list, pitch
// and volume 1, distance 25. The result is a reference to shared constant data, so a caller can
// hold on to it but can't adjust it for one request.
const SoundSettings& soundSettingsOf(std::string_view clipName) {
    // Static because the function returns a reference to it; an ordinary local would be gone by
    // the time the caller read it.
    static const SoundSettings kDefault;
    const SoundSettings* row = settingsTable().find(clipName);
    // A null pointer means that the name has no row. Callers get the default instead and needn't
    // check for it.
    return row != nullptr ? *row : kDefault;
}

// Copies out every key of the table, in the map's own order. That includes names put together
// during building, such as "CasinoAmbience_Huge" and "LeafBlowerEnd", which no list spells out.
// Clips without a row, such as "Explosion", are left out, so this is not a list of the sound files
// that are needed.
List<std::string> soundsWithSettings() {
    List<std::string> names;
    for (const auto& [name, row] : settingsTable()) {
        names.add(name);
    }
    return names;
}

}  // namespace gorvanth
