/*
 * Draws an agent's health as a bar above it and decides when it may be seen. A change of health
 * starts a timer and either redraws the fill or, while the bar is transparent, leaves that for
 * later. The regular update then weighs the reasons to show the bar, sets its opacity and catches
 * up on a postponed redraw, while the late update places it and runs the timer down. The agent
 * must be set before `SetupStuff`, and the bar goes back to its pool when the agent is gone.
 */
#include "agents/body/agent_health_bar.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kDepth = -8;
constexpr float kHeight = 0.56F;
constexpr float kGiantHeight = 0.9F;
/// Health is still being dealt out during the first second of a level.
constexpr float kQuietTimeAfterLoad = 1;

bool isUnseen(const Agent& agent) {
    return agent.invisible || agent.veskVisionInvisible;
}

bool hasReasonToShow(const AgentHealthBar& bar) {
    const Agent& agent = *bar.agent;
    const auto& highlights = agent.objectSprite->curHighlight;
    // Pointing at an agent brings up the bar only if it is hurt: at 40 of 40 the highlight alone
    // is not enough.
    const bool pointedAt = highlights[0] == "Normal" || highlights[1] == "Normal";
    return agent.showingObjectInfo || agent.showingCursorText || bar.activeTime > 0 ||
           oneOf(agent.mostRecentGoal, {"Battle", "Flee"}) || (pointedAt && agent.health != agent.healthMax);
}

void buildHealthBar(Ref<Node> root) {
    // The fill starts (88 - 80) / 2 = 4 units in from the frame's left edge, which leaves the same
    // border at the right when it is full.
    constexpr Vec2 kFill{80, 8};
    constexpr Vec2 kFrame{88, 16};
    root->setLayer(Layer::Interface);
    const Widget bar = Widget(root).size(kFrame).worldCanvas().alpha(0);
    bar.image("HealthBarStatic", nullptr, kFrame).color(theme::kInk).passive();
    // Pivoted at its left end, toward which it shrinks.
    bar.image("HealthBarDynamic", nullptr, kFill)
        .at(Align::Left, {(kFrame.x - kFill.x) / 2, 0})
        .color(theme::kBad)
        .passive();
    root->add<AgentHealthBar>()->curPosY = 0.08F;
}

const Template kHealthBar("AgentHealthBar", buildHealthBar);

}  // namespace

void AgentHealthBar::onCreate() {
    tr = node();
    // These names must match the ones given to the images in `buildHealthBar`.
    healthBarStatic = tr->find("HealthBarStatic");
    healthBarDynamic = tr->find("HealthBarDynamic");
    dTr = healthBarDynamic;
    canvasGroup = get<CanvasGroup>();
    canvas = get<Canvas>();
    rectTransform = get<RectNode>();
}

void AgentHealthBar::onUpdate() {
    if (!agent) {
        DestroyMe();
    }
}

void AgentHealthBar::SetupStuff() {
    // A bar from the pool still carries the timer, fill and opacity of its last use.
    activeTime = 0;
    isActive = false;
    dTr->setLocalScale({1, 1, 1});
    canvasGroup->alpha = 0;
    if (agent->npcFromPreviousLevel > 0 || agent->formerPossessor) {
        ChangeHealth();
    }
}

void AgentHealthBar::ChangeHealth(bool otherMultPlayer, bool setActiveTime) {
    if ((agent->isPlayer != 0 && !otherMultPlayer) || agent->dead() || agent->ghost || agent->objectAgent ||
        agent->hologram) {
        return;
    }
    // `cantShowHealthBar` holds back only calls that would start the timer.
    if (!isUnseen(*agent) && (agent->cantShowHealthBar <= 0 || !setActiveTime) &&
        gc->timeSinceLoad > kQuietTimeAfterLoad) {
        isActive = true;
        agent->agentHealthBarIsActive = true;
        if (setActiveTime) {
            activeTime = defaultActiveTime;
        }
    }
    // This code sets the opacity to 0 or 1 and nothing between, so the exact comparison holds.
    if (canvasGroup->alpha == 1) {
        ChangeHealthBar();
    } else {
        changeHealthWhenVisible = true;
    }
}

void AgentHealthBar::ChangeHealthBar() {
    // 30 of 120 gives a fill of 0.25, and health above the maximum still gives 1.
    float share = clamp01(agent->health / agent->healthMax);
    // Only an empty mech can stand about with no health; for anyone else the number has not arrived yet.
    if (std::isnan(share) || (share == 0 && !agent->mechEmpty)) {
        share = 1;
    }
    const Vec3 scale = dTr->localScale();
    dTr->setLocalScale({share, scale.y, scale.z});
    changeHealthWhenVisible = false;
}

void AgentHealthBar::UpdateAgentHealthBar() {
    if (agent->objectAgent || agent->hologram || (gc->clientControlling && !gc->serverPlayer)) {
        return;
    }
    // Overrides what `ChangeHealth` put in `isActive`; its request lasts through `activeTime`,
    // which is one of the reasons weighed here.
    isActive = (agent->brain->active || agent->showingObjectInfo) && !agent->dead() && !agent->ghost &&
               agent->onCamera && (!isUnseen(*agent) || agent->isPlayer != 0) && hasReasonToShow(*this);
    canvasGroup->alpha = isActive ? 1 : 0;
    if (isActive && changeHealthWhenVisible) {
        ChangeHealthBar();
    }
    agent->agentHealthBarIsActive = isActive;
}

void AgentHealthBar::LateUpdateAgentHealthBar() {
    if (!playfieldObject) {
        return;
    }
    if (agent->onCamera) {
        const Ref<Node> sprite = agent->objectSprite->node();
        const Vec3 feet = agent->tr->position();
        const float size = sprite->localScale().x;
        // With `curPosY` at 0.08, a sprite of size 1 has a lift of 0.08 and its bar sits 0.64
        // above the sprite. At size 2 the lift is 0.705, and the bar sits 1.605 above the feet.
        const float lift = curPosY + size / 1.6F - 0.625F;
        tr->setPosition(size > 1 ? Vec3(sprite->position().x, feet.y + kGiantHeight + lift, kDepth)
                                 : Vec3(feet.x, sprite->position().y + kHeight + lift, kDepth));
    }
    if (tr->localScale().x != curScale) {
        tr->setLocalScale({curScale, curScale, curScale});
    }
    if (activeTime > 0) {
        activeTime -= Time::deltaTime();
    }
}

void AgentHealthBar::DestroyMe() {
    // `onUpdate` calls this when the agent is already gone, so there may be nothing to unlink.
    if (agent) {
        agent->agentHealthBar = {};
        agent->agentHealthBarIsActive = false;
    }
    pool::giveBack(node());
}

}  // namespace gorvanth
