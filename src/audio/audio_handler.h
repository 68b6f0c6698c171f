#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fwd.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace gorvanth {

/// Plays sounds by name at things on the playfield, and runs the music. Survives scene loads.
class AudioHandler : public Component {
public:
    AudioHandler();
    ~AudioHandler() override;

    static inline Ref<AudioHandler> audioHandler;

    // Supplied with the scene: the players' template and the clips in the order of their tables
    const Template* soundHelperPrefab = nullptr;
    List<const AudioClip*> audioClipRealList;
    Ref<Node> soundHelpersNestTransform;
    // The mixer groups that the players play through: flat sounds, positional ones, and explosions
    static inline AudioMixerGroup twoDSounds{.name = "2DSounds"};
    static inline AudioMixerGroup threeDSounds{.name = "3DSounds"};
    static inline AudioMixerGroup explosions{.name = "Explosions"};
    /// Where the sounds are heard from: the shared camera.
    Ref<Node> ear;
    bool loadedDics = false;
    bool readInFiles = false;  // clips from sound files beside the data folder, numbered as they finish loading
    bool newTolvar = false;    // switches on the newer set of sounds

    // Clips; a clip's place in the list is its number on the wire
    Map<std::string, const AudioClip*> audioClipDic;
    List<std::string> audioClipList;

    // Names of sounds
    List<std::string> soundList;  // started this frame
    List<std::string> soundsPlaying;
    List<std::string> soundsPlayingRecently;  // started in the last tenth of a second
    List<std::string> preventPlaying;         // held back for the rest of this frame
    bool alternativeExplosionSounds = false;  // breaking glass walls has clips of its own
    bool playMust = false;

    // Music
    List<const AudioClip*> musicTrackRealList;
    List<std::string> musicTracks;
    float fadeOutMusic = 0.0f;
    float fadeInMusic = 0.0f;
    RoutineHandle musicFadeCoroutine;
    RoutineHandle musicFadeInCoroutine;

    void RealAwake();
    void SetupDics();
    // Sound files beside the data folder, for trying out recorded sounds: loading a clip, playing one once, loading a
    // track. Only the first is started by the game, and only under `readInFiles`.
    Routine LoadFile(std::string clipName);
    Routine PlayFile(std::string clipName, Vec3 pos);
    Routine LoadMusicFile(std::string clipName);
    void AudioHandlerLateUpdate();
    int FindClipNum(std::string_view clipName) const;
    std::string FindClipName(int clipNum) const;

    // Starting sounds; the short form works out by itself whether this client is the origin
    void Play(Ref<PlayfieldObject> playfieldObject, std::string clipName);
    void Play(Ref<PlayfieldObject> playfieldObject, std::string clipName, std::uint32_t cameFromClient,
              bool dontPlayOnClients = false);

    /// Plays even while a level loads or a character is being chosen.
    void PlayMust(Ref<PlayfieldObject> playfieldObject, std::string clipName);

    /// Starts one sound on a pooled player. `cancelSameSound` is applied by Play, not here.
    void PlayClipAt(const AudioClip* clip, std::string clipName, std::string realClipName, Vec3 pos, float pitch,
                    float vol, float preSettingsVol, bool cancelSameSound, bool twoDSound, bool noSlowdown,
                    float delayBeforeOthersCanPlay, bool looping, bool stopOnDeath, std::string playOnEnd,
                    std::string playOnStop, int maxDistance, Ref<PlayfieldObject> playfieldObject, bool musicEffect);
    /// Watches a sound that started while the game was paused, whose countdown cannot run.
    Routine PlayClipAt2(Ref<SoundHelper> soundHelper);

    // Ending sounds; the OnClients forms tell the other peers too
    void Stop(Ref<PlayfieldObject> playfieldObject, std::string clipName);
    void StopOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName);
    void Fade(Ref<PlayfieldObject> playfieldObject, std::string clipName);
    void FadeOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName);
    void StopObjectSounds(Ref<PlayfieldObject> playfieldObject);
    void StopSoundsOnDeath(Ref<PlayfieldObject> myObject);
    void StopAllSounds();

    // Sounds under way
    bool IsPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const;
    bool JustStartedPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const;
    void PauseAllSounds();
    void UnPauseAllSounds();
    void ChangeAllSoundVolumes();
    void AccountForFreezeFrames(int frames);

    // Music
    void MusicLoad();
    Routine MusicLoad2();
    void MusicPlay();
    void MusicStop();
    void MusicFade();
    void MusicFadeIn();
    void SetMusicVol();

    void onLateUpdate() override;

    /// Ends one player: its countdown, its entry among the playing names and its place in the pool.
    void EndPlayer(SoundHelper& player, bool leavesRecentList);

private:
    /// Null when the file is missing or cannot be read.
    const AudioClip* ReadSoundFile(const std::string& clipName);

    std::vector<std::unique_ptr<AudioClip>> fileClips_;
    Routine MusicFadeRoutine();
    Routine MusicFadeInRoutine();
};

}  // namespace gorvanth
