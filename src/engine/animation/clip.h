// Keyframe clips, written in code. A clip is a chain of calls; `on` picks the child that the tracks after it drive:
//
//     const ClipSet kPlantClips{
//         Clip("PlantNormal", 1).loop().smooth().on("Head").y({0, 0.04, 0}),
//         Clip("PlantSnap", 0.5)
//             .on("Head").x({{0, 0}, {0.2, 0.6}, {0.5, 0}}).scale({1, 1.3, 1})
//             .event(0.2, "PlantSnapClose").eventAtEnd("PlantStopSnap"),
//     };
//     node->add<Animator>()->setClips(kPlantClips);
//
// A track's keys are one value, values spread evenly over the clip, or {seconds, value} pairs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"

namespace gorvanth::engine {

/// How a value gets from one key to the next.
enum class Ease { Linear, Smooth, In, Out, Step };

template <class T>
struct Keyframe {
    Keyframe(float time, T value) : time(time), value(std::move(value)) {}

    float time;
    T value;
};

template <class T>
struct Keys {
    template <class Value>
        requires std::is_convertible_v<Value, T>
    Keys(Value value) : Keys({T(value)}) {}
    Keys(std::initializer_list<T> values) : Keys(std::vector<T>(values)) {}
    Keys(const std::vector<T>& values) : spread(true) {
        for (const T& value : values) {
            keys.emplace_back(0, value);
        }
    }
    Keys(std::initializer_list<Keyframe<T>> keys) : keys(keys) {}

    std::vector<Keyframe<T>> keys;
    bool spread = false;
};

/// A sprite's name. Unlike a std::string it cannot be mistaken for a {seconds, name} pair.
struct SpriteKey {
    SpriteKey(const char* name) : name(name) {}
    SpriteKey(std::string name) : name(std::move(name)) {}

    std::string name;
};

using TrackValue = std::variant<float, Color, std::string>;

/// One value of one node over time.
struct Track {
    enum class Property { X, Y, Z, Rotation, ScaleX, ScaleY, Color, Alpha, Sprite, Active, Visible, Custom };

    std::string path;
    Property property = Property::Custom;
    Ease ease = Ease::Linear;
    std::vector<Keyframe<TrackValue>> keys;
    std::function<void(Node&, float)> custom;

    TrackValue valueAt(float time) const;
};

class Clip {
public:
    struct Event {
        float time = 0;
        std::string name;
    };

    /// A clip without a length is a pose; without tracks too, it only lets go of what the last clip held.
    explicit Clip(std::string name, float seconds = 0);

    Clip& loop();
    /// The state that follows when this one ends. Without one, the last pose is held.
    Clip& then(std::string state);

    /// The path of the child that the following tracks drive. At first, and when empty, it is the animator's own node.
    Clip& on(std::string path);
    /// For the following tracks. At first it is Linear.
    Clip& ease(Ease ease);
    Clip& smooth() { return ease(Ease::Smooth); }

    // The local transform. On an interface rectangle, x and y are its anchored position.
    Clip& x(const Keys<float>& keys) { return add(Track::Property::X, keys); }
    Clip& y(const Keys<float>& keys) { return add(Track::Property::Y, keys); }
    Clip& z(const Keys<float>& keys) { return add(Track::Property::Z, keys); }
    Clip& rotation(const Keys<float>& degrees) { return add(Track::Property::Rotation, degrees); }
    Clip& scaleX(const Keys<float>& keys) { return add(Track::Property::ScaleX, keys); }
    Clip& scaleY(const Keys<float>& keys) { return add(Track::Property::ScaleY, keys); }
    Clip& scale(const Keys<float>& keys) { return scaleX(keys).scaleY(keys); }

    /// The colour of the node's SpriteRenderer, Image or Label.
    Clip& color(const Keys<Color>& keys);
    /// The alpha of the node's CanvasGroup or, when it has none, of that colour.
    Clip& alpha(const Keys<float>& keys) { return add(Track::Property::Alpha, keys); }

    // These switch at their keys; values that are spread get equal shares of the clip.
    /// Names in the collection of the sprite that the node's SpriteRenderer or Image shows, or "collection/name".
    Clip& sprite(const Keys<SpriteKey>& names);
    /// Whether the node is active: 1 or 0.
    Clip& active(const Keys<float>& keys) { return add(Track::Property::Active, keys); }
    /// Whether the node's SpriteRenderer, Image or Label is enabled: 1 or 0.
    Clip& visible(const Keys<float>& keys) { return add(Track::Property::Visible, keys); }

    /// Any other number: drive([](Node& node, float value) { node.get<Light>()->radius = value; }, {1, 2, 1}).
    /// It keeps its last value when the clip is left.
    Clip& drive(std::function<void(Node&, float)> apply, const Keys<float>& keys);

    /// Goes to onAnimationEvent of every component on the animator's node. Events of one moment keep their order.
    Clip& event(float seconds, std::string name);
    Clip& eventAtEnd(std::string name) { return event(length_, std::move(name)); }

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    friend class Animator;

    Clip& add(Track::Property property, const Keys<float>& keys);
    Track& addTrack(Track::Property property, std::vector<Keyframe<TrackValue>> keys, bool spread);

    std::string name_;
    float length_;
    bool loops_ = false;
    std::string next_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    std::string path_;
    Ease ease_ = Ease::Linear;
};

/// The states of an animator. The first is the one it starts in. Copies share their clips, so define a set once.
class ClipSet {
public:
    /// Names the state that the animator's parameters call for; an empty name leaves it where it is.
    using Chooser = std::function<std::string(const Animator&)>;

    ClipSet() = default;
    ClipSet(std::initializer_list<Clip> clips, Chooser chooser = {})
        : ClipSet(std::vector(clips), std::move(chooser)) {}
    /// The chooser is asked again whenever a parameter has changed.
    explicit ClipSet(std::vector<Clip> clips, Chooser chooser = {});

    /// Null when there is none.
    const Clip* find(std::string_view name) const;
    const Clip* first() const;

private:
    friend class Animator;

    struct Data {
        std::vector<Clip> clips;
        Chooser chooser;
    };

    std::shared_ptr<const Data> data_;
};

}  // namespace gorvanth::engine
