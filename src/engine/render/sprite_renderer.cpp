/*
 * Turns a sprite, mode, colour and scale into one textured quad, and tells whether that quad can
 * show in a given area. The setters pick the sprite, and names and ids are looked up in the
 * collection kept beside it. The quad and the bounds both pass a rectangle around the pivot
 * through the same corner computation, while the reach needs only scales. Drawing reads the sprite
 * without a null test, so a caller must know that one is set, as a true answer from touches
 * proves.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace gorvanth::engine {

SpriteForm formOf(RenderMode mode) {
    if (mode == RenderMode::Flash) {
        return SpriteForm::Silhouette;
    }
    return mode == RenderMode::Outline ? SpriteForm::Outline : SpriteForm::Plain;
}

Blend blendOf(RenderMode mode) {
    return mode == RenderMode::Additive ? Blend::Add : Blend::Alpha;
}

const std::string& SpriteRenderer::spriteName() const {
    static const std::string clear = "Clear";
    return sprite_ != nullptr ? sprite_->name : clear;
}

void SpriteRenderer::setSprite(const Sprite* sprite) {
    sprite_ = sprite;
    if (sprite != nullptr) {
        collection_ = sprite->collection;
    }
}

void SpriteRenderer::setSprite(std::string_view name) {
    // A marker for an unknown name keeps that name, so asking for it again also stops here without
    // a lookup.
    if (sprite_ == nullptr || sprite_->name != name) {
        sprite_ = lookupCollection().get(name);
    }
}

void SpriteRenderer::setSprite(std::string_view collectionName, std::string_view name) {
    setSprite(Sprites::get(collectionName, name));
}

void SpriteRenderer::setSpriteId(int id) {
    sprite_ = lookupCollection().byId(id);
}

void SpriteRenderer::setCollection(const SpriteCollection* collection) {
    collection_ = collection;
    sprite_ = collection != nullptr ? collection->byId(0) : nullptr;
}

int SpriteRenderer::spriteIdOf(std::string_view name) const {
    return lookupCollection().idOf(name);
}

const SpriteCollection& SpriteRenderer::lookupCollection() const {
    return collection_ != nullptr ? *collection_ : *Sprites::collection("(no collection)");
}

std::array<Vec2, 4> SpriteRenderer::worldCorners(Rect local) const {
    const Node& owner = rawNode();
    // A flip is a negative stretch, so it mirrors around the pivot: local x from -0.2 to 0.6 ends
    // up from 0.2 to -0.6 along the node's right.
    const Vec2 stretch = owner.worldScale().xy() * scale * Vec2{flipX ? -1 : 1, flipY ? -1 : 1};
    const Vec2 right = owner.right() * stretch.x;
    const Vec2 up = owner.up() * stretch.y;
    const auto corner = [&](float x, float y) { return owner.position().xy() + right * x + up * y; };
    const Vec2 high = local.max();
    return {corner(local.x, local.y), corner(high.x, local.y), corner(high.x, high.y), corner(local.x, high.y)};
}

Rect SpriteRenderer::worldBounds() const {
    const auto [a, b, c, d] = worldCorners(sprite_ != nullptr ? sprite_->bounds() : Rect{});
    return Rect::between({std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                         {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})});
}

float SpriteRenderer::reach() const {
    if (sprite_ == nullptr || sprite_->empty() || color.a <= 0) {
        return -1;
    }
    const Rect local = sprite_->bounds();
    const Vec2 stretch = rawNode().worldScale().xy() * scale;
    // Never less than the distance to the farthest corner, whatever the rotation, so the rough
    // test in touches drops nothing visible. A box from -0.32 to 0.32 both ways gives 0.96 + 0.96
    // = 1.92, though its corners are about 0.45 away.
    return (std::abs(local.x) + local.width + std::abs(local.y) + local.height) *
           std::max(std::abs(stretch.x), std::abs(stretch.y));
}

bool SpriteRenderer::touches(Rect area) const {
    // Nearly all of a level is far out of view, so a rough test comes first.
    const float around = reach();
    return around >= 0 && grown(area, around).contains(rawNode().position()) && worldBounds().overlaps(area);
}

void SpriteRenderer::draw(Painter& painter, const View& view) {
    const SpriteCut& cut = sprite_->cut(formOf(mode));
    if (cut.region.texture == nullptr) {
        return;
    }
    // Looked up once, so that the pop below matches the push even if the masks change.
    const std::optional<float> waterline = WaterMask::waterlineFor(node());
    if (waterline) {
        painter.pushClip(Rect::between({view.area.x, *waterline}, view.area.max()));
    }
    painter.setBlend(blendOf(mode));
    view.drawQuad(painter, cut.region.texture, makeQuad(cut.region.area, worldCorners(cut.local), color));
    if (waterline) {
        painter.popClip();
    }
}

std::optional<float> WaterMask::waterlineFor(Ref<Node> node) {
    for (const WaterMask* mask : enlisted()) {
        // The first enlisted mask that covers the node decides. With the mask at y 2, height 0.5
        // and a y scale of 2, the line runs at 3.
        const Ref<Node> masked = mask->target ? mask->target : mask->rawNode().parent();
        if (masked && node->isChildOf(masked)) {
            return mask->rawNode().position().y + mask->height * mask->rawNode().worldScale().y;
        }
    }
    return std::nullopt;
}

}  // namespace gorvanth::engine
