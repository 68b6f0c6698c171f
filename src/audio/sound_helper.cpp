/*
 * Runs a pooled sound player from its reset to its end. Enabling clears the state of the last use
 * and enters the player in gc->soundHelperList, which AudioHandler walks; disabling takes it out
 * again. In between, UpdateSoundHelper moves it with its owner, then runs the fades and then the
 * countdown. RunFades and CountDown return false once they have ended the sound, and the update
 * must then leave the player alone. In split screen, nextToPlayerOne carries a position over to
 * the first player.
 */
#include "audio/sound_helper.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "audio/sound_rules.h"
#include "audio/sound_settings.h"
#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "hud/main_gui.h"
#include "menus/screens/fader.h"

namespace gorvanth {
namespace {

/// A fade moves the volume by this share of the volume setting each sixtieth of a second.
constexpr float kFadeStep = 0.1f;
// Turns seconds into ticks: a frame of 0.05 seconds advances a fade by 3, so kFadeTicks is reached
// after about 0.17 seconds.
constexpr float kTicksPerSecond = 60;
/// A fade-out ends the sound once it has run this many sixtieths of a second.
constexpr float kFadeTicks = 10;

// Keeps the offset from one agent and applies it to the other: a sound at (12, 5) near an agent at
// (10, 5) lands at (2, 0) for one at (0, 0).
Vec3 shifted(Vec3 position, Ref<Agent> from, Ref<Agent> to) {
    const Vec3 there = from->tr->position();
    const Vec3 here = to->tr->position();
    return {position.x - there.x + here.x, position.y - there.y + here.y, 0};
}

}  // namespace

// Places a sound near another player at the same offset from the first. On equal distance the
// first player wins, and the position stays as it is.
Vec3 nextToPlayerOne(Vec3 position) {
    const Ref<Agent> first = gc->playerAgent;
    if (!first) {
        return position;
    }
    const float toFirst = distance(position, first->tr->position());
    if (gc->coopMode) {
        const Ref<Agent> second = gc->playerAgent2;
        if (second && distance(position, second->tr->position()) < toFirst) {
            return shifted(position, second, first);
        }
    } else if (gc->fourPlayerMode) {
        Ref<Agent> nearest = first;
        float nearestDistance = toFirst;
        for (const Ref<Agent> other : {gc->playerAgent2, gc->playerAgent3, gc->playerAgent4}) {
            if (other && distance(position, other->tr->position()) < nearestDistance) {
                nearest = other;
                nearestDistance = distance(position, other->tr->position());
            }
        }
        if (nearest != first) {
            return shifted(position, nearest, first);
        }
    }
    return position;
}

void SoundHelper::RealAwake() {
    awoken = true;
    audioSource = get<AudioSource>();
    go = node();
    tr = node();
    // With active pooling the source stays off until FakeSetActive switches it on.
    if (gc && gc->activePooling) {
        audioSource->setEnabled(false);
    }
}

void SoundHelper::DoEnable() {
    if (doTempAwake) {
        return;
    }
    // With active pooling FakeSetActive has already added the player, so adding it here too would
    // list it twice.
    if (gc && !gc->activePooling) {
        gc->soundHelperList.add(this);
    }
    twoDSound = false;
    noSlowdown = false;
    originalPitch = 1;
    // -1 stands for no fade; 0 and above is the number of ticks a fade has run.
    fadeOut = -1;
    fadeOutStreaming = -1;
    clipName.clear();
    realClipName.clear();
    playfieldObject = {};
    looping = false;
    stopOnDeath = false;
    delayBeforeOthersCanPlay = 0;
    clipLength = -1;
    clipTicks = 0;
    currentTime = 0;
    audioSource->maxDistance = kDefaultMaxDistance;
    fadeIn = false;
    destroying = false;
    playOnEnd.clear();
    playOnStop.clear();
    playOnEndTime = 0;
    originalVol = 1;
}

void SoundHelper::onDisable() {
    // EndPlayer and PlayClipAt2 check this flag, so a player already put away is not given back
    // again.
    destroying = true;
    if (gc) {
        gc->soundHelperList.remove(Ref<SoundHelper>(this));
    }
}

void SoundHelper::FakeSetActive() {
    fakeActive = true;
    gc->soundHelperList.add(this);
    audioSource->setEnabled(true);
    DoEnable();
}

void SoundHelper::FakeSetInactive() {
    fakeActive = false;
    audioSource->setEnabled(false);
    onDisable();
}

void SoundHelper::UpdateSoundHelper() {
    AudioHandler& handler = *gc->audioHandler;
    const float deltaTime = Time::deltaTime();
    const float timeScale = Time::timeScale();
    // Counts unscaled time: a frame of 0.01 at time scale 0.5 adds 0.02. A scale of 0 is skipped,
    // as it would divide by zero.
    if (currentTime < kRecentSeconds && timeScale != 0) {
        currentTime += deltaTime / timeScale;
        if (currentTime >= kRecentSeconds) {
            handler.soundsPlayingRecently.remove(clipName);
        }
    }
    if (playfieldObject) {
        const Vec3 at = playfieldObject->tr->position();
        const Vec3 flat{at.x, at.y, 0};
        tr->setPosition(gc->splitScreen ? nextToPlayerOne(flat) : flat);
    }
    if (gc->streamingWorld) {
        FollowStreamingFader();
    }
    if (!RunFades()) {
        return;
    }
    if (delayBeforeOthersCanPlay > 0) {
        delayBeforeOthersCanPlay -= deltaTime;
    }
    if (!CountDown()) {
        return;
    }
    // JustStartedPlaying answers true for as long as this is still 0.
    ++clipTicks;
    if (playOnEndTime > 0) {
        playOnEndTime -= deltaTime;
        if (playOnEndTime <= 0 && fadeOut < 0 && ownerActive()) {
            handler.Play(playfieldObject, playOnEnd);
        }
    }
}

bool SoundHelper::ownerActive() const {
    // A follow-up belongs to the object that made the sound: one that was put away or switched off starts none.
    return playfieldObject && playfieldObject->node()->activeInHierarchy();
}

void SoundHelper::FollowStreamingFader() {
    const Ref<Fader> fader = gc->mainGUI->faderReal;
    if (fader->fadingOutStreaming) {
        // Started only from rest, so the count is not set back on every frame of the screen's
        // fade.
        if (fadeOutStreaming == -1) {
            fadeOutStreaming = 0;
        }
    } else if (fader->fadedOutStreaming) {
        audioSource->volume = 0;
        fadeIn = false;
        if (fadeOut >= 0) {
            gc->audioHandler->Stop(playfieldObject, clipName);
        }
        fadeOut = -1;
        fadeOutStreaming = -1;
    } else if (audioSource->volume == 0 && originalVol != 0) {
        audioSource->volume = originalVol;
        fadeIn = true;
    }
}

// Only one fade runs per frame, and a fade-out goes before the other two. At 60 frames a second
// and a scale of 0.5, a step is 0.05.
bool SoundHelper::RunFades() {
    const float deltaTime = Time::deltaTime();
    const float step = kFadeStep * kTicksPerSecond * deltaTime * effectsVolumeScale(false);
    AudioSource& source = *audioSource;
    if (fadeOut >= 0) {
        source.volume = std::max(source.volume - step, 0.0f);
        fadeOut += kTicksPerSecond * deltaTime;
        if (fadeOut >= kFadeTicks) {
            // fadeOut is not negative here, so Stop ends the sound without starting its
            // playOnStop.
            gc->audioHandler->Stop(playfieldObject, clipName);
            return false;
        }
    } else if (fadeOutStreaming >= 0) {
        source.volume = std::max(source.volume - step, 0.0f);
        fadeOutStreaming += kTicksPerSecond * deltaTime;
    } else if (fadeIn) {
        source.volume += step;
        if (source.volume >= originalVol) {
            fadeIn = false;
            source.volume = originalVol;
        }
    }
    return true;
}

bool SoundHelper::CountDown() {
    if (clipLength == -1) {
        return true;
    }
    const float timeScale = Time::timeScale();
    // These sounds keep their pitch in slow motion and so run out in unscaled time; the rest count
    // scaled time.
    if (noSlowdown || twoDSound) {
        if (timeScale != 0) {
            clipLength -= Time::deltaTime() / timeScale;
        }
    } else {
        clipLength -= Time::deltaTime();
    }
    if (clipLength > 0) {
        return true;
    }
    // A loop begins again at the full length, or stops counting at -1 if the source has no clip.
    if (looping) {
        clipLength = audioSource->clip != nullptr ? audioSource->clip->length : -1;
        return true;
    }
    // A long frame can end the clip before its follow-up came due; the follow-up is not lost with it.
    const bool followUpPending = playOnEndTime > 0 && fadeOut < 0 && !playOnEnd.empty() && ownerActive();
    // Copied before EndPlayer, because a player back in the pool can be reset for another sound.
    const Ref<PlayfieldObject> owner = playfieldObject;
    const std::string followUp = playOnEnd;
    playOnEndTime = 0;
    gc->audioHandler->EndPlayer(*this, currentTime < kRecentSeconds);
    if (followUpPending) {
        gc->audioHandler->Play(owner, followUp);
    }
    return false;
}

}  // namespace gorvanth
