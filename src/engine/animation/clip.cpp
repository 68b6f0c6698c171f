/*
 * Builds clips through chained calls and works out what a track shows at a given moment. The clip
 * holds a current path and ease, which addTrack copies into each new track, so `on` and `ease`
 * affect just the tracks added after them. addTrack also gives spread values their times and sorts
 * the keys, and valueAt relies on that order for its search.
 */
#include "engine/animation/clip.h"

namespace gorvanth::engine {
namespace {

/// A clock that adds up frames comes out a hair short of a key's time.
constexpr float kKeyTolerance = 1e-5F;

// A sprite's name has no halfway value: blending would ask the variant for a float and throw.
// addTrack gives these properties Step, so valueAt returns before it blends.
bool switches(Track::Property property) {
    using enum Track::Property;
    return property == Sprite || property == Active || property == Visible;
}

// At a share of 0.25, Smooth gives 0.15625, In 0.0625 and Out 0.4375. All three meet the keys
// exactly, at 0 and at 1.
float eased(Ease ease, float share) {
    switch (ease) {
        case Ease::Linear:
            return share;
        case Ease::Smooth:
            return share * share * (3 - 2 * share);
        case Ease::In:
            return share * share;
        case Ease::Out:
            return share * (2 - share);
        case Ease::Step:
            return 0;
    }
    return share;
}

template <class T, class Convert = std::identity>
std::vector<Keyframe<TrackValue>> trackKeys(const Keys<T>& keys, Convert convert = {}) {
    std::vector<Keyframe<TrackValue>> converted;
    for (const Keyframe<T>& key : keys.keys) {
        converted.emplace_back(key.time, convert(key.value));
    }
    return converted;
}

}  // namespace

// Blends between the last key reached and the one after it; outside the keys, the nearest one
// holds. Linear keys {0.2, 0.6} and {0.5, 0} at time 0.35 give a share of 0.5, so 0.3.
TrackValue Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time + kKeyTolerance, {}, &Keyframe<TrackValue>::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const auto previous = std::prev(next);
    if (next == keys.end() || ease == Ease::Step) {
        return previous->value;
    }
    const float share = eased(ease, inverseLerp(previous->time, next->time, time));
    if (property == Property::Color) {
        return lerp(std::get<Color>(previous->value), std::get<Color>(next->value), share);
    }
    return lerp(std::get<float>(previous->value), std::get<float>(next->value), share);
}

Clip::Clip(std::string name, float seconds) : name_(std::move(name)), length_(std::max(0.0F, seconds)) {}

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::then(std::string state) {
    next_ = std::move(state);
    return *this;
}

Clip& Clip::on(std::string path) {
    path_ = std::move(path);
    return *this;
}

Clip& Clip::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Clip& Clip::color(const Keys<Color>& keys) {
    addTrack(Track::Property::Color, trackKeys(keys), keys.spread);
    return *this;
}

Clip& Clip::sprite(const Keys<SpriteKey>& names) {
    addTrack(Track::Property::Sprite, trackKeys(names, [](const SpriteKey& key) { return key.name; }), names.spread);
    return *this;
}

Clip& Clip::drive(std::function<void(Node&, float)> apply, const Keys<float>& keys) {
    addTrack(Track::Property::Custom, trackKeys(keys), keys.spread).custom = std::move(apply);
    return *this;
}

Clip& Clip::event(float seconds, std::string name) {
    // A time beyond the clip is pulled back to its end, so the event still lies within the clip.
    const float time = clamp(seconds, 0, length_);
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), {time, std::move(name)});
    return *this;
}

Clip& Clip::add(Track::Property property, const Keys<float>& keys) {
    addTrack(property, trackKeys(keys), keys.spread);
    return *this;
}

Track& Clip::addTrack(Track::Property property, std::vector<Keyframe<TrackValue>> keys, bool spread) {
    if (keys.empty()) {
        fail("a track without keys in the clip " + name_);
    }
    const Ease ease = switches(property) ? Ease::Step : ease_;
    if (spread) {
        // Step values each fill a stretch, others need just the gaps between them: three values
        // over 1 second land at 0, 1/3 and 2/3, or at 0, 0.5 and 1. The minimum of 1 keeps a
        // single value from dividing by zero.
        const std::size_t stretches = std::max<std::size_t>(ease == Ease::Step ? keys.size() : keys.size() - 1, 1);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            keys[index].time = length_ * static_cast<float>(index) / static_cast<float>(stretches);
        }
    }
    // Two keys of equal time stay as written and make a jump: from that moment valueAt uses the
    // second.
    std::ranges::stable_sort(keys, {}, &Keyframe<TrackValue>::time);
    return tracks_.emplace_back(Track{.path = path_, .property = property, .ease = ease, .keys = std::move(keys)});
}

ClipSet::ClipSet(std::vector<Clip> clips, Chooser chooser)
    : data_(std::make_shared<const Data>(Data{std::move(clips), std::move(chooser)})) {}

const Clip* ClipSet::find(std::string_view name) const {
    if (!data_) {
        return nullptr;
    }
    // Of several clips with the same name, the first is found.
    const auto found = std::ranges::find(data_->clips, name, &Clip::name);
    return found == data_->clips.end() ? nullptr : &*found;
}

const Clip* ClipSet::first() const {
    return data_ && !data_->clips.empty() ? &data_->clips.front() : nullptr;
}

}  // namespace gorvanth::engine
