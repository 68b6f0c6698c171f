// The names under which GameResources offers templates and sprites.
#pragma once

#include <string_view>

namespace gorvanth::resource_names {

// clang-format off
inline constexpr std::string_view kWallTemplates[] = {
    "WallBorder", "WallBorderFront", "WallGlass", "WallGlassFront", "WallNormal", "WallNormalFront", "WallSteel",
    "WallSteelFront", "WallWood", "WallWoodFront",
};

/// Clients know a template by its place in this list, so new ones go at the end.
inline constexpr std::string_view kObjectTemplates[] = {
    "AirConditioner", "AlarmButton", "Altar", "AmmoDispenser", "ArcadeGame", "Ash", "AugmentationBooth", "Barbecue",
    "BarbedWire", "Bars", "BarStool", "Bathtub", "Bed", "Bench", "Billboard", "Boulder", "BoulderSmall", "Bush",
    "Campfire", "CapsuleMachine", "Chair", "Chair2", "ChallengeSetter", "ChestBasic", "CloneMachine", "Computer",
    "CornerCombatHelper", "CornStalk", "Counter", "Crate", "Crusher", "DartTrap", "Door", "Elevator", "ExitPoint",
    "ExplodingBarrel", "Fan", "FanMoving", "FireballSpitter", "FireHydrant", "Fireplace", "FireSpewer", "FlameGrate",
    "FlamingBarrel", "FloorPenalty", "FreeItemMachine", "GasVent", "Generator", "Generator2", "Gravestone", "Jukebox",
    "KillerPlant", "Lamp", "Laser", "LaserEmitter", "LockedDoor", "Manhole", "Mine", "MineCart", "PawnShopMachine",
    "Pipe", "Plant", "PoliceBox", "PoolTable", "PowerBox", "Refrigerator", "Safe", "SatelliteDish", "SawBlade",
    "SecurityCam", "Shelf", "Sign", "SlimeBarrel", "SlimePuddle", "SlotMachine", "Speaker", "StartingPoint", "Stove",
    "SwitchBasic", "SwitchFloor", "Table", "TableBig", "Television", "Toilet", "Train", "Transmogrifier", "TrapDoor",
    "TrashCan", "Tree", "Tube", "Turntables", "Turret", "Unlocker", "WasteBasket", "WaterPump", "Well", "Window",
    "WindowBulletproof", "BridgeObject", "EventTriggerFloor", "MovieScreen", "LoadoutMachine", "VendorCart", "Fountain",
    "Statue", "LockdownWall", "ATMMachine", "SecurityBot", "Desk", "Podium", "AmbientObject", "LightObject", "BarsB",
    "BarbedWireB", "CounterB", "CounterC", "CounterD", "CounterE", "ShelfB", "ShelfC", "ShelfD", "ShelfE",
    "ATMMachineB", "AmmoDispenserB", "ArcadeGameB", "AugmentationBoothB", "ChairB", "Chair2B", "CloneMachineB",
    "ComputerB", "CrusherB", "DeskB", "FireSpewerB", "JukeboxB", "LoadoutMachineB", "MovieScreenB", "PawnShopMachineB",
    "PipeB", "RefrigeratorB", "SafeB", "SawBladeB", "SlotMachineB", "SpeakerB", "StoveB", "TelevisionB", "ToiletB",
    "TubeB", "TurntablesB", "LockdownWallB", "DoorB", "DoorC", "DoorD", "DoorE", "DoorF", "DoorG", "DoorH", "WindowB",
    "WindowC", "WindowD", "Bars2", "NewYearFloor",
};

// These are bare names, without the "Wall" prefix that kWallTemplates uses: "Steel" here stands
// beside "WallSteel" and "WallSteelFront" there. The two lists do not cover the same set, since
// "Cave" and "Hedge" have no template, so a template name can't be had for each entry by adding
// the prefix. The views point at string literals, which live as long as the program, so a name
// taken from here may be kept without copying the text.
inline constexpr std::string_view kWalls[] = {
    "Normal", "Border", "Wood", "Steel", "Cave", "Hedge", "Glass",
};

// A name is unique only within its own list: "Normal" is a floor here and a wall in kWalls, so
// whoever looks one up has to know the kind as well as the name. Raised floors are entries of
// their own, as with "DanceFloor" and "DanceFloorRaised", but "Ice" has no such partner. The names
// run alphabetically up to "WoodSlats" and then continue out of order from "FlamePit", so a search
// must not rely on sorting.
inline constexpr std::string_view kFloors[] = {
    "Bathhouse", "BathroomTile", "BlueRug", "BrickIndoor", "Canal", "CasinoFloor", "CaveFloor", "Checkerboard",
    "Checkerboard2", "CityParkFloor", "CleanTiles", "CleanTilesRaised", "ConveyorBelt", "DanceFloor",
    "DanceFloorRaised", "DarkBlueRug", "DirtFloor", "DirtyTiles", "DrugDenFloor", "ElectronicPlates", "Facility",
    "FactoryFloor", "GreenRug", "Gym", "HideoutFloor", "Hole", "HospitalFloor", "Ice", "IceRink", "Mall", "MetalFloor",
    "MetalPlates", "Muted", "Normal", "OfficeFloor", "Pool", "Posh", "PrisonFloor", "PurpleRug", "RedRug", "SmallTiles",
    "SolidPlates", "Water", "WoodClean", "WoodSlats", "FlamePit", "ArmoryFloor", "PoliceStationFloor", "BankFloor",
};

// Comparing string views is exact and case-sensitive, so a spelling has to match to the letter.
// The order is no help to a binary search: "Beer" stands before "BFG", although a capital F sorts
// before a small e by character code. Numbered series differ in length, with "Giblet1" to
// "Giblet5" but only "GibletIce1" and "GibletIce2", so a number picked for one series may not
// exist in another. A "Melee" partner exists for some items only, such as "Handcuffs" and
// "HandcuffsMelee".
inline constexpr std::string_view kItems[] = {
    "AccuracyMod", "AmmoProcessor", "AmmoStealer", "ArmorDurabilityDoubler", "AugmentationCanister", "Axe",
    "BaconCheeseburger", "Banana", "BananaPeel", "BaseballBat", "BearTrap", "BearTrapPark", "Beer", "BFG", "BigBomb",
    "Bite", "Blindenizer", "Blueprints", "BodyVanisher", "Boombox", "BraceletStrength", "Briefcase", "BulletproofVest",
    "Cannibalize", "CardboardBox", "Chainsaw", "Charge", "ChloroformHankie", "ChloroformHankieMelee",
    "CigaretteLighter", "Cigarettes", "CircuitBoard", "Cocaine", "Cocktail", "CodPiece", "Cologne", "CreateACharacter",
    "CritterUpper", "Crowbar", "CubeOfZozevi", "CyanidePill", "Depossessor", "DoorDetonator", "DoorDetonatorEW",
    "DrinkMixer", "ElectroPill", "Enslave", "Evidence", "FireExtinguisher", "FireproofSuit", "FirstAidKit",
    "FirstAidKit2", "Fist", "FiveLeafClover", "Flamethrower", "Flask", "FoodProcessor", "ForceField", "FourLeafClover",
    "FreeItemVoucher", "FreezeRay", "FriendPhone", "Fud", "GasMask", "GhostBlaster", "Giantizer", "Giblet1", "Giblet2",
    "Giblet3", "Giblet4", "Giblet5", "GibletGhost1", "GibletGhost2", "GibletGhost3", "GibletGhost4", "GibletGhost5",
    "GibletIce1", "GibletIce2", "GrapplingHook", "Grenade", "GrenadeDizzy", "GrenadeEMP", "GrenadeKnocker",
    "HackingTool", "HamSandwich", "HandBasic", "Handcuffs", "HandcuffsMelee", "HardDrive", "HardHat", "Haterator",
    "HearingBlocker", "HiringVoucher", "HologramItem", "Hypnotizer", "Hypnotizer2", "IdentifyWand",
    "IncriminatingPhoto", "InvisibleLimitedItem", "ItemTeleporter", "Joke", "Key", "KeyCard", "KillerThrower",
    "KillProfiter", "KillProfiterAmmo", "KillProfiterHealth", "Knife", "LandMine", "Laptop", "LeafBlower", "Lockpick",
    "Lunge", "MacguffinMuffin", "MachineGun", "MagicLamp", "MeleeDurabilityDoubler", "MiniFridge", "Money", "MoneyA",
    "MoneyB", "MoneyC", "MoneySign", "MoodRing", "Necronomicon", "Note", "Nugget", "OilContainer", "ParalyzerTrap",
    "Pistol", "PlasmaSword", "PoliceBaton", "PortableSellOMatic", "Possess", "PropertyDeed", "QuickEscapeTeleporter",
    "Rag", "RagePoison", "RemoteControl", "ResurrectionShampoo", "Rock", "Rocket", "RocketLauncher",
    "RocketLauncherInf", "SafeBuster", "SafeCombination", "SafeCrackingTool", "Shotgun", "Shovel", "Shrinker",
    "ShrinkRay", "Shuriken", "SignedBaseball", "Silencer", "SixLeafClover", "SkeletonKey", "Slash", "SlaveHelmet",
    "SlaveHelmetRemote", "SlaveHelmetRemover", "Sledgehammer", "SniperRifle", "SoldierHelmet", "StealingGlove",
    "StealingGloveMelee", "Steroids", "Sword", "Syringe", "SyringeBlack", "SyringeBlue", "SyringeBrown", "SyringeCyan",
    "SyringeGreen", "SyringeGrey", "SyringeOrange", "SyringePink", "SyringePurple", "SyringeRed", "SyringeWhite",
    "SyringeYellow", "Taser", "Teleporter", "TimeBomb", "Tooth", "Toss", "TranquilizerGun", "Translator", "TripMine",
    "TutorialAbility", "TwitchMystery", "VoodooDoll", "WallBypasser", "WarpZoner", "WaterPistol", "WerewolfLunge",
    "WerewolfTransform", "Whiskey", "Will", "WindowCutter", "Wrench", "ZombieSpit", "FireHelmet", "Duster", "MayorHat",
    "MayorBadge", "ResearchGun", "HotFud", "MayorEvidence", "WaterCannon", "WaterCannonMelee", "MolotovCocktail", "Arm",
    "MonkeyBarrel", "AmmoCapacityMod", "RateOfFireMod", "BodySwapper", "ExplosiveStimulator", "Fireworks",
    "WalkieTalkie", "MemoryEraser", "GrenadeWarp", "BloodBag", "RubberBulletsMod", "Antidote", "BooUrn", "Revolver",
    "PowerSap", "Stomp", "BodyguardTether", "BloodTransfusionKit", "CourierPackage", "DeliveryApp",
    "CourierPackageBroken", "MindControl", "MechTransform", "BombTrigger", "BombMaker", "RemoteBomb", "LaserGun",
    "MechTransformIndicator", "LaserGunMelee", "MechTransformItem", "BoyPopcorn", "BoyPopcornS", "SleepBat",
    // Icons that catalogue entries load under names of their own
    "NoImage", "BaseballBatSleepBat", "Wreckage1", "Jackhammer", "PowerDrill", "LaserBlazer", "Matches",
    "ProtectiveShell", "Cop2Hat", "CopHat", "DoctorHeadLamp", "Fedora", "HackerGlasses", "HatBlue", "HatRed",
    "Headphones", "Sunglasses", "ThiefHat",
};

// Much of this list repeats kObjectTemplates, but neither contains the other, so a template's name
// is not sure to be a sprite's name. "DoorLocked" is the spelling here while the template is
// "LockedDoor"; "MetalDetector" and "SwitchBasic2" have no template; "Fan", "ExitPoint" and
// variants such as "CounterB" are templates with no entry here. When an object is added, each list
// needs its own decision.
inline constexpr std::string_view kObjects[] = {
    "AirConditioner", "AlarmButton", "Altar", "AmmoDispenser", "ArcadeGame", "Barbecue", "BarbedWire", "Bars",
    "BarStool", "Bathtub", "Bed", "Bench", "Billboard", "Boulder", "BoulderSmall", "BoulderSmall2", "Bush", "Campfire",
    "CapsuleMachine", "Chair", "Chair2", "ChestBasic", "CloneMachine", "Computer", "CornStalk", "Counter", "Crate",
    "Crusher", "Door", "DoorLocked", "DoorNoEntry", "Elevator", "ExplodingBarrel", "FireballSpitter", "FireHydrant",
    "Fireplace", "FireSpewer", "FlameGrate", "FlamingBarrel", "FreeItemMachine", "GasVent", "Generator", "Generator2",
    "Gravestone", "Jukebox", "KillerPlant", "Lamp", "Laser", "LaserEmitter", "Manhole", "MetalDetector", "Mine",
    "MineCart", "PawnShopMachine", "Pipe", "Plant", "PoliceBox", "PoolTable", "PowerBox", "Refrigerator", "Safe",
    "SatelliteDish", "SawBlade", "SecurityCam", "Shelf", "Sign", "SlimeBarrel", "SlimePuddle", "SlotMachine", "Speaker",
    "Stove", "SwitchBasic", "SwitchFloor", "Table", "TableBig", "Television", "Toilet", "Train", "TrapDoor", "TrashCan",
    "Tree", "Tube", "Turntables", "Turret", "WasteBasket", "Well", "Window", "WaterPump", "LoadoutMachine",
    "VendorCart", "Fountain", "Statue", "LockdownWall", "ATMMachine", "SecurityBot", "DeportationCenter",
    "ConfiscationCenter", "Desk", "Podium", "SwitchBasic2", "AugmentationBooth", "MovieScreen", "EventTriggerFloor",
    "Bars2",
};

// Each body comes twice, once ending in "S" and once in "SE", and a new body needs both to keep
// that true. The partner's place can't be worked out with one fixed offset: the first 34 names are
// followed by their 34 partners, so "AssassinS" at index 0 belongs to "AssassinSE" at 34, but from
// "MafiaS" at 68 on the partner is simply the next entry. A "B" variant puts its letter before the
// ending, as in "WerewolfBS" and "WerewolfBSE". Pair them by name and not by position.
inline constexpr std::string_view kBodies[] = {
    "AssassinS", "AthleteS", "BartenderS", "BouncerS", "BusinessmanS", "CannibalS", "ComedianS", "CopS", "DoctorS",
    "DrugDealerS", "GangbangerS", "GangbangerBS", "GenericS", "GorillaS", "GuardS", "HackerS", "HoboS", "HologramS",
    "OfficeDroneS", "ResistanceLeaderS", "RobotS", "ScientistS", "ShapeShifterS", "ShopkeeperS", "SlaveS",
    "SlavemasterS", "SoldierS", "ThiefS", "VampireS", "WerewolfS", "WerewolfBS", "WorkerS", "WrestlerS", "ZombieS",
    "AssassinSE", "AthleteSE", "BartenderSE", "BouncerSE", "BusinessmanSE", "CannibalSE", "ComedianSE", "CopSE",
    "DoctorSE", "DrugDealerSE", "GangbangerSE", "GangbangerBSE", "GenericSE", "GorillaSE", "GuardSE", "HackerSE",
    "HoboSE", "HologramSE", "OfficeDroneSE", "ResistanceLeaderSE", "RobotSE", "ScientistSE", "ShapeShifterSE",
    "ShopkeeperSE", "SlaveSE", "SlavemasterSE", "SoldierSE", "ThiefSE", "VampireSE", "WerewolfSE", "WerewolfBSE",
    "WorkerSE", "WrestlerSE", "ZombieSE", "MafiaS", "MafiaSE", "Cop2S", "Cop2SE", "UpperCrusterS", "UpperCrusterSE",
    "MusicianS", "MusicianSE", "ClerkS", "ClerkSE", "ButlerBotS", "ButlerBotSE", "CopBotS", "CopBotSE", "AlienS",
    "AlienSE", "CultistS", "CultistSE", "FirefighterS", "FirefighterSE", "MayorS", "MayorSE", "Guard2S", "Guard2SE",
    "GhostS", "GhostSE", "RobotPlayerS", "RobotPlayerSE", "CourierS", "CourierSE", "MechPilotS", "MechPilotSE", "MechS",
    "MechSE", "MechEmptyS", "MechEmptySE", "DemolitionistS", "DemolitionistSE", "BoyS", "BoySE",
};

// Each entry is a name from kBodies with "G_" in front, and only the "S" form occurs, so "G_CopS"
// exists and "G_CopSE" does not. Nine bodies have no entry: GangbangerBS, HologramS,
// ShapeShifterS, WerewolfS, ZombieS, AlienS, Guard2S, GhostS and BoyS. Variants are not treated
// alike either, as "G_WerewolfBS" is present without "G_WerewolfS", while "G_GangbangerS" is
// present without its B form. Putting the prefix before an arbitrary body name can therefore give
// a name that is not offered.
inline constexpr std::string_view kGreyBodies[] = {
    "G_AssassinS", "G_AthleteS", "G_BartenderS", "G_BouncerS", "G_BusinessmanS", "G_CannibalS", "G_ComedianS", "G_CopS",
    "G_DoctorS", "G_DrugDealerS", "G_GangbangerS", "G_GenericS", "G_GorillaS", "G_GuardS", "G_HackerS", "G_HoboS",
    "G_OfficeDroneS", "G_ResistanceLeaderS", "G_RobotS", "G_ScientistS", "G_ShopkeeperS", "G_SlaveS", "G_SlavemasterS",
    "G_SoldierS", "G_ThiefS", "G_VampireS", "G_WerewolfBS", "G_WorkerS", "G_WrestlerS", "G_MafiaS", "G_Cop2S",
    "G_UpperCrusterS", "G_MusicianS", "G_ClerkS", "G_ButlerBotS", "G_CopBotS", "G_CultistS", "G_FirefighterS",
    "G_MayorS", "G_RobotPlayerS", "G_CourierS", "G_MechPilotS", "G_MechS", "G_MechEmptyS", "G_DemolitionistS",
};

// The parts of a name have a fixed order: style, then "S" or "SE", then "_U" where there is such a
// form. "Afro" thus gives "AfroS", "AfroS_U", "AfroSE" and "AfroSE_U". Styles such as "Bald" and
// "Military" have no "_U" form, and "HologramHeadS" and "SlavemasterMaskSpecialS" have no "SE"
// partner, so a composed name is not sure to exist. Masks and whole heads are listed as hair too.
// "BoyS" and "BoySE" also occur in kBodies, so the name alone does not tell hair from body.
inline constexpr std::string_view kHair[] = {
    "AfroS", "AfroS_U", "AssassinMaskS", "BaldS", "BaldingS", "BangsLongS", "BangsLongS_U", "BangsMediumS",
    "BangsMediumS_U", "CurtainsS", "CutoffS", "CutoffS_U", "FlatLongS", "FlatLongS_U", "GorillaHeadS", "HoboBeardS",
    "HologramHeadS", "HoodieS", "LeiaS", "LeiaS_U", "MessyLongS", "MessyLongS_U", "MilitaryS", "MohawkS", "MohawkS_U",
    "NormalS", "NormalHighS", "PompadourS", "PompadourS_U", "PonytailS", "PonytailS_U", "PuffyLongS", "PuffyLongS_U",
    "PuffyShortS", "PuffyShortS_U", "RobotHeadS", "SidewinderS", "SlavemasterMaskS", "SpikyS", "SpikyS_U",
    "SpikyShortS", "SpikyShortS_U", "SuaveS", "WaveS", "WaveS_U", "WerewolfHeadS", "AfroSE", "AfroSE_U",
    "AssassinMaskSE", "BaldSE", "BaldingSE", "BangsLongSE", "BangsLongSE_U", "BangsMediumSE", "BangsMediumSE_U",
    "CurtainsSE", "CutoffSE", "CutoffSE_U", "FlatLongSE", "FlatLongSE_U", "GorillaHeadSE", "HoboBeardSE", "HoodieSE",
    "LeiaSE", "LeiaSE_U", "MessyLongSE", "MessyLongSE_U", "MilitarySE", "MohawkSE", "MohawkSE_U", "NormalSE",
    "NormalHighSE", "PompadourSE", "PompadourSE_U", "PonytailSE", "PonytailSE_U", "PuffyLongSE", "PuffyLongSE_U",
    "PuffyShortSE", "PuffyShortSE_U", "RobotHeadSE", "SidewinderSE", "SlavemasterMaskSE", "SpikySE", "SpikySE_U",
    "SpikyShortSE", "SpikyShortSE_U", "SuaveSE", "WaveSE", "WaveSE_U", "WerewolfHeadSE", "ButlerBotHeadS",
    "ButlerBotHeadSE", "CopBotHeadS", "CopBotHeadSE", "AlienHeadS", "AlienHeadSE", "SlavemasterMaskSpecialS",
    "RobotPlayerHeadS", "RobotPlayerHeadSE", "BoyS", "BoySE",
};

// Having no facial hair is a style with names of its own, "NoneS" and "NoneSE", so a name composed
// from the style and its ending exists for that case too and needs no branch. The first four
// styles stand four places before their "SE" partners, "BeardS" at 0 and "BeardSE" at 4, whereas
// "NoneS" at 8 is followed directly by "NoneSE" at 9.
inline constexpr std::string_view kFacialHair[] = {
    "BeardS", "MustacheS", "MustacheCircusS", "MustacheRedneckS", "BeardSE", "MustacheSE", "MustacheCircusSE",
    "MustacheRedneckSE", "NoneS", "NoneSE",
};

// The variant goes between "Eyes" and the ending, so "Wide" gives "EyesWideS" and "EyesWideSE",
// and an empty variant gives the plain "EyesS" and "EyesSE". Each variant has both endings.
// "EyesNarrowS" and its partner stand last, next to each other, while the others lie five places
// apart, for example "EyesDeadS" at 1 and "EyesDeadSE" at 6.
inline constexpr std::string_view kEyes[] = {
    "EyesCannibalS", "EyesDeadS", "EyesS", "EyesWideS", "EyesZombieS", "EyesCannibalSE", "EyesDeadSE", "EyesSE",
    "EyesWideSE", "EyesZombieSE", "EyesNarrowS", "EyesNarrowSE",
};

// Taking the ending off gives the name of the matching icon in kItems, so "CopHatS" and "CopHatSE"
// go with "CopHat"; "HatJudge" is the one head piece without an icon there. Each piece has both
// endings. Unlike kFacialHair there is no "None" entry, so a bare head has no sprite name here and
// has to be handled before a name is composed.
inline constexpr std::string_view kHeadPieces[] = {
    "CopHatS", "DoctorHeadLampS", "GasMaskS", "HackerGlassesS", "HardHatS", "HatBlueS", "HatRedS", "SlaveHelmetS",
    "SoldierHelmetS", "SunglassesS", "ThiefHatS", "CopHatSE", "DoctorHeadLampSE", "GasMaskSE", "HackerGlassesSE",
    "HardHatSE", "HatBlueSE", "HatRedSE", "SlaveHelmetSE", "SoldierHelmetSE", "SunglassesSE", "ThiefHatSE", "FedoraS",
    "FedoraSE", "Cop2HatS", "Cop2HatSE", "HeadphonesS", "HeadphonesSE", "FireHelmetS", "FireHelmetSE", "MayorHatS",
    "MayorHatSE", "HatJudgeS", "HatJudgeSE",
};

// Here the plain form has no "S" ending, unlike in the lists of bodies, hair and eyes: the partner
// of "HeadSE" is "Head", and "HeadS" does not exist. Code that adds an ending to a part's name has
// to leave it off for heads in that one case.
inline constexpr std::string_view kHeads[] = {
    "Head", "HeadCannibal", "HeadSE", "HeadCannibalSE",
};
// clang-format on

}  // namespace gorvanth::resource_names
