// Acting on sounds under way: stopping, fading, pausing and re-levelling them, and questions about them.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "audio/audio_tables.h"
#include "audio/sound_helper.h"
#include "audio/sound_rules.h"
#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object_pool.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {
namespace {

/// Sounds that outlast the fade of the screen and the end of the game.
constexpr std::string_view kKeptJingles[] = {"LevelUp",      "QuestFail",        "QuestComplete", "BigUnlock",
                                             "ExplodeGiant", "QuestCompleteBig", "FloorClear",    "LevelIntro"};
/// Interface sounds that play on while the game is paused.
constexpr std::string_view kUnpausedSounds[] = {
    "LevelUp",    "QuestFail",  "QuestComplete", "BigUnlock",  "Spawn",      "SpawnOnClients", "QuestCompleteBig",
    "FloorClear", "LevelIntro", "EquipWeapon",   "EquipArmor", "SelectItem", "BuyItem",        "SellItem"};

bool among(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool isInTable(std::string_view clipName) {
    return among(clipTable(), clipName);
}

/// Visits each player that passes the test. Ending a player takes it out of the list, so the walk stays in place.
template <class Test, class Visit>
void eachPlayer(Test test, Visit visit) {
    List<Ref<SoundHelper>>& players = gc->soundHelperList;
    for (int index = 0; index < players.size();) {
        const Ref<SoundHelper> player = players[index];
        if (player && test(*player)) {
            visit(*player);
        }
        if (index < players.size() && players[index] == player) {
            ++index;
        }
    }
}

/// Ends the player; one that is not fading first starts its follow-up on the same object.
void stopWithFollowUp(AudioHandler& handler, SoundHelper& player, bool leavesRecentList) {
    const std::string followUp = player.fadeOut < 0 ? player.playOnStop : std::string();
    const Ref<PlayfieldObject> owner = player.playfieldObject;
    player.clipLength = -1;
    handler.soundsPlaying.remove(player.clipName);
    if (leavesRecentList) {
        handler.soundsPlayingRecently.remove(player.clipName);
    }
    if (!followUp.empty()) {
        handler.Play(owner, followUp);
    }
    if (!player.destroying) {
        pool::giveBack(player.node());
    }
}

auto belongsTo(Ref<PlayfieldObject> object, std::string_view clipName) {
    return [object, clipName](const SoundHelper& player) {
        return player.playfieldObject == object && player.clipName == clipName;
    };
}

}  // namespace

void AudioHandler::EndPlayer(SoundHelper& player, bool leavesRecentList) {
    player.clipLength = -1;
    soundsPlaying.remove(player.clipName);
    if (leavesRecentList) {
        soundsPlayingRecently.remove(player.clipName);
    }
    if (!player.destroying) {
        pool::giveBack(player.node());
    }
}

void AudioHandler::Stop(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    eachPlayer(belongsTo(playfieldObject, clipName),
               [&](SoundHelper& player) { stopWithFollowUp(*this, player, player.currentTime < kRecentSeconds); });
}

void AudioHandler::StopOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    // A name outside the clip table has no number of its own to send, so it is stopped here only.
    if (gc->multiplayerMode && isInTable(clipName)) {
        const int clipNum = FindClipNum(clipName);
        const Ref<ObjectMultPlayfield> sender = gc->playerAgent->objectMultPlayfield;
        if (gc->serverPlayer) {
            sender->RpcStopAudio(playfieldObject->objectNetID, clipNum);
        } else {
            sender->CmdStopAudio(playfieldObject->objectNetID, clipNum);
        }
    }
    Stop(playfieldObject, std::move(clipName));
}

void AudioHandler::Fade(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    eachPlayer(belongsTo(playfieldObject, clipName), [&](SoundHelper& player) {
        if (!player.playOnStop.empty()) {
            const std::string followUp = player.playOnStop;
            const Ref<PlayfieldObject> owner = player.playfieldObject;
            EndPlayer(player, player.currentTime < kRecentSeconds);
            Play(owner, followUp);
        } else if (player.fadeOut == -1) {
            player.fadeOut = 0;
        }
    });
}

void AudioHandler::FadeOnClients(Ref<PlayfieldObject> playfieldObject, std::string clipName) {
    if (gc->multiplayerMode && isInTable(clipName)) {
        const int clipNum = FindClipNum(clipName);
        const Ref<ObjectMultPlayfield> sender = gc->playerAgent->objectMultPlayfield;
        if (gc->serverPlayer) {
            sender->RpcFadeAudio(playfieldObject->objectNetID, clipNum);
        } else {
            sender->CmdFadeAudio(playfieldObject->objectNetID, clipNum);
        }
    }
    Fade(playfieldObject, std::move(clipName));
}

void AudioHandler::StopObjectSounds(Ref<PlayfieldObject> playfieldObject) {
    eachPlayer([&](const SoundHelper& player) { return player.playfieldObject == playfieldObject; },
               [&](SoundHelper& player) { stopWithFollowUp(*this, player, true); });
}

void AudioHandler::StopSoundsOnDeath(Ref<PlayfieldObject> myObject) {
    eachPlayer([&](const SoundHelper& player) { return player.playfieldObject == myObject && player.stopOnDeath; },
               [&](SoundHelper& player) { EndPlayer(player, true); });
}

void AudioHandler::StopAllSounds() {
    const auto ends = [](const SoundHelper& player) { return !among(kKeptJingles, player.clipName); };
    // Ending a sound may start another; the walk goes again until it finds none, or can end none.
    for (bool ended = true; ended;) {
        const int before = gc->soundHelperList.size();
        bool found = false;
        eachPlayer(ends, [&](SoundHelper& player) {
            found = true;
            EndPlayer(player, true);
        });
        ended = found && gc->soundHelperList.size() != before;
    }
}

void AudioHandler::PauseAllSounds() {
    const auto pausable = [](const SoundHelper& player) { return !among(kUnpausedSounds, player.clipName); };
    // A fading sound is stopped rather than paused. Its stop ends every sound of its name on its object, some of them
    // perhaps earlier in the list, which would make a single walk pass over others; so the stops come first, walked
    // again until none is left, and the pauses then meet only what remains.
    for (bool stopped = true; stopped;) {
        const int before = gc->soundHelperList.size();
        bool found = false;
        eachPlayer([&](const SoundHelper& player) { return pausable(player) && player.fadeOut >= 0; },
                   [&](SoundHelper& player) {
                       found = true;
                       Stop(player.playfieldObject, player.clipName);
                   });
        stopped = found && gc->soundHelperList.size() != before;
    }
    eachPlayer(pausable, [](SoundHelper& player) {
        if (player.fadeOut < 0) {
            player.audioSource->pause();
        }
    });
}

void AudioHandler::UnPauseAllSounds() {
    eachPlayer([](const SoundHelper& player) { return !among(kUnpausedSounds, player.clipName); },
               [](SoundHelper& player) { player.audioSource->unpause(); });
}

void AudioHandler::ChangeAllSoundVolumes() {
    eachPlayer([](const SoundHelper&) { return true; },
               [](SoundHelper& player) {
                   const float volume = player.preSettingsVol * effectsVolumeScale(player.musicEffect);
                   player.audioSource->volume = volume * volume;
                   player.originalVol = volume * volume;
               });
}

bool AudioHandler::IsPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const {
    return gc->soundHelperList.any([&](const Ref<SoundHelper>& player) {
        return player && player->playfieldObject == playfieldObject && player->clipName == clipName;
    });
}

bool AudioHandler::JustStartedPlaying(Ref<PlayfieldObject> playfieldObject, std::string_view clipName) const {
    return gc->soundHelperList.any([&](const Ref<SoundHelper>& player) {
        return player && player->playfieldObject == playfieldObject && player->clipName == clipName &&
               player->clipTicks == 0;
    });
}

void AudioHandler::AccountForFreezeFrames(int frames) {
    const float lost = Time::deltaTime() * static_cast<float>(frames + 1);
    eachPlayer([](const SoundHelper& player) { return player.playOnEndTime > 0; },
               [&](SoundHelper& player) { player.playOnEndTime -= lost; });
}

}  // namespace gorvanth
