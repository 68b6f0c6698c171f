#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A club's DJ booth, which plays while a speaker of its chunk works. Spinning records well wins the crowd over;
/// bad music drives it out or sets it against whoever is to blame; the mayor's evidence turns the room on the mayor.
class Turntables : public ObjectReal {
public:
    static constexpr float kBadMusicTime = 15;  ///< seconds

    void onCreate() override;
    void RecycleAwake() override;
    void RevertAllVars() override;
    void onStart() override;

    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    using ObjectReal::PressedButton;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    void FinishedOperating() override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;

    int FindSpinRecordsPercentage(bool doingCalculation);
    Ref<Agent> FindMusician();
    Ref<Agent> MusicianWatching();
    bool SpeakersFunctional();

    void SpinRecords();
    void PlayBadMusic();
    void PlayBadMusic2();
    Routine BadMusicPlayTime(bool reallyBad);
    void PlayMayorEvidence(Ref<Agent> myPlayer);
    Routine PlayMayorEvidence2();
    void CheckMusicOff();
    Routine StartLate();

    void MakeNonFunctional(Ref<PlayfieldObject> damagerObject) override;
    void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) override;
    using ObjectReal::DestroyMe;
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;

    void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;
    void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) override;

    // Replicated
    bool clubMusicPlaying() const;
    void setClubMusicPlaying(bool value);
    bool playedEvidence() const;
    void setPlayedEvidence(bool value);

    List<Ref<Agent>> agentsSpun;  ///< each may spin records here once
    bool badMusicPlaying = false;
    Ref<Danger> badMusicDanger;
};

}  // namespace gorvanth
