// Possession: the shape-shifter takes over a nearby body and later leaves it, while staying the same agent throughout.
// Its own stats, looks and relationships wait on its backup agent meanwhile.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/whole_body.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "effects/buff_display.h"
#include "effects/special_ability_body_change.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace body_change;

namespace {

// Two requests less than this apart count as one. After leaving at 10.0 seconds, a call at 10.3 is
// ignored and one at 10.5 goes through.
constexpr float kDepossessGap = 0.5F;
constexpr int kWitnessHate = Consts::defaultHate;
constexpr int kWitnessStrikes = 2;
constexpr int kCooldown = 5;
constexpr int kShortCooldown = 2;
// An upper bound for the loop that empties the trait list, so that it ends even if a removal
// leaves the list as long as it was.
constexpr int kMostTraitRemovals = 50;
constexpr float kRecentlyPossessed = 0.4F;
constexpr float kRecentlyDepossessed = 0.2F;
constexpr float kChargeForgetDelay = 1;
constexpr float kDeathPenalty = 15;
constexpr float kBodyNear = 0.32F;
constexpr float kBodyFar = 0.96F;
constexpr Vec3 kDeadLightPosition{0, -0.2F, 0};

// Either the super special ability or the trait spares the possessor the anger of witnesses. The
// answer can change during a possession, because becomeHost parks the super special flag and
// becomeSelf brings it back.
bool quietPossessor(StatusEffects& effects) {
    return effects.agent->objectMultAgent->superSpecialAbility() || effects.hasTrait("NoPossessHate");
}

// Uses the line of sight stored in the witness's relationship record instead of testing it now. No
// record counts as not seeing.
bool seesByRecord(Agent& witness, const Ref<Agent>& other) {
    const Shared<Relationship> record = witness.relationships->GetRelationship(other);
    return record && record->hasLOS;
}

bool holdsQuestRole(const Agent& host) {
    return host.killForQuest || host.rescueForQuest || host.questGiverQuest || host.questEnderQuest;
}

void sendSlaveOwners(const Ref<Agent>& slave) {
    if (gc->playerAgent) {
        gc->playerAgent->objectMult->ChangeSlaveOwners(slave);
    }
}

/// The slaves of `from` become the slaves of `to`, and start joining its party.
void takeOverSlaves(const Ref<Agent>& from, const Ref<Agent>& to) {
    // Ownership is kept on both sides, in the owner's slavesOwned and the slave's slaveOwners, and
    // the two must change together. Walking agentList rather than from->slavesOwned means the
    // removals do not disturb the loop.
    for (const Ref<Agent> x : gc->agentList) {
        if (!x->slaveOwners.contains(from)) {
            continue;
        }
        from->slavesOwned.remove(x);
        to->slavesOwned.add(x);
        x->slaveOwners.remove(from);
        x->slaveOwners.add(to);
        x->relationships->start(x->relationships->joinPartyDelay(to, ""), "joinPartyDelay");
        sendSlaveOwners(x);
    }
}

/// `slave` becomes the slave of whoever owns `of`.
void shareOwners(const Ref<Agent>& of, const Ref<Agent>& slave) {
    // Each side is tested on its own, so calling this twice adds no duplicates and a link present
    // on one side only is completed. `of` keeps its owners.
    for (const Ref<Agent> owner : of->slaveOwners) {
        if (!slave->slaveOwners.contains(owner)) {
            slave->slaveOwners.add(owner);
        }
        if (!owner->slavesOwned.contains(slave)) {
            owner->slavesOwned.add(slave);
        }
    }
}

void revertIndicator(Agent& agent) {
    if (agent.localPlayer && agent.specialAbilityIndicator) {
        agent.specialAbilityIndicator->Revert();
    }
}

/// The weapons that the traits of the new body forbid are put away.
void dropForbiddenWeapon(StatusEffects& effects) {
    InvDatabase& inventory = *effects.agent->inventory;
    const Shared<InvItem> weapon = inventory.equippedWeapon;
    // Empty hands and the fist need no check; the fist is what remains when weapons are forbidden.
    if (!weapon || weapon == inventory.fist) {
        return;
    }
    const bool violent = !weapon->Categories.contains("NonViolent");
    // A "NonViolent" weapon is spared by CantUseWeapons alone; CantUseWeapons2, CantAttack and
    // AttacksOneDamage put it away too. CantUseGuns concerns only items of type
    // "WeaponProjectile".
    if ((effects.hasTrait("CantUseWeapons") && violent) || effects.hasTrait("CantUseWeapons2") ||
        effects.hasTrait("CantAttack") || effects.hasTrait("AttacksOneDamage") ||
        (effects.hasTrait("CantUseGuns") && weapon->itemType == "WeaponProjectile")) {
        inventory.UnequipWeapon();
    }
}

void putOnSlaveHelmet(Agent& agent, bool hostWasSlave) {
    const Shared<InvItem> helmet = agent.inventory->FindItem("SlaveHelmet");
    if (!helmet) {
        return;
    }
    // With owners known, the helmet is marked unworn first and then equipped in the regular way. A
    // client may not have the owners yet, so there the slot is filled directly when the host was a
    // slave, and handOverSlaves empties it again later.
    if (!agent.slaveOwners.empty()) {
        helmet->equipped = false;
        agent.inventory->EquipArmorHead(helmet, false);
    } else if (!gc->serverPlayer && hostWasSlave) {
        agent.inventory->equippedArmorHead = helmet;
    }
}

void alignGenericAgents(StatusEffects& effects, const std::string& newType) {
    const Ref<Agent> self = effects.agent;
    for (const Ref<Agent> y : gc->agentList) {
        // Witnesses on either list are passed over so that a trait does not wipe out the anger
        // they have just earned. Players are never realigned.
        if (y->isPlayer != 0 || effects.haters.contains(y) || effects.annoyeders.contains(y)) {
            continue;
        }
        Relationships& rels = *y->relationships;
        // A hobo who is already "Aligned" is left alone, since "Loyal" would replace the relation
        // it has. Cannibals turn neutral only if the new body is not itself a cannibal.
        if (effects.hasTrait("GenericAgentsAligned") && y->agentName() == "Hobo" && rels.GetRel(self) != "Aligned") {
            rels.SetRel(self, "Loyal");
            rels.SetStrikes(self, 0);
        }
        if (effects.hasTrait("MafiaAligned") && y->agentName() == "Mafia") {
            rels.SetRel(self, "Aligned");
            rels.SetStrikes(self, 0);
        } else if (effects.hasTrait("CannibalsNeutral") && y->agentName() == "Cannibal" && newType != "Cannibal") {
            rels.SetRel(self, "Neutral");
            rels.SetStrikes(self, 0);
        }
    }
}

std::string traitNames(const List<Shared<Trait>>& traits) {
    std::string names;
    for (int i = 0; i < traits.size(); i++) {
        names += traits[i]->traitName + " ";
    }
    return names;
}

}  // namespace

// Collects the witnesses and moves slave ties while host and possessor are still two separate
// agents, then lets the server carry out the change. The haters and annoyeders filled here are
// used later by applyWitnesses and alignGenericAgents.
void StatusEffects::PossessStart(Ref<Agent> chosenAgent) {
    Agent& user = *agent;
    Agent& host = *chosenAgent;
    // For a player who is not local, a host with a quest role is refused with a "CantPossess"
    // message, before any list or trait has been touched.
    if (!user.localPlayer && holdsQuestRole(host)) {
        user.objectMult->SpecialAbility("CantPossess", chosenAgent);
        return;
    }
    haters.clear();
    annoyeders.clear();
    snapshotOwnTraits(*this);
    const bool quiet = quietPossessor(*this);
    for (const Ref<Agent> x : gc->agentList) {
        if (inWitnessRange(*x, user)) {
            const std::string hostRelation = x->relationships->GetRel(chosenAgent);
            // Holds the relation as it was before the loop changes it. The tests for hate further
            // down ask GetRel again, because a neutral witness may have become "Annoyed" in
            // between.
            const std::string ownRelation = x->relationships->GetRel(agent);
            const bool sees = seesByRecord(*x, agent);
            if (ownRelation == "Hateful" && sees) {
                haters.add(x);
            }
            if (hostRelation != "Submissive") {
                // A neutral witness who sees it becomes annoyed with 2 strikes. If that witness
                // was also "Aligned" with the host, it passes the next test too and ends up in
                // both lists.
                if (ownRelation == "Neutral" && !quiet && sees && !x->zombified && !x->ghost && !x->hiddenInObject) {
                    x->relationships->SetRel(agent, "Annoyed");
                    x->relationships->SetStrikes(agent, kWitnessStrikes);
                    annoyeders.add(x);
                } else if (ownRelation == "Annoyed" && sees) {
                    annoyeders.add(x);
                }
            }
            const bool mayHate = x != agent && !quiet && sees;
            // Friends of the host hate the possessor unless they stand as close to it. A witness
            // "Aligned" with the host but only "Loyal" to the possessor becomes a hater; one who
            // is "Loyal" to both does not.
            if (mayHate && hostRelation == "Aligned" && x->relationships->GetRel(agent) != "Aligned") {
                haters.add(x);
            } else if (mayHate && hostRelation == "Loyal" &&
                       !oneOf(x->relationships->GetRel(agent), {"Aligned", "Loyal"})) {
                haters.add(x);
            }
        }
    }
    // Has to precede Possess, which destroys the host on the server. The possessor gains the
    // host's slaves and also becomes a slave of the host's owners.
    takeOverSlaves(chosenAgent, agent);
    shareOwners(chosenAgent, agent);
    if (gc->serverPlayer) {
        Possess(chosenAgent);
    }
    user.objectMult->SpecialAbility("Possess", chosenAgent, host.agentName());
}

namespace {

/// The steps of taking over a host body, in the order they must run.
struct Possession {
    // effects, user and self all lead to the same agent; self is the form passed to calls that
    // take a Ref.
    StatusEffects& effects;
    Agent& user;
    Ref<Agent> self;
    Ref<Agent> host;
    // These three are read in prepare, before the change, because finish needs the old answers
    // when giant size and the host's ownership can no longer be looked up.
    bool controls = false;
    bool wasGiant = false;
    bool hostWasSlave = false;

    void prepare() {
        logInfo("POSSESS");
        host->beingPossessed = true;
        if (user.agentName() == "Custom") {
            effects.customShapeShifter = true;
            effects.customShapeShifterOriginalName = user.agentRealName;
        }
        // On a client the snapshot is taken here as well, for the local player.
        if (!gc->serverPlayer && user.localPlayer) {
            snapshotOwnTraits(effects);
        }
        // The trait list before the change. becomeHost compares against it to find out what the
        // host's type added.
        effects.tempTraitListPossessed1 = ownTraits(effects);
        controls = controlsBody(user);
        wasGiant = effects.hasStatusEffect("Giant");
        hostWasSlave = !host->slaveOwners.empty();
        if (host->objectMultAgent->mindControlled()) {
            host->relationships->StopMindControl();
        }
        effects.ExitBox(false);
        effects.RemoveInvisibleLimited();
        user.shirtless = false;
        user.pantsless = false;
        revertIndicator(user);
        resetCharacterSheet(user);
        host->StopInteraction();
        // The host's armour is marked as not worn before finish copies its inventory, so no item
        // arrives already flagged as equipped.
        for (const Shared<InvItem>& armour : {host->inventory->equippedArmor, host->inventory->equippedArmorHead}) {
            if (armour) {
                armour->equipped = false;
            }
        }
        // Passed from the host to the possessor and switched off again in leaveBodyBehind.
        if (host->objectMultAgent->defaultSwimming()) {
            user.objectMultAgent->setDefaultSwimming(true);
        }
        saveChargeAndAddiction(effects);
    }

    void moveIntoHost() {
        // The first effect must be spawned before the move, or both would appear at the host's
        // position.
        gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
        gc->spawnerMain->SpawnParticleEffect("Hack2", host->tr->position());
        user.tr->setPosition(host->tr->position());
        user.tr->setRotation(host->tr->rotation());
        gc->audioHandler->Play(self, "Possess");
        dropAbility(user);
        user.possessing = true;
        // The player's own stats and relationships go to the backup while they are still its own.
        // The host's special inventory is parked there too, and becomeSelf hands it to the body
        // left behind.
        if (const Ref<Agent> backup = user.isPlayer != 0 ? takeBackup(user) : Ref<Agent>()) {
            backup->relationships->CopyImportantStats(self);
            backup->relationships->CopyRelationships(self);
            backup->healthMax = user.healthMax;
            backup->relationships->CopySpecialInvDatabase(host);
        }
        for (const char* trait : {"Diminutive", "Naked", "NoFollowers"}) {
            effects.RemoveTrait(trait);
        }
        removeCreationTraits(effects);
    }

    // Everything here reads from the host, so the host must still exist; finish is the step that
    // removes it.
    void becomeHost() {
        const bool invisible = user.invisible;
        // The possessor's size effects end before the change. finish still runs BecomeNormal for a
        // former giant, relying on wasGiant from prepare.
        for (const char* size : {"Giant", "Shrunk"}) {
            if (effects.hasStatusEffect(size)) {
                effects.RemoveStatusEffect(size);
            }
        }
        // The flag is parked for the length of the possession. becomeSelf gives it back, except to
        // a custom character.
        if (user.objectMultAgent->superSpecialAbility()) {
            effects.hadSuperSpecialAbilityPossess = true;
            user.objectMultAgent->setSuperSpecialAbility(false);
        }
        // The character data must be in place before TransformAgent is asked for "Custom".
        if (host->agentName() == "Custom" && user.localPlayer) {
            user.customCharacterData = host->customCharacterData;
        }
        gc->spawnerMain->TransformAgent(self, host->agentName(), {.transformationType = "Possessing"});
        if (invisible) {
            user.SetInvisible(true);
        }
        if (gc->serverPlayer) {
            user.relationships->CopyRelationships(host);
        }
        user.relationships->CopyImportantStats(host);
        // The stats just copied can carry zero health. It is raised to the maximum and logged, so
        // that the possessor does not start out with none.
        if (user.health == 0) {
            logError("POSSESS 0 HEALTH {} - {} - {} - {}", user.node()->name, user.healthMax, user.isPlayer,
                     user.localPlayer);
            user.health = user.healthMax;
            refreshHealthBars(user);
        }
        // Gathers the traits that came with the change: those held now but absent from the list
        // taken in prepare. restoreOwnTraitsAfterHost removes exactly these first. The list is
        // cleared beforehand so nothing remains from an earlier possession.
        effects.tempTraitListPossessed2.clear();
        const List<Shared<Trait>> now = ownTraits(effects);
        for (int i = 0; i < now.size(); i++) {
            if (!effects.tempTraitListPossessed1.contains(now[i])) {
                effects.tempTraitListPossessed2.add(now[i]);
            }
        }
        logInfo("Possession Check: {} - {} - {}", effects.tempTraitListFilled, effects.tempTraitListPossessed2.size(),
                traitNames(effects.tempTraitListPossessed2));
        gc->poolsScene->agentIterator++;
    }

    void finish() {
        // Items must be copied before the host is destroyed below. The possessingAndDestroying
        // flag is also raised first, so that it is already set while DestroyMe runs.
        if (gc->serverPlayer) {
            user.inventory->CopyAllFromOtherAgent(host);
        }
        host->possessingAndDestroying = true;
        if (gc->serverPlayer) {
            host->DestroyMe(false);
        } else {
            // A client only hides the host; destroying it is left to the server.
            host->node()->setActive(false);
        }
        if (controls) {
            if (user.isPlayer != 0 && user.mainGUI && user.mainGUI->invInterface) {
                user.mainGUI->invInterface->justPressedAttackOnInterface = true;
            }
            user.SetEndurance(user.enduranceStatMod);
        }
        // Runs before alignGenericAgents, which leaves the listed witnesses out.
        applyWitnesses(effects);
        if (gc->serverPlayer) {
            alignGenericAgents(effects, user.agentName());
        }
        putOnSlaveHelmet(user, hostWasSlave);
        dropForbiddenWeapon(effects);
        if (wasGiant) {
            effects.start(effects.BecomeNormal(), "BecomeNormal");
        }
        if (user.agentHitboxScript) {
            user.agentHitboxScript->SetUsesNewHead();
        }
        setEyes(user, "Red");
        user.FindSpeed();
        refreshBody(user);
        renewDanger(user, false);
        if (user.localPlayer) {
            effects.start(effects.Possess2(), "Possess2");
        }
    }
};

}  // namespace

// The order carries the data: prepare records the old state, moveIntoHost stores the backup,
// becomeHost takes over type and stats, and finish copies the items and removes the host. A step
// that reads the host cannot move behind finish.
void StatusEffects::Possess(Ref<Agent> chosenAgent) {
    Possession step{*this, *agent, agent, chosenAgent};
    step.prepare();
    step.moveIntoHost();
    step.becomeHost();
    step.finish();
}

// Raises a flag for 0.4 seconds and drops it again. MechTransform starts the same routine after
// climbing in.
Routine StatusEffects::Possess2() {
    recentlyPossessed = true;
    co_await seconds(kRecentlyPossessed);
    recentlyPossessed = false;
}

// A shorter change that needs only the name of the type. It strips the same traits as
// moveIntoHost, but has no host to read from, takes no backup and deals with no witnesses.
void StatusEffects::PossessClientLight(std::string agentType) {
    Agent& user = *agent;
    for (const char* trait : {"Diminutive", "Naked", "NoFollowers"}) {
        RemoveTrait(trait);
    }
    removeCreationTraits(*this);
    user.shirtless = false;
    user.pantsless = false;
    user.possessing = true;
    gc->spawnerMain->TransformAgent(agent, std::move(agentType), {.transformationType = "Possessing"});
    if (user.agentHitboxScript) {
        user.agentHitboxScript->SetupBodyStrings();
    }
    setEyes(user, "Red");
    refreshBody(user);
}

void StatusEffects::CantPossess() {
    agent->SayDialogue("TooImportantToPossess");
    gc->audioHandler->Play(agent, "CantDo");
}

void StatusEffects::DepossessStart(Shared<InvItem> item, bool isDead) {
    // Compares the time without recording it. Depossess makes the same test and is the one that
    // stores the new time; storing it here would make that call return at once.
    if (Time::time() - lastDepossessTime < kDepossessGap) {
        return;
    }
    // Witnesses are gathered while the agent still wears the host's body. They are applied in
    // Depossess, after the body has been left.
    collectWitnesses(*this);
    for (const Ref<Agent> x : gc->agentList) {
        // Slaves that are not marked gotSlaveLegit lose party, job and leader here but keep their
        // owner for now; handOverSlaves moves them to the body.
        if (!x->slaveOwners.contains(agent) || x->gotSlaveLegit) {
            continue;
        }
        x->relationships->LeaveParty(agent);
        x->jobCode = jobType::None;
        x->job.clear();
        x->jobBig.clear();
        x->jobBigCode = jobType::None;
        x->SetFollowing({});
        x->SetTraversable("");
        x->killsForEmployer = 0;
    }
    logInfo("HATERS: {}", haters.size());
    Depossess(std::move(item), isDead);
}

namespace {

/// The steps of leaving a host body and turning back into the possessor's own type.
struct Depossession {
    StatusEffects& effects;
    Agent& user;
    Ref<Agent> self;
    bool isDead = false;
    // The type of the host, saved before becomeSelf replaces the agent's name. It decides what
    // body is spawned and whether a zombie's danger has to end.
    std::string hostType;
    bool wasGiant = false;
    Shared<InvItem> slaveHelmet;
    bool formerSlave = false;
    // Stays empty on a client, after a fall into a hole, or when the spawn fails, so each later
    // step has to test it before use.
    Ref<Agent> body;

    std::string ownType() const { return effects.customShapeShifter ? "Custom" : "ShapeShifter"; }

    void prepare() {
        hostType = user.agentName();
        user.enforcer = false;
        if (!effects.customShapeShifter) {
            user.shirtless = true;
            user.pantsless = true;
            setEyes(user, "Red");
        }
        revertIndicator(user);
        resetCharacterSheet(user);
        wasGiant = effects.hasStatusEffect("Giant");
        // The helmet is looked up only while the agent has owners; it is handed to the body a
        // frame later by ExchangeSlaveHelmet.
        if (!user.slaveOwners.empty()) {
            slaveHelmet = user.inventory->FindItem("SlaveHelmet");
        }
        formerSlave = user.agentRealName == gc->nameDB->GetName("FormerSlave", "Agent");
    }

    void leaveBodyBehind() {
        const bool fell = user.fellInHole();
        // After a fall into a hole no body is left and the possessor is not moved aside.
        if (gc->serverPlayer && !fell) {
            body = gc->spawnerMain->SpawnAgent(user.tr->position(), self, hostType,
                                               {.spawnType = "DepossessedAgent", .cameFromAgent = self});
            if (body) {
                // The body reacts to those who see it leave before its first update, so it must know where it stands.
                body->curPosition = body->tr->position().xy();
                // The possessor still carries the host's stats at this point, so the body gets
                // them back. After becomeSelf they would be the shape-shifter's own.
                body->relationships->CopyImportantStats(self);
                body->formerPossessor = self;
            }
        }
        if (!fell) {
            // The body keeps the spot and the possessor steps between 0.32 and 0.96 away from it.
            // curPosition is written by hand along with the transform, because the witness range
            // test later in the same call works with the agent's position.
            const Vec2 aside = gc->tileInfo->FindLocationNearLocation(user.curPosition, self, kBodyNear, kBodyFar,
                                                                      {.accountForObstacles = true});
            user.tr->setPositionXY(aside);
            user.curPosition = aside;
            gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
        }
        if (body) {
            body->wasPossessed = true;
            gc->spawnerMain->SpawnParticleEffect("Hack2", body->tr->position());
        }
        if (user.objectMultAgent->defaultSwimming()) {
            user.objectMultAgent->setDefaultSwimming(false);
            if (user.agentHitboxScript) {
                user.agentHitboxScript->SetupBodyStrings();
            }
        }
    }

    void becomeSelf() {
        gc->audioHandler->Play(self, "Depossess");
        dropAbility(user);
        user.possessing = false;
        user.wasPossessing = true;
        const bool invisible = user.invisible;
        // A custom character gets false whatever was parked. The parked value is cleared right
        // after, so it cannot leak into the next possession.
        const bool superSpecial = effects.customShapeShifter ? false : effects.hadSuperSpecialAbilityPossess;
        effects.hadSuperSpecialAbilityPossess = false;
        user.objectMultAgent->setSuperSpecialAbility(superSpecial);
        if (!gc->serverPlayer) {
            user.objectMult->CmdSetSuperSpecial(superSpecial);
        }
        gc->spawnerMain->TransformAgent(self, ownType(), {.transformationType = "Possessing"});
        // The change back to "Custom" is followed by giving the Possess ability explicitly; the
        // plain "ShapeShifter" path does not do this.
        if (effects.customShapeShifter) {
            if (user.localPlayer && user.inventory->buffDisplay) {
                user.inventory->buffDisplay->AddSpecialAbility();
            }
            effects.GiveSpecialAbility("Possess");
        }
        if (invisible) {
            user.SetInvisible(true);
        }
        // Started here, but it waits a frame before doing anything, so wasPossessing stays true
        // for the rest of Depossess.
        effects.start(effects.Depossess2(body), "Depossess2");
        if (body) {
            // Slaves that will go over to the body lose their employer before the relationships
            // are copied.
            for (const Ref<Agent> x : gc->agentList) {
                if (x->slaveOwners.contains(self) && !x->gotSlaveLegit) {
                    x->SetEmployer({});
                }
            }
            // The body must receive these relationships before RestoreBackupRelationships below
            // gives the possessor its own again. An error is logged and the remaining steps still
            // run.
            if (!guarded("CopyRelationships Error in Depossess function: ", self,
                         [&] { body->relationships->CopyRelationships(self); })) {
                logError("CopyRelationships Error in Depossess function: {} - {}", user.node()->name,
                         body->node()->name);
            }
        }
        // In multiplayer the restore needs a body; otherwise it also runs without one, with the
        // agent itself as the argument.
        if (!gc->multiplayerMode || body) {
            user.relationships->RestoreBackupRelationships(body ? body : self);
        }
        if (const Ref<Agent> backup = user.isPlayer != 0 ? heldBackup(user) : Ref<Agent>()) {
            // The backup is given the possessor's own type name before its stats are copied back.
            // It also returns the host's special inventory to the body, and must be read before
            // giveBackSpare.
            backup->setAgentName(ownType());
            user.relationships->CopyImportantStats(backup);
            if (body) {
                body->relationships->CopySpecialInvDatabase(backup);
            }
        }
        giveBackSpare(user);
        if (user.localPlayer && user.mainGUI && user.mainGUI->invInterface) {
            user.mainGUI->HideInventory();
        }
    }

    void settleBody() {
        if (!body) {
            return;
        }
        // If the host died, the body is laid out as dead here. It is turned by 180 degrees when
        // the possessor's whole body is mirrored, that is, when its x scale is -1.
        if (isDead) {
            body->health = 0;
            const bool mirrored = user.wholeBody && user.wholeBody->node()->localScale().x == -1;
            body->tr->setRotation(mirrored ? 180 : 0);
            if (!guarded("SetupDeath Error in Depossess(): ", self,
                         [&] { body->statusEffects->SetupDeath({}, false, true); })) {
                logError("SetupDeath Error in Depossess(): {} - {}", user.node()->name, body->node()->name);
            }
            refreshBody(*body);
            if (body->extraLight) {
                body->extraLight->setLocalPosition(kDeadLightPosition);
            }
        }
        // Animators here are never culled, so the body keeps moving off screen without being told to.
        if (!gc->ending || !gc->ending->enabled()) {
            body->statusEffects->AddStatusEffect("Dizzy");
        }
        // Runs the body's image and late updates by hand, so that it is in its proper pose within
        // this same call.
        refreshBody(*body);
        body->SetImageAngle();
        body->AgentLateUpdate();
        body->melee->MeleeLateUpdate();
        body->gun->GunLateUpdate();
        if (body->objectSprite) {
            body->objectSprite->MouseExitAgent();
        }
        body->curPosition = body->tr->position().xy();
    }

    void witnessesSeeBody() {
        // Asked after becomeSelf, when a parked super special ability counts again.
        if (!body || quietPossessor(effects)) {
            return;
        }
        for (const Ref<Agent> x : gc->agentList) {
            if (x == self || x == body || !inWitnessRange(*x, user)) {
                continue;
            }
            // Both directions are needed, as the code below restores each side's relation; if
            // either record is missing the pair is skipped.
            const Shared<Relationship> toBody = x->relationships->GetRelationship(body);
            const Shared<Relationship> fromBody = body->relationships->GetRelationship(x);
            if (!toBody || !fromBody) {
                continue;
            }
            // Line of sight is tested fresh, since the body was only just spawned. Someone in
            // combat is tested all round.
            const bool sees = x->inCombat ? x->movement->HasLOSAgent360(body) : x->movement->HasLOSAgent(body);
            if (!sees) {
                continue;
            }
            const std::string xInitial = toBody->initialRelType;
            const std::string bodyInitial = fromBody->initialRelType;
            if (x->employer == self) {
                effects.start(effects.EmployerDepossess(x, body), "EmployerDepossess");
            }
            // A friend of the body makes peace with it in both directions, using the friend's
            // initial relation for both, and becomes a hater of the possessor. Depossess calls
            // applyWitnesses right after this step, so the addition still takes effect.
            if (oneOf(xInitial, {"Aligned", "Loyal"})) {
                x->relationships->SetRelHate(body, 0);
                body->relationships->SetRelHate(x, 0);
                x->relationships->SetRel(body, xInitial);
                body->relationships->SetRel(x, xInitial);
                effects.haters.add(x);
                continue;
            }
            // Otherwise the sides are reset separately, and "Submissive" or "Hateful" is left as
            // it stands. If the witness began as "Neutral" and the body as "Hateful", the witness
            // returns to neutral with no hate while the body's relation is unchanged.
            if (!oneOf(xInitial, {"Submissive", "Hateful"})) {
                x->relationships->SetRelHate(body, 0);
                x->relationships->SetRel(body, xInitial);
            }
            if (!oneOf(bodyInitial, {"Submissive", "Hateful"})) {
                body->relationships->SetRelHate(x, 0);
                body->relationships->SetRel(x, bodyInitial);
            }
        }
    }

    void restoreOwnTraitsAfterHost() {
        logInfo("Possession Check 2: {} - {}", effects.tempTraitListFilled, effects.tempTraitListPossessed2.size());
        // Without a snapshot there would be nothing to put back, so the current traits are kept.
        if (!effects.tempTraitListFilled) {
            return;
        }
        const List<Shared<Trait>> gained = effects.tempTraitListPossessed2;
        for (int i = 0; i < gained.size(); i++) {
            effects.RemoveTrait(gained[i]->traitName, true);
        }
        logInfo("Possession Check 3: {} - {} - {} - {}", effects.TraitList.size(), effects.tempTraitListFilled,
                gained.size(), traitNames(gained));
        // After the host's traits, whatever is left goes too. Index 0 is taken each time because
        // the list shrinks from the front; the own traits are then put back onto an empty list.
        for (int removals = 0; removals < kMostTraitRemovals && !effects.TraitList.empty(); removals++) {
            effects.RemoveTrait(effects.TraitList[0]->traitName, true);
        }
        effects.TraitList.clear();
        if (user.localPlayer && effects.myTraitDisplay) {
            effects.myTraitDisplay->RefreshStatusEffectText();
        }
        const List<Shared<Trait>> own = effects.tempTraitList;
        restoreOwnTraits(effects);
        logInfo("Possession Check 4: {} - {}", own.size(), traitNames(own));
        // Restoring the traits can bring a size effect along, so both are removed after that and
        // not before.
        for (const char* size : {"Giant", "Shrunk"}) {
            if (effects.hasStatusEffect(size)) {
                effects.RemoveStatusEffect(size);
            }
        }
        if (effects.hasTrait("Naked")) {
            effects.RemoveTrait("AboveTheLaw");
        }
        // The charge and addiction effects are ended without showing text for them.
        for (const char* effect :
             {"Withdrawal", "FeelingGood", "ChargeLevel4", "ChargeLevel3", "ChargeLevel2", "ChargeLevel1"}) {
            if (effects.hasStatusEffect(effect)) {
                effects.RemoveStatusEffect(effect, {.showText = false});
            }
        }
        effects.RemoveTrait("UpperCrusty");
    }

    void handOverSlaves() {
        if (body) {
            // The loop goes over a list of its own, because it removes entries from
            // user.slavesOwned on the way. Slaves marked gotSlaveLegit stay with the possessor.
            const List<Ref<Agent>> slaves = user.slavesOwned;
            for (const Ref<Agent> slave : slaves) {
                if (slave->gotSlaveLegit) {
                    continue;
                }
                user.slavesOwned.remove(slave);
                slave->slaveOwners.remove(self);
                slave->slaveOwners.add(body);
                body->slavesOwned.add(slave);
                slave->SetEmployer({});
                slave->SetFollowing(body);
                sendSlaveOwners(slave);
            }
            // The agent's real name said it was a former slave, so the body takes that name over.
            if (formerSlave) {
                body->agentRealName = gc->nameDB->GetName("FormerSlave", "Agent");
            }
        }
        if (gc->serverPlayer) {
            if (body) {
                if (slaveHelmet) {
                    effects.start(effects.ExchangeSlaveHelmet(body, slaveHelmet), "ExchangeSlaveHelmet");
                }
                // Has to come before ClearSlaveOwners; the other way round there would be no
                // owners left to pass to the body.
                shareOwners(self, body);
            }
            if (!user.slaveOwners.empty()) {
                user.ClearSlaveOwners();
                sendSlaveOwners(self);
            }
        } else if (user.inventory->equippedArmorHead &&
                   user.inventory->equippedArmorHead->invItemName == "SlaveHelmet") {
            user.inventory->equippedArmorHead = {};
        }
        // A weapon the host could use may be barred to the possessor's own type, so the local
        // player falls back to the fist.
        if (user.localPlayer && user.inventory->equippedWeapon &&
            !user.inventory->DetermineIfCanUseWeapon(user.inventory->equippedWeapon)) {
            user.inventory->EquipWeapon(user.inventory->fist);
        }
    }

    void coopPlayersSeeBody() {
        // Applies only with several players, and not to a zombified body.
        if (!body || body->zombified || !(gc->localCoop() || gc->multiplayerMode)) {
            return;
        }
        const bool quiet = quietPossessor(effects);
        for (const Ref<Agent> player : gc->playerAgentList) {
            // The distance at which the body notices a player shrinks with hardToSeeFromDistance:
            // a range of 10 and a value of 2 leave 5, and a player at exactly 5 is already out.
            if (distance(player->curPosition, body->curPosition) >= body->LOSRange / player->hardToSeeFromDistance ||
                !body->movement->HasLOSPosition360(player->tr->position())) {
                continue;
            }
            if (!guarded("Error setting Depossessed Hate: ", player, [&] {
                    // Runs once for each direction, so player and body always end with the same
                    // relation to each other: neutral with no hate for a quiet possessor, hateful
                    // otherwise.
                    for (const auto& [a, b] : {std::pair{player, body}, std::pair{body, player}}) {
                        if (quiet) {
                            a->relationships->SetRel(b, "Neutral");
                            a->relationships->SetRelHate(b, 0);
                        } else {
                            a->relationships->SetRel(b, "Hateful");
                            a->relationships->AddRelHate(b, kWitnessHate);
                        }
                    }
                })) {
                logError("Error setting Depossessed Hate: {} - {}", player->node()->name, body->node()->name);
            }
        }
    }

    void finish() {
        // Looked up after the change back, so the count lands on the possessor's own ability: 2
        // with the super special ability or the shorter-cooldown trait, otherwise 5.
        if (const Shared<InvItem> ability = user.inventory->equippedSpecialAbility) {
            const bool shorter =
                user.objectMultAgent->superSpecialAbility() || effects.hasTrait("PossessShorterCooldown");
            ability->invItemCount = shorter ? kShortCooldown : kCooldown;
        }
        user.FindSpeed();
        if (gc->serverPlayer) {
            if (hostType == "Zombie" && user.danger && !user.hasDangerMajorMinor) {
                user.danger->DestroyLate();
            }
            if (user.hasDangerMajorMinor) {
                gc->spawnerMain->SpawnDanger(self, "MajorMinor", "Huge");
            }
        }
        if (wasGiant) {
            effects.start(effects.BecomeNormal(), "BecomeNormal");
        }
        if (effects.customShapeShifter && user.customCharacterData) {
            setEyes(user, user.customCharacterData->eyesColorName);
        }
        user.usesNewHead = false;
        user.hasSpecialAbilityArm2 = false;
        // The gun's second arm may still wear the host's special weapon sleeve; the next host chooses its own.
        for (const Ref<SpriteRenderer>& arm :
             {user.gun->arm2Sprite, user.melee->realArm2Sprite, user.melee->realArm2HSprite}) {
            if (arm) {
                arm->setSprite("Arm");
            }
        }
        user.gun->didSetArm2SpriteSpecial = false;
        refreshBody(user);
        // A living body has its nodes turned upright. A dead one is left out, so the pose given in
        // settleBody stays.
        if (body && !body->dead()) {
            for (const Ref<Node>& node : {body->agentSpriteContainer, body->agentSpriteTransform,
                                          body->agentItemColliderTr, body->agentMouseBoxTr}) {
                if (node && (node != body->agentMouseBoxTr || !gc->consoleVersion)) {
                    node->setLocalRotation(0);
                }
            }
            if (user.isPlayer != 0 && body->interactionHelper) {
                body->interactionHelper->node()->setLocalRotation(0);
            }
        }
        if (user.localPlayer) {
            effects.start(effects.RecentlyDepossessed(), "RecentlyDepossessed");
        }
        if (body) {
            // Physics and colliders are switched on for the body whether it is alive or dead.
            for (const Ref<RigidBody>& rb :
                 {body->rigidBody2D, body->agentColliderNormalRb, body->agentColliderDeadRb}) {
                if (rb) {
                    rb->setSimulated(true);
                }
            }
            for (const Ref<BoxCollider>& collider : {body->agentColliderNormal, body->agentColliderDead}) {
                if (collider) {
                    collider->setEnabled(true);
                }
            }
        }
    }
};

}  // namespace

void StatusEffects::Depossess(Shared<InvItem> item, bool isDead) {
    (void)item;  // whichever item asked, the way back is the same
    if (Time::time() - lastDepossessTime < kDepossessGap) {
        return;
    }
    lastDepossessTime = Time::time();
    gc->deprocessTimer = 0;
    // Follows a fixed order: the body takes stats and relationships before the possessor gets its
    // own back, witnesses are judged before applyWitnesses, and traits return before the weapon
    // check and the cooldown, which depend on them.
    Depossession step{*this, *agent, agent, isDead};
    step.prepare();
    step.leaveBodyBehind();
    step.becomeSelf();
    step.settleBody();
    step.witnessesSeeBody();
    applyWitnesses(*this);
    step.restoreOwnTraitsAfterHost();
    step.handOverSlaves();
    step.coopPlayersSeeBody();
    step.finish();
}

Routine StatusEffects::Depossess2(Ref<Agent> depossessedAgent) {
    co_await nextFrame();
    agent->wasPossessing = false;
    // Only the body left by a custom character turns on its former possessor, and not if that
    // possessor is quiet. This comes a frame later, after the relationship steps in Depossess.
    if (depossessedAgent && customShapeShifter && !quietPossessor(*this)) {
        depossessedAgent->relationships->SetRel(agent, "Hateful");
        depossessedAgent->relationships->AddRelHate(agent, kWitnessHate);
    }
    co_await seconds(kChargeForgetDelay);
    // If a new possession began within that second, the saved charge and addiction belong to it
    // and must stay.
    if (!agent->possessing) {
        forgetChargeAndAddiction(*this);
    }
}

// Waits a frame so that the mutual hate is written after Depossess has finished with
// relationships. It applies only to an employee whose first relation to the body was "Aligned" or
// "Loyal".
Routine StatusEffects::EmployerDepossess(Ref<Agent> curAgent, Ref<Agent> depossessedAgent) {
    co_await nextFrame();
    guarded("EmployerDepossess", agent, [&] {
        const Shared<Relationship> record = curAgent->relationships->GetRelationship(depossessedAgent);
        if (record && oneOf(record->initialRelType, {"Aligned", "Loyal"})) {
            curAgent->relationships->SetRel(agent, "Hateful");
            curAgent->relationships->AddRelHate(agent, kWitnessHate);
            agent->relationships->SetRel(curAgent, "Hateful");
            agent->relationships->AddRelHate(curAgent, kWitnessHate);
        }
    });
}

Routine StatusEffects::ExchangeSlaveHelmet(Ref<Agent> depossessedAgent, Shared<InvItem> mySlaveHelmet) {
    co_await nextFrame();
    // The flag is raised only around taking the helmet off, so that the unequip runs as part of
    // leaving a body. The helmet is added to the body first and removed from the possessor's
    // inventory last.
    agent->wasPossessing = true;
    agent->inventory->UnequipArmorHead(false);
    agent->wasPossessing = false;
    if (depossessedAgent) {
        depossessedAgent->inventory->AddItem(mySlaveHelmet);
    }
    agent->inventory->DestroyItem(mySlaveHelmet);
}

// Used after leaving a host and after climbing out of a mech; the flag lasts 0.2 seconds.
Routine StatusEffects::RecentlyDepossessed() {
    recentlyDepossessed = true;
    co_await seconds(kRecentlyDepossessed);
    recentlyDepossessed = false;
    logInfo("[Mech] 当前玩家血量 agent{}", agent->health);
}

// Waits until the possession is over, so the loss hits the agent's own health and not the host's.
Routine StatusEffects::ChangeHealthAfterPossessing() {
    while (agent->possessing) {
        co_await nextFrame();
    }
    // Takes 15 but leaves at least 1: 40 becomes 25, while 15 and 10 both end at 1, since 15 is
    // not above 15 and the change is then 1 minus the health.
    ChangeHealth(agent->health > kDeathPenalty ? -kDeathPenalty : 1 - agent->health);
}

}  // namespace gorvanth
