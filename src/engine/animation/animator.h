// Plays one clip of a ClipSet at a time on its node and the children. Events carry rules, so an animator is never
// culled: it runs off screen and without a window, and no event is lost on a long frame. Disabling it freezes it;
// deactivating its node sends it back to its first state. What a clip held and the next does not is put back.
#pragma once

#include "engine/animation/clip.h"

namespace gorvanth::engine {

class TrackTarget;

class Animator : public Component {
public:
    /// Multiplies the clips' own timing. Not below 0.
    float speed = 1;
    /// Runs on real time, also while the game is paused.
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    /// Goes to the set's first state.
    void setClips(ClipSet clips);

    /// Switches to the state; if it is the current one, that simply goes on. An unknown state is logged and ignored.
    void play(std::string_view state);
    /// Starts the state afresh, that far (0..1) into its clip. An event handler may call either form.
    void play(std::string_view state, float normalizedTime);

    bool hasState(std::string_view state) const { return clips_.find(state) != nullptr; }
    /// Empty without clips.
    std::string_view state() const { return clip_ ? std::string_view(clip_->name()) : std::string_view(); }
    bool isInState(std::string_view name) const { return clip_ && clip_->name() == name; }
    /// 0..1 through the clip, or through the present round of a loop.
    float normalizedTime() const;

    // Parameters, for the set's chooser. One that was never set is 0.
    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const { return roundToInt(getFloat(name)); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

    /// Moves on by that much of the clip's time, with its events. The frame loop calls it.
    void advance(float seconds);

    void onEnable() override;
    void onDisable() override;

private:
    void enter(const Clip* clip, float time);
    void followParameters();
    bool runTo(float time);
    void bindTargets(const Clip* clip);
    void pose();
    void fire(const std::string& event);

    // What each frame's advance and pose read comes first, beside the component's own flags and the fields above:
    // many animators advance every frame, and each further line of memory that one takes costs more than its work.
    bool listed_ = false;
    bool parametersChanged_ = true;
    bool posing_ = false;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    int nextEvent_ = 0;
    /// Counts the starts of clips, which tells an event loop that its handler played another.
    int starts_ = 0;
    const Clip* boundClip_ = nullptr;
    /// One for each track of boundClip_.
    std::vector<TrackTarget> targets_;

    ClipSet clips_;
    ClipSet boundClips_;
    std::vector<std::pair<std::string, float>> parameters_;

    friend struct RunningAnimators;
};

}  // namespace gorvanth::engine
