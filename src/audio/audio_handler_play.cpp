// Playing a sound by name: the guards, the settings row, forwarding to the other peers, the refusals and the hand-over
// to a pooled player.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "audio/sound_rules.h"
#include "audio/sound_settings.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object_pool.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {
namespace {

/// In debug mode every sound plays at this share of full volume.
constexpr float kDebugVolumeScale = 0.8f;
/// A streaming world sorts a sound's depth by its height, this much per unit.
constexpr float kStreamingDepthBase = 1.28f;
// The float numerator makes this a float division, giving 0.001: a sound at height 11.28 has its
// depth moved by (11.28 - 1.28) * 0.001 = 0.01.
constexpr float kStreamingDepthScale = 100.0f / 100000;

/// The parts of a request that are drawn anew each time.
struct Drawn {
    // The clip looked up in audioClipDic, whose number goes to the peers; the lists of playing
    // sounds keep the requested name instead.
    std::string realClipName;
    float pitch = 1;
    // Volume before the player's settings are applied. It stays on the sound player so that
    // ChangeAllSoundVolumes can work the level out again.
    float preSettingsVol = 1;
    bool twoDSound = false;
};

/// Whether the request may be heard at all.
bool levelAllows(bool playMust) {
    // These two refusals hold even for a request made through PlayMust.
    if (!gc->SFXOn || gc->levelEnded) {
        return false;
    }
    const Ref<MenuGUI> menu = gc->menuGUI;
    const bool titleScreen = menu && menu->titleScreen;
    // A finished load counts as ready, as does the title screen; loadComplete alone is enough only
    // while the menu is open.
    const bool ready = gc->loadCompleteReally || (gc->loadComplete && menu && menu->onMenu) || titleScreen;
    if (!ready && !playMust) {
        return false;
    }
    return playMust || !gc->sessionDataBig->mustSelectCharacter;
}

// Equal bounds return without a draw, so a row with a fixed value uses up no random number.
float drawBetween(float low, float high) {
    return low == high ? low : rng::range(low, high);
}

/// The target even after it was destroyed, until it is reclaimed.
Ref<Agent> agentOf(Ref<PlayfieldObject> object) {
    return object.as<Agent>();
}

// A lookup that finds nothing, or an object of another class, leaves the cast null and gives
// false. The type string then decides, not the C++ class.
bool isAgent(Ref<PlayfieldObject> object) {
    const PlayfieldObject* readable = dynamic_cast<PlayfieldObject*>(object.handle().find());
    return readable != nullptr && readable->playfieldObjectType == "Agent";
}

// isAgent has to come first, since the later terms dereference the result of agentOf.
bool isLocalPlayer(Ref<PlayfieldObject> object) {
    return isAgent(object) && agentOf(object)->isPlayer > 0 && agentOf(object)->localPlayer;
}

Drawn draw(const SoundSettings& row, const std::string& clipName, Ref<PlayfieldObject> object) {
    // The requested name stands when the row lists no clips of its own.
    Drawn drawn{.realClipName = clipName, .twoDSound = row.twoDSound};
    if (row.realClipNames.size() == 1) {
        drawn.realClipName = row.realClipNames[0];
    } else if (row.realClipNames.size() > 1) {
        // The controller's uniform choice.
        drawn.realClipName = row.realClipNames[rng::range(0, row.realClipNames.size())];
    }
    drawn.pitch = drawBetween(row.pitchLow, row.pitchHigh);
    drawn.preSettingsVol = drawBetween(row.volumeLow, row.volumeHigh);
    // Spawn sounds override the row's flag: flat for the local player, positional for everyone
    // else.
    if (oneOf(clipName, {"Spawn", "SpawnOnClients"})) {
        drawn.twoDSound = isLocalPlayer(object);
    }
    return drawn;
}

// Runs once the level guard has passed but before the refusals for repeats, so BloodSuck adds its
// 4 even if the sound itself is then refused.
void applySideEffects(AudioHandler& handler, const std::string& clipName, Ref<PlayfieldObject> object) {
    if (clipName == "LungeSwing") {
        handler.Stop(object, "LungePrepare");
    } else if (clipName == "BloodSuck") {
        agentOf(object)->bloodTaken += 4;
    } else if (clipName == "BiteCannibal") {
        agentOf(object)->cannibalizedAmount += 1;
    }
}

// An agent's sound travels over the agent's own objectMultPlayfield. Other objects borrow the one
// of playerAgent and therefore send their objectNetID along; a client does not forward those at
// all.
void forward(Ref<PlayfieldObject> object, int clipNum, std::uint32_t cameFromClient) {
    const PlayfieldObject* readable = dynamic_cast<PlayfieldObject*>(object.handle().find());
    if (readable == nullptr) {
        return;
    }
    if (readable->playfieldObjectType != "Agent") {
        if (gc->serverPlayer) {
            gc->playerAgent->objectMultPlayfield->RpcPlayAudioObject(readable->objectNetID, clipNum, cameFromClient);
        }
        return;
    }
    if (gc->serverPlayer) {
        readable->objectMultPlayfield->RpcPlayAudioPlayer(clipNum, cameFromClient);
    } else if (agentOf(object)->localPlayer && cameFromClient == readable->objectNetID) {
        // Reached only for the client's own player and when cameFromClient is that agent's
        // objectNetID, so a request marked with another origin is not sent to the server.
        readable->objectMultPlayfield->CmdPlayAudioPlayer(clipNum, cameFromClient);
    }
}

/// Some player of the object carries the name and is not fading.
template <class Test>
bool anyPlayer(Ref<PlayfieldObject> object, std::string_view clipName, Test test) {
    return gc->soundHelperList.any([&](const Ref<SoundHelper>& player) {
        return player && player->playfieldObject == object && player->clipName == clipName && player->fadeOut == -1 &&
               test(*player);
    });
}

}  // namespace

// Debug mode passes over both volume settings. The result is a linear factor; callers multiply it
// in and then square the product.
float effectsVolumeScale(bool musicEffect) {
    if (gc->debugMode) {
        return kDebugVolumeScale;
    }
    return (musicEffect ? gc->musicVolume : gc->SFXVolume) / 100;
}

// Finds the origin of the request for the full overload. It stays 0 outside multiplayer and for
// objects that are not agents.
void AudioHandler::Play(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    std::uint32_t cameFromClient = 0;
    if (gc->multiplayerMode && isAgent(playfieldObject)) {
        cameFromClient = agentOf(playfieldObject)->objectMult->IsFromClient();
    }
    Play(playfieldObject, std::move(clipName), cameFromClient, false);
}

// The order matters: level guard, random draw, side effects and forwarding come before the local
// refusals. A sound refused below as a repeat has thus already been sent to the other peers.
void AudioHandler::Play(Ref<PlayfieldObject> playfieldObject, std::string clipName, std::uint32_t cameFromClient,
                        bool dontPlayOnClients) {
    if (preventPlaying.contains(clipName) || !levelAllows(playMust)) {
        return;
    }
    const SoundSettings& row = soundSettingsOf(clipName);
    // Drawn once, ahead of forwarding, so the number sent belongs to the very clip chosen here.
    const Drawn drawn = draw(row, clipName, playfieldObject);
    applySideEffects(*this, clipName, playfieldObject);
    const float scale = effectsVolumeScale(row.musicEffect);
    if (gc->multiplayerMode && row.networked && !dontPlayOnClients) {
        forward(playfieldObject, FindClipNum(drawn.realClipName), cameFromClient);
    }

    // A name already in soundList is refused, unless the row sets its own maxDistance and there is
    // an object. Such sounds may overlap, for example from two objects at once.
    if (soundList.contains(clipName) && !(row.maxDistance != kDefaultMaxDistance && playfieldObject)) {
        return;
    }
    // The lookup by name is a quick first test; anyPlayer then narrows it to this object. A player
    // that is fading out does not count, so the sound can start afresh during the fade.
    if (row.cancelSameSound && soundsPlaying.contains(clipName) &&
        anyPlayer(playfieldObject, clipName, [](const SoundHelper&) { return true; })) {
        return;
    }
    // With a delay of 0.5, repeats on the same object are refused until UpdateSoundHelper has
    // counted the earlier player's delay down to zero.
    if (row.delayBeforeOthersCanPlay > 0 && anyPlayer(playfieldObject, clipName, [](const SoundHelper& player) {
            return player.delayBeforeOthersCanPlay > 0;
        })) {
        return;
    }
    // An empty object must be turned away here at the latest, because the hand-over reads its
    // position.
    if ((!drawn.twoDSound && gc->stopThreeDSounds) || !playfieldObject) {
        return;
    }

    // EndPlayer takes the name out of soundsPlaying, and UpdateSoundHelper takes it out of
    // soundsPlayingRecently after kRecentSeconds.
    soundList.add(clipName);
    soundsPlaying.add(clipName);
    soundsPlayingRecently.add(clipName);
    const AudioClip* const* clip = audioClipDic.find(drawn.realClipName);
    if (clip == nullptr) {
        return;
    }
    // Squared on hand-over: a drawn volume of 0.8 at scale 0.5 gives 0.4, and the source plays at
    // 0.16. ChangeAllSoundVolumes must use the same formula.
    const float vol = drawn.preSettingsVol * scale;
    const auto handOver = [&] {
        PlayClipAt(*clip, clipName, drawn.realClipName, playfieldObject->tr->position(), drawn.pitch, vol * vol,
                   drawn.preSettingsVol, false, drawn.twoDSound, row.noSlowdown, row.delayBeforeOthersCanPlay,
                   row.looping, row.stopOnDeath, row.playOnEnd, row.playOnStop, row.maxDistance, playfieldObject,
                   row.musicEffect);
    };
    // Exceptions are swallowed only while readInFiles is set; otherwise they reach the caller.
    if (readInFiles) {
        try {
            handOver();
        } catch (...) {
            // Sound files may be missing or broken; the game goes on without the sound.
        }
    } else {
        handOver();
    }
}

// Lets a sound past the loading and character selection checks by raising playMust around one
// call. The title screen counts as ready in levelAllows, so there the plain call is used.
void AudioHandler::PlayMust(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    if (gc->menuGUI && gc->menuGUI->titleScreen) {
        Play(playfieldObject, std::move(clipName));
        return;
    }
    // levelAllows reads this member, so a follow-up sound started by a Stop inside the call is let
    // through as well.
    playMust = true;
    Play(playfieldObject, std::move(clipName));
    playMust = false;
}

// Fills in a pooled player and starts it. DoEnable resets these same fields, so they have to be
// written after the player was enabled.
void AudioHandler::PlayClipAt(const AudioClip* clip, std::string clipName, std::string realClipName, Vec3 pos,
                              float pitch, float vol, float preSettingsVol, bool /*cancelSameSound*/, bool twoDSound,
                              bool noSlowdown, float delayBeforeOthersCanPlay, bool looping, bool stopOnDeath,
                              std::string playOnEnd, std::string playOnStop, int maxDistance,
                              Ref<PlayfieldObject> playfieldObject, bool musicEffect) {
    Vec3 position = gc->splitScreen ? nextToPlayerOne(pos) : pos;
    if (gc->streamingWorld) {
        position.z += (position.y - kStreamingDepthBase) * kStreamingDepthScale;
    }
    const Ref<Node> node = pool::take(*soundHelperPrefab, {.position = position, .parent = soundHelpersNestTransform});
    const Ref<SoundHelper> player = node->get<SoundHelper>();
    AudioSource& source = *player->audioSource;
    source.clip = clip;
    player->originalPitch = pitch;
    player->clipName = std::move(clipName);
    player->realClipName = std::move(realClipName);
    player->playOnStop = std::move(playOnStop);
    player->playfieldObject = playfieldObject;
    player->twoDSound = twoDSound;
    player->noSlowdown = noSlowdown;
    player->looping = looping;
    player->stopOnDeath = stopOnDeath;
    player->playOnEnd = std::move(playOnEnd);
    player->delayBeforeOthersCanPlay = delayBeforeOthersCanPlay;
    source.maxDistance = static_cast<float>(maxDistance);
    // Without a clip the length keeps the -1 from DoEnable, which CountDown takes as nothing to
    // count.
    if (clip != nullptr) {
        player->clipLength = clip->length;
    }

    // Slow motion lowers positional sounds.
    source.outputAudioMixerGroup = twoDSound ? &twoDSounds : &threeDSounds;
    const float timeScale = Time::timeScale();
    // A time scale of 0 is left out, as it would make the pitch 0. originalPitch was stored
    // earlier and keeps the unslowed value.
    if (!twoDSound && !noSlowdown && timeScale > 0 && timeScale < kSlowMotionPitchScale) {
        pitch *= timeScale;
    }
    source.pitch = pitch;
    source.volume = vol;
    player->originalVol = vol;
    player->preSettingsVol = preSettingsVol;
    player->musicEffect = musicEffect;
    source.spatialBlend = twoDSound ? 0.0f : 1.0f;
    source.play();
    // Due one frame before the clip runs out, so the follow-up can start before CountDown ends
    // this player: a clip of 2 seconds at 0.02 per frame gives 1.98.
    if (!player->playOnEnd.empty()) {
        player->playOnEndTime = player->clipLength - Time::deltaTime();
    }
    source.loop = looping;
    // While time stands still the player's countdown does not advance, so a routine watches the
    // source instead.
    if (timeScale == 0) {
        start(PlayClipAt2(player));
    }
}

// Polls the source once per frame until it falls silent, then returns the player to its pool. A
// failed query counts as silence, which keeps the loop from running on.
Routine AudioHandler::PlayClipAt2(Ref<SoundHelper> soundHelper) {
    bool playing = true;
    while (playing) {
        try {
            playing = soundHelper->audioSource->isPlaying();
        } catch (const std::exception& error) {
            logWarning("A paused sound could not be asked whether it plays: {}", error.what());
            playing = false;
        }
        co_await nextFrame();
    }
    try {
        // Its countdown could not run, so it ends here, and leaves the lists of playing sounds as well.
        if (!soundHelper->destroying) {
            // Below kRecentSeconds the name is still in the recent list and must leave it now;
            // past that, UpdateSoundHelper has already removed it.
            EndPlayer(*soundHelper, soundHelper->currentTime < kRecentSeconds);
        }
    } catch (const std::exception& error) {
        logWarning("A paused sound could not go back to its pool: {}", error.what());
    }
}

}  // namespace gorvanth
