// The speed of game time, freeze frames, and the camera effects that go with hits.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "audio/sound_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "hud/main_gui.h"
#include "input/player_control.h"

namespace gorvanth {

namespace {

constexpr float kNormalStep = 0.01666667f;
constexpr float kSlowMotionStep = 0.01f;
/// Milder slow motion than this leaves the sounds as they are.
constexpr float kNormalPitchScale = 0.8f;
constexpr float kFreezeFramesPerSecond = 60;
constexpr float kShakeRange = 13.44f;
constexpr float kCameraLockTime = 4;

void retuneSounds(float scale) {
    for (const Ref<SoundHelper> sound : gc->soundHelperList) {
        if (sound && !sound->noSlowdown && !sound->twoDSound) {
            sound->audioSource->pitch = sound->originalPitch * (scale < kNormalPitchScale ? scale : 1);
        }
    }
}

bool feelsShakeAt(Ref<Agent> player, Vec2 position) {
    return player && distance(player->node()->position(), position) < kShakeRange;
}

/// Empty for an agent that is not a local player.
Ref<CameraScript> splitCameraFollowing(Ref<Agent> agent) {
    for (int number = 1; agent && number <= kMaxPlayers; ++number) {
        if (gc->player(number) == agent) {
            return gc->splitCameraOf(number);
        }
    }
    return {};
}

}  // namespace

void GameController::SetTimeScale() {
    if (screenshotMode) {
        return;
    }
    justEndedFreezeFrame = false;

    // A pause always wins over slow motion.
    Time::setTimeScale(mainTimeScale != 0 && secondaryTimeScale != kNoTimeScale ? secondaryTimeScale : mainTimeScale);
    const float scale = Time::timeScale();
    if (scale != prevTimeScale && scale > 0) {
        retuneSounds(scale);
        Time::setFixedDeltaTime(scale >= 1 ? kNormalStep : kSlowMotionStep);
    }

    if (freezeFrame != kNoFreezeFrame && !freezeFramesDisabled) {
        Time::setTimeScale(0);
        freezeFrame -= Time::unscaledDeltaTime() * kFreezeFramesPerSecond;
        // Landing exactly on the marker ends the freeze too, as it does at a steady 60 frames a second.
        if (freezeFrame <= kNoFreezeFrame) {
            freezeFrame = kNoFreezeFrame;
            justEndedFreezeFrame = true;
        }
    } else if (scale == 0) {
        playerControl->StopVibration();
    }
    if (freezeFramesDisabled) {
        freezeFrame = kNoFreezeFrame;
    }
    prevTimeScale = Time::timeScale();
}

void GameController::SetTimeScaleZero() {
    mainTimeScale = 0;
}

void GameController::FreezeFrames(int numFrames) {
    freezeFrame = static_cast<float>(numFrames);
    audioHandler->AccountForFreezeFrames(numFrames);
}

/// Slows the game for a while. Slow motions neither stack nor extend each other.
Routine GameController::SetSecondaryTimeScale(float amount, float myTime) {
    if (mainGUI->openedCharacterSelect) {
        co_return;
    }
    if (secondaryTimeScale != kNoTimeScale) {
        co_await nextFrame();
        co_return;
    }
    secondaryTimeScale = amount;
    co_await seconds(myTime);
    secondaryTimeScale = kNoTimeScale;
}

/// The position (0, 0) stands for a shake that comes from nowhere in particular.
void GameController::ScreenShake(float time, float offset, Vec2 myPos, Ref<Agent> myAgent) {
    const bool placed = myPos != Vec2();
    if (!splitScreen) {
        if (!placed || feelsShakeAt(playerAgent, myPos)) {
            cameraScript->StartScreenShake(time, offset);
        }
    } else if (myAgent) {
        if (const Ref<CameraScript> camera = splitCameraFollowing(myAgent)) {
            camera->StartScreenShake(time, offset);
        }
    } else if (placed) {
        const int views = !fourPlayerMode ? 2 : (sessionDataBig->threePlayer ? 3 : kMaxPlayers);
        for (int number = 1; number <= views; ++number) {
            if (feelsShakeAt(player(number), myPos)) {
                splitCameraOf(number)->StartScreenShake(time, offset);
            }
        }
    }
}

void GameController::ScreenBump(float bumpTimeTotal, int bumpOffset, Ref<Agent> myAgent) {
    if (const Ref<CameraScript> camera = splitScreen ? splitCameraFollowing(myAgent) : cameraScript) {
        camera->StartScreenBump(bumpTimeTotal, bumpOffset, myAgent);
    }
}

void GameController::CameraSwitch() {
    if (cameraSwitchCoroutine) {
        stopRoutine(cameraSwitchCoroutine);
    }
    cameraSwitchCoroutine = start(HoldCameraLayout());
}

Routine GameController::HoldCameraLayout() {
    noCameraSwitch = true;
    co_await seconds(kCameraLockTime);
    noCameraSwitch = false;
}

}  // namespace gorvanth
