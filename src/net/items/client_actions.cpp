/*
 * Decides from a fixed table whether a named action may be run on an object at a client's request.
 * rows() builds that table once, pairing a run-time type test with the action names for one class,
 * and mayAsk() walks it until a row both fits the object and allows the name. What a base class's
 * row allows therefore also holds for objects of the classes derived from it. Two of the rows
 * accept item names as well, which are looked up in the item catalogue when asked. Nothing changes
 * the table after it is built, so the calls may come in any order.
 */
#include "net/items/client_actions.h"

#include "agents/agent.h"
#include "items/inv_item_catalogue.h"
#include "items/item.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/manhole.h"
#include "world/objects/furniture/trap_door.h"
#include "world/objects/furniture/waste_basket.h"
#include "world/objects/furniture/window.h"
#include "world/objects/hazards/air_conditioner.h"
#include "world/objects/hazards/crusher.h"
#include "world/objects/hazards/dart_trap.h"
#include "world/objects/hazards/fire_hydrant.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/objects/hazards/fireplace.h"
#include "world/objects/hazards/flaming_barrel.h"
#include "world/objects/hazards/generator_base.h"
#include "world/objects/hazards/killer_plant.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/hazards/mine.h"
#include "world/objects/hazards/saw_blade.h"
#include "world/objects/hazards/security_bot.h"
#include "world/objects/hazards/slime_barrel.h"
#include "world/objects/hazards/track_vehicle_base.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/hazards/water_pump.h"
#include "world/objects/machines/alarm_button.h"
#include "world/objects/machines/altar.h"
#include "world/objects/machines/ammo_dispenser.h"
#include "world/objects/machines/arcade_game.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/machines/barbecue.h"
#include "world/objects/machines/capsule_machine.h"
#include "world/objects/machines/clone_machine.h"
#include "world/objects/machines/computer.h"
#include "world/objects/machines/jukebox.h"
#include "world/objects/machines/loadout_machine.h"
#include "world/objects/machines/pawn_shop_machine.h"
#include "world/objects/machines/podium.h"
#include "world/objects/machines/police_box.h"
#include "world/objects/machines/power_box.h"
#include "world/objects/machines/refrigerator.h"
#include "world/objects/machines/safe.h"
#include "world/objects/machines/satellite_dish.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/machines/slot_machine.h"
#include "world/objects/machines/switch_basic.h"
#include "world/objects/machines/television.h"
#include "world/objects/machines/turntables.h"
#include "world/objects/object_real.h"
#include "world/objects/playfield_object.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/hole.h"
#include "world/tiles/switch_floor.h"

namespace gorvanth::client_actions {
namespace {

// Gives every class in the table a plain function of one shape, so that its address fits Row::isA
// and the table can hold tests for unrelated types side by side. The class must be fully defined
// where this is instantiated, because dynamic_cast needs the complete type; that is why the header
// of each listed class is included above, and a new row needs its header too.
template <class T>
bool isA(const PlayfieldObject& object) {
    // The cast is made on a pointer because a failed pointer cast gives null, whereas a failed
    // reference cast would throw std::bad_cast. It succeeds for the named class and for anything
    // derived from it, so a test for a base class also accepts its subclasses.
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace

// To let clients send a new action, add its name to the row of the class that handles it, spelled
// exactly as it is sent. Placing it under a base class widens it to every subclass: "LaptopHack"
// under ObjectReal holds for any world object, while "FireDart" under DartTrap holds for dart
// traps alone. The same name may stand in several rows, as "Unlock" does for Crate, Door and Safe,
// and each row grants it separately. The type test picks the row; className plays no part in
// mayAsk().
const List<Row>& rows() {
    // Built on the first call and kept until the program ends; the language guarantees that this
    // happens once even if several threads arrive together. The names are views of string
    // literals, which live just as long, so nothing here owns or copies text. A name put together
    // at run time must not be added as a view, since the view would outlive its text. The
    // designated initializers must keep the order in which Row declares its fields; takesItemNames
    // is false wherever it is left out, and only AirConditioner and WaterPump set it.
    static const List<Row> kRows{
        {.className = "PlayfieldObject", .isA = &isA<PlayfieldObject>, .names = {}},
        {.className = "ObjectReal",
         .isA = &isA<ObjectReal>,
         .names = {"MakeNonFunctional", "MakeFunctional", "HackExplode", "LaptopHack", "HackingToolHack", "CollectPart",
                   "CollectZuRizPart"}},
        {.className = "Agent",
         .isA = &isA<Agent>,
         .names = {"AdministerTreatment",
                   "AlignWithMe",
                   "AlignWithMeAndFriends",
                   "AllFollow",
                   "ArrestAgent",
                   "AskLeaveTown",
                   "AskMayorHat",
                   "AssistMe",
                   "BecomeUpperCruster",
                   "BlowUpHelmet",
                   "BorrowMoney",
                   "BouncerTurnOffLaserEmitter",
                   "BouncerTurnOffLaserEmitter2",
                   "BribeCops",
                   "BribeMayorBadge",
                   "BribeMayorBadgeMoney",
                   "BribeMayorElevator",
                   "BribeQuestItem",
                   "BribeQuestMoney",
                   "BuyKey",
                   "BuyKeyAndSafeCombination",
                   "BuyRound",
                   "BuySafeCombination",
                   "CancelArrest",
                   "CancelEnslave",
                   "ChallengeToFight",
                   "CureAddiction",
                   "DeliverPackageBroken",
                   "ElectionBribe",
                   "EnslaveAgent",
                   "FinishedHackingKillerRobot",
                   "FinishedHackingSlave",
                   "FinishedRemovingSlaveHelmet",
                   "FollowMe",
                   "FundResearch",
                   "GetCourierPackage",
                   "GetCourierPackageBroken",
                   "GetElectionResults",
                   "GetSlave",
                   "GiveMeKey",
                   "GiveMeKeyAndSafeCombination",
                   "GiveMeMayorBadge",
                   "GiveMeQuestItem",
                   "GiveMeSafeCombination",
                   "GuardSequence",
                   "HackSomething",
                   "HackingToolHack",
                   "HireAsProtection",
                   "HireUnofficially",
                   "LaptopHack",
                   "LockpickDoor",
                   "MayorGiveHat",
                   "MugDrugsAlcohol",
                   "MugID",
                   "MugItem",
                   "MugMoney",
                   "MugSlave",
                   "MugWeapons",
                   "OfferDrink",
                   "OfferOfficeDrone",
                   "PayBackDebt",
                   "PayCops",
                   "PayOutFight",
                   "PlayBadMusic",
                   "PlayMayorEvidence",
                   "PromoteMeToSupercop",
                   "PutMoneyTowardHome",
                   "RemoveSlaveHelmetHack",
                   "ReviveBodyguard",
                   "RobotEnrage",
                   "RunForOffice",
                   "Shakedown",
                   "SignUpToFight",
                   "SuccessfulBribe",
                   "TamperRobotAim",
                   "Threaten",
                   "ThreatenKey",
                   "ThreatenKeyAndSafeCombination",
                   "ThreatenLeaveTown",
                   "ThreatenMayor",
                   "ThreatenMayorBadge",
                   "ThreatenMoney",
                   "ThreatenSafeCombination",
                   "TieSlaveHelmetToRemote",
                   "TransfuseBlood",
                   "UseAmmoStealer",
                   "UseAmmoStealer2",
                   "UseBodySwapper",
                   "UseHaterator",
                   "UseHypnotizer",
                   "UseHypnotizer2",
                   "UseWalkieTalkie",
                   "YouCanGo",
                   "YoureFree"}},
        {.className = "Item", .isA = &isA<Item>, .names = {}},
        {.className = "ATMMachine",
         .isA = &isA<ATMMachine>,
         .names = {"SpitOutMoney", "PayBackDebt2", "DidPayCops", "PutMoneyTowardHome2", "FindDeliveryAgent",
                   "FindDeliveryAgentBroken", "DeliverPackageSuccess", "DeliverPackageSuccessBroken", "EndDelivery"}},
        {.className = "AirConditioner", .isA = &isA<AirConditioner>, .names = {}, .takesItemNames = true},
        {.className = "AlarmButton", .isA = &isA<AlarmButton>, .names = {"ToggleSwitch", "AllAccess"}},
        {.className = "Altar", .isA = &isA<Altar>, .names = {"ChoseOffering"}},
        {.className = "AmmoDispenser", .isA = &isA<AmmoDispenser>, .names = {"ReduceAmmoPrices"}},
        {.className = "ArcadeGame", .isA = &isA<ArcadeGame>, .names = {"IncreaseVolume"}},
        {.className = "Barbecue",
         .isA = &isA<Barbecue>,
         .names = {"StartFireInObject", "StopFireInObject", "GrilledFudAfter"}},
        {.className = "CapsuleMachine",
         .isA = &isA<CapsuleMachine>,
         .names = {"LowerCapsuleMachinePrice", "IncreaseNumPurchases"}},
        {.className = "CloneMachine",
         .isA = &isA<CloneMachine>,
         .names = {"CloneSelf", "CloneRandomPerson", "IncreaseItemsCloned"}},
        {.className = "Computer",
         .isA = &isA<Computer>,
         .names = {"OpenDoors", "CloseDoors", "TurnOffSecuritySystem", "TurnOnSecuritySystem", "UnlockSafe",
                   "ReleaseGas", "TurnOffGas", "OpenTrapDoors", "OperateCrushers", "SatelliteBroadcast",
                   "SatelliteBroadcastHappy", "PoisonWater", "InstallMalware", "HackElection"}},
        {.className = "Crate", .isA = &isA<Crate>, .names = {"Unlock"}},
        {.className = "Crusher", .isA = &isA<Crusher>, .names = {"Crush"}},
        {.className = "DartTrap", .isA = &isA<DartTrap>, .names = {"FireDart"}},
        {.className = "Door",
         .isA = &isA<Door>,
         .names = {"OpenDoor", "OpenDoorMindControl", "CloseDoor", "CloseDoorMindControl", "KnockOnDoor", "Lock",
                   "Unlock", "PlaceDetonator", "PlaceDetonatorCountdown", "Disarm", "MindControlInteract"}},
        {.className = "EventTriggerFloor",
         .isA = &isA<EventTriggerFloor>,
         .names = {"ArenaEnter", "SetArenaWallsHard", "SetArenaWallsNormal"}},
        {.className = "FireHydrant", .isA = &isA<FireHydrant>, .names = {"BreakHydrant"}},
        {.className = "FireSpewer", .isA = &isA<FireSpewer>, .names = {}},
        {.className = "Fireplace", .isA = &isA<Fireplace>, .names = {"StartFireInObject", "StopFireInObject"}},
        {.className = "FlamingBarrel", .isA = &isA<FlamingBarrel>, .names = {"StartFireInObject", "StopFireInObject"}},
        {.className = "GeneratorBase", .isA = &isA<GeneratorBase>, .names = {"UseWrenchToDetonate"}},
        {.className = "Hole", .isA = &isA<Hole>, .names = {}},
        {.className = "Jukebox", .isA = &isA<Jukebox>, .names = {"JukeboxPlay", "JukeboxHack"}},
        {.className = "KillerPlant", .isA = &isA<KillerPlant>, .names = {"Snap"}},
        {.className = "LaserEmitter", .isA = &isA<LaserEmitter>, .names = {"UseWrenchToDeactivate", "TripLaser"}},
        {.className = "LoadoutMachine", .isA = &isA<LoadoutMachine>, .names = {}},
        {.className = "Manhole", .isA = &isA<Manhole>, .names = {"HoleAppear"}},
        {.className = "Mine", .isA = &isA<Mine>, .names = {"SetOff"}},
        {.className = "PawnShopMachine",
         .isA = &isA<PawnShopMachine>,
         .names = {"IncreasePawnShopMachinePrices", "SetMoneyEarned"}},
        {.className = "Podium", .isA = &isA<Podium>, .names = {"MakeSpeech"}},
        {.className = "PoliceBox",
         .isA = &isA<PoliceBox>,
         .names = {"UseWrenchToDeactivate", "HackTeleporterParameters"}},
        {.className = "PowerBox", .isA = &isA<PowerBox>, .names = {"ShutDown"}},
        {.className = "Refrigerator", .isA = &isA<Refrigerator>, .names = {"RefrigeratorRun"}},
        {.className = "Safe", .isA = &isA<Safe>, .names = {"Unlock"}},
        {.className = "SatelliteDish",
         .isA = &isA<SatelliteDish>,
         .names = {"UseWrenchToAdjustSatellite", "AdjustSatellite", "SatelliteBroadcast", "SatelliteBroadcastHappy"}},
        {.className = "SawBlade", .isA = &isA<SawBlade>, .names = {}},
        {.className = "SecurityBot", .isA = &isA<SecurityBot>, .names = {"RefrigeratorRun"}},
        {.className = "SecurityCam",
         .isA = &isA<SecurityCam>,
         .names = {"TurnCameraOn", "TurnCameraOff", "FailToDisable", "CamerasCaptureOwners", "CamerasCaptureNonOwners",
                   "CamerasCaptureEveryone", "CamerasCaptureAllies", "CamerasCaptureEnemies"}},
        {.className = "SlimeBarrel", .isA = &isA<SlimeBarrel>, .names = {}},
        {.className = "SlotMachine",
         .isA = &isA<SlotMachine>,
         .names = {"IncreaseSlotMachineOdds", "MakeAllMachinesNonFunctional", "IncreaseNumPlays"}},
        {.className = "SwitchBasic", .isA = &isA<SwitchBasic>, .names = {"ToggleSwitch"}},
        {.className = "SwitchFloor", .isA = &isA<SwitchFloor>, .names = {"SwitchOn"}},
        {.className = "Television", .isA = &isA<Television>, .names = {"IncreaseVolume", "BlowUpTelevision"}},
        {.className = "TrackVehicle", .isA = &isA<TrackVehicle>, .names = {}},
        {.className = "TrapDoor", .isA = &isA<TrapDoor>, .names = {"OpenTrapDoor"}},
        {.className = "Turntables",
         .isA = &isA<Turntables>,
         .names = {"SpinRecords", "PlayBadMusic", "PlayBadMusic2", "PlayMayorEvidence"}},
        {.className = "Turret",
         .isA = &isA<Turret>,
         .names = {"TurretAttackOwners", "TurretAttackNonOwners", "TurretAttackEveryone"}},
        {.className = "WasteBasket", .isA = &isA<WasteBasket>, .names = {"PlantItem"}},
        {.className = "WaterPump", .isA = &isA<WaterPump>, .names = {}, .takesItemNames = true},
        {.className = "Window", .isA = &isA<Window>, .names = {"RapOnWindow", "FinishWindowCutter", "SpawnShards"}},
    };
    // Handed out by reference to the one static list, so a call costs no copy, and a caller may
    // keep the reference for as long as the program runs.
    return kRows;
}

// Answers from the object's real type, not from the type of the reference passed in. For a Door
// and "Unlock", the PlayfieldObject row fits but lists nothing, and the search goes on to the Door
// row, which lists the name: true. For the same Door and "FireDart", the Door row fits without
// listing it, the DartTrap row does not fit, and the end of the table is reached: false. It only
// answers; running the action is left to the caller.
bool mayAsk(const PlayfieldObject& object, std::string_view action) {
    // Goes on past a row that fits but does not list the name, because one object can fit several
    // rows and their permissions add up. Stopping at the first fit would end at the
    // PlayfieldObject row, which fits every object and lists no names, and so refuse everything.
    // The order of the rows affects how soon an answer is found, not which answer it is.
    for (const Row& row : rows()) {
        // The type is tested before any name is looked at, so a name listed for another kind of
        // object never counts for this one.
        if (!row.isA(object)) {
            continue;
        }
        // The row's own names are tried first. The catalogue is asked only if they fail and the
        // row takes item names, so for other rows no std::string is built from the view. Both
        // lookups want the exact name. An AirConditioner, whose own list is empty, thus accepts a
        // catalogue item's name, while a Jukebox asked with that same name does not.
        if (row.names.contains(action) || (row.takesItemNames && catalogueItemNames().contains(std::string(action)))) {
            return true;
        }
    }
    // Refusal is the default: a misspelt name, an empty one that no list holds, or an action
    // belonging to another class all end up here. A row with an empty list, such as SawBlade's,
    // grants nothing itself, so such an object takes only what its other fitting rows allow.
    return false;
}

}  // namespace gorvanth::client_actions
