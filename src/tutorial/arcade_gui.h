#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One player's panel in the arcade mode: joining, choosing a character, continuing and timing out.
class ArcadeGUI : public Component {
public:
    Ref<Agent> agent;
    Ref<Node> pressStartHolder;
    Ref<Node> continueHolder;
    Ref<Node> characterSelectHolder;
    /// "PressStart", "CharacterSelect", "InGame" or "Continue".
    std::string gameState;
    float countdownTime = 0.0f;  ///< seconds left of the continue offer
    std::string countdownTimeSeconds;
    float gameTimeOut = 0.0f;
    float gameTimeOutStandard = 60.0f;
    /// Traits earned in play, which the next character gets after a continue.
    List<Shared<Trait>> savedTraits;

    void RealStart();
    /// Once the level has loaded: who stays in play, who chooses a character and who waits to join.
    Routine WaitForLoadComplete();
    void OpenPressStart();
    void ClosePressStart();
    void OpenContinue();
    void CloseContinue();
    void OpenCharacterSelect();
    void AddPlayer();
    void SelectedCharacter(std::string characterClass);
    /// Builds the chosen character a frame later.
    Routine SelectedCharacter2(std::string characterClass);
    void CloseCharacterSelect();
    /// The chosen character enters play.
    void StartGame();
    void RemovePlayer();
    void TimedOut();
    void EndGame();
    /// Another player who is still in play and could take the camera.
    Ref<Agent> CanGiveCamera();
    /// With `fromHere`, none while the camera already follows a player in play.
    Ref<Agent> CanGiveCamera(bool fromHere);
};

}  // namespace gorvanth
