#include "agents/interactions/agent_interactions.h"

namespace gorvanth {

void AgentInteractions::DetermineButtons(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PressedButton(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string buttonText,
    int buttonPrice) NOT_BUILT()

void AgentInteractions::FinishedOperating(Ref<Agent> agent) NOT_BUILT()

bool AgentInteractions::UseItemOnObject(Ref<Agent> agent, Ref<Agent> interactingAgent, Shared<InvItem> item,
    int slotNum, std::string combineType, std::string useOnType) NOT_BUILT(false)

void AgentInteractions::LaptopHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::HackingToolHack(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseHypnotizer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseHypnotizer2(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

Routine AgentInteractions::JustHypnotized(Ref<Agent> agent) NOT_BUILT({})

void AgentInteractions::UseHaterator(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseBodySwapper(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseWalkieTalkie(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseAmmoStealer(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::UseAmmoStealer2(Ref<Agent> agent, Ref<Agent> interactingAgent, float percentToGive) NOT_BUILT()

Routine AgentInteractions::UseExplosiveStimulator(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList)
    NOT_BUILT({})

Routine AgentInteractions::UseBombTrigger(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList)
    NOT_BUILT({})

void AgentInteractions::SignUpToFight(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PayOutFight(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PayOutFightClient(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ChallengeToFight(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

Routine AgentInteractions::ChallengeToFight2(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT({})

Routine AgentInteractions::DoKick(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT({})

Routine AgentInteractions::DoBan(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT({})

void AgentInteractions::BorrowMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PayBackDebt(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::InvestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent, int shares) NOT_BUILT()

void AgentInteractions::WithdrawInvestment(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveMeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveMeKey(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveMeSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveMeKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BuyKey(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BuySafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BuyKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenKey(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveMeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeMayorBadgeMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::Bribe(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string bribeType, int buttonPrice)
    NOT_BUILT()

void AgentInteractions::SuccessfulBribe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

bool AgentInteractions::CanBribeEntrance(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT(false)

void AgentInteractions::BribeDeportationItem(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeQuestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeMayorElevator(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BribeCops(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PayCops(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MugMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MugItem(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MugDrugsAlcohol(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MugWeapons(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MugID(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::Threaten(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AskLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::Shakedown(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::RunForOffice(Ref<Agent> agent, Ref<Agent> interactingAgent, int playerScore) NOT_BUILT()

void AgentInteractions::GetElectionResults(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ElectionBribe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PlayMayorEvidence(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::MayorGiveHat(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AskMayorHat(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ThreatenMayor(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

bool AgentInteractions::HasSpaceToRevive(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT(false)

void AgentInteractions::TransfuseBlood(Ref<Agent> agent, Ref<Agent> interactingAgent, int healthChangeOriginal)
    NOT_BUILT()

void AgentInteractions::OfferDrink(Ref<Agent> agent, std::string drinkContents, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::TamperRobotAim(Ref<Agent> agent, Ref<Agent> causerAgent) NOT_BUILT()

void AgentInteractions::RobotEnrage(Ref<Agent> agent, Ref<Agent> causerAgent) NOT_BUILT()

void AgentInteractions::GiveMechOil(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BecomeUpperCruster(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AdministerBloodBag(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GiveBlood(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AdministerTreatment(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BuyRound(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::ReviveBodyguard(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PlayBadMusic(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::FundResearch(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PutMoneyTowardHome(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::PromoteMeToSupercop(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::CureAddiction(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::OfferOfficeDrone(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GetCourierPackage(Ref<Agent> agent, Ref<Agent> interactingAgent, int effectTime,
    bool mustBeBroken) NOT_BUILT()

void AgentInteractions::FoundCourierPackageDistance(float myDist, Ref<Agent> myDeliveryAgent, bool atATM,
    int effectTime, bool brokenPackage) NOT_BUILT()

void AgentInteractions::DeliverPackageBroken(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AssistMe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::HireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::HireUnofficially(Ref<Agent> hiree, Ref<Agent> employer) NOT_BUILT()

void AgentInteractions::QualifyHireAsProtection(Ref<Agent> agent, Ref<Agent> interactingAgent, int buttonPrice)
    NOT_BUILT()

void AgentInteractions::FollowMe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AllFollow(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GoHere(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos) NOT_BUILT()

void AgentInteractions::CauseRuckus(Ref<Agent> agent, Ref<Agent> interactingAgent, Vec3 goPos) NOT_BUILT()

void AgentInteractions::LockpickDoor(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myDoor)
    NOT_BUILT()

void AgentInteractions::HackSomething(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> myObject)
    NOT_BUILT()

void AgentInteractions::Attack(Ref<Agent> agent, Ref<Agent> interactingAgent, Ref<PlayfieldObject> enemy,
    bool mustAttack) NOT_BUILT()

void AgentInteractions::YouCanGo(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::LetGo(Ref<Agent> agent, Ref<Agent> otherAgent) NOT_BUILT()

void AgentInteractions::QuitEmploymentCheck(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::MutinousTimer(Ref<Agent> agent) NOT_BUILT()

Routine AgentInteractions::MutinousTimer2(Ref<Agent> agent) NOT_BUILT({})

void AgentInteractions::Mutiny(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::ArrestAgent(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::CancelArrest(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::EnslaveAgent(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::CancelEnslave(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::GiveSlave(Ref<Agent> agent, Ref<Agent> interactingAgent, bool mustPay, int numFollowing,
    int buttonPrice, bool canFollow, bool buyingFreedom) NOT_BUILT()

void AgentInteractions::GetSlave(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::TieSlaveHelmetToRemote(Ref<Agent> agent, Ref<Agent> interactingAgent, float myCode) NOT_BUILT()

void AgentInteractions::MugSlave(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::FreeSlave(Ref<Agent> agent) NOT_BUILT()

void AgentInteractions::YoureFree(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::RemoveSlaveHelmetHack(Ref<Agent> agent, Ref<Agent> causerAgent) NOT_BUILT()

void AgentInteractions::FinishedRemovingSlaveHelmet(Ref<Agent> agent, Ref<Agent> causerAgent) NOT_BUILT()

void AgentInteractions::BlowUpHelmet(Ref<Agent> agent, Ref<Agent> causerAgent) NOT_BUILT()

void AgentInteractions::FinishedHackingSlave(Ref<Agent> agent, Ref<Agent> hacker) NOT_BUILT()

void AgentInteractions::FinishedHackingKillerRobot(Ref<Agent> agent, Ref<Agent> hacker) NOT_BUILT()

void AgentInteractions::FinishedHackingCopBot(Ref<Agent> agent, Ref<Agent> hacker) NOT_BUILT()

bool AgentInteractions::SlaveFreeHostile(Ref<Agent> slaveOwner, Ref<Agent> otherAgent, bool los360) NOT_BUILT(false)

Routine AgentInteractions::OwnCheckSlaveOwners(Ref<Agent> agent, Ref<Agent> otherAgent) NOT_BUILT({})

void AgentInteractions::AlignWithMe(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::AlignWithMeAndFriends(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
    bool includeNearbyEnforcers) NOT_BUILT()

void AgentInteractions::BecomeAlignedWithAllies(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog)
    NOT_BUILT()

void AgentInteractions::BecomeAlignedWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent, bool sayDialog,
    bool includeNearbyEnforcers) NOT_BUILT()

void AgentInteractions::BecomeFriendlyWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BecomeSubmissiveWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::BecomeHatefulWithAlliesAllInChunk(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

void AgentInteractions::GuardSequence(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT()

Routine AgentInteractions::GuardSequence2(Ref<Agent> agent, Ref<Agent> interactingAgent) NOT_BUILT({})

}  // namespace gorvanth
