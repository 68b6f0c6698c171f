/*
 * Plays the title pictures in a loop from a single timer. While the title screen shows, onUpdate
 * builds the textures if needed, advances the timer and reads two curves from it: one gives the
 * alpha passed to show, the other the slide position. When the slide reaches 1, the timer restarts
 * with the next picture.
 */
#include "camera/quornel_looping_background.h"

#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

bool titleScreenShown() {
    return gc && gc->menuGUI && gc->menuGUI->titleScreen;
}

}  // namespace

void QuornelLoopingBackground::show(int index, float alpha) {
    if (!display) {
        return;
    }
    // An index outside the list, such as 0 while it is empty, clears the texture.
    display->texture = index >= 0 && index < looping.size() ? looping[index] : nullptr;
    Color color = originalColor;
    color.a = alpha;
    display->color = color;
}

void QuornelLoopingBackground::makePictures() {
    // Later frames return here, so the pixels are copied once.
    if (!looping.empty()) {
        return;
    }
    for (const std::string& name : pictureNames) {
        const engine::SpriteImage& picture = engine::Sprites::get("Title", name)->image();
        auto texture = std::make_shared<engine::Texture>(picture.width, picture.height);
        // Shown, never read back.
        texture->deviceMayKeepAlone = true;
        texture->write({0, 0, picture.width, picture.height}, picture.pixels);
        looping.add(std::move(texture));
    }
}

void QuornelLoopingBackground::onEnable() {
    timer = 0;
    currentIndex = 0;
    show(0, 0);
    isInMainMenu = true;
}

void QuornelLoopingBackground::onDisable() {
    isInMainMenu = false;
}

void QuornelLoopingBackground::onUpdate() {
    if (!display) {
        return;
    }
    if (!titleScreenShown()) {
        // The index is kept, so the same picture starts over when the title returns.
        timer = 0;
        display->setEnabled(false);
        return;
    }
    display->setEnabled(true);
    makePictures();
    timer += Time::unscaledDeltaTime() * speed;
    show(currentIndex, alphaColor.evaluate(timer));
    const float along = posLerp.evaluate(timer);
    // Even pictures slide one way, odd ones back.
    const Vec2 from = currentIndex % 2 == 0 ? -offset : offset;
    if (const Ref<RectNode> rect = display->node()->get<RectNode>()) {
        // With an offset of 100, an even picture runs from -100 to 100; at 0.25 it stands at -100
        // + 200 * 0.25 = -50.
        rect->setAnchoredPosition(from + (-from - from) * along);
    }
    if (along >= 1) {
        timer = 0;
        currentIndex = looping.empty() ? 0 : (currentIndex + 1) % looping.size();
        show(currentIndex, alphaColor.evaluate(timer));
    }
}

}  // namespace gorvanth
