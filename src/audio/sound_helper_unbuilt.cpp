/*
 * Defines five of the pooled player's public methods, each with the body that NOT_BUILT supplies.
 */
#include "audio/sound_helper.h"

namespace gorvanth {

void SoundHelper::RealAwake() NOT_BUILT()

void SoundHelper::DoEnable() NOT_BUILT()

void SoundHelper::FakeSetActive() NOT_BUILT()

void SoundHelper::FakeSetInactive() NOT_BUILT()

void SoundHelper::UpdateSoundHelper() NOT_BUILT()

}  // namespace gorvanth
