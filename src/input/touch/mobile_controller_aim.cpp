// Aiming by touch: when a held stick is aimed by hand and when a target is picked for the player, the aim mark over
// what is aimed at, firing from the aim stick, and the skill control that is a button or a second stick.
#include <limits>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/scene_lookup.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/io/preferences.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/touch_controls.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

using engine::LayerMask;
namespace physics = engine::physics;

// How far a stick must be pushed before the aim counts. AimingDeadLine picks among these four,
// while _aiming_dead_line only takes one of the first two.
constexpr float kAutoAimDeadLine = 0.8f;
constexpr float kHandAimDeadLine = 0.2f;
constexpr float kAutoAimSkillDeadLine = 0.96f;
constexpr float kHandAimSkillDeadLine = 0.01f;
// CheckAim takes input shorter than this as no direction at all and puts the mark back to rest.
constexpr float kNoAim = 0.1f;
constexpr float kAttackReshow = 0.05f;
constexpr float kAbilityRecharge = 8;

// Held keeps the skill element pressed from SkillStickStart to SkillStickEnd. Aimed does nothing
// at the start and sets the ability off once, when the stick is let go.
enum class SkillUse { Held, Aimed };

struct AimedAbility {
    std::string_view name;
    SkillUse use;
};

// An ability that is not listed here keeps the plain button. Names must match the agent's
// specialAbility exactly.
constexpr AimedAbility kAimedAbilities[] = {
    {"WaterCannon", SkillUse::Held},    {"Lunge", SkillUse::Held},          {"ZombieSpit", SkillUse::Held},
    {"Charge", SkillUse::Held},         {"MindControl", SkillUse::Aimed},   {"LaserGun", SkillUse::Aimed},
    {"StealingGlove", SkillUse::Aimed}, {"WerewolfLunge", SkillUse::Aimed}, {"TranquilizerGun", SkillUse::Aimed},
    {"Toss", SkillUse::Aimed},
};

bool stickTouched(const Ref<MobileJoystickController>& stick) {
    return stick && stick->IsTouching();
}

// While this holds, the pickers drop the aim, and letting go neither taps fire nor sets off an
// aimed skill.
bool stickInZone(const Ref<MobileJoystickController>& stick) {
    return stick && stick->IsDied();
}

// Reads gc->playerAgent without a check, so callers must have ruled out a null player first.
Vec2 playerPosition() {
    return gc->playerAgent->node()->position().xy();
}

bool showingInterface() {
    return gc->mainGUI && gc->mainGUI->showingInterface;
}

/// Windows that still stand and doors that are shut stop a line of fire; so does any other object in `blocks`.
bool blocksFire(const Ref<ObjectReal>& object) {
    if (!object || object->destroyed()) {
        return false;
    }
    const std::string& kind = object->objectName();
    if (kind == "Window") {
        const Ref<Window> window = object.as<Window>();
        return window && !window->broken();
    }
    if (kind.find("Door") != std::string::npos) {
        const Ref<Door> door = object.as<Door>();
        return door && !door->open();
    }
    // Whatever is neither a window nor a door, a table for one, does not keep AutoAim from picking
    // the agent beyond it.
    return false;
}

/// What the hand aim passes over: furniture that the shot flies above, and what is already out of the way.
bool aimedThrough(const Ref<ObjectReal>& object) {
    if (object->destroyed()) {
        return true;
    }
    const std::string& kind = object->objectName();
    if (kind == "Window") {
        const Ref<Window> window = object.as<Window>();
        return window && window->broken();
    }
    if (kind.find("Door") != std::string::npos) {
        const Ref<Door> door = object.as<Door>();
        return door && door->open();
    }
    // The first names must match whole, while "Table" and "Chair" match anywhere in the name.
    // Objects left over, shut doors and standing windows among them, can be aimed at.
    return oneOf(kind, {"GasVent", "Counter", "Laser", "Bars", "Bed"}) || kind.find("Table") != std::string::npos ||
           kind.find("Chair") != std::string::npos;
}

/// The agent, item or world object that a ray met: a body's own collider lies on the thing itself, the smaller
/// colliders (an agent's item box) on a child of it. Walls and anything else are no candidates.
Ref<Node> thingHit(const engine::RayHit& hit) {
    if (!hit.node) {
        return {};
    }
    if (hit.node->get<PlayfieldObject>()) {
        return hit.node;
    }
    const Ref<Node> parent = hit.node->parent();
    return parent && parent->get<PlayfieldObject>() ? parent : Ref<Node>();
}

// The manager is passed by value because the routine outlives the call that starts it, and it is
// tested again after the wait.
Routine enableAttack(Ref<MobileControllerManager> touch) {
    co_await seconds(kAttackReshow);
    // A finger may have come back to the aim stick during the wait, and then the button stays as
    // it is.
    if (touch && !stickTouched(touch->_right_stick_controller) && touch->_attack_button) {
        touch->_attack_button->node()->setActive(true);
    }
}

Routine delayRefreash(Ref<MobileControllerManager> touch, float delay) {
    // The deadline is in real time and checked once a frame. A delay of zero or less awaits no
    // frame.
    const float until = Time::realTime() + delay;
    while (Time::realTime() < until) {
        co_await nextFrame();
    }
    if (touch) {
        touch->RefreashSpecialAbilityController();
    }
}

Routine delayReset(Ref<MobileControllerManager> touch, bool isStick, float delay) {
    const float until = Time::realTime() + delay;
    while (Time::realTime() < until) {
        co_await nextFrame();
    }
    if (touch) {
        touch->ShowSkillStick(isStick);
    }
}

}  // namespace

// Thresholds

bool MobileControllerManager::ShouldAutoAiming() const {
    return _enabled_auto_aiming && (stickTouched(_right_stick_controller) || _holding_skill_stick);
}

bool MobileControllerManager::JoyPressedAutoAiming() const {
    return !autoAimingAction.empty() && engine::InputMapper::player(0).axis(autoAimingAction) > 0.5f;
}

bool MobileControllerManager::PressingAiming() const {
    return stickTouched(_right_stick_controller) || stickTouched(_skill_stick);
}

// Worked out from the sticks at the moment of the call: with auto aiming on, 0.96 while the skill
// stick is touched and 0.8 otherwise; by hand, 0.01 and 0.2.
float MobileControllerManager::AimingDeadLine() const {
    const bool skill = stickTouched(_skill_stick);
    if (_enabled_auto_aiming) {
        return skill ? kAutoAimSkillDeadLine : kAutoAimDeadLine;
    }
    return skill ? kHandAimSkillDeadLine : kHandAimDeadLine;
}

// Changes the colour only. The mark stays where it was, unlike placeAimMark(false, ...), which
// also moves it back to its origin.
void MobileControllerManager::FadeAimingMark() {
    if (_aim_mark) {
        _aim_mark->color = _aiming_fade_color;
    }
}

void MobileControllerManager::setEnabledAutoAiming(bool value) {
    _enabled_auto_aiming = value;
    // The stored value leaves the skill stick out of account, and SkillStickEnd compares against
    // this one, not against AimingDeadLine.
    _aiming_dead_line = value ? kAutoAimDeadLine : kHandAimDeadLine;
    setActiveIfPresent(_ui_button_auto_aim, value);
    setActiveIfPresent(_ui_button_hand_aim, !value);
    engine::prefs::setInt("EnabledAutoAiming", value ? 1 : 0);
}

void MobileControllerManager::setAutoFire(bool value) {
    _auto_fire = value;
    // Each node shows while the opposite state is set: _auto_fire_on while auto fire is off,
    // _auto_fire_off while it is on.
    setActiveIfPresent(_auto_fire_on, !value);
    setActiveIfPresent(_auto_fire_off, value);
    // With a finger already on the stick the switch acts at once, pressing or releasing fire,
    // instead of waiting for the next touch.
    if (stickTouched(_right_stick_controller)) {
        value ? SimulateToPressButton(_auto_fire_element) : SimulateToReleaseButton(_auto_fire_element);
    }
}

// The aim stick

void MobileControllerManager::OnStartAim() {
    isAiming = true;
    // With no player the weapon is empty, which takes the same branch as a weapon without rapid
    // fire: auto fire goes off.
    const Shared<InvItem> weapon = gc->playerAgent ? gc->playerAgent->inventory->equippedWeapon : Shared<InvItem>();
    if (weapon && weapon->rapidFire) {
        // A rapid-fire weapon shoots for as long as the stick is held, so fire is pressed here.
        // Other weapons wait for the tap in OnStopAim. An open interface keeps both the flag and
        // the press off.
        _auto_fire = !showingInterface();
        if (!showingInterface() && stickTouched(_right_stick_controller)) {
            SimulateToPressButton(_auto_fire_element);
        }
    } else {
        _auto_fire = false;
    }
}

void MobileControllerManager::OnStopAim() {
    FadeAimingMark();
    isAiming = false;
    // In these cases letting go must not cost a shot, so fire is only released, which also ends a
    // press begun in OnStartAim.
    if (_main_gui_interface || _is_using_target || stickInZone(_right_stick_controller)) {
        SimulateToReleaseButton(_auto_fire_element);
        return;
    }
    SimulateToTapButton(_auto_fire_element);
}

void MobileControllerManager::EnableAttack() {
    (void)start(enableAttack(Ref<MobileControllerManager>(this)), "EnableAttack");
}

void MobileControllerManager::RedisplayRightStick(Vec2 input) {
    if (_right_stick_controller) {
        _right_stick_controller->setStickValue(input);
    }
}

void MobileControllerManager::placeAimMark(bool located, Vec2 targetPosition) {
    if (!_aim_mark) {
        return;
    }
    // targetPosition is ignored here; the mark rests at its parent's origin in the faded colour.
    if (!located) {
        _aim_mark->node()->setLocalPosition({});
        _aim_mark->color = _aiming_fade_color;
        return;
    }
    // The mark is a UI node, so the world point goes through the camera to the screen and from
    // there into the mark's own space.
    const Vec2 screen = gc->cameraScript->actualCamera->worldToScreen(targetPosition);
    if (const Ref<RectNode> rect = _aim_mark->node()->get<RectNode>()) {
        _aim_mark->node()->setPosition(rect->screenToWorld(screen));
    }
    _aim_mark->color = _aiming_mark_color;
}

// The pickers

void MobileControllerManager::CheckAim(Vec2 input, bool& located, Vec2& targetPosition, bool inZone) {
    // Done before any early return, so the stick has the hand's input even when no target is
    // looked for.
    if (_right_stick_controller) {
        _right_stick_controller->setAutoStickValue(input);
    }
    // Both results are cleared first, so a caller never reads a target left from an earlier call.
    located = false;
    targetPosition = {};
    if (input.length() < kNoAim || stickInZone(_skill_stick) || stickInZone(_right_stick_controller) || inZone ||
        !gc->playerAgent) {
        placeAimMark(false, {});
        return;
    }
    const Vec2 from = playerPosition();
    float reach = _aiming_distance;
    // A wall is the fallback target and also shortens the search. With a reach of 10 and a wall at
    // 4, only things met within 4 are considered, so nothing is picked through the wall.
    if (const engine::RayHit wall = physics::raycast(from, input, _aiming_distance, _layers_wall)) {
        located = true;
        targetPosition = wall.point;
        reach = wall.distance;
    }
    // Starts at infinity and not at the wall's distance, so the first thing that qualifies
    // replaces the wall point, even if its centre lies a little farther off than the wall.
    float nearest = kInfinity;
    for (const engine::RayHit& hit : physics::raycastAll(from, input, reach, _layers_shoot_able)) {
        const Ref<Node> candidate = thingHit(hit);
        // The ray starts at the player's own position, so the player may be among the hits.
        if (!candidate || candidate == gc->playerAgent->node()) {
            continue;
        }
        if (const Ref<ObjectReal> object = candidate->get<ObjectReal>(); object && aimedThrough(object)) {
            continue;
        }
        const float distance = (candidate->position().xy() - from).length();
        if (distance < nearest) {
            nearest = distance;
            located = true;
            targetPosition = candidate->position().xy();
        }
    }
    placeAimMark(located, targetPosition);
}

// Returns an empty vector when aiming is off, faceDirection when nothing is found, and otherwise a
// unit vector toward the target. targetPosition means something only when located is true.
Vec2 MobileControllerManager::AutoAim(bool& located, Vec2& targetPosition, Vec2 faceDirection, bool joyHolding) {
    located = false;
    targetPosition = {};
    const bool held = joyHolding || _holding_skill_stick || stickTouched(_right_stick_controller);
    if (_is_using_target || showingInterface() || !held || stickInZone(_skill_stick) ||
        stickInZone(_right_stick_controller) || !gc->playerAgent) {
        if (_right_stick_controller) {
            // Without a pick to show, the automatic value falls back to what the stick itself
            // reads.
            _right_stick_controller->setAutoStickValue(_right_stick_controller->StickValue());
        }
        FadeAimingMark();
        return {};
    }
    const Ref<Agent> player = gc->playerAgent;
    const Vec2 from = playerPosition();
    Vec2 direction;
    std::optional<std::pair<Vec2, Vec2>> hostile;
    float nearest = kInfinity;
    for (const Ref<Collider>& collider : physics::overlapCircle(from, _aiming_distance, _layers_enemy)) {
        const Ref<Node> box = collider->node();
        // Agents are found by their item box, a child node, so the Agent is read from the parent,
        // and distances run to the box.
        if (box->tag != "AgentItemCollider" || !box->parent()) {
            continue;
        }
        const Ref<Agent> agent = box->parent()->get<Agent>();
        if (!agent || agent == player) {
            continue;
        }
        // A zombie player whose skill turned _friendly_fire on does not pick other zombies or
        // agents with the ZombieSpirit effect.
        if (_friendly_fire && player->agentName() == "Zombie" &&
            (agent->agentName() == "Zombie" || agent->statusEffects->hasStatusEffect("ZombieSpirit"))) {
            continue;
        }
        const relStatus relation = agent->identifierRel;
        // An agent that is neither Aligned nor Hostile is picked only while _friendly_fire is on.
        // With it off, only Hostile ones pass.
        if (_friendly_fire ? relation == relStatus::Aligned : relation != relStatus::Hostile) {
            continue;
        }
        const Vec2 position = box->position().xy();
        const float dist = (position - from).length();
        // Tested before the raycasts, so these are spent only on an agent nearer than the best so
        // far. On a tie the first one stays.
        if (!(dist < nearest)) {
            continue;
        }
        const Vec2 toward = position - from;
        if (physics::raycast(from, toward, dist, _layers_wall)) {
            continue;
        }
        bool blocked = false;
        for (const engine::RayHit& hit : physics::raycastAll(from, toward, dist, _layers_shoot_able)) {
            // The collider may lie on the object itself or on a child of it, so the parent is
            // asked when the hit node has no ObjectReal.
            const Ref<Node> owner = hit.node ? hit.node->parent() : Ref<Node>();
            const Ref<ObjectReal> object = hit.node ? hit.node->get<ObjectReal>() : Ref<ObjectReal>();
            blocked = blocked || blocksFire(object ? object : componentOf<ObjectReal>(owner));
        }
        if (blocked) {
            continue;
        }
        located = true;
        targetPosition = position;
        direction = toward;
        nearest = dist;
        if (relation == relStatus::Hostile) {
            hostile = std::pair(toward, position);
        }
    }
    _auto_located_target = located;
    // A hostile agent kept in the loop wins over a nearer one taken after it. With a hostile at 5
    // and then a non-hostile at 3, the aim stays on the hostile.
    if (located && hostile) {
        direction = hostile->first;
        targetPosition = hostile->second;
    }
    // These devices are a second choice, looked for within their own distance and only if no agent
    // was found. SkillStickStart rules them out for its three listed abilities.
    if (!located && !_ignore_real_obj) {
        nearest = kInfinity;
        for (const Ref<Collider>& collider : physics::overlapCircle(from, _aiming_object_distance, _layers_trash)) {
            const Ref<Node> sprite = collider->node();
            if (sprite->tag != "ObjectRealSprite" || !sprite->parent()) {
                continue;
            }
            const Ref<ObjectReal> object = sprite->parent()->get<ObjectReal>();
            if (!object || !oneOf(object->objectName(), {"Turret", "FireSpewer", "SecurityCam"})) {
                continue;
            }
            const Vec2 position = sprite->position().xy();
            const float dist = (position - from).length();
            if (dist < nearest && !physics::raycast(from, position - from, dist, _layers_wall)) {
                nearest = dist;
                located = true;
                targetPosition = position;
                direction = position - from;
            }
        }
        _auto_located_target = located;
    }
    // With nothing to aim at, the stick is shown pointing where the player faces, and that
    // direction is returned as it came.
    if (!located) {
        RedisplayRightStick(faceDirection);
        if (_right_stick_controller) {
            _right_stick_controller->setAutoStickValue(faceDirection);
        }
        FadeAimingMark();
        return faceDirection;
    }
    // Until here the direction was the full offset to the target; callers and the stick get only
    // its heading.
    direction = direction.normalized();
    if (_right_stick_controller) {
        _right_stick_controller->setAutoStickValue(direction);
    }
    placeAimMark(true, targetPosition);
    return direction;
}

// The skill control

bool MobileControllerManager::SpecialAbilityNeedAim() {
    // The answer has a side effect: _need_hold_skill is set along with it, and SkillStickStart and
    // SkillStickEnd rely on that. Clearing it first makes the early returns leave it false.
    _need_hold_skill = false;
    if (!gc->playerAgent) {
        return false;
    }
    const std::string& ability = gc->playerAgent->specialAbility;
    for (const AimedAbility& row : kAimedAbilities) {
        if (row.name != ability) {
            continue;
        }
        // Toss needs aiming only while something is hoisted. With empty hands it stays a button.
        if (ability == "Toss" && !gc->playerAgent->hoistingObject) {
            return false;
        }
        _need_hold_skill = row.use == SkillUse::Held;
        return true;
    }
    return false;
}

void MobileControllerManager::ShowSkillStick(bool isStick) {
    setActiveIfPresent(nodeOf(_skill_stick), isStick);
    setActiveIfPresent(_skill_button, !isStick);
}

void MobileControllerManager::RefreashSpecialAbilityController() {
    ShowSkillStick(SpecialAbilityNeedAim());
}

// The ability is looked up when the delay ends, so a change made in the meantime counts.
void MobileControllerManager::RefreashSkillControlType(float delay) {
    (void)start(delayRefreash(Ref<MobileControllerManager>(this), delay), "DelayRefreashSkillControlType");
}

// Here the caller fixes the shape beforehand. The ability is not consulted and _need_hold_skill
// stays as it was.
void MobileControllerManager::ResetSkillControlType(bool isStick, float delay) {
    (void)start(delayReset(Ref<MobileControllerManager>(this), isStick, delay), "DelayResetSkillControlType");
}

void MobileControllerManager::SkillStickStart() {
    const bool spit =
        gc->playerAgent && oneOf(gc->playerAgent->specialAbility, {"AcidSpit", "StealingGlove", "ZombieSpit"});
    // For these abilities AutoAim takes any agent that is not Aligned, zombies excepted for a
    // zombie player, and passes over turrets, fire spewers and cameras.
    _friendly_fire = spit;
    _ignore_real_obj = spit;
    _holding_skill_stick = true;
    CancelSpecialAbility();
    if (_need_hold_skill) {
        SimulateToPressButton(_skill_element);
    }
}

void MobileControllerManager::SkillStickEnd() {
    FadeAimingMark();
    // The three flags are reset before the branch on _need_hold_skill, so both kinds of skill end
    // alike. Left on, _friendly_fire would make the next aim pick agents that are not hostile.
    _holding_skill_stick = false;
    _friendly_fire = false;
    _ignore_real_obj = false;
    if (_need_hold_skill) {
        SimulateToReleaseButton(_skill_element);
        return;
    }
    // The magnitude is the right stick's. At 0.5 an aimed skill goes off in hand aiming, where the
    // line is 0.2, but not in auto aiming, where it is 0.8.
    if (!stickInZone(_skill_stick) && _right_stick_controller &&
        _right_stick_controller->StickMagnitude() > _aiming_dead_line) {
        PressedSpecialAbility();
    }
}

void MobileControllerManager::CancelSpecialAbility() {
    const Ref<Agent> player = gc->playerAgent;
    if (!player || player->specialAbility != "Laptop" || !gc->mainGUI) {
        return;
    }
    const Shared<InvItem> target = gc->mainGUI->targetItem;
    // The target is closed only when it is the laptop itself; another item being targeted is left
    // alone.
    if (target && target->invItemName == "Laptop") {
        gc->mainGUI->invInterface->HideTarget();
        gc->audioHandler->Play(player, "BeginCombine");
    }
}

void MobileControllerManager::PressedSpecialAbility() {
    const Ref<Agent> player = gc->playerAgent;
    if (!player) {
        return;
    }
    player->statusEffects->PressedSpecialAbility();
    // A player without an objectMultAgent counts as ready.
    const bool notReady = player->objectMultAgent && player->objectMultAgent->notReadyToEnterLevel();
    if (gc->loadComplete && !notReady) {
        // An exception from the gun is logged and goes no further, so the touch input that led
        // here carries on. The statusEffects call above is outside this guard.
        try {
            player->gun->GunShootSpecialAbility();
        } catch (const std::exception& error) {
            logError("Error in GunShootSpecialAbility: " + player->node()->name + " " + error.what());
        }
    }
}

// Reloads one step per wait and starts itself again while the gun asks for more: three steps come
// at about 8, 16 and 24 seconds.
Routine MobileControllerManager::DelayReloadSpecialAbility() {
    co_await seconds(kAbilityRecharge);
    const Ref<Agent> player = gc->playerAgent;
    try {
        bool needNext = false;
        player->gun->GunReloadSpecialAbility(1, needNext);
        if (needNext) {
            // The handle moves on to the new wait, as this run is about to end.
            _ability_reload_coroutine = start(DelayReloadSpecialAbility(), "DelayReloadSpecialAbility");
        } else {
            _ability_reload_coroutine = {};
        }
    } catch (const std::exception& error) {
        logError("Error in GunReloadSpecialAbility: " + (player ? player->node()->name : std::string()) + " " +
                 error.what());
        // A failed step ends the chain, and the handle is cleared just as after the last step.
        _ability_reload_coroutine = {};
    }
}

}  // namespace gorvanth
