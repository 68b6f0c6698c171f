// The death sequence: how a body becomes dead or knocked out, what it tells the rest of the game, and when a run ends.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/death_steps.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/target_image.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "text/name_db.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Player numbers start at 1 and 0 marks a non-player, which is why the index handed to the input
// code later is isPlayer - 1.
bool isPlayer(const Agent& agent) {
    return agent.isPlayer >= 1;
}

// A null reference counts as not a player, so callers can pass lastHitByAgent and similar fields
// without testing them first.
bool isPlayer(const Ref<Agent>& agent) {
    return agent && agent->isPlayer >= 1;
}

// Decides whether a dead player's body may burn: in a shared game fireOnDeath spawns no fire on
// it.
bool sharedGame() {
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

/// The host's player sends an early unlock to the other peers of an online game after granting it here.
void unlockEarlyForAll(std::string name) {
    // The grant on this machine is unconditional; a guest or a solo game stops here and sends
    // nothing.
    gc->unlocks->DoUnlockEarly(name, "Extra");
    if (gc->serverPlayer && gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcUnlockAllEarly(name, "Extra");
    }
}

/// One of the failsafe passes after the bulk removal: a record that should have gone is removed again, or torn out.
template <class Record>
void removeLeftover(List<Shared<Record>>& list, std::string_view name, std::string_view firstError,
                    std::string_view secondError, const std::function<void()>& remove) {
    // Finding a match at all is the anomaly, so firstError is logged even when remove() succeeds.
    // If remove() throws, the record is taken straight out of the list and secondError is logged
    // instead.
    for (int i = 0; i < list.size(); i++) {
        // Holding the shared record by value keeps it alive for the fallback removal, even if
        // remove() got partway before it threw.
        const Shared<Record> record = list[i];
        const std::string& recordName = [&]() -> const std::string& {
            if constexpr (std::is_same_v<Record, Trait>) {
                return record->traitName;
            } else {
                return record->statusEffectName;
            }
        }();
        if (recordName != name) {
            continue;
        }
        try {
            remove();
            logError("{}", firstError);
        } catch (...) {
            list.remove(record);
            logError("{}", secondError);
        }
        // Leaving after the first match matters because the list has just been changed under the
        // loop's index. A second record of the same name would stay.
        return;
    }
}

// One run of the death sequence, built by SetupDeath with everything the steps share. The steps
// pass data through the agent's fields, so their order carries meaning: the dead flags are set
// first, then run() settles whether the body comes back, and the later steps for stripping, drops,
// the mayor, fire and chat read that result. Work that must wait for later frames is handed to
// routines through effects.start and goes on after run() has returned.
struct DeathStep {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;
    Ref<PlayfieldObject> damager;
    bool killedOnClient;
    bool noSFX;

    // Reads the live flag rather than a value saved at the start, because run() may clear it for a
    // helmet wearer or a hidden shape-shifter. A step placed before those two checks could see a
    // different answer from one placed after them.
    bool resurrecting() const { return agent.resurrect; }

    void run() {
        if (gc->multiplayerMode) {
            agent.objectMult->SetupDeath(agent.KnockedOut(), agent.arrested(), agent.resurrect, noSFX);
        }
        agent.Say("");
        // Set before the steps below because some of them depend on it: levelClearCheck would
        // otherwise count this body as a living agent, and bananaPeel asks for dead() before it
        // grants anything.
        agent.setDead(true);
        agent.justDied = true;
        agent.justDied2 = true;
        agent.fakeDead = false;
        if (!gc->serverPlayer && !isPlayer(agent)) {
            agent.diedOnClient = true;
            // Seen here first: the flag is not sent back to the server.
            const std::uint64_t pending = agent.oma->changeMask;
            agent.oma->setDead(true);
            // Putting the saved mask back drops the mark for the dead flag but keeps changes that
            // were already waiting to be sent. Clearing the mask to zero would lose those as well.
            agent.oma->changeMask = pending;
        }
        effects.start(effects.JustDiedChange(), "JustDiedChange");
        if (agent.agentHitboxScript) {
            agent.agentHitboxScript->MustRefresh();
        }
        gc->audioHandler->StopSoundsOnDeath(self);
        effects.start(effects.EndJustHitByAgent(), "EndJustHitByAgent");
        agent.bulletsCanPass = true;
        putAwayGun();
        const Ref<InvDatabase> inventory = agent.inventory;
        const auto headArmor = [&] {
            return inventory->equippedArmorHead ? inventory->equippedArmorHead->invItemName : std::string();
        };
        // A zombified wearer of this helmet loses both the return and the zombie state. It is then
        // treated as a body that stays dead, and stripForGood runs the helmet's own handling in
        // ExplodeAfterDeathChecks.
        if (agent.zombified && headArmor() == "SlaveHelmet") {
            agent.resurrect = false;
            agent.zombified = false;
        }
        agent.relationships->StopAgentsUnderMindControl();
        // A hidden shape-shifter's host must not rise again, since the creature is released in
        // stripForGood, and that step is skipped for a body that resurrects.
        if (agent.oma->secretShapeShifter()) {
            agent.resurrect = false;
            agent.zombified = false;
        }
        // Has to follow the two checks above, which can turn a resurrecting body into one that
        // stays dead.
        if (!resurrecting()) {
            stripForGood();
        }
        // Covers a body about to rise as a zombie that was not one already. It skipped
        // stripForGood, so its weapon, armour and head armour come off here, and it no longer
        // counts as a quest item holder.
        if (resurrecting() && agent.zombified && agent.agentName() != "Zombie") {
            inventory->UnequipWeapon(false);
            inventory->UnequipArmor(false);
            inventory->UnequipArmorHead(false);
            agent.oma->setHasQuestItem(false);
        }
        endShakedown();
        stopActing();
        if (agent.underWater() && agent.agentSpriteAnimator) {
            agent.agentSpriteAnimator->setEnabled(true);
            agent.agentSpriteAnimator->play("AgentSpriteFloatDead", 0);
        }
        if (isPlayer(agent) && agent.localPlayer) {
            gc->playerControl->SetCantPressGameplayButtons("Dead", 0, agent.isPlayer - 1);
        }
        agent.SetOpponent({});
        agent.isBattling = false;
        agent.inCombat = false;
        agent.inFleeCombat = false;
        agent.inCombatRecently = false;
        effects.RemoveAllStatusEffects(false);
        // Runs straight after RemoveAllStatusEffects, because it looks for what that call left
        // behind. Other players' bodies and non-players are not checked on this machine.
        if (isPlayer(agent) && agent.localPlayer) {
            failsafes();
        }
        leaveInteractions();
        bananaPeel();
        killerRobot();
        hitterUnlocksAndControl();
        levelClearCheck();
        // Agents that this robot was accosting still hold its agentID; -1 releases them, so they
        // don't stay tied to a dead robot.
        if (agent.copBot) {
            for (int i = 0; i < gc->agentList.size(); i++) {
                if (gc->agentList[i]->copBotAccosting == agent.agentID) {
                    gc->agentList[i]->copBotAccosting = -1;
                }
            }
        }
        dropHoistedObject();
        // Must come before hidePanels, because the spill still reads the item being dragged from
        // the inventory interface, and hidePanels hides that item.
        dropBelongings(effects, killedOnClient);
        if (isPlayer(agent)) {
            hidePanels();
        }
        endRunForPlayers(effects);
        // A knocked out body does not start the sequence even with the resurrect flag set, and
        // neither does a death reported with killedOnClient.
        if (resurrecting() && !killedOnClient && !agent.KnockedOut()) {
            effects.start(effects.ResurrectSequence(), "ResurrectSequence");
        }
        effects.FreeSlavesOnDeath();
        if (agent.gangLeader) {
            for (int i = 0; i < gc->playerAgentList.size(); i++) {
                gc->playerAgentList[i]->gangMugging = 0;
            }
            agent.objectMult->SetGangMuggingOff();
        }
        mayor();
        agent.guardingMayor = false;
        assassinationTarget();
        if (gc->serverPlayer && agent.danger) {
            agent.danger->DestroyLate();
        }
        if (!agent.bodyguardedNeed.empty()) {
            agent.bodyguardedFilledNeed = true;
            agent.bodyguardedNeed = "";
        }
        fireOnDeath();
        announce();
    }

    // Returns early for an agent without a gun, in which case the throw target image is left as it
    // is. Otherwise the second gun container goes back to its local origin before the gun is
    // hidden.
    void putAwayGun() {
        const Ref<Gun> gun = agent.gun;
        if (!gun) {
            return;
        }
        if (gun->gunContainer2Tr) {
            gun->gunContainer2Tr->setLocalPosition({});
        }
        gun->HideGun();
        if (agent.targetImageThrow) {
            agent.targetImageThrow->node()->setActive(false);
        }
    }

    /// A body that stays dead sheds its armour and weapon, joins the corpses and gives up a hidden shape-shifter.
    void stripForGood() {
        agent.inventory->UnequipArmor(true);
        // This step looks at the head armour, which is why stripForGood does not take that off
        // itself. The check decides whether a helmet stays on for its own routine or is removed at
        // once.
        effects.ExplodeAfterDeathChecks();
        agent.inventory->UnequipWeapon(false);
        if (!isPlayer(agent)) {
            gc->deadAgentList.add(self);
        }
        // A body that fell into a hole releases nobody, and its hidden shape-shifter flag stays
        // set.
        if (!agent.secretShapeShifter || agent.FellInHole()) {
            return;
        }
        // The new agent is spawned by the server alone, while the white eyes and the cleared flags
        // below are applied on whichever machine runs this.
        if (gc->serverPlayer) {
            gc->spawnerMain->SpawnAgent(agent.tr->position(), self, "ShapeShifter",
                                        {.spawnType = "SecretShapeshifter", .cameFromAgent = self});
        }
        if (const Ref<AgentHitbox> hitbox = agent.agentHitboxScript) {
            hitbox->eyesColor = hitbox->GetColorFromString("White", "Eyes");
            agent.objectSprite->agentColorDirty = true;
            hitbox->MustRefresh();
            hitbox->UpdateAnim();
        }
        agent.secretShapeShifter = false;
        agent.oma->setSecretShapeShifter(false);
    }

    void endShakedown() {
        // A zombified body counts as staying dead here although its resurrect flag may be set: the
        // person who was shaken down is gone either way.
        const bool staysDead = !resurrecting() || agent.zombified;
        if (!gc->serverPlayer || !staysDead || !agent.oma->shookDown()) {
            return;
        }
        agent.oma->setShookDown(false);
        // Turns the victim's allies in the chunk against the player behind the shakedown. It
        // compares with shookDownAgent, so it has to run before that reference is cleared below.
        for (int i = 0; i < gc->playerAgentList.size(); i++) {
            const Ref<Agent> player = gc->playerAgentList[i];
            if (player == agent.shookDownAgent) {
                agent.agentInteractions->BecomeHatefulWithAlliesAllInChunk(self, player);
            }
        }
        if (const Ref<Agent> shaker = agent.shookDownAgent) {
            shaker->objectMult->RemoveShakedownPerson(self, agent.shakedownAmount);
            agent.shookDownAgent = {};
        }
    }

    void stopActing() {
        if (agent.melee && agent.melee->meleeHitbox) {
            agent.melee->meleeHitbox->SetDisabled();
        }
        if (agent.agentItemColliderTr) {
            agent.agentItemColliderTr->setActive(false);
        }
        agent.UnTrip();
        agent.UnJump();
        agent.walking = false;
        agent.combat->specialAttackTime = 0;
        const Ref<ObjectMult> mult = agent.objectMult;
        // One flag covers several kinds of charge and does not say which sound is playing, so the
        // three possible ones are all faded. For example, a death in mid-lunge fades LungePrepare
        // and also asks for the other two.
        if (mult->chargingSpecialLunge) {
            mult->chargingSpecialLunge = false;
            for (const std::string sound : {"LungePrepare", "ZombieSpitCharge", "ProtectiveShell"}) {
                gc->audioHandler->FadeOnClients(self, sound);
            }
        }
        if (mult->chargingSpecialCharge) {
            mult->chargingSpecialCharge = false;
            gc->audioHandler->StopOnClients(self, "ChargePrepare");
        }
        agent.electrocuted = false;
    }

    void failsafes() {
        // Both names are looked up twice, among the status effects and among the traits, because a
        // record of the same name can sit in either list and each list has its own removal call.
        removeLeftover(effects.StatusEffectList, "WerewolfEffect", "Remove Werewolf Status Effect Failsafe 1",
                       "Remove Werewolf Status Effect Failsafe 2",
                       [&] { effects.RemoveStatusEffect("WerewolfEffect"); });
        removeLeftover(effects.TraitList, "WerewolfEffect", "Remove Werewolf Trait Failsafe 1",
                       "Remove Werewolf Trait Failsafe 2", [&] { effects.RemoveTrait("WerewolfEffect"); });
        removeLeftover(effects.StatusEffectList, "Enraged", "Remove Enraged Status Effect Failsafe 1",
                       "Remove Enraged Status Effect Failsafe 2", [&] { effects.RemoveStatusEffect("Enraged"); });
        removeLeftover(effects.TraitList, "Enraged", "Remove Enraged Trait Failsafe 1",
                       "Remove Enraged Trait Failsafe 2", [&] { effects.RemoveTrait("Enraged"); });
    }

    // A body that will rise keeps its interactions, but a player still leaves the range of
    // whatever was near. The local players are refreshed in either case.
    void leaveInteractions() {
        if (!resurrecting()) {
            effects.StopInteractionsDead();
        }
        if (isPlayer(agent) && agent.interactionHelper) {
            agent.interactionHelper->ExitRangeAll();
        }
        InteractionHelper::RefreshLocalPlayers();
    }

    void bananaPeel() {
        if (!agent.slippedOnBananaPeel) {
            return;
        }
        // The server credits whoever hit last. A killer on this machine is unlocked directly, a
        // remote player gets the unlock by a call to its own machine, and a non-player killer gets
        // nothing.
        if (gc->serverPlayer) {
            const Ref<Agent> killer = agent.lastHitByAgent;
            if (!killer || !agent.dead()) {
                return;
            }
            if (killer->localPlayer) {
                gc->unlocks->DoUnlock("Comedian", "Agent");
            } else if (isPlayer(killer)) {
                killer->objectMult->RpcUnlock("Comedian", "Agent");
            }
        } else if (agent.localPlayer && isPlayer(agent)) {
            gc->unlocks->DoUnlock("Comedian", "Agent");
        }
    }

    void killerRobot() {
        if (!agent.killerRobot) {
            return;
        }
        unlockEarlyForAll("KilledKillerRobot");
        if (agent.extraLight) {
            // The light is a separate object on the peers, so the host tells them to remove theirs
            // before its own is destroyed.
            if (gc->serverPlayer && gc->multiplayerMode) {
                agent.objectMult->RpcDestroyExtraLight();
            }
            destroy(agent.extraLight);
        }
    }

    void hitterUnlocksAndControl() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        if (!hitter) {
            return;
        }
        // Granted only where the werewolf is the local player, so no message to the peers is
        // needed.
        if (agent.agentName() == "Vampire" && hitter->localPlayer && isPlayer(hitter) &&
            oneOf(hitter->agentName(), {"Werewolf", "WerewolfB"})) {
            gc->unlocks->DoUnlockEarly("KillVampireAsWerewolf", "Extra");
        }
        // What follows hands a body over to a guest, so it applies to the host of an online game,
        // to a hitter that is not local and to a victim that is not a player.
        if (!gc->serverPlayer || !gc->multiplayerMode || hitter->localPlayer || isPlayer(agent)) {
            return;
        }
        // A mind-controlled hitter stands in for its controller. If the host's own player controls
        // it, control of the body stays here; with another controller it goes over as if a guest
        // had struck.
        const bool controlledByGuest =
            hitter->oma->mindControlled() && hitter->mindControlAgent && hitter->mindControlAgent != gc->playerAgent;
        const Ref<ObjectMultPlayfield> body = agent.objectMultPlayfield;
        // The two flags keep a second hand-over from starting while one is running or after it is
        // done. The routine's handle is kept on the body.
        if ((isPlayer(hitter) || controlledByGuest) && !body->clientHasControl && !body->givingClientControl) {
            body->giveClientControlCoroutine = body->start(body->GiveClientControl(hitter), "GiveClientControl");
        }
    }

    // Leaves at the first agent that still counts as alive. With a list of one player, one
    // hologram and this body, the first two are exempt and the third is already dead, so the
    // unlock is granted.
    void levelClearCheck() {
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Agent& other = *gc->agentList[i];
            if (!(other.warZoneAgent || isPlayer(other) || other.objectAgent || other.ghost || other.hologram ||
                  other.dead())) {
                return;
            }
        }
        unlockEarlyForAll("KillEveryoneInLevel");
    }

    void dropHoistedObject() {
        const Ref<ObjectReal> hoisted = agent.hoistingObject;
        if (!hoisted || agent.FellInHole()) {
            return;
        }
        // The object is moved to the body before it is destroyed, so whatever its destruction
        // causes happens where the carrier fell. A carrier that fell into a hole skips this step.
        hoisted->tr->setPosition(agent.tr->position());
        if (gc->serverPlayer) {
            hoisted->DestroyMe(true);
        } else {
            agent.objectMult->CmdDestroyHoistingObject(hoisted->objectNetID, false);
        }
        // The sounds are muted just around the switch back to bare fists, so that the dead agent
        // does not seem to pick up a weapon. The second call must follow, or later pickups would
        // stay silent.
        agent.inventory->DontPlayPickupSounds(true);
        agent.inventory->EquipWeapon(agent.inventory->fist, false);
        agent.inventory->DontPlayPickupSounds(false);
        agent.hoistingObject = {};
        agent.isHoisting = false;
        if (agent.agentHitboxScript && agent.agentHitboxScript->heldItem) {
            if (const Ref<Node> lamp = agent.agentHitboxScript->heldItem->node()->find("LampLight")) {
                lamp->setActive(false);
            }
        }
    }

    void hidePanels() {
        if (const Ref<MainGUI> mainGUI = agent.mainGUI) {
            mainGUI->HideEverything();
            mainGUI->invInterface->HideTarget();
            mainGUI->invInterface->HideDraggedItem();
        }
        if (agent.worldSpaceGUI) {
            agent.worldSpaceGUI->HideEverything();
        }
    }

    void mayor() {
        if (!agent.isMayor) {
            return;
        }
        // Releases the guards first, whatever the mayor's fate, so they stop following a body even
        // when it will resurrect.
        for (int i = 0; i < gc->agentList.size(); i++) {
            const Ref<Agent> guard = gc->agentList[i];
            if (guard->guardingMayor) {
                guard->guardingMayor = false;
                guard->SetFollowing({});
            }
        }
        const auto killMayor = [] {
            gc->unlocks->DoUnlock("KillMayor", "Extra");
            if (gc->serverPlayer && gc->multiplayerMode) {
                gc->playerAgent->objectMult->RpcUnlockAll("KillMayor", "Extra");
            }
        };
        // With resurrect false, an arrest is tested before a knockout and a knockout before death,
        // so an arrested mayor who is also knocked out reports Arrested.
        if (!resurrecting()) {
            killMayor();
            gc->ending->SetMayorTurnover(agent.arrested() ? "Arrested" : (agent.KnockedOut() ? "KnockedOut" : "Dead"));
        }
        // This test comes second, so for a zombified mayor Zombified is the last value passed,
        // whether or not he resurrects. A mayor who resurrects without being zombified reports
        // DeadWithResurrect and grants no unlock.
        if (agent.zombified) {
            killMayor();
            gc->ending->SetMayorTurnover("Zombified");
        } else if (resurrecting()) {
            gc->ending->SetMayorTurnover("DeadWithResurrect");
        }
    }

    void assassinationTarget() {
        if (!gc->serverPlayer || !agent.oma->assassinTarget()) {
            return;
        }
        const List<Ref<Agent>> gang = agent.gangMembers;
        const Ref<Agent> hitter = agent.justHitByAgent2;
        // The kill is checked for a player or for an agent with an employer, so a target brought
        // down by hired help can count too.
        if (hitter && (isPlayer(hitter) || hitter->employer)) {
            effects.start(effects.CheckAssassinTargets(hitter), "CheckAssassinTargets");
        }
        // The target's gang breaks up whoever struck the blow: members lose their gang number and
        // leader mark and get a new wandering path.
        for (int i = 0; i < gang.size(); i++) {
            const Ref<Agent> member = gang[i];
            member->gang = 0;
            member->gangLeader = false;
            member->gangMembers.clear();
            gc->tileInfo->DoWandererRepathSpecific(member);
        }
    }

    void fireOnDeath() {
        const Ref<Agent> hitter = agent.justHitByAgent2;
        // The excluded bullet types matter for this cause alone. A death with the method Fire
        // still leaves a fire when the last damager was a Water bullet, because fireDeath is
        // tested separately.
        const bool bulletFire =
            damager && damager->bulletType != bulletStatus::None && hitter &&
            hitter->statusEffects->hasTrait("BulletsCauseFire") &&
            !oneOf(damager->bulletType, {bulletStatus::Water, bulletStatus::Water2, bulletStatus::LeafBlower,
                                         bulletStatus::FireExtinguisher, bulletStatus::ResearchGun});
        const bool fireDeath = oneOf(agent.deathMethod, {"Fire", "Flamethrower", "FireSpewer"});
        // Either cause is enough, but one veto stops the fire: an already burnt or vanished body,
        // a guarded one, a player in a shared game, a body that resurrects or a death reported
        // with killedOnClient.
        if (!(bulletFire || fireDeath) || killedOnClient || agent.burnt || agent.disappeared() ||
            (isPlayer(agent) && sharedGame()) || resurrecting() || agent.oma->bodyGuarded()) {
            return;
        }
        gc->spawnerMain->SpawnFire(self, agent.go);
    }

    /// The key of the cause in the first name table that has a text for it, with that table's number.
    std::pair<std::string, int> causeKey() const {
        // A returned text containing E_ is taken to mean that the table has no entry for the key.
        const auto hasText = [](std::string_view key, std::string_view table) {
            return gc->nameDB->GetName(key, table).find("E_") == std::string::npos;
        };
        const std::string methodKey = "DeathMethod_" + agent.deathMethod;
        if (hasText(methodKey, "Interface")) {
            return {methodKey, 0};
        }
        if (hasText(agent.deathMethodItem, "Item")) {
            return {agent.deathMethodItem, 1};
        }
        // The last table is not tested: when neither the method nor the item has a text, the
        // object's key is sent as it is.
        return {agent.deathMethodObject, 2};
    }

    void announce() {
        // The dying player's own machine does the announcing, so the peers that also run this
        // sequence do not repeat the line.
        if (!gc->multiplayerMode || !agent.localPlayer || !isPlayer(agent) || resurrecting() || agent.suicided) {
            return;
        }
        const auto [cause, table] = causeKey();
        const std::string& killerKey = agent.deathKiller;
        // Player names, Nature, Self and an empty key are no agent names, so they fall through to
        // the wording without a killer.
        const bool namedKiller = !(killerKey.find("Playerr") != std::string::npos || killerKey == "Nature" ||
                                   killerKey == "Self" || killerKey.empty());
        const bool down = agent.KnockedOut();
        const Ref<Agent> lastHitter = agent.lastHitByAgent;
        std::string message;
        std::string second;
        std::string third;
        // The order of the tests decides the wording. A knockout by another player sends
        // KnockedOutPlayer with that player's ID second and the cause third; a self-inflicted
        // death sends DiedSelf with the cause second and nothing third.
        if (isPlayer(lastHitter) && lastHitter != self) {
            message = down ? "KnockedOutPlayer" : "DiedPlayer";
            second = lastHitter->playerUniqueID();
            third = cause;
        } else if (lastHitter == self) {
            message = down ? "KnockedOutSelf" : "DiedSelf";
            second = cause;
        } else if (namedKiller) {
            message = down ? "KnockedOutAgent" : "DiedAgent";
            second = killerKey;
            third = cause;
        } else {
            message = down ? "KnockedOutOther" : "DiedOther";
            second = cause;
        }
        agent.objectMult->SendChatAnnouncement(message, second, third, table);
    }
};

}  // namespace

// The damager may be null, and fireOnDeath tests for that. The steps run to their end before this
// returns, except for the routines they start.
void StatusEffects::SetupDeath(Ref<PlayfieldObject> damagerObject, bool killedOnClient, bool noSFX) {
    DeathStep{*this, *agent, agent, damagerObject, killedOnClient, noSFX}.run();
}

// Gives other code two windows in which to notice a fresh death: justDied lasts until the next
// frame, justDied2 for 0.1 seconds more.
Routine StatusEffects::JustDiedChange() {
    co_await nextFrame();
    agent->justDied = false;
    co_await seconds(0.1F);
    agent->justDied2 = false;
}

// Waits one frame, so code running in the current frame still sees fakeDead.
Routine StatusEffects::EndLevelDeadWait() {
    co_await nextFrame();
    agent->fakeDead = false;
}

// Sorts the body into one of three outcomes. Robots flash and explode, a helmet wearer is left to
// the late unequip routine, and anyone else loses the head armour and explodes only under the
// ExplodingBodies challenge.
void StatusEffects::ExplodeAfterDeathChecks() {
    const Ref<InvDatabase> inventory = agent->inventory;
    const bool slaveHelmet = inventory->equippedArmorHead && inventory->equippedArmorHead->invItemName == "SlaveHelmet";
    const auto flash = [&] {
        if (!agent->disappeared()) {
            agent->objectSprite->flashingRepeatedly = true;
        }
    };
    if (slaveHelmet) {
        if (agent->isPlayer == 0) {
            flash();
        }
        if (gc->serverPlayer) {
            start(UnequipSlaveHelmetLate(), "UnequipSlaveHelmetLate");
        }
    }
    if (agent->copBot || agent->killerRobot) {
        flash();
        if (gc->serverPlayer) {
            start(ExplodeBody(), "ExplodeBody");
        }
        // Returning here keeps a robot from starting ExplodeBody a second time when the challenge
        // is active.
        return;
    }
    // The helmet must stay on for UnequipSlaveHelmetLate, so its wearer skips the plain removal
    // below and the challenge's explosion with it.
    if (slaveHelmet) {
        return;
    }
    if (gc->serverPlayer || (agent->isPlayer >= 1 && agent->localPlayer)) {
        inventory->UnequipArmorHead(false);
    }
    if (gc->challenges->contains("ExplodingBodies")) {
        flash();
        if (gc->serverPlayer) {
            start(ExplodeBody(), "ExplodeBody");
        }
    }
}

}  // namespace gorvanth
