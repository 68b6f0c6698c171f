#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Takes the controls and the HUD away for a cut scene, and plays those of the home base.
class Cinematics : public Component {
public:
    std::string currentCinematic;
    int cinematicPart = 0;
    Ref<Agent> cinematicPlayer;
    Ref<Node> cameraFocus;
    bool canSkip = false;
    bool wentInBathroom = false;
    bool playedResistanceLeaderIntro = false;
    bool didDoctorAfterTutorial = false;

    void StartCinematic();
    void EndCinematic();
    void SkipCinematic();
    void CinematicsUpdate();
    void HideInterface();
    void ShowInterface();

    // Scenes
    void AboutMeSoldier();
    void ResistanceLeaderIntro();
    void DoctorAfterTutorial(Ref<Agent> myAgent);
};

}  // namespace gorvanth
