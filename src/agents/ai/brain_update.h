#pragma once

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct Arbitration;
struct HeardNoise;
struct HatePass;

/// Drives an agent's thinking, about ten times a second: it looks around, weighs the possible goals and switches to the
/// best. It also switches off the physics of whatever is far from every player.
class BrainUpdate : public Component {
public:
    BrainUpdate();
    ~BrainUpdate() override;

    // The tick
    void onCreate() override;
    void RecycleStart();
    void RevertAllVars();
    Routine StartBrain(float AIOffset);
    Routine BeginWhenLoaded();
    void MyUpdate();
    bool InFastAIBounds(Ref<Agent> myPlayer);
    bool ContainsNearbyChunksAgents(Ref<Agent> otherAgent);

    // Choosing a goal
    void GoalArbitrate();
    void AssessDanger(Ref<Danger> danger);
    void SwitchGoal(Shared<Goal> newGoal);
    void SendMostRecentGoalByte();
    void RetrieveMostRecentGoalByte();
    void CancelSearchStaticStateIndicator();

    // Physics near the players only
    Routine NearbyChecks();
    void DoObjectChecks(Ref<Agent> myAgent);
    bool ContainsNearbyChunksObjects(Ref<PlayfieldObject> myObject);
    void TurnOffCollision();
    void TurnOnCollision();
    Routine TurnOffCollisionLate();
    void TurnOffCollisionLate2();

    // The challenge that hides whatever no player can see
    void VeskVisionChecks();
    void VeskVisionVisible();
    void VeskVisionInvisible();

    // Links
    Ref<Agent> agent;
    Ref<Brain> brain;
    Ref<Node> tr;
    Ref<Node> go;

    // Pacing
    bool startedBrain = false;
    int slowAIWait = 0;             ///< ticks to pass before the next full think
    bool activeNextUpdate = false;  ///< stay awake for one tick, however far from the players
    bool collidersEnabled = false;
    bool doingNearbyChecks = false;

    // Read once from the level and its challenges
    bool chunkStatic = false;
    bool levelTypeNormal = false;
    bool noCowards = false;
    bool thiefNoSteal = false;

    // Working values of the arbitration
    float curDesirability = 0;
    float curDesirability2 = 0;
    float highestDesirability = 0;
    Ref<Danger> topDanger;
    bool mustBeZero = false;

    // The candidates, which only hold targets and are never run
    Shared<GoalBattle> tempGoalBattle;
    Shared<GoalFlee> tempGoalFlee;
    Shared<GoalFleeDanger> tempGoalFleeDanger;
    Shared<GoalTattle> tempGoalTattle;
    Shared<GoalFollow> tempGoalFollow;
    Shared<GoalInteract> tempGoalInteract;
    Shared<GoalWalkToExit> tempGoalWalkToExit;
    Shared<GoalDoJob> tempGoalDoJob;
    Shared<GoalNoiseReact> tempGoalNoiseReact;
    Shared<GoalWaitForDangerEnd> tempGoalWaitForDangerEnd;
    Shared<GoalPatrol> tempGoalPatrol;
    Shared<GoalCuriousObject> tempGoalCuriousObject;
    Shared<GoalInvestigate> tempGoalInvestigate;
    Shared<GoalSteal> tempGoalSteal;
    Shared<GoalBite> tempGoalBite;
    Shared<GoalCannibalize> tempGoalCannibalize;
    Shared<GoalGoGet> tempGoalGoGet;
    Shared<GoalRobotFollow> tempGoalRobotFollow;
    Shared<GoalRobotClean> tempGoalRobotClean;
    Shared<GoalFindFire> tempGoalFindFire;
    Shared<GoalCommitArson> tempGoalCommitArson;
    Shared<GoalGetElectionResults> tempGoalGetElectionResults;

private:
    // Steps of the tick
    void StartNearbyChecksForPlayerOne();
    bool PlayerIsNear(Ref<Agent> player);
    void Sense();
    void SetSendInterval();
    void RememberLandPositions();
    void DecideWhoThinks(int skipLength);
    void ClientTick();
    bool StaysActive(int skipLength);
    bool KeptByGang();
    void ActiveTick();
    void EnsureGoal();
    void LookAtOthers();
    void Drop();
    void CloseTick();

    // Steps of the nearby checks
    List<Ref<Agent>> OtherPlayersOfPass();
    void RebuildNeighbourhoods();
    void ObjectPass();

    // Steps of the arbitration, in their order
    void DropCompletedGoal();
    void BattleAndFlightCandidates(Arbitration& pass);
    void WeighEnemy(Arbitration& pass, HatePass& hates, Ref<Agent> other);
    float HomeDistance(Relationship& rel, Agent& other);
    void ApplyFightOrFlightOverrides(const Agent& other, bool battleInReach);
    void FleeDangerCandidate(Arbitration& pass);
    void KeepFleeing(const GoalFleeDanger& fleeing);
    void ScoreTopDanger();
    void SocialErrandAndDutyCandidates(Arbitration& pass);
    void GangCohesion();
    void ErrandCandidates(Arbitration& pass);
    void TalkCandidate(Arbitration& pass);
    void ExitCandidate(Arbitration& pass);
    bool FollowFleeingOwner();
    void FollowCandidate(Arbitration& pass, bool ownerFlees);
    void JobCandidate(Arbitration& pass);
    void FireFightCandidate(Arbitration& pass);
    void ArsonCandidate(Arbitration& pass);
    void ChooseArsonTarget();
    static bool OwnerAlive(const ObjectReal& object);
    void NoiseCandidate(Arbitration& pass);
    void WeighNoise(Noise& noise, HeardNoise& best, bool reacting);
    void WaitForDangerEndCandidate(Arbitration& pass);
    void DefaultGoalCandidates(Arbitration& pass);
    void PatrolCandidate(Arbitration& pass);
    void CuriousCandidate(Arbitration& pass);
    void ChooseRobotPrey();
    void ChooseCorpse();
    void OverridingStates(Arbitration& pass);
    void AfterChoice(goalType& chosen);
    void Realise(goalType chosen);
    void BattleOpening(Ref<Agent> enemy, goalType previous);
    void FlightOpening(Ref<Agent> enemy, goalType previous);
    void FlightDefaultGoal(Ref<Agent> enemy);
    Shared<Goal> ErrandGoal(goalType chosen);
    Shared<Goal> NewWanderFar();

    // What a few kinds of agent do of their own accord
    void IntervalChecks();
    void HoboLooksForMoney();
    void CannibalLooksForBodies();
    void ThiefLooksForVictim();
    void VampireLooksForVictim();
    void AfterSteps();
    void AmbushFromHiding();
    void Strike(Ref<Agent> player);
    void SlaveHelmetCheck();
};

}  // namespace gorvanth
