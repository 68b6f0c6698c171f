#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A pooled player of one sound, which follows the thing that made it.
class SoundHelper : public Component {
public:
    Ref<Node> go;
    Ref<Node> tr;
    Ref<AudioSource> audioSource;
    Ref<PlayfieldObject> playfieldObject;

    // The sound
    std::string clipName;      // as asked for
    std::string realClipName;  // the variant that plays
    std::string playOnEnd;
    std::string playOnStop;
    bool twoDSound = false;
    bool noSlowdown = false;
    bool looping = false;
    bool stopOnDeath = false;
    bool musicEffect = false;
    float originalPitch = 0.0f;
    float originalVol = 0.0f;
    float preSettingsVol = 0.0f;  // before the player's volume option

    // Progress; -1 is not running
    float fadeOut = -1.0f;
    float fadeOutStreaming = -1.0f;
    float clipLength = -1.0f;
    float delayBeforeOthersCanPlay = 0.0f;
    float currentTime = 0.0f;
    float playOnEndTime = 0.0f;
    int clipTicks = 0;
    bool fadeIn = false;

    // Pooling
    bool fakeActive = false;
    bool destroying = false;
    bool awoken = false;
    bool doTempAwake = false;

    void RealAwake();
    /// Readies the player each time the pool hands it out.
    void DoEnable();
    void FakeSetActive();
    void FakeSetInactive();
    void UpdateSoundHelper();

    void onCreate() override { RealAwake(); }
    void onEnable() override { DoEnable(); }
    /// The pool takes a player back by deactivating it.
    void onDisable() override;

private:
    void FollowStreamingFader();
    /// Gives false when the sound has ended.
    bool RunFades();
    bool CountDown();
    bool ownerActive() const;
};

}  // namespace gorvanth
