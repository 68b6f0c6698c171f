/*
 * Ties a track to the node and components it drives, and remembers enough to undo it. The
 * constructor looks these up and reads the value found there; show then writes the track's value
 * for a time and reads back what the scene now holds. release compares the scene with that last
 * reading before it restores anything. When one track follows another on the same value, succeed
 * hands the original value on, so that it survives a chain of clips.
 */
#include "engine/animation/track_target.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"

namespace gorvanth::engine {
namespace {

using Property = Track::Property;

float flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

// Keeps a pointer to the track, so the clip must outlive this object. With no node found, both
// remembered values stay empty, and show and release do nothing.
TrackTarget::TrackTarget(const Track& track, Node& root)
    : track_(&track), node_(track.path.empty() ? Ref<Node>(&root) : root.find(track.path)) {
    if (!node_) {
        return;
    }
    // The rectangle is looked up for x and y alone, so a Z track works on the plain local position
    // even on a rectangle.
    if (track.property == Property::X || track.property == Property::Y) {
        rect_ = node_->get<RectNode>();
    } else if (track.property >= Property::Color) {
        // The comparison above relies on the order of the enum: a property that needs these
        // components must stand at Color or after it.
        renderer_ = node_->get<SpriteRenderer>();
        graphic_ = node_->get<Graphic>();
        group_ = node_->get<CanvasGroup>();
    }
    before_ = read();
}

void TrackTarget::show(float time) {
    if (node_) {
        write(track_->valueAt(time));
        // Reads back instead of keeping the written value, since the two can differ: a short
        // sprite name reads back as "collection/name", and a missing component takes no value at
        // all.
        shown_ = read();
    }
}

void TrackTarget::succeed(TrackTarget& other) {
    if (node_ != other.node_ || track_->property != other.track_->property || !other.shown_) {
        return;
    }
    // Say y was 1 and the old clip left it at 0.3. This target read 0.3 as its earlier value,
    // which matches, so it takes over the 1. Had the game set 5 meanwhile, 5 would stay as the
    // value to restore.
    if (other.shown_ == before_) {
        before_ = other.before_;
    }
    // Without its last reading, the other target's release writes nothing and cannot disturb the
    // new track.
    other.shown_.reset();
}

void TrackTarget::release() {
    if (node_ && before_ && shown_ && read() == shown_) {
        write(*before_);
    }
}

std::optional<TrackValue> TrackTarget::read() const {
    switch (track_->property) {
        case Property::X:
            return position().x;
        case Property::Y:
            return position().y;
        case Property::Z:
            return position().z;
        case Property::Rotation:
            return node_->localRotation();
        case Property::ScaleX:
            return node_->localScale().x;
        case Property::ScaleY:
            return node_->localScale().y;
        case Property::Color:
            return color() != nullptr ? std::optional<TrackValue>(*color()) : std::nullopt;
        case Property::Alpha:
            // Uses the same order of preference as write: the group first, then the colour. With
            // neither, it reads as 1 and write changes nothing.
            return group_ ? group_->alpha : color() != nullptr ? color()->a : 1;
        case Property::Sprite:
            // The full name lets release find the sprite again, even if the node shows one from
            // another collection by then.
            return sprite() != nullptr ? sprite()->collection->name + '/' + sprite()->name : std::string();
        case Property::Active:
            return flag(node_->activeSelf());
        case Property::Visible:
            return flag(picture() && picture()->enabled());
        case Property::Custom:
            break;
    }
    return {};
}

void TrackTarget::write(const TrackValue& value) {
    // Colours and sprite names hold no float, and std::get would throw on them; their cases below
    // read the value themselves.
    const float number = std::holds_alternative<float>(value) ? std::get<float>(value) : 0;
    const Vec3 scale = node_->localScale();
    switch (track_->property) {
        case Property::X:
            // Passes the other coordinates through as they are now, so separate X and Y tracks can
            // drive one node.
            setPosition({number, position().y, position().z});
            break;
        case Property::Y:
            setPosition({position().x, number, position().z});
            break;
        case Property::Z:
            setPosition({position().xy(), number});
            break;
        case Property::Rotation:
            node_->setLocalRotation(number);
            break;
        case Property::ScaleX:
            node_->setLocalScale({number, scale.y, scale.z});
            break;
        case Property::ScaleY:
            node_->setLocalScale({scale.x, number, scale.z});
            break;
        case Property::Color:
            if (color() != nullptr) {
                *color() = std::get<Color>(value);
            }
            break;
        case Property::Alpha:
            if (group_) {
                group_->alpha = number;
            } else if (color() != nullptr) {
                color()->a = number;
            }
            break;
        case Property::Sprite:
            setSprite(std::get<std::string>(value));
            break;
        case Property::Active:
            node_->setActive(number != 0);
            break;
        case Property::Visible:
            if (picture()) {
                picture()->setEnabled(number != 0);
            }
            break;
        case Property::Custom:
            track_->custom(*node_, number);
            break;
    }
}

Vec3 TrackTarget::position() const {
    return rect_ ? Vec3(rect_->anchoredPosition(), node_->localPosition().z) : node_->localPosition();
}

void TrackTarget::setPosition(Vec3 position) {
    if (rect_) {
        rect_->setAnchoredPosition(position);
    } else {
        node_->setLocalPosition(position);
    }
}

// A SpriteRenderer takes precedence over a Graphic here, as in picture, sprite and setSprite, so
// these agree on which component is driven.
Color* TrackTarget::color() const {
    return renderer_ ? &renderer_->color : graphic_ ? &graphic_->color : nullptr;
}

Ref<Component> TrackTarget::picture() const {
    return renderer_ ? Ref<Component>(renderer_) : Ref<Component>(graphic_);
}

const Sprite* TrackTarget::sprite() const {
    if (renderer_) {
        return renderer_->sprite();
    }
    const auto image = graphic_.as<Image>();
    return image ? image->sprite : nullptr;
}

void TrackTarget::setSprite(const std::string& name) {
    const Sprite* wanted = nullptr;
    // Splits at the first slash: "a/b/c" means "b/c" in the collection "a".
    if (const auto slash = name.find('/'); slash != std::string::npos) {
        wanted = Sprites::get(std::string_view(name).substr(0, slash), std::string_view(name).substr(slash + 1));
    } else if (!name.empty()) {
        // A bare name is looked up in the renderer's collection or, for an Image, in that of the
        // sprite it shows now. An Image that shows none has no collection to search, so a bare
        // name leaves it empty.
        const SpriteCollection* collection = renderer_             ? renderer_->collection()
                                             : sprite() != nullptr ? sprite()->collection
                                                                   : nullptr;
        wanted = collection != nullptr ? collection->get(name) : nullptr;
    }
    if (renderer_) {
        renderer_->setSprite(wanted);
    } else if (const auto image = graphic_.as<Image>()) {
        image->sprite = wanted;
    }
}

}  // namespace gorvanth::engine
