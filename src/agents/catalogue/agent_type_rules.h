// The conditions, variations and special steps that the catalogue of agent types names.
#pragma once

#include "agents/catalogue/agent_types.h"

namespace gorvanth::AgentTypeRules {

/// Asks `AddItemPlayerStart` for the item's reward count.
inline constexpr int kRewardCount = -1;
/// The helmets that a slave helmet's remote works, as a slaver or a custom character starts with it.
inline constexpr int kHelmetsPerRemote = 3;

/// One thing of a starting kit, with the count that `AddItemPlayerStart` is asked for; one that comes only when it is
/// missing is not given where the inventory holds it already.
struct KitEntry {
    std::string name;
    int count = kRewardCount;
    bool onlyIfMissing = false;
};

// A custom character's own items, by the one rule that its own game gives them by and that a server counts a peer's
// custom player by, whose items do not travel.
/// The kit of these items, in their order: each at its reward count; a slave helmet's remote charged for its helmets
/// for a player that is not possessing; beside a bomb maker of a player or preview that is not possessing, its
/// trigger when it has none and one bomb.
List<KitEntry> customItemsKit(const List<std::string>& items, const Agent& agent);
/// The same kit, worked out from the names of the starting stacks that the player's own game tells of, in their
/// order. What the ability, big quest and traits bring along is no item of the character's own, nor are the bomb
/// maker's trigger and the bomb that comes after the bomb maker.
List<KitEntry> customItemsKitOfStacks(const List<std::string>& stacks, const Agent& agent);
/// What the names of the starting stacks leave open: a character's own remote bombs, chosen after its bomb maker,
/// join the bomb maker's one bomb in a stack that is named as the bomb maker's alone is. Each entry is a thing that
/// the kit worked out from the names may hold more of, with the count that its own would add.
List<KitEntry> customItemsKitLeftOpen(const List<std::string>& stacks, const Agent& agent);
/// Whether a custom character's ability, big quest or traits bring this thing along, at its starting count.
bool isCustomGift(std::string_view item);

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
