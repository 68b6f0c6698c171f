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

// Only -1 means "leave it"; 0 is a real value and is written. With skills of {2, -1, -1, 0}, melee
// becomes 2, toughness becomes 0 and the other two stay.
void change(int& field, int value) {
    if (value != AgentType::kUnchanged) {
        field = value;
    }
}

// `FindSpeed` comes last, after the new speed modifier is in place.
void giveStats(Agent& agent, AgentType::Stats stats) {
    agent.strengthStatMod = stats.strength;
    agent.SetEndurance(stats.endurance);
    agent.accuracyStatMod = stats.accuracy;
    agent.speedStatMod = stats.speed;
    agent.FindSpeed();
}

// The order matters: conditions are asked one at a time, just before each gift, so a trait's
// condition sees the ability, the `beforeTraits` step and the traits given before it. The entry's
// skills are written after the traits and so have the last word on those fields.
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
    // Flags are member pointers and are only ever switched on. An entry cannot clear one; a
    // variation has to take it out of the list instead.
    for (bool Agent::* flag : type.flags) {
        agent.*flag = true;
    }
}

// Stock is set up before the starting kit. `beforeItems` and `afterItems` enclose the items, so a
// step that looks for a given item must be the latter.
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
    // Written after both steps, so a head piece named in the entry replaces one that a step chose.
    if (!type.headPiece.empty()) {
        agent.inventory->startingHeadPiece = type.headPiece;
    }
}

// The entry is taken by value, which lets `vary` rewrite it freely without touching the catalogue
// that other agents share.
void applyEntry(Agent& agent, AgentType type) {
    if (type.vary != nullptr) {
        type.vary(agent, type);
    }
    if (!type.keepsOwnStats) {
        giveStats(agent, type.stats);
    }
    giveTalents(agent, type);
    giveBelongings(agent, type);
    // The goal is asked about only now because a step may have set one, and that one stays.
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

// Each part has its own bar: a laser gun is withheld where guns are forbidden, a big quest goes
// only to an agent in its own body, and traits are skipped during and after a transformation. An
// agent can therefore leave here with an ability but without its traits.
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

/// Neither back from another body nor from a change of its own.
bool unchanged(const Agent& agent) {
    return !agent.wasPossessing && !agent.wasTransforming;
}

// Shared by two rows of the table below, so the tether and the transfusion kit come together or
// not at all.
bool guardsBodies(const Agent& agent) {
    return unchanged(agent) && agent.statusEffects->hasTrait("Bodyguard");
}

/// The things that an ability, a big quest or a trait cannot do without, in the order given.
struct CustomGift {
    const char* item;
    bool (*due)(const Agent& agent);
};

// The conditions read what the agent holds now, not its saved record, so `giveCustomTalents` has
// to run first. A row added here is also treated as a gift by `isCustomGift`, and so drops out of
// the kits worked out from stacks.
const CustomGift kCustomGifts[] = {
    {"Depossessor", [](const Agent& agent) { return agent.statusEffects->hasSpecialAbility("Possess"); }},
    {"MechTransformItem",
     [](const Agent& agent) {
         // A preview needs only the ability; any other agent must also be neither an empty nor a
         // filled mech.
         return agent.statusEffects->hasSpecialAbility("MechTransform") &&
                (agent.isDummy || (!agent.mechEmpty && !agent.mechFilled));
     }},
    {"ResearchGun", [](const Agent& agent) { return unchanged(agent) && agent.bigQuest == "Scientist"; }},
    {"DeliveryApp", [](const Agent& agent) { return unchanged(agent) && agent.bigQuest == "Courier"; }},
    {"BodyguardTether", guardsBodies},
    {"BloodTransfusionKit", guardsBodies},
};

void giveCustomTools(Agent& agent) {
    for (const CustomGift& gift : kCustomGifts) {
        if (!gift.due(agent)) {
            continue;
        }
        // This one goes through `giveDepossessor`, which also marks the agent as a shapeshifter
        // and refuses one already marked. The `string_view` makes the comparison go by text and
        // not by pointer.
        if (std::string_view(gift.item) == "Depossessor") {
            giveDepossessor(agent);
        } else {
            agent.inventory->AddItemPlayerStart(gift.item, 0);
        }
    }
    const StatusEffects& effects = *agent.statusEffects;
    const bool shakesDown = effects.hasTrait("Shakedowner") || effects.hasTrait("Shakedowner2");
    if (shakesDown && agent.isPlayer > 0 && !agent.isDummy && hasOwnBody(agent)) {
        giveRevenue(agent);
    }
}

void giveCustomItems(Agent& agent, const SaveCharacterData& character) {
    InvDatabase& inventory = *agent.inventory;
    for (const KitEntry& entry : customItemsKit(character.items, agent)) {
        // The inventory is asked at each entry's turn, so a trigger given earlier in this loop or
        // by `giveCustomTools` counts as present.
        if (!entry.onlyIfMissing || !inventory.HasItem(entry.name)) {
            inventory.AddItemPlayerStart(entry.name, entry.count);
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
    // Without facial hair the two sprites are left as they are, neither switched on nor off.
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

// Tools depend on the talents, and the missing-item test depends on what came before, so these
// calls must keep their order.
void applyCustomCharacter(Agent& agent, const SaveCharacterData& character) {
    agent.agentRealName = character.characterName;
    giveStats(agent, {character.strength, character.endurance, character.accuracy, character.speed});
    giveCustomTalents(agent, character);
    giveCustomTools(agent);
    giveCustomItems(agent, character);
    giveCustomLooks(agent, character);
}

/// A slave helmet's remote comes charged, and a bomb maker with its trigger and a bomb, to a player that is not
/// possessing; the bomb maker's also to a preview.
bool chargesRemote(const Agent& agent) {
    return agent.isPlayer > 0 && !agent.possessing;
}

bool armsBombMaker(const Agent& agent) {
    return isPlayed(agent) && !agent.possessing;
}

}  // namespace

// Only works out a list and touches no inventory, so it serves for an agent whose items are merely
// being counted. For a player, {"BombMaker", "Wrench"} becomes BombMaker at -1, BombTrigger at 0
// if missing, RemoteBomb at 1 and Wrench at -1.
List<AgentTypeRules::KitEntry> AgentTypeRules::customItemsKit(const List<std::string>& items, const Agent& agent) {
    List<KitEntry> kit;
    for (const std::string& item : items) {
        const bool charged = item == "SlaveHelmetRemote" && chargesRemote(agent);
        kit.add({.name = item, .count = charged ? kHelmetsPerRemote : kRewardCount});
        if (item == "BombMaker" && armsBombMaker(agent)) {
            kit.add({.name = "BombTrigger", .count = 0, .onlyIfMissing = true});
            kit.add({.name = "RemoteBomb", .count = 1});
        }
    }
    return kit;
}

// Goes backwards from stacks to chosen items, then forwards through `customItemsKit`. From
// BombMaker, BombTrigger, RemoteBomb and Wrench it keeps BombMaker and Wrench, and the kit adds
// the trigger and the bomb again.
List<AgentTypeRules::KitEntry> AgentTypeRules::customItemsKitOfStacks(const List<std::string>& stacks,
                                                                      const Agent& agent) {
    List<std::string> items;
    bool bombMakerBefore = false;
    for (const std::string& name : stacks) {
        const bool bombMakers =
            armsBombMaker(agent) && (name == "BombTrigger" || (name == "RemoteBomb" && bombMakerBefore));
        if (!isCustomGift(name) && !bombMakers) {
            items.add(name);
        }
        // Updated after the test, so remote bombs that stand before the bomb maker count as the
        // character's own.
        bombMakerBefore = bombMakerBefore || name == "BombMaker";
    }
    return customItemsKit(items, agent);
}

List<AgentTypeRules::KitEntry> AgentTypeRules::customItemsKitLeftOpen(const List<std::string>& stacks,
                                                                      const Agent& agent) {
    List<KitEntry> open;
    bool bombMakerBefore = false;
    for (const std::string& name : stacks) {
        // The same test by which `customItemsKitOfStacks` drops a remote bomb stack, so the two
        // must change together. BombMaker followed by RemoteBomb yields one open entry at -1; the
        // reverse order yields none.
        if (name == "RemoteBomb" && bombMakerBefore && armsBombMaker(agent)) {
            open.add({.name = name, .count = kRewardCount});
        }
        bombMakerBefore = bombMakerBefore || name == "BombMaker";
    }
    return open;
}

// Goes by the name alone and does not ask whether the gift is due.
bool AgentTypeRules::isCustomGift(std::string_view item) {
    for (const CustomGift& gift : kCustomGifts) {
        if (item == gift.item) {
            return true;
        }
    }
    return false;
}

void applyAgentType(Agent& agent) {
    // The shared pointer is held here so that the record outlives the whole call. A "Custom" agent
    // without a record is looked up by name like any other.
    const Shared<SaveCharacterData> character = agent.customCharacterData;
    if (agent.agentName() == "Custom" && character) {
        applyCustomCharacter(agent, *character);
    } else {
        applyEntry(agent, agentTypeNamed(agent.agentName()));
    }
}

}  // namespace gorvanth
