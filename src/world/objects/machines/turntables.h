#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The DJ's decks, which play through the speakers of their chunk.
class Turntables : public ObjectReal {
public:
    void PlayBadMusic();
    void PlayMayorEvidence(Ref<Agent> myPlayer);
    bool SpeakersFunctional();

    bool badMusicPlaying = false;
};

}  // namespace gorvanth
