// The value in the scene that one track drives, and what it was before the track took hold of it.
#pragma once

#include "engine/animation/clip.h"

namespace gorvanth::engine {

class Graphic;

class TrackTarget {
public:
    /// A track whose child or component is missing drives nothing.
    TrackTarget(const Track& track, Node& root);

    void show(float time);
    /// When both drive the same value, takes over the other's memory of it.
    void succeed(TrackTarget& other);
    /// Puts the earlier value back, unless the game has set one of its own meanwhile.
    void release();

private:
    /// Nothing when there is nothing to read.
    std::optional<TrackValue> read() const;
    void write(const TrackValue& value);
    Vec3 position() const;
    void setPosition(Vec3 position);
    Color* color() const;
    Ref<Component> picture() const;
    const Sprite* sprite() const;
    void setSprite(const std::string& name);

    const Track* track_;
    Ref<Node> node_;
    Ref<RectNode> rect_;
    Ref<SpriteRenderer> renderer_;
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
    std::optional<TrackValue> before_;
    std::optional<TrackValue> shown_;
};

}  // namespace gorvanth::engine
