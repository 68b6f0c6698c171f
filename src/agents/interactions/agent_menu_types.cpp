// What each type of agent says and offers in a normal level: trades, services, hirelings and threats. The bouncer and
// the clerk, whose menus depend on the building, are in their own file.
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

/// A musician plays the turntables only from this near.
constexpr float kTurntablesReach = 1.28F;

// Looks only at whether an employer is set, not at who it is. Another player's hireling therefore
// takes the same hired branch as one of the talker's own.
bool hasEmployer(const Agent& agent) {
    return static_cast<bool>(agent.employer);
}

// Only the Annoyed relation fails this test. Better and worse relations both pass, so a caller
// that wants to exclude hostile agents can't rely on it.
bool notAnnoyed(const MenuBuild& b) {
    return b.rel() != relStatus::Annoyed;
}

void interact(const MenuBuild& b) {
    b.says("Interact");
    b.talk();
}

// Table entry for types that add no buttons of their own. It differs from the fallback in
// addAgentTypeButtons() only in that it does not call facesPlayer().
void talkOnly(const MenuBuild& b) {
    interact(b);
}

void gangbanger(const MenuBuild& b) {
    interact(b);
    // A gang member who is hired or annoyed stops at the greeting, so the joining and hiring
    // offers below are for free, unannoyed ones.
    if (hasEmployer(*b.agent) || !notAnnoyed(b)) {
        return;
    }
    const std::string own = b.agent->agentName();
    const std::string talker = b.interactingAgent->agentName();
    const bool otherKind = oneOf(talker, {"Gangbanger", "GangbangerB"}) && talker != own;
    // The talker's own kind joins without a price. The other kind does so only for a talker with
    // the super special ability. For example, a Gangbanger facing a GangbangerB who lacks that
    // ability is offered the priced hire, as any other type of talker would be.
    if (talker == own || (otherKind && b.interactingAgent->oma->superSpecialAbility())) {
        b.add("JoinMe");
    } else {
        b.addHirePrice("HireAsProtection", "GangbangerHire");
    }
}

void alien(const MenuBuild& b) {
    b.says(b.interactingAgent->agentName() == "Alien" ? "InteractB" : "Interact");
    b.talk();
}

void shopkeeper(const MenuBuild& b) {
    interact(b);
    b.addShopButtons();
    b.addLoanButton();
}

void courier(const MenuBuild& b) {
    b.talk();
    b.says("Interact");
}

void gorilla(const MenuBuild& b) {
    const bool talkerIsGorilla = b.interactingAgent->agentName() == "Gorilla";
    // Speech is understood if the talker is a gorilla or if either side carries a Translator.
    // Without that the gorilla gives the plain greeting and none of the buttons below are reached.
    if (!(talkerIsGorilla || b.talkerHas("Translator") || b.agentHas("Translator"))) {
        interact(b);
        b.facesPlayer();
        return;
    }
    b.says("InteractB");
    b.talk();
    // The shop role is tested before hiring, so an owning gorilla in a Mall sells goods and is
    // never offered as a hireling.
    if (b.chunkKind() == "Mall" && b.agent->ownerID != 0) {
        b.addShopButtons();
        b.addLoanButton();
    } else if (hasEmployer(*b.agent) || !notAnnoyed(b)) {
        return;
    } else if (!talkerIsGorilla) {
        // Both buttons carry the same action name and differ only in the price key. A talker with
        // a voucher sees the two side by side and pays by the one pressed, while a talker without
        // it sees just the banana price.
        if (b.talkerHas("HiringVoucher")) {
            b.add("HireAsProtection", kHiringVoucherPrice);
        }
        b.add("HireAsProtection", kBananaPrice);
    } else {
        b.add("JoinMe");
    }
}

void thief(const MenuBuild& b) {
    // Either level of the trait opens the thief's shop. The hire and task buttons further down are
    // added in both branches, so they do not depend on this trait.
    if (b.talkerTrait("HonorAmongThieves") || b.talkerTrait("HonorAmongThieves2")) {
        b.says("InteractB");
        b.talk();
        b.addShopButtons();
    } else {
        interact(b);
        b.facesPlayer();
    }
    if (!hasEmployer(*b.agent) && notAnnoyed(b)) {
        // Free and hired are exclusive states: a free thief can be hired, a hired one can be sent
        // to a lock while cantDoMoreTasks() is false. A free but annoyed thief gets neither
        // button.
        b.addHirePrice("AssistMe", "ThiefAssist");
    } else if (hasEmployer(*b.agent) && !b.agent->oma->cantDoMoreTasks()) {
        b.add("LockpickDoor");
    }
}

void hacker(const MenuBuild& b) {
    interact(b);
    b.facesPlayer();
    // Follows the same split as thief(): a hire price while free and not annoyed, one task button
    // while hired and still able to take tasks.
    if (!hasEmployer(*b.agent) && notAnnoyed(b)) {
        b.addHirePrice("AssistMe", "HackerAssist");
    } else if (hasEmployer(*b.agent) && !b.agent->oma->cantDoMoreTasks()) {
        b.add("HackSomething");
    }
}

void hobo(const MenuBuild& b) {
    interact(b);
    // Unlike the thief and the hacker, a hired hobo keeps the task button whatever
    // cantDoMoreTasks() would say.
    if (hasEmployer(*b.agent)) {
        b.add("CauseRuckus");
    } else if (notAnnoyed(b)) {
        b.addHirePrice("AssistMe", "HoboAssist");
    }
}

void copBot(const MenuBuild& b) {
    b.talk();
    Agent& robot = *b.agent;
    // The talker stores the ID of the robot accosting them, so only that robot makes demands; any
    // other CopBot goes on to the greeting. The demand branch returns without choosing a line.
    if (b.interactingAgent->copBotAccosting == robot.agentID) {
        // The security type is kept as a number and compared here by its name. Exactly one demand
        // follows from it, and a name other than these three adds no button.
        const std::string& kind = ObjectMultAgent::convertIntToSecurityType(robot.oma->securityType());
        if (kind == "Normal") {
            b.add("MugDrugsAlcohol");
        } else if (kind == "Weapons") {
            b.add("MugWeapons");
        } else if (kind == "ID") {
            b.add("MugID");
        }
        return;
    }
    b.says(robot.inhuman ? gc->Choose("Interact_3", "Interact_4", "Interact_5") : "Interact");
}

void mafia(const MenuBuild& b) {
    b.talk();
    const Agent& agent = *b.agent;
    // Gang 0 means no gang. Without the first test, an agent in no gang would match a talker whose
    // gangMugging is 0 and start demanding money.
    if (agent.gang != 0 && agent.gang == b.interactingAgent->gangMugging) {
        b.addAtPrice("MugMoney", "Mug");
        b.add("MugItem");
        // One owned slave anywhere in the level is enough for the demand. The break keeps the
        // button from being added once per slave.
        for (const Ref<Agent>& other : gc->agentList) {
            if (other && other->slaveOwners.contains(b.interactingAgent)) {
                b.add("MugSlave");
                break;
            }
        }
    } else {
        b.says("Interact");
    }
    // The flag is kept per player, indexed by the player number, so one player's bribe does not
    // remove the offer for another. This runs after both branches above, so a mugger offers it
    // too.
    if (!gc->sessionData->electionBribedMob[b.interactingAgent->isPlayer]) {
        b.addAtPrice("ElectionBribe", "ElectionBribe");
    }
}

/// The first event trigger of the agent's starting chunk.
Ref<EventTriggerFloor> chunkTrigger(const Agent& agent) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
        // Both the class and the object name must match, and the starting chunk ties the trigger
        // to this agent's own building. The caller gets an empty reference when nothing fits and
        // has to test for it.
        if (trigger && trigger->objectName() == "EventTriggerFloor" &&
            trigger->startingChunk() == agent.startingChunk()) {
            return trigger;
        }
    }
    return {};
}

// Decides between the singular and the plural invitation to fight. Any other player counts, and so
// does any agent with an employer, even one hired by somebody else.
bool anotherPlayerOrHireling(const MenuBuild& b) {
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other != b.interactingAgent && (other->isPlayer != 0 || other->employer)) {
            return true;
        }
    }
    return false;
}

void athlete(const MenuBuild& b) {
    b.talk();
    b.addShopButtons();
    b.addLoanButton();
    // The trigger is looked up only in an Arena. Elsewhere the empty reference leads to the plain
    // greeting, with the shop and loan buttons already added above.
    const Ref<EventTriggerFloor> trigger = b.chunkKind() == "Arena" ? chunkTrigger(*b.agent) : Ref<EventTriggerFloor>();
    if (!trigger) {
        b.says("Interact");
        return;
    }
    const std::string state = trigger->triggerState();
    // A trigger that no longer works ends the fights, except in the three states that still owe
    // the player an answer. With "Initial" on a broken trigger the athlete says "NoMoreFights" and
    // offers no sign-up; with "NeedToPayOut" the test is skipped and the payout button still
    // appears. This check must stay ahead of the state chain.
    if (!trigger->functional() && !oneOf(state, {"NeedToPayOut", "NoPayout", "Cheated"})) {
        b.says("NoMoreFights");
    } else if (state == "Initial") {
        b.says(anotherPlayerOrHireling(b) ? "AskToStartFightMultiple" : "AskToStartFight");
        b.add("SignUpToFight");
    } else if (state == "FightSignedUp") {
        b.says("SignedUpToFight");
    } else if (state == "FightStarted") {
        b.says("FightCheer");
    } else if (state == "NeedToPayOut") {
        b.says("NoMoreFights");
        b.add("PayOutFight");
    } else if (state == "NoPayout") {
        b.says("LostFightNoPayout");
    } else if (state == "Cheated") {
        b.says("CheatedNoPayout");
    } else if (state == "FightsOver") {
        b.says("NoMoreFights");
    } else {
        b.says("Interact");
    }
}

// Does more than answer: when a debt exists it also sets the line and adds the payment button.
// Callers should choose their own line only when it returns false, or they would replace the one
// set here.
bool owesCops(const MenuBuild& b) {
    const StatusEffects& effects = *b.interactingAgent->statusEffects;
    if (!effects.hasStatusEffect("OweCops1") && !effects.hasStatusEffect("OweCops2")) {
        return false;
    }
    b.says("Interact");
    // If both debts are present, the first one sets the price.
    b.addAtPrice("PayCops", effects.hasStatusEffect("OweCops1") ? "PayCops1" : "PayCops2");
    return true;
}

void cop(const MenuBuild& b) {
    b.talk();
    const Agent& talker = *b.interactingAgent;
    // The order of the branches decides who is asked for money. An enforcer, or a talker above the
    // law, is answered before the debt is looked at and so sees neither the payment nor the bribe
    // button.
    if (talker.enforcer) {
        b.says("InteractB");
    } else if (talker.aboveTheLaw || talker.upperCrusty) {
        b.says("DontNeedMoney");
    } else if (!owesCops(b)) {
        b.says("Interact");
        // This trait removes the option to bribe in advance; an existing debt was already handled
        // by owesCops().
        if (!b.talkerTrait("MustPayCops")) {
            b.addAtPrice("BribeCops", "BribeCops");
        }
    }
}

// Narrower than cop(): there is no bribe and no exemption for talkers above the law, so such a
// talker who owes money is offered the payment here.
void cop2(const MenuBuild& b) {
    b.talk();
    if (b.interactingAgent->enforcer) {
        b.says("InteractB");
    } else if (!owesCops(b)) {
        b.says("Interact");
    }
}

void slave(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    // Ownership is tested first: an owner can free the slave, a slave without owners only talks,
    // and a stranger to an owned slave is shown the ways to take the helmet off.
    if (agent.slaveOwners.contains(b.interactingAgent)) {
        interact(b);
        b.addOnce("YoureFree");
        return;
    }
    if (agent.slaveOwners.empty()) {
        b.says("InteractB");
        b.talk();
        return;
    }
    interact(b);
    // The proper tool replaces the improvised ones, so a talker holding it never sees the Wrench
    // or Saw buttons.
    if (b.talkerHas("SlaveHelmetRemover")) {
        b.add("RemoveHelmetSlaveHelmetRemover");
        return;
    }
    for (const char* tool : {"Wrench", "Saw"}) {
        if (const Shared<InvItem> item = b.interactingAgent->inventory->FindItem(tool)) {
            // The tool name completes the action name, and the item's count goes into the label. A
            // Wrench with a count of 80 gives "RemoveHelmetWrench" with the text " (80) -30". The
            // 30 is label text here; nothing is deducted while the menu is built.
            b.add(std::string("RemoveHelmet") + tool, " (" + std::to_string(item->invItemCount) + ") -30");
        }
    }
}

void slavemaster(const MenuBuild& b) {
    const Agent& master = *b.agent;
    // The talker may be this master's slave. Then buying freedom is the only trade, and the sale
    // of other slaves is not offered.
    if (b.interactingAgent->slaveOwners.contains(b.agent)) {
        b.says("InteractB");
        b.talk();
        b.addAtPrice("SlaveBuyFreedom", "SlavePurchase");
        return;
    }
    interact(b);
    if (oneOf(b.rel(), {relStatus::Aligned, relStatus::Submissive})) {
        b.add("GiveMeSlave");
        return;
    }
    bool rescueTarget = false;
    for (const Ref<Agent>& owned : master.slavesOwned) {
        // On a client the quest mark may also be read from the networked flag in oma. A single
        // marked slave moves the whole purchase button to the quest price, whichever slave the
        // player has in mind.
        if (owned && (owned->rescueForQuest || (b.onClient() && owned->oma->rescuingForQuest()))) {
            rescueTarget = true;
        }
    }
    b.addAtPrice("PurchaseSlave", rescueTarget ? "QuestSlavePurchase" : "SlavePurchase");
}

void zombie(const MenuBuild& b) {
    if (b.interactingAgent->agentName() == "Zombie" || b.talkerHas("Translator") || b.agentHas("Translator")) {
        b.says("InteractB");
        b.talk();
        b.addShopButtons();
    } else {
        interact(b);
        b.facesPlayer();
    }
}

void upperCruster(const MenuBuild& b) {
    b.talk();
    if (b.chunkKind() == "Mall" && b.agent->ownerID != 0) {
        b.addShopButtons();
        b.addLoanButton();
    } else {
        b.says("Interact");
    }
}

void doctor(const MenuBuild& b) {
    interact(b);
    b.addAtPrice("Heal", "Heal");
    // The number replaces the [HP] placeholder in the translated text, so it affects the label
    // alone.
    b.add("AdministerBloodBag", " - " + replaceAll(gc->nameDB->GetName("HealthNum", "Interface"), "[HP]", "20"));
    if (b.talkerHas("BloodBag")) {
        b.add("UseBloodBag");
    }
}

void musician(const MenuBuild& b) {
    Agent& agent = *b.agent;
    // For a guarded musician and a talker with the Bodyguard trait the normal menu is skipped
    // entirely: no greeting and no music buttons, only the transfusion flag, which is on while the
    // musician is alive.
    if (agent.oma->bodyGuarded() && b.talkerTrait("Bodyguard")) {
        b.offerTransfusion = !agent.dead();
        return;
    }
    interact(b);
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Turntables> decks = object.as<Turntables>();
        // The decks must be in the musician's chunk, intact, working, within 1.28 of the musician,
        // with working speakers and not already playing bad music. The null test has to come
        // first, since the rest read through the pointer.
        if (!decks || decks->startingChunk() != agent.startingChunk() || decks->destroyed() || !decks->functional() ||
            distance(decks->tr->position().xy(), agent.tr->position().xy()) > kTurntablesReach ||
            !decks->SpeakersFunctional() || decks->badMusicPlaying) {
            continue;
        }
        if (b.talkerHas("MayorEvidence")) {
            b.addAtPrice("PlayMayorEvidence", "PlayMayorEvidence");
        }
        b.addAtPrice("PlayBadMusic", "PlayBadMusic");
    }
}

bool standsInChunk(const Agent& agent, int chunk) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(agent.tr->position().xy());
    // A position without tile data counts as being outside the chunk.
    return tile && tile->chunkID == chunk;
}

/// Chunk mates that a round of drinks would please.
int drinkers(const MenuBuild& b) {
    const Agent& bartender = *b.agent;
    int count = 0;
    for (const Ref<Agent>& other : gc->agentList) {
        // A guest must both have started in the bartender's chunk and be standing in it now, so
        // one who has wandered off is not paid for. Prisoners, the dead, zombies and
        // mind-controlled agents are left out as well.
        if (!other || other == b.agent || other->startingChunk() != bartender.startingChunk() ||
            !standsInChunk(*other, bartender.startingChunk()) || other->prisoner != 0 || other->dead() ||
            other->zombified || other->oma->mindControlled()) {
            continue;
        }
        const std::string rel = other->relationships->GetRel(b.interactingAgent);
        // Agents who are already won over, or who hate the talker, are not counted, nor are those
        // who live on blood or oil. Of six present guests with one Loyal and one Hateful, four are
        // charged for.
        if (oneOf(rel, {"Hateful", "Aligned", "Loyal", "Submissive"}) ||
            other->statusEffects->hasTrait("BloodRestoresHealth") ||
            other->statusEffects->hasTrait("OilRestoresHealth")) {
            continue;
        }
        count++;
    }
    return count;
}

void bartender(const MenuBuild& b) {
    interact(b);
    Agent& agent = *b.agent;
    if (agent.hasSpecialInvDatabase) {
        b.addShopButtons();
        // A round needs the bartender indoors and in the starting chunk; chunk 0 is ruled out. The
        // price is worked out from the number of drinkers, and with none the button is left out.
        if (agent.startingChunk() != 0 && gc->tileInfo->IsIndoors(agent.tr->position().xy()) &&
            standsInChunk(agent, agent.startingChunk())) {
            if (const int n = drinkers(b); n >= 1) {
                b.add("BuyRound", agent.determineMoneyCost(n, "BuyRound"));
            }
        }
    }
    b.addLoanButton();
}

void officeDrone(const MenuBuild& b) {
    b.talk();
    b.says("Interact");
    if (b.agent->oma->offeredOfficeDrone() || !b.agent->slaveOwners.empty()) {
        b.says("InteractB");
    } else {
        b.says("Interact");
        b.add("OfferOfficeDrone");
    }
}

void mayor(const MenuBuild& b) {
    b.talk();
    Agent& agent = *b.agent;
    Agent& talker = *b.interactingAgent;
    // The null test guards the name comparison. A mayor without the hat gives one line and none of
    // the election or threat options.
    if (!agent.inventory->equippedArmorHead || agent.inventory->equippedArmorHead->invItemName != "MayorHat") {
        b.says("InteractC");
        return;
    }
    const Ref<EventTriggerFloor> trigger = b.menu.GetEventTrigger("MayorElectionResultsPosition");
    if (!trigger) {
        // A missing trigger is logged and the menu goes on as if the talker had not won, which is
        // why the next condition tests the pointer again.
        logError("Election Trigger Not Found 3");
    }
    // The winner is recognised as the stored agent or, in multiplayer, by player colour, which
    // still works if the stored reference is not this agent.
    const bool wonByTalker = trigger && trigger->triggerState() == "ElectionDonePlayer" &&
                             (trigger->triggerAgent == b.interactingAgent ||
                              (gc->multiplayerMode && trigger->triggerInt() == talker.playerColor()));
    if (wonByTalker) {
        b.says("InteractB");
        b.add("MayorGiveHat");
        return;
    }
    b.says("Interact");
    const bool badge = talker.inventory->equippedArmor && talker.inventory->equippedArmor->invItemName == "MayorBadge";
    // Either a worn badge or a friendly relation lets the talker go on to the requests below.
    if (!badge && !b.friendly()) {
        b.says("NeedBadge");
        return;
    }
    if (talker.bigQuest == "Wrestler" && gc->quests->CheckIfBigQuestCompleteRun(b.interactingAgent, true)) {
        b.add("ChallengeToFight");
    }
    // Friends may ask for the hat once. After that, or without friendship, the button turns into
    // the threat, each with its own chance in the label.
    if (b.friendly() && !agent.oma->didAsk()) {
        b.add("AskMayorHat",
              MenuBuild::chanceText(agent.relationships->FindAskMayorHatPercentage(b.interactingAgent, false)));
    } else {
        b.add("ThreatenMayor", MenuBuild::chanceText(b.threat()));
    }
}

void soldier(const MenuBuild& b) {
    interact(b);
    const Agent& agent = *b.agent;
    if (b.chunkKind() == "Mall" && agent.ownerID != 0) {
        b.addShopButtons();
        b.addLoanButton();
    } else if (!hasEmployer(agent) && !agent.warZoneAgent && notAnnoyed(b)) {
        b.addHirePrice("HireAsProtection", "SoldierHire");
    }
}

void scientist(const MenuBuild& b) {
    interact(b);
    b.addAtPrice("Identify", "IdentifySyringe");
}

using TypeMenu = void (*)(const MenuBuild&);

struct TypeRow {
    const char* type;
    TypeMenu menu;
};

// Searched from the top, so the first row with a matching name wins. Several names share one menu,
// such as DrugDealer and Shopkeeper. A type without a row gets the fallback greeting.
const TypeRow kTypeMenus[] = {
    {"Gangbanger", gangbanger},
    {"GangbangerB", gangbanger},
    {"Alien", alien},
    {"Shopkeeper", shopkeeper},
    {"Courier", courier},
    {"RobotPlayer", courier},
    {"ButlerBot", talkOnly},
    {"Ghost", talkOnly},
    {"Guard", talkOnly},
    {"Guard2", talkOnly},
    {"Firefighter", talkOnly},
    {"ResistanceLeader", talkOnly},
    {"Worker", talkOnly},
    {"Gorilla", gorilla},
    {"Thief", thief},
    {"Hacker", hacker},
    {"Hobo", hobo},
    {"CopBot", copBot},
    {"Mafia", mafia},
    {"Athlete", athlete},
    {"Cop", cop},
    {"Cop2", cop2},
    {"Slave", slave},
    {"Slavemaster", slavemaster},
    {"Zombie", zombie},
    {"UpperCruster", upperCruster},
    {"DrugDealer", shopkeeper},
    {"Doctor", doctor},
    {"Bouncer", addBouncerButtons},
    {"Musician", musician},
    {"Bartender", bartender},
    {"OfficeDrone", officeDrone},
    {"Mayor", mayor},
    {"Soldier", soldier},
    {"Scientist", scientist},
    {"Clerk", addClerkButtons},
};

}  // namespace

void addAgentTypeButtons(const MenuBuild& build) {
    const std::string type = build.agent->agentName();
    for (const TypeRow& row : kTypeMenus) {
        // Compares the text exactly, including case, so a new row must spell the type just as
        // agentName() returns it.
        if (type == row.type) {
            row.menu(build);
            return;
        }
    }
    interact(build);
    build.facesPlayer();
}

}  // namespace gorvanth
