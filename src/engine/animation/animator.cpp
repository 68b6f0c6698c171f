/*
 * Plays clips on a scene node, firing their events and posing the tracks' targets. Once a frame
 * the running animators are advanced: each lets its parameters choose a state, runs through the
 * events on the way, moves on to following clips and poses the result. Event handlers may start
 * another clip or switch things off in the middle of this, so a counter of starts tells the
 * running step to give up.
 */
#include "engine/animation/animator.h"

#include "engine/animation/track_target.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine {

/// The enabled animators, in the order in which they were switched on.
struct RunningAnimators {
    static inline std::vector<Ref<Animator>> list;

    static void advanceAll() {
        // Clearing listed_ along with the entry lets onEnable add the animator again later.
        std::erase_if(list, [](Ref<Animator> animator) {
            if (animator) {
                animator->listed_ = animator->isActiveAndEnabled();
            }
            return !animator || !animator->listed_;
        });
        // Handlers add to the list; what they switch on begins with the next frame.
        for (std::size_t index = 0, count = list.size(); index < count; ++index) {
            // Read afresh by index, because a handler may have destroyed an animator or made the
            // list grow.
            if (Animator* animator = list[index].get()) {
                const float seconds = animator->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
                guarded("Error in the animation of ", animator, [&] { animator->advance(seconds * animator->speed); });
            }
        }
    }
};

namespace {

/// A clock that adds up frames comes out a hair short of an event's time.
constexpr float kTimeTolerance = 1e-5F;

const PhaseHook kAdvance(Phase::Animation, RunningAnimators::advanceAll);
const PhaseHook kReset(Phase::Reset, [] { RunningAnimators::list.clear(); });

}  // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::setClips(ClipSet clips) {
    clips_ = std::move(clips);
    enter(clips_.first(), 0);
    parametersChanged_ = true;
}

void Animator::play(std::string_view state) {
    // Asking for the state that is already playing does not restart it; the overload with a time
    // does.
    if (!isInState(state)) {
        play(state, 0);
    }
}

void Animator::play(std::string_view state, float normalizedTime) {
    const Clip* clip = clips_.find(state);
    if (clip == nullptr) {
        logWarning("{} has no animation state \"{}\"", debugName(), state);
        return;
    }
    // The time is a share of the length: 0.5 in a clip of 2 seconds starts at 1 second, and 1.5 is
    // held to the end.
    enter(clip, clamp01(normalizedTime) * clip->length_);
    if (isActiveAndEnabled()) {
        pose();
    }
}

// Each entry counts as a start, even into the same clip. The count gives the next event's index
// only if events are sorted by time. With events at 0, 0.5 and 1, entering at 0.5 gives 1, so the
// event at 0.5 still fires.
void Animator::enter(const Clip* clip, float time) {
    clip_ = clip;
    time_ = time;
    ++starts_;
    if (clip != nullptr) {
        nextEvent_ = static_cast<int>(std::ranges::count_if(
            clip->events_, [&](const Clip::Event& event) { return event.time < time - kTimeTolerance; }));
    }
}

float Animator::normalizedTime() const {
    return clip_ != nullptr && clip_->length_ > 0 ? time_ / clip_->length_ : 1;
}

void Animator::setFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
    if (known == parameters_.end()) {
        parameters_.emplace_back(name, value);
        parametersChanged_ = true;
    } else if (std::exchange(known->second, value) != value) {
        parametersChanged_ = true;
    }
}

float Animator::getFloat(std::string_view name) const {
    const auto known = std::ranges::find(parameters_, name, &std::pair<std::string, float>::first);
    return known == parameters_.end() ? 0 : known->second;
}

void Animator::followParameters() {
    // The flag is lowered before choosing, so the chooser runs once per change and not in every
    // frame.
    if (std::exchange(parametersChanged_, false) && clips_.data_->chooser) {
        if (const std::string wanted = clips_.data_->chooser(*this); !wanted.empty()) {
            play(wanted);
        }
    }
}

void Animator::advance(float seconds) {
    if (clip_ == nullptr || !isActiveAndEnabled()) {
        return;
    }
    followParameters();
    float left = std::isfinite(seconds) ? std::max(seconds, 0.0F) : 0;
    // One step may cross several clips. In a looping clip of 1 second at 0.9, a step of 0.3 runs
    // to 1, carries 0.2 over, and ends at 0.2.
    while (true) {
        const float length = clip_->length_;
        const float wanted = time_ + left;
        if (!runTo(std::min(wanted, length))) {
            return;
        }
        const Clip* next = clip_->loops_ && length > 0 ? clip_ : clips_.find(clip_->next_);
        if (wanted < length - kTimeTolerance || next == nullptr) {
            break;
        }
        // Shows the last moment of the ending clip before another one takes its targets.
        if (next != clip_) {
            pose();
        }
        left = std::max(wanted - length, 0.0F);
        enter(next, 0);
        // Clips without length use up no time, so a ring of them would otherwise keep this loop
        // going forever.
        if (length <= kTimeTolerance) {
            break;
        }
    }
    pose();
}

/// Fires the events on the way, each with the scene posed for its moment. False when a handler took over.
bool Animator::runTo(float time) {
    const int start = starts_;
    while (nextEvent_ < std::ssize(clip_->events_) && clip_->events_[nextEvent_].time <= time + kTimeTolerance) {
        // A copy, since a handler may replace the clips while the event is in use. The index moves
        // on first, so the event does not fire twice.
        const Clip::Event event = clip_->events_[nextEvent_++];
        time_ = event.time;
        pose();
        fire(event.name);
        if (starts_ != start || !isActiveAndEnabled()) {
            return false;
        }
    }
    time_ = time;
    return true;
}

void Animator::fire(const std::string& event) {
    const auto& components = rawNode().rawComponents();
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component* component = components[index];
        guarded("Error in the animation event ", event, [&] { component->onAnimationEvent(event); });
    }
}

// Each new target is offered all old ones through succeed() before any is released. oldClips is
// declared before oldTargets and so is destroyed after them.
void Animator::bindTargets(const Clip* clip) {
    // The old targets point into the old set.
    const ClipSet oldClips = std::exchange(boundClips_, clips_);
    std::vector<TrackTarget> oldTargets = std::exchange(targets_, {});
    boundClip_ = clip;
    if (clip != nullptr) {
        for (const Track& track : clip->tracks_) {
            TrackTarget& target = targets_.emplace_back(track, rawNode());
            for (TrackTarget& old : oldTargets) {
                target.succeed(old);
            }
        }
    }
    for (TrackTarget& old : oldTargets) {
        old.release();
    }
}

void Animator::pose() {
    // Switching a child on or off runs its hooks, and they may come back here.
    if (std::exchange(posing_, true)) {
        return;
    }
    guarded("Error in the animation of ", this, [&] {
        // On an inactive node no clip is wanted, which makes bindTargets release every target.
        const Clip* wanted = rawNode().activeInHierarchy() ? clip_ : nullptr;
        if (boundClip_ != wanted) {
            bindTargets(wanted);
        }
        for (TrackTarget& target : targets_) {
            target.show(time_);
        }
    });
    posing_ = false;
}

void Animator::onEnable() {
    // An animator switched off and on within one frame is still listed, and must not be added
    // twice.
    if (!std::exchange(listed_, true)) {
        RunningAnimators::list.emplace_back(this);
    }
}

void Animator::onDisable() {
    // Disabling the component alone keeps its state; only an inactive node rewinds it and lets go
    // of its targets.
    if (!rawNode().activeInHierarchy()) {
        enter(clips_.first(), 0);
        parametersChanged_ = true;
        pose();
    }
}

}  // namespace gorvanth::engine
