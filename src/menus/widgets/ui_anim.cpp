// The small flash of an item's picture where it was used or equipped, taken from a pool and given back after it.
#include "menus/widgets/ui_anim.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace gorvanth {
namespace {

/// Game seconds until the flash goes back to its pool.
constexpr float kLifetime = 0.9F;
constexpr Vec2 kSize{72, 72};

const ClipSet kFlashClips{
    Clip("UseItem", 0.5F).scale({1, 1.6F}).alpha({1, 0}),
    Clip("EquipItem", 0.5F).scale({1.3F, 1}).alpha({0.8F, 0}),
};

void buildUIAnim(Ref<Node> root) {
    root->add<Image>();
    engine::Widget(root).size(kSize).passive();
    root->add<Animator>()->setClips(kFlashClips);
    root->add<UIAnim>();
}

const Template kUIAnimTemplate("UIAnim", buildUIAnim);

}  // namespace

void UIAnim::onCreate() {
    tr = node();
    go = node();
    animator = node()->get<Animator>();
    image = node()->get<Image>();
}

void UIAnim::onEnable() {
    start(DestroyLater(), "DestroyMe");
}

Routine UIAnim::DestroyLater() {
    co_await seconds(kLifetime);
    DestroyMe();
}

void UIAnim::onDisable() {
    node()->setLocalScale({1, 1, 1});
}

void UIAnim::DestroyMe() {
    pool::giveBack(node());
}

}  // namespace gorvanth
