// The numbers and notices that rise from a thing: damage, healing, pick-ups, new effects.
#include "hud/widgets/status_text.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

constexpr float kDepth = 0;
constexpr float kGiantLift = 0.9F;
constexpr float kStackLift = 0.52F;
constexpr float kSpriteLift = 0.12F;
constexpr float kSplitScale = 0.8F;
constexpr float kFinishedShift = 3;
/// The text stands centred in this box, whose middle is over its owner.
constexpr Vec2 kBox{240, 40};

/// A rise of `height` that fades out and hands the text back when it ends.
Clip rise(std::string name, float seconds, float height, float popScale) {
    // The text stays opaque for the first 70% of the clip and fades over the rest, so a 1 second
    // clip starts to fade at 0.7 seconds. The end event's name must match the one onAnimationEvent
    // compares, or the text would not be released when the clip ends.
    return Clip(std::move(name), seconds)
        .on("Text")
        .ease(Ease::Out)
        .y({0, height})
        .scale({popScale, 1, 1})
        .alpha({{0, 1}, {seconds * 0.7F, 1}, {seconds, 0}})
        .eventAtEnd("StatusTextDone");
}

const ClipSet kRiseClips{
    rise("StatusTextRise", 1, 40, 1),
    rise("StatusTextRiseSlow", 1.6F, 40, 1),
    rise("StatusTextRiseSlower", 2.4F, 40, 1),
    rise("StatusTextRiseCrit", 1.2F, 48, 1.6F),
    rise("StatusTextRiseCritSlower", 2.4F, 48, 1.6F),
};

void buildStatusText(Ref<Node> root) {
    root->setLayer(Layer::Interface);
    const Widget text = Widget(root).size(kBox).worldCanvas();
    text.label("Text").size(kBox).fontSize(20).bold().outlined().noWrap().align(Align::Center).passive();
    root->add<StatusText>();
    const Ref<Animator> animator = root->add<Animator>();
    animator->setClips(kRiseClips);
    // The animator stays off until FakeSetActive, so an idle text in the pool plays no clip.
    animator->setEnabled(false);
}

const Template kStatusText("StatusText", buildStatusText);

// Odd players shift left and even ones right, with players 3 and 4 also 6 units lower; any other
// number gives no shift.
Vec2 finishedShift(int player) {
    switch (player) {
        case 1:
            return {-kFinishedShift, 0};
        case 2:
            return {kFinishedShift, 0};
        case 3:
            return {-kFinishedShift, -2 * kFinishedShift};
        case 4:
            return {kFinishedShift, -2 * kFinishedShift};
        default:
            return {};
    }
}

}  // namespace

void StatusText::onCreate() {
    go = node();
    tr = node();
    myText = tr->find("Text")->get<Label>();
    animator = get<Animator>();
    canvas = get<Canvas>();
}

void StatusText::onStart() {
    if (gc->changeFont && myText) {
        gc->SetFont(myText);
    }
    // A text already activated before its start keeps its animator running.
    if (!fakeActive) {
        animator->setEnabled(false);
    }
}

void StatusText::FakeSetActive() {
    fakeActive = true;
    animator->setEnabled(true);
}

// Resets the scale because onLateUpdate only ever shrinks it for split screen; a reused text would
// otherwise keep 0.8.
void StatusText::FakeSetInactive() {
    fakeActive = false;
    tr->setLocalScale({1, 1, 1});
}

void StatusText::onLateUpdate() {
    if (!fakeActive || !playfieldObject || !playfieldObject->tr) {
        return;
    }
    const PlayfieldObject& owner = *playfieldObject;
    const float spriteScale = owner.sprTr ? owner.sprTr->worldScale().x : 1;
    Vec3 at = owner.tr->position();
    // An enlarged sprite gives its x, but the height starts from the owner's own node and
    // textOffset is not used.
    if (spriteScale > 1) {
        at.x = owner.sprTr->position().x;
        at.y += kGiantLift;
    } else {
        // With textOffset 1 the text stands 0.12 + 0.52 = 0.64 above the sprite, and each further
        // place adds 0.52.
        at.y = (owner.sprTr ? owner.sprTr->position().y : at.y) + kSpriteLift +
               static_cast<float>(textOffset) * kStackLift;
    }
    // Adds nothing at scale 1, since 1 / 1.6 is 0.625; at scale 2 it adds 0.625.
    at.y += spriteScale / 1.6F - 0.625F;
    const Ref<Agent> agent = owner.playfieldObjectAgent;
    if (gc->finishedLevel && gc->localCoop() && agent && agent->isPlayer != 0) {
        at = at + Vec3(finishedShift(agent->isPlayer), 0);
    }
    tr->setPosition({at.xy(), kDepth + at.z});
    if (gc->fourPlayerMode && gc->splitScreen) {
        tr->setLocalScale({kSplitScale, kSplitScale, 1});
    }
}

void StatusText::onAnimationEvent(std::string_view name) {
    if (name == "StatusTextDone") {
        DestroyMe();
    }
}

void StatusText::DestroyMe() {
    // A second call returns here, so the node is not given back to the pool twice.
    if (!fakeActive) {
        return;
    }
    animator->setEnabled(false);
    myText->text.clear();
    // Leaves the shared list before going back to the pool, so the list holds no idle text.
    gc->statusTextList.remove(this);
    FakeSetInactive();
    pool::giveBack(node());
}

}  // namespace gorvanth
