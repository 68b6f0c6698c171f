// An action that a peer sent by name for an agent, run here with the sending player as the one acting. Money was taken
// on the peer that pressed; the handlers judge everything else again.
#include <cmath>

#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Plain = void (AgentInteractions::*)(Ref<Agent>, Ref<Agent>);

// Pairs a name sent between peers with a handler that takes the agent and the acting player. A row
// has no place for the extra string, number or object, so an action that needs one belongs in
// replayWithExtras() instead.
struct PlainAction {
    const char* action;
    Plain handler;
};

// clang-format off
const PlainAction kPlainActions[] = {
    {"LaptopHack", &AgentInteractions::LaptopHack},
    {"HackingToolHack", &AgentInteractions::HackingToolHack},
    {"UseHypnotizer", &AgentInteractions::UseHypnotizer},
    {"UseHypnotizer2", &AgentInteractions::UseHypnotizer2},
    {"UseHaterator", &AgentInteractions::UseHaterator},
    {"UseBodySwapper", &AgentInteractions::UseBodySwapper},
    {"UseWalkieTalkie", &AgentInteractions::UseWalkieTalkie},
    {"UseAmmoStealer", &AgentInteractions::UseAmmoStealer},
    {"SignUpToFight", &AgentInteractions::SignUpToFight},
    {"PayOutFight", &AgentInteractions::PayOutFight},
    {"PayOutFightClient", &AgentInteractions::PayOutFightClient},
    {"ChallengeToFight", &AgentInteractions::ChallengeToFight},
    {"BorrowMoney", &AgentInteractions::BorrowMoney},
    {"PayBackDebt", &AgentInteractions::PayBackDebt},
    {"GiveMeQuestItem", &AgentInteractions::GiveMeQuestItem},
    {"GiveMeKey", &AgentInteractions::GiveMeKey},
    {"GiveMeSafeCombination", &AgentInteractions::GiveMeSafeCombination},
    {"GiveMeKeyAndSafeCombination", &AgentInteractions::GiveMeKeyAndSafeCombination},
    {"BuyKey", &AgentInteractions::BuyKey},
    {"BuySafeCombination", &AgentInteractions::BuySafeCombination},
    {"BuyKeyAndSafeCombination", &AgentInteractions::BuyKeyAndSafeCombination},
    {"ThreatenKey", &AgentInteractions::ThreatenKey},
    {"ThreatenSafeCombination", &AgentInteractions::ThreatenSafeCombination},
    {"ThreatenKeyAndSafeCombination", &AgentInteractions::ThreatenKeyAndSafeCombination},
    {"GiveMeMayorBadge", &AgentInteractions::GiveMeMayorBadge},
    {"ThreatenMayorBadge", &AgentInteractions::ThreatenMayorBadge},
    {"BribeMayorBadgeMoney", &AgentInteractions::BribeMayorBadgeMoney},
    {"BribeMayorBadge", &AgentInteractions::BribeMayorBadge},
    {"BribeCops", &AgentInteractions::BribeCops},
    {"PayCops", &AgentInteractions::PayCops},
    {"BribeQuestMoney", &AgentInteractions::BribeQuestMoney},
    {"BribeQuestItem", &AgentInteractions::BribeQuestItem},
    {"BribeMayorElevator", &AgentInteractions::BribeMayorElevator},
    {"SuccessfulBribe", &AgentInteractions::SuccessfulBribe},
    {"MugMoney", &AgentInteractions::MugMoney},
    {"MugDrugsAlcohol", &AgentInteractions::MugDrugsAlcohol},
    {"MugWeapons", &AgentInteractions::MugWeapons},
    {"MugID", &AgentInteractions::MugID},
    {"MugItem", &AgentInteractions::MugItem},
    {"Threaten", &AgentInteractions::Threaten},
    {"ThreatenMoney", &AgentInteractions::ThreatenMoney},
    {"ThreatenLeaveTown", &AgentInteractions::ThreatenLeaveTown},
    {"AskLeaveTown", &AgentInteractions::AskLeaveTown},
    {"Shakedown", &AgentInteractions::Shakedown},
    {"ElectionBribe", &AgentInteractions::ElectionBribe},
    {"GetElectionResults", &AgentInteractions::GetElectionResults},
    {"PlayMayorEvidence", &AgentInteractions::PlayMayorEvidence},
    {"MayorGiveHat", &AgentInteractions::MayorGiveHat},
    {"AskMayorHat", &AgentInteractions::AskMayorHat},
    {"ThreatenMayor", &AgentInteractions::ThreatenMayor},
    {"AdministerTreatment", &AgentInteractions::AdministerTreatment},
    {"BecomeUpperCruster", &AgentInteractions::BecomeUpperCruster},
    {"BuyRound", &AgentInteractions::BuyRound},
    {"FundResearch", &AgentInteractions::FundResearch},
    {"PlayBadMusic", &AgentInteractions::PlayBadMusic},
    {"PutMoneyTowardHome", &AgentInteractions::PutMoneyTowardHome},
    {"PromoteMeToSupercop", &AgentInteractions::PromoteMeToSupercop},
    {"CureAddiction", &AgentInteractions::CureAddiction},
    {"RobotEnrage", &AgentInteractions::RobotEnrage},
    {"TamperRobotAim", &AgentInteractions::TamperRobotAim},
    {"ReviveBodyguard", &AgentInteractions::ReviveBodyguard},
    {"OfferOfficeDrone", &AgentInteractions::OfferOfficeDrone},
    {"DeliverPackageBroken", &AgentInteractions::DeliverPackageBroken},
    {"AssistMe", &AgentInteractions::AssistMe},
    {"FollowMe", &AgentInteractions::FollowMe},
    {"AllFollow", &AgentInteractions::AllFollow},
    {"YouCanGo", &AgentInteractions::YouCanGo},
    {"HireAsProtection", &AgentInteractions::HireAsProtection},
    {"YoureFree", &AgentInteractions::YoureFree},
    {"MugSlave", &AgentInteractions::MugSlave},
    {"GetSlave", &AgentInteractions::GetSlave},
    {"RemoveSlaveHelmetHack", &AgentInteractions::RemoveSlaveHelmetHack},
    {"BlowUpHelmet", &AgentInteractions::BlowUpHelmet},
    {"FinishedRemovingSlaveHelmet", &AgentInteractions::FinishedRemovingSlaveHelmet},
    {"FinishedHackingSlave", &AgentInteractions::FinishedHackingSlave},
    {"FinishedHackingKillerRobot", &AgentInteractions::FinishedHackingKillerRobot},
    {"AlignWithMe", &AgentInteractions::AlignWithMe},
    {"GuardSequence", &AgentInteractions::GuardSequence},
};
// clang-format on

using Alone = void (AgentInteractions::*)(Ref<Agent>);

// The same pairing for handlers that take only the agent. The causer must still be present for the
// message to be accepted, but is not passed on.
struct AloneAction {
    const char* action;
    Alone handler;
};

// Searched after kPlainActions, so a name entered in both tables would only ever reach the plain
// handler.
const AloneAction kActionsOnTheAgentAlone[] = {
    {"ArrestAgent", &AgentInteractions::ArrestAgent},
    {"EnslaveAgent", &AgentInteractions::EnslaveAgent},
    {"CancelArrest", &AgentInteractions::CancelArrest},
    {"CancelEnslave", &AgentInteractions::CancelEnslave},
};

/// The whole-number extra of a message, cut toward zero.
int wholeExtra(float extraFloat) {
    // Relies on extrasValid() having run first: in C++, converting a NaN or a float outside the
    // range of int is undefined. After that check the cut loses nothing, and 3.0 becomes 3. A new
    // action that uses this function has to be added to the whole-number check too.
    return static_cast<int>(extraFloat);
}

/// Whether the extra is a whole number that an int holds. Anything else came from a peer that is out of step.
bool isWholeNumber(float extraFloat) {
    constexpr float kIntLimit = 2'147'483'520.0F;  // the largest float below 2^31
    // The finite test removes NaN and the infinities. After it, 12.0 passes because it equals its
    // truncated value, 12.5 fails against 12, and 3000000000 is whole but over the limit. Negative
    // whole numbers pass under the same limit on their size.
    return std::isfinite(extraFloat) && std::trunc(extraFloat) == extraFloat && std::fabs(extraFloat) <= kIntLimit;
}

/// A drink that a peer says was offered: a plain bottle, or a cocktail holding an effect that the game knows.
bool isDrink(const std::string& contents) {
    // A plain bottle is named by the item itself, because offerDrink() sends the item's name when
    // the bottle has no contents.
    if (oneOf(contents, {"Beer", "Whiskey"})) {
        return true;
    }
    // An empty name is refused before the lookup. A looked-up text that starts with "E_" is taken
    // to mean that the database has no such effect.
    return !contents.empty() && !gc->nameDB->GetName(contents, "StatusEffect").starts_with("E_");
}

/// The checks of the actions whose extras become arguments; a refused action does nothing.
bool extrasValid(const std::string& action, const std::string& extraString, float extraFloat,
                 const Ref<Agent>& causer) {
    // These extras are checked as whole numbers before any handler sees them. A fraction, a NaN or
    // a number too large for an int makes replay() refuse the whole action rather than round it.
    if (oneOf(action, {"GetCourierPackage", "GetCourierPackageBroken", "TransfuseBlood", "TieSlaveHelmetToRemote"})) {
        return isWholeNumber(extraFloat);
    }
    // This extra is a share such as 0.5, so fractions are expected and only NaN and the infinities
    // are turned away.
    if (action == "UseAmmoStealer2") {
        return std::isfinite(extraFloat);
    }
    // The player number is used as an index into electionScore when the action runs, so it must
    // lie inside the container. Number 0, which marks an agent that is not a player, is refused as
    // well. With a size of 5, numbers 1 to 4 pass.
    if (action == "RunForOffice") {
        // The host keeps every player's score itself and judges the run by its own figure, whatever is claimed.
        return causer->isPlayer >= 1 && causer->isPlayer < gc->sessionData->electionScore.size();
    }
    if (action == "OfferDrink") {
        return isDrink(extraString);
    }
    // Actions not named above have no extra that is checked at this point; those found in the two
    // tables ignore their extras altogether.
    return true;
}

/// The actions whose extras become arguments. Answers whether the action was one of them.
bool replayWithExtras(Agent& agent, const std::string& action, const std::string& extraString, float extraFloat,
                      Ref<Agent> causer, Ref<PlayfieldObject> extraObject) {
    // The handlers called are those of the agent the message is about, not those of the causer.
    AgentInteractions& menu = *agent.agentInteractions;
    const Ref<Agent> self(&agent);
    if (action == "AlignWithMeAndFriends") {
        menu.AlignWithMeAndFriends(self, causer, true, false);
    } else if (oneOf(action, {"BouncerTurnOffLaserEmitter", "BouncerTurnOffLaserEmitter2"})) {
        // Two action names lead to one handler, and the flag tells them apart: true for the name
        // without the 2, false for the one with it.
        menu.BouncerTurnOffLaserEmitter(self, causer, action == "BouncerTurnOffLaserEmitter");
    } else if (oneOf(action, {"GetCourierPackage", "GetCourierPackageBroken"})) {
        // Here the flag is true for the "Broken" name. The number has already been checked as
        // whole, so the conversion is exact.
        menu.GetCourierPackage(self, causer, wholeExtra(extraFloat), action == "GetCourierPackageBroken");
    } else if (action == "RunForOffice") {
        // The score is read from the session data and the number in the message is not used. The
        // index was checked in extrasValid().
        menu.RunForOffice(self, causer, gc->sessionData->electionScore[causer->isPlayer]);
    } else if (action == "TransfuseBlood") {
        menu.TransfuseBlood(self, causer, wholeExtra(extraFloat));
    } else if (action == "UseAmmoStealer2") {
        // The share goes through unrounded, since the handler multiplies it by each weapon's
        // ammunition limit.
        menu.UseAmmoStealer2(self, causer, extraFloat);
    } else if (action == "TieSlaveHelmetToRemote") {
        menu.TieSlaveHelmetToRemote(self, causer, extraFloat);
    } else if (action == "OfferDrink") {
        menu.OfferDrink(self, extraString, causer);
    } else if (action == "LockpickDoor") {
        menu.LockpickDoor(self, causer, extraObject);
    } else if (action == "HackSomething") {
        menu.HackSomething(self, causer, extraObject);
    } else if (action == "HireUnofficially") {
        menu.HireUnofficially(self, causer);
    } else if (action == "SecurityBeamSpawnParticles") {
        // The three beam actions work on the agent's beams directly and not through the
        // interaction record, and the causer plays no part in them.
        agent.agentSecurityBeams->SpawnParticles(false);
    } else if (action == "SecurityBeamRemoveParticles") {
        agent.agentSecurityBeams->RemoveParticles(true, false);
    } else if (action == "SecurityBeamRemoveThenSpawnParticles") {
        agent.agentSecurityBeams->RemoveThenSpawnParticles(extraString);
    } else {
        // Tells the caller that no branch matched and nothing was done. A new action needs its
        // branch ahead of this one.
        return false;
    }
    return true;
}

void replay(Agent& agent, const std::string& action, const std::string& extraString, float extraFloat,
            Ref<Agent> causer, Ref<PlayfieldObject> extraObject) {
    // The causer is tested first because extrasValid() reads the player number through it. A
    // refused action is logged and leaves the agent untouched, since no handler has been called
    // yet.
    if (!causer || !extrasValid(action, extraString, extraFloat, causer)) {
        logInfo("Refused the action {} for {}", action, agent.agentName());
        return;
    }
    AgentInteractions& menu = *agent.agentInteractions;
    // The tables come before the branches with extras, and each match returns at once, so one
    // message runs at most one handler.
    for (const PlainAction& row : kPlainActions) {
        if (action == row.action) {
            (menu.*row.handler)(Ref<Agent>(&agent), causer);
            return;
        }
    }
    for (const AloneAction& row : kActionsOnTheAgentAlone) {
        if (action == row.action) {
            (menu.*row.handler)(Ref<Agent>(&agent));
            return;
        }
    }
    // Reached only when neither table holds the name. If the name is unknown here too, nothing
    // happens to the agent.
    replayWithExtras(agent, action, extraString, extraFloat, causer, extraObject);
}

}  // namespace

void Agent::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                         Ref<PlayfieldObject> extraObject) {
    // The base class handles the action first, and the strings are passed on unmoved because
    // replay() still needs them.
    PlayfieldObject::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // If the flag is set once the base call returns, the agent's own handling is skipped. The flag
    // is cleared on the way out, so it stops this one action and not the next.
    if (noMoreObjectActions) {
        noMoreObjectActions = false;
        return;
    }
    replay(*this, myAction, extraString, extraFloat, causerAgent, extraObject);
    // Cleared again after the handlers, so a flag raised while one of them ran cannot swallow the
    // following message.
    noMoreObjectActions = false;
}

}  // namespace gorvanth
