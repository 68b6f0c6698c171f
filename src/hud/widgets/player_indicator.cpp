/*
 * Builds a world-space label and keeps it over its agent's head. The builder makes the node tree
 * transparent, and onCreate and onStart look up its parts. After that each update either puts the
 * label straight above the agent or, in a co-op view that is not split, eases it there and holds
 * it inside the camera's bounds. The eased position is read back from the node, so each frame
 * starts from where the last one ended.
 */
#include "hud/widgets/player_indicator.h"

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

using engine::Align;
using engine::Widget;
namespace theme = engine::theme;

/// Over the head of an agent of normal size.
constexpr float kAbove = 0.64F;
/// It keeps this far inside the shared view.
constexpr float kViewMargin = 2.5F;
constexpr float kEdgeDrop = 0.48F;
constexpr float kTopRoom = 1.92F;
constexpr float kLerpGrowth = 0.01F;
constexpr int kSortingOrder = 3;

constexpr Vec2 kSize{260, 44};

void buildPlayerIndicator(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget indicator = Widget(root).size(kSize).worldCanvas().alpha(0);
    const Widget row = indicator.row("Row", theme::kGap / 2).align(Align::Center);
    row.image("Image", nullptr, {28, 28}).passive();
    row.label("Text").fontSize(theme::kTextSize).bold().noWrap().outlined().fitWidth();
    // Added before PlayerIndicator, whose onCreate looks the animator up on this node.
    root->add<Animator>();
    root->add<PlayerIndicator>();
}

const Template kPlayerIndicator("PlayerIndicator", buildPlayerIndicator);

}  // namespace

void PlayerIndicator::onCreate() {
    go = node();
    animator = get<Animator>();
    if (animator) {
        animator->setEnabled(false);
    }
}

void PlayerIndicator::onStart() {
    tr = node();
    canvasGroup = get<CanvasGroup>();
    canvas = get<Canvas>();
    rectTransform = get<RectNode>();
    myText = node()->findDeep("Text")->get<Label>();
    defaultActiveTime = 5;
    curScale = 0.72F;
    tr->setLocalScale({1, 1, 1});
    standardLerp = 0.02F;
    lerpAmount = 0.02F;
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
}

void PlayerIndicator::onUpdate() {
    if (!agent) {
        return;
    }
    // Only co-op without a split screen needs the easing; every other mode snaps to the agent each
    // frame.
    if (!gc->coopMode || gc->splitScreen) {
        const Vec3 feet = agent->tr->position();
        tr->setPosition({feet.x, feet.y + kAbove, 0});
        return;
    }
    FollowInSharedView();
}

void PlayerIndicator::FollowInSharedView() {
    const Vec3 here = tr->position();
    const Vec2 target{agent->tr->position().x, agent->objectSprite->node()->position().y + kAbove};
    Vec2 place{lerp(here.x, target.x, lerpAmount), lerp(here.y, target.y, lerpAmount)};

    const Camera& view = *agent->agentCamera->originalCamera;
    const Vec3 middle = view.node()->position();
    // The size is half the view's height. With size 5 and an aspect of 1.6 the view is 10 by 16,
    // so cameraRight lies 8 - 2.5 = 5.5 right of the middle.
    myHeight = 2 * view.orthographicSize;
    myWidth = myHeight * view.aspect();
    cameraRight = middle.x + myWidth * 0.5F - kViewMargin;
    cameraLeft = middle.x - myWidth * 0.5F + kViewMargin;
    cameraUp = middle.y + myHeight * 0.5F - kViewMargin;
    cameraDown = middle.y - myHeight * 0.5F + kViewMargin;
    if (place.x > cameraRight) {
        place = {cameraRight, place.y - kEdgeDrop};
    } else if (place.x < cameraLeft) {
        place = {cameraLeft, place.y - kEdgeDrop};
    }
    // The limits differ: the label may rise to 1.06 below the view's top edge, but sinks no nearer
    // than 2.02 to its bottom edge.
    if (place.y > cameraUp - kEdgeDrop + kTopRoom) {
        place.y = cameraUp - kEdgeDrop + kTopRoom;
    } else if (place.y < cameraDown - kEdgeDrop) {
        place.y = cameraDown - kEdgeDrop;
    }
    tr->setPosition({place.x, place.y, 0});
    if (lerpAmount < 1) {
        lerpAmount += kLerpGrowth;
    }
}

}  // namespace gorvanth
