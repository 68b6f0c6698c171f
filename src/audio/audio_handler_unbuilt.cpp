/*
 * Defines the members of AudioHandler with the NOT_BUILT macro as their body, apart from the
 * defaulted constructor and destructor. No call order or shared state arises here, since no member
 * has logic of its own. C++ allows one definition of each member in a program, so this file cannot
 * be linked together with another that defines the same ones.
 */
#include "audio/audio_handler.h"

namespace gorvanth {

// Defaulted outside the class, so its code is generated in this file alone.
AudioHandler::AudioHandler() = default;

// Like the constructor, this needs the complete types of the members it destroys at this point.
AudioHandler::~AudioHandler() = default;

// Void members leave the macro's argument empty; the others pass a value of their return type,
// such as 0, {} or false. A changed signature has to match the class declaration here too.
void AudioHandler::RealAwake() NOT_BUILT()

void AudioHandler::SetupDics() NOT_BUILT()

void AudioHandler::AudioHandlerLateUpdate() NOT_BUILT()

int AudioHandler::FindClipNum(std::string_view clipName) const NOT_BUILT(0)

std::string AudioHandler::FindClipName(int clipNum) const NOT_BUILT({})

void AudioHandler::Play(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::Play(Ref<PlayfieldObject> playfieldObject, std::string clipName, std::uint32_t cameFromClient,
    bool dontPlayOnClients) NOT_BUILT()

void AudioHandler::PlayMust(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::Stop(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::StopOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::Fade(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::FadeOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName) NOT_BUILT()

void AudioHandler::StopObjectSounds(Ref<PlayfieldObject> playfieldObject) NOT_BUILT()

void AudioHandler::StopSoundsOnDeath(Ref<PlayfieldObject> myObject) NOT_BUILT()

void AudioHandler::StopAllSounds() NOT_BUILT()

bool AudioHandler::IsPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const NOT_BUILT(false)

bool AudioHandler::JustStartedPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const
    NOT_BUILT(false)

void AudioHandler::PauseAllSounds() NOT_BUILT()

void AudioHandler::UnPauseAllSounds() NOT_BUILT()

void AudioHandler::ChangeAllSoundVolumes() NOT_BUILT()

void AudioHandler::AccountForFreezeFrames(int frames) NOT_BUILT()

void AudioHandler::MusicLoad() NOT_BUILT()

void AudioHandler::MusicPlay() NOT_BUILT()

void AudioHandler::MusicStop() NOT_BUILT()

void AudioHandler::MusicFade() NOT_BUILT()

void AudioHandler::MusicFadeIn() NOT_BUILT()

void AudioHandler::SetMusicVol() NOT_BUILT()

}  // namespace gorvanth
