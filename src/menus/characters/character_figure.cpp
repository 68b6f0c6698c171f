#include "menus/characters/character_figure.h"

#include <set>
#include <string>

#include "agents/body/body_layout.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"

namespace gorvanth::CharacterFigure {
namespace {

using engine::FrameStyle;
using engine::Widget;
using namespace BodyLayout;

/// The parts stand round the middle of the body, below which the legs reach less far than the hair and hats rise above
/// it; lowered by this much, a figure with a hat sits in the middle of its box.
constexpr float kDrop = 16;
/// Every picture of a person's part lies on a canvas of this many pixels a side, with its pivot in the middle.
constexpr float kPartPixels = 16;
constexpr float kHeadPiecePixels = 20;
constexpr float kLimbPixels = 4;
/// The padlock fills so much of the slot's box.
constexpr float kLockShare = 0.45F;
constexpr Color kDisabledShade = Color::bytes(10, 8, 20, 150);
constexpr Color kHighlight = Color::bytes(255, 236, 140, 255);

Vec2 inLayout(float x, float y) {
    return Vec2(x, y) * kPartScale;
}

/// A node that only carries its children, standing at a point of its parent.
Widget holder(const Widget& parent, std::string name, Vec2 at) {
    const Widget holder = Widget(parent.node()->addChild(std::move(name))).size({0, 0});
    holder.rect()->setAnchoredPosition(at);
    return holder;
}

/// A part as large as its canvas of `pixels` a side, until the dressing sizes it to its picture.
Widget piece(const Widget& parent, std::string name, const Sprite* sprite, float pixels, Vec2 at = {}) {
    const float side = pixels * engine::kUnitsPerSpritePixel * kPartScale;
    const Widget piece = parent.image(std::move(name), sprite, {side, side}).passive();
    piece.get<Image>()->preserveAspect = false;
    // The parts lie on one grid of the art's pixels, which snapping each to whole screen pixels would break.
    piece.get<Image>()->snapToPixels = false;
    piece.rect()->setAnchoredPosition(at);
    return piece;
}

void buildLegs(const Widget& figure) {
    const Widget legs = holder(figure, "Legs", {0, -kDrop});
    for (const auto& [number, x] : {std::pair{"1", -kLegX}, std::pair{"2", kLegX}}) {
        const Widget leg =
            piece(legs, std::string("Leg") + number, Sprites::get("Agents", "Leg"), kLimbPixels, inLayout(x, kLegY));
        // Footwear shows only on roller skates.
        piece(leg, std::string("Footwear") + number, Sprites::get("Agents", "Footwear"), kLimbPixels,
              inLayout(0, -kPixel))
            .hidden();
    }
}

void buildArms(const Widget& figure) {
    const Widget arms = holder(figure, "Arms", {0, -kDrop});
    piece(arms, "Arm1", Sprites::get("Agents", "Arm"), kLimbPixels, inLayout(-kHandX, kHandY));
    piece(arms, "Arm2", Sprites::get("Agents", "Arm"), kLimbPixels, inLayout(kHandX, kHandY));
}

/// In the order that the dressing keeps while no head piece changes it: the hair over the eyes, the hat on top.
void buildHead(const Widget& figure) {
    const Widget head = holder(figure, "Head", inLayout(0, kHeadY) - Vec2(0, kDrop));
    piece(head, "Head", Sprites::get("Agents", "Head"), kPartPixels);
    piece(head, "Eyes", Sprites::get("Agents", "EyesS"), kPartPixels);
    piece(head, "Hair", Sprites::get("Hair", "Clear"), kPartPixels);
    piece(head, "FacialHair", Sprites::get("FacialHair", "Clear"), kPartPixels).hidden();
    piece(head, "HeadPiece", Sprites::get("HeadPieces", "Clear"), kHeadPiecePixels, inLayout(0, kHeadPieceY)).hidden();
}

/// The darkening and padlock of a locked character and the frame of a highlighted one, over the whole box.
void buildMarks(const Widget& figure, Vec2 box) {
    figure.image("DisabledImage", nullptr, box).fill().color(kDisabledShade).passive().hidden();
    const float lockSide = std::min(box.x, box.y) * kLockShare;
    const Widget lock =
        figure.image("LockImage", Sprites::get("CharacterSelect", "Lock"), {lockSide, lockSide}).passive().hidden();
    lock.rect()->setAnchoredPosition({0, -box.y / 2 + lockSide * 0.6F});
    figure.image("HighlightImage", nullptr, box).fill().frame(FrameStyle::Outline).color(kHighlight).passive().hidden();
}

}  // namespace

void build(Ref<Node> root, Vec2 box, float scale) {
    const Widget figure = Widget(root).size(box / scale);
    root->setLocalScale({scale, scale, 1});
    buildLegs(figure);
    piece(figure, "Body", Sprites::get("Bodies", "GenericS"), kPartPixels, inLayout(0, kTorsoY) - Vec2(0, kDrop));
    buildArms(figure);
    buildHead(figure);
    buildMarks(figure, box / scale);
}

Ref<Image> part(Ref<Node> figure, std::string_view path) {
    const Ref<Node> found = figure ? figure->find(path) : Ref<Node>();
    return found ? found->get<Image>() : Ref<Image>();
}

const Sprite* picture(const Map<std::string, const Sprite*>& table, std::string_view name) {
    if (const Sprite* const* found = table.find(name); found && *found && !(*found)->missing()) {
        return *found;
    }
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second) {
        logWarning("A figure has no picture named {}; the part is drawn blank", name);
    }
    return Sprites::get("Agents", "Clear");
}

void fitTo(Ref<Image> part, const Sprite* sizedBy) {
    if (part && sizedBy) {
        part->node()->get<RectNode>()->setSize(sizedBy->bounds().size() * kPartScale);
    }
}

void raise(Ref<Node> figure, std::string_view headPart) {
    const Ref<Node> head = figure ? figure->find("Head") : Ref<Node>();
    if (const Ref<Node> found = head ? head->find(headPart) : Ref<Node>()) {
        found->setAsLastSibling();
    }
}

}  // namespace gorvanth::CharacterFigure
