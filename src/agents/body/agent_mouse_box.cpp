/*
 * Places an agent's pointer box at a fixed depth and forwards pointer events to the agent's
 * ObjectSprite, which onCreate must have cached first.
 */
#include "agents/body/agent_mouse_box.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kDepth = -9.5F;
/// In debug mode the two players start on one spot.
constexpr float kSecondPlayerDepth = -10.5F;

}  // namespace

void AgentMouseBox::onCreate() {
    tr = node();
    parentTr = tr->parent();
    mouseBoxCollider = get<BoxCollider>();
    // The agent sits two levels above this box, and its objectSprite must already be set, because
    // the next line copies it.
    agent = parentTr->parent()->get<Agent>();
    objectSprite = agent->objectSprite;
}

void AgentMouseBox::onStart() {
    const bool inFront = gc->debugMode && agent->node()->name == "Playerr2";
    parentTr->setPosition({agent->node()->position().xy(), inFront ? kSecondPlayerDepth : kDepth});
    if (gc->consoleVersion) {
        parentTr->setActive(false);
    }
}

void AgentMouseBox::onMouseOver() {
    objectSprite->MouseOverAgent();
}

void AgentMouseBox::onMouseExit() {
    objectSprite->MouseExitAgent();
}

void AgentMouseBox::onMouseDown() {
    objectSprite->MouseDownAgent();
}

}  // namespace gorvanth
