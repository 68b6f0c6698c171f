#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// A pooled, short-lived sound that agents can hear and come to look into. Made by `SpawnerMain::SpawnNoise`.
class Noise : public PlayfieldObject {
public:
    using PlayfieldObject::DestroyMe;

    void onCreate() override;
    void RevertAllVars() override;
    void DestroyMe(bool reset) override;
    void FakeSetActive() override;
    void FakeSetInactive() override;
    void DoEnable();
    void SetupNoise();
    void UpdateNoise();
    Routine OwnCheck();
    Routine HasWindowFalse(Ref<Agent> myAgent);

    // The sound
    int noiseID = 0;
    std::string type;
    std::string type2;
    float volume = 0;
    float noiseDistance = 0;
    int state = 0;  ///< 0 audible, 1 settled
    float standardInitialPause = 0.2F;
    float initialPause = 0;  ///< seconds it stays audible
    float timeLeft = 0;
    float timeTotal = 0;
    bool distraction = false;
    bool dontAttract = false;
    bool bulletMadeNoise = false;
    Shared<TileData> curTileData;

    // Who made it and who heard it
    Ref<PlayfieldObject> playfieldObject;
    Vec3 playfieldObjectPos;
    Ref<Agent> searchAgentSource;
    Ref<Agent> targetAgent;  ///< when set, the only agent that may react
    Ref<Agent> agent;        ///< its maker
    List<Ref<Agent>> agentsHeard;
    List<Shared<NoiseCrime>> noiseCrimes;

    // Knocks on doors and sounds carried through windows
    Ref<Agent> doorHelperAgent;
    Ref<Agent> windowHelperAgent;
    Ref<Window> closestWindow;
    Ref<Noise> outsideWindowNoise;
    Vec3 outsideWindowNoisePos;
    List<Ref<WindowHelper>> windowHelpers;

    // Pool state
    bool stopInvoke = false;
    bool awoken = false;
    bool doTempAwake = false;

private:
    void RelayThroughWindows();
    Ref<Noise> SpawnRelay(Ref<WindowHelper> helper);
    void ChooseDoorAnswerer();
    void ChooseWindowAnswerer();
    void KeepAliveForVictims();
    void WatchCrimes();
    void RemoveCrime(Shared<NoiseCrime> crime);
};

}  // namespace gorvanth
