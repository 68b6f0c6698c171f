// Rules that the audio manager and its pooled players share.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

/// Slow motion milder than this leaves positional sounds at their pitch.
constexpr float kSlowMotionPitchScale = 0.8f;
/// A sound counts as just started for this many seconds of real time.
constexpr float kRecentSeconds = 0.1f;

/// The share of full volume that the player's setting gives: effects, or music for a sound that follows the music.
float effectsVolumeScale(bool musicEffect);
/// In split screen, a sound nearer another player moves by the offset between that player and player 1, so that
/// player 1's ear hears it as that player would.
Vec3 nextToPlayerOne(Vec3 position);

}  // namespace gorvanth
