/*
 * Declares the object behind talking to an agent, with the method bodies spread over several
 * source files by topic. DetermineButtons records the two who are talking and runs the menu steps,
 * and each AddButton call then writes to the lists of the recorded agent. That recorded pair is
 * shared state, so a menu has to begin with DetermineButtons, and starting a second one redirects
 * later buttons to the new agent. Many button names match a method declared here, so renaming one
 * side calls for a look at the other.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The menu that an agent offers when a player talks to it, and what each choice does. Throughout, `agent` is the one
/// being talked to and `interactingAgent` the player.
class AgentInteractions : public Record {
public:
    // The menu; buttons go into the lists of `mostRecentAgent`
    void DetermineButtons(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Name, price and extra text go to the same index of three parallel lists, so an entry has to
    // be added to or removed from all three together. The call drops the button silently when a
    // face-to-face pair cannot understand each other, unless it is "Quest".
    void AddButton(std::string buttonName, int moneyCost = 0, std::string extraCost = {});
    // Forwards with a price of 0. A string literal as second argument lands here, since it
    // converts to a string but not to an int, while a plain number picks the overload above.
    void AddButton(std::string buttonName, std::string extraCost);
    void PressedButton(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string buttonText, int buttonPrice);
    void FinishedOperating(Ref<Agent> agent);
    // The answer depends on `agent` alone, through its chunk and owner id; `interactingAgent` does
    // not affect it.
    bool HasMetalDetector(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // `becomeLoyal` decides whether the agents in the bouncer's chunk are also made Loyal to the
    // player or only go through the friendly step.
    void BouncerTurnOffLaserEmitter(Ref<Agent> agent, Ref<Agent> interactingAgent, bool becomeLoyal);
    // Returns an empty reference when no trigger of that type exists, so test the result before
    // using it.
    Ref<EventTriggerFloor> GetEventTrigger(std::string_view triggerType);

    // Tools used on agents
    bool UseItemOnObject(Ref<Agent> agent, Ref<Agent> interactingAgent, Shared<InvItem> item, int slotNum,
                         std::string combineType, std::string useOnType);
    void LaptopHack(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void HackingToolHack(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseHypnotizer(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseHypnotizer2(Ref<Agent> agent, Ref<Agent> interactingAgent);
    Routine JustHypnotized(Ref<Agent> agent);
    void UseHaterator(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseBodySwapper(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseWalkieTalkie(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseAmmoStealer(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void UseAmmoStealer2(Ref<Agent> agent, Ref<Agent> interactingAgent, float percentToGive);
    Routine UseExplosiveStimulator(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList);
    Routine UseBombTrigger(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList);

    // Fights for money
    void SignUpToFight(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PayOutFight(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PayOutFightClient(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The menu offers this to a talker on the "Wrestler" big quest, and skips it if the agent's
    // type has already added it.
    void ChallengeToFight(Ref<Agent> agent, Ref<Agent> interactingAgent);
    Routine ChallengeToFight2(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // The host's own menu
    Routine DoKick(Ref<Agent> agent, Ref<Agent> interactingAgent);
    Routine DoBan(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Loans and investments
    void BorrowMoney(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PayBackDebt(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void InvestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent, int shares);
    void WithdrawInvestment(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Keys, combinations and mission items
    void GiveMeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // This, the safe combination and the combined version are alternatives: the menu adds one of
    // the three, by what the agent holds, and only for an agent that takes the player's orders.
    void GiveMeKey(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void GiveMeSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void GiveMeKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The bought versions are for a talker with ArtOfTheDeal facing an agent that does not take
    // its orders; one that does hands the same things over free.
    void BuyKey(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BuySafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BuyKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The threatened versions need a talker who counts as a mugger, and their buttons carry the
    // chance of success as extra text.
    void ThreatenKey(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Part of the short menu of a mind-controlled agent, and left out when the talker already has
    // a badge.
    void GiveMeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeMayorBadgeMoney(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Bribes
    void Bribe(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string bribeType, int buttonPrice);
    void SuccessfulBribe(Ref<Agent> agent, Ref<Agent> interactingAgent);
    bool CanBribeEntrance(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeDeportationItem(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The button for this is priced under the name "BribeQuest", not under its own name.
    void BribeQuestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeMayorElevator(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BribeCops(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PayCops(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Muggings and threats
    void MugMoney(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void MugItem(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void MugDrugsAlcohol(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void MugWeapons(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void MugID(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void Threaten(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenMoney(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Offered to a friendly talker until `didAsk` is set on the agent; after that the menu
    // switches to ThreatenLeaveTown.
    void AskLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The button appears only if Agent::CanShakeDown agrees, which also rules out an agent that
    // has already been shaken down.
    void Shakedown(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // The election
    void RunForOffice(Ref<Agent> agent, Ref<Agent> interactingAgent, int playerScore);
    void GetElectionResults(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ElectionBribe(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PlayMayorEvidence(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // In the mind-controlled menu this depends on a "MayorHat" being the head armor the agent is
    // wearing; one merely carried does not bring it up.
    void MayorGiveHat(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void AskMayorHat(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void ThreatenMayor(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Services
    bool HasSpaceToRevive(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The button's text names a cost of 10 health, or 5 for a talker who loses less, so keep that
    // text in step with the amount passed here.
    void TransfuseBlood(Ref<Agent> agent, Ref<Agent> interactingAgent, int healthChangeOriginal);
    void OfferDrink(Ref<Agent> agent, std::string drinkContents, Ref<Agent> interactingAgent);
    // The remote menu gives this to the "Robot" type, while CopBot and RobotPlayer get RobotEnrage
    // in its place.
    void TamperRobotAim(Ref<Agent> agent, Ref<Agent> causerAgent);
    void RobotEnrage(Ref<Agent> agent, Ref<Agent> causerAgent);
    // Offered for an empty mech below full health, to a talker with the MechTransform ability.
    void GiveMechOil(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BecomeUpperCruster(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void AdministerBloodBag(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void GiveBlood(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Needs a talker with MedicalProfessional who employs the agent now or did so before.
    void AdministerTreatment(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BuyRound(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Offered to a talker with the Bodyguard trait when the bodyguarded agent is dead, and it is
    // then the only button.
    void ReviveBodyguard(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PlayBadMusic(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void FundResearch(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PutMoneyTowardHome(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void PromoteMeToSupercop(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void CureAddiction(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void OfferOfficeDrone(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Deliveries
    void GetCourierPackage(Ref<Agent> agent, Ref<Agent> interactingAgent, int effectTime, bool mustBeBroken);
    void FoundCourierPackageDistance(float myDist, Ref<Agent> myDeliveryAgent, bool atATM, int effectTime,
                                     bool brokenPackage);
    void DeliverPackageBroken(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // Hiring and orders
    void AssistMe(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void HireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void HireUnofficially(Ref<Agent> hiree, Ref<Agent> employer);
    void QualifyHireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent, int buttonPrice);
    // Appears when the agent's job is "GoHere", which makes it the way to call a posted follower
    // back.
    void FollowMe(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // Needs at least two employees with the "GoHere" job; for a single one the menu has FollowMe.
    void AllFollow(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void GoHere(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos);
    void CauseRuckus(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos);
    void LockpickDoor(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myDoor);
    void HackSomething(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myObject);
    // The order is offered under the rules of Agent::CanCommandAttack, and its group form
    // "AllAttack" once two or more followers pass them.
    void Attack(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> enemy, bool mustAttack);
    // For an employer who is not one of the agent's slave owners; a slave owner is offered
    // YoureFree instead, so the two do not appear together through the follower flags.
    void YouCanGo(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void LetGo(Ref<Agent> agent, Ref<Agent> otherAgent);
    void QuitEmploymentCheck(Ref<Agent> agent);
    void MutinousTimer(Ref<Agent> agent);
    Routine MutinousTimer2(Ref<Agent> agent);
    void Mutiny(Ref<Agent> agent);

    // Arrests, slaves and their helmets
    void ArrestAgent(Ref<Agent> agent);
    void CancelArrest(Ref<Agent> agent);
    void EnslaveAgent(Ref<Agent> agent);
    void CancelEnslave(Ref<Agent> agent);
    void GiveSlave(Ref<Agent> agent, Ref<Agent> interactingAgent, bool mustPay, int numFollowing, int buttonPrice,
                   bool canFollow, bool buyingFreedom);
    void GetSlave(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void TieSlaveHelmetToRemote(Ref<Agent> agent, Ref<Agent> interactingAgent, float myCode);
    void MugSlave(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void FreeSlave(Ref<Agent> agent);
    void YoureFree(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void RemoveSlaveHelmetHack(Ref<Agent> agent, Ref<Agent> causerAgent);
    void FinishedRemovingSlaveHelmet(Ref<Agent> agent, Ref<Agent> causerAgent);
    // Offered from afar next to "DeactivateHelmet", for a Slave or an agent that has slave owners.
    void BlowUpHelmet(Ref<Agent> agent, Ref<Agent> causerAgent);
    void FinishedHackingSlave(Ref<Agent> agent, Ref<Agent> hacker);
    void FinishedHackingKillerRobot(Ref<Agent> agent, Ref<Agent> hacker);
    void FinishedHackingCopBot(Ref<Agent> agent, Ref<Agent> hacker);
    bool SlaveFreeHostile(Ref<Agent> slaveOwner, Ref<Agent> otherAgent, bool los360);
    Routine OwnCheckSlaveOwners(Ref<Agent> agent, Ref<Agent> otherAgent);

    // Winning whole groups over
    void AlignWithMe(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void AlignWithMeAndFriends(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
                               bool includeNearbyEnforcers);
    void BecomeAlignedWithAllies(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog);
    void BecomeAlignedWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
                                           bool includeNearbyEnforcers);
    // BouncerTurnOffLaserEmitter calls this once for each agent in the bouncer's chunk, so it has
    // to bear being repeated for the same chunk.
    void BecomeFriendlyWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BecomeSubmissiveWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent);
    void BecomeHatefulWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent);
    // The matching button is called "StartGuardSequence", and is held back while another agent has
    // `guardTargetKill` set.
    void GuardSequence(Ref<Agent> agent, Ref<Agent> interactingAgent);
    Routine GuardSequence2(Ref<Agent> agent, Ref<Agent> interactingAgent);

    // State of the latest menu and order
    bool allAttack = false;
    bool allGoHere = false;
    // Cleared at the start of each DetermineButtons call, so it cannot carry over from one menu to
    // the next.
    bool secondSelect = false;
    Ref<Agent> interactor;  ///< who gave the latest cursor-aimed order
    // AddButton dereferences this without a test, so it has to be set before the first button is
    // added.
    Ref<Agent> mostRecentAgent;
    // AddButton reads this player's `interactionHelper` to tell a face-to-face talk from a distant
    // one.
    Ref<Agent> mostRecentInteractingAgent;
};

}  // namespace gorvanth
