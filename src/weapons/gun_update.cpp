// The gun every frame: reading the attack inputs, counting its timers down, showing and hiding it, and the throws and
// targeted uses that the inventory screen starts.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/ui_setting_panel_window.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/menu_gui.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/gun_container.h"
#include "weapons/melee.h"
#include "weapons/weapon_rules.h"

namespace gorvanth {

using namespace weapons;

namespace {

constexpr float kTouchAttackHold = 0.2f;
constexpr float kRemoteSpecialGunSeconds = 3.94f;
// The timer stops growing once it reaches this, so it can only be compared usefully with smaller
// values, such as the 0.1 and 0.2 in StartedFire.
constexpr float kExtendedFireCap = 5;
constexpr float kBulletSpawnCap = 1;
// Longer than the usual limit of 0.1 in StartedFire, so that a last shot has aged past the limit
// by the time its watch looks.
constexpr float kWatchDelay = 0.15f;
constexpr float kGunAheadFrom = 22.5f;
constexpr float kGunAheadTo = 157.5f;

// The opening and running sound of each continuous weapon. The closing sounds are left out and may
// play to their end. A new looping weapon needs both its names here, or changing guns would not
// silence it.
constexpr std::string_view kLoopingSounds[] = {
    "FlamethrowerFire", "FlamethrowerLoop", "GhostGibberFire",      "GhostGibberLoop",
    "LeafBlowerFire",   "LeafBlowerLoop",   "FireExtinguisherFire", "FireExtinguisherLoop",
    "WaterCannonFire",  "WaterCannonLoop",  "ResearchGunFire",      "ResearchGunLoop",
};

bool isSpecialGun(std::string_view name) {
    return name == "WaterCannon" || name == "LaserGun";
}

void fadeLoopingSounds(Ref<Agent> agent) {
    for (const std::string_view sound : kLoopingSounds) {
        gc->audioHandler->Fade(agent, std::string(sound));
    }
}

// One attack per frame at most. The last input that sets it wins.
enum class Request { None, Ordinary, Special };

/// The cursor over open ground says that the chosen item may be used there.
bool cursorShowsGreen(Ref<MainGUI> main) {
    // Compares the colour of the cursor's text background; without an inventory screen or that
    // background the answer is no.
    const Ref<InvInterface> inventory = main->invInterface;
    return inventory && inventory->cursorTextBackgroundImage2 &&
           inventory->cursorTextBackgroundImage2->color == inventory->backgroundColorGreen;
}

}  // namespace

// Per frame

namespace {

/// The local player's attack, special-ability and throw-marker inputs of this frame.
struct FrameInput {
    Gun& gun;
    Agent& agent;
    /// The replicated death flag on the server, the agent's own elsewhere.
    bool dead = false;
    Request request = Request::None;

    Ref<Agent> self() const { return Ref<Agent>(&agent); }
    // The button arrays count players from 0 and isPlayer from 1, so this is valid only for an
    // agent with a player, which GunUpdate checks before reading input.
    int index() const { return agent.isPlayer - 1; }

    /// The touch sticks belong to the touch player; a pad player beside him attacks with his own trigger.
    bool touchAttack() const {
        if (!gc->phoneVersion || self() != gc->playerAgent) {
            return false;
        }
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        // The aim stick alone swings: the skill stick aims the ability, not the weapon in hand.
        const Ref<MobileJoystickController> aim = touch ? touch->_right_stick_controller : nullptr;
        // Counts as an attack only with a melee weapon in hand and after the stick has been held
        // for more than 0.2 seconds.
        return aim && UISettingPanelWindow::ControlModeBool && aim->IsTouching() && weapon &&
               weapon->itemType == "WeaponMelee" && touch->attackTimer > kTouchAttackHold;
    }

    // Press, release and hold exclude one another. With a rapid-fire weapon the first frame takes
    // the press branch and sets holdingAttack, and the frames after it take the hold branch until
    // the button is let go.
    void readAttack() {
        const Ref<PlayerControl> control = gc->playerControl;
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        const bool rapid = weapon && weapon->rapidFire;
        const Ref<InvInterface> inventory = agent.mainGUI ? agent.mainGUI->invInterface : Ref<InvInterface>();
        // A ghost cannot press, but its release is still noticed below, so a hold begun earlier
        // can end.
        const bool pressed = (control->keyCheck(buttonType::Attack, self()) || touchAttack()) && !agent.ghost;
        if (pressed) {
            gun.holdingAttack = false;
            gun.pressedFire = true;
            // While an item is being thrown, or has just been, the press belongs to the throw and
            // must not turn into rapid fire.
            if (rapid && !(inventory && (inventory->thrownItem || inventory->justThrewItem))) {
                gun.holdingAttack = true;
            }
            request = agent.chargingForward ? Request::Special : Request::Ordinary;
        } else if (control->releasedAttack[index()]) {
            gun.holdingAttack = false;
            if (inventory) {
                // Cleared only on release, so a single long press cannot throw an item and then
                // start firing.
                inventory->justThrewItem = false;
            }
        } else if (rapid && gun.holdingAttack && !agent.mainGUI->showingTarget &&
                   control->keyCheckHeld(buttonType::Attack, self())) {
            gun.heldFire = true;
            request = Request::Ordinary;
        }
    }

    // The type matters, because a melee ability with a count of zero can still be used.
    bool emptyProjectile(const Shared<InvItem>& ability) const {
        return ability->invItemCount <= 0 && ability->itemType == "WeaponProjectile";
    }

    // Runs after readAttack and overwrites its request, so with both buttons pressed in one frame
    // the special ability goes ahead.
    void readSpecialAbility() {
        const Shared<InvItem> ability = agent.inventory->equippedSpecialAbility;
        if (!ability || !ability->isWeapon) {
            return;
        }
        const Ref<PlayerControl> control = gc->playerControl;
        if (control->pressedSpecialAbility[index()] && !agent.ghost) {
            if (!emptyProjectile(ability)) {
                gun.holdingAttackSpecial = ability->rapidFire;
                request = Request::Special;
            } else if (!inputBlocked(agent) && !dead && !pauseTest()) {
                gc->audioHandler->Play(self(), "LaserGunFireEmpty");
            }
        } else if (control->releasedSpecialAbility[index()]) {
            if (gun.holdingAttackSpecial) {
                gun.holdingAttackSpecial = false;
                // Letting go hides a continuous special gun at once, while the laser gun stays in
                // sight until its visible time runs out.
                if (gun.mostRecentGunUsed != "LaserGun") {
                    gun.HideGun();
                }
            }
        } else if (control->heldSpecialAbility[index()] && ability->rapidFire && ability->invItemCount > 0 &&
                   gun.holdingAttackSpecial && !agent.mainGUI->showingTarget) {
            gun.heldFire = true;
            request = Request::Special;
        }
    }

    // Shows a keyboard player how far a throwing weapon reaches, but only when the mouse points
    // beyond that reach. At a throwDistance of 5, a mouse 8 away puts the marker 5 along the line
    // to it, and a mouse 3 away hides it.
    void placeThrowMarker() const {
        if (!gun.thrownItemTarget) {
            return;
        }
        const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
        bool show = weapon && weapon->itemType == "WeaponThrown" && !agent.mainGUI->showingTarget &&
                    agent.controllerType == "Keyboard" && !dead && !gc->cinematic &&
                    !(gc->menuGUI && gc->menuGUI->onMenu) && Time::timeScale() != 0 && !agent.mainGUI->showingInterface;
        const Vec2 mouse = mouseWorldPoint(agent);
        // The weapon is read only when show is already true, which proves that it is not null.
        show = show && distance(mouse, agent.tr->position()) > static_cast<float>(weapon->throwDistance);
        gun.thrownItemTarget->setActive(show);
        if (show) {
            // The order matters: start at the agent, turn to the mouse, move out by the reach, and
            // only then straighten the marker, since the move follows its rotation.
            gun.thrownItemTarget->setPositionXY(agent.tr->position());
            gun.thrownItemTargetMovement->RotateToPositionOffsetTr(mouse);
            gun.thrownItemTargetMovement->MoveForwardTransform(static_cast<float>(weapon->throwDistance));
            gun.thrownItemTarget->setRotation(0);
        }
    }

    void read() {
        readAttack();
        readSpecialAbility();
        placeThrowMarker();
        // Placed last so that it cancels whatever the inputs asked for. The hold flags and
        // pressedFire stay as they were read.
        if (agent.stomping || agent.stomping2) {
            request = Request::None;
        }
    }
};

/// Agents that this one mind-controls attack when it does.
void passToControlled(Agent& agent, bool pressed, bool held) {
    // A press reaches each controlled agent, whatever it holds, while a held button reaches only
    // those with a rapid-fire weapon. Agents whose control is paused are left out.
    for (const Ref<Agent> other : gc->agentList) {
        if (!other || other->mindControlAgent != Ref<Agent>(&agent) || other->relationships->MindControlPause()) {
            continue;
        }
        const Shared<InvItem> weapon = other->inventory->equippedWeapon;
        if (!pressed && !(held && weapon && weapon->rapidFire)) {
            continue;
        }
        if (weapon && weapon->itemType == "WeaponMelee") {
            other->melee->CheckAttack(false);
        } else {
            other->gun->CheckAttack(false);
        }
    }
}

}  // namespace

// Reads input, passes it to mind-controlled agents, attacks, then counts the timers down and
// handles a pad's targeting. Since timers follow the attack, a cooldown that ends in this frame
// lets a shot through in the next one.
void Gun::GunUpdate() {
    // Both flags describe this frame alone, so they are cleared before the input is read.
    pressedFire = false;
    heldFire = false;
    const bool dead = gc->serverPlayer ? agent->oma->dead() : agent->dead();
    Request request = Request::None;
    if (agent->isPlayer > 0 && agent->localPlayer) {
        FrameInput input{*this, *agent, dead};
        input.read();
        request = input.request;
    }

    // The hold of another peer's player is not read here, so the end of a continuous special gun
    // is judged by the time since it was last shown. The laser gun is excepted, as it is on
    // release.
    if (gc->multiplayerMode && agent != gc->playerAgent && usingSpecialGun && mostRecentGunUsed != "LaserGun" &&
        gunAnim->enabled() && visibleTime < kRemoteSpecialGunSeconds) {
        HideGun();
    }
    if (agent->mindControlling && agent->localPlayer && (pressedFire || heldFire)) {
        passToControlled(*agent, pressedFire, heldFire);
    }

    // dontAttackOneFrame is cleared in GunLateUpdate, so it swallows a request made in this frame
    // and no later one.
    const bool attacked = request != Request::None && !dontAttackOneFrame;
    if (attacked) {
        if (request == Request::Special) {
            CheckAttack(true);
            // If a weapon was switched, the melee check is skipped, so one press does not switch
            // and also strike.
            if (!justSwitchedWeapon && agent->statusEffects->CanSpecialAttack(true)) {
                agent->melee->CheckAttack(true);
            }
        } else if (!agent->mindControlling) {
            // An agent that controls others does not make its own ordinary attack, because that
            // attack has just been passed on to them.
            CheckAttack(false);
            if (!justSwitchedWeapon) {
                agent->melee->CheckAttack(false);
            }
        }
        justSwitchedWeapon = false;
        // Each of these returns early when nothing is waiting to be thrown or targeted, so they
        // can follow any attack.
        ThrowItem();
        if (agent->target) {
            TargetObject();
        }
    }

    if (agent->weaponCooldown > 0) {
        // May end slightly below zero, which is why readiness is tested with a comparison and not
        // for exactly zero.
        agent->weaponCooldown -= Time::deltaTime();
    }
    if (visibleTime > 0) {
        visibleTime -= Time::deltaTime();
        // An agent without a player, or one out of control, puts its gun away early unless it is
        // fighting, fleeing, following as a robot or mind-controlled.
        const bool npcAtPeace =
            (agent->isPlayer == 0 || agent->outOfControl) &&
            !oneOf(agent->mostRecentGoalCode, {goalType::Battle, goalType::Flee, goalType::RobotFollow}) &&
            !agent->oma->mindControlled();
        if (visibleTime <= 0 || agent->inventory->equippedWeapon != visibleGun || npcAtPeace) {
            HideGun();
        }
    }

    const bool keyboard = agent->controllerType == "Keyboard";
    // With a controller other than the keyboard, the target under the agent is offered to the
    // inventory screen in each frame, and the attack button confirms it.
    if (agent->isPlayer > 0 && agent->localPlayer && !keyboard) {
        const Ref<InvInterface> inventory = agent->mainGUI->invInterface;
        if (agent->target && inventory) {
            inventory->TargetAnywhere(agent->target->tr->position(), attacked);
        }
        // The interact button confirms a throw or a target here as well.
        if (!agent->ghost && !agent->mainGUI->showingInterface &&
            gc->playerControl->keyCheck(buttonType::Interact, agent)) {
            if (inventory && inventory->thrownItem) {
                ThrowItem();
            }
            // The two flags keep the press that closed a menu from acting on the target behind it.
            if (agent->target && !agent->mainGUI->justClosedInventory && !agent->mainGUI->justClosedObjectButtons) {
                TargetObject();
                if (inventory) {
                    inventory->TargetAnywhere(agent->target->tr->position(), true);
                }
            }
        }
    }

    if (timeSinceLastExtendedFire < kExtendedFireCap) {
        timeSinceLastExtendedFire += Time::deltaTime();
    }
    if (timeSinceLastBulletSpawn < kBulletSpawnCap) {
        timeSinceLastBulletSpawn += Time::deltaTime();
    }
    if (fleeingAndCanFire > 0) {
        fleeingAndCanFire -= Time::deltaTime();
    }
}

// Places the gun after the updates of the frame, so that it follows the aim and the body as they
// finally stand.
void Gun::GunLateUpdate() {
    // Online this runs for every agent each frame; most hold no gun in sight.
    Agent& self = *agent;
    if (self.oma->dead()) {
        setEnabled(false);
    } else if (self.brain && self.brain->active && gunSprite->enabled() && Time::timeScale() != 0) {
        // Comes before the angle is read, since the layer below must fit the new aim.
        AimGun();
        const float angle = tr->rotation();
        const float bodyZ = self.agentSpriteTransform->position().z;
        // The lower bound belongs to the range and the upper does not: 22.5 and 90 put the gun one
        // layer step above the body's z, while 157.5 and 0 put it one step below.
        const bool ahead = angle >= kGunAheadFrom && angle < kGunAheadTo;
        const Vec3 position = gunContainerTr->position();
        gunContainerTr->setPosition({position.x, position.y, bodyZ + (ahead ? kLayerStep : -kLayerStep)});
    }
    // Stands outside the branches so that the flag is cleared for a dead or hidden gun too.
    dontAttackOneFrame = false;
}

// Showing and hiding

void Gun::ShowGun(Shared<InvItem> myGun) {
    // The setup runs only while the gun is hidden; further shots merely renew the time. Whoever
    // needs other sprites has to call HideGun first.
    if (!gunSprite->enabled()) {
        const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
        const std::string& name = myGun->invItemName;
        // The flag limits this to one time, so later calls do not set the sprite again.
        if (ability && ability->specialMeleeTexture && !didSetArm2SpriteSpecial) {
            arm2Sprite->setSprite(ability->invItemName + "Melee2");
            arm2Sprite->color = Color::white();
            didSetArm2SpriteSpecial = true;
        }
        usingSpecialGun = isSpecialGun(name);
        gunSprite->setEnabled(true);
        arm2Sprite->setEnabled(true);
        // A special gun shows only the second arm of the gun. The body's own first arm then stays
        // visible, which is why its alpha is left alone below.
        arm1Sprite->setEnabled(!usingSpecialGun);
        gunAnim->setEnabled(true);
        gunContainerAnim->setEnabled(true);
        if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
            // The gun brings its own arms, so the body's matching ones are made transparent to
            // avoid showing them twice.
            if (!usingSpecialGun) {
                body->arm1->color = body->arm1->color.withAlpha(0);
            }
            body->arm2->color = body->arm2->color.withAlpha(0);
        }
        if (usingSpecialGun) {
            // Special guns and bare fists do not use their own item's picture: the first get the
            // Clear sprite, the second that of the equipped ability.
            gunSprite->setSprite("Clear");
        } else if (name == "Fist" && ability) {
            gunSprite->setSprite(ability->invItemName);
        } else {
            gunSprite->setSprite(name);
        }
    }
    visibleTime = kGunVisibleSeconds;
    // Stores the weapon in hand and not myGun, because GunUpdate compares it with equippedWeapon.
    // With an ability stored here, the gun would vanish in the next frame.
    visibleGun = agent->inventory->equippedWeapon;
}

// Undoes ShowGun and may be called when the gun is already hidden; then only the time and the
// remembered weapon are reset.
void Gun::HideGun() {
    if (gunSprite->enabled()) {
        gunSprite->setEnabled(false);
        arm1Sprite->setEnabled(false);
        arm2Sprite->setEnabled(false);
        gunAnim->setEnabled(false);
        gunContainerAnim->setEnabled(false);
        usingSpecialGun = false;
        if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
            const bool unseen = agent->invisible || agent->veskVisionInvisible;
            // An unseen agent's arms take the alpha of its leg, so that they do not turn solid on
            // a body that is hidden; otherwise they become opaque again.
            const float alpha = unseen ? body->leg1->color.a : 1;
            body->arm1->color = body->arm1->color.withAlpha(alpha);
            body->arm2->color = body->arm2->color.withAlpha(alpha);
        }
        // Turns the body to where the gun was pointing, but only for a player who is in control
        // and free to turn, and once loading is complete.
        if (agent->isPlayer > 0 && !agent->outOfControl && !agent->frozen && !agent->underBox &&
            gc->loadCompleteReally && !noRotate) {
            turnAgent(*agent, gunContainerTr->rotation());
        }
    }
    visibleTime = 0;
    visibleGun = {};
}

void Gun::StopLoopingSounds() {
    fadeLoopingSounds(agent);
}

// Clears only the playing flag. The container's method of the same name, which the clips reach,
// also starts the next shot afresh.
void Gun::stopShootAnim() {
    shootAnimPlaying = false;
}

// Each shot of a looping weapon starts one of these watches. With shots at 0 and 0.1 seconds, the
// first watch wakes at 0.15, finds the timer at 0.05 and does nothing; the second wakes at 0.25,
// finds 0.15 and fades the sounds.
Routine Agent::StartedFire(bulletStatus bulletType) {
    const Ref<Agent> self(this);
    gun->timeSinceLastExtendedFire = 0;
    co_await seconds(kWatchDelay);
    // The agent may be gone after the wait, so its reference is tested before any member is used.
    if (!self) {
        co_return;
    }
    float limit = 0.1f;
    // True where the shot is decided: the local player's own game, or the host for an agent
    // without a player.
    const bool ownsShot = self->localPlayer || (self->isPlayer == 0 && gc->serverPlayer);
    if (!ownsShot && bulletType == bulletStatus::GhostBlaster) {
        limit = 0.2f;
    }
    if (self->gun->timeSinceLastExtendedFire > limit || self->disappeared() || self->teleporting) {
        fadeLoopingSounds(self);
    }
}

void GunContainer::onStart() {
    // Goes by position and not by name: the first child of the container's first child must be the
    // node that carries the gun, so a node put in front of either breaks this.
    gun = node()->childAt(0)->childAt(0)->get<Gun>();
}

void GunContainer::onAnimationEvent(std::string_view event) {
    // The text must match the event that the shot clips send at their end.
    if (event == "stopShootAnim") {
        stopShootAnim();
    }
}

// Ends a burst: the next shot counts as a first one again and gets the opening clip. The container
// then returns to its rest pose, which for the laser gun is the forward one.
void GunContainer::stopShootAnim() {
    gun->shootAnimPlaying = false;
    gun->firstShotCompleted = false;
    const Ref<Animator> animator = get<Animator>();
    animator->play(gun->mostRecentGunUsed == "LaserGun" ? "GunContainerNoAnimForward" : "GunContainerNoAnim");
}

// Throwing and targeting from the inventory screen

namespace {

/// A guest's item flies only where the host makes it: a throwing weapon chosen on a guest's inventory screen is taken
/// in hand and thrown from there, so that the host makes it and it flies, and goes off, on every peer. The weapon held
/// before comes back to hand.
void throwFromHandOnHost(const Ref<Agent>& agent, const Shared<InvItem>& item) {
    InvDatabase& inventory = *agent->inventory;
    // Remembered before EquipWeapon replaces it.
    const Shared<InvItem> held = inventory.equippedWeapon;
    inventory.EquipWeapon(item, false);
    inventory.ThrowWeapon(true, false, 0, "");
    // Taken back in hand only if it is a different item and still in the inventory after the
    // throw.
    if (held && held != item && inventory.InvItemList.contains(held)) {
        inventory.EquipWeapon(held, false);
    }
}

}  // namespace

// Throws the item chosen on the inventory screen, and returns without any effect when none is
// chosen or the moment does not allow it.
void Gun::ThrowItem() {
    const Ref<InvInterface> inventory = agent->mainGUI ? agent->mainGUI->invInterface : Ref<InvInterface>();
    if (!inventory || !inventory->thrownItem) {
        return;
    }
    const Ref<MainGUI> main = agent->mainGUI;
    const Ref<WorldSpaceGUI> world = agent->worldSpaceGUI;
    // No window, button or target choice may be in the way, otherwise the click was meant for
    // that.
    const bool calm = !main->overInterface && !world->overInterface && !main->showingTarget &&
                      !world->openedObjectButtons && !main->showingInterface && !main->preventClicks &&
                      !world->preventClicks;
    const bool ready = !agent->dead() && agent->weaponCooldown <= 0 && !pauseTest() &&
                       !agent->melee->meleeSprite->enabled() && !agent->isOperating();
    if (!calm || !ready) {
        return;
    }
    const Shared<InvItem> item = inventory->thrownItem;
    // Only throwing weapons take this path on a guest; other items go on to the inventory's own
    // throw below.
    if (gc->multiplayerMode && !gc->serverPlayer && item->itemType == "WeaponThrown") {
        throwFromHandOnHost(agent, item);
        inventory->justThrewItem = true;
        return;
    }
    // Projectile and melee weapons leave as one piece even if they are stackable. Other stackable
    // items are thrown with the second argument true and are not destroyed here.
    const bool whole = (!item->stackable && !item->stackableContents) || item->itemType == "WeaponProjectile" ||
                       item->itemType == "WeaponMelee";
    if (whole) {
        agent->inventory->ThrowItem(item, false);
        agent->inventory->DestroyItem(item);
    } else {
        agent->inventory->ThrowItem(item, true);
    }
    // Keeps the button that is still down from starting rapid fire; readAttack clears it on
    // release.
    inventory->justThrewItem = true;
}

// Tries to combine the chosen object or item with the one under the cursor. Success returns
// quietly, and an attempt that fails ends in the CantDo sound.
void Gun::TargetObject() {
    const Ref<MainGUI> main = agent->mainGUI;
    if (!main) {
        return;
    }
    const Ref<PlayfieldObject> under = agent->target ? agent->target->playfieldObject : Ref<PlayfieldObject>();
    if (agent->localPlayer && main->showingTarget) {
        guarded("TargetObject", [&] {
            logInfo("TargetObject: {} {} {} {} {}", main->overInterface, main->showingInterface, main->preventClicks,
                    agent->weaponCooldown, describe(main->targetObject));
            // More than logging happens here: with an object under the cursor, the main time scale
            // goes back to 1.
            if (under) {
                gc->mainTimeScale = 1;
            }
        });
    }
    const bool keyboard = agent->controllerType == "Keyboard";
    // Blocked input is checked for the keyboard only; the conditions below hold for every
    // controller.
    if (keyboard && inputBlocked(*agent)) {
        return;
    }
    if (!main->showingTarget || agent->dead() || agent->weaponCooldown > 0 || (gc->menuGUI && gc->menuGUI->onMenu) ||
        pauseTest() || agent->melee->meleeSprite->enabled() || agent->isOperating()) {
        return;
    }
    if (agent->target && under) {
        const Ref<PlayfieldObject> object = under;
        // A chosen object comes before a chosen item. With neither there is nothing to combine,
        // and no failure sound is played.
        if (main->targetObject) {
            if (main->targetObject->TargetObject(object, "Combine")) {
                return;
            }
        } else if (main->targetItem) {
            if (main->targetItem->TargetObject(object, "Combine")) {
                return;
            }
        } else {
            return;
        }
    } else if (agent->target && cursorShowsGreen(main)) {
        // Open ground where the cursor shows green is a permitted use, so the failure sound is
        // left out.
        return;
    }
    gc->audioHandler->Play(agent, "CantDo");
}

// Fires the equipped ability without a fresh press having to be read. A ghost, whose presses are
// ignored by the frame's input, can only carry on or end a hold begun before.
void Gun::GunShootSpecialAbility() {
    const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
    if (!ability || !ability->isWeapon) {
        return;
    }
    // Used as an index in the ghost branch, so a ghost that gets here must have an isPlayer of at
    // least 1.
    const int index = agent->isPlayer - 1;
    if (agent->ghost) {
        if (gc->playerControl->releasedSpecialAbility[index]) {
            if (holdingAttackSpecial) {
                holdingAttackSpecial = false;
                if (mostRecentGunUsed != "LaserGun") {
                    HideGun();
                }
            }
            return;
        }
        if (!holdingAttackSpecial || agent->mainGUI->showingTarget || ability->invItemCount <= 0) {
            return;
        }
        heldFire = true;
    } else if (ability->invItemCount <= 0 && ability->itemType == "WeaponProjectile") {
        if (!inputBlocked(*agent) && !agent->dead() && !pauseTest()) {
            gc->audioHandler->Play(agent, "LaserGunFireEmpty");
        }
        return;
    } else {
        // Only a rapid-fire ability leaves a hold behind, which the following frames can continue.
        holdingAttackSpecial = ability->rapidFire;
    }
    // The same sequence as a special request in GunUpdate, so both ways of firing an ability
    // behave alike.
    CheckAttack(true);
    if (!justSwitchedWeapon && agent->statusEffects->CanSpecialAttack(true)) {
        agent->melee->CheckAttack(true);
    }
    justSwitchedWeapon = false;
    ThrowItem();
    if (agent->target) {
        TargetObject();
    }
}

// Adds count rounds and reports whether more are needed. With a maxAmmo of 10 and 7 loaded, adding
// 2 gives 9 and needNext true, while adding 3 or more gives 10 and false.
void Gun::GunReloadSpecialAbility(int count, bool& needNext) {
    const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
    // Set before the early return, so a missing ability ends the reloading instead of leaving the
    // caller's old value.
    needNext = false;
    if (!ability || ability->IsEmpty()) {
        return;
    }
    const int sum = ability->invItemCount + count;
    if (sum < ability->maxAmmo) {
        ability->invItemCount = sum;
        needNext = true;
    } else {
        ability->invItemCount = ability->maxAmmo;
    }
}

}  // namespace gorvanth
