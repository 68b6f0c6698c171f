// The menus that depend on the building: the bouncer at a door, with or without a metal detector, and the clerk,
// whose bank, hospital, hotel or mayor's office decides what he offers.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/agent_menu.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "world/objects/machines/turntables.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A bouncer sees the talker's followers this far off.
constexpr float kBouncerSight = 13.44F;

// The bouncer

bool othersUnfriendly(const MenuBuild& b) {
    // Tells whether some other guard of the same chunk and owner is not on good terms with the
    // talker. One such guard is enough to keep a friendly bouncer from waving the talker through
    // for free.
    const Agent& bouncer = *b.agent;
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other == b.agent || other->startingChunk() != bouncer.startingChunk() ||
            other->ownerID != bouncer.ownerID) {
            continue;
        }
        // Only agents that protect the property have a say, plus other bouncers whatever their
        // modProtectsProperty value.
        if (other->oma->modProtectsProperty() == 0 && other->agentName() != "Bouncer") {
            continue;
        }
        const relStatus rel = other->relationships->GetRelCode(b.interactingAgent);
        // Any relation outside these four counts as unfriendly, so a neutral guard blocks as
        // surely as a hostile one.
        if (!oneOf(rel, {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly, relStatus::Submissive})) {
            return true;
        }
    }
    return false;
}

void followerCheck(const MenuBuild& b) {
    b.says("CanKeepWeaponsSafe");
    // Only the talker's own weapons matter here; the followers' are handled separately below, so
    // both buttons can appear together.
    if (b.interactingAgent->inventory->HasWeapons()) {
        b.add("LeaveWeaponsBehind");
    }
    // Looks for one armed follower employed by the talker, out of combat, not sent off on a
    // "GoHere" job and strictly nearer than 13.44. A follower at 12 counts, one at 14 does not.
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->employer == b.interactingAgent && other->inventory->HasWeapons() && !other->inCombat &&
            other->job != "GoHere" &&
            distance(other->tr->position().xy(), b.agent->tr->position().xy()) < kBouncerSight) {
            b.add("FollowersLeaveWeaponsBehind");
            // One match is enough: leaving here keeps the button from being added once per
            // follower.
            return;
        }
    }
}

void bouncerWithoutDetector(const MenuBuild& b) {
    // The first matching case wins, so the order is part of the rule: the deportation center and
    // chunk 0 are settled before any relation is looked at, and friendliness before the talker's
    // bad traits.
    const std::string chunk = b.chunkKind();
    if (chunk == "DeportationCenter") {
        b.says("InteractB");
    } else if (b.agent->startingChunk() == 0) {
        b.says("Interact");
    } else if (b.friendly() && (!othersUnfriendly(b) || b.rel() == relStatus::Submissive)) {
        // A Submissive bouncer lets the talker in even when othersUnfriendly() finds an objecting
        // guard; the other friendly relations need the rest to agree.
        b.says("DontNeedMoney");
    } else if (b.talkerTrait("Unlikeable") || b.talkerTrait("Naked") || b.talkerTrait("Suspicious")) {
        b.says("WontJoinA");
    } else {
        b.says("Interact");
        // At most one drink is offered, and beer comes first: a talker with both beer and whiskey
        // sees only "BribeBeer". The money button follows in either case.
        if (b.talkerHas("Beer")) {
            b.add("BribeBeer");
        } else if (b.talkerHas("Whiskey")) {
            b.add("BribeWhiskey");
        }
        // The kind of building changes only the label. Both buttons take their price from "Bribe".
        const bool entranceFee = oneOf(chunk, {"Bar", "DanceClub", "Arena", "MusicHall"});
        b.addAtPrice(entranceFee ? "PayEntranceFee" : "Bribe", "Bribe");
    }
}

bool guardTargetHere(const MenuBuild& b) {
    // True when an agent marked as a guard target shares the bouncer's owner and chunk; both must
    // match.
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->oma->guardTarget() && other->ownerID == b.agent->ownerID &&
            other->startingChunk() == b.agent->startingChunk()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void addBouncerButtons(const MenuBuild& b) {
    b.talk();
    // A door without a detector has its own rules and returns early, so everything below may
    // assume that there is one.
    if (!b.menu.HasMetalDetector(b.agent, b.interactingAgent)) {
        bouncerWithoutDetector(b);
        return;
    }
    const std::string chunk = b.chunkKind();
    const bool copLetThrough = b.interactingAgent->agentName() == "Cop2";
    if (chunk == "Arena") {
        // The arena bouncer's line depends on the state of the event trigger in his own chunk. The
        // cast gives null for other kinds of object, so the null test must come before any call on
        // the trigger.
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
            if (!trigger || trigger->objectName() != "EventTriggerFloor" ||
                trigger->startingChunk() != b.agent->startingChunk()) {
                continue;
            }
            if (trigger->triggerState() == "Initial") {
                b.says("TalkToAthlete");
            } else if (trigger->triggerState() == "FightSignedUp") {
                followerCheck(b);
            } else {
                b.says("Interact");
            }
        }
    } else if (chunk == "Generic") {
        // Plain Friendly is not enough here, since commandable() leaves it out; such a talker gets
        // the weapon check and the bribe unless he is a "Cop2".
        if (b.commandable() || copLetThrough) {
            b.says("DontNeedMoney");
            b.menu.BouncerTurnOffLaserEmitter(b.agent, b.interactingAgent, true);
        } else {
            followerCheck(b);
            b.addAtPrice("BribeMayorElevator", "BribeMayorElevator");
        }
    } else if (guardTargetHere(b) && (b.friendly() || copLetThrough)) {
        // Reached only with a guard target present, and here Friendly does suffice. Without a
        // target, even a friendly talker goes through followerCheck().
        b.says("DontNeedMoney");
        b.menu.BouncerTurnOffLaserEmitter(b.agent, b.interactingAgent, false);
    } else {
        followerCheck(b);
    }
}

namespace {

// The clerk

bool electionRunning(const Ref<EventTriggerFloor>& trigger) {
    // A null trigger counts as no running election, so callers may pass the result of a failed
    // lookup.
    return trigger && oneOf(trigger->triggerState(),
                            {"RunningElection", "ReadyToAnnounceElectionWinner", "AnnouncingElectionWinner",
                             "ElectionWinnerAnnouncedPlayer", "ElectionWinnerAnnouncedMayor"});
}

void mayorOfficeClerk(const MenuBuild& b) {
    Agent& clerk = *b.agent;
    const Ref<EventTriggerFloor> election = b.menu.GetEventTrigger("MayorElectionResultsPosition");
    if (!election) {
        logError("Election Trigger Not Found");
    }
    if (electionRunning(election)) {
        // Both triggers are stored on the clerk the first time and kept for later talks. The
        // second is set from a trigger already known to be non-null, which makes the state read
        // below possible.
        if (!clerk.assignedEventTrigger2) {
            clerk.assignedEventTrigger = b.menu.GetEventTrigger("ClerkElectionResultsPosition");
            clerk.assignedEventTrigger2 = election;
        }
        const std::string state = clerk.assignedEventTrigger2->triggerState();
        if (state == "ReadyToAnnounceElectionWinner") {
            b.says("ReadyForElectionWinner");
            b.add("GetElectionResults");
        } else if (state == "RunningElection") {
            // A trigger count of exactly 1 gives "MayorNotReadyForResults"; 0, 2 or no trigger at
            // all sends the talker to the park.
            const bool atPark = !clerk.assignedEventTrigger || clerk.assignedEventTrigger->triggerCount() != 1;
            b.says(atPark ? "GetResultsAtPark" : "MayorNotReadyForResults");
        }
        // While an election runs, the badge and "RunForOffice" are withheld, even in the
        // announcing states that have no line of their own here.
        return;
    }
    b.says("GenericTalk");
    const bool badge = b.agentHas("MayorBadge") || (b.onClient() && clerk.oma->hasMayorBadge());
    // A talker who already has a badge gets no badge buttons. Otherwise a commandable clerk is
    // simply asked, and any other can be bribed with an item or money, or threatened with the
    // chance shown.
    if (badge && !b.talkerHas("MayorBadge")) {
        if (b.commandable()) {
            b.add("GiveMeMayorBadge");
        } else {
            b.add("BribeMayorBadge");
            b.addAtPrice("BribeMayorBadgeMoney", "BribeMayorBadge");
            b.add("ThreatenMayorBadge", MenuBuild::chanceText(b.threat()));
        }
    }
    const Ref<EventTriggerFloor> again = b.menu.GetEventTrigger("MayorElectionResultsPosition");
    if (!again) {
        logError("Election Trigger Not Found 2");
    }
    // Running for office is closed only once an election is done, whichever side won; a trigger
    // that was not found does not block it.
    if (!again || !oneOf(again->triggerState(), {"ElectionDonePlayer", "ElectionDoneMayor"})) {
        b.add("RunForOffice");
    }
}

}  // namespace

void addClerkButtons(const MenuBuild& b) {
    b.talk();
    const std::string chunk = b.chunkKind();
    const Agent& talker = *b.interactingAgent;
    if (chunk == "DeportationCenter") {
        // Tested before friendliness, so an upper-crusty talker hears this line whatever the clerk
        // thinks of him.
        if (talker.upperCrusty) {
            b.says("NoDeportationUpperCrusty");
        } else if (b.friendly()) {
            b.says("DontNeedMoney");
        } else {
            b.says("Interact");
            b.addAtPrice("BribeDeportation", "BribeDeportation");
            b.add("BribeDeportationItem");
        }
        b.addLoanButton();
    } else if (chunk == "Bank") {
        b.says("GenericTalk");
        // Added without the "CanBorrowMoney" trait that addLoanButton() asks for: at the bank
        // anybody may borrow.
        b.add("BorrowMoney");
        const StatusEffects& effects = *talker.statusEffects;
        // Any one of the three debt effects brings up repayment, with the amount owed as the
        // button's price.
        if (effects.hasStatusEffect("InDebt") || effects.hasStatusEffect("InDebt2") ||
            effects.hasStatusEffect("InDebt3")) {
            b.add("PayBackDebt", b.interactingAgent->CalculateDebt());
        }
        if (talker.bigQuest == "Hobo" && !gc->loadLevel->LevelContainsMayor()) {
            b.addAtPrice("PutMoneyTowardHome", "PutMoneyTowardHome");
        }
    } else if (chunk == "Hospital") {
        b.says("HospitalTalk");
        const bool lowHealth = gc->challenges->contains("LowHealth");
        if (gc->phoneVersion) {
            std::string text = gc->nameDB->GetName("GiveBloodPrice", "Interface");
            // Fills the placeholders of the translated text; with the "LowHealth" challenge it
            // shows 10 for [HP], otherwise 20, and 20 for [Money] either way. These figures are
            // display text and must agree with the fixed strings in the branch below.
            text = replaceAll(replaceAll(text, "[HP]", lowHealth ? "10" : "20"), "[Money]", "20");
            b.add("GiveBlood", " - " + text);
        } else {
            b.add("GiveBlood", lowHealth ? " - 10HP/$20" : " - 20HP/$20");
        }
        b.addLoanButton();
    } else if (chunk == "MovieTheater") {
        b.says("MovieTheaterTalk");
        b.addShopButtons();
        b.addLoanButton();
    } else if (chunk == "Hotel") {
        b.says("GenericTalk");
        // The room key is sold only while the clerk holds one; on a client the synced flag can
        // stand in for the inventory.
        if (b.holdsKey()) {
            b.addAtPrice("BuyKeyHotel", "BuyKey");
        }
        b.addLoanButton();
    } else if (oneOf(chunk, {"OfficeBuilding", "FireStation"})) {
        b.says("OfficeBuildingTalk");
        b.addLoanButton();
    } else if (chunk == "MayorOffice") {
        mayorOfficeClerk(b);
    } else {
        b.says("Interact");
    }
}

}  // namespace gorvanth
