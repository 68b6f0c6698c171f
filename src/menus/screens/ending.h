#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The end of a run: the winner's speech at the mayor's podium with the crowd that gathers to hear it, or the dark
/// end when the mayor's floor is lost; both roll the credits. It also remembers how the mayor lost office. Disabled
/// until an ending starts.
class Ending : public Component {
public:
    Ref<Agent> agent;          ///< this device's player 1
    Ref<Agent> winnerAgent;    ///< the speaker, or the local player at the dark end
    Ref<Agent> tutorialAgent;  ///< the speaker of the dialogue box's lines; nobody, so they are narration
    Ref<Agent> randomCrowdPerson1;
    Ref<Agent> randomCrowdPerson2;
    Ref<Agent> randomCrowdPerson3;
    int endingState = 0;  ///< 0 none, 1 the scene runs, 2 the credits show, 3 the credits were declared finished
    bool readyForDancing = false;
    bool endingMusic = false;  ///< from the end music's start until just after the speech's track has ended
    bool startedEndingMusic = false;
    bool badEnding = false;
    List<Ref<Agent>> crowdAgents;
    List<Ref<Agent>> crowdAgentsListening;
    RoutineHandle endingRoutine;
    RoutineHandle endingRoutine2;
    RoutineHandle setDancingRoutine;
    RoutineHandle dialogueBoxRoutine;

    void onStart() override;

    void StartCinematics(Ref<Agent> myWinnerAgent);
    /// On a client whose own player spoke: the cut scene's mode at once, before the host's start arrives.
    void StartCinematicsClient(Ref<Agent> myWinnerAgent);
    /// The dark end.
    void StartCinematics2(Ref<Agent> myWinnerAgent);
    /// Records how the mayor lost office.
    void SetMayorTurnover(std::string myTurnover);
    /// "Small" or "Large".
    void SetDialogueBox(std::string boxType);
    void CreditsFinished();

    Routine EndingCinematicStart(Ref<Agent> myWinnerAgent);
    Routine EndingCinematic(Ref<Agent> myWinnerAgent);
    Routine EndingCinematic2(Ref<Agent> myWinnerAgent);
    Routine CheckForWinnerAgentNull();
    Routine MusicEnd();
    Routine SetDancingWhenPossible();
    /// Runs on the crowd member itself.
    Routine WalkToPodium(Ref<Agent> myWalkingAgent);
    Routine WaitForPlayerAgent();

    /// Only `myDist` counts; the area's bounds are passed for the callers' sake.
    /// The name of a recorded turnover; empty for none and for a number that names nothing.
    static std::string TurnoverName(int number);

    void FindCrowdAgents(float myDist, float westPos, float eastPos, float southPos, float northPos);
    void FindRandomCrowdPeople(int numPeople);

private:
    /// Shows one line in the dialogue box and waits until the player has read it.
    Routine ShowLine(std::string key);
    /// The speech of the winner's character, with the answers from the crowd.
    Routine VictoryScript(Ref<Agent> winner);
};

}  // namespace gorvanth
