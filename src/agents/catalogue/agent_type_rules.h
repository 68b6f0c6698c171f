// The conditions, variations and special steps that the catalogue of agent types names.
#pragma once

#include "agents/catalogue/agent_types.h"

namespace gorvanth::AgentTypeRules {

/// Asks `AddItemPlayerStart` for the item's reward count.
inline constexpr int kRewardCount = -1;

// Conditions
bool always(const Agent& agent);
/// A player, or the preview of one.
bool isPlayed(const Agent& agent);
bool isSuperSpecial(const Agent& agent);
bool isOrdinary(const Agent& agent);
bool isNotPossessing(const Agent& agent);
bool isNotTransforming(const Agent& agent);
bool hasOwnBody(const Agent& agent);
bool isNoImpostor(const Agent& agent);
bool guardsSomeone(const Agent& agent);
bool feelsNeeds(const Agent& agent);
bool isSecretlyHated(const Agent& agent);
bool gunsAllowed(const Agent& agent);
bool zombiesUnwelcome(const Agent& agent);
bool isShowBuild(const Agent& agent);
bool isOneTimeBuild(const Agent& agent);
bool worksInMall(const Agent& agent);
bool worksInCinema(const Agent& agent);
bool hasNoGoal(const Agent& agent);

// Variations
void toughenForTutorial(const Agent& agent, AgentType& type);
void stripForTutorial(const Agent& agent, AgentType& type);
void keepSkillsInTutorial(const Agent& agent, AgentType& type);
void wearEditionUniform(const Agent& agent, AgentType& type);
void keepBodyWhenPromoted(const Agent& agent, AgentType& type);
void sharpenSoldier(const Agent& agent, AgentType& type);
void scaleWerewolf(const Agent& agent, AgentType& type);
void scaleZombie(const Agent& agent, AgentType& type);

// Steps
void prowl(Agent& agent);
void prowlUnlessAtWar(Agent& agent);
void keepToBeat(Agent& agent);
void walkTheBeat(Agent& agent);
void mindTheShop(Agent& agent);
void dealDrugs(Agent& agent);
void blendIn(Agent& agent);
void giveWaterCannon(Agent& agent);
void giveRevenue(Agent& agent);
void collectRevenue(Agent& agent);
void giveDepossessor(Agent& agent);
void chargeHelmetRemote(Agent& agent);
void chooseSoldierHelmet(Agent& agent);
void chooseHardHat(Agent& agent);
void dressForRing(Agent& agent);
void showOwnHead(Agent& agent);
void thickenHide(Agent& agent);
void mountMechWeapon(Agent& agent);
void wireUpCopBot(Agent& agent);
void wireUpKillerRobot(Agent& agent);
void becomeGhost(Agent& agent);
void becomeShapeShifter(Agent& agent);
void becomeZombie(Agent& agent);

}  // namespace gorvanth::AgentTypeRules
