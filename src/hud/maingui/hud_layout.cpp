/*
 * Supplies the building blocks from which HUD templates assemble their widgets. A builder asks
 * which seat and platform it works for, nests other templates by name, and places children. The
 * fading helpers stack: makeClosed starts from makeFadeable and then switches the canvas off.
 */
#include "hud/maingui/hud_layout.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"

namespace gorvanth {

using engine::Align;
using engine::Widget;

// Reads the last character of the root's name: a name ending in '3' gives 3, while an empty name
// or one ending in anything else gives 1.
int hudSeatOf(Ref<Node> node) {
    const std::string& name = node->root()->name;
    return !name.empty() && oneOf(name.back(), {'2', '3', '4'}) ? name.back() - '0' : 1;
}

bool buildingForPhone() {
    // Looks the controller up in the scene; with none there the answer is false, so desktop is the
    // default.
    const Ref<GameController> game = componentOf<GameController>(findInScene("GameController"));
    return game && game->phoneVersion;
}

bool nestTemplate(Ref<Node> part, std::string_view templateName) {
    const Template* source = Template::find(templateName);
    if (source != nullptr) {
        source->buildInto(part);
    }
    return source != nullptr;
}

Widget addPlaced(const Widget& parent, std::string name, Vec2 size, Align anchor, Vec2 offset) {
    const Widget added(parent.node()->addChild(std::move(name)));
    // Both anchors are the same point, so the size is absolute and doesn't stretch with the
    // parent.
    added.rect()->setAnchors(engine::fractionOf(anchor), engine::fractionOf(anchor));
    added.rect()->setSize(size);
    added.rect()->setAnchoredPosition(offset);
    return added;
}

Widget makeFadeable(const Widget& part) {
    part.node()->getOrAdd<Canvas>();
    part.node()->getOrAdd<CanvasGroup>();
    return part;
}

Widget makeClosed(const Widget& part) {
    // makeFadeable has to come first, as it guarantees the canvas that is switched off here.
    makeFadeable(part).get<Canvas>()->setEnabled(false);
    return part;
}

Widget addPortraitFigure(const Widget& picture, float rise) {
    const Widget figure = picture.group("SlotAgent");
    figure.rect()->setAnchoredPosition({0, rise});
    // The parts, of different sizes, share one grid of the art's pixels, which snapping each would break.
    const auto part = [](const Widget& parent, std::string name) {
        const Ref<Image> image = parent.image(std::move(name), nullptr, {}).passive().get<Image>();
        image->preserveAspect = false;
        image->snapToPixels = false;
    };
    const Widget legs = figure.group("Legs");
    part(legs, "Leg1");
    part(legs, "Leg2");
    part(figure, "Body");
    const Widget arms = figure.group("Arms");
    part(arms, "Arm1");
    part(arms, "Arm2");
    const Widget head = figure.group("Head");
    for (const char* name : {"Head", "Eyes", "Hair", "FacialHair", "HeadPiece"}) {
        part(head, name);
    }
    return figure;
}

}  // namespace gorvanth
