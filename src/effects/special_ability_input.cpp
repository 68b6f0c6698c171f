// The special ability's one button: what a press, a hold and a release do for each ability.
#include "agents/agent.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "platform/alien_fx.h"
#include "tutorial/tutorial.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_container.h"
#include "world/objects/object_real.h"
#include "world/objects/sprite_owner.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// Turns the special ability button into actions. The press, hold and release methods of
// StatusEffects choose a branch by the agent's specialAbility and leave the work to a helper for
// that ability. Most abilities act on the press; Charge, Lunge and ZombieSpit only raise a
// charging flag there, go off in the hold method once the button has been down long enough, and
// are called off by an early release. Many helpers run the ability directly on the server and send
// a request through objectMult on a client. The count of the equipped ability item tells whether
// an ability is ready.
constexpr int kMindControlCooldown = 4;
constexpr int kPowerSapCooldown = 8;
// The count must be above this, so 16 is the least that raises the shell.
constexpr int kShellMinimumEnergy = 15;
constexpr float kFiringNoise = 2;
constexpr float kFiringBumpTime = 2;
constexpr int kFiringBumpOffset = 30;
constexpr float kFiringVibration = 0.25F;
constexpr float kFiringVibrationTime = 0.2F;
constexpr float kTossButtonResetDelay = 0.1F;
// Health has to be above this: a mech at exactly 1 is refused.
constexpr float kMechHealthNeeded = 1;

/// Seconds of holding before a charge, a lunge or a spit goes off.
struct HoldThreshold {
    std::string_view ability;
    float normal;
    float faster;
    std::string_view fasterTrait;
};

// ProtectiveShell has no row because holding it triggers nothing; its flag is raised by the press
// and cleared by the release.
constexpr std::array kHoldThresholds = {
    HoldThreshold{"Charge", 0.7F, 0.35F, "FasterCharge"},
    HoldThreshold{"Lunge", 0.7F, 0.35F, "FasterLunge"},
    HoldThreshold{"ZombieSpit", 0.6F, 0.3F, "FasterZombieSpitCharge"},
};

float holdThreshold(StatusEffects& effects, std::string_view ability) {
    for (const HoldThreshold& row : kHoldThresholds) {
        if (row.ability == ability) {
            const bool faster =
                effects.agent->objectMultAgent->superSpecialAbility() || effects.hasTrait(row.fasterTrait);
            return faster ? row.faster : row.normal;
        }
    }
    return 0;
}

// Plays the sound and nothing more, so a helper has to call it before it changes any state, and
// return.
void refuse(Agent& agent) {
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "CantDo");
}

void refuseSaying(Agent& agent, std::string dialogue) {
    agent.SayDialogue(std::move(dialogue));
    refuse(agent);
}

bool aimsWithMouse(const Agent& agent) {
    // A keyboard player in trackpad mode does not count as aiming with the mouse.
    return agent.controllerType == "Keyboard" && !gc->sessionDataBig->trackpadMode;
}

void faceMeleeArm(Agent& agent) {
    // The body takes the angle that the melee container already has, so the container must be
    // aimed first.
    agent.movement->RotateToAngle(agent.melee->meleeContainerTr->rotation());
}

// True while another agent arrests or bites this one; the helpers refuse such a target, so that
// two agents do not hold it at once.
bool beingHeld(const Agent& agent) {
    return agent.hasGettingArrestedByAgent || agent.hasGettingBitByAgent;
}

int abilityCount(Agent& agent) {
    const Shared<InvItem>& ability = agent.inventory->equippedSpecialAbility;
    // Without an item the count reads as 0: ready for the abilities that use it as a cooldown, but
    // too little energy for the shell.
    return ability ? ability->invItemCount : 0;
}

void dimSlot(Agent& agent) {
    // Changes only how the slot looks; what blocks the next press is the item's count.
    if (agent.inventory->buffDisplay && agent.inventory->buffDisplay->specialAbilitySlot) {
        agent.inventory->buffDisplay->specialAbilitySlot->MakeNotUsable();
    }
}

/// The kick of a shot fired by an ability: noise, screen bump, lights and the pad.
void firingFeedback(Agent& agent) {
    const Ref<Agent> self(&agent);
    gc->spawnerMain->SpawnNoise(agent.tr->position(), kFiringNoise, self, "Normal", {.searchAgentSource = self});
    // The noise is spawned for any agent that fires, but the screen shakes only for the local
    // player.
    if (agent.localPlayer) {
        gc->ScreenBump(kFiringBumpTime, kFiringBumpOffset, self);
    }
    gc->alienFX->FireGun(self);
    gc->playerControl->Vibrate(agent.isPlayer, kFiringVibration, kFiringVibrationTime);
}

/// The skill control on the screen is the touch player's; a pad player's toss leaves it as it is.
Ref<MobileControllerManager> touchControlsOf(Agent& agent) {
    // Empty outside the phone version and for any agent but gc->playerAgent, so callers test the
    // result before they use it.
    return gc->phoneVersion && Ref<Agent>(&agent) == gc->playerAgent ? MobileControllerManager::Instance()
                                                                     : Ref<MobileControllerManager>();
}

// One press, per ability.

void pressTutorial(StatusEffects& effects, Agent& agent) {
    gc->audioHandler->Play(effects.agent, "AgentAnnoyed");
    agent.SayDialogue("TutorialAbility");
    gc->tutorial->UsedSpecialAbility();
}

void pressBite(StatusEffects& effects, Agent& agent, bool cannibalize) {
    // SetBitingAgent below fills this, so a press during a bite is ignored without a sound.
    if (agent.bitingAgent) {
        return;
    }
    const Ref<Agent> target = effects.FindSpecialAbilityObject().as<Agent>();
    if (!target) {
        refuse(agent);
        return;
    }
    const bool full = agent.health >= agent.healthMax;
    // Biting at full health needs the super special ability or the BiteFullHealth trait.
    if (!cannibalize && full && !agent.objectMultAgent->superSpecialAbility() && !effects.hasTrait("BiteFullHealth")) {
        refuseSaying(agent, "FullOfBlood");
        return;
    }
    // At full health cannibalizing is still allowed on the agent's big quest target while the
    // quest count is 0, so being healthy does not block the quest.
    if (cannibalize && full &&
        !(target->agentName() == agent.objectMult->bigQuestTarget1() && agent.objectMult->bigQuestObjectCount() == 0)) {
        refuseSaying(agent, "CannibalizeFull");
        return;
    }
    if (beingHeld(*target)) {
        refuse(agent);
        return;
    }
    // Leaving the box and losing invisibility come after every refusal, so a press that fails does
    // not give the agent away.
    effects.ExitBox(false);
    effects.RemoveInvisibleLimited();
    agent.movement->RotateToObject(Ref<PlayfieldObject>(target));
    agent.SetBitingAgent(target);
    gc->audioHandler->Play(effects.agent, cannibalize ? "BiteCannibal" : "Bite");
    if (cannibalize) {
        effects.StartCannibalizing(target);
    } else {
        effects.StartBiting(target);
    }
    // The server runs the routine itself; a client has only started its own side above and asks
    // for the rest by name.
    if (gc->serverPlayer) {
        effects.start(cannibalize ? effects.Cannibalize(target) : effects.Bite(target),
                      cannibalize ? RoutineName("Cannibalize") : RoutineName("Bite"));
    } else {
        agent.objectMult->SpecialAbility(cannibalize ? "Cannibalize" : "Bite", target);
    }
}

void pressMindControl(StatusEffects& effects, Agent& agent) {
    const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
    // The count is the cooldown: anything but 0 refuses the press.
    if (ability->invItemCount != 0) {
        refuse(agent);
        return;
    }
    // Set before the choice below, so letting go of controlled agents costs the same cooldown as a
    // shot.
    ability->invItemCount = kMindControlCooldown;
    dimSlot(agent);
    for (const Ref<Agent> other : gc->agentList) {
        // While the agent controls anyone, the press ends that control instead of firing. The
        // first match is enough, since the call is not given a particular agent.
        if (other->objectMultAgent->mindControlled() && other->mindControlAgent == effects.agent) {
            agent.relationships->StopAgentsUnderMindControl();
            return;
        }
    }
    gc->audioHandler->Play(effects.agent, "MindControlFire");
    agent.gun->spawnBullet(bulletStatus::MindControl, {}, -1, true);
    firingFeedback(agent);
    if (aimsWithMouse(agent)) {
        // The melee container turns to the pointer first, because faceMeleeArm then copies its
        // angle to the body.
        agent.melee->meleeContainerMovement->RotateToMouseTrOffset(agent.agentCamera);
        faceMeleeArm(agent);
    } else if (agent.target && agent.target->AttackTowardTarget()) {
        // The body is turned a quarter circle from the target's rotation: a target node at 30
        // degrees gives 120.
        agent.movement->RotateToAngle(agent.target->node()->rotation() + 90);
    }
}

void pressJoke(StatusEffects& effects, Agent& agent) {
    // A joke already under way swallows the press without a sound.
    if (effects.makingJoke) {
        return;
    }
    if (gc->serverPlayer) {
        effects.start(effects.Joke(), "Joke");
    } else {
        agent.objectMult->SpecialAbility("Joke", {});
    }
}

void pressEnslave(StatusEffects& effects, Agent& agent) {
    if (agent.arrestingAgent) {
        return;
    }
    const Ref<Agent> target = effects.FindSpecialAbilityObject().as<Agent>();
    // Someone already employed by this agent needs no free follower place; anyone else does.
    if (!target || beingHeld(*target) ||
        !(target->employer == effects.agent || agent.CanHaveMoreFollowers(true, {.atLeastOne = true}))) {
        refuse(agent);
        return;
    }
    effects.ExitBox(false);
    // Has to come before Enslave(), which is started without being told the target.
    effects.StartEnslave(target);
    if (gc->serverPlayer) {
        effects.start(effects.Enslave(), "Enslave");
    } else {
        agent.objectMult->SpecialAbility("Enslave", target);
    }
}

void pressHandcuffs(StatusEffects& effects, Agent& agent) {
    if (agent.arrestingAgent) {
        return;
    }
    const Ref<Agent> target = effects.FindSpecialAbilityObject().as<Agent>();
    // As with enslaving, a target held by someone else is refused, but no follower place is
    // needed.
    if (!target || beingHeld(*target)) {
        refuse(agent);
        return;
    }
    effects.ExitBox(false);
    // Arrest() is not given the target either, so this call has to come first.
    effects.StartArrest(target);
    if (gc->serverPlayer) {
        effects.start(effects.Arrest(), "Arrest");
    } else {
        agent.objectMult->SpecialAbility("Arrest", target);
    }
}

void pressStomp(Agent& agent) {
    if (agent.underWater()) {
        refuse(agent);
        return;
    }
    // In mid-jump or during a swing the press is dropped silently, unlike the refusal under water.
    if (!agent.jumped && !agent.melee->attackAnimPlaying) {
        // Set before the jump, so that the jump is already a stomp when it starts.
        agent.stomping = true;
        agent.Jump();
    }
}

// Serves both Lunge and ZombieSpit, which differ here only in the sound. It just raises the flag;
// holdLunge or holdZombieSpit does the rest. The flag also keeps a second press from playing the
// sound again.
void pressLunge(StatusEffects& effects, Agent& agent, std::string sound) {
    if (agent.objectMult->chargingSpecialLunge) {
        return;
    }
    agent.objectMult->chargingSpecialLunge = true;
    agent.gun->HideGun();
    gc->audioHandler->Play(effects.agent, std::move(sound));
}

void pressCharge(StatusEffects& effects, Agent& agent) {
    // Charge has a flag of its own, apart from the one that Lunge, ZombieSpit and ProtectiveShell
    // share. A paralyzed or jumping agent cannot begin, and hears no refusal.
    if (agent.objectMult->chargingSpecialCharge || effects.hasStatusEffect("Paralyzed") || agent.jumped) {
        return;
    }
    agent.objectMult->chargingSpecialCharge = true;
    agent.gun->HideGun();
    gc->audioHandler->Play(effects.agent, "ChargePrepare");
}

void pressShell(StatusEffects& effects, Agent& agent) {
    // A press while the shell is already up is refused as well, as the flag stays raised until the
    // release.
    if (!agent.objectMult->chargingSpecialLunge && abilityCount(agent) > kShellMinimumEnergy) {
        agent.objectMult->chargingSpecialLunge = true;
        gc->audioHandler->Play(effects.agent, "ProtectiveShell");
    } else {
        refuse(agent);
    }
}

void pressPowerSap(StatusEffects& effects, Agent& agent) {
    const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
    // The same cooldown rule as for mind control, with a count of 8 instead of 4.
    if (ability->invItemCount != 0) {
        refuse(agent);
        return;
    }
    ability->invItemCount = kPowerSapCooldown;
    dimSlot(agent);
    gc->spawnerMain->SpawnExplosion(effects.agent, agent.tr->position(), "PowerSap");
}

void pressLaptop(Agent& agent) {
    const Ref<MainGUI> gui = agent.mainGUI;
    // For a player not on the keyboard, pressing again with the laptop as the target item backs
    // out of choosing a target. A keyboard player always goes on to use the item.
    if (gui && gui->targetItem && gui->targetItem->invItemName == "Laptop" && agent.controllerType != "Keyboard") {
        gui->invInterface->HideTarget();
        gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "BeginCombine");
        return;
    }
    agent.inventory->equippedSpecialAbility->UseItem();
}

void pressToss(StatusEffects& effects, Agent& agent) {
    // With an object in hand the button becomes the attack that the gun handles, so no new target
    // is looked for.
    if (agent.hoistingObject) {
        agent.gun->CheckAttack(false);
        if (const Ref<MobileControllerManager> touch = touchControlsOf(agent)) {
            touch->ResetSkillControlType(false, kTossButtonResetDelay);
        }
        return;
    }
    const Ref<ObjectReal> object = effects.FindSpecialAbilityObject().as<ObjectReal>();
    if (!object) {
        refuse(agent);
        return;
    }
    effects.ExitBox(false);
    agent.movement->RotateToObject(Ref<PlayfieldObject>(object));
    if (!gc->serverPlayer) {
        // A client stops after the request; the hoisting and the change of the touch control below
        // happen only on the server.
        agent.objectMult->SpecialAbility("Toss", object);
        return;
    }
    effects.Toss(object);
    if (const Ref<MobileControllerManager> touch = touchControlsOf(agent)) {
        touch->RefreashSkillControlType(0);
    }
}

void pressInvisible(StatusEffects& effects, Agent& agent) {
    // Refused while already invisible, and while the ability's count is 1 or more.
    if (agent.invisible || abilityCount(agent) >= 1) {
        refuse(agent);
        return;
    }
    if (gc->serverPlayer) {
        effects.StartInvisibleLimited();
    } else {
        agent.objectMult->SpecialAbility("InvisibleLimited", {});
    }
}

bool holdsQuestRole(const Agent& host) {
    return host.killForQuest || host.rescueForQuest || host.questGiverQuest || host.questEnderQuest;
}

void pressPossess(StatusEffects& effects, Agent& agent) {
    // Non-players, and a player who has only just left a body, are ignored without a sound.
    if (agent.isPlayer < 1 || effects.recentlyDepossessed) {
        return;
    }
    const Ref<Agent> host = effects.FindSpecialAbilityObject().as<Agent>();
    if (!host || agent.wasPossessing) {
        refuse(agent);
        return;
    }
    // The order of the checks decides which line the player hears. A quest or guarded host is too
    // important, unless it has become a zombie, which lifts this check.
    if ((holdsQuestRole(*host) || host->objectMultAgent->bodyGuarded()) && !host->zombified) {
        refuseSaying(agent, "TooImportantToPossess");
        return;
    }
    // Neither possessing from inside another body nor possessing a secret shapeshifter is allowed.
    if (agent.possessing || host->objectMultAgent->secretShapeShifter()) {
        refuseSaying(agent, "PossessionCeption");
        return;
    }
    // These last cases give just the sound, with no line of speech. A nonzero count means the
    // ability is not ready.
    if (agent.agentName() == "WerewolfB" || beingHeld(*host) || abilityCount(agent) != 0) {
        refuse(agent);
        return;
    }
    if (gc->serverPlayer) {
        effects.PossessStart(host);
    } else {
        agent.objectMult->SpecialAbility("PossessStart", host);
    }
}

void pressWerewolfLunge(StatusEffects& effects, Agent& agent) {
    // This lunge strikes on the press with no holding, so a melee swing still visible is what
    // prevents a second one.
    if (agent.melee->visibleMelee) {
        return;
    }
    // Set before CheckAttack, so that the attack it starts is already marked as a lunge.
    agent.melee->specialLunge = true;
    agent.melee->CheckAttack(false);
    agent.melee->meleeContainer->SetCanDamage();
    agent.rigidBody2D->setContinuous(true);
    gc->audioHandler->Play(effects.agent, "LungeSwing");
}

void pressWerewolfTransform(StatusEffects& effects, Agent& agent) {
    // A count other than 0 or a change already running is refused before possession is looked at,
    // so the spoken line comes only when the ability is otherwise ready.
    if (agent.transforming || abilityCount(agent) != 0) {
        refuse(agent);
        return;
    }
    if (agent.possessing) {
        refuseSaying(agent, "CantTransformWerewolf");
        return;
    }
    if (gc->serverPlayer) {
        effects.WerewolfTransformStart();
    } else {
        agent.objectMult->SpecialAbility("WerewolfTransformStart", {});
    }
}

// Holding, per ability.

/// The seconds the button has been held, from input for a calm player and from combat otherwise.
float& heldTime(Agent& agent) {
    if (agent.isPlayer != 0 && !agent.enraged) {
        // Players are numbered from 1 and the array from 0, so player 1 uses entry 0. The result
        // is a reference, which lets resetHeldTime write to whichever timer is in use.
        return gc->playerControl->pressedSpecialAbilityTime[agent.isPlayer - 1];
    }
    return agent.combat->specialAttackTime2;
}

void resetHeldTime(Agent& agent) {
    heldTime(agent) = 0;
    // The exact opposite of the test in heldTime: whenever the combat timer is in use, its
    // companion is cleared too.
    if (agent.isPlayer == 0 || agent.enraged) {
        agent.combat->specialAttackTime = 0;
    }
}

void holdCharge(StatusEffects& effects, Agent& agent) {
    // The time must exceed the threshold, so at exactly 0.7 seconds an agent without the faster
    // charge still waits.
    if (heldTime(agent) > holdThreshold(effects, "Charge")) {
        resetHeldTime(agent);
        gc->audioHandler->Play(effects.agent, "ChargeLaunch");
        agent.gun->HideGun();
        if (agent.wallDestroyDetector) {
            agent.wallDestroyDetector->EnableIfPossible();
        }
        agent.movement->StartChargingForward();
        // With the flag down, the later release returns at once and does not treat the charge as
        // broken off.
        agent.objectMult->chargingSpecialCharge = false;
    } else if (agent.isPlayer != 0 && !agent.enraged && aimsWithMouse(agent)) {
        // Until the charge goes off, a mouse player keeps turning towards the pointer and so
        // chooses its direction.
        agent.movement->RotateToMouseOffset(agent.agentCamera);
    }
}

void holdLunge(StatusEffects& effects, Agent& agent) {
    if (heldTime(agent) <= holdThreshold(effects, "Lunge")) {
        return;
    }
    // Without this the time would still be over the threshold at the next call, and the lunge
    // would go off again.
    resetHeldTime(agent);
    agent.melee->specialLunge = true;
    // Cleared so that the release finds nothing left to cancel; specialLunge marks the attack from
    // here on.
    agent.objectMult->chargingSpecialLunge = false;
    agent.melee->CheckAttack(false);
    agent.melee->meleeContainer->SetCanDamage();
    gc->audioHandler->Play(effects.agent, "LungeSwing");
    // Continuous collision checks keep a fast body from passing through thin colliders between two
    // physics steps.
    agent.rigidBody2D->setContinuous(true);
}

void holdZombieSpit(StatusEffects& effects, Agent& agent) {
    // The timer below is indexed by the player number less 1, which for a non-player would be -1.
    if (agent.isPlayer == 0) {
        return;
    }
    float& held = gc->playerControl->pressedSpecialAbilityTime[agent.isPlayer - 1];
    if (held <= holdThreshold(effects, "ZombieSpit")) {
        if (aimsWithMouse(agent)) {
            agent.movement->RotateToMouseOffset(agent.agentCamera);
        }
        return;
    }
    gc->audioHandler->Play(effects.agent, "ZombieSpitFire");
    agent.objectMult->chargingSpecialLunge = false;
    // Starts the count afresh, so another spit needs the full hold again.
    held = 0;
    agent.gun->spawnBullet(bulletStatus::ZombieSpit, {}, -1, true);
    firingFeedback(agent);
    // Each spit costs one health, but not at exactly 1: from 2 the first spit leaves 1 and the
    // next is free. The super special ability and the trait remove the cost altogether.
    if (agent.health != 1 && !agent.objectMultAgent->superSpecialAbility() &&
        !effects.hasTrait("NoZombieSpitHealthLoss")) {
        // Noted before the health drops, so the cause is already in place when the change is
        // handled.
        agent.deathMethod = "ZombieSpit";
        effects.ChangeHealth(-1);
    }
    gc->audioHandler->Stop(effects.agent, "ZombieSpitCharge");
    faceMeleeArm(agent);
}

}  // namespace

// A ghost or a teleporting agent cannot use the button, and an ability with no branch here does
// nothing.
void StatusEffects::PressedSpecialAbility() {
    Agent& user = *agent;
    if (user.ghost || user.teleporting) {
        return;
    }
    const std::string ability = user.specialAbility;
    if (ability == "TutorialAbility") {
        pressTutorial(*this, user);
    } else if (ability == "Bite" || ability == "Cannibalize") {
        pressBite(*this, user, ability == "Cannibalize");
    } else if (ability == "MindControl") {
        pressMindControl(*this, user);
    } else if (ability == "Joke") {
        pressJoke(*this, user);
    } else if (ability == "Enslave") {
        pressEnslave(*this, user);
    } else if (ability == "Handcuffs") {
        pressHandcuffs(*this, user);
    } else if (ability == "Stomp") {
        pressStomp(user);
    } else if (ability == "Lunge") {
        pressLunge(*this, user, "LungePrepare");
    } else if (ability == "ZombieSpit") {
        pressLunge(*this, user, "ZombieSpitCharge");
    } else if (ability == "Charge") {
        pressCharge(*this, user);
    } else if (ability == "ProtectiveShell") {
        pressShell(*this, user);
    } else if (ability == "PowerSap") {
        pressPowerSap(*this, user);
    } else if (ability == "Laptop") {
        pressLaptop(user);
    } else if (ability == "Toss") {
        pressToss(*this, user);
    } else if (ability == "InvisibleLimitedItem") {
        pressInvisible(*this, user);
    } else if (ability == "MechTransform") {
        // Checked here because the mech method does not: a player who has just left a body cannot
        // change again with the same button.
        if (!recentlyDepossessed) {
            PressedMechTransform();
        }
    } else if (ability == "Possess") {
        pressPossess(*this, user);
    } else if (ability == "WerewolfLunge") {
        pressWerewolfLunge(*this, user);
    } else if (ability == "WerewolfTransform") {
        pressWerewolfTransform(*this, user);
    }
}

// Only the three abilities that build up react to holding; for any other the call does nothing.
void StatusEffects::HeldSpecialAbility() {
    Agent& user = *agent;
    if (user.ghost || user.teleporting) {
        return;
    }
    if (user.specialAbility == "Charge") {
        holdCharge(*this, user);
    } else if (user.specialAbility == "Lunge") {
        holdLunge(*this, user);
    } else if (user.specialAbility == "ZombieSpit") {
        holdZombieSpit(*this, user);
    }
}

void StatusEffects::ReleasedSpecialAbility() {
    Agent& user = *agent;
    // Teleporting is not tested here, unlike in the press and the hold, so letting go during a
    // teleport still lowers the flag.
    if (user.ghost) {
        return;
    }
    ObjectMult& mult = *user.objectMult;
    const std::string& ability = user.specialAbility;
    if (ability == "Charge") {
        // Already down when the charge has gone off or never began, and then there is nothing to
        // call off.
        if (!mult.chargingSpecialCharge) {
            return;
        }
        mult.chargingSpecialCharge = false;
        // Released too early: the preparing sound stops, and a mouse player's body turns back to
        // where the melee arm points.
        if (!user.chargingForward) {
            gc->audioHandler->StopOnClients(agent, "ChargePrepare");
            if (aimsWithMouse(user)) {
                faceMeleeArm(user);
            }
        }
    } else if (ability == "Lunge" || ability == "ProtectiveShell") {
        // The shell shares the lunge's flag, so one branch ends both and only the sound to fade
        // differs.
        if (!mult.chargingSpecialLunge) {
            return;
        }
        mult.chargingSpecialLunge = false;
        if (!user.melee->specialLunge) {
            gc->audioHandler->FadeOnClients(agent, ability == "Lunge" ? "LungePrepare" : "ProtectiveShell");
            if (aimsWithMouse(user)) {
                faceMeleeArm(user);
            }
        }
    } else if (ability == "ZombieSpit") {
        if (!mult.chargingSpecialLunge) {
            return;
        }
        mult.chargingSpecialLunge = false;
        gc->audioHandler->FadeOnClients(agent, "ZombieSpitCharge");
        // Unlike the other abilities, the spit turns the body to the arm for every kind of
        // controller, not just the mouse.
        faceMeleeArm(user);
    }
}

namespace {

/// A mech may not be climbed into through a doorway between indoors and out.
bool doorInTheWay(Agent& user, Agent& mech) {
    TileInfo& tiles = *gc->tileInfo;
    // When both stand indoors or both outdoors, no doorway needs checking, whatever lies near.
    if (tiles.IsIndoors(user.curPosition) == tiles.IsIndoors(mech.curPosition)) {
        return false;
    }
    const List<Ref<Node>>& triggers = user.interactionHelper->TriggerList;
    for (int i = 0; i < triggers.size(); i++) {
        const Ref<Node> entry = triggers[i];
        // Entries that are empty, have no parent or are not an object's sprite cannot lead to a
        // door.
        if (!entry || entry->tag != "ObjectRealSprite" || !entry->parent()) {
            continue;
        }
        const Ref<ObjectReal> object = spriteOwner(entry);
        // A window counts as much as a door, and one of them among the user's triggers is enough.
        if (object && oneOf(object->objectName(), {"Door", "Window"})) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The same button climbs in and out: an agent that is already MechFilled leaves the mech, and any
// other looks for one to enter. Possession is ruled out before either.
void StatusEffects::PressedMechTransform() {
    Agent& user = *agent;
    if (user.possessing) {
        refuseSaying(user, "CantMechTransformPossessing");
        return;
    }
    if (user.agentName() == "MechFilled") {
        if (gc->serverPlayer) {
            // The server leaves the mech itself and then sends MechTransformBack; a client sends
            // the separate MechTransformBackStart and changes nothing here.
            MechTransformBackStart(false);
            user.objectMult->SpecialAbility("MechTransformBack", {});
        } else {
            user.objectMult->SpecialAbility("MechTransformBackStart", {});
        }
        return;
    }
    const Ref<Agent> mech = FindSpecialAbilityObject().as<Agent>();
    // A giant or shrunk agent is refused just as if no mech were near.
    if (!mech || hasStatusEffect("Giant") || hasStatusEffect("Shrunk")) {
        refuse(user);
        return;
    }
    if (mech->health <= kMechHealthNeeded) {
        refuseSaying(user, "MechNeedsOil");
        return;
    }
    if (doorInTheWay(user, *mech)) {
        refuseSaying(user, "CantMechTransformOnDoor");
        return;
    }
    // Reached only after every check has passed, so a client does not send a request that its own
    // state already rules out.
    if (gc->serverPlayer) {
        MechTransformStart(mech);
    } else {
        user.objectMult->SpecialAbility("MechTransformStart", mech);
    }
}

}  // namespace gorvanth
