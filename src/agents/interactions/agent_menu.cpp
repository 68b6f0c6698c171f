// What an agent says and offers when a player talks to it: the player's own menu, the home base's staff, the
// refusals, the buttons everyone offers, then those of the agent's type, then the follower orders and the threats.
#include "agents/interactions/agent_menu.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

/// An agent with an editor value above this starts the touch-stick lesson when talked to, on the phone.
constexpr int kJoyTutorialMark = 1000;
/// At or below this share of its health, a shakedown always works.
constexpr float kShakedownSureHealth = 0.4F;

// A null quest gives false for any list of statuses. A negated call is therefore true for null, so
// callers that negate it test the quest first.
bool statusIs(const Shared<Quest>& quest, std::initializer_list<std::string_view> statuses) {
    return quest && oneOf(quest->questStatus, statuses);
}

// The menu steps read `oma` without a test, so an agent has to have it before its menu is built.
bool mindControlled(const Agent& agent) {
    return agent.oma->mindControlled();
}

bool bodyGuarded(const Agent& agent) {
    return agent.oma->bodyGuarded();
}

bool isSlaveOwner(const Agent& agent, const Ref<Agent>& owner) {
    return agent.slaveOwners.contains(owner);
}

/// The mugger's gang, the one being mugged, and muggers by trait go on however annoyed the agent is.
bool muggingException(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    const Agent& talker = *b.interactingAgent;
    return (agent.gang != 0 && agent.gang == talker.gangMugging) || agent.doingMugging == talker.agentID ||
           b.talkerMugger();
}

/// The flags that decide the follower and former-follower buttons after the type table.
struct FollowerFlags {
    bool giveItem = false;
    bool standGuardGroup = false;
    bool attackGroup = false;
    bool youreFree = false;
    bool youCanGo = false;
    bool treatment = false;
};

/// The mission that the agent is a target of, for the leave-town and quest-item buttons.
struct MissionTargets {
    // Set from a Kill or KillAll mission.
    Shared<Quest> leaveTown;
    // Set from a KillAndRetrieve mission that is neither failed nor still unaccepted.
    Shared<Quest> questItem;
};

// The steps of a menu outside the home base; each answers whether the build goes on.

bool emptyMech(const MenuBuild& b) {
    Agent& agent = *b.agent;
    Agent& talker = *b.interactingAgent;
    // Any agent that is not an empty mech passes straight on to the next step.
    if (!agent.mechEmpty) {
        return true;
    }
    if (talker.specialAbility != "MechTransform") {
        talker.SayDialogue(talker.mechFilled ? "CantMechUseAugmentationBooth" : "CantTransformMech");
        return false;
    }
    // A talker in the middle of transforming skips the mech choices and gets the ordinary steps.
    if (talker.transforming) {
        return true;
    }
    // Health decides among three cases. With a maximum of 100, a mech at 1 can only be oiled, and
    // only if the talker carries oil; at 60 it can be entered or oiled; at 100 the talker's
    // ability fires at once and no button is added.
    if (agent.health <= 1) {
        talker.SayDialogue("MechNeedsOil");
        const Shared<InvItem> oil = talker.inventory->FindItem("OilContainer");
        if (!oil || oil->invItemCount < 1) {
            gc->audioHandler->Play(b.interactingAgent, "CantDo");
            return false;
        }
        b.add("GiveMechOil");
    } else if (agent.health < agent.healthMax) {
        b.add("EnterMech");
        b.add("GiveMechOil");
    } else {
        talker.statusEffects->PressedSpecialAbility();
    }
    return false;
}

bool downedBodyguarded(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    // All three conditions are needed; otherwise the build goes on, so a dead agent without a
    // bodyguard takes the usual path.
    if (!(agent.dead() && bodyGuarded(agent) && b.talkerTrait("Bodyguard"))) {
        return true;
    }
    const bool lowHealth = gc->challenges->contains("LowHealth");
    const bool lessHealth =
        b.talkerTrait("MusicianTakesLessHealth") ||
        (b.interactingAgent->agentName() == "Bouncer" && b.interactingAgent->oma->superSpecialAbility());
    // The text starts at 30 and is halved for the LowHealth challenge or for a talker who loses
    // less. With both it reads 7, the half of 15 rounded down.
    std::string extra = lowHealth ? " - 15HP" : " - 30HP";
    if (lessHealth) {
        extra = lowHealth ? " - 7HP" : " - 15HP";
    }
    b.add("ReviveBodyguard", extra);
    return false;
}

/// A menu opened from afar: hackable robots and slaves, after a short bar unless the hacker is instant.
void remoteMenu(const MenuBuild& b) {
    Agent& agent = *b.agent;
    Agent& talker = *b.interactingAgent;
    const bool instant =
        (talker.agentName() == "Hacker" && talker.oma->superSpecialAbility()) || b.talkerTrait("HackImmediate");
    const std::string type = agent.agentName();
    const bool robot = type == "Robot";
    const bool copRobot = oneOf(type, {"CopBot", "RobotPlayer"});
    const bool slave = type == "Slave" || !agent.slaveOwners.empty();
    if (robot || copRobot || slave) {
        // A hacker who is not instant gets no buttons on the first pass, only the hacking bar.
        // Once `justFinishedOperating` is set, a new build takes this branch and adds them.
        if (instant || agent.justFinishedOperating) {
            if (robot || copRobot) {
                gc->unlocks->DoUnlock("RobotPlayer", "Agent");
                b.add(robot ? "TamperRobotAim" : "RobotEnrage");
            } else {
                b.add("DeactivateHelmet");
                b.add("BlowUpHelmet");
            }
        } else {
            agent.start(agent.Operating(b.interactingAgent, talker.interactingUsingItem, 2, false, "Hacking"),
                        "Operating");
        }
    }
    // The instant hacker has no bar to wait for, so the buttons are shown from here. This runs
    // even if the agent was neither robot nor slave and nothing was added.
    if (instant) {
        agent.ShowObjectButtons();
    }
}

// Lets a property-protecting agent react to the talker before the menu is built. `stop` is written
// only when one of the two reactions runs, so the caller has to start it as false.
void protectProperty(const MenuBuild& b, bool& stop) {
    Agent& agent = *b.agent;
    const int protects = agent.oma->modProtectsProperty();
    const std::string rel = b.relName();
    if (protects < 1 || !oneOf(rel, {"Hateful", "Annoyed", "Neutral"})) {
        return;
    }
    const Shared<Relationship> record = agent.relationships->GetRelationship(b.interactingAgent);
    // An annoyed agent facing a mugger skips the light reaction and may still reach the full one
    // below.
    if (agent.ModProtectsProperty2Check(b.interactingAgent) && !(rel == "Annoyed" && b.talkerMugger())) {
        agent.relationships->ProtectOwnedLight(b.interactingAgent, record);
        b.facesPlayer();
        // The relation is read again because the reaction may have changed it; `rel` holds the
        // older value. The light reaction ends the menu on Annoyed or Hateful, the full one only
        // on Hateful.
        stop = oneOf(b.relName(), {"Annoyed", "Hateful"});
    } else if (protects == 1 && (!b.interactingAgent->ownersNotHostile || !b.talkerMugger())) {
        // Skipped only when the talker both has `ownersNotHostile` and is a mugger; either one
        // alone does not prevent it.
        agent.relationships->ProtectOwned(b.interactingAgent, record);
        b.facesPlayer();
        stop = b.relName() == "Hateful";
    }
}

// Decides whether the agent will deal with the talker at all; true lets the build go on. The
// checks run in order and some of them speak or change relations, so moving one changes what the
// player hears and which reactions happen.
bool refusalGate(const MenuBuild& b) {
    Agent& agent = *b.agent;
    // Mind control comes first so that neither distance, annoyance nor language can refuse the
    // talk.
    if (mindControlled(agent)) {
        return true;
    }
    const InteractionHelper& reach = *b.interactingAgent->interactionHelper;
    // From afar the remote menu replaces the ordinary one, except across a counter, which counts
    // as face to face.
    if (reach.interactingFar && !reach.interactingCounter) {
        remoteMenu(b);
        return false;
    }
    // On a client annoyance alone refuses, without a look at strikes; the count is consulted only
    // at the end of this method.
    if (b.onClient() && b.rel() == relStatus::Annoyed && !muggingException(b)) {
        return false;
    }
    bool stop = false;
    protectProperty(b, stop);
    if (stop) {
        return false;
    }
    if (!agent.CanUnderstandEachOther(b.interactingAgent, false, true)) {
        b.says(agent.statusEffects->hasStatusEffect("HearingBlocked") ? "CantHear" : "Interact");
        b.talk();
        b.facesPlayer();
        return false;
    }
    // Quest givers, quest enders, bodyguarded agents, zombies and friendly agents still talk to
    // such a talker. The others may react as property owners do, and the menu ends whether or not
    // they did.
    if (b.talkerTrait("EveryoneHatesZombie") && !b.friendly() && !agent.zombified && !agent.questGiverQuest &&
        !agent.questEnderQuest && !bodyGuarded(agent)) {
        const Shared<Relationship> record = agent.relationships->GetRelationship(b.interactingAgent);
        if (agent.ModProtectsProperty2Check(b.interactingAgent)) {
            agent.relationships->ProtectOwnedLight(b.interactingAgent, record);
        } else if (agent.oma->modProtectsProperty() == 1) {
            agent.relationships->ProtectOwned(b.interactingAgent, record);
        }
        b.facesPlayer();
        return false;
    }
    // Annoyance by itself is not enough here: with 1 strike the talk goes on, with 2 it is
    // refused. Mugging and being bodyguarded both lift the refusal.
    return !(b.rel() == relStatus::Annoyed && agent.relationships->GetStrikes(b.interactingAgent) > 1 &&
             !muggingException(b) && !bodyGuarded(agent));
}

bool guardSequenceFree(const Agent& agent) {
    for (const Ref<Agent>& other : gc->agentList) {
        // The agent itself is left out, so its own flag does not block it. The const_cast serves
        // only to build a reference for the comparison, and nothing is changed through it.
        if (other && other != Ref<Agent>(const_cast<Agent*>(&agent)) && other->guardTargetKill) {
            return false;
        }
    }
    return true;
}

void addKeyButtons(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    const bool key = b.holdsKey();
    const bool combo = b.holdsCombination();
    const std::string chunk = b.chunkKind();
    if (agent.isPlayer != 0 || chunk == "Generic") {
        return;
    }
    // Agents that take orders give the key up even in a Hotel; only the paid branch below leaves
    // it out there.
    if (b.commandable()) {
        if (key && combo) {
            b.add("GiveMeKeyAndSafeCombination");
        } else if (key) {
            b.add("GiveMeKey");
        } else if (combo) {
            b.add("GiveMeSafeCombination");
        }
    } else if (b.talkerTrait("ArtOfTheDeal")) {
        // In a Hotel the key is not for sale, so an agent holding both falls through to the last
        // case and sells the combination alone.
        if (key && combo && chunk != "Hotel") {
            b.addAtPrice("BuyKeyAndSafeCombination", "BuyKeyAndSafeCombination");
        } else if (key && chunk != "Hotel") {
            b.addAtPrice("BuyKey", "BuyKey");
        } else if (combo) {
            b.addAtPrice("BuySafeCombination", "BuySafeCombination");
        }
    }
}

// Works out the follower buttons from employment. A present employer may get any of the flags,
// while a former one gets at most item giving and treatment.
FollowerFlags followerFlags(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    FollowerFlags flags;
    const bool guarded = bodyGuarded(agent);
    if (agent.employer == b.interactingAgent) {
        flags.giveItem = !agent.dead();
        flags.standGuardGroup = b.agent->CanCommandStandGuard(b.agent, b.interactingAgent) && !guarded;
        flags.attackGroup = b.agent->CanCommandAttack(b.agent, b.interactingAgent) && !guarded;
        // Being a slave owner counts only inside the employer branch, so an owner who is not the
        // employer does not get this button.
        flags.youreFree = isSlaveOwner(agent, b.interactingAgent) && !guarded;
        // An agent being rescued for a mission cannot be dismissed until that mission is "Done". A
        // client also goes by the rescue flag in `oma`.
        flags.youCanGo = !guarded && (!agent.rescueForQuest || agent.rescueForQuest->questStatus == "Done") &&
                         !(b.onClient() && agent.oma->rescuingForQuest()) && !isSlaveOwner(agent, b.interactingAgent);
        flags.treatment = b.talkerTrait("MedicalProfessional");
    }
    if (agent.formerEmployer == b.interactingAgent) {
        // A dead agent takes no items, and a former slave is not offered them by its old owner
        // through this branch.
        if (!agent.dead() && !agent.formerSlaveOwners.contains(b.interactingAgent)) {
            flags.giveItem = true;
        }
        if (b.talkerTrait("MedicalProfessional")) {
            flags.treatment = true;
        }
    }
    return flags;
}

// Any slot outside the list, such as the -1 that stands for no quest, gives a null quest instead
// of an invalid read.
Shared<Quest> questSheetSlot(int slot) {
    const List<Shared<Quest>>& quests = gc->quests->unchangingQuestList;
    return slot >= 0 && slot < quests.size() ? quests[slot] : Shared<Quest>();
}

// Finds the missions from different sources: the server looks into the agent's real inventory,
// while a client relies on the item flag and quest number held in `oma`.
MissionTargets missionTargets(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    MissionTargets targets;
    const Shared<Quest> killFor = agent.killForQuest;
    const bool clientSeesItem = agent.oma->hasQuestItem() && agent.oma->questNum() != -1;
    // On a client an agent known to carry a quest item is not treated as a leave-town target.
    if (killFor && oneOf(killFor->questType, {"Kill", "KillAll"}) && (!b.onClient() || !clientSeesItem)) {
        targets.leaveTown = killFor;
    }
    Shared<Quest> retrieve;
    if (!b.onClient()) {
        // On the server the item only shows that there is something to retrieve; the mission
        // itself comes from `killForQuest`.
        if (agent.inventory->FindQuestItem()) {
            retrieve = killFor;
        }
    } else if (clientSeesItem) {
        retrieve = questSheetSlot(agent.oma->questNum());
    }
    if (retrieve && retrieve->questType == "KillAndRetrieve" && !statusIs(retrieve, {"Failed", "NotAccepted"})) {
        targets.questItem = retrieve;
    }
    return targets;
}

void addMissionItemButtons(const MenuBuild& b, const MissionTargets& targets) {
    if (!targets.questItem) {
        return;
    }
    // An agent that takes orders simply hands the item over, so the bribes and the threat are left
    // out.
    if (b.commandable()) {
        b.add("GiveMeQuestItem");
        return;
    }
    b.add("BribeQuestItem");
    b.addAtPrice("BribeQuestMoney", "BribeQuest");
    b.add("Threaten", MenuBuild::chanceText(b.threat()));
}

/// Buttons that do not depend on the agent's type.
void addCommonButtons(const MenuBuild& b, FollowerFlags& flags, MissionTargets& targets) {
    const Agent& agent = *b.agent;
    const Agent& talker = *b.interactingAgent;
    // Mind control drops the talk, mission, guard and courier buttons, but the key and mission
    // item steps below still run.
    if (!mindControlled(agent)) {
        if (!agent.extraVarString4.empty()) {
            b.add("TalkAgent");
        }
        // A giver keeps its button until the mission has failed or is done, while an ender shows
        // it only when the mission is "Completed". One agent in both roles still gets a single
        // button.
        if ((agent.questGiverQuest && !statusIs(agent.questGiverQuest, {"Failed", "Done"})) ||
            statusIs(agent.questEnderQuest, {"Completed"})) {
            b.add("Quest");
        }
        if (agent.oma->guardTarget() && talker.bigQuest == "Guard" && guardSequenceFree(agent)) {
            b.add("StartGuardSequence");
        }
        if (agent.oma->hasCourierPackage() && talker.bigQuest == "Courier" &&
            (b.talkerHas("CourierPackage") || b.talkerHas("CourierPackageBroken"))) {
            b.add("GetCourierPackage");
        }
    }
    addKeyButtons(b);
    // The flags and targets are settled here, before the type buttons, and handed on to the steps
    // that follow them.
    flags = followerFlags(b);
    targets = missionTargets(b);
    addMissionItemButtons(b, targets);
}

void mindControlledMenu(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    b.says("MindControlInteract");
    // A client cannot rely on the inventory alone here, so the badge flag in `oma` counts as well.
    const bool badge = b.agentHas("MayorBadge") || (b.onClient() && agent.oma->hasMayorBadge());
    if (badge && !b.talkerHas("MayorBadge")) {
        b.add("GiveMeMayorBadge");
    }
    if (agent.inventory->equippedArmorHead && agent.inventory->equippedArmorHead->invItemName == "MayorHat") {
        b.add("MayorGiveHat");
    }
    b.add("GiveItem");
}

void addStateButtons(const MenuBuild& b) {
    Agent& agent = *b.agent;
    const Agent& talker = *b.interactingAgent;
    // Building the menu wakes the agent, so this step is more than a query.
    agent.setSleeping(false);
    // A ghost player can be revived with health or money, but not by a talker who is a ghost too.
    // The return keeps the agent's type buttons out.
    if ((agent.isPlayer > 0 || agent.playerColor() != 0) && agent.ghost && !talker.ghost) {
        b.add("ReviveTakeHealth");
        b.addAtPrice("Revive", "Revive");
        return;
    }
    // Other players get no type buttons, but the build still goes on to the steps after them.
    if (agent.isPlayer > 0) {
        return;
    }
    // An agent being rescued only speaks its line. Slaves are excepted and go on to their type
    // buttons, unless the phone lesson below takes over.
    if (agent.oma->rescuingForQuest() && agent.agentName() != "Slave") {
        b.says(agent.agentName() == "Gorilla" ? "InteractB" : "Interact");
        b.talk();
        b.facesPlayer();
    } else if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
               gc->phoneVersion && agent.extraVar > kJoyTutorialMark && touch) {
        touch->DisplayJoyTutorial(b.agent);
        b.facesPlayer();
    } else {
        addAgentTypeButtons(b);
    }
}

void addLeaveTown(const MenuBuild& b, const MissionTargets& targets) {
    const Shared<Quest> quest = targets.leaveTown;
    if (!quest || statusIs(quest, {"Failed", "NotAccepted", "Done"}) || b.agent->zombified) {
        return;
    }
    // Friendly agents can be asked first; once `didAsk` is set, or when they are not friendly, the
    // button is a threat with its own chance.
    if (!b.friendly() || b.agent->oma->didAsk()) {
        b.add("ThreatenLeaveTown", MenuBuild::chanceText(b.threat()));
    } else {
        b.add("AskLeaveTown",
              MenuBuild::chanceText(b.agent->relationships->FindAskPercentage(b.interactingAgent, false)));
    }
}

void addFollowerOrders(const MenuBuild& b, const FollowerFlags& flags) {
    Agent& agent = *b.agent;
    // If the type buttons already include Attack, the group order is skipped along with the single
    // one.
    if (flags.attackGroup && !b.has("Attack")) {
        // Group orders need at least two able followers, since with one they would do the same as
        // the single order.
        if (agent.FindNumFollowingCanAttack(b.interactingAgent) > 1) {
            b.add("AllAttack");
        }
        b.add("Attack");
    }
    // The follow buttons hang on this flag too, so a follower that cannot stand guard is not
    // offered them here.
    if (flags.standGuardGroup) {
        if (agent.FindNumFollowingCanFollow(b.interactingAgent) > 1) {
            b.addOnce("AllFollow");
        }
        if (agent.job == "GoHere") {
            b.addOnce("FollowMe");
        }
        if (agent.FindNumFollowingCanStandGuard(b.interactingAgent) > 1) {
            b.addOnce("AllStandGuard");
        }
        b.addOnce("StandGuard");
    }
}

void addTrades(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    const Agent& talker = *b.interactingAgent;
    if (agent.isPlayer != 0 || agent.butlerBot) {
        return;
    }
    if (b.talkerTrait("ArtOfTheDeal") && !talker.ghost) {
        b.add("BuyItem");
    }
    // Any one of the three drinks is enough to serve.
    const bool drink = b.talkerHas("Cocktail") || b.talkerHas("Beer") || b.talkerHas("Whiskey");
    // `offeredDrink` keeps the button from returning once the agent has been offered a drink, and
    // agents restored by blood or oil are left out.
    if (b.talkerTrait("ServeDrinks") && drink && !agent.copBot && !agent.electronic && !agent.ghost &&
        agent.agentName() != "Bartender" && !agent.oma->offeredDrink() &&
        !agent.statusEffects->hasTrait("BloodRestoresHealth") && !agent.statusEffects->hasTrait("OilRestoresHealth")) {
        b.add("OfferDrink");
    }
}

void addTransfusion(const MenuBuild& b) {
    // Returns before the dialogue, so a button already in the menu does not make the agent speak
    // its line again.
    if (b.has("TransfuseBlood")) {
        return;
    }
    const Agent& talker = *b.interactingAgent;
    talker.objectMult->BodyguardedDialogue(b.agent);
    b.talk();
    const bool less = b.talkerTrait("MusicianTakesLessHealth") ||
                      (talker.agentName() == "Bouncer" && talker.oma->superSpecialAbility());
    if (gc->phoneVersion) {
        b.add("TransfuseBlood", less ? " - 5<sprite=\"Icon\" name=\"HP\">" : " - 10<sprite=\"Icon\" name=\"HP\">");
    } else {
        b.add("TransfuseBlood", less ? " - 5HP" : " - 10HP");
    }
}

void addWrestling(const MenuBuild& b) {
    const Agent& talker = *b.interactingAgent;
    // The big quest is required throughout, so neither the ability nor the trait below opens the
    // challenge without it.
    if (talker.bigQuest != "Wrestler" || b.has("ChallengeToFight") || b.agent->isPlayer != 0) {
        return;
    }
    // The quest's target type can be challenged only while the object count is 0; the ability and
    // the trait lift both limits.
    if ((b.agent->agentName() == talker.oma->bigQuestTarget1() && talker.oma->bigQuestObjectCount() == 0) ||
        talker.oma->superSpecialAbility() || b.talkerTrait("ChallengeAnyoneToFight")) {
        b.add("ChallengeToFight");
    }
}

void addShakedown(const MenuBuild& b) {
    Agent& agent = *b.agent;
    if (!(b.talkerTrait("Shakedowner") || b.talkerTrait("Shakedowner2")) || !agent.CanShakeDown()) {
        return;
    }
    // At a maximum of 100, an agent with 30 health gives a sure chance, while one with 50 falls
    // back to the threat chance unless it is Aligned or a slave of the talker.
    const bool sure = agent.health <= kShakedownSureHealth * agent.healthMax || b.rel() == relStatus::Aligned ||
                      isSlaveOwner(agent, b.interactingAgent);
    b.add("Shakedown", MenuBuild::chanceText(sure ? 100 : b.threat()));
}

void addMuggerThreats(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    const std::string chunk = b.chunkKind();
    // Agents that take orders are left out because addKeyButtons already lets them hand these
    // things over.
    if (b.commandable() || agent.isPlayer != 0 || chunk == "Generic" || !b.talkerMugger()) {
        return;
    }
    const bool key = b.holdsKey();
    const bool combo = b.holdsCombination();
    const std::string chance = MenuBuild::chanceText(b.threat());
    // The Hotel rule matches that of the buying buttons, so an agent holding both is threatened
    // for the combination only.
    if (key && combo && chunk != "Hotel") {
        b.add("ThreatenKeyAndSafeCombination", chance);
    } else if (key && chunk != "Hotel") {
        b.add("ThreatenKey", chance);
    } else if (combo) {
        b.add("ThreatenSafeCombination", chance);
    }
}

void addMoneyThreat(const MenuBuild& b) {
    const Agent& agent = *b.agent;
    if (!b.talkerMugger() || agent.enforcer || agent.isPlayer != 0 || agent.inhuman || agent.ghost ||
        agent.agentName() == "Mafia") {
        return;
    }
    Shared<InvItem> money;
    // The loop runs to the end, so if there were several Money entries the last one would set the
    // amount shown.
    for (const Shared<InvItem>& item : agent.inventory->InvItemList) {
        if (item && item->invItemName == "Money") {
            money = item;
        }
    }
    if (!money) {
        return;
    }
    // Loyal agents are not among the sure cases, although they take orders; their chance is worked
    // out like anyone else's.
    const int chance = oneOf(b.rel(), {relStatus::Aligned, relStatus::Submissive}) ? 100 : b.threat();
    const std::string amount = std::to_string(money->invItemCount);
    if (gc->phoneVersion) {
        const std::string text = replaceAll(gc->nameDB->GetName("NumMoney", "Interface"), "[Num]", amount);
        b.add("ThreatenMoney", text + MenuBuild::chanceText(chance));
    } else {
        // With 50 in the purse the text starts with " $50" and the chance follows directly, so any
        // space between them has to come from the chance text.
        b.add("ThreatenMoney", " $" + amount + MenuBuild::chanceText(chance));
    }
}

// The call order is the order in which the buttons appear. `addOnce` is used where the type
// buttons may already have added the same name.
void addAfterTypeButtons(const MenuBuild& b, const FollowerFlags& flags, const MissionTargets& targets) {
    addLeaveTown(b, targets);
    addFollowerOrders(b, flags);
    addTrades(b);
    if (flags.treatment) {
        b.addOnce("AdministerTreatment");
    }
    if (flags.giveItem) {
        b.addOnce("GiveItem");
    }
    if (flags.youCanGo) {
        b.addOnce("YouCanGo");
    }
    if (flags.youreFree) {
        b.addOnce("YoureFree");
    }
    if (b.offerTransfusion) {
        addTransfusion(b);
    }
    addWrestling(b);
    addShakedown(b);
    addMuggerThreats(b);
    addMoneyThreat(b);
    if (gc->streamingWorld) {
        b.add("CreateQuestStreaming");
    }
}

void buildLevelMenu(const MenuBuild& b) {
    Agent& agent = *b.agent;
    // The tutorial's Soldier has a fixed menu with one button and skips all the other steps,
    // refusals included.
    if (gc->levelType == "Tutorial" && agent.agentName() == "Soldier") {
        b.says("Interact");
        b.talk();
        b.add("EndTutorial");
        return;
    }
    // The short circuit matters: the first step to answer false ends the build, and later ones,
    // with their speech and reactions, do not run. The mech and the downed agent come before the
    // refusals, so annoyance cannot block them.
    if (!emptyMech(b) || !downedBodyguarded(b) || !refusalGate(b)) {
        return;
    }
    FollowerFlags flags;
    MissionTargets targets;
    addCommonButtons(b, flags, targets);
    // A mind-controlled agent keeps the common buttons added above but gets none for its state,
    // type, orders or threats.
    if (mindControlled(agent)) {
        mindControlledMenu(b);
        return;
    }
    addStateButtons(b);
    addAfterTypeButtons(b, flags, targets);
}

}  // namespace

void AgentInteractions::DetermineButtons(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // The pair is stored before anything else because AddButton reads it for each button that the
    // steps below add.
    mostRecentAgent = agent;
    mostRecentInteractingAgent = interactingAgent;
    secondSelect = false;
    const MenuBuild build{.menu = *this, .agent = agent, .interactingAgent = interactingAgent};
    // There is no return here, so the player's own menu is followed by the level steps, even at
    // the home base, where talking to oneself bypasses the staff menu.
    if (agent == gc->playerAgent) {
        addOwnMenu(build);
    }
    if (gc->levelType == "HomeBase" && agent != interactingAgent) {
        addHomeBaseMenu(build);
        return;
    }
    buildLevelMenu(build);
}

}  // namespace gorvanth
