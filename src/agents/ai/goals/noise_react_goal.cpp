// The reaction to a heard noise: what the listener decides once when the goal starts, and the hunt for a culprit
// that the noise gave away.
#include "agents/ai/goals/noise_react_goal.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/path_goals.h"
#include "agents/ai/goals/wander_goals.h"
#include "agents/ai/noise.h"
#include "agents/ai/noise_crime.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/window.h"
#include "world/objects/furniture/window_helper.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kFarFromSource = 0.96F;
constexpr float kJokePause = 3;
constexpr float kPauseMin = 0.5F;
constexpr float kPauseMax = 1.5F;
constexpr float kHuntPauseMin = 0.5F;
constexpr float kHuntPauseMax = 0.8F;
constexpr float kDoorPause = 1;
// Distance from the noise at which looking for it may end, given a clear line of sight.
constexpr float kCloseEnough = 4;
constexpr float kLeash = 20;
constexpr float kSearchReach = 0.96F;
constexpr float kHuntPatience = 15;
// Equals the starting value of numSearches in the header; Hunt refills the count to this, so a
// change to one calls for the other.
constexpr int kSearches = 3;
constexpr float kDanceAngle = 270;

// Zero stands for no prison; any other value is the number that Judge compares with a tile's
// prison.
bool isPrisoner(const Agent& agent) {
    return agent.prisoner != 0;
}

}  // namespace

// Steps that the goal plans

void GoalNoiseReact::AddStep(Shared<Goal> step) {
    brain->AddSubgoal(this, step);
}

void GoalNoiseReact::PathTo(Vec3 position) {
    const Shared<GoalPathTo> step = makeShared<GoalPathTo>();
    step->pathToPosition = position;
    AddStep(step);
}

void GoalNoiseReact::Pause(float seconds) {
    const Shared<GoalPause> step = makeShared<GoalPause>();
    step->pauseTime = seconds;
    AddStep(step);
}

void GoalNoiseReact::TurnTo(Vec3 position) {
    const Shared<GoalRotateToPosition> step = makeShared<GoalRotateToPosition>();
    step->pos = position;
    AddStep(step);
}

// Plans a walk to the noise as a Curious step, which StopLookingWhenThere may take away again
// later. The Search indicator appears just for a listener on its own ground that also protects
// property.
void GoalNoiseReact::Investigate(bool home) {
    Agent& self = *agent;
    const Shared<GoalCurious> step = makeShared<GoalCurious>();
    step->curiousPosition = noisePosition;
    AddStep(step);
    self.SetRunBackToPosition(true);
    Say();
    if (home && self.oma && self.oma->modProtectsProperty() > 0) {
        gc->spawnerMain->SpawnStateIndicator(agent, "Search");
    }
}

// Player-controlled agents stay silent; the line is for the others.
void GoalNoiseReact::Say() {
    if (agent->isPlayer == 0) {
        agent->SayDialogue("NoiseReact");
    }
}

void GoalNoiseReact::TurnAndPause(bool doorAnswerer, bool windowAnswerer) {
    Agent& self = *agent;
    if (self.job == "Follow" && !doorAnswerer) {
        // A follower turns its head just while it stands still, since a turn would get in the way
        // of a walk under way, and it gets no pause.
        if (self.pathing == 0) {
            TurnTo(noisePosition);
        }
        return;
    }
    // WalkOver has already planned the door answerer's walk and pause.
    if (doorAnswerer) {
        return;
    }
    const Ref<WindowHelper> helper = noise->playfieldObject.as<WindowHelper>();
    // The window's answerer faces the window itself. Other listeners to a window noise face the
    // spot outside it, where a zero vector means that no such spot was set, and the noise position
    // is the fallback for both.
    if (windowAnswerer && helper && helper->window) {
        const Shared<GoalRotateToObject> step = makeShared<GoalRotateToObject>();
        step->playfieldObject = helper->window;
        AddStep(step);
    } else if (noise->type == "WindowHelper" && noise->outsideWindowNoisePos != Vec3{}) {
        TurnTo(noise->outsideWindowNoisePos);
    } else {
        TurnTo(noisePosition);
    }
    Pause(noise->type == "Joke" ? kJokePause : rng::range(kPauseMin, kPauseMax));
}

// Activation

void GoalNoiseReact::Activate() {
    // Sets the state itself rather than through Goal::Activate. The plan is made once, here: first
    // any walk to the door, window or attraction, then the judging, then the turn and pause, and
    // the hunt last because StartHunt removes the pause planned just before.
    SetGoalState("Active");
    Agent& self = *agent;
    // With no noise there is nothing to plan; the goal is already Active, and Process then marks
    // it Completed.
    if (!noise) {
        return;
    }
    if (noise->type == "Joke") {
        if (const Ref<Agent> joker = noise->playfieldObject.as<Agent>()) {
            joker->statusEffects->jokeAgents.add(agent);
            self.listeningToAgentsJoke = joker;
        }
        self.Say("");
    }
    // Lasts as long as the goal: Terminate sets the agent back to Normal.
    self.SetTraversable("IgnoreFireSpewer");
    self.goBackToPosition = true;

    NoiseSituation here;
    // An agent with a job can't be victim, door answerer or window answerer here, so it neither
    // walks over nor hunts.
    const bool noJob = self.job.empty();
    here.victim = noJob && !isPrisoner(self) && IsVictim();
    here.doorAnswerer = noJob && noise->type == "DoorHelper" && noise->doorHelperAgent == agent;
    here.windowAnswerer = noJob && noise->type == "WindowHelper" && noise->windowHelperAgent == agent;
    if (noJob) {
        WalkOver(here);
    }
    // A listener that can see the spot has no need to investigate, so Judge and the bystander
    // checks are skipped. The hunt then gets false for deadly, which has not been worked out at
    // this point.
    if (self.movement->HasLOSPosition360(noisePosition)) {
        TurnAndPause(here.doorAnswerer, here.windowAnswerer);
        if (here.victim) {
            StartHunt(false);
        }
        return;
    }
    Judge(here);
    // A victim skips the bystander's decision but still passes through the look-out for friends
    // before its hunt starts.
    const bool decided = !here.victim && DecideAsBystander(here);
    if (!decided) {
        LookOutForFriends(here);
    }
    TurnAndPause(here.doorAnswerer, here.windowAnswerer);
    if (here.victim) {
        StartHunt(here.deadly);
    }
}

bool GoalNoiseReact::IsVictim() const {
    for (const Shared<NoiseCrime> crime : noise->noiseCrimes) {
        if (crime->victim == agent) {
            return true;
        }
    }
    return false;
}

/// Answering the door or the window, or walking over to something that calls people.
void GoalNoiseReact::WalkOver(const NoiseSituation& here) {
    Agent& self = *agent;
    if (here.doorAnswerer) {
        const Ref<DoorHelper> helper = noise->playfieldObject.as<DoorHelper>();
        if (helper && helper->door) {
            const Shared<GoalPathToObject> step = makeShared<GoalPathToObject>();
            step->pathToObject = helper->door;
            AddStep(step);
        } else {
            // Without a door to walk to, the noise position serves as the goal of the walk.
            PathTo(noisePosition);
        }
        Pause(kDoorPause);
        // Stays set until Terminate clears it.
        self.answeringDoor = true;
        return;
    }
    if (here.windowAnswerer) {
        const Ref<WindowHelper> helper = noise->playfieldObject.as<WindowHelper>();
        PathTo(helper && helper->window && helper->window->windowHelper
                   ? helper->window->windowHelper->node()->position()
                   : noisePosition);
        return;
    }
    if (noise->type != "Attract") {
        return;
    }
    const Shared<TileData> mine = self.curTileData;
    const Shared<TileData> theirs = noise->curTileData;
    if (!mine || !theirs) {
        return;
    }
    // Both tiles must have the same owner, and owned ground must also be in the same chunk. Owner
    // 0 in chunks 5 and 7 passes, as does owner 2 twice in chunk 5; owner 2 in chunks 5 and 7 does
    // not.
    const bool reachable = (mine->chunkID == theirs->chunkID || theirs->owner == 0) && mine->owner == theirs->owner;
    // A noise without an object counts as far; otherwise an agent within 0.96 of the object is
    // near enough and plans no walk.
    const bool far = !noise->playfieldObject ||
                     distance(self.curPosition, noise->playfieldObject->node()->position().xy()) > kFarFromSource;
    if (reachable && far) {
        PathTo(noise->node()->position());
    }
}

/// Whose ground the noise is on, whether the listener may go there, and whether going would kill it.
void GoalNoiseReact::Judge(NoiseSituation& here) {
    Agent& self = *agent;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(noisePosition.xy());
    // Off the map's tiles the flags keep their false defaults, deadly included.
    if (!tile) {
        return;
    }
    // Unowned ground, owner 0, is not elsewhere. For a listener with owner 3 and starting chunk 4,
    // a tile of owner 3 in chunk 5 is elsewhere and one in chunk 4 is not.
    here.elsewhere = tile->owner > 0 && (tile->owner != self.ownerID || tile->chunkID != self.startingChunk());
    // A prisoner hearing a noise from its own prison number is held back just when the tile is in
    // another chunk and unopened. For everyone else, including agents with prisoner 0, an unopened
    // prison blocks.
    if (tile->prison > 0) {
        if (tile->prison == self.prisoner) {
            here.blocked = tile->chunkID != self.startingChunk() && !tile->prisonOpened;
        } else {
            here.blocked = !tile->prisonOpened;
        }
    }
    // Can only add a block: it never clears one that the prison test set.
    if (gc->lockdown && self.curTileData && gc->tileInfo->DifferentLockdownZones(tile, self.curTileData)) {
        here.blocked = true;
    }
    here.home = self.ownerID > 0 && tile->owner == self.ownerID && tile->chunkID == self.startingChunk() &&
                noise->type != "WindowHelper" && !self.haunted;
    // Judged by the noise's position, not the listener's: it is the place to be walked to that
    // must be indoors.
    here.deadly = gc->levelFeeling == "HarmAtIntervals" && !self.ghost && !gc->tileInfo->IsIndoors(noisePosition.xy());
}

/// True when the listener decided to investigate in a way that leaves out the look-out for friends.
bool GoalNoiseReact::DecideAsBystander(const NoiseSituation& here) {
    Agent& self = *agent;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(noisePosition.xy());
    const bool arenaFloor = tile && tile->arenaFloor;
    const bool noJob = self.job.empty();
    const bool quiet = noise->volume == 0;
    const bool answering = here.doorAnswerer || here.windowAnswerer;
    bool investigated = false;
    // Levels 1 and 3 share this test but for one point: ground held elsewhere stops level 1 and
    // not level 3.
    if ((self.modVigilant == 1 || self.modVigilant == 3) && noJob && !isPrisoner(self) && !self.arenaBattler) {
        if (!(answering || (here.elsewhere && self.modVigilant == 1) || here.blocked || here.deadly || quiet ||
              arenaFloor || self.haunted)) {
            Investigate(here.home);
            investigated = true;
        }
    }
    // Level 2 answers for its own ground alone. The owner must match, and the elsewhere test then
    // rules out the same owner's tiles in another chunk.
    if (self.modVigilant == 2 && tile && tile->owner == self.ownerID && noJob && !isPrisoner(self)) {
        if (!(here.elsewhere || self.arenaBattler || here.blocked || answering || here.deadly || quiet || arenaFloor ||
              self.haunted)) {
            Investigate(here.home);
            investigated = true;
        }
    }
    // A joke or a loud noise nearby calls over whoever is free to go; one who is not free goes on to the look-out.
    const bool calling = noise->type == "Joke" || (noise->volume == 3 && !here.elsewhere);
    // Silence is not tested here, so a joke calls at volume 0 too. An agent that must not leave
    // its post comes only when the noise is on its home ground.
    if (calling && !here.doorAnswerer && gc->levelFeeling != "Lockdown" && self.modVigilant != 1 && noJob &&
        !isPrisoner(self) && !self.arenaBattler && !here.deadly && (!self.dontLeavePost || here.home) &&
        !here.blocked && !here.windowAnswerer && !arenaFloor) {
        Investigate(here.home);
        return true;
    }
    // Leaving here keeps a volume 4 noise from planning another investigation for a listener that
    // already has one.
    if (investigated) {
        return true;
    }
    // Volume 4 draws listeners without regard to elsewhere or blocked. It still ends in false, so
    // the look-out for friends follows.
    if (noise->volume == 4 && noJob && !isPrisoner(self) && !self.arenaBattler && !here.deadly &&
        (!self.dontLeavePost || here.home) && !arenaFloor) {
        Investigate(here.home);
    }
    return false;
}

/// A listener near a fight looks out for a friend of its that the noise's maker hit.
void GoalNoiseReact::LookOutForFriends(const NoiseSituation& here) {
    Agent& self = *agent;
    const Ref<Agent> culprit = noise->searchAgentSource;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(noisePosition.xy());
    if (!culprit || self.modToughness < 1 || self.modVigilant < 1 || !self.job.empty() || here.deadly || here.blocked ||
        isPrisoner(self) || (tile && tile->arenaFloor)) {
        return;
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        // Either sign will do: the culprit hit this agent, or this agent has the culprit as its
        // opponent.
        if (!other || (other->justHitByAgent != culprit && other->opponent != culprit)) {
            continue;
        }
        if (self.relationships->GetRel(other) != "Aligned") {
            continue;
        }
        const Shared<GoalCurious> step = makeShared<GoalCurious>();
        step->curiousPosition = noisePosition;
        AddStep(step);
        self.SetRunBackToPosition(true);
        Say();
        gc->spawnerMain->SpawnStateIndicator(agent, "Search");
        // The first friend found settles it, so several friends in the fight still give one step.
        return;
    }
}

// Prepares the hunt and leaves its first steps to Hunt, which Process calls once
// crimeInvestigation is above 0.
void GoalNoiseReact::StartHunt(bool deadly) {
    Agent& self = *agent;
    // Volumes 3 and 4 are loud enough to draw a victim from a post it must not leave.
    if (self.dontLeavePost && noise->volume != 3 && noise->volume != 4) {
        return;
    }
    if (deadly || !noise->searchAgentSource || self.haunted) {
        return;
    }
    // TurnAndPause has just planned a pause; taking it out lets the hunt begin without the wait,
    // while the turn stays in the plan.
    brain->TerminateSubgoalType(this, "Pause");
    brain->RemoveSubgoalType(this, "Pause");
    self.SetRunBackToPosition(true);
    gc->spawnerMain->SpawnStateIndicator(agent, "Search");
    crimeInvestigation = 1;
    // A GoalPathTo step sets this back to false when it terminates.
    self.investigatingCrime = true;
    // Restarts the time that Hunt holds against kHuntPatience.
    self.crimeInvestigationTime = 0;
    Say();
}

// Every tick

void GoalNoiseReact::Process() {
    Goal::Process();
    brain->ProcessSubgoals(this);
    brain->ReactivateIfFailed(this);
    Agent& self = *agent;
    // The noise may be gone before the reaction is over, so this is checked on every tick, ahead
    // of the calls below that read it.
    if (!noise) {
        SetGoalState("Completed");
        return;
    }
    StopLookingWhenThere();
    Dance();
    // The hunt advances only while steps remain in the plan, which is why Hunt adds a new walk on
    // reaching each search spot.
    if (crimeInvestigation > 0 && SubGoals.size() > 0 && noise->searchAgentSource) {
        Hunt();
    }
    // Gives up after failed paths. With pathing at 2 on three ticks, the count goes 0 to 1, then 1
    // to 2, and the third tick clears the plan. The count is not reset in between, so the failed
    // ticks need not be consecutive, and it stays at 2, so this block repeats and agentsHeard
    // needs the contains check.
    if (waitCyclesThenStop > 1) {
        if (!noise->agentsHeard.contains(agent)) {
            noise->agentsHeard.add(agent);
        }
        brain->RemoveAllSubgoals(this);
        gc->spawnerMain->SpawnStateIndicator(agent, "NoAnim");
    }
    if (self.pathing == 2 && waitCyclesThenStop < 2) {
        ++waitCyclesThenStop;
    }
}

void GoalNoiseReact::StopLookingWhenThere() {
    Agent& self = *agent;
    if (oneOf(noise->type, {"DoorHelper", "WindowHelper", "Joke"})) {
        return;
    }
    // Being near is not enough: at a distance of 3 with a wall between, the agent walks on until
    // it sees the spot.
    const bool there = distance(self.curPosition, noisePosition.xy()) <= kCloseEnough &&
                       self.movement->HasLOSPosition(noisePosition, "");
    // Applies to modLeashes 1 alone and measures from the agent's starting position, not from the
    // noise.
    const bool leashed = self.modLeashes == 1 && distance(self.curPosition, self.startingPosition()) > kLeash;
    if (there || leashed) {
        brain->TerminateSubgoalType(this, "Curious");
        brain->RemoveSubgoalType(this, "Curious");
    }
}

/// Music sets people dancing, unless they are walking or machines.
void GoalNoiseReact::Dance() {
    Agent& self = *agent;
    const Ref<PlayfieldObject> source = noise->playfieldObject;
    // Any other source, or none, ends a dance that is still going on.
    if (!source || !oneOf(source->objectName(), {"Boombox", "Jukebox"})) {
        if (self.dancing()) {
            self.setDancing(false);
        }
        return;
    }
    if (self.walking || self.killerRobot || self.copBot || self.electronic || self.butlerBot) {
        self.setDancing(false);
    } else if (source->functional()) {
        self.setDancing(true);
        self.movement->RotateToAngleTransform(kDanceAngle);
    } else {
        self.setDancing(false);
    }
}

void GoalNoiseReact::Hunt() {
    Agent& self = *agent;
    const Ref<Agent> culprit = noise->searchAgentSource;
    const Shared<Relationship> rel = self.relationships->GetRelationship(culprit);
    // Leaves crimeInvestigation as it is, so a hunt not yet begun is tried again on the next tick.
    if (!rel) {
        return;
    }
    if (crimeInvestigation == 1) {
        // The walk is planned before lastSawPosition is changed, yet it leads to the noise:
        // GoalPathToLastSawAgent reads that field afresh each time it is processed. The same holds
        // for the search spots below.
        AddPathToLastSeen(culprit, rel);
        TurnTo(noise->node()->position());
        Pause(rng::range(kHuntPauseMin, kHuntPauseMax));
        rel->lastSawPosition = noise->node()->position();
        crimeInvestigation = 2;
        onSearch = true;
    }
    const bool seen = rel->HasLOS("360");
    // At the last known spot with the culprit out of sight, the agent tries a random spot nearby.
    // The count runs 3, 2, 1, 0 and then no further spot is added, unless a sighting or a new
    // noise refills it.
    if (distance(self.curPosition, rel->lastSawPosition.xy()) <= kSearchReach && !seen && numSearches > 0) {
        onSearch = false;
        // Once the time is past 15, the searches left are dropped at a stroke.
        if (self.crimeInvestigationTime > kHuntPatience) {
            numSearches = 0;
        } else {
            const Vec2 spot = gc->tileInfo->FindWanderLocation(agent);
            AddPathToLastSeen(culprit, rel);
            Pause(rng::range(kHuntPauseMin, kHuntPauseMax));
            rel->lastSawPosition = {spot, 0};
            onSearch = true;
            --numSearches;
        }
    }
    // A sighting refills the searches for the case that the culprit slips away again, and makes
    // listening for its other noises needless.
    if (seen) {
        numSearches = kSearches;
        onSearch = false;
        return;
    }
    // Looks for another noise by the same culprit, leaving out door and window noises and those
    // marked dontAttract.
    for (int index = 0; index < gc->noiseList.size(); ++index) {
        const Ref<Noise> other = gc->noiseList[index];
        if (!other || other->state != 0 || other->searchAgentSource != culprit || other->dontAttract ||
            oneOf(other->type, {"WindowHelper", "DoorHelper"})) {
            continue;
        }
        const float away = distance(self.curPosition, other->curPosition);
        // Must be within both the noise's own reach and the agent's hearing: with 10 and 6, a
        // noise at 8 goes unheard.
        if (away < other->noiseDistance && away < self.hearingRange) {
            numSearches = kSearches;
            // Redirects the walk already planned without adding a step. The first match in the
            // list wins, even if a later one is nearer.
            rel->lastSawPosition = other->node()->position();
            return;
        }
    }
}

// The step's Activate looks rel up again from pathToAgent, so it is the agent given here that
// decides whose last position is followed.
void GoalNoiseReact::AddPathToLastSeen(Ref<Agent> culprit, Shared<Relationship> rel) {
    const Shared<GoalPathToLastSawAgent> step = makeShared<GoalPathToLastSawAgent>();
    step->pathToAgent = culprit;
    step->rel = rel;
    AddStep(step);
}

// Drops the remaining steps, then undoes what the goal set on the agent: the door flag from
// WalkOver, the dance, and the traversable mode from Activate.
void GoalNoiseReact::Terminate() {
    Agent& self = *agent;
    brain->RemoveAllSubgoals(this);
    self.answeringDoor = false;
    self.setDancing(false);
    self.SetTraversable("Normal");
    self.pathfindingAI->DoMustChangeDirection();
}

}  // namespace gorvanth
