// One agent's AI tick: whether it thinks at all, what it senses, and the order of sight, arbitration and goal.
#include "agents/ai/brain_update.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/battle_goals.h"
#include "agents/ai/goals/errand_goals.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/follow_goals.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/physics/rigid_body.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Runs an agent's tick as a fixed chain: sense, set the network send interval, remember land
// positions, decide who thinks, then store this tick's values for the next comparison. The
// decision leads to a player's short path, a client's collider check, a full thinking tick or a
// drop to inactive. slowAIWait links ticks: StaysActive sets it for agents that are near but
// outside the fast box, and MyUpdate counts it down while running just the current goal. The start
// routines wait for loading, and StartBrain also places the agent in one of the offset groups.
constexpr int kGroups = 6;
// Shared by the wake test, the server's send interval and the client's collider check, so a change
// here moves all three.
constexpr float kNearPlayer = Consts::inactiveDistanceAgents;
// Half sizes of a box centred on the player, so the box is 26 wide and 20 high.
constexpr float kFastBoundsX = 13;
constexpr float kFastBoundsY = 10;
// Counted in ticks of MyUpdate, not in seconds.
constexpr int kSkipWhileBusy = 4;
constexpr int kSkipWhileCalm = 10;
// A body moving faster than this keeps its colliders until a later tick finds it slower.
constexpr float kMaxSwitchOffSpeed = 17;
constexpr float kFarSendInterval = 1;
constexpr float kJoinPause = 0.1F;
constexpr float kLoadPoll = 0.1F;

bool hasChallenge(std::string_view name) {
    return gc->challenges->contains(std::string(name));
}

/// The players whose nearness keeps this agent awake, in the order of the game mode.
List<Ref<Agent>> playersLookedAt() {
    // The modes are tested in this order, so multiplayer wins if another mode flag is set as well.
    // Entries may be null, and StaysActive skips those.
    if (gc->multiplayerMode) {
        return gc->playerAgentList;
    }
    if (gc->coopMode) {
        return {gc->playerAgent, gc->playerAgent2};
    }
    if (gc->fourPlayerMode) {
        List<Ref<Agent>> players{gc->playerAgent, gc->playerAgent2, gc->playerAgent3};
        if (!gc->sessionDataBig->threePlayer) {
            players.add(gc->playerAgent4);
        }
        return players;
    }
    return {gc->playerAgent};
}

}  // namespace

// Creation and reuse

BrainUpdate::BrainUpdate() {
    // These goals are made once per BrainUpdate, before onCreate has looked up agent and brain, so
    // nothing here may use either.
    tempGoalBattle = makeShared<GoalBattle>();
    tempGoalFlee = makeShared<GoalFlee>();
    tempGoalFleeDanger = makeShared<GoalFleeDanger>();
    tempGoalTattle = makeShared<GoalTattle>();
    tempGoalFollow = makeShared<GoalFollow>();
    tempGoalInteract = makeShared<GoalInteract>();
    tempGoalWalkToExit = makeShared<GoalWalkToExit>();
    tempGoalDoJob = makeShared<GoalDoJob>();
    tempGoalNoiseReact = makeShared<GoalNoiseReact>();
    tempGoalWaitForDangerEnd = makeShared<GoalWaitForDangerEnd>();
    tempGoalPatrol = makeShared<GoalPatrol>();
    tempGoalCuriousObject = makeShared<GoalCuriousObject>();
    tempGoalInvestigate = makeShared<GoalInvestigate>();
    tempGoalSteal = makeShared<GoalSteal>();
    tempGoalBite = makeShared<GoalBite>();
    tempGoalCannibalize = makeShared<GoalCannibalize>();
    tempGoalGoGet = makeShared<GoalGoGet>();
    tempGoalRobotFollow = makeShared<GoalRobotFollow>();
    tempGoalRobotClean = makeShared<GoalRobotClean>();
    tempGoalFindFire = makeShared<GoalFindFire>();
    tempGoalCommitArson = makeShared<GoalCommitArson>();
    tempGoalGetElectionResults = makeShared<GoalGetElectionResults>();
}

BrainUpdate::~BrainUpdate() = default;

void BrainUpdate::onCreate() {
    agent = get<Agent>();
    brain = get<Brain>();
    tr = node();
    go = node();
    collidersEnabled = !gc->streamingWorld;
    chunkStatic = !gc->staticChunk.empty() && !gc->streamingWorld;
    levelTypeNormal = gc->levelType == "Normal";
}

void BrainUpdate::RecycleStart() {
    // The flags are only raised here, never lowered. chunkStatic and levelTypeNormal rely on
    // RevertAllVars having cleared them, while collidersEnabled keeps its last value in a
    // streaming world.
    if (!gc->streamingWorld) {
        collidersEnabled = true;
    }
    if (!gc->staticChunk.empty() && !gc->streamingWorld) {
        chunkStatic = true;
    }
    if (gc->levelType == "Normal") {
        levelTypeNormal = true;
    }
}

void BrainUpdate::RevertAllVars() {
    startedBrain = false;
    chunkStatic = false;
    levelTypeNormal = false;
    // Cleared so that StartNearbyChecksForPlayerOne can start the routine again after reuse.
    doingNearbyChecks = false;
    slowAIWait = 0;
}

// Joining a group of the AI tick

Routine BrainUpdate::StartBrain([[maybe_unused]] float AIOffset) {
    noCowards = hasChallenge("NoCowards");
    thiefNoSteal = hasChallenge("ThiefNoSteal");
    // Set before the first wait, so the brain already counts as started while loading goes on.
    startedBrain = true;
    // An agent that is no dirtyObject passes at once outside a streaming world; any other waits
    // for loadCompleteReally.
    co_await until([this] { return gc->loadCompleteReally || !(agent->dirtyObject || gc->streamingWorld); });
    co_await seconds(kJoinPause);
    // The agent may have gone or been switched off during the waits, and must then not enter a
    // group.
    if (!agent || !gc->agentList.contains(agent) || !node()->activeInHierarchy()) {
        co_return;
    }
    LoadLevel& level = *gc->loadLevel;
    level.AIOffsetGroups[level.curAIOffsetGroup].add(agent);
    // The group number is stored before the counter moves on. The counter goes round: after group
    // 5, (5 + 1) % 6 gives 0.
    agent->myAIOffsetGroup = level.curAIOffsetGroup;
    level.curAIOffsetGroup = (level.curAIOffsetGroup + 1) % kGroups;
    gc->tileInfo->DirtyWalls();
    StartNearbyChecksForPlayerOne();
}

Routine BrainUpdate::BeginWhenLoaded() {
    // Unlike StartBrain, this path puts the agent in no offset group.
    startedBrain = true;
    while (!gc->loadComplete) {
        co_await seconds(kLoadPoll);
    }
    StartNearbyChecksForPlayerOne();
}

void BrainUpdate::StartNearbyChecksForPlayerOne() {
    // Both start routines end here, and the flag keeps the second from starting NearbyChecks
    // twice.
    if (agent->isPlayer == 1 && !doingNearbyChecks) {
        start(NearbyChecks(), "NearbyChecks");
        doingNearbyChecks = true;
    }
}

// Where the players are

bool BrainUpdate::InFastAIBounds(Ref<Agent> myPlayer) {
    // Both tests are strict: a player 12 across and 9 up is inside, one exactly 13 across is not.
    return std::abs(myPlayer->curPosX - agent->curPosX) < kFastBoundsX &&
           std::abs(myPlayer->curPosY - agent->curPosY) < kFastBoundsY;
}

bool BrainUpdate::ContainsNearbyChunksAgents(Ref<Agent> otherAgent) {
    return otherAgent->nearbyChunks.contains(agent->curChunk);
}

bool BrainUpdate::PlayerIsNear(Ref<Agent> player) {
    // An agent with agentActive set counts as near whatever the distance. Otherwise a player too
    // far away still counts if the agent's chunk is among that player's nearby chunks, unless
    // testMe is on.
    if (agent->agentActive || distance(player->curPosition, agent->curPosition) <= kNearPlayer) {
        return true;
    }
    return !gc->testMe && ContainsNearbyChunksAgents(player);
}

// The tick

void BrainUpdate::MyUpdate() {
    if (!agent) {
        return;
    }
    // A light tick: no sensing and no new decision, just the current goal. A wait of 4 gives four
    // such ticks before the next full one. Dead agents take the full path at once.
    if (slowAIWait >= 1 && !agent->dead()) {
        --slowAIWait;
        if (brain->Goals.size() > 0) {
            const Shared<Goal> current = brain->Goals[0];
            current->Process();
        }
        CloseTick();
        return;
    }
    const int skipLength = agent->agentActive ? kSkipWhileBusy : kSkipWhileCalm;
    // Sensing comes first because the steps after it measure distances from curPosition.
    Sense();
    SetSendInterval();
    RememberLandPositions();
    DecideWhoThinks(skipLength);
    AfterSteps();
    CloseTick();
}

void BrainUpdate::Sense() {
    Agent& self = *agent;
    // When none of these holds, curAngle keeps the value of an earlier tick.
    if (self.onCamera || self.needsCurAngle || (gc->multiplayerMode && brain->active)) {
        self.curAngle = tr->rotation();
    }
    if (brain->active) {
        self.curRightAngle = tr->right();
    }
    if (tr) {
        self.curPosition = tr->position().xy();
    } else {
        logInfo("ERROR GETTING POSITION");
        self.curPosition = self.node()->position().xy();
    }
    self.curPosX = self.curPosition.x;
    self.curPosY = self.curPosition.y;
    // The angle has to match the last two closed ticks, not just one, so an agent that has just
    // stopped turning does not count as still yet.
    self.notMovedSinceLastAIUpdate = !gc->tileInfo->wallsDirtied && self.previousActiveState && !self.haterated &&
                                     !self.dead() && self.previousPosition == self.curPosition &&
                                     self.previousAngle == self.curAngle && self.previousPreviousAngle == self.curAngle;
}

/// A server sends the transform of an agent that no remote player is near once a second.
void BrainUpdate::SetSendInterval() {
    const Ref<NetworkTransform> sender = agent->networkTransform;
    if (!gc->multiplayerMode || !sender) {
        return;
    }
    // A peer that is not the server touches only player agents, which send without an added
    // interval.
    if (!gc->serverPlayer) {
        if (agent->isPlayer > 0) {
            sender->sendInterval = 0;
        }
        return;
    }
    // With fewer than two players there is no remote one, so the agent stays far and the interval
    // becomes 1.
    bool far = true;
    if (gc->playerAgentList.size() >= 2) {
        for (const Ref<Agent> player : gc->playerAgentList) {
            // The server's own player is left out by its agentID, since only remote players need
            // the frequent updates.
            if (player && player->agentID != gc->playerAgent->agentID &&
                distance(player->curPosition, agent->curPosition) <= kNearPlayer) {
                far = false;
            }
        }
    }
    const float interval = far ? kFarSendInterval : 0;
    if (sender->sendInterval != interval) {
        sender->sendInterval = interval;
    }
}

void BrainUpdate::RememberLandPositions() {
    Agent& self = *agent;
    const Vec3 here{self.curPosition, 0};
    // Two histories of two positions each. The first skips dangerous ground, the light one accepts
    // it. Over a hole or wall neither moves, so both still hold the last ground reached.
    if (!self.overHole && !self.overWall && !self.overDanger) {
        self.mostRecentLandPos2 = self.mostRecentLandPos;
        self.mostRecentLandPos = here;
    }
    if (!self.overHole && !self.overWall) {
        self.mostRecentLandPosLight2 = self.mostRecentLandPosLight;
        self.mostRecentLandPosLight = here;
    }
}

void BrainUpdate::DecideWhoThinks(int skipLength) {
    Agent& self = *agent;
    // A player in control gets an active brain but no arbitration or goal processing from this
    // step. One that is outOfControl falls through to the tests below.
    if (self.isPlayer >= 1 && !self.outOfControl) {
        self.SetBrainActive(true);
        const Shared<TileData> tile = self.curTileData;
        if (tile) {
            // An opened prison counts as no prison, so the value drops to 0 even while the player
            // still stands on its tile.
            self.prisoner = tile->prisonOpened ? 0 : tile->prison;
        }
        return;
    }
    if (!gc->serverPlayer && !gc->clientControlling && !self.clientOutOfControl) {
        ClientTick();
        return;
    }
    // These have an active brain regardless of distance, and return before anything can drop them.
    if (self.objectAgent || self.hologram || self.mechEmpty) {
        self.SetBrainActive(true);
        return;
    }
    if (StaysActive(skipLength)) {
        ActiveTick();
    } else {
        Drop();
    }
}

/// On a peer that leaves the thinking to the server, only the colliders follow the camera's player.
void BrainUpdate::ClientTick() {
    Agent& self = *agent;
    self.SetBrainActive(true);
    const Ref<Agent> watched = gc->cameraScript ? gc->cameraScript->playerAgent : Ref<Agent>();
    if (!watched) {
        return;
    }
    const float away = distance(watched->curPosition, self.curPosition);
    if (away > kNearPlayer) {
        // Every condition must hold before the colliders go off; an agent without a body or with a
        // frozen one keeps them. The collidersEnabled tests stop a repeated switch on later ticks.
        if (!self.killerRobot && !self.outOfControl && !chunkStatic && collidersEnabled && self.rb &&
            self.rb->speed() <= kMaxSwitchOffSpeed && !self.frozen) {
            TurnOffCollision();
        }
    } else if (!collidersEnabled) {
        TurnOnCollision();
    }
}

/// Near or far, and the skip for agents outside every near player's fast box.
bool BrainUpdate::StaysActive(int skipLength) {
    Agent& self = *agent;
    bool consider = true;
    List<Ref<Agent>> players;
    if (gc->multiplayerMode) {
        players = playersLookedAt();
    } else if (gc->coopMode && !gc->loadComplete) {
        // With consider false the distance test is skipped and toDrop stays false, so agents are
        // not dropped for distance while a co-op or four-player game loads. In four-player mode
        // this also holds later for agents with agentActive set.
        consider = false;
    } else if (gc->fourPlayerMode && (!gc->loadComplete || self.agentActive)) {
        consider = false;
    } else {
        players = playersLookedAt();
    }
    bool toDrop = false;
    if (consider) {
        bool near = false;
        bool fast = false;
        for (const Ref<Agent> player : players) {
            if (!player) {
                continue;
            }
            // One player is enough for either flag, and the two may come from different players.
            near = near || PlayerIsNear(player);
            fast = fast || InFastAIBounds(player);
        }
        // Example: a player 15 to the side but within kNearPlayer makes near true and fast false,
        // so a calm agent gets 10 light ticks and a busy one 4.
        if (near && !fast) {
            slowAIWait = skipLength;
        }
        if (!near && !KeptByGang()) {
            // An agent whose default goal is Investigate is not dropped for distance.
            toDrop = self.defaultGoalCode != goalType::Investigate;
        }
    }
    // A single-use pass that cancels the drop for one tick. It comes before the quickLoadChunks
    // test, which can still order the drop.
    if (activeNextUpdate) {
        activeNextUpdate = false;
        toDrop = false;
    }
    if (gc->streamingWorld && gc->streamingWorldController && gc->streamingWorldController->quickLoadChunks) {
        toDrop = true;
    }
    // The terms after the first override every reason to drop, quickLoadChunks included.
    return (!self.fakeNotActiveStreaming && !toDrop) || self.killerRobot || self.outOfControl || chunkStatic ||
           self.pathing != 0 || self.mechEmpty;
}

/// A far gang member stays awake while another member of its gang thinks.
bool BrainUpdate::KeptByGang() {
    const Agent& self = *agent;
    // Gang 0 means no gang here, and before loading is really complete no member can keep another
    // awake.
    if (self.gang == 0 || !gc->loadCompleteReally) {
        return false;
    }
    for (const Ref<Agent> member : self.gangMembers) {
        // The gang number is compared as well, so a listed member that now has another number does
        // not count.
        if (member && member->agentID != self.agentID && member->brain->active && member->gang == self.gang) {
            return true;
        }
    }
    return false;
}

void BrainUpdate::ActiveTick() {
    Agent& self = *agent;
    if (!collidersEnabled) {
        TurnOnCollision();
    }
    const bool hidden = self.oma && self.oma->hidden();
    const bool mindControlled = self.oma && self.oma->mindControlled();
    // An agent in one of these states makes no decisions and runs no goal. A hidden one still
    // keeps its brain active and goes on looking at others.
    if (self.dead() || self.frozen || self.hasGettingBitByAgent || self.chargingForward || hidden || mindControlled) {
        if (hidden) {
            self.SetBrainActive(true);
            EnsureGoal();
            LookAtOthers();
        }
        return;
    }
    self.SetBrainActive(true);
    self.canWarn = {};
    self.canWarnBestDist = 100000;
    if (self.curTileData) {
        self.curChunk = self.curTileData->chunkID;
        self.curOwnerTile = self.curTileData->owner;
    }
    // A wait pending here was set by StaysActive in this same tick, since MyUpdate sends living
    // agents with an older one down the light path. The tile is looked up again only if the agent
    // may have moved.
    if (slowAIWait >= 1 && !self.notMovedSinceLastAIUpdate) {
        self.curTileData = gc->tileInfo->GetTileDataAndNearWater(agent, self.curPosition);
    }
    EnsureGoal();
    if (!gc->cinematic) {
        LookAtOthers();
    }
    if (self.isPlayer == 0 && self.losCheckAtIntervals) {
        IntervalChecks();
    }
    // Until loading completes the agent looks around but neither arbitrates nor runs a goal.
    if (gc->loadComplete) {
        GoalArbitrate();
        // Read after GoalArbitrate, so the goal that runs is the one in front once the choice is
        // made. EnsureGoal above has to come first, or entry 0 might not exist.
        const Shared<Goal> current = brain->Goals[0];
        current->Process();
    }
}

/// An empty goal list gets a nameless goal, so that entry 0 always exists when it is processed.
void BrainUpdate::EnsureGoal() {
    if (brain->Goals.size() > 0) {
        return;
    }
    const Shared<Goal> placeholder = makeShared<Goal>();
    // Set by hand because this goal does not pass through AddSubgoal, which would copy both from a
    // parent.
    placeholder->agent = agent;
    placeholder->brain = brain;
    brain->Goals.add(placeholder);
}

void BrainUpdate::LookAtOthers() {
    guarded("LastSaw Error: ", agent, [&] {
        // The size is read again on each pass, so the loop follows a list that changes length
        // meanwhile. Null entries and the agent itself are skipped.
        for (int index = 0; index < gc->lastSawAgentList.size(); ++index) {
            const Ref<Agent> other = gc->lastSawAgentList[index];
            if (other && other != agent) {
                agent->relationships->LastSaw(other);
            }
        }
    });
}

void BrainUpdate::Drop() {
    Agent& self = *agent;
    self.SetBrainActive(false);
    // StaysActive may have set a wait in this same tick before another rule ordered the drop;
    // clearing it makes the next tick a full one.
    slowAIWait = 0;
    // If the body is too fast, collidersEnabled stays true, so the next dropped tick tries again.
    if (gc->serverPlayer && collidersEnabled && self.rb && self.rb->speed() <= kMaxSwitchOffSpeed && !self.frozen) {
        TurnOffCollision();
    }
}

void BrainUpdate::CloseTick() {
    Agent& self = *agent;
    // Light ticks end here too, so these values describe the last tick of either kind.
    self.previousActiveState = brain->active;
    self.previousPosition = self.curPosition;
    // The older angle has to be saved before previousAngle is overwritten. With previous 10 and
    // current 20, this leaves 10 and 20; the other order would leave 20 in both.
    self.previousPreviousAngle = self.previousAngle;
    self.previousAngle = self.curAngle;
    self.justGotUp = false;
}

}  // namespace gorvanth
