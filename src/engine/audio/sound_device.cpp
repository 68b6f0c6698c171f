/*
 * Plays clips through OpenAL on a pool of voices, either on the machine's sound output or into
 * memory. Both factories open an Output and make its context current before they build a
 * SoundDevice, since the constructor already needs a current context to create its voices. A
 * clip's samples are made and uploaded when it is first played, and the clip then remembers the
 * buffer for later plays. The Output owns the buffers and outlives the voices, so a clip can tell
 * from its weak link when its buffer has gone.
 */
#include "engine/audio/sound_device.h"

#include <cmath>
#include <cstdint>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/engine.h"

namespace gorvanth::engine {
namespace {

/// Stereo speakers stand this many degrees to either side.
constexpr float kSpeakerAngle = 30;
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;

/// On a machine with no sound card, the drivers print a screenful of complaints while they search for one.
ALCdevice* openQuietly() {
    // The descriptor belongs to the whole process, so whatever other threads write to it meanwhile
    // is lost too. If no copy of it could be made there would be no way back, so it is then left
    // as it is.
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (original >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(original, STDERR_FILENO);
    close(original);
    close(nowhere);
    return device;
}

}  // namespace

// Held by the SoundDevice through a shared pointer and by clips through weak ones.
struct SoundDevice::Output {
    Output(ALCdevice* opened, const ALCint* attributes, bool inMemory)
        : device(opened),
          context(opened != nullptr ? alcCreateContext(opened, attributes) : nullptr),
          inMemory(inMemory) {}
    Output(const Output&) = delete;

    // The order matters: buffers are deleted while their context still exists, a context must not
    // be current when it is destroyed, and a device is closed after its context. ~SoundDevice has
    // deleted the voices by then, and a buffer still attached to a voice could not be deleted.
    ~Output() {
        if (context != nullptr) {
            alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    bool activate() const { return context != nullptr && alcMakeContextCurrent(context) == ALC_TRUE; }

    ALCdevice* device;
    ALCcontext* context;
    bool inMemory;
    std::vector<ALuint> buffers;
};

struct DeviceClip {
    /// The buffer goes with its output.
    std::weak_ptr<SoundDevice::Output> output;
    ALuint buffer = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::openDefault(int voiceCount) {
    // When activation fails, the last reference to the output goes here and its destructor closes
    // whatever did open.
    auto output = std::make_shared<Output>(openQuietly(), nullptr, false);
    return std::unique_ptr<SoundDevice>(output->activate() ? new SoundDevice(output, voiceCount) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::openInMemory(int voiceCount, int sampleRate) {
    // Pairs of a key and its value, ended by a zero. Stereo floats are what render() makes room
    // for.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    auto output = std::make_shared<Output>(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
    return std::unique_ptr<SoundDevice>(output->activate() ? new SoundDevice(output, voiceCount) : nullptr);
}

SoundDevice::SoundDevice(std::shared_ptr<Output> output, int voiceCount) : output_(std::move(output)) {
    // The fall-off is worked out in the plane beforehand; a voice's position only pans it.
    alDistanceModel(AL_NONE);
    // Clears any earlier error, so that the check in the loop sees the result of alGenSources
    // alone. A device may offer fewer voices than were asked for, and voiceCount() tells how many
    // there are.
    alGetError();
    while (static_cast<int>(voices_.size()) < voiceCount) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) {
            break;
        }
        voices_.push_back(voice);
    }
}

SoundDevice::~SoundDevice() {
    alDeleteSources(voiceCount(), voices_.data());
}

void SoundDevice::configure(int voice, const VoiceSettings& settings) {
    const ALuint source = voices_[voice];
    const Vec2 direction = Vec2::fromAngle(settings.pan * kSpeakerAngle);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, clamp(settings.pitch, kLowestPitch, kHighestPitch));
    // The default listener looks along negative z with x to its right, so direction.y becomes the
    // sideways part and direction.x the part ahead. OpenAL places mono buffers this way, and by
    // default plays stereo ones unpanned.
    alSource3f(source, AL_POSITION, direction.y, 0, -direction.x);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void SoundDevice::play(int voice, const AudioClip& clip, float startTime) {
    const ALuint source = voices_[voice];
    // OpenAL refuses to change the buffer of a voice that is playing. The offset comes after the
    // buffer because it is a position within it.
    stop(voice);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
    alSourcef(source, AL_SEC_OFFSET, startTime);
    alSourcePlay(source);
}

void SoundDevice::stop(int voice) {
    alSourceStop(voices_[voice]);
}

bool SoundDevice::sounding(int voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voices_[voice], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::vector<float> SoundDevice::render(int frames) {
    if (!output_->inMemory || frames <= 0) {
        return {};
    }
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(output_->device, samples.data(), frames);
    return samples;
}

unsigned SoundDevice::bufferOf(const AudioClip& clip) {
    // An expired output means that the device which held the copy is gone, so the clip is uploaded
    // again for this one.
    if (clip.deviceCopy && !clip.deviceCopy->output.expired()) {
        return clip.deviceCopy->buffer;
    }
    std::vector<std::int16_t> samples;
    if (clip.makeSamples) {
        guarded("Error in making the sound ", clip.name, [&] {
            for (const float sample : clip.makeSamples()) {
                // Without the clamp, a sample beyond 1 would wrap round to the opposite sign; 1
                // becomes 32767 and -1 becomes -32767.
                samples.push_back(static_cast<std::int16_t>(toInt(clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
            }
        });
    }
    const bool stereo = clip.channels == 2;
    // OpenAL rejects a stereo buffer with half a frame, so an odd last sample is dropped: 5
    // samples become 4.
    const std::size_t count = stereo ? samples.size() / 2 * 2 : samples.size();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), clip.sampleRate);
    output_->buffers.push_back(buffer);
    clip.deviceCopy = std::make_shared<DeviceClip>(DeviceClip{output_, buffer});
    return buffer;
}

}  // namespace gorvanth::engine
