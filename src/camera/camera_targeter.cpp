// The aim of a pad or touch player: the stick moves the player's target, its reticle and the throw reticle, or a free
// cursor that picks the thing under it while an item is being used on something.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/input/input_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/target.h"
#include "input/target_image.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// The default for a stick. Manual touch aiming replaces it for the frame with the touch controls'
// own limit.
constexpr float kDeadZone = 0.19f;
constexpr float kReach = 4;           ///< units at full deflection
constexpr float kPickRadius = 0.64f;  ///< of the free cursor
constexpr float kReticleZ = -8;
constexpr float kCursorSpeed = 60 / 4.5f;  ///< units a second at full deflection, in real time
// Half the width and height of the box around the player that the free cursor may not leave.
constexpr Vec2 kCursorRange{12, 9.5f};
constexpr float kMaxThrow = 12;
// A reticle closer to the player than this counts as home and may be hidden.
constexpr float kHomeDistance = 1;

std::string_view reticleOf(const Agent& agent) {
    constexpr std::string_view kPerPlayer[] = {"TargetP1", "TargetP2", "TargetP3", "TargetP4"};
    if (!(gc->coopMode || gc->fourPlayerMode)) {
        return "Target";
    }
    // A player number outside 1 to 4 gives an empty name, which showReticle takes as leaving the
    // current picture alone.
    return agent.isPlayer >= 1 && agent.isPlayer <= 4 ? kPerPlayer[agent.isPlayer - 1] : "";
}

bool& homeFlag(CameraScript& camera, int slot) {
    // Agents outside slots 1 to 4 share this one flag, so callers can read and write through the
    // reference without checking the slot.
    static bool outside = true;
    std::array<bool*, 4> flags = {&camera.targetHome1, &camera.targetHome2, &camera.targetHome3, &camera.targetHome4};
    return slot >= 1 && slot <= 4 ? *flags[slot - 1] : outside;
}

Vec2 forwardOf(const Node& node) {
    // Unrotated, a target points along positive y. The bearing in turnTarget is measured from the
    // same axis.
    return node.up();
}

/// The first valid thing of a list within reach of the cursor; the valid ones passed over lose their highlight.
template <class T>
void pickFrom(const List<Ref<T>>& things, Agent& agent, Vec2 cursor, Target& target, float& best) {
    MainGUI& gui = *agent.mainGUI;
    for (int index = 0; index < things.size(); ++index) {
        const Ref<T> thing = things[index];
        if (!thing) {
            continue;
        }
        if constexpr (std::is_same_v<T, Agent>) {
            // Agents that stand for an object are passed over, whatever the item would accept.
            if (thing->objectAgent) {
                continue;
            }
        }
        // A target object takes precedence over a target item. With neither set nothing is valid,
        // and no highlight is touched.
        const bool valid = gui.targetObject ? gui.targetObject->TargetObject(thing, "")
                                            : (gui.targetItem && gui.targetItem->TargetObject(thing, ""));
        if (!valid) {
            continue;
        }
        const float distance = (thing->tr->position().xy() - cursor).length();
        // The best distance carries over from list to list. An agent at 0.5 gives way to an item
        // at 0.3 but not to one at 0.6, while within one list the first thing in reach ends the
        // search.
        if (distance <= kPickRadius && distance < best) {
            best = distance;
            target.playfieldObject = thing;
            return;
        }
        if (thing->objectSprite) {
            thing->objectSprite->SetHighlight("Off", &agent);
        }
    }
}

/// One frame of a pad or touch player's aim. The steps run in their order, each handing on what it found.
struct Aiming {
    CameraScript& camera;
    const Ref<Agent>& myAgent;
    Agent& agent;
    Target& target;
    TargetImage& reticle;
    MainGUI& gui;
    InvInterface& inv;
    Node& t;
    // The player's position, read once per call, so every step measures from the same point.
    Vec3 a3;
    Vec2 a;
    int slot;
    bool freeCursor;
    Shared<InvItem> thrown;

    // Found by the steps
    Vec2 stick;
    float deadZone = kDeadZone;
    // Empty unless touch auto-aim located something in this frame; placeReticles then puts the
    // reticle there.
    std::optional<Vec2> autoAimed;
    float m = 0;  ///< the stick's deflection, 0 while the quest sheet is open
    bool aiming = false;
    Vec2 aim;
    Shared<InvItem> weapon;
    // Filled only while a throw is being aimed, and used at the very end of placeReticles.
    std::optional<float> throwDistance;

    /// The reticle's picture and reach; a free cursor also picks what lies under it.
    void showReticle() const {
        // Reset on every call, because a free cursor over highlighted target objects doubles the
        // scale below.
        reticle.tr->setLocalScale({1, 1, 1});
        std::string shown;
        // An item being thrown wins over the free cursor, and both win over the plain reticle. The
        // offset of 1 pushes the target one unit further out than the stick alone would.
        if (thrown) {
            shown = thrown->spriteName;
            target.targetOffset = 1;
        } else if (freeCursor) {
            shown = inv.cursorHighlight ? "TargetHighlight" : "Target2";
            if (inv.cursorTextBackgroundImage2) {
                inv.cursorTextBackgroundImage2->color =
                    inv.cursorHighlight ? inv.backgroundColorGreen : inv.backgroundColorRed;
            }
            target.targetOffset = 1;
            if ((gui.targetObject || gui.targetItem) && inv.cursorHighlightTargetObjects) {
                reticle.tr->setLocalScale({2, 2, 1});
            }
            float best = 100000;
            // The reticle has not moved yet in this call, so things are picked where the player
            // last saw the cursor.
            const Vec2 cursor = reticle.tr->position().xy();
            pickFrom(gc->agentList, agent, cursor, target, best);
            pickFrom(gc->objectRealList, agent, cursor, target, best);
            pickFrom(gc->itemList, agent, cursor, target, best);
        } else {
            shown = std::string(reticleOf(agent));
            target.targetOffset = 0;
        }
        if (!shown.empty() && reticle.spr) {
            // A thrown item shows its own sprite by name; the other reticles come from the
            // Interface set.
            if (thrown) {
                reticle.spr->setSprite(shown);
            } else {
                reticle.spr->setSprite("Interface", shown);
            }
        }
        // Runs after the picking, so a picked thing is kept only while the highlighted cursor is
        // shown. Any other picture drops it.
        if (shown != "TargetHighlight") {
            target.playfieldObject = {};
        }
    }

    /// The aiming stick, or the touch aim of the player who plays on the screen, and the camera's lead along it.
    void readStick() {
        camera.cameraHelper->setPosition(a3);
        // Slots count from 1 and the input table from 0; the clamp keeps an unusual slot inside
        // the table. Without an input the stick reads as zero.
        const engine::InputPlayer* input = gc->playerControl->mappedPlayer[std::clamp(slot - 1, 0, 3)];
        stick = input ? Vec2(input->axis("AimXJ"), input->axis("AimYJ")) : Vec2();
        // The touch sticks aim only the agent whom the touch player plays; the pad players beside him aim with their
        // own.
        const Ref<MobileControllerManager> touch =
            gc->phoneVersion && myAgent == gc->playerAgent ? MobileControllerManager::Instance() : nullptr;
        if (touch) {
            touch->FadeAimingMark();
            if (touch->joyStickAiming || touch->JoyPressedAutoAiming() || touch->PressingAiming()) {
                touch->_auto_located_target = false;
                bool located = false;
                Vec2 position;
                // Auto-aim runs on its own press, or when the stick rests below the touch limit
                // and the touch controls ask for it. Otherwise the stick is used as it is, or
                // zeroed below that limit.
                const bool autoAim = touch->JoyPressedAutoAiming() ||
                                     (stick.length() < touch->AimingDeadLine() && touch->ShouldAutoAiming());
                if (autoAim) {
                    stick = touch->AutoAim(located, position, stick, touch->JoyPressedAutoAiming());
                    if (located) {
                        autoAimed = position;
                    } else {
                        touch->CheckAim(stick, located, position, false);
                    }
                } else {
                    if (stick.length() < touch->AimingDeadLine()) {
                        stick = {};
                    }
                    touch->CheckAim(stick, located, position, false);
                    deadZone = touch->AimingDeadLine();
                }
            }
        }
        // The camera leads the player by up to 2 units: at (10, 5) with the stick fully right, the
        // helper goes to (12, 5).
        camera.cameraHelper->setPosition({a + stick * 2, camera.cameraZPos});
        camera.followTarget = true;
    }

    /// Past the dead zone the target turns along the stick.
    void turnTarget() {
        // An open quest sheet counts as a resting stick, so the target drifts home instead of
        // aiming behind the sheet.
        m = gc->mainGUI->openedQuestSheet ? 0 : stick.length();
        aiming = m >= deadZone;
        if (aiming && !gc->playerControl->cantPressButtons) {
            // Rescaled so that aim starts from 0 at the edge of the dead zone instead of jumping.
            // With a dead zone of 0.19, a deflection of 0.595 gives 0.405 / 0.81 = 0.5.
            aim = stick.normalized() * ((m - deadZone) / (1 - deadZone));
        }
        if (aiming) {
            // With x before y the angle runs clockwise from up, and negating it suits a rotation
            // that runs the other way. Stick right gives 90, so the target is turned by -90 and
            // its up vector points right.
            const float bearing = std::atan2(aim.x, aim.y) * 180 / std::numbers::pi_v<float>;
            t.setRotation(-bearing);
        }
        target.magnitude = aiming ? m : 0;
    }

    /// Where the target stands: a free cursor moves with the stick, any other target eases out to its reach.
    void placeTarget() {
        // An ordinary target restarts at the player on each call and is pushed out again below. A
        // free cursor keeps its place from the last call.
        if (!freeCursor) {
            t.setPositionXY(a);
        }
        camera.targetHelperItemPos = {a, t.position().z};
        weapon = agent.inventory->equippedWeapon;
        if (freeCursor) {
            const Vec2 cursor = t.position().xy();
            // The share of the way from the cursor back to the player at which the helper position
            // lies. With the cursor 10 units to the right, it lies 3 units from the player in a
            // shared view and 5.5 in a split one.
            const Vec2 share = gc->splitScreen ? Vec2(0.45f, 0.66f) : Vec2(0.7f, 0.58f);
            const Vec2 away = cursor - a;
            camera.targetHelperItemPos = {cursor - Vec2(away.x * share.x, away.y * share.y), t.position().z};
            // In real time, so that it moves while the game stands still.
            Vec2 moved = cursor + aim * kCursorSpeed * Time::unscaledDeltaTime();
            // The box is centred on the player, so a walking player drags along a cursor that
            // rests at its edge.
            moved = {std::clamp(moved.x, a.x - kCursorRange.x, a.x + kCursorRange.x),
                     std::clamp(moved.y, a.y - kCursorRange.y, a.y + kCursorRange.y)};
            t.setPositionXY(moved);
            // Marks that the cursor was in use, so that the first idle frame after it goes through
            // RevertTarget instead of drifting home.
            camera.justTargetedWithGamepad = true;
            return;
        }
        // Half deflection with no offset reaches 2 units; full deflection with an offset of 1
        // reaches 5.
        const float reach = kReach * m + target.targetOffset;
        const bool throwing = (weapon && weapon->weaponCode == weaponType::WeaponThrown) || thrown;
        if (throwing) {
            // While aiming, each call covers a fifth of the remaining way, from 1 towards 5 to 1.8
            // for example. At rest the target drops straight back to just beside the player.
            const float distance = aiming ? lerp(target.curTargetDistanceItem, reach, 0.2f) : 0.01f;
            t.setPositionXY(a + forwardOf(t) * distance);
            camera.targetHelperItemPos = t.position();
            if (aiming) {
                // One of the two is set whenever throwing is true, so the result is not null. The
                // item in hand for throwing goes before the equipped weapon.
                const Shared<InvItem> thrownThing = thrown ? thrown : weapon;
                throwDistance = m * static_cast<float>(thrownThing->throwDistance);
            }
        } else if (aiming) {
            t.setPositionXY(a + forwardOf(t) * lerp(target.curTargetDistance, reach, 0.2f));
        } else if (camera.justTargetedWithGamepad) {
            camera.justTargetedWithGamepad = false;
            camera.RevertTarget(myAgent);
            inv.HideCursorText();
        } else {
            // The way home is slower than the way out and quickens with the zoom multiplier: 0.05
            // of the rest per call at 1, 0.14 at 2.
            const float drift = (camera.zoomLevelMul - 1) * 0.09f + 0.05f;
            t.setPositionXY(a + forwardOf(t) * lerp(target.curTargetDistance, reach, drift));
        }
        // Both distances are measured from where things ended up, whichever branch ran, so the
        // next call eases on from there.
        target.curTargetDistance = (t.position().xy() - a).length();
        target.curTargetDistanceItem = (camera.targetHelperItemPos.xy() - a).length();
    }

    /// The reticle shows while aiming, hides once it has come home to the player, and fades in as it leaves.
    void fadeReticle() const {
        bool& home = homeFlag(camera, slot);
        // While the main time scale is 0 the reticle keeps its last opacity.
        if (gc->mainTimeScale != 0) {
            if (aiming || freeCursor) {
                reticle.alphaVal = 255;
                // Slots above 2 leave home only in four-player mode.
                if (slot <= 2 || gc->fourPlayerMode) {
                    home = false;
                }
            } else if (home && !thrown) {
                reticle.alphaVal = 0;
            } else {
                // Opacity follows the target's distance from the player: about 150 at 0.7 units,
                // and full from 1.75 units on.
                reticle.alphaVal =
                    std::clamp(static_cast<int>(((t.position().xy() - a).length() + 0.8f) * 100), 0, 255);
            }
            if (reticle.spr) {
                reticle.spr->color = Color(1, 1, 1, static_cast<float>(reticle.alphaVal) / 255);
            }
        }
        // Tests the reticle's place from before placeReticles moves it. While aiming, the flag may
        // be raised here and is lowered again by the next call.
        if ((reticle.tr->position().xy() - a).length() < kHomeDistance) {
            home = true;
        }
    }

    /// The reticle follows the target, or the player, or the auto-aimed spot; the throw reticle stands halfway.
    void placeReticles() const {
        if (Time::timeScale() > 0) {
            Vec2 goal = t.position().xy();
            // The order of these cases sets their priority: a resting stick brings the reticle to
            // the player, then an auto-aimed spot wins, then a melee weapon halves the distance.
            // With the player at x 10 and the target at 14, a melee reticle goes to 12.
            if (m <= deadZone && !freeCursor && !thrown) {
                goal = a;
            } else if (autoAimed) {
                goal = *autoAimed;
            } else if (weapon && weapon->itemType == "WeaponMelee" && !thrown && !freeCursor) {
                goal = (a + goal) * 0.5f;
            }
            // Gives 0.35 of the way per frame at 60 frames a second and 0.7 at 30. The cap of 1
            // keeps a long frame from carrying the reticle past its goal.
            const float step = std::min(Time::unscaledDeltaTime() * 0.35f * 60, 1.0f);
            const Vec3 from = reticle.tr->position();
            reticle.tr->setPosition({lerp(from.x, goal.x, step), lerp(from.y, goal.y, step), kReticleZ});
            if (const Ref<TargetImage> throwReticle = agent.targetImageThrow) {
                throwReticle->tr->setPosition({(a + t.position().xy()) * 0.5f, kReticleZ});
                const bool throwKind =
                    weapon && (weapon->itemType == "WeaponThrown" || weapon->itemType == "WeaponProjectile");
                // Uses the home flag that fadeReticle has just updated, so the throw reticle
                // disappears together with the main one.
                const bool shows = !homeFlag(camera, slot) && (throwKind || thrown) && !freeCursor;
                if (throwReticle->spr) {
                    throwReticle->spr->setEnabled(shows);
                }
            }
        }
        // Comes after the reticles are placed, so they still use the shorter reach while the
        // target itself heads for the throw distance. An item distance of 20 at full stick is cut
        // to 12 before the offset is added.
        if (throwDistance) {
            t.setPositionXY(a + forwardOf(t) * lerp(target.curTargetDistanceItem,
                                                    target.targetOffset + std::clamp(*throwDistance, 0.0f, kMaxThrow),
                                                    0.2f));
        }
    }
};

}  // namespace

void CameraScript::Targeter(Ref<Agent> myAgent) {
    Agent& agent = *myAgent;
    // Off the phone, a player without a gamepad gets only the reticle's scale reset. On the phone
    // the steps run whatever the controller type.
    if (!gc->phoneVersion && agent.controllerType != "Gamepad") {
        if (agent.targetImage) {
            agent.targetImage->tr->setLocalScale({1, 1, 1});
        }
        return;
    }
    // Aiming holds plain references to these objects, so all of them must exist before it is
    // built.
    if (!agent.target || !agent.targetImage || !agent.mainGUI || !agent.mainGUI->invInterface) {
        return;
    }
    MainGUI& gui = *agent.mainGUI;
    const Vec3 a3 = agent.tr->position();
    Aiming aiming{.camera = *this,
                  .myAgent = myAgent,
                  .agent = agent,
                  .target = *agent.target,
                  .reticle = *agent.targetImage,
                  .gui = gui,
                  .inv = *gui.invInterface,
                  .t = *agent.target->tr,
                  .a3 = a3,
                  .a = a3.xy(),
                  .slot = agent.isPlayer,
                  .freeCursor = gui.showingTarget,
                  .thrown = gui.invInterface->thrownItem};
    // The order matters: showReticle sets the offset that placeTarget reads, readStick the dead
    // zone for turnTarget, and fadeReticle the home flag for placeReticles.
    aiming.showReticle();
    aiming.readStick();
    aiming.turnTarget();
    aiming.placeTarget();
    aiming.fadeReticle();
    aiming.placeReticles();
}

// Puts target and reticle back on the player and hides both reticles. The agent must not be null,
// and a gamepad player must already have a target, as it is used without a check.
void CameraScript::RevertTarget(Ref<Agent> myAgent) {
    Agent& agent = *myAgent;
    if (agent.controllerType != "Gamepad") {
        return;
    }
    Node& t = *agent.target->tr;
    t.setPositionXY(agent.tr->position().xy());
    if (const Ref<TargetImage> reticle = agent.targetImage) {
        reticle->tr->setPosition({t.position().xy(), kReticleZ});
        // The stored value and the sprite's colour are cleared together, because fadeReticle does
        // not touch the colour while time stands still.
        reticle->alphaVal = 0;
        if (reticle->spr) {
            reticle->spr->color = Color(1, 1, 1, 0);
        }
    }
    // Makes the next aim ease out from the player rather than from the old reach.
    agent.target->curTargetDistance = 0;
    if (const Ref<TargetImage> throwReticle = agent.targetImageThrow; throwReticle && throwReticle->spr) {
        throwReticle->spr->setEnabled(false);
    }
    if (agent.mainGUI && agent.mainGUI->invInterface) {
        agent.mainGUI->invInterface->HideCursorText();
    }
    // Applies to the camera script this was called on; readStick sets it again on the next aiming
    // pass.
    followTarget = false;
}

}  // namespace gorvanth
