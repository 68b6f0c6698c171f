// Giving an agent what its catalogue entry, or the record of its custom character, holds.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_type_rules.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using namespace AgentTypeRules;

bool holds(AgentType::Condition condition, const Agent& agent) {
    return condition == nullptr || condition(agent);
}

void run(AgentType::Step step, Agent& agent) {
    if (step != nullptr) {
        step(agent);
    }
}

void change(int& field, int value) {
    if (value != AgentType::kUnchanged) {
        field = value;
    }
}

void giveStats(Agent& agent, AgentType::Stats stats) {
    agent.strengthStatMod = stats.strength;
    agent.SetEndurance(stats.endurance);
    agent.accuracyStatMod = stats.accuracy;
    agent.speedStatMod = stats.speed;
    agent.FindSpeed();
}

void giveTalents(Agent& agent, const AgentType& type) {
    if (!type.ability.name.empty() && holds(type.ability.when, agent)) {
        agent.statusEffects->GiveSpecialAbility(std::string(type.ability.name));
    }
    run(type.beforeTraits, agent);
    for (const AgentType::Gift& trait : type.traits) {
        if (holds(trait.when, agent)) {
            agent.statusEffects->AddTrait(std::string(trait.name), {.isStarting = trait.isStarting});
        }
    }
    change(agent.modMeleeSkill, type.skills.melee);
    change(agent.modGunSkill, type.skills.gun);
    change(agent.modVigilant, type.skills.vigilance);
    change(agent.modToughness, type.skills.toughness);
    for (bool Agent::* flag : type.flags) {
        agent.*flag = true;
    }
}

void giveBelongings(Agent& agent, const AgentType& type) {
    change(agent.moneyTier, type.moneyTier);
    if (type.keepsStock != nullptr && type.keepsStock(agent)) {
        agent.SetupSpecialInvDatabase();
    }
    run(type.beforeItems, agent);
    for (const AgentType::StartingItem& item : type.items) {
        if (holds(item.when, agent)) {
            agent.inventory->AddItemPlayerStart(std::string(item.name), item.count);
        }
    }
    run(type.afterItems, agent);
    if (!type.headPiece.empty()) {
        agent.inventory->startingHeadPiece = type.headPiece;
    }
}

void applyEntry(Agent& agent, AgentType type) {
    if (type.vary != nullptr) {
        type.vary(agent, type);
    }
    if (!type.keepsOwnStats) {
        giveStats(agent, type.stats);
    }
    giveTalents(agent, type);
    giveBelongings(agent, type);
    if (!type.goal.empty() && hasNoGoal(agent)) {
        agent.SetDefaultGoal(std::string(type.goal));
    }
    if (type.legs) {
        agent.agentHitboxScript->legsColor = *type.legs;
    }
    for (const std::string_view category : type.categories) {
        agent.agentCategories.add(std::string(category));
    }
    if (type.setsInitialCategories) {
        agent.setInitialCategories = true;
    }
}

void giveCustomTalents(Agent& agent, const SaveCharacterData& character) {
    if (!character.specialAbility.empty() && (character.specialAbility != "LaserGun" || gunsAllowed(agent))) {
        agent.statusEffects->GiveSpecialAbility(character.specialAbility);
    }
    if (!character.bigQuest.empty() && hasOwnBody(agent)) {
        agent.bigQuest = character.bigQuest;
    }
    if (!agent.transforming && !agent.wasTransforming) {
        for (const std::string& trait : character.traits) {
            agent.statusEffects->AddTrait(trait);
        }
    }
}

/// The things that an ability, a big quest or a trait cannot do without.
void giveCustomTools(Agent& agent) {
    const StatusEffects& effects = *agent.statusEffects;
    const auto give = [&](const char* item) { agent.inventory->AddItemPlayerStart(item, 0); };
    if (effects.hasSpecialAbility("Possess")) {
        giveDepossessor(agent);
    }
    if (effects.hasSpecialAbility("MechTransform") && (agent.isDummy || (!agent.mechEmpty && !agent.mechFilled))) {
        give("MechTransformItem");
    }
    if (!agent.wasPossessing && !agent.wasTransforming) {
        if (agent.bigQuest == "Scientist") {
            give("ResearchGun");
        } else if (agent.bigQuest == "Courier") {
            give("DeliveryApp");
        }
        if (effects.hasTrait("Bodyguard")) {
            give("BodyguardTether");
            give("BloodTransfusionKit");
        }
    }
    const bool shakesDown = effects.hasTrait("Shakedowner") || effects.hasTrait("Shakedowner2");
    if (shakesDown && agent.isPlayer > 0 && !agent.isDummy && hasOwnBody(agent)) {
        giveRevenue(agent);
    }
}

void giveCustomItems(Agent& agent, const SaveCharacterData& character) {
    InvDatabase& inventory = *agent.inventory;
    for (const std::string& item : character.items) {
        inventory.AddItemPlayerStart(item, kRewardCount);
        if (item == "SlaveHelmetRemote") {
            chargeHelmetRemote(agent);
        } else if (item == "BombMaker" && isPlayed(agent) && !agent.possessing) {
            if (!inventory.HasItem("BombTrigger")) {
                inventory.AddItemPlayerStart("BombTrigger", 0);
            }
            inventory.AddItemPlayerStart("RemoteBomb", 1);
        }
    }
}

void giveCustomLooks(Agent& agent, const SaveCharacterData& character) {
    AgentHitbox& body = *agent.agentHitboxScript;
    body.GetColorFromString(character.bodyColorName, "Body");
    body.GetColorFromString(character.legsColorName, "Legs");
    body.GetColorFromString(character.eyesColorName, "Eyes");
    agent.inventory->startingHeadPiece = character.startingHeadPiece;
    body.hairType = character.hairType;
    body.hairColorName = character.hairColorName;
    body.facialHairColor = body.GetColorFromString(character.hairColorName, "Hair");
    body.skinColorName = character.skinColorName;
    body.GetColorFromString(character.skinColorName, "Skin");
    body.facialHairType = character.facialHair;
    body.facialHairColorName = character.hairColorName;

    if (!body.hairType.empty()) {
        agent.oma->setHairType(ObjectMultAgent::convertHairTypeToInt(body.hairType));
    }
    if (!oneOf(body.facialHairType, {"", "None"})) {
        body.facialHair->node()->setActive(true);
        body.facialHairWB->node()->setActive(true);
        agent.oma->setFacialHairType(ObjectMultAgent::convertFacialHairTypeToInt(body.facialHairType));
    }
    if (!gc->serverPlayer && agent.localPlayer) {
        agent.oma->setSkinColor(ObjectMultAgent::convertColorToInt("X"));
    }
    body.SetUsesNewHead();
    body.SetCantShowHairUnderHeadPiece();
}

void applyCustomCharacter(Agent& agent, const SaveCharacterData& character) {
    agent.agentRealName = character.characterName;
    giveStats(agent, {character.strength, character.endurance, character.accuracy, character.speed});
    giveCustomTalents(agent, character);
    giveCustomTools(agent);
    giveCustomItems(agent, character);
    giveCustomLooks(agent, character);
}

}  // namespace

void applyAgentType(Agent& agent) {
    const Shared<SaveCharacterData> character = agent.customCharacterData;
    if (agent.agentName() == "Custom" && character) {
        applyCustomCharacter(agent, *character);
    } else {
        applyEntry(agent, agentTypeNamed(agent.agentName()));
    }
}

}  // namespace gorvanth
