// Shows a sprite at its node, with the node's rotation and scale. Disabling the component hides it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace gorvanth::engine {

enum class RenderMode {
    /// Multiplied by the level's light.
    Lit,
    Unlit,
    /// Brightens what lies behind it: glows, and the twins that light up a sprite.
    Additive,
    /// The sprite's shape, filled with the colour.
    Flash,
    /// A line of the colour around the sprite's shape, and nothing else.
    Outline,
};

/// The form of a sprite and the blending that a mode draws with.
SpriteForm formOf(RenderMode mode);
Blend blendOf(RenderMode mode);

class SpriteRenderer : public Drawable {
public:
    Color color{1, 1, 1, 1};
    RenderMode mode = RenderMode::Lit;
    /// Applied before the node's own scale.
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;

    /// Null until one is set.
    const Sprite* sprite() const { return sprite_; }
    /// The collection that names and ids are looked up in: that of the sprite last set.
    const SpriteCollection* collection() const { return collection_; }
    /// "Clear" and 0 while there is no sprite.
    const std::string& spriteName() const;
    int spriteId() const { return sprite_ ? sprite_->id : 0; }

    /// Null shows nothing and keeps the collection.
    void setSprite(const Sprite* sprite);
    /// An unknown name shows the missing-sprite marker.
    void setSprite(std::string_view name);
    void setSprite(std::string_view collectionName, std::string_view name);
    void setSpriteId(int id);
    /// Switches to the collection's "Clear".
    void setCollection(const SpriteCollection* collection);
    /// The id of a name in the present collection; 0 when there is none.
    int spriteIdOf(std::string_view name) const;

    /// The upright box around the sprite, in the world.
    Rect worldBounds() const;

    void draw(Painter& painter, const View& view) override;
    bool touches(Rect area) const override;
    float reach() const override;
    bool lit() const override { return mode == RenderMode::Lit; }

private:
    const SpriteCollection& lookupCollection() const;
    std::array<Vec2, 4> worldCorners(Rect local) const;

    const Sprite* sprite_ = nullptr;
    const SpriteCollection* collection_ = nullptr;
};

/// While enabled, hides whatever part of the sprites under `target` lies below this node: the waterline.
class WaterMask : public Component, public Roster<WaterMask> {
public:
    /// The mask's parent when empty.
    Ref<Node> target;
    /// How far above the node the waterline runs, in the node's own units.
    float height = 0;

    void onEnable() override { enlist(); }
    void onDisable() override { delist(); }

    /// The world height below which a sprite on that node is hidden, if any.
    static std::optional<float> waterlineFor(Ref<Node> node);
};

}  // namespace gorvanth::engine
