/*
 * Supplies the functions that catalogue entries point to, in three kinds told apart by what they
 * may touch. Conditions read the agent and the global game state and answer yes or no. Variations
 * rewrite the copy of an entry before anything of it is applied, so they change what will be given
 * and not the agent. Steps act on the agent itself, at fixed points between its traits, items and
 * goal. Several build on one another, so a change to `isPlayed`, `isSuperSpecial` or `hasNoGoal`
 * reaches many entries at once.
 */
#include "agents/catalogue/agent_type_rules.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth::AgentTypeRules {
namespace {

constexpr int kUnleashed = 99;

bool inHomeBase() {
    return gc->levelType == "HomeBase";
}

bool inTutorial() {
    return gc->levelType == "Tutorial";
}

bool startsIn(const Agent& agent, std::string_view description) {
    // The chunk pointer is tested first, so an agent without a starting chunk simply works nowhere
    // special.
    return agent.startingChunkReal && agent.startingChunkReal->description == description;
}

/// Players always get the head piece; the others the more often the harder the level.
void chooseHeadArmor(Agent& agent, const char* headPiece, const std::string& listName) {
    std::string choice = headPiece;
    if (!isPlayed(agent)) {
        // The difficulty becomes the end of the list's name: "SoldierArmor" at difficulty 2 draws
        // from "SoldierArmor2". Such a list must be registered for each difficulty that can come
        // up. A played agent skips the draw and so uses up no random number.
        const int difficulty = gc->FindScenarioDifficulty(&agent);
        choice = gc->rnd->RandomSelect(listName + std::to_string(difficulty), "AgentWeapons", "Empty");
    }
    // "Empty" is a drawn result, not a head piece, so it leaves the inventory's present choice
    // alone.
    if (choice != "Empty") {
        agent.inventory->startingHeadPiece = choice;
    }
}

bool anyPlayerHas(std::string_view trait) {
    return gc->playerAgentList.any([&](Ref<Agent> player) { return player && player->statusEffects->hasTrait(trait); });
}

/// One super-special zombie player, present or about to join, strengthens every zombie.
bool zombiesAreSuperSpecial() {
    const auto leads = [](Ref<Agent> player) {
        return player && player->agentName() == "Zombie" && isSuperSpecial(*player);
    };
    if (gc->playerAgentList.any(leads)) {
        return true;
    }
    // Players about to join are looked at only by the server of a multiplayer game under this
    // challenge; in other cases the agents already present decide alone.
    if (!gc->multiplayerMode || !gc->serverPlayer || !gc->hasChallenge("SuperSpecialCharacters")) {
        return false;
    }
    const NetworkManagerB& session = *gc->networkManagerB;
    for (int slot = 0; slot < session.nextCharacter.size(); ++slot) {
        // The two lists run in parallel: one slot index gives both the character's name and
        // whether it is super special.
        if (session.nextCharacter[slot] == "Zombie" && session.nextCharacterSuperSpecial[slot]) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool always(const Agent&) {
    return true;
}

bool isPlayed(const Agent& agent) {
    return agent.isPlayer > 0 || agent.isDummy;
}

bool isSuperSpecial(const Agent& agent) {
    return agent.oma->superSpecialAbility();
}

bool isOrdinary(const Agent& agent) {
    return !isSuperSpecial(agent);
}

bool isNotPossessing(const Agent& agent) {
    return !agent.possessing;
}

bool isNotTransforming(const Agent& agent) {
    return !agent.transforming;
}

bool hasOwnBody(const Agent& agent) {
    return !agent.possessing && !agent.wasPossessing;
}

bool isNoImpostor(const Agent& agent) {
    return !agent.shapeShifter || agent.isDummy;
}

bool guardsSomeone(const Agent& agent) {
    // The preview passes before the home base is asked about, so it shows there what a real player
    // would have only outside it.
    return agent.isDummy || (agent.isPlayer > 0 && !agent.possessing && !inHomeBase());
}

bool feelsNeeds(const Agent& agent) {
    return agent.isDummy || (agent.isPlayer > 0 && !inHomeBase());
}

bool isSecretlyHated(const Agent& agent) {
    return isPlayed(agent) && !agent.possessing && isOrdinary(agent);
}

bool gunsAllowed(const Agent&) {
    return !gc->hasChallenge("NoGuns");
}

bool zombiesUnwelcome(const Agent&) {
    return !gc->hasChallenge("ZombiesWelcome");
}

bool isShowBuild(const Agent&) {
    return gc->version == "Alpha E3";
}

bool isOneTimeBuild(const Agent&) {
    return gc->oneTimeVersion;
}

bool worksInMall(const Agent& agent) {
    return startsIn(agent, "Mall");
}

bool worksInCinema(const Agent& agent) {
    return startsIn(agent, "MovieTheater");
}

bool hasNoGoal(const Agent& agent) {
    return oneOf(agent.defaultGoal, {"", "None"});
}

void toughenForTutorial(const Agent&, AgentType& type) {
    if (inTutorial()) {
        type.stats.endurance = 5;
    }
}

void stripForTutorial(const Agent&, AgentType& type) {
    if (inTutorial()) {
        // The whole entry is replaced, so all that is not named here falls back to its default:
        // stats of 0, which are still applied, and no ability, traits, items, steps or goal. A new
        // column that must survive the tutorial has to be carried over here.
        type = {.name = type.name, .skills = type.skills, .legs = type.legs};
    }
}

void keepSkillsInTutorial(const Agent&, AgentType& type) {
    if (inTutorial()) {
        // Empty braces mean `kUnchanged` in all four skills, not 0, so the agent's present skills
        // stay.
        type.skills = {};
    }
}

void wearEditionUniform(const Agent&, AgentType& type) {
    if (gc->chineseVersion) {
        type.legs = Color::bytes(66, 33, 0);
    }
}

/// A cop who turns into a supercop changes uniform only.
void keepBodyWhenPromoted(const Agent& agent, AgentType& type) {
    wearEditionUniform(agent, type);
    if (agent.transforming) {
        // With this flag `applyEntry` leaves the stats alone. The lists are emptied so that
        // nothing is given a second time to an agent that already has its kit; what is not cleared
        // here, such as the legs' colour, still applies.
        type.keepsOwnStats = true;
        type.skills = {};
        type.ability = {};
        type.traits.clear();
        type.items.clear();
        std::erase(type.flags, &Agent::enforcer);
    }
}

void sharpenSoldier(const Agent& agent, AgentType& type) {
    if (isSuperSpecial(agent)) {
        type.stats.accuracy = 4;
    }
}

void scaleWerewolf(const Agent& agent, AgentType& type) {
    if (isSuperSpecial(agent)) {
        // The order is strength, endurance, accuracy, speed, so this gives strength 7 and speed 9.
        // Otherwise only a non-player that is not an original werewolf is changed, and in
        // endurance alone.
        type.stats = {7, 4, 0, 9};
    } else if (!agent.originalWerewolf && agent.isPlayer <= 0) {
        type.stats.endurance = 4;
    }
}

void scaleZombie(const Agent& agent, AgentType& type) {
    // The super-special stats replace the whole set and end the matter. Failing that, the two
    // traits each change one stat and can add up: with both present, strength is 3 and speed 2,
    // while endurance and accuracy stay as the entry has them.
    if (zombiesAreSuperSpecial() || (agent.isPlayer > 0 && isSuperSpecial(agent))) {
        type.stats = {3, 2, 0, 2};
        return;
    }
    if (anyPlayerHas("ZombiesStronger")) {
        type.stats.strength = 3;
    }
    if (anyPlayerHas("ZombiesFaster")) {
        type.stats.speed = 2;
    }
}

void prowl(Agent& agent) {
    if (!inHomeBase()) {
        agent.losCheckAtIntervals = true;
    }
}

void prowlUnlessAtWar(Agent& agent) {
    if (!agent.warZoneAgent) {
        prowl(agent);
    }
}

void keepToBeat(Agent& agent) {
    agent.modLeashes = 1;
}

void walkTheBeat(Agent& agent) {
    if (hasNoGoal(agent) && agent.ownerID == 0) {
        agent.SetDefaultGoal("Wander");
    }
}

void mindTheShop(Agent& agent) {
    if (hasNoGoal(agent)) {
        // Steps run before the entry's own goal is considered, so a goal chosen here keeps
        // `applyEntry` from setting that one.
        agent.SetDefaultGoal(gc->Choose("Guard", "CuriousObject"));
    }
}

void dealDrugs(Agent& agent) {
    agent.combat->canTakeDrugs = true;
    agent.oma->setMustBeGuilty(true);
}

void blendIn(Agent& agent) {
    if (isSuperSpecial(agent)) {
        agent.hardToSeeFromDistance = 2.5F;
    }
}

void giveWaterCannon(Agent& agent) {
    agent.statusEffects->GiveSpecialAbility("WaterCannon");
}

void giveRevenue(Agent& agent) {
    agent.statusEffects->AddStatusEffect("Revenue", {.showText = false, .dontPrevent = true});
}

void collectRevenue(Agent& agent) {
    if (agent.isPlayer > 0 && !agent.isDummy && !agent.shapeShifter) {
        giveRevenue(agent);
    }
}

void giveDepossessor(Agent& agent) {
    // Marking the agent as a shapeshifter below makes this test fail next time, so a second call
    // gives no second item. A preview always passes.
    if (isNoImpostor(agent)) {
        agent.inventory->AddItemPlayerStart("Depossessor", 0);
        agent.shapeShifter = true;
    }
}

void chargeHelmetRemote(Agent& agent) {
    if (agent.isPlayer <= 0 || agent.possessing) {
        return;
    }
    // This finds the remote only once the items have been given, so it belongs after them. Without
    // a remote nothing happens.
    if (const Shared<InvItem> remote = agent.inventory->FindItem("SlaveHelmetRemote")) {
        remote->invItemCount = kHelmetsPerRemote;
    }
}

void chooseSoldierHelmet(Agent& agent) {
    chooseHeadArmor(agent, "SoldierHelmet", "SoldierArmor");
}

void chooseHardHat(Agent& agent) {
    chooseHeadArmor(agent, "HardHat", "WorkerArmor");
}

void dressForRing(Agent& agent) {
    agent.agentHitboxScript->SetShirtless(true);
    if (!inHomeBase() || isPlayed(agent)) {
        agent.inventory->AddStartingArmor("CodPiece");
    }
}

void showOwnHead(Agent& agent) {
    agent.usesNewHead = false;
}

void thickenHide(Agent& agent) {
    if (isSuperSpecial(agent)) {
        agent.statusEffects->AddStatusEffect("ResistDamageLarge");
    }
}

/// The weapon is part of the machine, and so has no name.
void mountMechWeapon(Agent& agent) {
    const Shared<InvItem> weapon = makeShared<InvItem>();
    weapon->SetupDetails(false);
    // `SetupDetails` has to come first, since the count is copied from the item's starting count.
    weapon->invItemCount = weapon->initCount;
    agent.inventory->mechWeapon = weapon;
    // The sounds are silenced just around `AddItem` and must be switched on again, or later
    // pickups would stay silent too.
    agent.inventory->DontPlayPickupSounds(true);
    agent.inventory->AddItem(weapon);
    agent.inventory->DontPlayPickupSounds(false);
}

void wireUpCopBot(Agent& agent) {
    agent.setHackable(true);
    agent.ambientAudio = "CopBotCam";
}

void wireUpKillerRobot(Agent& agent) {
    agent.setHackable(true);
    if (agent.isPlayer <= 0) {
        agent.importantToClient = true;
    }
    // The light is made a child of the robot's transform; a dead robot gets none.
    if (!agent.dead()) {
        agent.extraLight = instantiate(*gc->spawnerMain->lightRobotPrefab,
                                       {.position = agent.tr->position(), .rotation = 270, .parent = agent.tr});
    }
}

void becomeGhost(Agent& agent) {
    agent.objectSprite->agentColorDirty = true;
    agent.agentItemColliderTr->setActive(false);
}

void becomeShapeShifter(Agent& agent) {
    agent.agentHitboxScript->SetShirtless(true);
    agent.agentHitboxScript->SetPantsless(true);
    agent.agentHitboxScript->GetColorFromString("Red", "Eyes");
    giveDepossessor(agent);
}

void becomeZombie(Agent& agent) {
    agent.modLeashes = kUnleashed;
    agent.objectSprite->agentColorDirty = true;
    agent.agentHitboxScript->GetColorFromString("Yellow", "Eyes");
    // A name the agent already had is kept, unless it is empty or contains the placeholder
    // "Playerr".
    if (agent.agentOriginalName.empty() || contains(agent.agentOriginalName, "Playerr")) {
        agent.agentOriginalName = "Zombie";
    }
}

}  // namespace gorvanth::AgentTypeRules
