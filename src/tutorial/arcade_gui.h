#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One player's panel in the arcade mode: joining, choosing a character, continuing and timing out.
class ArcadeGUI : public Component {
public:
    void onCreate() override;
    void onUpdate() override;

    Ref<Agent> agent;
    Ref<Node> pressStartHolder;
    Ref<Node> continueHolder;
    Ref<Node> characterSelectHolder;
    /// "PressStart", "CharacterSelect", "InGame" or "Continue".
    std::string gameState;
    /// While it is disabled the panel does nothing from frame to frame.
    Ref<Canvas> canvas;
    Ref<Label> pressStartText;
    Ref<Label> continueText;
    Ref<Label> continueCountText;
    /// The large prompt on player 1's HUD on the attract level.
    Ref<Label> bigPressStartText;
    std::string pressStartMessage;
    std::string waitMessage;
    std::string continueMessage;
    /// Set once the way back to the attract level was asked for; stays set for the panel's life.
    bool restartingDemo = false;
    float countdownTime = 0.0f;  ///< seconds left of the continue offer
    std::string countdownTimeSeconds;
    float gameTimeOut = 0.0f;
    float gameTimeOutStandard = 60.0f;
    /// Traits earned in play, which the next character gets after a continue.
    List<Shared<Trait>> savedTraits;

    void RealStart();
    /// The prompts in the game's language.
    void TakeTexts();
    /// Whether a player can come into the game now; when not, the prompt asks them to wait.
    bool CanJoinGame();
    /// The prompts pulse in the player's colour.
    void SetTextColor();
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
