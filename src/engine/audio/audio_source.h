// The components that play and hear sounds. A source keeps its own clock, in real time, so that it behaves the same
// with and without a sound device. Changes to its fields are heard from the end of the frame.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace gorvanth::engine {

/// A group of a mixer that sources play through. Its volume scales theirs.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Music is never dropped to make room for other sounds.
    bool isMusic = false;
    /// None plays straight to the output. The group must outlive the source.
    const AudioMixerGroup* outputAudioMixerGroup = nullptr;

    // Position.
    /// 0 is flat; 1 is panned and fades with the distance from the listener, measured in the plane.
    float spatialBlend = 0;
    /// The volume falls in a straight line from full at the first distance to nothing at the second.
    float minDistance = 1;
    float maxDistance = 25;

    /// Starts the clip from its beginning. Does nothing without a clip, or while the source is disabled.
    void play();
    void stop();
    void pause();
    void unpause();
    /// False while paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip.
    float time() const { return time_; }
    void setTime(float seconds);

    void onDisable() override { stop(); }

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    void resume();

    State state_ = State::Stopped;
    const AudioClip* startedClip_ = nullptr;
    float time_ = 0;
    /// The voice has yet to be moved to `time_`.
    bool mustSeek_ = false;
    /// The frame it started in does not count toward its time.
    bool justStarted_ = false;
};

/// The ear. Of several enabled listeners, the one that was enabled first counts; with none, it is at the origin.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace gorvanth::engine
