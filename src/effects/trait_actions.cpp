// The start and end actions of traits. Where removing mirrors adding (stats, crit chance, flags) one row serves both.
#include "effects/trait_actions.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "effects/trait_act.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// BadVision and BadHearing write these ranges straight into the agent, and their removal writes
// the normal ones back. No earlier value is saved, so a range set by other means does not survive
// the trait.
constexpr float kBadVisionRange = 1.68F;
constexpr float kNormalVisionRange = Consts::lineOfSightRange;
constexpr float kBadHearingRange = 3;
constexpr float kNormalHearingRange = Consts::hearingRange;
constexpr float kDiminutiveScale = 0.666666F;
constexpr float kReaimCooldown = 2;
constexpr int kHate = Consts::defaultHate;

}  // namespace

// isPlayer is 0 for a non-player and counts players from 1, so both tests must hold before player
// controls are touched.
bool TraitAct::localPlayer() const {
    return agent.isPlayer > 0 && agent.localPlayer;
}

// The two halves cover different agents: a non-player belongs to the peer where serverPlayer is
// set, while a player's agent belongs to the peer where its localPlayer flag is set.
bool TraitAct::ownsAgent() const {
    return (gc->serverPlayer && agent.isPlayer == 0) || agent.localPlayer;
}

bool TraitAct::superSpecial() const {
    return agent.oma->superSpecialAbility();
}

void TraitAct::removeEffects(std::initializer_list<std::string_view> names, bool showText, bool playSound) {
    for (const std::string_view effect : names) {
        effects.RemoveStatusEffect(std::string(effect), {.showText = showText, .playSound = playSound});
    }
}

void TraitAct::addEffectsQuietly(std::initializer_list<std::string_view> names) {
    for (const std::string_view effect : names) {
        effects.AddStatusEffect(std::string(effect), {.showText = false});
    }
}

void TraitAct::indicator(std::string name) {
    gc->spawnerMain->SpawnStateIndicator(self, std::move(name));
}

void TraitAct::refreshBody() {
    if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
        hitbox->MustRefresh();
        hitbox->UpdateAnim();
    }
}

// SetCantPressGameplayButtons takes a player index from 0, hence the subtraction: player 1 gives
// index 0. The localPlayer() test also keeps that index from becoming -1 for a non-player.
void TraitAct::unblockButtons(std::string reason) {
    if (localPlayer()) {
        gc->playerControl->SetCantPressGameplayButtons(std::move(reason), 0, agent.isPlayer - 1);
    }
}

// The visitor receives the other agent's relationships, not the holder's, so what it changes there
// is how others regard the holder. The list is walked by position and its size is read again on
// each pass. Listed agents must have a relationships object, since it is dereferenced without a
// test.
void TraitAct::forOthers(const std::function<void(const Ref<Agent>&, Relationships&)>& visit) {
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> other = gc->agentList[i];
        if (other != self) {
            visit(other, *other->relationships);
        }
    }
}

// Asks how the other agent regards the holder; the holder's own view of that agent is not
// consulted.
bool TraitAct::neutral(const Ref<Agent>& other) const {
    return other->relationships->GetRel(self) == "Neutral";
}

bool TraitAct::onMission(const Ref<Agent>& other) {
    return other->relationships->QuestInvolvement(other);
}

// True for any modProtectsProperty() value other than 1. An agent with the value 1 counts only
// when dontLeavePost is set.
bool TraitAct::keepsPost(const Ref<Agent>& other) {
    return other->oma->modProtectsProperty() != 1 || other->dontLeavePost;
}

// One of the four names is enough by itself. Any other agent needs both a starting chunk described
// as "Mall" and a nonzero ownerID.
bool TraitAct::shopAgent(const Ref<Agent>& other) {
    return oneOf(other->agentName(), {"Shopkeeper", "Bartender", "OfficeDrone", "Clerk"}) ||
           (other->startingChunkRealDescription() == "Mall" && other->ownerID != 0);
}

void TraitAct::weaponCheck() {
    const Ref<InvDatabase> inventory = agent.inventory;
    if (inventory->equippedWeapon && !inventory->DetermineIfCanUseWeapon(inventory->equippedWeapon)) {
        inventory->UnequipWeapon();
    }
}

// Needs a record, because it is dereferenced below. traitRemoved() passes an empty one, so only
// adding actions may call this.
void TraitAct::startRoutine() {
    const std::string& nodeName = agent.node()->name;
    if (nodeName != "DummyAgent" && nodeName.find("Backup") == std::string::npos) {
        effects.start(effects.UpdateTrait(record), "UpdateTrait");
    }
    // Set for "DummyAgent" and "Backup" nodes as well, although no routine was started for them
    // above.
    record->requiresUpdates = true;
}

void TraitAct::hideEveryPanel() {
    const Ref<MainGUI> mainGUI = agent.mainGUI;
    // The quest sheet flag is lowered for the length of the HideEverything() call and then raised
    // again, so the panels are hidden with the flag down but its value is the same afterwards.
    if (mainGUI->openedQuestSheet) {
        mainGUI->openedQuestSheet = false;
        mainGUI->HideEverything();
        mainGUI->openedQuestSheet = true;
    } else {
        mainGUI->HideEverything();
    }
    agent.worldSpaceGUI->HideEverything();
    mainGUI->invInterface->HideTarget();
}

// The effect named by the argument, the box and the limited invisibility are all ended before
// SetInvisible(true). Keep that order: the new state is then written last and cannot be undone by
// the clean-up of the old one.
void TraitAct::goInvisible(std::string_view other) {
    gc->audioHandler->Play(self, "GoInvisible");
    effects.RemoveStatusEffect(std::string(other));
    agent.objectSprite->SetRenderer("Off");
    effects.ExitBox(false);
    effects.RemoveInvisibleLimited();
    agent.SetInvisible(true);
    effects.SetInvisibleGraphics();
}

void TraitAct::hateLoop(std::string_view type) {
    // Nothing happens while the level is still loading, unless the call is a refresh: with
    // loadCompleteReally false and justRefresh true the loop does run.
    if (!gc->loadCompleteReally && !justRefresh) {
        return;
    }
    forOthers([&](const Ref<Agent>& other, Relationships& relations) {
        // Agents that are already hostile are left out, so a higher hate value they may hold is
        // not overwritten with kHate.
        if (other->agentName() == type && relations.GetRelCode(self) != relStatus::Hostile) {
            relations.SetRelHate(self, kHate);
            relations.SetRel(self, "Hateful");
        }
    });
}

// Lifts hostility only up to the default amount. The bound includes kHate itself, the value
// hateLoop() passes to SetRelHate, so hate of that size can be taken back, while an agent with a
// higher relHate stays hostile. Agents that are not hostile, or have no relationship entry for the
// holder, are left as they are.
void TraitAct::calmDown(const Ref<Agent>& other) {
    const Shared<Relationship> relation = other->relationships->GetRelationship(self);
    if (other != self && other->relationships->GetRelCode(self) == relStatus::Hostile && relation &&
        relation->relHate <= kHate) {
        other->relationships->SetRelHate(self, 0);
        other->relationships->SetRel(self, "Neutral");
    }
}

// Only "Annoyed" shop agents with a positive ownerID are reset. The strikes are cleared together
// with the relationship, so the shop does not return to Neutral with old strikes still counted.
void TraitAct::shopForgives(const Ref<Agent>& other) {
    if (shopAgent(other) && other != self && other->relationships->GetRel(self) == "Annoyed" && other->ownerID > 0) {
        other->relationships->SetRel(self, "Neutral");
        other->relationships->SetStrikes(self, 0);
    }
}

void TraitAct::resetDangers() {
    for (int i = 0; i < gc->dangerList.size(); i++) {
        const Ref<Danger> danger = gc->dangerList[i];
        if (danger && danger->playfieldObject == self && danger->dangerSize == "Spooked") {
            // The timer is cut short and the entry stays in the list, so the walk by position does
            // not skip a neighbour.
            danger->timer = 0.01F;
        }
    }
}

void TraitAct::showMarker(const Ref<QuestMarker>& marker) {
    if (!marker) {
        return;
    }
    if (marker->mySprite) {
        marker->mySprite->setEnabled(true);
    }
    if (marker->questMarkerText) {
        marker->questMarkerText->node()->setActive(true);
    }
}

// The shadow and the light return only if VeskVisionCheck() passes, and the shadow also stays off
// under water. The two quest markers are shown whatever that check says.
void TraitAct::reappearance() {
    if (agent.VeskVisionCheck()) {
        const Ref<AgentHitbox> hitbox = agent.agentHitboxScript;
        if (hitbox && hitbox->shadow && !agent.underWater()) {
            hitbox->shadow->node()->setActive(true);
        }
        if (agent.lightReal) {
            agent.lightReal->node()->setActive(true);
        }
    }
    showMarker(agent.questObjectMarker);
    showMarker(agent.nonQuestObjectMarker);
}

void TraitAct::playerShadow() {
    if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript; hitbox && hitbox->shadow) {
        hitbox->shadow->setSprite("Shadow14");
    }
}

// Without a target, or without a line of sight to it, both the recorded attacker and the cooldown
// keep their values.
void TraitAct::reaimAt(const Ref<Agent>& target) {
    if (target && agent.movement->HasLOSObject360(target)) {
        agent.SetJustHitByAgent(target);
        agent.attackCooldown = kReaimCooldown;
    }
}

// The new colour and the dirty flag are set before refreshBody(), so that the refresh it asks for
// already finds them in place.
void TraitAct::setEyes(std::string colour) {
    if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
        hitbox->eyesColor = hitbox->GetColorFromString(std::move(colour), "Eyes");
    }
    agent.objectSprite->agentColorDirty = true;
    refreshBody();
}

// Serves both directions. SetPhysics("Normal") runs first, so the collider material chosen below
// has the last word; a missing material or collider leaves that step out. The four footwear
// sprites are shown or hidden by the same switch, and gotRollerSkating is cleared in either case.
void TraitAct::rollerSkates(bool on) {
    agent.movement->SetPhysics("Normal");
    if (const PhysicsMaterial* material = on ? agent.movement->bouncyLightPhysics : agent.movement->normalPhysics;
        material && agent.agentCollider) {
        agent.agentCollider->setMaterial(*material);
    }
    if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
        for (const Ref<SpriteRenderer>& sprite :
             {hitbox->footwear1, hitbox->footwear2, hitbox->footwear1WB, hitbox->footwear2WB}) {
            if (sprite) {
                sprite->setEnabled(on);
            }
        }
        hitbox->gotRollerSkating = false;
    }
}

namespace {

// Stats: one row for adding, the same row negated for removing.

enum class Stat { Strength, Endurance, Accuracy, Speed, All };

// The change is the one made on adding; applyTables() flips its sign on removal. DecreaseSpeed
// thus takes 1 off when added and gives 1 back (-1 times -1) when removed.
struct StatRow {
    std::string_view name;
    Stat stat;
    int change;
};

constexpr StatRow kStatTraits[] = {
    {"IncreaseStrength", Stat::Strength, 1},   {"DecreaseStrength", Stat::Strength, -1},
    {"IncreaseEndurance", Stat::Endurance, 1}, {"DecreaseEndurance", Stat::Endurance, -1},
    {"IncreaseAccuracy", Stat::Accuracy, 1},   {"DecreaseAccuracy", Stat::Accuracy, -1},
    {"IncreaseSpeed", Stat::Speed, 1},         {"DecreaseSpeed", Stat::Speed, -1},
    {"IncreaseAllStats", Stat::All, 1},        {"DecreaseAllStats", Stat::All, -1},
};

// The change is relative to the present modifier, so traits stack: with a strength modifier of 2,
// IncreaseStrength passes 3 to SetStrength, and its removal from 3 passes 2. The tests are
// separate ifs, not a chain, so that Stat::All goes through all four.
void changeStat(Agent& agent, Stat stat, int change) {
    const bool all = stat == Stat::All;
    if (all || stat == Stat::Strength) {
        agent.SetStrength(agent.strengthStatMod + change);
    }
    if (all || stat == Stat::Endurance) {
        agent.SetEndurance(agent.enduranceStatMod + change);
    }
    if (all || stat == Stat::Accuracy) {
        agent.SetAccuracy(agent.accuracyStatMod + change);
    }
    if (all || stat == Stat::Speed) {
        agent.SetSpeed(agent.speedStatMod + change);
    }
}

// The chance is added to critChance and subtracted again on removal. Holding the rows with 5 and
// 10 together gives 15 on top of the base, and removing either leaves the other's share intact.
struct CritRow {
    std::string_view name;
    int chance;
};

constexpr CritRow kCritTraits[] = {{"IncreasedCritChance", 5}, {"IncreasedCritChance2", 10}, {"AlwaysCrit", 100}};

// Flags: set on adding, cleared on removing.

using Flag = bool Agent::*;

struct FlagRow {
    std::string_view name;
    std::initializer_list<Flag> flags;
};

// Some of these names also have a row in kActions. ScareEnemiesEasier2, for example, sets its flag
// from this table and drops the weaker trait through its action, so both rows are needed.
const FlagRow kFlagTraits[] = {
    {"Electronic", {&Agent::preventsMindControl, &Agent::preventStatusEffects, &Agent::electronic, &Agent::inhuman}},
    {"EveryoneHatesZombie", {&Agent::hasDangerMajorMinor}},
    {"Zombify", {&Agent::zombified}},
    {"OwnersNotHostile", {&Agent::ownersNotHostile}},
    {"FightsFires", {&Agent::fightsFires}},
    {"AboveTheLaw", {&Agent::aboveTheLaw}},
    {"CopsDontCare", {&Agent::aboveTheLaw, &Agent::copsDontCare}},
    {"ScareEnemiesEasier", {&Agent::scary}},
    {"ScareEnemiesEasier2", {&Agent::scary2}},
    {"Confused", {&Agent::confused}},
    {"UpperCrusty", {&Agent::upperCrusty}},
    {"FeelingLucky", {&Agent::feelingLucky}},
    {"FeelingUnlucky", {&Agent::feelingUnlucky}},
};

// Everything else: a named function for adding, for removing, or both.

using namespace traits;

using Action = void (*)(TraitAct&);

// A null pointer means there is nothing to do in that direction. Being plain function pointers,
// the actions can only be functions or lambdas without captures; all they need has to come through
// TraitAct.
struct ActionRow {
    std::string_view name;
    Action onAdd = nullptr;
    Action onRemove = nullptr;
};

// Takes a level from 1 to 4 and ends the other three, so that one charge level holds at a time.
// For level 3, index 2 is skipped and levels 1, 2 and 4 are removed.
void addChargeLevel(TraitAct& act, int level) {
    constexpr std::string_view kLevels[] = {"ChargeLevel1", "ChargeLevel2", "ChargeLevel3", "ChargeLevel4"};
    for (int i = 0; i < 4; i++) {
        if (i != level - 1) {
            act.effects.RemoveStatusEffect(std::string(kLevels[i]), {.showText = false, .playSound = false});
        }
    }
    // These are absolute values, unlike the relative steps of changeStat(): level 1 sets 0 and
    // level 4 sets 3, whatever the modifiers were. They come after the removals so that the new
    // level's values are the ones that stay.
    act.agent.SetStrength(level - 1);
    act.agent.SetAccuracy(level - 1);
    act.agent.SetSpeed(level - 1);
}

void findSpeed(TraitAct& act) {
    act.agent.FindSpeed();
}

// Used for both adding and removing Fast and Slow. The current physics type is applied again after
// FindSpeed(), without switching to another type.
void findSpeedAndPhysics(TraitAct& act) {
    act.agent.FindSpeed();
    act.agent.movement->SetPhysics(act.agent.movement->curPhysicsType);
}

// Asks for twice the maximum less the present health. With health 30 of 100 the change is 100 + 70
// = 170, and 30 + 170 = 200, so the target does not depend on how hurt the agent was.
void addSuperchargeHealth(TraitAct& act) {
    act.effects.ChangeHealth(act.agent.healthMax + (act.agent.healthMax - act.agent.health));
}

// Only ever raises the value, so the stronger trait wins in either order: 2.5 stays when 1.7 is
// added later, and 1.7 rises to 2.5.
void addHardToSee(TraitAct& act, float value) {
    if (act.agent.hardToSeeFromDistance < value) {
        act.agent.hardToSeeFromDistance = value;
    }
}

void removeHardToSee(TraitAct& act) {
    // A Guard or Guard2 with its super special ability keeps its distance value when the trait
    // goes; other agents return to 1.
    if (!(oneOf(act.agent.agentName(), {"Guard", "Guard2"}) && act.superSpecial())) {
        act.agent.hardToSeeFromDistance = 1;
    }
}

// The sprite is scaled only if neither Giant nor Shrunk is active, so that their size is not
// overwritten. The two diminutive flags are set regardless. The z scale is kept: (1, 1, 1) becomes
// (0.666666, 0.666666, 1).
void addDiminutive(TraitAct& act) {
    if (!act.effects.hasStatusEffect("Giant") && !act.effects.hasStatusEffect("Shrunk") &&
        act.agent.agentSpriteTransform) {
        const Vec3 scale = act.agent.agentSpriteTransform->localScale();
        act.agent.agentSpriteTransform->setLocalScale({kDiminutiveScale, kDiminutiveScale, scale.z});
    }
    act.agent.diminutive = true;
    act.agent.oma->setDiminutive(true);
}

void removeDiminutive(TraitAct& act) {
    if (act.agent.agentSpriteTransform) {
        act.agent.agentSpriteTransform->setLocalScale({1, 1, 1});
    }
    act.agent.oma->setDiminutive(false);
    act.agent.diminutive = false;
}

// Doors and windows that are already in the helper's trigger list are entered into doorStuckList
// at once, and the nearest becomes doorStuck. The agent's flag is set first, so it holds even when
// there is no helper.
void addBigCollider(TraitAct& act) {
    act.agent.bigCollider = true;
    const Ref<InteractionHelper> helper = act.agent.interactionHelper;
    if (!helper) {
        return;
    }
    for (int i = 0; i < helper->TriggerList.size(); i++) {
        const Ref<Node> entry = helper->TriggerList[i];
        // An entry that has gone in the meantime is passed over.
        try {
            if (entry->tag != "ObjectRealSprite") {
                continue;
            }
            const Ref<ObjectReal> object = entry->get<ObjectSprite>()->objectReal;
            if (!object->isDoor && !object->isWindow) {
                continue;
            }
            helper->doorStuckList.add(object);
            const float gap = distance(object->tr->position(), act.agent.tr->position());
            // doorStuckDist is not reset before the scan, so an object must beat the distance
            // already stored. Starting from 5, gaps of 3, 4 and 3 leave the first object chosen,
            // as a tie does not replace it.
            if (gap < helper->doorStuckDist) {
                helper->doorStuck = object;
                helper->doorStuckDist = gap;
            }
        } catch (const std::exception&) {
            continue;
        }
    }
}

// Marks only the markers that are in the list at this moment and skips empty entries. Removing the
// trait does not unmark them, as its row has no removing action.
void addMapFilled(TraitAct& /*act*/) {
    for (int i = 0; i < gc->questMarkerList.size(); i++) {
        if (const Ref<QuestMarker> marker = gc->questMarkerList[i]) {
            marker->playerSeen = true;
        }
    }
}

// The names are copied out first and removed in a second loop, because RemoveStatusEffect can
// change StatusEffectList, and removing during the first walk could skip entries or leave the name
// reference dangling.
void addBlockDebuffs(TraitAct& act) {
    List<std::string> harmful;
    for (int i = 0; i < act.effects.StatusEffectList.size(); i++) {
        const std::string& name = act.effects.StatusEffectList[i]->statusEffectName;
        if (StatusEffects::IsAntidoteEffect(name)) {
            harmful.add(name);
        }
    }
    for (int i = 0; i < harmful.size(); i++) {
        act.effects.RemoveStatusEffect(harmful[i]);
    }
}

// Non-players, with isPlayer 0, get no routine, and requiresUpdates stays untouched on their
// record.
void startRoutineForPlayers(TraitAct& act) {
    if (act.agent.isPlayer != 0) {
        act.startRoutine();
    }
}

// Rows are found by name, and their order matters only if two share one. A name that appears in no
// table simply has no action of its own, and adding or removing it changes nothing here.
const ActionRow kActions[] = {
    {"ChargeLevel1", [](TraitAct& act) { addChargeLevel(act, 1); }},
    {"ChargeLevel2", [](TraitAct& act) { addChargeLevel(act, 2); }},
    {"ChargeLevel3", [](TraitAct& act) { addChargeLevel(act, 3); }},
    {"ChargeLevel4", [](TraitAct& act) { addChargeLevel(act, 4); }},
    {"RollerSkates",
     [](TraitAct& act) {
         act.agent.SetSpeed(0);
         act.rollerSkates(true);
     },
     [](TraitAct& act) { act.rollerSkates(false); }},
    {"RollerSkates2",
     [](TraitAct& act) {
         act.agent.SetSpeed(0);
         act.rollerSkates(true);
     },
     [](TraitAct& act) { act.rollerSkates(false); }},
    {"Withdrawal", findSpeed, removeWithdrawal},
    {"FastWhenHealthLow", findSpeed, findSpeed},
    {"FastWhenHealthLow2", findSpeed, findSpeed},
    {"Paralyzed", findSpeed, findSpeed},
    {"Fast", findSpeedAndPhysics, findSpeedAndPhysics},
    {"Slow", findSpeedAndPhysics, findSpeedAndPhysics},
    {"SuperchargeHealth", addSuperchargeHealth},
    {"MindControlling", [](TraitAct& act) { act.agent.mindControlling = true; },
     [](TraitAct& act) {
         // The controlled agents are released while mindControlling is still true; the flag falls
         // only afterwards.
         act.agent.relationships->StopAgentsUnderMindControl();
         act.agent.mindControlling = false;
     }},
    {"DeliverPackage", [](TraitAct& act) { act.agent.startedDeliveries = true; }, removeDeliverPackage},
    {"ScareEnemiesEasier2", [](TraitAct& act) { act.effects.RemoveTrait("ScareEnemiesEasier"); }},
    {"Loud",
     [](TraitAct& act) {
         // The flag is not raised on the "HomeBase" level, while removal clears it on any level.
         if (gc->levelType != "HomeBase") {
             act.agent.loud = true;
         }
     },
     [](TraitAct& act) { act.agent.loud = false; }},
    {"FeelingLucky", [](TraitAct& act) { act.effects.RemoveStatusEffect("FeelingUnlucky"); }},
    {"FeelingUnlucky", [](TraitAct& act) { act.effects.RemoveStatusEffect("FeelingLucky"); }},
    {"BadVision", [](TraitAct& act) { act.agent.LOSRange = kBadVisionRange; },
     [](TraitAct& act) { act.agent.LOSRange = kNormalVisionRange; }},
    {"BadHearing", [](TraitAct& act) { act.agent.hearingRange = kBadHearingRange; },
     [](TraitAct& act) { act.agent.hearingRange = kNormalHearingRange; }},
    {"HardToSeeFromDistance", [](TraitAct& act) { addHardToSee(act, 1.7F); }, removeHardToSee},
    {"HardToSeeFromDistance2", [](TraitAct& act) { addHardToSee(act, 2.5F); }, removeHardToSee},
    {"Diminutive", addDiminutive, removeDiminutive},
    {"BigCollider", addBigCollider,
     [](TraitAct& act) {
         act.agent.bigCollider = false;
         act.agent.doorStuck = 0;
     }},
    {"MapFilled", addMapFilled},
    {"Electrocuted", addElectrocuted, removeElectrocuted},
    {"Frozen", addFrozen, removeFrozen},
    {"Dizzy", addDizzy, removeDizzy},
    {"DizzyB", addDizzy, removeDizzy},
    {"MindControlled", addMindControlled, removeMindControlled},
    {"Enraged", addEnraged, removeEnraged},
    {"Likeable", addLikeable},
    {"Likeable2", addLikeable2},
    {"Unlikeable", addUnlikeable, removeUnlikeable},
    {"Attractive", addAttractive},
    {"Naked", addNaked, removeNaked},
    {"Suspicious", addSuspicious, removeSuspicious},
    {"MafiaAligned", [](TraitAct& act) { alignType(act, "Mafia", "Aligned"); }},
    {"GenericAgentsAligned", [](TraitAct& act) { alignType(act, "Hobo", "Loyal"); }},
    {"DontHitOwnKind", addDontHitOwnKind, removeDontHitOwnKind},
    {"HatesGorilla", [](TraitAct& act) { act.hateLoop("Gorilla"); }, [](TraitAct& act) { calmType(act, "Gorilla"); }},
    {"HatesBlahds", [](TraitAct& act) { act.hateLoop("GangbangerB"); },
     [](TraitAct& act) { calmType(act, "GangbangerB"); }},
    {"HatesScientist", [](TraitAct& act) { act.hateLoop("Scientist"); },
     [](TraitAct& act) { calmType(act, "Scientist"); }},
    {"HatesCrepes", [](TraitAct& act) { act.hateLoop("Gangbanger"); },
     [](TraitAct& act) { calmType(act, "Gangbanger"); }},
    {"TheLaw", addTheLaw, removeTheLaw},
    {"MechHateTrait", [](TraitAct& act) { markMechHate(act, true); }, [](TraitAct& act) { markMechHate(act, false); }},
    {"NiceSmelling", [](TraitAct& act) { act.effects.ApplyNiceSmelling(); }},
    {"OweCops2", nullptr,
     [](TraitAct& act) {
         // Adding this trait does nothing here. On removal the other agents marked as enforcers go
         // through calmDown(), so only those hostile within the default hate are pacified.
         act.forOthers([&](const Ref<Agent>& other, Relationships& /*theirs*/) {
             if (other->enforcer) {
                 act.calmDown(other);
             }
         });
     }},
    {"KnockbackMore",
     [](TraitAct& act) {
         // The opposites drop each other: this row removes both KnockbackLess traits, and each of
         // theirs removes this one. None of the three has a removing action, so the removals
         // cannot chase each other in a circle. NoFollowers, MoreFollowers and ZombieArmy work the
         // same way.
         act.effects.RemoveTrait("KnockbackLess");
         act.effects.RemoveTrait("KnockbackLess2");
     }},
    {"KnockbackLess", [](TraitAct& act) { act.effects.RemoveTrait("KnockbackMore"); }},
    {"KnockbackLess2", [](TraitAct& act) { act.effects.RemoveTrait("KnockbackMore"); }},
    {"NoFollowers",
     [](TraitAct& act) {
         act.effects.RemoveTrait("MoreFollowers");
         act.effects.RemoveTrait("ZombieArmy");
     }},
    {"MoreFollowers", [](TraitAct& act) { act.effects.RemoveTrait("NoFollowers"); }},
    {"ZombieArmy", [](TraitAct& act) { act.effects.RemoveTrait("NoFollowers"); }},
    {"Giant",
     [](TraitAct& act) {
         // The opposite size is ended before BecomeGiant() starts, so the routine for the new size
         // is started last. Shrunk follows the same order.
         act.effects.RemoveStatusEffect("Shrunk");
         act.effects.start(act.effects.BecomeGiant(), "BecomeGiant");
     },
     [](TraitAct& act) { act.effects.start(act.effects.BecomeNormal(), "BecomeNormal"); }},
    {"Shrunk",
     [](TraitAct& act) {
         act.effects.RemoveStatusEffect("Giant");
         act.effects.start(act.effects.BecomeShrunk(), "BecomeShrunk");
     },
     [](TraitAct& act) {
         act.effects.start(act.effects.BecomeNormal(), "BecomeNormal");
         act.agent.hasFled = false;
     }},
    {"CantAttack", [](TraitAct& act) { act.weaponCheck(); }},
    {"CantUseGuns", [](TraitAct& act) { act.weaponCheck(); }},
    {"CantUseWeapons", [](TraitAct& act) { act.weaponCheck(); }},
    {"CantUseWeapons2", [](TraitAct& act) { act.weaponCheck(); }},
    {"AttacksOneDamage", [](TraitAct& act) { act.weaponCheck(); }},
    {"Euphoric", [](TraitAct& act) { act.addEffectsQuietly({"Fast", "KillerThrower", "ResistDamageMed", "Accurate"}); },
     [](TraitAct& act) { act.removeEffects({"Fast", "KillerThrower", "ResistDamageMed", "Accurate"}, false); }},
    {"FeelingGood", addFeelingGood, removeFeelingGood},
    {"BlockDebuffs", addBlockDebuffs},
    {"Invisible", addInvisible, removeInvisible},
    {"InvisibleLimited", addInvisibleLimited, removeInvisibleLimited},
    {"InvisiblePermanent", addInvisiblePermanent, removeInvisiblePermanent},
    {"WerewolfEffect", nullptr, removeWerewolf},
    {"Bodyguard", [](TraitAct& act) { act.startRoutine(); }},
    {"RegenerateHealthWhenLow", [](TraitAct& act) { act.startRoutine(); }},
    {"RegenerateHealthWhenLow2", [](TraitAct& act) { act.startRoutine(); }},
    {"Addict", startRoutineForPlayers, removeAddict},
    {"Rechargeable", startRoutineForPlayers, removeRechargeable},
    {"Rechargeable2", startRoutineForPlayers, removeRechargeable},
};

// Walks all four tables without stopping at a match, since a trait may need a flag as well as an
// action. Numbers and flags are applied before the action runs. Removing IncreasedCritChance, for
// instance, gives sign -1 and takes 5 off critChance, and the other tables find nothing.
void applyTables(TraitAct& act, bool adding) {
    const int sign = adding ? 1 : -1;
    for (const StatRow& row : kStatTraits) {
        if (row.name == act.name) {
            changeStat(act.agent, row.stat, sign * row.change);
        }
    }
    for (const CritRow& row : kCritTraits) {
        if (row.name == act.name) {
            act.agent.critChance += sign * row.chance;
        }
    }
    for (const FlagRow& row : kFlagTraits) {
        if (row.name == act.name) {
            for (const Flag flag : row.flags) {
                act.agent.*flag = adding;
            }
        }
    }
    for (const ActionRow& row : kActions) {
        if (row.name == act.name) {
            if (const Action action = adding ? row.onAdd : row.onRemove) {
                action(act);
            }
        }
    }
}

}  // namespace

// The TraitAct lives on the stack for this one call and must not be kept by an action.
// effects.agent has to be set, as it is dereferenced. The name is only a view that is still
// compared after an action has run, so its text must outlive the whole call.
void traitAdded(StatusEffects& effects, std::string_view traitName, const Shared<Trait>& record, bool justRefresh) {
    TraitAct act{effects, *effects.agent, effects.agent, record, traitName, justRefresh};
    applyTables(act, true);
}

// The record is empty and justRefresh stays false here, so removing actions must work from the
// agent and the effects alone.
void traitRemoved(StatusEffects& effects, std::string_view traitName) {
    TraitAct act{effects, *effects.agent, effects.agent, {}, traitName};
    applyTables(act, false);
}

}  // namespace gorvanth
