/*
 * Keeps time for the playing sources and shares out the device's voices among them. Each update
 * first moves the clocks on and drops sources that no longer play, then, if a device is open,
 * ranks the rest and matches them to voices. The clocks do not depend on the voices, so a source
 * that loses its voice goes on silently and can later be picked up at the right place. play, stop
 * and the other calls on a source just change its state; the device hears of it at the next
 * update.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine {
namespace {

/// A sound this far to one side is panned as far as it goes, which is never wholly into one ear.
constexpr float kFullPanDistance = 8;
constexpr float kWidestPan = 0.8f;

/// The sources that play, and those that stopped since the last update.
std::vector<Ref<AudioSource>> running;
// In the order in which they were enabled; the front one is the ear.
std::vector<Ref<AudioListener>> listeners;
std::unique_ptr<SoundDevice> device;
/// The source that each voice serves, or an empty handle.
std::vector<Ref<AudioSource>> voiceOwners;

struct Audible {
    Ref<AudioSource> source;
    VoiceSettings settings;
};

// With distances of 1 and 25, a source 13 away has a nearness of 0.5: its gain is halved at a
// spatialBlend of 1 and scaled by 0.75 at 0.5. An offset of 4 to the right pans it to 0.4 at full
// blend.
VoiceSettings settingsOf(const AudioSource& source, Vec2 ear) {
    const Vec2 offset = source.node()->position().xy() - ear;
    // The lower bound avoids a division by zero when both distances are equal.
    const float span = std::max(source.maxDistance - source.minDistance, 0.001f);
    const float nearness = clamp01((source.maxDistance - offset.length()) / span);
    const float group = source.outputAudioMixerGroup != nullptr ? clamp01(source.outputAudioMixerGroup->volume) : 1;
    const float volume = source.mute ? 0 : clamp01(source.volume) * group * Audio::masterVolume;
    return {.gain = volume * lerp(1.0f, nearness, source.spatialBlend),
            .pitch = source.pitch,
            .pan = clamp(offset.x / kFullPanDistance, -1.0f, 1.0f) * kWidestPan * clamp01(source.spatialBlend),
            .loop = source.loop};
}

/// The sources that get a voice.
std::vector<Audible> audibleSources() {
    const Vec2 ear = listeners.empty() ? Vec2{} : listeners.front()->node()->position().xy();
    std::vector<Audible> audible;
    for (const Ref<AudioSource> source : running) {
        // Silent sounds give up their voice while their clocks run on. Music keeps its place even
        // at no gain, so fading it out and in needs no new start.
        if (const VoiceSettings settings = settingsOf(*source, ear); settings.gain > 0 || source->isMusic) {
            audible.push_back({source, settings});
        }
    }
    // Music sorts first, then the higher gain. Ties keep their order in `running`, so equally loud
    // sounds do not swap voices from frame to frame.
    std::ranges::stable_sort(audible, std::greater{}, [](const Audible& entry) {
        return std::pair(entry.source->isMusic, entry.settings.gain);
    });
    // With no more entries than voices, driveVoices finds a free voice for each one.
    audible.resize(std::min(audible.size(), voiceOwners.size()));
    return audible;
}

int voiceOf(Ref<AudioSource> source) {
    const auto found = std::ranges::find(voiceOwners, source);
    return found != voiceOwners.end() ? static_cast<int>(found - voiceOwners.begin()) : -1;
}

/// A voice without an owner; if possible, one that is not still playing the last of a sound.
int freeVoice() {
    int fallback = -1;
    for (int voice = 0; voice < device->voiceCount(); ++voice) {
        if (!voiceOwners[voice]) {
            if (!device->sounding(voice)) {
                return voice;
            }
            // Taken only when every unowned voice still sounds; the end of that sound is then cut
            // off.
            fallback = voice;
        }
    }
    return fallback;
}

bool use(std::unique_ptr<SoundDevice> opened) {
    device = std::move(opened);
    // Forgets all owners, so after a change of device each source that gets a voice is started on
    // it at its clock's present time.
    voiceOwners.assign(device ? device->voiceCount() : 0, {});
    return device != nullptr;
}

const PhaseHook kUpdate(Phase::Audio, [] { Audio::update(Time::unscaledDeltaTime()); });
// Zero seconds add nothing to the clocks, but the update still drops stopped sources and silences
// their voices.
const PhaseHook kReset(Phase::Reset, [] {
    Audio::masterVolume = 1;
    Audio::update(0);
});

}  // namespace

bool Audio::openDevice() {
    closeDevice();
    if (!use(SoundDevice::openDefault(kVoiceCount))) {
        logWarning("There is no sound device; the game runs silently.");
    }
    return device != nullptr;
}

bool Audio::openMemoryDevice() {
    closeDevice();
    return use(SoundDevice::openInMemory(kVoiceCount, kMemorySampleRate));
}

void Audio::closeDevice() {
    use(nullptr);
}

bool Audio::hasDevice() {
    return device != nullptr;
}

std::vector<float> Audio::renderToMemory(float seconds) {
    return device ? device->render(roundToInt(seconds * kMemorySampleRate)) : std::vector<float>();
}

void Audio::update(float seconds) {
    advanceClocks(seconds);
    if (device) {
        driveVoices();
    }
}

void Audio::advanceClocks(float seconds) {
    for (const Ref<AudioSource> source : running) {
        // The exchange skips a source's first update after a start and clears the mark for the
        // next one.
        if (!source || !source->isPlaying() || std::exchange(source->justStarted_, false)) {
            continue;
        }
        const float length = source->startedClip_->length;
        // A negative pitch counts as 0, so the clock stands still and does not run backwards.
        source->time_ += seconds * std::max(source->pitch, 0.0f);
        if (source->time_ < length) {
            continue;
        }
        if (source->loop) {
            // Keeps what runs over the end, so a loop stays in time: 4.5 seconds in a clip of 2
            // become 0.5. A clip without length would give no number from fmod.
            source->time_ = length > 0 ? std::fmod(source->time_, length) : 0;
            continue;
        }
        source->stop();
        // The device lags a little behind the clock, so the voice is left to finish by itself.
        if (const int voice = voiceOf(source); voice >= 0) {
            voiceOwners[voice] = {};
        }
    }
    // Waits until the loop is done, as it changes the list being walked. Paused sources leave too;
    // resume adds them again.
    std::erase_if(running, [](Ref<AudioSource> source) { return !source || !source->isPlaying(); });
}

void Audio::driveVoices() {
    const std::vector<Audible> audible = audibleSources();
    // Voices of stopped, paused or outranked sources are freed first, so that the loop below can
    // hand them out.
    for (int voice = 0; voice < device->voiceCount(); ++voice) {
        Ref<AudioSource>& owner = voiceOwners[voice];
        if (owner != Ref<AudioSource>() && std::ranges::find(audible, owner, &Audible::source) == audible.end()) {
            device->stop(voice);
            owner = {};
        }
    }
    for (const auto& [source, settings] : audible) {
        int voice = voiceOf(source);
        if (voice < 0) {
            voice = freeVoice();
            voiceOwners[voice] = source;
            // A new voice knows nothing of this source, so it has to start at the source's clock,
            // which may be well into the clip.
            source->mustSeek_ = true;
        }
        device->configure(voice, settings);
        // Starts and jumps reach the device once; on other frames a voice just gets its settings.
        if (std::exchange(source->mustSeek_, false)) {
            device->play(voice, *source->startedClip_, source->time_);
        }
    }
}

void AudioSource::play() {
    if (clip == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // Remembers the clip that was started, so a later change of `clip` has no effect until the
    // next play. Calling play while playing starts over.
    startedClip_ = clip;
    time_ = 0;
    mustSeek_ = true;
    resume();
}

void AudioSource::stop() {
    state_ = State::Stopped;
    time_ = 0;
}

void AudioSource::pause() {
    if (isPlaying()) {
        state_ = State::Paused;
    }
}

void AudioSource::unpause() {
    if (isPaused()) {
        resume();
    }
}

void AudioSource::resume() {
    state_ = State::Playing;
    justStarted_ = true;
    // A second entry would move the source's clock twice in each update.
    if (std::ranges::find(running, Ref<AudioSource>(this)) == running.end()) {
        running.emplace_back(this);
    }
}

// A time past the end is settled when the clock next advances: a loop wraps round, any other clip
// stops.
void AudioSource::setTime(float seconds) {
    time_ = std::max(seconds, 0.0f);
    mustSeek_ = true;
}

void AudioListener::onEnable() {
    listeners.emplace_back(this);
}

void AudioListener::onDisable() {
    std::erase(listeners, Ref<AudioListener>(this));
}

}  // namespace gorvanth::engine
