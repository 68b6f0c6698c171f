// The body's work in each frame: choosing between the animated layers and a pose of the rigid figure.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/body/body_names.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/talk_text.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// The values of `wholeBodyMode`
constexpr int kLayers = 0;
// Also used while the agent is hidden under a box, where the layers are off and the figure is not
// switched on.
constexpr int kFigure = 1;
// Lasts only from `leaveFigure` to the end of the same `UpdateAnim`, which then falls back to
// `kLayers`.
constexpr int kSwitching = 2;

constexpr float kOperatingSpeed = 3;
constexpr float kFranticSpeed = 5;
constexpr float kSkatingSpeed = 1.5F;
constexpr float kSlowPoseSpeed = 0.5F;

/// The parameters of the walk cycles, in the order of `BodyLayout::kFacings`.
struct Steering {
    float legs = 0;
    int arms = 0;
};

// Legs run in sevenths and arms in whole steps, so `arms` is `legs` * 7 + 1: the first entry is
// 6/7 with 7, the second 7/7 with 8, and the third starts over at 0 with 1.
constexpr Array<Steering, 8> kSteering{{
    {0.85714F, 7},
    {1, 8},
    {0, 1},
    {0.14285F, 2},
    {0.28571F, 3},
    {0.42857F, 4},
    {0.57142F, 5},
    {0.71428F, 6},
}};

// Built afresh for each update. `seated` and `due` are fixed at construction, so they keep their
// values while `run` changes the mode and the seat. `agent` is initialised from `body`, so it has
// to be declared after it.
struct PoseUpdate {
    AgentHitbox& body;
    Agent& agent = *body.agent;
    const bool seated = agent.oma->sittingDir() != 0;
    /// The figure is not shown yet, or must be dressed again.
    const bool due = body.wholeBodyMode != kFigure || (body.mustRefresh && !agent.onCameraOnce2);

    // The first matching state wins, from death down to standing upright. A bite lifts an agent
    // out of sleep, seat and dance, but not out of death, a trip or a fall. Most poses are entered
    // only when `due`, because starting the clip again in each frame would hold it at its
    // beginning.
    void run() const {
        const bool bitten = static_cast<bool>(agent.objectMult->gettingBitByAgent);
        if (agent.dead()) {
            // A dancer already has the figure up, so `due` is false for it. The extra conditions
            // still bring it to the death pose, and `die` then clears dance, trip and seat.
            if (due || agent.dancing() || agent.Tripped() || seated || agent.justDied) {
                die();
            }
            // Set after `die`, not inside it, because `die` compares the old mode with `kFigure`
            // to tell whether a fall is already playing.
            body.wholeBodyMode = kFigure;
        } else if (agent.sleeping() && !bitten) {
            if (due) {
                lieDown("Sleep");
            }
        } else if (seated && !bitten) {
            if (due) {
                enterFigure();
                play(std::string("Sit-") + BodyNames::seatFacing(agent.oma->sittingDir()), 1);
            }
        } else if (agent.Tripped()) {
            // Starting the fall again in every frame would keep a dancer from ever getting up.
            if (due || ((agent.dancing() || seated) && body.wholeBodyAnimType != "BodyFly")) {
                lieDown("BodyFly");
            }
        } else if (agent.dancing() && !bitten) {
            // Once a trip ends the figure is still up and `due` is false, so the leftover
            // "BodyFly" clip is the sign that the dance must be started again.
            if (due || body.wholeBodyAnimType == "BodyFly") {
                enterFigure();
                play("Dance", kSlowPoseSpeed);
            }
        } else if (agent.FellInHole()) {
            if (due) {
                enterFigure();
                startFalling();
                hideIdentifier();
            }
        } else {
            stayUpright();
        }
    }

    void showLayers(bool shown) const {
        for (const Ref<Animator> group : {body.headAnim, body.bodyAnim, body.armsAnim, body.legsAnim}) {
            group->node()->setActive(shown);
        }
        body.bodyH->node()->setActive(shown);
    }

    void showFigure() const {
        body.wholeBodyGo->setActive(true);
        body.wholeBodyGo->setLocalPosition({});
    }

    // Setting the mode makes `due` false from the next update on, until a refresh is asked for.
    // The caller still has to start a clip.
    void enterFigure() const {
        body.wholeBodyMode = kFigure;
        showLayers(false);
        showFigure();
        body.SetWBSprites();
    }

    // Does nothing unless the figure mode is set, so `stayUpright` can call it in each update.
    void leaveFigure() const {
        if (body.wholeBodyMode == kFigure) {
            body.wholeBodyMode = kSwitching;
            showLayers(true);
            body.wholeBodyGo->setActive(false);
        }
    }

    // Flips the figure for rotations from 90 up to, but not including, 270: 180 gives a scale of
    // -1, 270 gives 1.
    void mirrorFigure() const {
        const float rotation = agent.tr->rotation();
        body.wholeBodyGo->setLocalScale({rotation >= 90 && rotation < 270 ? -1 : 1, 1, 1});
    }

    // All clips share one animator, so each caller states its speed. Otherwise a sleeper who had
    // been dancing would keep the dance's 0.5.
    void play(std::string clip, float speed) const {
        body.wholeBodyAnim->speed = speed;
        body.PlayWholeBodyAnim(std::move(clip));
    }

    void lieDown(std::string clip) const {
        enterFigure();
        mirrorFigure();
        play(std::move(clip), 1);
        body.ChangeHitBox("Dead");
    }

    void startFalling() const {
        if (body.gunWeapon->enabled()) {
            agent.gun->HideGun();
        }
        play("Falling", kSlowPoseSpeed);
    }

    void hideIdentifier() const {
        const bool severalPlayers = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
        if (severalPlayers && agent.isPlayer >= 1 && agent.playerIdentifier) {
            agent.playerIdentifier->setActive(false);
        }
    }

    void die() const {
        showLayers(false);
        if (!agent.disappeared()) {
            showFigure();
        }
        body.SetWBSprites();
        agent.setDancing(false);
        agent.setTripped(false);
        agent.trippedLocal = false;
        agent.oma->setSittingDir(0);
        mirrorFigure();

        if (agent.FellInHole()) {
            hideIdentifier();
            // An agent that dies while already falling keeps the running clip instead of starting
            // it again. The return below also leaves the hitbox type as it was.
            if (!agent.justDied || body.wholeBodyMode != kFigure) {
                showFigure();
                startFalling();
            }
            return;
        }
        play(agent.arrested() ? (agent.KnockedOut() ? "ArrestedJump" : "Arrested") : "Dead", 1);
        body.ChangeHitBox("Dead");
    }

    void stayUpright() const {
        // Marking the hidden agent as `kFigure` lets `leaveFigure` bring the layers back once the
        // box is gone.
        if (agent.underBox || agent.statusEffects->justTempExitedBox) {
            body.wholeBodyMode = kFigure;
            showLayers(false);
            return;
        }
        // Has to come before walking or standing: it switches the layer nodes on, and `stand`
        // reads the mode it sets.
        leaveFigure();
        // Holds only agents that no player controls; a player's walk cycle ignores `tempDontMove`.
        const bool held = agent.tempDontMove && agent.isPlayer == 0;
        if ((agent.walking || agent.chargingForward) && !agent.objectMult->chargingSpecialCharge && !held) {
            walk();
        } else {
            stand();
        }
        // Undoes the "Dead" hitbox that `lieDown` or `die` may have set.
        body.ChangeHitBox("Normal");
    }

    // An unknown direction has a negative index and gets zeros for both parameters instead of
    // reading outside the table.
    void steer() const {
        const int facing = BodyLayout::facingIndex(agent.playerDir);
        const Steering steering = facing < 0 ? Steering() : kSteering[facing];
        body.legsAnim->setFloat("Dir", steering.legs);
        body.armsAnim->setInt("Dir2", steering.arms);
    }

    static void cycle(Ref<Animator> group, float speed) {
        group->setBool("Walking", true);
        group->speed = speed;
    }

    void walk() const {
        // The traits are looked up on the first walk only. `gotRollerSkating` has to be false
        // again before a changed trait is noticed.
        if (!std::exchange(body.gotRollerSkating, true)) {
            body.rollerSkating =
                agent.statusEffects->hasTrait("RollerSkates") || agent.statusEffects->hasTrait("RollerSkates2");
        }
        const float speed = body.GetWalkSpeedAnim();
        const bool operating = agent.isOperating();
        cycle(body.legsAnim, speed);
        cycle(body.headAnim, speed);
        body.armsAnim->setBool("Operating", operating);
        body.armsAnim->setBool("Walking", !operating);
        body.armsAnim->speed = operating ? kOperatingSpeed : speed;
        steer();
    }

    bool talking() const {
        return (agent.talkText && agent.talkText->node()->activeSelf()) ||
               (gc->dialogueBox && gc->dialogueBox->talkingAgent == &agent) || agent.bitingAgent;
    }

    // In the update that leaves the figure the mode is `kSwitching`, so `settled` is false.
    // Clearing the walk flags and steering then wait for the next update, when the mode is
    // `kLayers`.
    void stand() const {
        const bool settled = body.wholeBodyMode == kLayers;
        for (const Ref<Animator> group : {body.legsAnim, body.armsAnim, body.headAnim}) {
            if (agent.objectMult->chargingSpecialCharge) {
                cycle(group, kFranticSpeed);
            } else if (settled) {
                group->setBool("Walking", false);
            }
        }
        if (!agent.objectMult->chargingSpecialCharge) {
            if (agent.isOperating()) {
                body.armsAnim->setBool("Operating", true);
                body.armsAnim->speed = kOperatingSpeed;
            } else if (settled) {
                body.armsAnim->setBool("Operating", false);
            }
        }
        // Talk keeps its pace in slow motion.
        if (talking()) {
            // Dividing by the time scale cancels it: at 0.5 the speed is 10, which plays like 5. A
            // scale of 0 is handled apart to avoid dividing by zero.
            cycle(body.headAnim, Time::timeScale() == 0 ? kFranticSpeed : kFranticSpeed / Time::timeScale());
        }
        if (settled) {
            steer();
        }
    }
};

// Runs after the pose update so that a freeze overrides the speeds set there. Walking speeds start
// at 1, so a speed of 0 serves as the mark of a frozen group.
void freezeOrThaw(AgentHitbox& body) {
    for (const Ref<Animator> group : {body.headAnim, body.bodyAnim, body.armsAnim, body.legsAnim}) {
        if (body.agent->frozen) {
            group->speed = 0;
        } else if (group->speed == 0) {
            group->speed = 1;
        }
    }
}

void keepSkinOn(AgentHitbox& body) {
    body.ClearHair();
    body.arm2->setSprite("Arms" + body.agent->agentSkinName() + "2");
    body.leg1->color = AgentHitbox::white;
    body.leg2->color = AgentHitbox::white;
    if (gc->levelType == "HomeBase" && BodyNames::skinHasOwnHead(*body.agent)) {
        body.headPiece->setSprite("Clear");
    }
}

bool isStillPose(std::string_view clip) {
    return oneOf(clip, {"Dead", "Sleep"});
}

}  // namespace

void AgentHitbox::UpdateAnim() {
    if (!didSetup || gc->levelEditing) {
        return;
    }
    // Taken before the pose update, so that the step from layers to figure can be recognised
    // afterwards.
    const int modeBefore = wholeBodyMode;
    if (!agent->dead() && (prevDir != agent->playerDir || mustRefresh)) {
        DrawFacing();
    }
    PoseUpdate{*this}.run();
    freezeOrThaw(*this);

    const bool atEase = agent->sleeping() || agent->oma->sittingDir() != 0 || agent->dancing();
    // Being thrown into the figure, by a trip for instance, breaks off an interaction; sleeping,
    // sitting and dancing do not.
    if (modeBefore == kLayers && wholeBodyMode == kFigure && agent->interactingAgent && !atEase) {
        agent->StopInteraction();
    }
    if (wholeBodyMode == kSwitching) {
        wholeBodyMode = kLayers;
    }
    if (curPlayerDir != agent->playerDir || mustRefresh) {
        objectSprite->spriteRendererDirty = true;
        objectSprite->RefreshRenderer();
        // Cleared only here, because `DrawFacing` and `due` both depend on it earlier in the same
        // update.
        mustRefresh = false;
        curPlayerDir = agent->playerDir;
    }
    // Comes after the redraw, so the skin's changes have the last word in this update.
    if (BodyNames::wearsSkin(*agent)) {
        keepSkinOn(*this);
    }
}

void AgentHitbox::MustRefresh() {
    mustRefresh = true;
}

float AgentHitbox::GetWalkSpeedAnim() {
    if (rollerSkating) {
        return kSkatingSpeed;
    }
    // A body that another peer moves has no velocity here.
    const bool movedElsewhere = !gc->serverPlayer && !agent->localPlayer && !gc->clientControlling;
    float speed = agent->rb->speed();
    // Speed is measured from the distance covered since the last position: 0.1 units in 0.02
    // seconds is 5. With a delta time of 0 the rigid body's speed is kept, which avoids a division
    // by zero.
    if ((agent->isPlayer > 0 || movedElsewhere) && Time::deltaTime() != 0) {
        const bool puppet = agent->oma->mindControlled() && gc->serverPlayer;
        const Vec3 before = puppet ? agent->previousPositionMindControlled : agent->previousPositionTick;
        speed = distance(agent->tr->position(), before) / Time::deltaTime();
    }
    // A smaller body needs quicker steps for the same ground: speed 5 gives 6 at scale 1 and 11 at
    // scale 0.5. The added 1 keeps the cycle moving at speed 0.
    return speed / agent->agentSpriteTransform->localScale().x + 1;
}

void AgentHitbox::PlayWholeBodyAnim(std::string animType) {
    // An earlier still pose may have switched the animator off.
    wholeBodyAnim->setEnabled(true);
    if (wholeBodyAnim->isActiveAndEnabled()) {
        wholeBodyAnim->play(animType, 0);
    }
    wholeBodyAnimType = std::move(animType);
    if (isStillPose(wholeBodyAnimType) && gc->loadCompleteReally && go->activeInHierarchy()) {
        start(PlayWholeBodyAnim2());
    }
}

/// A still pose needs no animator once it has been struck.
Routine AgentHitbox::PlayWholeBodyAnim2() {
    co_await nextFrame();
    co_await nextFrame();
    // Another clip may have started during the two frames of waiting, and that one still needs the
    // animator.
    if (isStillPose(wholeBodyAnimType)) {
        wholeBodyAnim->setEnabled(false);
    }
}

}  // namespace gorvanth
