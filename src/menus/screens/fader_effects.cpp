// The fader's flashes, its part in a streaming world's hand-over of the black screen, the giant bomb's end, and the
// bars that close off the sides of very wide screens while the screen is black.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/quests/quest_notification.h"
#include "menus/screens/fader.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

/// Wider than this, the screen gets its side bars while it is black.
constexpr float kWideAspect = 1.8f;
constexpr float kBarWidth = 600;
/// The streaming fades play their clips at this speed.
constexpr float kStreamingSpeed = 3.5F;
/// Seconds of game time before a fader or the curtains go idle after their clip asked them to.
constexpr float kIdleDelay = 2;

float cameraAspect() {
    const Ref<Camera> camera = gc->cameraScript ? gc->cameraScript->actualCamera : Camera::main();
    return camera ? camera->aspect() : 0;
}

void setActive(Ref<Node> node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

/// A layer's own frame: the mask that clips it and the picture behind it, when it has them.
void setFrame(Ref<Node> layer, bool enabled) {
    if (!layer) {
        return;
    }
    if (const Ref<RectMask> mask = layer->get<RectMask>()) {
        mask->setEnabled(enabled);
    }
    if (const Ref<Image> image = layer->get<Image>()) {
        image->setEnabled(enabled);
    }
}

void setOtherFrames(bool enabled) {
    for (const Ref<MainGUI> gui : {gc->mainGUI2, gc->mainGUI3, gc->mainGUI4}) {
        if (gui) {
            setFrame(gui->node(), enabled);
        }
    }
    for (const Ref<NonClickableGUI> layer :
         {gc->nonClickableGUI, gc->nonClickableGUI2, gc->nonClickableGUI3, gc->nonClickableGUI4}) {
        if (layer) {
            setFrame(layer->node(), enabled);
        }
    }
}

Ref<Node> letterbox() {
    return gc->mainGUI ? gc->mainGUI->node()->find("Letterbox") : Ref<Node>();
}

void showSides(bool shown) {
    const Ref<Node> bars = letterbox();
    if (!bars) {
        return;
    }
    if (gc->phoneVersion) {
        bars->setActive(false);
        return;
    }
    bars->setActive(true);
    setActive(bars->find("LetterboxLeft"), shown);
    setActive(bars->find("LetterboxRight"), shown);
}

Ref<Animator> switchOnOverlay(Fader& fader) {
    const Ref<Node> node = fader.node();
    if (const Ref<Canvas> canvas = node->get<Canvas>()) {
        canvas->setEnabled(true);
    }
    if (const Ref<Image> image = node->get<Image>()) {
        image->setEnabled(true);
    }
    const Ref<Animator> animator = node->get<Animator>();
    if (animator) {
        animator->setEnabled(true);
    }
    return animator;
}

/// Its animator and canvas go off, so that it costs nothing while it waits.
void switchOff(Ref<Node> node) {
    if (!node) {
        return;
    }
    if (const Ref<Animator> animator = node->get<Animator>()) {
        animator->setEnabled(false);
    }
    if (const Ref<Canvas> canvas = node->get<Canvas>()) {
        canvas->setEnabled(false);
    }
}

void switchOffMainFader() {
    const Ref<Node> main = gc->mainGUI->faderReal->node();
    if (const Ref<Animator> animator = main->get<Animator>()) {
        animator->setEnabled(false);
    }
    if (const Ref<Canvas> canvas = main->get<Canvas>()) {
        canvas->setEnabled(false);
    }
    if (const Ref<CanvasGroup> group = main->get<CanvasGroup>()) {
        group->blocksRaycasts = false;
    }
}

}  // namespace

void buildLetterbox(Ref<Node> mainGUIRoot) {
    const engine::Widget bars = engine::Widget(mainGUIRoot).group("Letterbox").fill().canvas(hud_order::kFader + 1);
    for (const auto& [name, side] :
         {std::pair{"LetterboxLeft", engine::Align::Left}, {"LetterboxRight", engine::Align::Right}}) {
        const engine::Widget bar = bars.group(name).at(side);
        bar.rect()->setAnchors({side == engine::Align::Left ? 0.0f : 1.0f, 0},
                               {side == engine::Align::Left ? 0.0f : 1.0f, 1});
        bar.rect()->setPivot({side == engine::Align::Left ? 1.0f : 0.0f, 0.5f});
        bar.rect()->setSizeDelta({kBarWidth, 0});
        const Ref<Image> black = bar.node()->add<Image>();
        black->color = Color(0, 0, 0, 1);
        black->raycastTarget = false;
        bar.node()->setActive(false);
    }
}

void Fader::GiantExplosionFade() {
    if (const Ref<Animator> animator = switchOnOverlay(*this)) {
        animator->play("GiantExplosionFade");
    }
}

void Fader::FadeSplit() {
    // While the overlay closes the screen for a change of level, or holds it black behind the change, a flash has
    // nothing to show: it would take the place of the closing fade, whose end is what carries the change on, or
    // uncover the floor being built. Whoever's gadget it was, it goes by unseen.
    if (const Ref<Animator> current = get<Animator>();
        current &&
        (current->isInState("FadeOut") || current->isInState("FadeOutFake") || current->isInState("FadedOut"))) {
        return;
    }
    if (const Ref<Animator> animator = switchOnOverlay(*this)) {
        // A flash that cuts a fade-in short, as one in the very frame of a floor's opening does, still ends it once
        // the screen is clear again: the bars go and the overlay switches off.
        const bool cutsFadeInShort = animator->isInState("FadeIn") || animator->isInState("FadeInFake");
        animator->play("FadeSplit");
        if (cutsFadeInShort) {
            start(EndFadeInAfterSplit(animator), "EndFadeInAfterSplit");
        }
    }
}

Routine Fader::EndFadeInAfterSplit(Ref<Animator> animator) {
    while (animator && animator->isInState("FadeSplit") && animator->normalizedTime() < 1) {
        co_await nextFrame();
    }
    if (animator && animator->isInState("FadeSplit")) {
        FadedIn();
    }
}

void Fader::AddLetterboxSides() {
    if (cameraAspect() <= kWideAspect) {
        return;
    }
    showSides(true);
    setFrame(gc->mainGUI->node(), false);
    setOtherFrames(false);
}

void Fader::RemoveLetterboxSides() {
    if (cameraAspect() <= kWideAspect || gc->sessionDataBig->mustSelectCharacter ||
        gc->mainGUI->openedCharacterSelect) {
        return;
    }
    if (gc->phoneVersion) {
        showSides(false);
        setFrame(gc->mainGUI->node(), false);
    } else {
        setFrame(gc->mainGUI->node(), true);
        showSides(false);
    }
    setOtherFrames(true);
}

void Fader::FadeInStreaming() {
    fadingInStreaming = true;
    fadedOutStreaming = false;
    gc->mainGUI->invInterface->noCursorText = false;
    if (const Ref<Animator> animator = switchOnOverlay(*this)) {
        animator->speed = kStreamingSpeed;
        animator->play("FadeInStreaming");
    }
}

void Fader::FadeOutStreaming() {
    fadingOutStreaming = true;
    InvInterface& screen = *gc->mainGUI->invInterface;
    screen.HideCursorText();
    screen.noCursorText = true;
    if (const Ref<Animator> animator = switchOnOverlay(*this)) {
        animator->speed = kStreamingSpeed;
        animator->play("FadeOutStreaming");
    }
}

void Fader::FadedInStreaming() {
    fadingInStreaming = false;
    gc->mainGUI->invInterface->noCursorText = false;
    switchOffMainFader();
    if (const Ref<Animator> animator = node()->get<Animator>()) {
        animator->play("FadedIn");
    }
}

void Fader::FadedOutStreaming() {
    fadingOutStreaming = false;
    fadedOutStreaming = true;
    InvInterface& screen = *gc->mainGUI->invInterface;
    screen.HideCursorText();
    screen.noCursorText = true;
    if (const Ref<Animator> animator = switchOnOverlay(*this)) {
        animator->play("FadedOut");
    }
    start(KeepBlackStreaming());
}

Routine Fader::KeepBlackStreaming() {
    co_await nextFrame();
    const Ref<Animator> animator = node()->get<Animator>();
    if (fadedOutStreaming && animator && !animator->enabled()) {
        switchOnOverlay(*this);
    }
}

void Fader::StopAnim() {
    switchOff(gc->mainGUI->curtains);
}

Routine Fader::StopFaderAnimLate() {
    co_await seconds(kIdleDelay);
    switchOff(gc->mainGUI->faderReal->node());
}

Routine Fader::StopCurtainsAnimLate() {
    co_await seconds(kIdleDelay);
    switchOff(gc->mainGUI->curtains);
}

void Fader::Exploded() {
    if (!gc->serverPlayer || !gc->playerAgent) {
        return;
    }
    const Ref<Agent> player = gc->playerAgent;
    player->Suicide();
    const Ref<QuestNotification> notice = gc->mainGUI->questNotification;
    if (!(notice && notice->deathSequenceBegan) && !player->ghost) {
        player->deathMethod = "GiantBomb";
        player->deathKiller = "Self";
    }
}

}  // namespace gorvanth
