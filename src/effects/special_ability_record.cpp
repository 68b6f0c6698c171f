// The special ability's record: giving it, the one recharge routine that counts it back to readiness, and the small
// services beside it (the immediate recharge, the power-sap refill and the quick escape).
#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

/// Abilities whose count is seconds of cooldown; 0 means ready.
constexpr std::array kCooldownAbilities = {
    "ChloroformHankie", "InvisibleLimitedItem", "MechTransform", "MindControl", "Possess",
    "PowerSap",         "WerewolfTransform"};

// The count climbs from 0 to 50 at one unit per kShellRefillStep, so a full refill takes at least
// 5 seconds. Draining takes kShellDrainStep plus a frame per unit, so a full shell lasts at least
// 1.5 seconds.
constexpr int kShellCeiling = 50;
constexpr float kShellDrainStep = 0.03F;
constexpr float kShellRefillStep = 0.1F;
// Seconds that must have passed since the last shot before the gun refills; kLaserStep then spaces
// the single units. Ten units take at least 2.5 seconds at the normal step and 1.5 at the fast
// one.
constexpr float kLaserShotFreeDelay = 2;
constexpr float kLaserStep = 0.25F;
constexpr float kLaserShotFreeDelayFast = 1.25F;
constexpr float kLaserStepFast = 0.15F;
constexpr float kIdleStep = 0.1F;
constexpr float kWerewolfNPCDelay = 0.7F;
// Upper bound, inclusive: a health of 15 still lets the quick escape work, while 15.5 or 0 does
// not.
constexpr float kQuickEscapeHealth = 15;

// PlayersOnly is decided by isPlayer at the moment the ability is given, not on later ticks.
enum class Recharge { None, Always, PlayersOnly };

/// What giving an ability sets up on a full agent. Dummy and backup agents only get the second-hand flag.
struct AbilitySetup {
    std::string_view name;
    Recharge recharge = Recharge::None;
    bool indicator = false;
    bool secondHand = false;     ///< held in the second hand
    bool hideSecondArm = false;  ///< the melee's second arm is hidden
    bool specialAttack = false;  ///< non-player combat may use it
    bool mindControl = false;
};

// A name without a row still gets its inventory record but none of these extras. WerewolfTransform
// is left out on purpose of form: its recharge depends on secretWerewolf, which a row can't
// express, so GiveSpecialAbility has a separate branch for it.
constexpr std::array kAbilitySetups = {
    AbilitySetup{.name = "ChloroformHankie", .recharge = Recharge::Always, .indicator = true, .secondHand = true},
    AbilitySetup{.name = "WaterCannon", .secondHand = true, .hideSecondArm = true},
    AbilitySetup{.name = "LaserGun", .recharge = Recharge::Always, .hideSecondArm = true},
    AbilitySetup{.name = "StealingGlove", .secondHand = true},
    AbilitySetup{.name = "Bite", .indicator = true},
    AbilitySetup{.name = "Cannibalize", .indicator = true},
    AbilitySetup{.name = "Enslave", .indicator = true},
    AbilitySetup{.name = "Handcuffs", .indicator = true},
    AbilitySetup{.name = "Toss", .indicator = true},
    AbilitySetup{.name = "MindControl", .recharge = Recharge::PlayersOnly, .indicator = true, .mindControl = true},
    AbilitySetup{.name = "MechTransform", .recharge = Recharge::PlayersOnly, .indicator = true},
    AbilitySetup{.name = "Possess", .recharge = Recharge::Always, .indicator = true},
    AbilitySetup{.name = "InvisibleLimitedItem", .recharge = Recharge::Always, .indicator = true},
    AbilitySetup{.name = "ProtectiveShell", .recharge = Recharge::Always},
    AbilitySetup{.name = "PowerSap", .recharge = Recharge::Always},
    AbilitySetup{.name = "Lunge", .specialAttack = true},
    AbilitySetup{.name = "Charge", .specialAttack = true},
};

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Null means that the name has no row, and callers have to test for it.
const AbilitySetup* findSetup(std::string_view name) {
    for (const AbilitySetup& setup : kAbilitySetups) {
        if (setup.name == name) {
            return &setup;
        }
    }
    return nullptr;
}

// The list holds plain character pointers, but comparing them with a string_view compares the
// text, so a name built at run time matches too.
bool isCooldownAbility(std::string_view name) {
    return std::ranges::find(kCooldownAbilities, name) != kCooldownAbilities.end();
}

// The dummy must match its node name exactly, while "BackupAgent" may stand anywhere in the name,
// so a name with a prefix or number around it still counts.
bool isHiddenHelper(const Agent& agent) {
    const std::string& objectName = agent.node()->name;
    return objectName == "DummyAgent" || objectName.find("BackupAgent") != std::string::npos;
}

void hideSecondArm(Agent& agent) {
    try {
        agent.melee->realArm2->setEnabled(false);
    } catch (const std::exception&) {
        // An agent without the arm has nothing to hide.
    }
}

}  // namespace

bool StatusEffects::hasSpecialAbility(std::string_view specialAbilityName) const {
    const Shared<InvItem>& ability = agent->inventory->equippedSpecialAbility;
    return ability && ability->invItemName == specialAbilityName;
}

void StatusEffects::GiveSpecialAbility(std::string abilityName) {
    // Returning here leaves the earlier ability and its flags untouched. Dummies and MechEmpty are
    // exempt and get their ability even on the home base.
    if (gc->levelType == "HomeBase" && !agent->isDummy && agent->agentName() != "MechEmpty") {
        return;
    }
    auto ability = makeShared<InvItem>();
    // The name has to be in place before SetupDetails, which is not told in any other way which
    // item it is setting up. The starting count is copied after that call.
    ability->invItemName = abilityName;
    ability->SetupDetails(false);
    ability->invItemCount = ability->initCount;
    ability->agent = agent;
    if (agent->mainGUI) {
        ability->invInterface = agent->mainGUI->invInterface;
    }
    agent->inventory->equippedSpecialAbility = ability;
    // The server publishes the ability as a number through objectMultAgent. A client instead sends
    // the name as a command, and does so just for its own local agent of the "Custom" kind.
    if (gc->serverPlayer) {
        agent->objectMultAgent->setEquippedSpecialAbility(ObjectMultAgent::convertSpecialAbilityToInt(abilityName));
    }
    agent->specialAbility = abilityName;
    if (!gc->serverPlayer && agent->localPlayer && agent->agentName() == "Custom") {
        agent->objectMult->CmdAddSpecialAbility(abilityName);
    }

    const AbilitySetup* setup = findSetup(abilityName);
    if (isHiddenHelper(*agent)) {
        // LaserGun has no secondHand flag in the table, so it is named here: a hidden helper gets
        // the second-hand flag for it, whereas a full agent has its melee arm hidden instead.
        if (setup && (setup->secondHand || abilityName == "LaserGun")) {
            agent->hasSpecialAbilityArm2 = true;
        }
    } else if (setup) {
        if (setup->hideSecondArm) {
            hideSecondArm(*agent);
        }
        // These flags are merged, not assigned, so giving an ability can't clear them. An agent
        // that gets WaterCannon and then Lunge ends with both hasSpecialAbilityArm2 and
        // specialAbilityAttack set.
        agent->hasSpecialAbilityArm2 = agent->hasSpecialAbilityArm2 || setup->secondHand;
        agent->specialAbilityAttack = agent->specialAbilityAttack || setup->specialAttack;
        agent->hasMindControl = agent->hasMindControl || setup->mindControl;
        // For MindControl on a non-player this starts no recharge, yet the indicator check below
        // still runs, because the two settings are independent.
        if (setup->recharge == Recharge::Always || (setup->recharge == Recharge::PlayersOnly && agent->isPlayer != 0)) {
            RechargeSpecialAbility(abilityName);
        }
        if (setup->indicator) {
            SpecialAbilityInterfaceCheck();
        }
    } else if (abilityName == "WerewolfTransform") {
        // A non-player that is a secret werewolf gets no recharge here, but it is still marked as
        // an original werewolf below.
        if (agent->isPlayer != 0 || !agent->objectMultAgent->secretWerewolf()) {
            RechargeSpecialAbility(abilityName);
        }
        if (agent->isPlayer == 0) {
            agent->originalWerewolf = true;
        }
    }

    if (gc->phoneVersion && agent == gc->playerAgent) {
        if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
            touch->RefreashSpecialAbilityController();
        }
    }
}

// The flag lets one routine serve the agent however often abilities are given. A change of ability
// needs no restart, since the running loop looks up the equipped record on each pass.
void StatusEffects::RechargeSpecialAbility(std::string abilityName) {
    (void)abilityName;  // the routine always reads the record it finds
    if (!startedRechargeSpecialAbility) {
        startedRechargeSpecialAbility = true;
        start(RechargeSpecialAbility2(), "RechargeSpecialAbility2");
    }
}

// Gates the cooldown ticks and the shell's refill, but not the shell's drain. A blocked tick is
// not lost; the loop waits one more step and tries again.
bool StatusEffects::CanRecharge() {
    return !agent->teleporting && !agent->dead() && !agent->disappeared() && !gc->cinematic;
}

namespace {

void makeSlotUsable(Agent& agent) {
    if (agent.inventory->buffDisplay && agent.inventory->buffDisplay->specialAbilitySlot) {
        agent.inventory->buffDisplay->specialAbilitySlot->MakeUsable();
    }
}

void announceRecharged(StatusEffects& effects, Agent& agent) {
    effects.CreateBuffText("Recharged", agent.objectNetID);
    gc->audioHandler->Play(Ref<PlayfieldObject>(&agent), "Recharge");
}

/// Ends a raised shell the way letting go of the button does.
void dropShell(Agent& agent) {
    // Cleared before anything else, so the recharge loop takes the refill branch on its next pass
    // instead of draining further. The sound and the turn are skipped while a special lunge is
    // under way.
    agent.objectMult->chargingSpecialLunge = false;
    if (!agent.melee->specialLunge) {
        gc->audioHandler->FadeOnClients(Ref<PlayfieldObject>(&agent), "ProtectiveShell");
        if (agent.controllerType == "Keyboard" && !gc->sessionDataBig->trackpadMode) {
            agent.movement->RotateToAngle(agent.melee->meleeContainerTr->rotation());
        }
    }
}

// Reads the equipped record without a null test, so the caller must first make sure that there is
// one. The ceiling is exclusive here: at ceiling minus one a last unit may still be added.
bool laserMayRefill(Agent& agent, float shotFreeDelay, int ceiling) {
    return !agent.dead() && !agent.fellInHole() && !agent.teleporting && !agent.KnockedOut() && gc->loadComplete &&
           !agent.finishedLevel && !agent.finishedLevelImmediate && !agent.finishedLevelRealMult &&
           agent.statusEffects->timeSinceLastShot > shotFreeDelay &&
           agent.inventory->equippedSpecialAbility->invItemCount < ceiling;
}

}  // namespace

// Runs without an end and serves whichever ability is equipped. Each path through the loop has to
// wait at least once before the next pass; a branch that continued without a co_await would spin
// and never give control back to the game.
Routine StatusEffects::RechargeSpecialAbility2() {
    startedRechargeSpecialAbility = true;
    // RechargeSpecialAbilityImmediate tests this flag and does nothing until the routine has
    // begun.
    rechargesSpecialAbility = true;
    while (true) {
        // Holding the record keeps one pass on the same item, even if GiveSpecialAbility equips
        // another during a wait. The next pass picks up the new one.
        const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
        if (!ability) {
            co_await nextFrame();
            continue;
        }
        const std::string name = ability->invItemName;
        if (isCooldownAbility(name)) {
            if (ability->invItemCount < 1) {
                co_await nextFrame();
                continue;
            }
            co_await seconds(1);
            // The count is tested again because RechargeSpecialAbilityImmediate may have set it to
            // 0 during the second just waited. Without this test it would drop to -1 and pass the
            // zero check below as if still cooling down.
            if (ability->invItemCount < 1 || !CanRecharge()) {
                continue;
            }
            ability->invItemCount--;
            // The step from 1 to 0 is the moment of readiness, so the notices below come once per
            // cooldown. A count of 3 is announced on the third successful tick.
            if (ability->invItemCount != 0) {
                continue;
            }
            if (oneOf(name, {"ChloroformHankie", "InvisibleLimitedItem"})) {
                announceRecharged(*this, *agent);
            } else if (name == "MechTransform") {
                makeSlotUsable(*agent);
            } else if (oneOf(name, {"MindControl", "Possess", "PowerSap"})) {
                announceRecharged(*this, *agent);
                makeSlotUsable(*agent);
            } else {
                // WerewolfTransform is the one cooldown name left for this branch.
                announceRecharged(*this, *agent);
                if (agent->isPlayer != 0) {
                    agent->inventory->buffDisplay->specialAbilitySlot->MakeUsable();
                } else if (gc->serverPlayer) {
                    // Started as its own routine so that its delay doesn't hold up this loop.
                    start(RechargedWerewolfNPC(), "RechargedWerewolfNPC");
                }
            }
        } else if (name == "ProtectiveShell") {
            // Shell and laser store charge rather than cooldown: their counts rise towards a
            // ceiling, and chargingSpecialLunge means here that the shell is raised.
            if (agent->objectMult->chargingSpecialLunge) {
                co_await seconds(kShellDrainStep);
                co_await nextFrame();
                if (ability->invItemCount >= 1) {
                    ability->invItemCount--;
                }
                // The flag is read again after the wait, since the shell may have been let go
                // meanwhile; dropping it a second time would repeat the fade and the turn.
                if (ability->invItemCount == 0 && agent->objectMult->chargingSpecialLunge) {
                    dropShell(*agent);
                }
            } else if (ability->invItemCount > kShellCeiling - 1) {
                co_await nextFrame();
            } else {
                co_await seconds(kShellRefillStep);
                if (ability->invItemCount < kShellCeiling && CanRecharge()) {
                    ability->invItemCount++;
                    // Runs after each added unit, so the slot becomes usable from the first unit
                    // on and not just at the full 50.
                    if (ability->invItemCount >= 1) {
                        makeSlotUsable(*agent);
                    }
                }
            }
        } else if (name == "LaserGun") {
            // Worked out anew on each pass, so gaining or losing the trait changes the pace from
            // the next step.
            const bool fast = hasTrait("LaserGunChargesFaster") || agent->objectMultAgent->superSpecialAbility();
            const float shotFreeDelay = fast ? kLaserShotFreeDelayFast : kLaserShotFreeDelay;
            const float step = fast ? kLaserStepFast : kLaserStep;
            if (ability->invItemCount >= ability->rechargeAmountInverse) {
                co_await nextFrame();
                continue;
            }
            co_await seconds(step);
            // The comparison must come first: ability is not null, so equality proves that
            // laserMayRefill can read the equipped record. It also stops a unit from going to a
            // gun that was replaced during the wait.
            if (agent->inventory->equippedSpecialAbility == ability &&
                laserMayRefill(*agent, shotFreeDelay, ability->rechargeAmountInverse)) {
                ability->invItemCount++;
                if (agent->mainGUI && agent->mainGUI->invInterface) {
                    agent->mainGUI->invInterface->DirtySlots();
                }
            }
            co_await nextFrame();
        } else {
            // Abilities without a count are polled slowly; one that does recharge is noticed about
            // a tenth of a second after it is equipped.
            co_await seconds(kIdleStep);
            co_await nextFrame();
        }
    }
}

// Zero is the ready state of a cooldown. The loop sees it after its current wait and skips the
// tick, so no "Recharged" text or sound follows.
void StatusEffects::RechargeSpecialAbilityImmediate() {
    const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
    if (!rechargesSpecialAbility || !ability) {
        return;
    }
    ability->invItemCount = 0;
    makeSlotUsable(*agent);
}

Routine StatusEffects::RechargedWerewolfNPC() {
    co_await seconds(kWerewolfNPCDelay);
    // The goal is read after the delay, so an agent that has stopped fighting or fleeing by then
    // does not transform.
    const goalType goal = agent->mostRecentGoalCode;
    if (goal == goalType::Battle || (goal == goalType::Flee && !agent->dead())) {
        WerewolfTransformStart();
    }
}

// The two parts are independent: an electronic agent with a Rechargeable trait gets both the
// status effect and the health. The super ability raises 25 to 40 just for RobotPlayer.
void StatusEffects::RechargeRechargeable() {
    if (hasTrait("Rechargeable") || hasTrait("Rechargeable2")) {
        AddStatusEffect("ChargeLevel4", {.dontPrevent = true});
    }
    if (agent->electronic) {
        const bool more = hasTrait("MoreHealthFromPowerSap") ||
                          (agent->agentName() == "RobotPlayer" && agent->objectMultAgent->superSpecialAbility());
        ChangeHealth(more ? 40 : 25);
    }
}

void StatusEffects::UseQuickEscapeTeleporter(bool isEndOfFrame) {
    if (agent->health <= 0 || agent->health > kQuickEscapeHealth || agent->possessing || !agent->localPlayer) {
        return;
    }
    const Shared<InvItem> teleporter = agent->inventory->FindItem("QuickEscapeTeleporter");
    if (!teleporter || GotNonHitDamage() || hasTrait("CantTeleport")) {
        return;
    }
    // The first call merely notes the wish. The call with isEndOfFrame repeats all the tests above
    // before using the item, so an agent healed past the limit or killed in between is not
    // teleported.
    if (!isEndOfFrame) {
        agent->useQuickEscapeTeleporter = true;
        return;
    }
    teleporter->UseItem();
    agent->useQuickEscapeTeleporter = false;
}

}  // namespace gorvanth
