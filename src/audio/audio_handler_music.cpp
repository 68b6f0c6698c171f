// The music: the track table, the choice of a level's track, and playing, stopping and fading it.
#include "audio/audio_handler.h"
#include "audio/audio_tables.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_book.h"
#include "level/content/level_data.h"
#include "level/level_feelings.h"
#include "level/load_level.h"

namespace gorvanth {
namespace {

constexpr float kSelectionDelay = 0.1f;
// Both special levels are negative, so they cannot meet a real floor number, and trackFor's tests
// for 1 or more pass them on to specialTrack.
constexpr int kTutorialLevel = -10;
constexpr int kHomeBaseLevel = -9;
constexpr int kFadeOutSteps = 20;
// In debug mode the music keeps fixed levels.
constexpr float kDebugMusicLevel = 0.7f;
constexpr float kDebugFadeOutStep = 0.056f;
constexpr float kDebugFadeInTarget = 0.8f;
constexpr float kDebugFadeInStep = 0.008f;
// Both shares are per frame. At a music volume of 100, a fade out takes 0.07 off each time and a
// fade in adds 0.01.
constexpr float kFadeOutShare = 0.07f;
constexpr float kFadeInShare = 0.01f;

/// The tracks of the sixteen floors, in order.
constexpr std::string_view kFloorTracks[] = {"Level1_1", "Level1_2", "Level1_3", "Level2_1", "Level2_2", "Level2_3",
                                             "Level3_1", "Level3_2", "Level3_3", "Level4_1", "Level4_2", "Level4_3",
                                             "Level5_1", "Level5_2", "Level5_3", "Level6"};
constexpr std::string_view kShortDemoTracks[] = {"Track_Hype_v4", "Level1_3", "Level2_3",
                                                 "Level3_3",      "Level4_3", "Level5_3"};
/// The first track of each area, which a quick game plays on its odd floors.
constexpr std::string_view kQuickGameOddTracks[] = {"Level1_1", "Level2_1", "Level3_1",
                                                    "Level4_1", "Level5_1", "Level6"};
/// The second and third tracks of each area, for a quick game's even floors without and with a level feeling next.
constexpr std::string_view kQuickGameEvenTracks[][2] = {{"Level1_2", "Level1_3"},
                                                        {"Level2_2", "Level2_3"},
                                                        {"Level3_2", "Level3_3"},
                                                        {"Level4_2", "Level4_3"},
                                                        {"Level5_2", "Level5_3"}};
// The highest values of demoMusicTrack, which counts from 0: six short demo tracks end at 5,
// sixteen floor tracks at 15.
constexpr int kShortDemoLastTrack = 5;
constexpr int kFullDemoLastTrack = 15;

// Counts from 1, so 4 in the floor tracks gives "Level2_1". A number outside the table gives an
// empty name, which MusicLoad2 takes as no change of clip.
template <std::size_t N>
std::string_view nth(const std::string_view (&tracks)[N], int number) {
    return number >= 1 && number <= static_cast<int>(N) ? tracks[number - 1] : std::string_view();
}

int levelNumber() {
    const SessionDataBig& session = *gc->sessionDataBig;
    int number = session.curLevel;
    if (gc->demoMode) {
        // The demo's counter starts at 0 while the tables are asked from 1.
        number = session.demoMusicTrack + 1;
    } else if (gc->levelType == "Tutorial") {
        number = kTutorialLevel;
    } else if (gc->levelType == "HomeBase") {
        number = kHomeBaseLevel;
    }
    // Tested apart from the chain above, so it overrides whatever that chose. Levels 2 and 3 then
    // take the numbers 7 and 10, which in the floor table are "Level3_1" and "Level4_1".
    if (gc->oneTimeVersion && session.curLevel == 2) {
        number = 7;
    } else if (gc->oneTimeVersion && session.curLevel == 3) {
        number = 10;
    }
    return number;
}

std::string_view specialTrack(int number) {
    return number == kTutorialLevel ? "Intro_Loop" : (number == kHomeBaseLevel ? "Home_Base_v2" : "");
}

/// Empty leaves the clip as it is.
std::string_view trackFor(int number) {
    // Demo mode is settled first, so a quick game's challenge has no effect on its music.
    if (gc->demoMode) {
        if (!gc->sessionDataBig->demoAllMusic) {
            return nth(kShortDemoTracks, number);
        }
        return number == std::size(kFloorTracks) + 1 ? "Track_Hype_v4" : nth(kFloorTracks, number);
    }
    if (gc->hasChallenge("QuickGame")) {
        if (number >= 1 && number % 2 == 1) {
            // Odd floors step through the areas: floor 1 gives entry 1, floor 3 entry 2 and floor
            // 11 entry 6, "Level6".
            return nth(kQuickGameOddTracks, (number + 1) / 2);
        }
        // The upper bound keeps the index inside the five rows: floor 2 reads row 0 and floor 10
        // row 4. Floor 4 gives "Level2_2", or "Level2_3" when a feeling comes next.
        if (number >= 2 && number <= 10) {
            const bool feelingNext = gc->levelFeelingsScript->DoesNextLevelHaveFeeling(true);
            return kQuickGameEvenTracks[number / 2 - 1][feelingNext ? 1 : 0];
        }
        return specialTrack(number);
    }
    return number >= 1 ? nth(kFloorTracks, number) : specialTrack(number);
}

}  // namespace

// The session holds the track map, so the scene's tracks are entered only while it is empty; later
// calls just copy the names and choose again.
void AudioHandler::MusicLoad() {
    SessionDataBig& session = *gc->sessionDataBig;
    if (session.musicTrackDic.empty()) {
        const std::span<const std::string_view> names = musicTrackTable();
        if (musicTrackRealList.size() != static_cast<int>(names.size())) {
            logError("The scene supplies {} music tracks where the track table has {}.", musicTrackRealList.size(),
                     names.size());
        }
        // Stops at the shorter of the two lists, so after a mismatch the remaining pairs are still
        // entered without reading past either end.
        for (int index = 0; index < musicTrackRealList.size() && index < static_cast<int>(names.size()); ++index) {
            const std::string name(names[static_cast<std::size_t>(index)]);
            session.musicTrackDic.add(name, musicTrackRealList[index]);
            session.musicTracks.addOnce(name);
        }
    }
    musicTracks = session.musicTracks;
    start(MusicLoad2(), "MusicLoad2");
}

// Only sets the clip; MusicPlay starts it. Every early return leaves the player with the clip it
// had.
Routine AudioHandler::MusicLoad2() {
    co_await seconds(kSelectionDelay);
    const Map<std::string, const AudioClip*>& tracks = gc->sessionDataBig->musicTrackDic;
    std::string chosen;
    if (gc->customLevel) {
        const std::string& music = gc->loadLevel->customLevel->levelMusic;
        // A custom level may ask for no track of its own, which is not an error, unlike a name
        // that the map lacks.
        if (music.empty() || music == "None") {
            co_return;
        }
        if (!tracks.contains(music)) {
            logError("Error loading custom level music");
            co_return;
        }
        chosen = music;
    } else {
        chosen = std::string(trackFor(levelNumber()));
        if (chosen.empty() || !tracks.contains(chosen)) {
            co_return;
        }
    }
    gc->musicPlayer->clip = tracks[chosen];
    // The track is long; rendering it now spares the moment when it starts.
    if (Audio::hasDevice()) {
        SoundBook::standard().prepareMusic(chosen);
    }
}

void AudioHandler::MusicPlay() {
    if (!gc->musicOn) {
        return;
    }
    AudioSource& player = *gc->musicPlayer;
    player.loop = true;
    player.play();
    // Starting and then pausing leaves the track begun but held while the game is out of focus.
    if (gc->outOfFocus) {
        player.pause();
    }
    SetMusicVol();
    // Moves the counter on for the next choice; the track now starting was chosen before. In the
    // short demo 5 becomes 6, which is past the last, and so returns to 0.
    if (gc->demoMode) {
        int& track = gc->sessionDataBig->demoMusicTrack;
        track += 1;
        if (track > (gc->sessionDataBig->demoAllMusic ? kFullDemoLastTrack : kShortDemoLastTrack)) {
            track = 0;
        }
    }
}

void AudioHandler::MusicStop() {
    if (gc->musicOn) {
        gc->musicPlayer->stop();
    }
}

void AudioHandler::MusicFade() {
    if (gc->musicOn) {
        musicFadeCoroutine = start(MusicFadeRoutine(), "MusicFade");
    }
}

void AudioHandler::MusicFadeIn() {
    if (gc->musicOn) {
        musicFadeInCoroutine = start(MusicFadeInRoutine(), "MusicFadeIn");
    }
}

void AudioHandler::SetMusicVol() {
    const float level = gc->debugMode ? kDebugMusicLevel : gc->musicVolume / 100;
    // Squaring lowers the middle of the range: a setting of 50 gives 0.5 and plays at 0.25, while
    // 100 stays at 1.
    gc->musicPlayer->volume = level * level;
    // The fade out counts its steps in this field and never clears it, so this reset, reached
    // through MusicPlay, is what gives the next fade its full twenty steps.
    fadeOutMusic = 0;
    fadeInMusic = 0;
}

Routine AudioHandler::MusicFadeRoutine() {
    // The step follows the plain setting, not its square, and is fixed for the whole fade. At 100
    // a start of 1 is used up at the fifteenth step; at 50, 0.25 falls by 0.035 and is used up at
    // the eighth.
    const float step = gc->debugMode ? kDebugFadeOutStep : gc->musicVolume / 100 * kFadeOutShare;
    while (true) {
        gc->musicPlayer->volume -= step;
        fadeOutMusic += 1;
        // The number of steps ends the fade, not the volume, so the track stops at the twentieth
        // step however loud it began.
        if (fadeOutMusic >= kFadeOutSteps) {
            gc->musicPlayer->stop();
            co_await nextFrame();
            musicFadeCoroutine = {};
            co_return;
        }
        co_await nextFrame();
    }
}

Routine AudioHandler::MusicFadeInRoutine() {
    // Outside debug mode the volume found here is the goal, so it must be read before the line
    // that sets it to 0, and SetMusicVol must have restored it after any fade out. At a setting of
    // 50 the goal is 0.25 and the step 0.005, about fifty frames.
    const float target = gc->debugMode ? kDebugFadeInTarget : gc->musicPlayer->volume;
    const float step = gc->debugMode ? kDebugFadeInStep : gc->musicVolume / 100 * kFadeInShare;
    gc->musicPlayer->volume = 0;
    while (true) {
        gc->musicPlayer->volume += step;
        if (gc->musicPlayer->volume >= target) {
            // The last step can overshoot, so the volume is set to the goal exactly.
            gc->musicPlayer->volume = target;
            musicFadeInCoroutine = {};
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
