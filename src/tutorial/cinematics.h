#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Takes the controls and the HUD away for a cut scene, and plays those of the home base. While it enters a scene it
/// also names the cinematic player's keys or buttons, for the tutorial to put into its instructions.
class Cinematics : public Component {
public:
    std::string currentCinematic;
    int cinematicPart = 0;
    Ref<Agent> cinematicPlayer;  ///< whose input reads on the dialogue box and skips a scene
    Ref<Node> cameraFocus;
    bool canSkip = false;

    // The names of the cinematic player's controls. A path that does not fill one leaves it as it was.
    std::string upText;
    std::string downText;
    std::string leftText;
    std::string rightText;
    std::string interactText;
    std::string inventoryText;
    std::string questSheetText;
    std::string characterSheetText;
    std::string attackText;
    std::string specialAbilityText;
    std::string cycleWeapon1Text;
    std::string cycleWeapon2Text;
    std::string useHealthText;
    std::string extraInfoText;
    std::string quickTeleportText;

    // The home base's memory, for as long as the scene lasts; never saved.
    bool wentInBathroom = false;
    bool playedResistanceLeaderIntro = false;
    bool didDoctorAfterTutorial = false;

    void onStart() override;

    void StartCinematic();
    void EndCinematic();
    void SkipCinematic();
    void CinematicsUpdate();
    void CinematicFade();
    void HideInterface();
    void ShowInterface();

    // Scenes
    void AboutMeSoldier();
    void ResistanceLeaderIntro();
    void DoctorAfterTutorial(Ref<Agent> myAgent);
    /// A skippable scene with a doctor and a scientist, for trying the mode out.
    void TestCinematic();

    Routine AboutMeSoldier2(Ref<Agent> mySoldier);
    Routine ResistanceLeaderIntro2(Ref<Agent> myLeader);
    Routine DoctorAfterTutorial2(Ref<Agent> myAgent);
    Routine TestCinematic1(Ref<Agent> myDoctor, Ref<Agent> myScientist);
    Routine PlayerWalkDuringResistanceLeaderIntro(Ref<Agent> myLeader);

private:
    /// The keyboard's names and the skip hint; pads get theirs from `nameControlsForPad`.
    void nameControlsForKeyboard();
    void nameControlsForPad();
    /// Types a "Dialogue" line in the current box as a routine of this component, and waits until it is read.
    Routine Line(std::string key, Ref<Agent> speaker);
    /// Hides the box, leaves the mode and ends the talk with whoever was talked to.
    void EndScene(Ref<Agent> talkedTo);
};

}  // namespace gorvanth
