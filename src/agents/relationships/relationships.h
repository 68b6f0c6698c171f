#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "agents/relationships/relationship_list.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// While one lives, the rule book of starting relations works out once what each agent brings to a pairing, whoever
/// the other is, and leaves out the pairings that no rule is about. What it works out holds because no rule changes an
/// agent's kind, gives or takes a trait, or changes the few flags that it reads; whatever else may, such as a
/// transformation, must not happen while one lives.
class StartingRelationsMemo {
public:
    StartingRelationsMemo();
    ~StartingRelationsMemo();
    StartingRelationsMemo(const StartingRelationsMemo&) = delete;
    StartingRelationsMemo& operator=(const StartingRelationsMemo&) = delete;
};

/// While one lives, an agent's reset leaves the other agents' records about it in their lists, and the sweep takes
/// them out when it ends: one walk over each list for all the agents reset, where each reset would walk them all.
/// Nothing may read another agent's list of records meanwhile, as nothing does while a floor's agents go back to the
/// pool at its end.
class RelationRecordSweep {
public:
    RelationRecordSweep();
    ~RelationRecordSweep();
    RelationRecordSweep(const RelationRecordSweep&) = delete;
    RelationRecordSweep& operator=(const RelationRecordSweep&) = delete;
};

/// How an agent regards every other agent, and the rules that change it: hate and strikes, parties, property, whether
/// to fight or flee, and mind control.
class Relationships : public Component {
public:
    void onCreate() override;
    void RevertAllVars();
    void UpdateRelationships();

    // Look-ups
    Shared<Relationship> GetRelationship(Ref<Agent> otherAgent);
    std::string GetRel(Ref<Agent> otherAgent);
    relStatus GetRelCode(Ref<Agent> otherAgent);
    float GetRelHate(Ref<Agent> otherAgent);
    float GetStrikes(Ref<Agent> otherAgent);
    void GetRelationship2(Ref<Agent> otherAgent, List<Shared<Relationship>>& arrayToFill);
    bool QuestInvolvement(Ref<Agent> otherAgent);

    // Set-up
    void AddToRelList2(Ref<Agent> myAgent, Shared<Relationship> newRel);
    void SetupRelationshipList();
    void SetupRelationshipList2();
    void SetupRelationshipOriginal(Ref<Agent> otherAgent);
    /// `SetupRelationshipOriginal` toward each of `others` but itself, in their order, as the start of a level does.
    void setUpStartingRelationsWith(const List<Ref<Agent>>& others);
    /// For each of `others` but itself, in their order, `SetupRelationshipOriginal` toward it and then its own toward
    /// this agent, as a newcomer meets the floor.
    void setUpStartingRelationsBothWays(const List<Ref<Agent>>& others);
    void SetupZombieReaction(std::string zombieReaction, Ref<Agent> otherAgent);
    bool RelForRescueQuestOkay(Ref<Agent> otherAgent);
    bool RelForRescueQuestOkayMult(std::string_view otherAgentName);
    void ResetAllRelationships();
    Routine ResetAllRelationships2();
    void SetupInterests();
    void IncrementInterests();
    void SaveWorldDataRels(Shared<WorldDataAgent> worldData, int elementPosition);
    void LoadWorldDataRels(Shared<WorldDataAgent> worldData, int elementPosition);

    // Changing a relation
    void SetRel(Ref<Agent> otherAgent, std::string newRel, bool cameFromServer = false);
    void SetRelInitial(Ref<Agent> otherAgent, std::string newRel, bool mustSendToClient = false);
    void SetRelHate(Ref<Agent> otherAgent, int newHate);
    void AddRelHate(Ref<Agent> otherAgent, int addedHate);
    void SetStrikes(Ref<Agent> otherAgent, int newStrikes);
    void AddStrikes(Ref<Agent> otherAgent, int numStrikes);
    Routine CantAddStrikes(Ref<Agent> myAgent);
    void DetermineRel(Ref<Agent> otherAgent, Shared<Relationship> myRel);
    void SetSecretHate(Ref<Agent> otherAgent, bool isHate);
    void AddToAngerStat(Ref<Agent> otherAgent, Shared<Relationship> rel);
    void AddToKillStat(Ref<Agent> otherAgent);
    void CancelJob(Ref<Agent> otherAgent, std::string relType);
    /// Sets every other agent's relation toward this one.
    void SetAllRel2(std::string newRel);

    // Copies for possession and transformation
    void CopyRelationships(Ref<Agent> otherAgent);
    void RestoreBackupRelationships(Ref<Agent> otherAgent);
    void CopyImportantStats(Ref<Agent> otherAgent, bool changeHealth = true);
    void CopyLooks(Ref<Agent> otherAgent);
    void CopySpecialInvDatabase(Ref<Agent> otherAgent);

    // Parties
    Routine joinPartyDelay(Ref<Agent> otherAgent, std::string joinType);
    bool CanJoinParty(Ref<Agent> interactingAgent);
    void JoinParty(Ref<Agent> interactingAgent, std::string joinType = {});
    void LeaveParty(Ref<Agent> interactingAgent);
    void LeavePartyAfterSeconds(float mySeconds);
    Routine LeavePartyAfterSeconds2(float mySeconds);
    Routine RescueFollowFailSafe(Ref<Agent> rescuer, Shared<Quest> quest);

    // Noticing others
    void LastSaw(Ref<Agent> otherAgent);
    void AlignmentCheck(Ref<Agent> otherAgent);
    void AlignmentCheck(Ref<Agent> otherAgent, Shared<Relationship> myRelationship);
    void PotentialAlignmentCheck(relStatus myRel);
    void DeadBodyCheck(Ref<Agent> otherAgent, Shared<Relationship> myRelationship);
    bool HurtFriendCheck(Ref<Agent> hurtAgent, bool moreSpecific);
    void HurtFriendCheck2(Ref<Agent> battlingAgent);

    // Property and the law
    /// `tagType` tells what was affected: 1 object, 2 object sprite, 3 item, 4 wall, 5 agent, 6 agent sprite, else 0.
    void OwnCheck(Ref<Agent> otherAgent, Ref<Node> affectedObject, int tagType, std::string ownCheckType,
                  bool extraSprite, int strikes, Ref<Fire> fire);
    void OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int myOwner, int myStartingChunk, int strikes);
    Routine StopFollowing(std::string followType, Ref<Agent> followingAgent);
    Routine SpawnSearchIndicatorLate();
    void ProtectOwned(Ref<Agent> otherAgent, Shared<Relationship> myRelationship);
    void ProtectOwnedLight(Ref<Agent> otherAgent, Shared<Relationship> myRelationship);
    Ref<Agent> EnforcerCheck();
    void EnforcerAlert(Ref<Agent> criminal, float noiseDist, Vec2 noisePos, int numStrikes, Ref<Agent> victim);
    void FollowerAlert(Ref<Agent> otherAgent);
    void StopMugging();

    // Sizing up an opponent
    float AssessBattle(Ref<Agent> otherAgent, int teamSize, int otherTeamSize, float dist, float relHate,
                       Shared<Relationship> rel);
    float AssessFlee(Ref<Agent> otherAgent, int teamSize, int otherTeamSize, float dist, float relHate,
                     Shared<Relationship> rel);
    int GetTeamSize(bool inBattle);
    int FindThreat(Ref<Agent> otherAgent, bool doingCalculation);
    int FindAskPercentage(Ref<Agent> otherAgent, bool doingCalculation);
    int FindAskMayorHatPercentage(Ref<Agent> otherAgent, bool doingCalculation);

    // Mind control
    void MindControl(Ref<Agent> myPlayer);
    Routine MindControl2(Ref<Agent> myPlayer, List<Ref<Agent>> haters);
    void StopMindControl();
    void StopMindControlLight();
    void StopAgentsUnderMindControl();
    Routine StopGiveClientMindControlWait();
    Routine SetRecentMindControlAgent();
    Routine JustUnderMindControl(Ref<Agent> justMindControlling);
    bool MindControlPause();

    // The records
    Ref<Agent> agent;
    RelationshipList RelList;  ///< in creation order
    /// Indexed by the other agent's id. A slot is empty until its record is first asked for (`tableSlot`), so that
    /// even a reader may fill one: nearly every slot gets the real record of a pairing before anyone asks.
    mutable List<Shared<Relationship>> RelList2;
    /// The table's record for this id, which must lie within it; an empty slot gets a record in its first state.
    const Shared<Relationship>& tableSlot(int id) const;
    List<Ref<Agent>> hateList;
    List<Ref<Agent>> alignedList;
    List<Ref<Agent>> loyalList;
    List<Ref<Agent>> alignedLoyalList;

    // Relations restored in a streaming world, by `streamingChunkObjectID`
    List<int> alignedStreamingList;
    List<int> loyalStreamingList;
    List<int> friendlyStreamingList;
    List<int> submissiveStreamingList;
    List<int> neutralStreamingList;
    List<int> annoyedStreamingList;
    List<int> hostileStreamingList;

    // Working state
    /// The agent's kind as the rule book of starting relations last worked it out, and the name it was worked out
    /// from: a floor's agents meet every newcomer, and their names seldom change.
    std::uint8_t startingKind = 0;
    std::string startingKindName;
    /// What the rule book makes of the agent's traits, and the stamp of the list of traits it was read from: whether
    /// a rule acts for it first in a pairing, and the kinds of agent whose rules notice it as the second.
    bool startingTraitsActFirst = false;
    std::uint64_t startingTraitsNoticedBy = 0;
    std::uint64_t startingTraitStamp = 0;
    /// The same of everything the agent brings to any pairing, and the memo that was open then, which remembers its
    /// kind too.
    bool startingActsFirst = false;
    std::uint64_t startingNoticedBy = 0;
    std::uint32_t startingRolesMemo = 0;
    Ref<Agent> cantAddStrikesAgent;
    bool resettingAllRelationships = false;
    bool joiningParty = false;
    bool lastSawGoalSpecial = false;
    bool checkedDefaultGoal = false;
    bool defaultGoalCuriousObject = false;
    int curTeamSize = 0;
    int protectOwnedNoiseNum = 0;
    float timeSinceLastTeamSizeCheck = 0;
    RoutineHandle recentMindControlCoroutine;
};

}  // namespace gorvanth
