/*
 * Registers the PatrolPoint template, whose nodes get a PatrolPoint and an ObjectMultGeneric. On
 * start, a point records its position and joins gc->patrolPointList.
 */
#include "agents/ai/patrol_point.h"

#include "core/game_controller.h"
#include "net/object_mult_generic.h"

namespace gorvanth {
namespace {

void buildPatrolPoint(Ref<Node> root) {
    root->add<PatrolPoint>();
    root->add<ObjectMultGeneric>();
}

const Template kPatrolPoint("PatrolPoint", buildPatrolPoint);

}  // namespace

void PatrolPoint::onStart() {
    originalLocation = node()->position();
    curPosition = originalLocation;
    gc->patrolPointList.add(this);
}

}  // namespace gorvanth
